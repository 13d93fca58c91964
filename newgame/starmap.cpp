// Star placement, triangulated lanes and the lane thinning and repair of a
// new galaxy. Every draw comes from the game's generator in a fixed order, so
// one seed always gives one map. The triangulation hands its triangles back
// in memory; its files are only a mirror, so a read-only data/tmp or a stale
// file from an earlier game can never put lanes into this one.
#include "newgame/starmap.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "newgame/algorithms/delaunay.h"
#include "newgame/algorithms/delaunayfiles.h"

#include <algorithm>
#include <vector>

static const int MAPCENTER = 1000;

static inline bool starmapValidId(int p) { return p >= 1 && p <= PLANET_MAX && p < PLANET_HARD_NUM; }

int genStarmapUsableLanes(int p) {
    int n = 0;
    for (int s = 0; s < CONNECT_NUM; s++)
        if (Planet[p].connect[s] != 0 && Planet[p].connectstrength[s] > 0) n++;
    return n;
}

void genStarmapConnectPlanet(int a, int b) {
    if (!starmapValidId(a) || !starmapValidId(b) || a == b) {
        Log.e("genStarmapConnectPlanet: invalid lane %d-%d skipped\n", a, b);
        return;
    }
    for (int s = 0; s < CONNECT_NUM; s++)
        if (Planet[a].connect[s] == b) return;
    int sa = -1, sb = -1;
    for (int s = 0; s < CONNECT_NUM && sa < 0; s++)
        if (Planet[a].connect[s] == 0) sa = s;
    for (int s = 0; s < CONNECT_NUM && sb < 0; s++)
        if (Planet[b].connect[s] == 0) sb = s;
    if (sa < 0 || sb < 0) {
        Debug("[notice] genStarmapConnectPlanet: (%d)#%d (%d)#%d - out of links (but that's OK).\n", sa >= 0 ? 1 : 0, a,
              sb >= 0 ? 1 : 0, b);
        return;
    }
    Planet[a].connect[sa] = b;
    Planet[a].connectstrength[sa] = 1;
    Planet[b].connect[sb] = a;
    Planet[b].connectstrength[sb] = 1;
}

void genStarmapConnectPlanetSoft(int a, int b) {
    if (!starmapValidId(a) || !starmapValidId(b)) return;
    int sa = -1, sb = -1;
    for (int s = 0; s < CONNECT_NUM; s++) {
        if (Planet[a].connect[s] == b) sa = s;
        if (Planet[b].connect[s] == a) sb = s;
    }
    if (sa < 0 || sb < 0) return;
    Planet[a].connectstrength[sa] = 1;
    Planet[b].connectstrength[sb] = 1;
}

void genStarmapUnconnectPlanetSoft(int a, int b) {
    if (!starmapValidId(a) || !starmapValidId(b)) return;
    for (int s = 0; s < CONNECT_NUM; s++) {
        if (Planet[a].connect[s] == b) Planet[a].connectstrength[s] = 0;
        if (Planet[b].connect[s] == a) Planet[b].connectstrength[s] = 0;
    }
}

void genStarmapRemoveSomeConnections() {
    for (int p = 2; p < PLANET_NUM; p++) {
        if (random(1, 100) > 49) {
            int slot = random(0, 7);
            genStarmapUnconnectPlanetSoft(p, Planet[p].connect[slot]);
        }
    }
}

void genStarmapConnectOrphaned() {
    for (int pass = 0; pass < 1000; pass++) {
        pathfindingFloodFill(Planet[1].x, Planet[1].y);
        int counted = 0;
        for (int p = 1; p < PLANET_NUM; p++) {
            if (Planet[p].status == 0 || Planet[p].pathfinding != 0) continue;
            counted++;
            for (int s = 0; s < CONNECT_NUM; s++) {
                int n = Planet[p].connect[s];
                if (n > 0 && n < PLANET_NUM && Planet[n].pathfinding != 0) {
                    genStarmapConnectPlanetSoft(p, n);
                    break;
                }
            }
        }
        if (counted == 0) return;
    }
    Log.fe("genStarmapConnectOrphaned() run out of repeats. The map is broken.\n");
}

void genStarmapAddWildConnections() {
    for (int p = 1; p <= PLANET_MAX; p++) {
        if (random(1, 100) > 10) continue;
        for (int tries = 1; tries <= 1000; tries++) {
            int q = random(1, 200);
            if (q > PLANET_MAX) continue;
            int d = getDistance(Planet[p].x, Planet[p].y, Planet[q].x, Planet[q].y);
            if (d <= 199 || (tries > 50 && d <= 499) || tries > 500) {
                genStarmapConnectPlanet(p, q);
                break;
            }
        }
    }
}

