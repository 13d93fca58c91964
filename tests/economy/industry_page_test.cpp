// The rules behind the Industry screen: priority rows store into their own
// entry only, facility and resource counts, the food modifier and the
// luxury happiness the Rare resources tab rewrites.
#include "economy/industry_page.h"
#include "economy/production.h"
#include "model/planet.h"
#include "tests/economy/economy_fixture.h"

namespace {

class IndustryPageTest : public EconomyTest {};

// Each case stores its id less 200 into entry industry minus 1: industry 2 with id 202 gives entry
// 1 a value of 2, and industry 5 with id 198 gives entry 4 a value of -2. Ids outside 198 to 205,
// and industries 0 and 6, leave every entry at zero.
TEST_F(IndustryPageTest, PriorityRowsStoreIntoTheirOwnEntry) {
    const struct {
        int industry, id, entry[5];
    } cases[] = {
        {2, 202, {0, 2, 0, 0, 0}}, {5, 198, {0, 0, 0, 0, -2}}, {1, 199, {-1, 0, 0, 0, 0}},
        {3, 205, {0, 0, 5, 0, 0}}, // the widest id the rows read
        {3, 206, {0, 0, 0, 0, 0}}, {0, 202, {0, 0, 0, 0, 0}},  {6, 202, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Clears all five entries before each case, so a value left by an earlier case cannot pass
        // for this one's.
        for (int8_t& e : Game.industryinvestmentpriority) e = 0;
        industrySetPriority(c.industry, c.id);
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(Game.industryinvestmentpriority[i], c.entry[i]) << c.industry << " " << c.id << " entry " << i;
    }
}

TEST_F(IndustryPageTest, FacilitiesCountBuiltLessPillagedOnThePlayersPlanets) {
    own(1, PLAYEROWNERID, 100);
    own(2, PLAYEROWNERID, 100);
    own(3, 7, 100);
    Planet[1].build[BUILD_MINE].quantity = 4;
    Planet[1].build[BUILD_MINE].pillaged = 1;
    Planet[2].build[BUILD_MINE].quantity = 2;
    Planet[3].build[BUILD_MINE].quantity = 9; // someone else's
    Planet[2].status = 0;                     // not in use: not counted
    // Only planet 1 counts while planet 2 is out of use: its 4 mines less 1 pillaged give 3.
    EXPECT_EQ(productionFacilityCount(2), 3);
    Planet[2].status = 1;
    // Planet 2's 2 mines now join planet 1's 3.
    EXPECT_EQ(productionFacilityCount(2), 5);
    EXPECT_EQ(productionFacilityCount(1), 0);
    EXPECT_EQ(productionFacilityCount(9), 0);
}

TEST_F(IndustryPageTest, FoodModifier) {
    const struct {
        int coverage, modifier;
    } cases[] = {{95, -2}, {99, 0}, {100, 0}, {103, 0}, {104, 1}, {150, 12}, {0, -50}};
    for (const auto& c : cases) EXPECT_EQ(productionHappinessFromFood(c.coverage), c.modifier) << c.coverage;
}

TEST_F(IndustryPageTest, LuxuryHappinessRewrittenFromPointsAndEra) {
    const struct {
        int points, era, happiness;
    } cases[] = {{30, 1, 5}, {0, 1, 0}, {29, 1, 4}, {600, 1, 100}, {599, 1, 99}, {5000, 1, 100}, {40, 3, 5}};
    for (const auto& c : cases) EXPECT_EQ(productionHappinessFromLuxury(c.points, c.era), c.happiness) << c.points;
    EXPECT_EQ(productionLuxuryRequired(1), 30);
    COwner& pw = Owner[PLAYEROWNERID];
    pw.luxuryfromresource = 20;
    pw.luxuryfromtechnology = 8;
    // The three sources add up to 30, the era-1 requirement, which is worth 5 happiness. The stale
    // -7 below is overwritten.
    pw._luxuryfromtradeUNUSED = 2;
    Game.currentera = 1;
    Game.happinessfromluxury = -7;
    industryUpdateLuxuryHappiness();
    EXPECT_EQ(Game.happinessfromluxury, 5);
    Game.currentera = 7; // between two turns: the page follows the era it shows
    industryUpdateLuxuryHappiness();
    EXPECT_EQ(Game.happinessfromluxury, 2);
}

TEST_F(IndustryPageTest, ResourceCounts) {
    own(1, PLAYEROWNERID, 100);
    Planet[1].resource = RESOURCE_URANIUM;
    Planet[1].exploration = 1;
    Planet[4].resource = RESOURCE_URANIUM;
    Planet[4].exploration = 1;
    Planet[6].resource = RESOURCE_URANIUM;
    const CResourceCount u = industryResourceCount(RESOURCE_URANIUM);
    // Total counts every carrier, explored only those with exploration above zero, and owned only
    // the player's planet.
    EXPECT_EQ(u.total, 3);
    EXPECT_EQ(u.explored, 2);
    EXPECT_EQ(u.owned, 1);
    const CResourceCount none = industryResourceCount(31); // a kind no planet carries
    EXPECT_EQ(none.total + none.explored + none.owned, 0);
    EXPECT_STREQ(industryResourceTypeHeading(4), "Luxury resources");
    EXPECT_STREQ(industryResourceTypeHeading(9), "---");
}

} // namespace
