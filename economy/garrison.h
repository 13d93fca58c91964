// Planetary garrisons: the defence and infantry maxima of each planet, the
// growth of installations and infantry, the player's stormtrooper pool and
// the withering of ground units left on planets their owner lost.
#pragma once

// Recruit base of the turn (after Game.prestigebonus is reset).
void garrisonRecruitBase();
// Recruits and the maxima of one planet (start of planet pass 2).
void garrisonPlanetMaxima(int planet);
// The maxima alone, as the owner statistics apply them.
void garrisonSetPlanetMaxima(int planet);
// Owners' stormtrooper pools never shrink: maxarmy2 rises to maxrecruits2.
void garrisonArmyPools();
// Installations and infantry grow toward the maxima.
void endturnConstructDefenceAndInfantry();
// Growth per turn of installations (defence) or infantry on a planet.
int garrisonDefenceRate(int planet, int ships);
int garrisonInfantryRate(int planet, int infantry);
// Ground units wither on planets their owner lost; stormtroopers go where
// the player deploys or invades.
void endturnArmyReassignEndTurn();
// One turn of withering of a unit count: 0 below 10, else x - x / 3.
int garrisonWither(int x);
// Every owned planet without a live planetary defence gets one.
void endturnCreateMissingGarrisons();
