// Reconnaissance: which planets the player sees after a turn.
#include "economy/ownerupdate.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

namespace {

using modelfixture::lane;
using Recon = ModelTest;

TEST_F(Recon, OwnPlanetsNeighboursSpiesAndSquadrons) {
    modelfixture::galaxy(9);
    for (int p = 1; p < PLANET_NUM; p++) Planet[p].recon = 1;

    const int spied = 16, other = 17;
    // 1 (player) - 2 explored, 1 - 3 unexplored, 1 - 4 explored but lane cut.
    lane(1, 2), lane(1, 3), lane(1, 4);
    Planet[1].owner = PLAYEROWNERID;
    Planet[2].exploration = 1;
    Planet[4].exploration = 1;
    Planet[1].connectstrength[2] = 0;
    // 5 (rebels) - 6 explored.
    lane(5, 6);
    Planet[5].owner = REBELOWNERID;
    Planet[6].exploration = 1;
    // 7 belongs to a spied-on owner, 8 to another; a player squadron stands at 9.
    Planet[7].owner = spied;
    Owner[spied].espionageeffect[ESPIONAGEEFFECT_RECON] = 1;
    Planet[8].owner = other;
    CMilitary m;
    m.status = 1, m.owner = PLAYEROWNERID, m.planet = 9;
    Military.push_back(m);
    CMilitary gone = m;
    gone.status = 0, gone.planet = 8; // a freed record sees nothing
    Military.push_back(gone);

    updateRecon();
    const int expected[] = {0, 1, 1, 0, 0, 1, 1, 1, 0, 1};
    for (int p = 1; p < PLANET_NUM; p++) EXPECT_EQ(Planet[p].recon, expected[p]) << "planet " << p;
}

} // namespace
