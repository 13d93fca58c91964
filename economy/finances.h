// The empire's finances in the turn: the budget step and its effects,
// imperial project points, trade, population tax, maintenance points, the
// turn's income and the cost of budget points beyond those available.
#pragma once

// Budget bookkeeping and the effects of the seven budget lines.
void financesBudgetEndTurn();
// Trade income from the civilized owners.
void financesTradeEndTurn();
// The turn's population tax sum, filled by the planet pass.
void financesResetTurnTax();
void financesAddPlanetTax(int planet);
float financesTurnTax();
// Population tax of one of the player's planets.
long double financesPlanetTax(int planet);
// Maintenance points of the fleet.
int financesMaintenancePoints();
// Weighted population (bureaucracy bands) of a Terran population.
long double financesWeightedPopulation(int pop);
// Corruption and stability penalties in percent (negative or 0).
int financesCorruptionPenalty(float corruption);
int financesStabilityPenalty(int stability);
// Budget points: used, available and the cost per turn of the excess.
int financesBudgetPointsUsed();
int financesBudgetPointsAvailable();
int financesBudgetOverspendCost(int used, int available);
// The income of the turn from the tax sum; returns the balance.
int financesIncome(float taxsum);
// Fuel, maintenance, fleet upkeep, gas coverage, corruption and the treasury.
void financesIncomeEndTurn();
