// Planet types and specialisations (names, hints) and the frontier rule.
#include "economy/planettype.h"

#include "model/pathfinding.h"
#include "model/planet.h"

#include <cstdio>

namespace {
const char* const kUnknown = " ??? ";
// Index 0 is never read, because type ids below 1 are rejected first.
const char* const kTypeNames[10] = {nullptr,  "Terran", "Jungle", "Swamp", "Barren",
                                    "Desert", "Lava",   "Tundra", "Ice",   "Mega City"};
const char* const kSpecNames[6] = {"Balanced", "Agriculture", "Mining", "Gas Refining", "Manufacturing", "Services"};
const char* const kSpecHints[6] = {"-",
                                   "Farms produce food which is consumed by population.",
                                   "Mines extract minerals which are used to make ships.",
                                   "Gas Refineries extract gas which is converted to electricity.",
                                   "Factories provide free upkeep for ships.",
                                   "Offices provide services which generate income."};

int isImperial(int oid) { return oid == PLAYEROWNERID || oid == REBELOWNERID; }
} // namespace

const char* planetGetPlanetTypeName(int type) {
    if (type < 1 || type > 9) return kUnknown;
    return kTypeNames[type];
}

const char* planetGetSpecString(int id) {
    if (id < 0 || id > 5) return kUnknown;
    return kSpecNames[id];
}

const char* planetGetSpecHintString(int id) {
    if (id < 0 || id > 5) return kUnknown;
    return kSpecHints[id];
}

int planetIsFrontier(int id) {
    if (id < 1 || id >= PLANET_NUM) return 0;
    const CPlanet& p = Planet[id];
    if (!isImperial(p.owner)) return 0;
    // Lane slots whose target is 0 are skipped. The first neighbour owned by neither the player
    // nor the rebels makes the planet a frontier.
    for (int k = 0; k < CONNECT_NUM; k++) {
        int n = planetLaneTarget(p, k);
        if (n != 0 && !isImperial(Planet[n].owner)) return 1;
    }
    return 0;
}

// Band 1 gives 10, band 2 gives 3, and every other band gives nothing.
int planetCommRangeLoyaltyBonus(int commrange) {
    if (commrange == 1) return 10;
    if (commrange == 2) return 3;
    return 0;
}
