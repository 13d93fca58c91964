// Glorious achievements, the coronation ceremony and the win conditions.
#include "empire/victory.h"
#include "engine/nameddata.h"
#include "model/planet.h"
#include "tests/empire/empire_fixture.h"

#include <functional>
#include <vector>

namespace {

// Fixture for the achievement and ceremony tests. Its SetUp puts the planet table and the victory
// rules into a fixed state, planets() marks worlds as used and owned, and done() reads one
// achievement's flag.
class VictoryTest : public EmpireTest {
protected:
    // Rule type 1 is the coronation mode. The ceremony becomes available at 8 achievements, and
    // the game is won once its progress reaches 15.
    void SetUp() override {
        EmpireTest::SetUp();
        PLANET_MAX = 500;
        PLANET_NUM = 501;
        // Every slot up to PLANET_HARD_NUM is cleared, not only the 500 in use, because a case may
        // touch any planet (Planet[7] in the rebel case).
        for (int i = 0; i < PLANET_HARD_NUM; i++) Planet[i] = CPlanet();
        Gamerules.victoryconditiontype = 1;
        Gamerules.victorypointsreq = 8;
        Gamerules.victoryceremonyduration = 15;
    }
    // n planets in use, the first `owned` of them the player's.
    void planets(int n, int owned) {
        for (int i = 1; i <= n; i++) {
            Planet[i].status = 1;
            // Planets past `owned` get owner 0, so planets(3, 0) gives three used worlds that
            // nobody owns.
            Planet[i].owner = i <= owned ? PLAYEROWNERID : 0;
        }
    }
    int done(int id) { return Game.victorypoint[id].done; }
};

TEST_F(VictoryTest, AchievementTable) {
    struct Case {
        const char* what;
        std::function<void()> set;
        int id;
        int expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"299.9 + 0.2 prestige", [] { Game.prestige = 299.9f; Game.prestigebonus = 0.2f; }, 1, 1},
        {"299.9 prestige", [] { Game.prestige = 299.9f; }, 1, 0},
        {"500 prestige", [] { Game.prestige = 500; }, 2, 1},
        {"999 prestige", [] { Game.prestige = 999; }, 3, 0},
        {"99 planets", [] { Owner[PLAYEROWNERID].numplanet = 99; }, 4, 0},
        {"100 planets", [] { Owner[PLAYEROWNERID].numplanet = 100; }, 4, 1},
        {"150 planets", [] { Owner[PLAYEROWNERID].numplanet = 150; }, 5, 1},
        {"199 planets", [] { Owner[PLAYEROWNERID].numplanet = 199; }, 6, 0},
        {"200 planets", [] { Owner[PLAYEROWNERID].numplanet = 200; }, 6, 1},
        {"population 55000", [] { Owner[PLAYEROWNERID].pop = 55000; }, 7, 1},
        {"population 54999", [] { Owner[PLAYEROWNERID].pop = 54999; }, 7, 0},
        {"population 255000", [] { Owner[PLAYEROWNERID].pop = 255000; }, 9, 1},
        {"loyalty 69.9", [] { Game.avgplanetloyalty = 69.9f; }, 10, 0},
        {"loyalty 90", [] { Game.avgplanetloyalty = 90; }, 11, 1},
        {"no rebels", [] {}, 12, 1},
        {"a rebel world", [] { Planet[7].owner = REBELOWNERID; }, 12, 0},
        {"no rift", [] {}, 20, 0},
        {"2 of 3 rifts sealed", [] { Planet[1].rift = 3; Planet[2].rift = 8; Planet[3].rift = 9; }, 20, 1},
        {"1 of 3 rifts sealed", [] { Planet[1].rift = 3; Planet[2].rift = -1; Planet[3].rift = 9; }, 20, 0},
        {"civilized 80%", [] {
             // With ten used planets, owning eight is 80% and meets achievement 19. The next case
             // owns seven, which is 70% and does not.
             Owner[PLAYEROWNERID].civilized = 1;
             for (int i = 1; i <= 10; i++) Planet[i].status = 1;
             for (int i = 1; i <= 8; i++) Planet[i].owner = PLAYEROWNERID;
         }, 19, 1},
        {"civilized 70%", [] {
             Owner[PLAYEROWNERID].civilized = 1;
             for (int i = 1; i <= 10; i++) Planet[i].status = 1;
             for (int i = 1; i <= 7; i++) Planet[i].owner = PLAYEROWNERID;
         }, 19, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // SetUp is called again for each case because the fixture ran it only once for the whole
        // test. Without it, prestige or planets from one case would carry into the next.
        SetUp();
        // Three used planets give the rift and rebel cases worlds to change. No rebel owns them,
        // so "no rebels" (id 12) holds unless a case adds one.
        planets(3, 0);
        c.set();
        empireCheckVictoryConditions();
        EXPECT_EQ(done(c.id), c.expected) << c.what;
    }
    // Names carry the requirement, descriptions the current value.
    SetUp();
    // Planet count and population are set below every threshold, so only the text changes. Kind
    // 6's description reports the current 42 planets even though 200 are required.
    Owner[PLAYEROWNERID].numplanet = 42;
    Owner[PLAYEROWNERID].pop = 12345;
    empireCheckVictoryConditions();
    EXPECT_EQ(VictoryPointKind[4].name, "Control 100 planets");
    EXPECT_EQ(VictoryPointKind[6].desc, "Currently controlled 42 planets");
    EXPECT_EQ(VictoryPointKind[7].desc, std::string("Current Terran population ") + my_number_format(12345) + "m");
    // Only the achievements are shown.
    int shown = 0;
    // Sums the unlocked flags over ids 0 to VICTORYPOINT_MAX inclusive. 17 ids are shown, id 0 is
    // never unlocked, and id 14 carries no value.
    for (int id = 0; id <= VICTORYPOINT_MAX; id++) shown += Game.victorypoint[id].unlocked;
    EXPECT_EQ(shown, 17);
    EXPECT_EQ(Game.victorypoint[0].unlocked, 0);
    EXPECT_EQ(Game.victorypoint[14].value, 0);
}

// Flags set by other parts of the game (ids 13, 21 and 23) must survive the check rather than be
// worked out again and cleared.
TEST_F(VictoryTest, AchievementsSetElsewhereAreKept) {
    Game.victorypoint[VICTORYPOINT_CRUSHREBELS].done = 1;
    Game.victorypoint[VICTORYPOINT_CRUSHANNIHILATORS].done = 1;
    Game.victorypoint[VICTORYPOINT_STORYLINE2].done = 1;
    empireCheckVictoryConditions();
    EXPECT_EQ(done(13) + done(21) + done(23), 3);
    // The count is 3 plus id 12, which holds because no world belongs to the rebels.
    EXPECT_EQ(Game.victorypointsdone, 3 + 1); // and "no rebel worlds"
}

TEST_F(VictoryTest, CeremonyStateMachine) {
    // 8 achievements: three prestige, three planet, no rebels, and one set elsewhere.
    auto eight = [] {
        Game.prestige = 1000;
        Owner[PLAYEROWNERID].numplanet = 200;
        Game.victorypoint[VICTORYPOINT_STORYLINE2].done = 1;
    };
    eight();
    // Enough achievements only make the ceremony available. The check still returns 0 while
    // progress is 0.
    EXPECT_EQ(empireCheckVictoryConditions(), 0);
    EXPECT_EQ(Game.victorypointsdone, 8);
    EXPECT_EQ(Game.victoryceremonyavailable, 1);
    EXPECT_EQ(Game.victoryceremonyprogress, 0);
    empireVictoryEndTurn(); // available but not started: no progress
    EXPECT_EQ(Game.victoryceremonyprogress, 0);

    // Any non-zero progress counts as started. Each end of turn then adds 1, so four turns take it
    // from 1 to 5.
    Game.victoryceremonyprogress = 1; // the audience starts it
    for (int t = 0; t < 4; t++) empireVictoryEndTurn();
    EXPECT_EQ(Game.victoryceremonyprogress, 5);

    // Losing an achievement cancels it with a report.
    Owner[PLAYEROWNERID].numplanet = 199;
    // At 199 planets id 6 is lost and the count drops to 7, below 8. The ceremony becomes
    // unavailable, progress resets to 0 and a prestige report is filed.
    empireVictoryEndTurn();
    EXPECT_EQ(Game.victorypointsdone, 7);
    EXPECT_EQ(Game.victoryceremonyavailable, 0);
    EXPECT_EQ(Game.victoryceremonyprogress, 0);
    const int r = empireFindReport("Coronation ceremony canceled");
    // empireFindReport returns 0 when no report matches, so a positive index means the report
    // exists.
    ASSERT_GT(r, 0);
    EXPECT_EQ(ReportPage.rep[r].type, REPORT_PRESTIGE);
    EXPECT_EQ(ReportPage.rep[r].text, "Glorious achievement lost, therefore we had to cancel the coronation ceremony.");

    // Back to 8: available again, but it must be started anew.
    Owner[PLAYEROWNERID].numplanet = 200;
    empireVictoryEndTurn();
    EXPECT_EQ(Game.victoryceremonyavailable, 1);
    EXPECT_EQ(Game.victoryceremonyprogress, 0);

    // Unavailable again before it started: no report.
    reportsClearAll();
    // Availability is lost while progress is still 0, so there is nothing to cancel and no report
    // is filed.
    Owner[PLAYEROWNERID].numplanet = 0;
    empireVictoryEndTurn();
    EXPECT_EQ(Game.victoryceremonyavailable, 0);
    EXPECT_EQ(empireFindReport("Coronation ceremony canceled"), 0);

    // Won when the progress reaches the duration.
    Owner[PLAYEROWNERID].numplanet = 200;
    // Availability returns with progress 0. From 13, one turn gives 14, which is below the
    // duration of 15, so no win. The next turn reaches 15 and the check returns 1.
    empireVictoryEndTurn();
    Game.victoryceremonyprogress = 13;
    empireVictoryEndTurn();
    EXPECT_EQ(Game.victoryceremonyprogress, 14);
    EXPECT_EQ(empireCheckVictoryConditions(), 0);
    empireVictoryEndTurn();
    EXPECT_EQ(empireCheckVictoryConditions(), 1);
}

// In mode 10 there is no ceremony, even with progress 20, and the crush-rebels achievement alone
// wins. Mode 0 never wins, and a new game or reload reports 0.
TEST_F(VictoryTest, RebellionAndOtherGameModes) {
    Gamerules.victoryconditiontype = 10;
    Game.prestige = 1000;
    Owner[PLAYEROWNERID].numplanet = 200;
    Game.victoryceremonyprogress = 20;
    EXPECT_EQ(empireCheckVictoryConditions(), 0); // no ceremony in this mode
    EXPECT_EQ(Game.victoryceremonyavailable, 0);
    Game.victorypoint[VICTORYPOINT_CRUSHREBELS].done = 1;
    EXPECT_EQ(empireCheckVictoryConditions(), 1);
    Gamerules.victoryconditiontype = 0;
    EXPECT_EQ(empireCheckVictoryConditions(), 0);
    EXPECT_EQ(empireVictoryNewGameOrReload(), 0);
}

} // namespace
