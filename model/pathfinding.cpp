// Distances, nearest planets and the breadth-first lane searches.
//
// The searches give the levels of a level-by-level scan of the whole table,
// as the saved games hold them, in one breadth-first pass over a list of the
// usable lanes that is kept between searches and rebuilt when a lane changes.
// They work on an array of levels of their own and write the table once.
#include "model/pathfinding.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "model/planet.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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

namespace {

// The usable lanes of every planet in CSR form, and the lane slots they were
// built from. Lanes are written straight into the planet table by the star-map
// generator, the loader and the tests, so instead of asking every writer to
// announce a change the cache compares its copy of the slots with the table:
// one pass over 64 bytes a planet, far cheaper than a search.
struct CLaneCache {
    int num = 0; // PLANET_NUM the lists were built for
    int32_t connect[PLANET_HARD_NUM][CONNECT_NUM];
    int32_t strength[PLANET_HARD_NUM][CONNECT_NUM];
    int first[PLANET_HARD_NUM + 1];
    int to[PLANET_HARD_NUM * CONNECT_NUM];
};
CLaneCache LANES;

bool laneCacheCurrent() {
    if (LANES.num != PLANET_NUM) return false;
    for (int n = 1; n < PLANET_NUM; n++)
        if (memcmp(LANES.connect[n], Planet[n].connect, sizeof LANES.connect[n]) != 0 ||
            memcmp(LANES.strength[n], Planet[n].connectstrength, sizeof LANES.strength[n]) != 0)
            return false;
    return true;
}

const CLaneCache& laneCache() {
    if (laneCacheCurrent()) return LANES;
    LANES.num = PLANET_NUM;
    int e = 0;
    LANES.first[0] = LANES.first[1] = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        memcpy(LANES.connect[n], Planet[n].connect, sizeof LANES.connect[n]);
        memcpy(LANES.strength[n], Planet[n].connectstrength, sizeof LANES.strength[n]);
        LANES.first[n] = e;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int t = planetLaneTarget(Planet[n], s);
            if (t != 0) LANES.to[e++] = t;
        }
    }
    LANES.first[PLANET_NUM] = e;
    return LANES;
}

// Working memory of the searches (each planet enters the queue once), so a
// search allocates nothing.
int QUEUE[PLANET_HARD_NUM];
int PRESET[PLANET_HARD_NUM];
int LEVEL[PLANET_HARD_NUM];

// The fill on `level` (by planet id): breadth first from the planets at level
// 1, a planet at 0 reached from level L taking L + 1, levels up to 99
// expanded. A planet the caller set above 1 is expanded in turn with the
// planets of its own level, as a scan of the whole table level by level
// takes it; planets of one level may be expanded in any order, since each
// gives its neighbours the same level.
void fillLevels(const int* first, const int* to, int* level) {
    int nq = 0, npreset = 0;
    int count[100] = {0}; // presets by level, 2..99
    for (int n = 1; n < PLANET_NUM; n++) {
        int l = level[n];
        if (l == 1)
            QUEUE[nq++] = n;
        else if (l > 1 && l <= 99)
            count[l]++;
    }
    if (nq == 0) return;
    int at[100];
    for (int l = 2, sum = 0; l <= 99; l++) {
        at[l] = sum;
        sum += count[l];
        npreset = sum;
    }
    if (npreset > 0)
        for (int n = 1; n < PLANET_NUM; n++) {
            int l = level[n];
            if (l > 1 && l <= 99) PRESET[at[l]++] = n;
        }
    // The queue's levels never fall, nor do the presets': merging the two
    // expands every level before the next.
    int head = 0, pi = 0;
    for (;;) {
        int u;
        if (head < nq && (pi >= npreset || level[QUEUE[head]] <= level[PRESET[pi]]))
            u = QUEUE[head++];
        else if (pi < npreset)
            u = PRESET[pi++];
        else
            break;
        const int l = level[u];
        if (l > 99) break; // only planets of level 100 are left
        // Without a branch on whether the neighbour is new: which it is
        // follows no pattern the processor could learn.
        for (int e = first[u]; e < first[u + 1]; e++) {
            const int v = to[e], fresh = level[v] == 0;
            level[v] += fresh * (l + 1);
            QUEUE[nq] = v;
            nq += fresh;
        }
    }
}

} // namespace

CLaneGraph pathfindingLaneGraph() {
    const CLaneCache& g = laneCache();
    return {g.first, g.to};
}

namespace {
// The fills that have reached each planet, those whose front stands on it,
// and those reaching it at the next level, one bit per fill.
uint32_t SEEN[PLANET_HARD_NUM];
uint32_t FRONTBITS[PLANET_HARD_NUM];
uint32_t NEXTBITS[PLANET_HARD_NUM];
int FRONT[PLANET_HARD_NUM];
int NEXT[PLANET_HARD_NUM];
} // namespace

