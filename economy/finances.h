// The empire's finances in the turn: the budget step and its effects,
// imperial project points, trade, population tax, maintenance points, the
// turn's income and the cost of budget points beyond those available.
#pragma once

// Budget bookkeeping and the effects of the seven budget lines.
void financesBudgetEndTurn();
// Number of levels of a budget line, 0 .. levels - 1 (0 for no line).
int financesBudgetLevels(int line);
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
// Budget points: points a level of a line uses per step, used, available
// and the cost per turn of the excess.
int financesBudgetLineWeight(int line);
int financesBudgetPointsUsed();
int financesBudgetPointsAvailable();
int financesBudgetOverspendCost(int used, int available);
// The income of the turn from the tax sum; returns the balance.
int financesIncome(float taxsum);
// The parts of that income, as the Finances page lists them.
struct CFinancesIncome {
    int imperialtax = 0;              // base income and 5 per planet
    int corporatetax = 0;             // services
    int poptax = 0;                   // the tax sum, truncated
    int bureaucracy = 0;              // tax lost to bureaucracy
    int commerce = 0, magistrate = 0; // edict income (0 when not in force)
    int trade = 0;
    int gross = 0; // taxes - bureaucracy + edicts, without trade
    int corruptionpenalty = 0, stabilitypenalty = 0, taxbonus = 0;
    int percent = 100; // of gross plus trade that reaches the treasury
    int shipupkeep = 0, treaties = 0, contracts = 0, budgetupkeep = 0;
    int balance = 0;
};
CFinancesIncome financesIncomeParts(float taxsum);
// Cost per turn of the active contracts, truncated after each addition.
int financesContractsCost();
// The tax sum of the player's planets as things stand, with their count and
// the player's population on them (the turn sums the same during its pass).
float financesPlayerTaxSum(int* planets, int* population);
// Population tax level of tax button i (1..5: very low .. very high).
int financesTaxLevelOfButton(int i);
// Budget changes act while changes remain this era or the treasury is negative.
int financesBudgetChangeAllowed();
// 1 when one of the budget lines differs from last turn's.
int financesBudgetDiffersFromLastTurn();
// Fuel, maintenance, fleet upkeep, gas coverage, corruption and the treasury.
void financesIncomeEndTurn();
