// Governors' construction: every planet's local budget is filled from its
// population and spent on buildings chosen by the planet's governor.
#pragma once

// Construction on every planet (hive planets grow insect cities).
void endturnPlanetInfrastructureConstruction();
// Local income of a planet this turn (before it is added to its budget).
int governorLocalIncome(int planet);
// Cost of the next slot building in percent of the first one: it grows as
// the usable land fills.
int governorIndustryCostPercent(int buildings, int land);
// Price of a slot building on a planet holding `buildings` of them.
int governorBuildingPrice(int buildings, int land);
// Weights of the governor's choice (index 0..7; 6 cities) on a planet.
void governorChoiceWeights(int planet, int weights[8]);
// One planet's construction of the turn.
void governorBuildOnPlanet(int planet);
