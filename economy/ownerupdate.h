// Owner-level turn updates: the per-planet squadron cache and exploration.
#pragma once

// Per planet and owner: squadrons and their tonnage in orbit.
void updateCache();
// Explores one frontier planet of the player, the nearest to the exploration centre.
void endturnExploration();
