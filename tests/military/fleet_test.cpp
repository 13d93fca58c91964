// The imperial fleets at a new game and the numbering and naming of the
// player's squadrons and defences.
#include "model/planet.h"
#include "tests/military/military_fixture.h"

#include <cstring>
#include <string>

TEST_F(MilitaryTest, NewGameCreatesNineFleetsWithReserves) {
    ASSERT_EQ(Fleet.size(), 10u);
    ASSERT_EQ(Military.size(), 10u);
    ASSERT_EQ(MilitaryStack.size(), 1u);
    // Slot 0 of each table holds no fleet: it carries status -99 and owner 0, so fleet n sits at
    // index n.
    EXPECT_EQ(Military[0].status, -99);
    EXPECT_EQ(MilitaryStack[0].status, -99);
    EXPECT_EQ(Fleet[0].owner, 0);
    // Index 0 pads the table so names[n] matches fleet n; fleets 7 and 8 start with empty names.
    const char* names[] = {"",
                           "Imperial Armada",
                           "Mobile Defense Force",
                           "Border Guard Yellow",
                           "Border Guard Green",
                           "Border Guard Orange",
                           "Border Guard Purple",
                           "",
                           "",
                           "Terra Honor Guard"};
    for (int n = 1; n <= FLEET_MAX; n++) {
        SCOPED_TRACE(n);
        EXPECT_STREQ(Fleet[n].name, names[n]);
        EXPECT_EQ(Fleet[n].owner, PLAYEROWNERID);
        EXPECT_EQ(Fleet[n].priority, 3);
        EXPECT_EQ(Fleet[n].hq, Game.capitalplanetid);
        EXPECT_EQ(Fleet[n].reservemilitaryid, n);
        // Only fleets 3 to 6 start with a political officer.
        EXPECT_EQ(Fleet[n].haspoliticalofficer, n >= 3 && n <= 6);
        EXPECT_EQ(Military[n].status, -1);
        EXPECT_EQ(Military[n].fleet, n);
        EXPECT_EQ(Military[n].firststack, 0);
    }
    // Crest colours come from data/fleet_color.ini.
    EXPECT_EQ(Fleet[2].r, 15);
    EXPECT_EQ(Fleet[2].g, 188);
    EXPECT_EQ(Fleet[2].b, 220);
}

TEST_F(MilitaryTest, QuotasDependOnTheEmpireSize) {
    struct Case {
        int planets, fleet, design, quota; // quota -1: no row
    } cases[] = {
        {100, 1, 1, 30}, {100, 1, 3, 10}, {100, 3, 2, 6},  {100, 5, 1, -1}, {100, 6, 3, -1},
        {101, 5, 1, 20}, {101, 6, 2, 6},  {101, 6, 3, 4},  {100, 7, 1, -1}, {100, 8, 2, -1},
        {100, 9, 1, 0},  {100, 9, 2, 40}, {100, 9, 3, 20},
    };
    // Each case resets the model to its own planet count. At 100 planets fleets 5 and 6 have no
    // design rows, and at 101 they do. Fleet 9 design 1 has a row with quota 0, which is not the
    // same as having no row.
    for (const Case& c : cases) {
        militaryResetModel(c.planets);
        int r = fleetShipDesignFind(c.fleet, c.design);
        SCOPED_TRACE("planets " + std::to_string(c.planets) + " fleet " + std::to_string(c.fleet));
        if (c.quota < 0) {
            EXPECT_EQ(r, -1);
        } else {
            // The row must be found before it is used as an index into FleetShipDesign.
            ASSERT_GE(r, 0);
            EXPECT_EQ(FleetShipDesign[r].reqpersquadron, c.quota);
        }
    }
}

TEST_F(MilitaryTest, MissingColourFileGivesBlackCrests) {
    // With no colour file in the work directory, the reset leaves every crest channel at zero.
    TempWorkDir empty;
    militaryResetModel();
    EXPECT_EQ(Fleet[2].r + Fleet[2].g + Fleet[2].b, 0);
}

// Squadrons of fleet 2 take display orders 1, 2, 3, 4 around the one preset to 2, and unnamed ones
// are named from the fleet number, the order in two digits and a dot: fleet 2 at order 3 gives
// "203.". The named squadron keeps its name, the defence is named "DEF-" plus its planet, and the
// squadron owned by 7 stays unnamed.
TEST_F(MilitaryTest, SquadronsAreNumberedAndNamed) {
    Planet[12].setName("Vega");
    int a = militaryCreate(2, 1, PLAYEROWNERID);
    int numbered = militaryCreate(2, 1, PLAYEROWNERID);
    int b = militaryCreate(2, 1, PLAYEROWNERID);
    int named = militaryCreate(2, 1, PLAYEROWNERID);
    int defence = militaryCreateEx(0, 12, 1, MILTYPE_DEFENCE, PLAYEROWNERID);
    int corrupt = militaryCreate(3, 1, PLAYEROWNERID);
    int alien = militaryCreate(0, 1, 7);
    Military[numbered].displayorder = 2;
    Military[named].setName("Night Watch");
    // Fleet 3 at order -5 is named "3-5.".
    Military[corrupt].displayorder = -5; // from a damaged save: must not index the table

    militaryUpdateDisplayorderAndRenameAllUnnamed();
    struct Case {
        int id, displayorder;
        const char* name;
    } cases[] = {
        {a, 1, "201."},           {numbered, 2, "202."}, {b, 3, "203."}, {named, 4, "Night Watch"},
        {defence, 0, "DEF-Vega"}, {corrupt, -5, "3-5."}, {alien, 0, ""}, {2, 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Military[c.id].displayorder, c.displayorder) << c.id;
        EXPECT_STREQ(Military[c.id].name, c.name) << c.id;
    }
    // Planet 12 was named only for this test, so it is cleared afterwards.
    Planet[12].clear();
}
