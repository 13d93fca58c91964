// Population, claims, radiation, development, loyalty and rebellion: the
// second planet pass of the end of turn and the steps around it.
#pragma once

// Stability before the turn's effects: court unbalance and timed effects.
void endturnStabilityBase();
// Planet pass 2 over all planets (garrison maxima, claims, radiation, growth,
// other populations, natives, desertion, development, loyalty).
void endturnPlanetPass2();
// Percent modifiers of a planet's growth this turn, from its working
// population: food coverage, city room, settlement subsidy, radiation and
// overcrowding.
struct CGrowthModifiers {
    int food = 0, cities = 0, subsidy = 0, radiation = 0, overcrowding = 0;
    int total() const { return food + cities + subsidy + radiation + overcrowding; }
};
CGrowthModifiers populationGrowthModifiers(int planet);
// 1 when one of the planet's usable lanes leads to a planet of the player
// (colonisation progresses only there).
int populationNextToPlayer(int planet);
// Growth of the working population of a planet this turn (may be negative);
// `report` adds the disaster report of dying population.
long double populationGrowth(int planet, bool report);
// Development level step toward the owner's maximum.
void populationDevelopment(int planet, int owner);
// Averages of the player's planets' loyalty and rebel support.
void endturnLoyaltyAverages();
// Colonisation progress of the planets marked for it.
void endturnColonization();
// Rebellion readiness and power of the turn.
void endturnRebelPointsGeneration();
// Loyalty and rebel support as the governor of a player or rebel planet
// makes them (declared in economy/planetgovernor.h).
