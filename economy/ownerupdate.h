// Owner-level turn updates: communication range, corruption, the per-planet
// squadron cache, space control, owner statistics, exploration and
// reconnaissance.
#pragma once

// Communication-range band of every planet (1 near .. 5 far) and its
// shipyard travel time; the band of a distance for a range R.
void updateCommRangeAndShipyardTravelTime();
int commRangeBand(int distance, int range);
// The empire's base communication range in parsecs at an administration budget level.
int ownerCommRangeBase(int adminlevel);
// Corruption of the empire from the governors and the court.
void updateCorruption();

// Per planet and owner: squadrons and their tonnage in orbit.
void updateCache();
// Explores one frontier planet of the player, the nearest to the exploration centre.
void endturnExploration();
// Which planets the player sees this turn: own and rebel planets with their
// explored neighbours, planets of owners under recon espionage, and every
// planet where one of the player's squadrons stands.
void updateRecon();

// Re-derives every planet's orbit holder, invasion owner and colonisation state.
void updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle();
// Recounts each owner's planets and population; planets' defence and infantry maxima.
void updateOwnerStatsBasedOnPlanetsEndTurnOrBattle();
