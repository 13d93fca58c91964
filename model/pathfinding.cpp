// Distances, nearest planets and the breadth-first lane searches.
//
// The searches are level by level, as the saved games expect: every planet of
// level L is expanded in id order, lane slots in slot order. Only the planets
// of the current level are visited (a frontier kept in static arrays, so a
// search allocates nothing), which gives the same levels as scanning the
// whole table for each level at a fraction of the cost.
#include "model/pathfinding.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "model/planet.h"

#include <algorithm>
#include <cmath>

int getDistance(int x1, int y1, int x2, int y2) {
    long long dx = (long long)x2 - x1, dy = (long long)y2 - y1;
    return (int)std::sqrt((double)(dx * dx + dy * dy));
}

int internal_findNearestPlanet(int x, int y, int mode) {
    int best = -1, result = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        if (Planet[n].status <= 0) continue;
        if (mode == 1 && Planet[n].owner != 0) continue;
        int d = getDistance(x, y, Planet[n].x, Planet[n].y);
        if (best < 0 || d < best) {
            best = d;
            result = n;
        }
    }
    if (best < 0) {
        Debug("[error] findNearestPlanet negative distance, probably no empty planet found (if mode=1 (%d)) OR X,Y "
              "were out of range, use smaller scale (%d,%d)=%d dist:%d)\n",
              mode, x, y, result, best);
        if (mode == 1) {
            int count = 0;
            for (int n = 1; n < PLANET_NUM; n++)
                if (Planet[n].status > 0 && Planet[n].owner == 0) count++;
            Debug("Found %d planets that meet the criteria (mode=1) \n", count);
        }
        return 0;
    }
    return result;
}

int findNearestPlanet(int x, int y) { return internal_findNearestPlanet(x, y, 0); }
int findNearestEmptyPlanet(int x, int y) { return internal_findNearestPlanet(x, y, 1); }

int findRandomEmptyPlanet() {
    int start = random(1, PLANET_MAX);
    for (int n = start; n < PLANET_NUM; n++)
        if (n >= 1 && Planet[n].status > 0 && Planet[n].owner == 0) return n;
    for (int n = 1; n < PLANET_NUM; n++)
        if (Planet[n].status > 0 && Planet[n].owner == 0) return n;
    Debug("[notice] findRandomEmptyPlanet() No planet found!\n");
    return 0;
}

// Frontiers of the current and the next level (each planet enters once).
static int FRONTIER_A[PLANET_HARD_NUM];
static int FRONTIER_B[PLANET_HARD_NUM];

// Expands levels from the planets in `cur` (all at level `level`), up to
// `lastlevel` (the last level that is expanded). With a target, stops right
// after the lanes of the planet that reached it and returns its level; else
// returns 0 (also when a level adds nothing).
// `preset` lists planets that already carry a level above 1 (sorted by level,
// then id); each joins the frontier of its own level, as a full-table scan
// would take it.
static int pathfindingExpand(int* cur, int ncur, int level, int lastlevel, int target, const int* preset = nullptr,
                             int npreset = 0) {
    int* next = (cur == FRONTIER_A) ? FRONTIER_B : FRONTIER_A;
    int pi = 0;
    while (pi < npreset && Planet[preset[pi]].pathfinding < level) pi++;
    while ((ncur > 0 || pi < npreset) && level <= lastlevel) {
        while (pi < npreset && Planet[preset[pi]].pathfinding == level) cur[ncur++] = preset[pi++];
        std::sort(cur, cur + ncur);
        int nnext = 0, found = 0;
        for (int i = 0; i < ncur && !found; i++) {
            const CPlanet& p = Planet[cur[i]];
            for (int s = 0; s < CONNECT_NUM; s++) {
                int n = planetLaneTarget(p, s);
                if (n == 0 || Planet[n].pathfinding != 0) continue;
                Planet[n].pathfinding = level + 1;
                next[nnext++] = n;
                if (n == target) found = level + 1;
            }
        }
        if (found) return found;
        std::swap(cur, next);
        ncur = nnext;
        level++;
    }
    return 0;
}

void pathfindingFloodFill(int x1, int y1) {
    int ncur = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        Planet[n].pathfinding = 0;
        if (Planet[n].x == x1 && Planet[n].y == y1) {
            Planet[n].pathfinding = 1;
            FRONTIER_A[ncur++] = n;
        }
    }
    pathfindingExpand(FRONTIER_A, ncur, 1, 99, 0);
}

static int PRESET[PLANET_HARD_NUM];

void pathfindingFloodFillNoClear() {
    int ncur = 0, npreset = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        int level = Planet[n].pathfinding;
        if (level == 1)
            FRONTIER_A[ncur++] = n;
        else if (level > 1 && level <= 99)
            PRESET[npreset++] = n;
    }
    if (ncur == 0) return;
    std::sort(PRESET, PRESET + npreset, [](int a, int b) {
        if (Planet[a].pathfinding != Planet[b].pathfinding) return Planet[a].pathfinding < Planet[b].pathfinding;
        return a < b;
    });
    pathfindingExpand(FRONTIER_A, ncur, 1, 99, 0, PRESET, npreset);
}

void pathfindingCalculateRoute(int x1, int y1, int x2, int y2) {
    int start = 0, target = 0, ncur = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        Planet[n].pathfinding = 0;
        Planet[n].pathfindingmark = 0;
        if (Planet[n].x == x1 && Planet[n].y == y1) {
            Planet[n].pathfinding = 1;
            FRONTIER_A[ncur++] = n;
            start = n;
        }
        if (Planet[n].x == x2 && Planet[n].y == y2) target = n;
    }
    if (start == 0 || target == 0 || start == target) return;

    int found = pathfindingExpand(FRONTIER_A, ncur, 1, PLANET_HARD_NUM, target);
    if (found == 0) {
        Debug("[error] Pathfinding route not found (the path should exist...)\n");
        return;
    }

    // Walk back from the target through the first usable slot one level lower.
    Planet[target].pathfindingmark = 1;
    int p = target;
    for (int k = found - 1; k >= 1; k--) {
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = planetLaneTarget(Planet[p], s);
            if (n != 0 && Planet[n].pathfinding == k) {
                Planet[n].pathfindingmark = 1;
                p = n;
                break;
            }
        }
    }
}
