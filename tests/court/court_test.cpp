// The court: departments and factions derived from the seats, and the moves
// of the management dialog.
#include "court/audience.h"
#include "court/courtdepartments.h"
#include "tests/court/court_fixture.h"

namespace {

using CourtLogicTest = CourtTest;

// Fills all 18 seats, six departments of three ranks, with courtiers of one faction and the
// default statistics of 6.
void seatAll(int faction) {
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) courtTestCourtier(d, r, faction);
}

// With every seat held by one faction, unbalance is 160, which maps to a stability penalty of 27,
// the same pair that PenaltyBoundaries pins.
TEST_F(CourtLogicTest, OneFactionHoldsEverySeat) {
    seatAll(3);
    courtRecalculateFactionsAndDepartments();
    EXPECT_EQ(Game.factionpower[3], 100);
    EXPECT_EQ(Game.factionrank[3], 1);
    EXPECT_EQ(Game.courtfactionunbalance, 160);
    EXPECT_EQ(Game.stabilitypenaltyfromcourtfactionunbalance, 27);
    // A full department of 6s: (5 + 3 + 2) x 6 / 10.
    EXPECT_FLOAT_EQ(Game.department[1].competence, 6.0f);
}

// Ids of 5000 and -3 count as no one, so the court is empty. All powers are 0, ranks follow the
// faction ids 1 to 5, and unbalance 100 gives penalty 15.
TEST_F(CourtLogicTest, EmptyCourtRanksByIdAndSavedIdsOutOfRangeAreNobody) {
    Game.courtmatrix[1][1] = 5000; // from a damaged or foreign saved game
    Game.courtmatrix[2][1] = -3;
    courtRecalculateFactionsAndDepartments();
    for (int f = 1; f <= 5; f++) {
        EXPECT_EQ(Game.factionpower[f], 0);
        EXPECT_EQ(Game.factionrank[f], f);
    }
    EXPECT_EQ(Game.courtfactionunbalance, 100);
    EXPECT_EQ(Game.stabilitypenaltyfromcourtfactionunbalance, 15);
}

// With 60 of weight in all, 10/60 = 16.67 truncates to 16 and 20/60 = 33.3 to 33. The four tied
// factions then rank 2 to 5 by id, behind faction 5.
TEST_F(CourtLogicTest, PowersAreTruncatedAndTiesRankByLowerId) {
    // Weights 10, 10, 10, 10, 20 (a full department weighs 10).
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) courtTestCourtier(d, r, d <= 4 ? d : 5);
    courtRecalculateFactionsAndDepartments();
    for (int f = 1; f <= 4; f++) EXPECT_EQ(Game.factionpower[f], 16);
    EXPECT_EQ(Game.factionpower[5], 33);
    EXPECT_EQ(Game.factionrank[5], 1);
    for (int f = 1; f <= 4; f++) EXPECT_EQ(Game.factionrank[f], f + 1);
}

TEST_F(CourtLogicTest, PenaltyBoundaries) {
    // Each pair is an unbalance and its penalty: none up to 30, 1 from 31 to 34, 2 from 35. This
    // pins both edges of the first steps.
    const int cases[][2] = {{0, 0}, {30, 0}, {31, 1}, {34, 1}, {35, 2}, {160, 27}, {100, 15}};
    for (const auto& c : cases) EXPECT_EQ(courtStabilityPenalty(c[0]), c[1]) << c[0];
}

TEST_F(CourtLogicTest, DepartmentNamesAndFactionNames) {
    EXPECT_STREQ(courtGetDepartmentName(1), "Defense");
    EXPECT_STREQ(courtGetDepartmentName(6), "Protocol");
    EXPECT_STREQ(courtGetDepartmentName(7), "???");
    EXPECT_STREQ(courtGetFactionName(5), "Genetechnologists");
    EXPECT_STREQ(courtGetFactionName(0), "ERROR");
}

// Status 1 marks an option that the dialog built by courtDefineDecision offers.
bool offered(int id) { return AudienceTmp.AudienceOption[id].status == 1; }

