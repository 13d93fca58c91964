// Edicts: the tables, the query, the price of the era and issuing.
#include "empire/modifiers.h"
#include "tests/empire/empire_fixture.h"

#include <string>

namespace {

using EdictTest = EmpireTest;

// The tables hold 6 categories and 56 edicts, where entry 0 is a dummy and the rest are grouped
// ten to a category.
TEST_F(EdictTest, TablesAndDefaults) {
    ASSERT_EQ(EdictCategory.size(), 6u);
    ASSERT_EQ(Edict.size(), 56u);
    const char* const categories[6] = {"Freighters", "Army", "Justice", "Industry", "Schools", "Administration"};
    for (int slot = 0; slot < 6; slot++) EXPECT_STREQ(EdictCategory[(size_t)slot].name, categories[slot]);
    EXPECT_STREQ(Edict[0].name, "NULL");
    EXPECT_EQ(Edict[0].slot, -1);
    EXPECT_EQ(Edict[0].status, 1);
    for (int id = 1; id < 56; id++) {
        // An id is defined only when its last digit is 1 to 5, and its tens digit is its slot: id
        // 23 gives slot 2 (Justice), while ids 7 and 40 are undefined with status 0.
        const bool defined = id % 10 >= 1 && id % 10 <= 5;
        EXPECT_EQ(Edict[(size_t)id].status, defined ? 2 : 0) << id;
        if (defined) {
            EXPECT_EQ(Edict[(size_t)id].slot, id / 10) << id;
        }
    }
    EXPECT_STREQ(Edict[EDICT_PASSENGERTRANSPORT].name, "Couriers");
    EXPECT_STREQ(Edict[EDICT_COMMERCE].desc, "+5 credits per planet per turn");
    EXPECT_STREQ(Edict[EDICT_ADMINISTRATION5].name, "Long range adm.");
    // A new game puts the first edict of each category in force, which is the id slot*10+1.
    const int defaults[6] = {1, 11, 21, 31, 41, 51};
    for (int i = 0; i < 6; i++) EXPECT_EQ(Game.edict[i], defaults[i]);
    EXPECT_EQ(isEdict(0), 0);
    EXPECT_EQ(isEdict(11), 1);
    EXPECT_EQ(isEdict(12), 0);
    // The commerce text carries the rules' bonus.
    Gamerules.commerceedictbonus = 8;
    // The commerce description is built from Gamerules when the edicts are set up, so the rule
    // change shows only after newgameEdict runs again.
    newgameEdict();
    EXPECT_STREQ(Edict[EDICT_COMMERCE].desc, "+8 credits per planet per turn");
}

TEST_F(EdictTest, PriceRisesWithEachEdictOfTheEra) {
    // The price depends on how many edicts were already issued this era: 0 or fewer costs 100, and
    // each further edict costs ten times more, up to 100000 from the third on.
    const int prices[] = {100, 100, 1000, 10000, 100000, 100000};
    const int counts[] = {-1, 0, 1, 2, 3, 9};
    for (int i = 0; i < 6; i++) EXPECT_EQ(edictPrice(counts[i]), prices[i]) << counts[i];
}

TEST_F(EdictTest, IssuingNeedsTheMoneyAndReplacesTheSlot) {
    // At 99 the player is one credit short of the first edict's 100, so the slot and the money
    // stay as they were.
    Game.money = 99;
    EXPECT_EQ(edictIssue(EDICT_ARMY2), 0);
    EXPECT_EQ(Game.edict[1], EDICT_ARMY1);
    EXPECT_EQ(Game.money, 99);
    Game.money = 100;
    EXPECT_EQ(edictIssue(EDICT_ARMY2), 1);
    EXPECT_EQ(Game.edict[1], EDICT_ARMY2);
    EXPECT_EQ(Game.money, 0);
    EXPECT_EQ(Game.numedictthisera, 1);
    EXPECT_EQ(isEdict(EDICT_ARMY1), 0);

    Game.money = 1000000;
    // An edict already in force is refused and not charged, and it does not raise numedictthisera,
    // which ends at 5.
    EXPECT_EQ(edictIssue(EDICT_ARMY2), 0); // already in force: nothing changes
    EXPECT_EQ(Game.money, 1000000);
    // With one edict issued this era the price is 1000, then 10000 at two and 100000 at three.
    EXPECT_EQ(edictIssue(EDICT_SCHOOLS2), 1); // 1000
    EXPECT_EQ(edictIssue(EDICT_ECONOMY4), 1); // 10000
    EXPECT_EQ(edictIssue(EDICT_JUSTICE3), 1); // the fourth: 100000
    EXPECT_EQ(Game.money, 1000000 - 1000 - 10000 - 100000);
    EXPECT_EQ(edictIssue(EDICT_JUSTICE4), 1); // and every later one
    EXPECT_EQ(Game.money, 1000000 - 1000 - 10000 - 200000);
    EXPECT_EQ(Game.numedictthisera, 5);

    // Nothing selected, an undefined id, the dummy.
    EXPECT_EQ(edictIssue(0), 0);
    // 7 ends in 7, so it is undefined, and 99 lies past the 56 entries.
    EXPECT_EQ(edictIssue(7), 0);
    EXPECT_EQ(edictIssue(99), 0);
    // Status 1, as the dummy has, makes an otherwise defined edict refused.
    Edict[EDICT_ARMY5].status = 1; // not available
    EXPECT_EQ(edictIssue(EDICT_ARMY5), 0);
}

TEST_F(EdictTest, IssuedEdictsCountFromTheNextRecomputation) {
    Game.money = 100;
    researchUpdateAll();
    EXPECT_EQ(Game.researchpointsmodifier, 0);
    ASSERT_EQ(edictIssue(EDICT_SCHOOLS2), 1);
    // Issuing does not apply the edict's bonus; only the next researchUpdateAll recomputes it, and
    // Schools2 then gives 3.
    EXPECT_EQ(Game.researchpointsmodifier, 0);
    researchUpdateAll();
    EXPECT_EQ(Game.researchpointsmodifier, 3);
}

} // namespace
