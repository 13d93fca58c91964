// Border sectors: nearest map-edge midpoint, ties stay North, the capital has
// none, and a fleet guards the planets of the sectors it is ordered to.
#include "military/fleetsector.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

using FleetSector = ModelTest;

TEST_F(FleetSector, NearestEdgeMidpointAndGuards) {
    struct {
        int x, y, dir;
    } cases[] = {
        {1000, 1000, 0}, // the capital
        {1000, 200, 1},  {1800, 1000, 2}, {1000, 1800, 3},
        {200, 1000, 4},  {1500, 500, 1}, // equally near north and east: North
        {1500, 1500, 1},                 // equally near east and south: North too
        {1700, 900, 2},
    };
    const int n = (int)(sizeof(cases) / sizeof(cases[0]));
    PLANET_NUM = n + 1;
    PLANET_MAX = n;
    Game.capitalplanetid = 1;
    for (int i = 0; i < n; i++) {
        Planet[i + 1].status = 1;
        Planet[i + 1].x = cases[i].x;
        Planet[i + 1].y = cases[i].y;
    }
    Fleet.assign(FLEET_MAX + 1, CFleet());
    Fleet[4].aidirection[2] = 1; // fleet 4 guards the east
    Fleet[7].aidirection[1] = 1;
    Fleet[7].aidirection[0] = 1; // sector 0 is never guarded
    fleetUpdateAutonomousPlanetSector();
    for (int i = 0; i < n; i++) {
        const CPlanetCache& pc = PlanetCache[i + 1];
        EXPECT_EQ(pc.dir, cases[i].dir) << cases[i].x << "," << cases[i].y;
        EXPECT_EQ(pc.fleetprotect[4], cases[i].dir == 2 ? 1 : 0) << i;
        EXPECT_EQ(pc.fleetprotect[7], cases[i].dir == 1 ? 1 : 0) << i;
        EXPECT_EQ(pc.fleetprotect[3], 0);
    }
}