// Options 1 to 4 and 9 are promote, demote, previous and next department, and banish. A head of
// department 1 has no rank or department above him. The bottom of department 6 has none below. A
// courtier never seated (d = 0) is offered nothing.
TEST_F(CourtLogicTest, DialogOffersOnlyMovesInsideTheMatrix) {
    const int head1 = courtTestCourtier(1, 1, 1);
    const int low6 = courtTestCourtier(6, 3, 2);
    const int loose = courtTestCourtier(0, 0, 3);
    struct Row {
        int id;
        bool promote, demote, prev, next, banish;
    } rows[] = {
        {head1, false, true, false, true, true},
        {low6, true, false, true, false, true},
        {loose, false, false, false, false, false},
    };
    // Move points are reset for each row, so the successful promotion of the bottom courtier
    // cannot use up points needed by the next row.
    for (const Row& r : rows) {
        Game.courtmovepts = Game.courtmoveptsold = 8;
        SELECTED_COURTIER = r.id;
        courtDefineDecision();
        EXPECT_EQ(offered(1), r.promote) << r.id;
        EXPECT_EQ(offered(2), r.demote) << r.id;
        EXPECT_EQ(offered(3), r.prev) << r.id;
        EXPECT_EQ(offered(4), r.next) << r.id;
        EXPECT_EQ(offered(9), r.banish) << r.id;
        EXPECT_FALSE(offered(10)); // nothing moved yet
        EXPECT_EQ(courtProcessDecision(1), r.promote ? 1 : -1);
    }
}

// With 2 points, the promotion into the empty head seat costs 1. Banishing needs 3, so it returns
// 0 and sets no fire flag. Moving to the next department takes the last point. The cancel then
// restores seats and points from the old snapshot and clears the fire flag.
TEST_F(CourtLogicTest, PromoteIntoAnEmptySeatBanishRefusedCancelKeepsDeaths) {
    Game.courtmovepts = Game.courtmoveptsold = 2;
    const int mid = courtTestCourtier(2, 2, 1);
    const int dead = courtTestCourtier(4, 1, 2);
    SELECTED_COURTIER = mid;
    courtDefineDecision();
    EXPECT_EQ(courtProcessDecision(1), 1);
    EXPECT_EQ(Game.courtmatrix[2][1], mid);
    EXPECT_EQ(Game.courtmatrix[2][2], 0);
    EXPECT_EQ(Game.courtmovepts, 1);

    courtDefineDecision();
    EXPECT_TRUE(offered(10));
    EXPECT_EQ(courtProcessDecision(9), 0); // banishing costs 3
    EXPECT_EQ(Personnel[mid].fire, 0);
    EXPECT_EQ(courtProcessDecision(4), 1); // a move costs 1
    EXPECT_EQ(Game.courtmatrix[3][1], mid);
    EXPECT_EQ(Game.courtmovepts, 0);

    Personnel[mid].fire = 1;
    personnelRemoveOfficial(dead);
    courtDefineDecision();
    EXPECT_EQ(courtProcessDecision(10), 1);
    EXPECT_EQ(Game.courtmovepts, 2);
    EXPECT_EQ(Game.courtmatrix[2][2], mid);
    EXPECT_EQ(Game.courtmatrix[3][1], 0);
    EXPECT_EQ(Game.courtmatrix[4][1], 0); // the dead stay dead
    EXPECT_EQ(Personnel[mid].fire, 0);
}

// Opening the court dialog clears SELECTED_AUDIENCE. memcmp against the copy shows that no byte of
// any audience record changed.
TEST_F(CourtLogicTest, CourtDialogNeverWritesAnAudienceRecord) {
    audienceAddToQueue(AUDIENCETYPE_VISIT, 0, 0, courtTestOfficial(OFFICE_GOVERNOR));
    const std::vector<CAudience> before = Audience;
    SELECTED_AUDIENCE = 1;
    SELECTED_COURTIER = courtTestCourtier(1, 2, 1);
    courtDefineDecision();
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    ASSERT_EQ(Audience.size(), before.size());
    EXPECT_EQ(memcmp(Audience.data(), before.data(), sizeof(CAudience) * before.size()), 0);
}

// Competence 12 gives an 80% chance of a good event and competence 1 gives 25%. second starts at
// -1 to show it is written for every department: 0 for all but department 5, where competence 9
// yields 0.9.
TEST_F(CourtLogicTest, DepartmentFiguresFollowCompetence) {
    Game.department[1].competence = 12;
    Game.department[2].competence = 1;
    EXPECT_EQ(courtDepartmentGoodEventChance(1), 80);
    EXPECT_EQ(courtDepartmentGoodEventChance(2), 25);
    const float v[7] = {0, 7.5f, 4.25f, 8.9f, 5.5f, 9.0f, 12.0f};
    const int bonus[7] = {0, 6, -3, 2, 0, 15, 0}; // truncated toward zero
    for (int d = 1; d <= 6; d++) {
        Game.department[d].competence = v[d];
        float second = -1;
        EXPECT_EQ(courtDepartmentBonus(d, &second), bonus[d]) << d;
        EXPECT_FLOAT_EQ(second, d == 5 ? 0.9f : 0.0f) << d;
    }
}

} // namespace
