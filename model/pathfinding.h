// Straight-line distance, nearest-planet searches, the usable-lane test every
// lane walk shares, and the lane searches that write hop levels
// (Planet.pathfinding) and routes (Planet.pathfindingmark) straight into the
// planet table, where they stay (and are saved) until the next search.
#pragma once

#include "model/planet.h"

// The planet at the end of lane slot `slot` of p when the lane is usable (a
// planet id in use and a strength above 0), else 0. Ids outside the table (a
// damaged save) are never followed.
inline int planetLaneTarget(const CPlanet& p, int slot) {
    int n = p.connect[slot];
    if (n <= 0 || n >= PLANET_NUM || p.connectstrength[slot] <= 0) return 0;
    return n;
}

// Truncated Euclidean distance in map units.
int getDistance(int x1, int y1, int x2, int y2);

// mode 1 takes only planets without an owner; returns a planet id or 0.
int internal_findNearestPlanet(int x, int y, int mode);
int findNearestPlanet(int x, int y);
int findNearestEmptyPlanet(int x, int y);
// An existing planet without an owner, searched upward from a random id; 0 when none.
int findRandomEmptyPlanet();

// Levels 1 + hops (up to 100) from the planets at (x1, y1), 0 elsewhere.
void pathfindingFloodFill(int x1, int y1);
// Continues the levels from the planets the caller already set to 1.
void pathfindingFloodFillNoClear();

// The usable lanes of planets 1 .. PLANET_NUM - 1, in slot order: planet n
// reaches to[first[n]] .. to[first[n + 1] - 1]. Valid until a lane changes.
struct CLaneGraph {
    const int* first;
    const int* to;
};
CLaneGraph pathfindingLaneGraph();
// The fill of pathfindingFloodFillNoClear on up to 32 arrays of levels by
// planet id (PLANET_NUM entries) at once, each holding only 0 and 1 (the
// starts), instead of Planet.pathfinding, over lanes taken from
// pathfindingLaneGraph: one pass over the lanes carries every fill's front.
const int PATHFINDING_FILLS_TOGETHER = 32;
void pathfindingFillLevelsTogether(const CLaneGraph& lanes, int* const* levels, int count);
// Marks one shortest lane route between the planets at the two positions.
void pathfindingCalculateRoute(int x1, int y1, int x2, int y2);
