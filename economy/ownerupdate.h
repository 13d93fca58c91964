// Owner-level turn updates: the per-planet squadron cache, exploration and reconnaissance.
#pragma once

// Per planet and owner: squadrons and their tonnage in orbit.
void updateCache();
// Explores one frontier planet of the player, the nearest to the exploration centre.
void endturnExploration();
// Which planets the player sees this turn: own and rebel planets with their
// explored neighbours, planets of owners under recon espionage, and every
// planet where one of the player's squadrons stands.
void updateRecon();
