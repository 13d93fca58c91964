// Straight-line distance, nearest-planet searches and the lane searches that
// write hop levels (Planet.pathfinding) and routes (Planet.pathfindingmark)
// straight into the planet table, where they stay (and are saved) until the
// next search.
#pragma once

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
// Marks one shortest lane route between the planets at the two positions.
void pathfindingCalculateRoute(int x1, int y1, int x2, int y2);