// The stars the spacing test must keep clear of, by square cells of the map:
// a try looks only at the cells around it instead of at every star. A star
// is filed by its position held to the map, so a record outside the map
// (planet 0) still lies in the cells a try near that edge looks at.
namespace {
const int STARCELL = 40;
const int STARCELLS = 2000 / STARCELL;
int STARCELLHEAD[STARCELLS][STARCELLS]; // first star of a cell + 1, 0 when empty
int STARCELLNEXT[PLANET_HARD_NUM];      // next star of the same cell + 1

int starCellOf(int v) { return std::min(std::max(v, 0), STARCELLS * STARCELL - 1) / STARCELL; }

void starCellsReset() {
    for (auto& row : STARCELLHEAD)
        for (int& c : row) c = 0;
}

void starCellsAdd(int q) {
    int& head = STARCELLHEAD[starCellOf(Planet[q].x)][starCellOf(Planet[q].y)];
    STARCELLNEXT[q] = head;
    head = q + 1;
}

// Whether no star filed lies closer than `spacing` to (x, y). A closer star
// is less than `spacing` away on each axis, so it is filed in the cells this
// looks at; which of them is found first makes no difference.
bool starCellsRoomAt(int x, int y, int spacing) {
    const int cx0 = starCellOf(x - spacing), cx1 = starCellOf(x + spacing);
    const int cy0 = starCellOf(y - spacing), cy1 = starCellOf(y + spacing);
    for (int cx = cx0; cx <= cx1; cx++)
        for (int cy = cy0; cy <= cy1; cy++)
            for (int q = STARCELLHEAD[cx][cy]; q != 0; q = STARCELLNEXT[q - 1])
                if (getDistance(x, y, Planet[q - 1].x, Planet[q - 1].y) < spacing) return false;
    return true;
}
} // namespace

// One star: the first of up to 1000 tries that the distance rules and the
// spacing to every star already filed accept. The spacing widens from 30 at
// the centre to 39 at the rim.
static void genStarmapPlaceStar(int p) {
    Planet[p].status = 1;
    for (int tries = 0; tries < 1000; tries++) {
        int x = random(10, 1990);
        int y = random(10, 1990);
        if (p == 1) x = y = MAPCENTER;
        Planet[p].x = x;
        Planet[p].y = y;
        int d = getDistance(MAPCENTER, MAPCENTER, x, y);
        bool ok = true;
        if (d > 900) ok = false;
        if (d > 700 && random(1, 100) > 50) ok = false;
        if (d > 300 && random(1, 2) == 1) ok = false;
        if (!ok) continue;
        if (starCellsRoomAt(x, y, 30 + d / 100)) return;
    }
    Log.e("GenStarSystem: #%d Failed.\n", p);
}

static void genStarmapLaneMinimum() {
    for (int p = 1; p < PLANET_NUM; p++) {
        if (genStarmapUsableLanes(p) > 2) continue;
        for (int tries = 0; tries < 120; tries++) {
            int n = Planet[p].connect[random(0, 7)];
            if (n != 0) {
                genStarmapConnectPlanetSoft(p, n);
                break;
            }
        }
    }
}

void genStarmap() {
    for (int p = 1; p < PLANET_HARD_NUM; p++) Planet[p].clear();
    // Each star keeps clear of every other record in use, the stars placed
    // before it and planet 0 alike.
    starCellsReset();
    if (Planet[0].status != 0) starCellsAdd(0);
    for (int p = 1; p < PLANET_NUM; p++) {
        if (p > PLANET_MAX) {
            Log.e("genStarmap: out of range.\n");
            continue;
        }
        genStarmapPlaceStar(p);
        starCellsAdd(p);
    }

    // Lanes: node k of the triangulation is planet k + 1.
    std::vector<Cp_dbl2> nodes;
    for (int p = 1; p < PLANET_NUM && Planet[p].status != 0; p++)
        nodes.emplace_back(p - 1, (double)Planet[p].x, (double)Planet[p].y);
    for (int p = 1; p < PLANET_NUM; p++)
        for (int s = 0; s < CONNECT_NUM; s++) {
            Planet[p].connect[s] = 0;
            Planet[p].connectstrength[s] = 0;
        }
    std::vector<Cp_dtri> tris;
    algorithmDelaunaysTriangulation(nodes, &tris);
    const int nnodes = (int)nodes.size();
    for (const Cp_dtri& t : tris) {
        int a = t.point[0], b = t.point[1], c = t.point[2];
        if (a < 0 || b < 0 || c < 0 || a >= nnodes || b >= nnodes || c >= nnodes) {
            Log.e("genStarmap: triangle with invalid node (%d,%d,%d) skipped\n", a, b, c);
            continue;
        }
        genStarmapConnectPlanet(a + 1, b + 1);
        genStarmapConnectPlanet(b + 1, c + 1);
        genStarmapConnectPlanet(c + 1, a + 1);
    }

    // The rim is thinned hardest, so the outer stars feel remote.
    for (int p = 1; p < PLANET_NUM; p++) {
        if (getDistance(MAPCENTER, MAPCENTER, Planet[p].x, Planet[p].y) < 500) continue;
        for (int k = 0; k < 2; k++) genStarmapUnconnectPlanetSoft(p, Planet[p].connect[random(0, 7)]);
    }

    genStarmapRemoveSomeConnections();
    genStarmapConnectOrphaned();
    genStarmapRemoveSomeConnections();
    genStarmapConnectOrphaned();
    for (int k = 0; k < 10; k++) genStarmapLaneMinimum();
    for (int k = 0; k < 3; k++) {
        genStarmapRemoveSomeConnections();
        genStarmapRemoveSomeConnections();
        genStarmapConnectOrphaned();
    }
    for (int k = 0; k < 10; k++) genStarmapLaneMinimum();
    genStarmapConnectOrphaned();
}