// Level by level, as the single fill goes: the planets of one level are
// expanded together, each giving its new neighbours the next level in every
// fill whose front it carries. Levels up to 99 are expanded.
void pathfindingFillLevelsTogether(const CLaneGraph& lanes, int* const* levels, int count) {
    if (count <= 0) return;
    if (count > PATHFINDING_FILLS_TOGETHER) count = PATHFINDING_FILLS_TOGETHER;
    int nfront = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        uint32_t bits = 0;
        for (int k = 0; k < count; k++) bits |= (uint32_t)(levels[k][n] == 1) << k;
        SEEN[n] = bits;
        FRONTBITS[n] = bits;
        NEXTBITS[n] = 0;
        if (bits != 0) FRONT[nfront++] = n;
    }
    for (int level = 1; level <= 99 && nfront > 0; level++) {
        int nnext = 0;
        for (int i = 0; i < nfront; i++) {
            const int u = FRONT[i];
            const uint32_t bits = FRONTBITS[u];
            FRONTBITS[u] = 0;
            for (int e = lanes.first[u]; e < lanes.first[u + 1]; e++) {
                const int v = lanes.to[e];
                const uint32_t fresh = bits & ~SEEN[v];
                if (fresh == 0) continue;
                if (NEXTBITS[v] == 0) NEXT[nnext++] = v;
                NEXTBITS[v] |= fresh;
                SEEN[v] |= fresh;
            }
        }
        for (int i = 0; i < nnext; i++) {
            const int v = NEXT[i];
            uint32_t bits = NEXTBITS[v];
            NEXTBITS[v] = 0;
            FRONTBITS[v] = bits;
            FRONT[i] = v;
            for (; bits != 0; bits &= bits - 1) levels[__builtin_ctz(bits)][v] = level + 1;
        }
        nfront = nnext;
    }
}

void pathfindingFloodFill(int x1, int y1) {
    const CLaneCache& g = laneCache();
    for (int n = 1; n < PLANET_NUM; n++) LEVEL[n] = (Planet[n].x == x1 && Planet[n].y == y1) ? 1 : 0;
    fillLevels(g.first, g.to, LEVEL);
    for (int n = 1; n < PLANET_NUM; n++) Planet[n].pathfinding = LEVEL[n];
}

void pathfindingFloodFillNoClear() {
    const CLaneCache& g = laneCache();
    for (int n = 1; n < PLANET_NUM; n++) LEVEL[n] = Planet[n].pathfinding;
    fillLevels(g.first, g.to, LEVEL);
    for (int n = 1; n < PLANET_NUM; n++) Planet[n].pathfinding = LEVEL[n];
}

void pathfindingCalculateRoute(int x1, int y1, int x2, int y2) {
    const CLaneCache& g = laneCache();
    int start = 0, target = 0, nq = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        LEVEL[n] = 0;
        Planet[n].pathfindingmark = 0;
        if (Planet[n].x == x1 && Planet[n].y == y1) {
            LEVEL[n] = 1;
            QUEUE[nq++] = n;
            start = n;
        }
        if (Planet[n].x == x2 && Planet[n].y == y2) target = n;
    }
    int found = 0;
    if (start != 0 && target != 0 && start != target) {
        // Level by level, each level's planets in id order: the search stops
        // right after the lanes of the planet that reached the target, and
        // the saved levels show which planets of the last level it reached.
        int head = 0;
        for (int level = 1; head < nq && !found; level++) {
            const int end = nq;
            std::sort(QUEUE + head, QUEUE + end);
            for (int i = head; i < end && !found; i++) {
                const int u = QUEUE[i];
                for (int e = g.first[u]; e < g.first[u + 1]; e++) {
                    int v = g.to[e];
                    if (LEVEL[v] != 0) continue;
                    LEVEL[v] = level + 1;
                    QUEUE[nq++] = v;
                    if (v == target) found = level + 1;
                }
            }
            head = end;
        }
        if (found == 0) Debug("[error] Pathfinding route not found (the path should exist...)\n");
    }
    for (int n = 1; n < PLANET_NUM; n++) Planet[n].pathfinding = LEVEL[n];
    if (found == 0) return;

    // Walk back from the target through the first usable slot one level lower.
    Planet[target].pathfindingmark = 1;
    int p = target;
    for (int k = found - 1; k >= 1; k--) {
        for (int e = g.first[p]; e < g.first[p + 1]; e++) {
            int n = g.to[e];
            if (LEVEL[n] == k) {
                Planet[n].pathfindingmark = 1;
                p = n;
                break;
            }
        }
    }
}
