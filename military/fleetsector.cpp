// Border sectors of the autonomous fleets: each planet belongs to the nearest
// midpoint of a map edge, and a fleet guards the planets of the sectors it is
// ordered to.
#include "military/fleetsector.h"

#include "military/military.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"

void fleetUpdateAutonomousPlanetSector() {
    for (int p = 0; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        int a = getDistance(pl.x, pl.y, 1000, 0);
        int b = getDistance(pl.x, pl.y, 2000, 1000);
        int c = getDistance(pl.x, pl.y, 1000, 2000);
        int d = getDistance(pl.x, pl.y, 0, 1000);
        char dir = 1;
        if (b < a && b < c && b < d) dir = 2;
        if (c < a && c < b && c < d) dir = 3;
        if (d < a && d < b && d < c) dir = 4;
        PlanetCache[p].dir = dir;
    }
    if (Game.capitalplanetid >= 0 && Game.capitalplanetid < PLANET_NUM) PlanetCache[Game.capitalplanetid].dir = 0;
    for (int p = 0; p < PLANET_NUM; p++) {
        CPlanetCache& pc = PlanetCache[p];
        for (int f = 1; f <= FLEET_MAX; f++) {
            bool guard = pc.dir != 0 && f < (int)Fleet.size() && Fleet[f].aidirection[(int)pc.dir] != 0;
            pc.fleetprotect[f] = guard ? 1 : 0;
        }
    }
}
