// Planetary production: the owners' product totals, electricity coverage and
// its graded effects, food coverage, minerals, shipyard capacity, luxury and
// the player's happiness. Only the player's planets produce.
#pragma once

#include <cstdint>

// Zeroes the owners' production accumulators and counts planets and cities.
void productionResetOwners();
// Food need, rare-resource counts and geothermal and solar power. A planet
// with a bad owner or resource id is logged and skipped.
void productionPlanetPass1();
// Efficiency of one of the player's planets (development, workers per
// building, life quality and governor).
long double productionPlanetEfficiency(int planet);
// The percent bonuses behind a planet's efficiency: workers per slot
// building, life rating and governor competence (halved while new), and
// their truncated sum.
struct CPlanetBonus {
    long double workers = 0;
    int life = 0, competence = 6, halved = 0, governor = 0, total = 0;
};
CPlanetBonus productionPlanetBonus(int planet);
// Output multipliers of the five industries (farms, mines, refineries,
// factories, offices) under the electricity flags of the turn.
void productionElectricityMultipliers(const int8_t* flags, long double m[5]);
// Workers bonus in percent for a worker count and a building count.
long double productionWorkersBonus(int workers, int buildings);
// Refineries, electricity coverage with its flags, then farms, mines,
// factories and offices; a coverage of 10 % or less costs 2 stability.
void productionPhases();
// Electricity coverage in percent and the flags it sets (flags: 21 entries).
int productionElectricityCoverage(long double production, long double need);
void productionSetElectricityEffects(int coverage, int8_t* flags);
// Food coverage and its happiness, the mineral stock, shipyard capacity.
void productionFoodMineralsShipyards();
int productionHappinessFromFood(int foodcoverage);
// Luxury points from the player's luxury resources, luxury happiness and
// the player's happiness.
void productionLuxuryAndHappiness();
int productionLuxuryFromResources(int owner);
// An owner's luxury points (resources, technologies, other sources), the
// points an era requires and the happiness they give (at most 100).
int productionLuxuryPoints(int owner);
int productionLuxuryRequired(int era);
int productionHappinessFromLuxury(int points, int era);
// Working facilities (built less pillaged) of an industry 1..5 on the
// player's planets.
int productionFacilityCount(int industry);
// Fuel available before the upkeep step, and the gas coverage after it.
void productionFuelBeforeUpkeep();
void productionGasCoverageAfterUpkeep();
