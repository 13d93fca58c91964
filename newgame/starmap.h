// The galaxy's geometry for a new game: stars scattered around the capital,
// lanes from the triangulation, then thinned at random and repaired so that
// every star stays reachable. The developer panel calls the lane tools too.
#pragma once

// Stars and lanes for planets 1..PLANET_NUM-1.
void genStarmap();

// Hard link a-b in the first free slot of each; nothing when a already lists b
// or either planet is full (a notice). Ids outside 1..PLANET_MAX are refused.
void genStarmapConnectPlanet(int a, int b);
// Re-activates a remembered lane a-b (both strengths 1) when both sides hold it.
void genStarmapConnectPlanetSoft(int a, int b);
// Cuts lane a-b on both sides (strength 0), keeping the neighbour ids.
void genStarmapUnconnectPlanetSoft(int a, int b);
void genStarmapRemoveSomeConnections();
// Re-activates lanes until every star is reachable from planet 1 (at most 1000 passes).
void genStarmapConnectOrphaned();
void genStarmapAddWildConnections();

// Number of usable lanes of planet p.
int genStarmapUsableLanes(int p);
