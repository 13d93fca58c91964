// The Intelligence page's rules: the prices of the diplomatic actions, what
// an action pays and changes (or refuses when the treasury cannot pay), the
// espionage texts and the descriptors chosen for each kind of race.
#include "empire/intelligence.h"
#include "model/globals.h"
#include "model/planet.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each row pairs a number of ambassadors already invited with the expected price for a major race
// (second argument 0) and for a minor one (1). In every row the minor price is the major price
// halved, e.g. 5000 becomes 2500 at three invitations. Counts past four keep rising: 6000 at four
// and 9000 at seven.
TEST(IntelligencePrices, AmbassadorRisesWithInvitationsAndIsHalvedForMinorRaces) {
    const struct {
        int invited, major, minor;
    } cases[] = {{0, 10, 5}, {1, 100, 50}, {2, 1000, 500}, {3, 5000, 2500}, {4, 6000, 3000}, {7, 9000, 4500}};
    for (const auto& c : cases) {
        EXPECT_EQ(intelligenceAmbassadorPrice(c.invited, 0), c.major) << c.invited;
        EXPECT_EQ(intelligenceAmbassadorPrice(c.invited, 1), c.minor) << c.invited;
    }
}

TEST(IntelligencePrices, BribeGrowsByAHundredBeforeTheFactorAndDoublesForMajorRaces) {
    const struct {
        int count;
        float cost;
        int major, price;
    } cases[] = {
        {0, 1.0f, 0, 500},  {1, 1.0f, 0, 600},  {3, 1.0f, 0, 800},   {0, 1.0f, 1, 1000},
        {2, 1.5f, 0, 1050}, {2, 1.5f, 1, 2100}, {0, 0.715f, 0, 357}, // 357.5 truncated
        {0, 0.0f, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(intelligenceBribePrice(c.count, c.cost, c.major), c.price)
            << c.count << " " << c.cost << " " << c.major;
}

// Builds a ten-system galaxy holding only the player, one major, one minor and one uncivilized
// race. Each test then changes just the fields it checks.
class IntelligenceTest : public ModelTest {
protected:
    // Owner ids for the three non-player races. All of them lie inside 1..OWNER_MAX, which SetUp
    // clears before use.
    static const int MAJOR = 11, MINOR = 12, PRIMITIVE = 13;
    void SetUp() override {
        ModelTest::SetUp();
        modelfixture::reset();
        modelfixture::galaxy(10);
        // Every owner is cleared first, so only the races set below are alive. Any other id reads
        // as an empty owner.
        for (int oid = 1; oid <= OWNER_MAX; oid++) Owner[oid].clear();
        race(PLAYEROWNERID, OWNERTYPE_EMPIRE, 1, 1, 0);
        race(MAJOR, OWNERTYPE_MAJORRACE, 1, 1, 0);
        race(MINOR, OWNERTYPE_MINORRACE, 1, 0, 1);
        // The last race is not civilized and has neither the major nor the minor flag.
        race(PRIMITIVE, 20, 0, 0, 0);
        // A bribe cost factor of 1.0 leaves the bare formula, so the major race's first bribe
        // costs 1000.
        Owner[MAJOR].bribemediacost = 1.0f;
        Owner[MINOR].bribemediacost = 1.0f;
        // This is enough for the whole sequence of the first action test: 10000 − 300 − 2000 −
        // 1000 − 5 leaves 6695.
        Game.money = 10000;
    }
    // Diplomatic relations follow the civilized flag. A test that needs a civilized race without
    // relations clears that flag afterwards.
    static void race(int oid, int type, int civilized, int major, int minor) {
        COwner& o = Owner[oid];
        o.status = 1;
        o.type = (int8_t)type;
        o.civilized = (int8_t)civilized;
        o.hasdiplomaticrelations = (int8_t)civilized;
        o.major = (int8_t)major;
        o.minor = (int8_t)minor;
    }
};

TEST_F(IntelligenceTest, ActionsArePaidFromTheTreasuryAndSetTheirTreaty) {
    ASSERT_EQ(intelligenceDiplomacyAction(MAJOR, DIPLOMACYACTION_EMBARGO), DIPLOMACYRESULT_DONE);
    // The embargo costs 300, and once it is set the same action is no longer offered.
    EXPECT_EQ(Game.money, 10000 - 300);
    EXPECT_EQ(Owner[MAJOR].treatyembargo, 1);
    EXPECT_EQ(intelligenceActionOffered(MAJOR, DIPLOMACYACTION_EMBARGO), 0);
    ASSERT_EQ(intelligenceDiplomacyAction(MAJOR, DIPLOMACYACTION_CANCELEMBARGO), DIPLOMACYRESULT_DONE);
    EXPECT_EQ(Game.money, 9700); // cancelling is free
    EXPECT_EQ(Owner[MAJOR].treatyembargo, 0);

    // Weapons only for minor races.
    EXPECT_EQ(intelligenceDiplomacyAction(MAJOR, DIPLOMACYACTION_WEAPONS), DIPLOMACYRESULT_NOTOFFERED);
    // The weapons deal costs 2000, taking the treasury from 9700 to 7700.
    ASSERT_EQ(intelligenceDiplomacyAction(MINOR, DIPLOMACYACTION_WEAPONS), DIPLOMACYRESULT_DONE);
    EXPECT_EQ(Game.money, 7700);
    EXPECT_EQ(Owner[MINOR].treatysupportmilitary, 1);
    EXPECT_EQ(intelligenceActionOffered(MINOR, DIPLOMACYACTION_CANCELWEAPONS), 1);

    // The bribe: paid, counted, ten points of lasting relations both ways.
    ASSERT_EQ(intelligenceDiplomacyAction(MAJOR, DIPLOMACYACTION_BRIBEMEDIA), DIPLOMACYRESULT_DONE);
    EXPECT_EQ(Game.money, 7700 - 1000);
    EXPECT_EQ(Owner[MAJOR].bribemediacount, 1);
    EXPECT_EQ(Diplomacy[PLAYEROWNERID][MAJOR].relationsbonus, 10);
    EXPECT_EQ(Diplomacy[MAJOR][PLAYEROWNERID].relationsbonus, 10);
    // With one bribe counted, the next price is (500 + 100) × 1.0 × 2 = 1200 for the major race.
    EXPECT_EQ(intelligenceActionPrice(MAJOR, DIPLOMACYACTION_BRIBEMEDIA), 1200);

    // The ambassador: once until the audience takes him up.
    ASSERT_EQ(intelligenceDiplomacyAction(MINOR, DIPLOMACYACTION_INVITEAMBASSADOR), DIPLOMACYRESULT_DONE);
    EXPECT_EQ(Game.money, 6700 - 5);
    EXPECT_EQ(Owner[MINOR].audienceinviteambassador, 1);
    EXPECT_EQ(Owner[MINOR].numaudienceinviteambassadorthisera, 1);
    // A second invitation while the first is still pending is refused, and nothing is charged for
    // it.
    EXPECT_EQ(intelligenceDiplomacyAction(MINOR, DIPLOMACYACTION_INVITEAMBASSADOR), DIPLOMACYRESULT_NOTOFFERED);
    EXPECT_EQ(Game.money, 6695);
}

// Each refused action leaves both the treasury and the target's treaty and counters as they were.
// The money is set one below each price: 1999 against 2000 for weapons, and 999 against 1000 for
// the major bribe.
TEST_F(IntelligenceTest, AnActionTheTreasuryCannotPayChangesNothing) {
    Game.money = 1999;
    EXPECT_EQ(intelligenceDiplomacyAction(MINOR, DIPLOMACYACTION_WEAPONS), DIPLOMACYRESULT_CANNOTPAY);
    EXPECT_EQ(Owner[MINOR].treatysupportmilitary, 0);
    Game.money = 999;
    EXPECT_EQ(intelligenceDiplomacyAction(MAJOR, DIPLOMACYACTION_BRIBEMEDIA), DIPLOMACYRESULT_CANNOTPAY);
    EXPECT_EQ(Owner[MAJOR].bribemediacount, 0);
    EXPECT_EQ(Diplomacy[MAJOR][PLAYEROWNERID].relationsbonus, 0);
    Game.money = -50; // in debt: not even the cheapest invitation
    EXPECT_EQ(intelligenceDiplomacyAction(MINOR, DIPLOMACYACTION_INVITEAMBASSADOR), DIPLOMACYRESULT_CANNOTPAY);
    EXPECT_EQ(Owner[MINOR].audienceinviteambassador, 0);
    EXPECT_EQ(Game.money, -50);
    // Exactly the price is enough.
    Game.money = 300;
    EXPECT_EQ(intelligenceDiplomacyAction(MAJOR, DIPLOMACYACTION_EMBARGO), DIPLOMACYRESULT_DONE);
    EXPECT_EQ(Game.money, 0);
}

// The player, the uncivilized race, owner 0 and the id one past OWNER_MAX all report no diplomacy.
// Clearing only the relations flag is enough to turn a major race off, and the refused actions
// charge nothing.
TEST_F(IntelligenceTest, OnlyCivilizedMajorOrMinorRacesWithRelationsOfferDiplomacy) {
    EXPECT_EQ(intelligenceHasDiplomacy(MAJOR), 1);
    EXPECT_EQ(intelligenceHasDiplomacy(MINOR), 1);
    EXPECT_EQ(intelligenceHasDiplomacy(PLAYEROWNERID), 0);
    EXPECT_EQ(intelligenceHasDiplomacy(PRIMITIVE), 0);
    EXPECT_EQ(intelligenceHasDiplomacy(0), 0);
    EXPECT_EQ(intelligenceHasDiplomacy(OWNER_MAX + 1), 0);
    Owner[MAJOR].hasdiplomaticrelations = 0;
    EXPECT_EQ(intelligenceHasDiplomacy(MAJOR), 0);
    EXPECT_EQ(intelligenceDiplomacyAction(MAJOR, DIPLOMACYACTION_EMBARGO), DIPLOMACYRESULT_NOTOFFERED);
    EXPECT_EQ(intelligenceDiplomacyAction(PLAYEROWNERID, DIPLOMACYACTION_BRIBEMEDIA), DIPLOMACYRESULT_NOTOFFERED);
    EXPECT_EQ(Game.money, 10000);
}

TEST_F(IntelligenceTest, EspionageTextsAndPriority) {
    const struct {
        int id;
        const char *name, *desc;
    } cases[] = {
        {ESPIONAGEEFFECT_RECON, "Satellite network access", "Recon on all planets of that race."},
        {ESPIONAGEEFFECT_BRIBEDPOLITICIAN, "Bribed politician", "Relations with Empire +20%."},
        {ESPIONAGEEFFECT_MILITARYBONUS, "Hull structure plans", "+20% damage vs ships of that race."},
        {ESPIONAGEEFFECT_VIRUSINDEFENSIVEINSTALLATIONS, "Virus in defensive installations",
         "Half of planetary defensive installations of that race do not fire during combat (vs any target)."},
        {0, "???", "???"},
        {5, "???", "???"},
        {-1, "???", "???"},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(intelligenceGetEspionageEffectName(c.id), c.name) << c.id;
        EXPECT_STREQ(intelligenceGetEspionageEffectDesc(c.id), c.desc) << c.id;
    }
    Owner[MAJOR].espionagepriority = 1;
    intelligenceSetEspionagePriority(MAJOR, 3);
    EXPECT_EQ(Owner[MAJOR].espionagepriority, 3);
    // Priorities 4 and 0 are ignored and the earlier 3 stays, while 3 itself is accepted.
    intelligenceSetEspionagePriority(MAJOR, 4);
    intelligenceSetEspionagePriority(MAJOR, 0);
    EXPECT_EQ(Owner[MAJOR].espionagepriority, 3);
}

// Rebels and the transdimensional race are civilized but have no relations, which yields the
// no-diplomacy descriptor instead of major or minor. Every non-empty list ends with the
// development descriptor, and owner 0 yields an empty list.
TEST_F(IntelligenceTest, DescriptorsFollowTheKindOfRace) {
    race(REBELOWNERID, OWNERTYPE_REBELS, 1, 0, 0);
    Owner[REBELOWNERID].hasdiplomaticrelations = 0;
    race(PIRATEOWNERID, OWNERTYPE_PIRATES, 0, 0, 0);
    race(HIVEOWNERID, OWNERTYPE_HIVE, 0, 0, 0);
    race(6, OWNERTYPE_PARASITE, 0, 0, 0);
    race(ANNIHILATORSOWNERID, OWNERTYPE_TRANSDIMENSIONAL, 1, 0, 0);
    Owner[ANNIHILATORSOWNERID].hasdiplomaticrelations = 0;
    const struct {
        int oid;
        std::vector<int> expected;
    } cases[] = {
        {PLAYEROWNERID,
         {RACEDESC_CIVILIZED, RACEDESC_MAJOR, RACEDESC_REPAIRSHIPS, RACEDESC_TWOBRANCHES, RACEDESC_SLOWGROUND,
          RACEDESC_EXPERTDIPLOMATS, RACEDESC_DEVELOPMENT}},
        {MAJOR, {RACEDESC_CIVILIZED, RACEDESC_MAJOR, RACEDESC_FASTGROUND, RACEDESC_DEVELOPMENT}},
        {MINOR, {RACEDESC_CIVILIZED, RACEDESC_MINOR, RACEDESC_FASTGROUND, RACEDESC_DEVELOPMENT}},
        {PRIMITIVE, {RACEDESC_PRIMITIVE, RACEDESC_DEVELOPMENT}},
        {REBELOWNERID, {RACEDESC_CIVILIZED, RACEDESC_NODIPLOMACY, RACEDESC_FASTGROUND, RACEDESC_DEVELOPMENT}},
        {PIRATEOWNERID,
         {RACEDESC_PRIMITIVE, RACEDESC_FASTGROUND, RACEDESC_RAIDPLANETS, RACEDESC_PASSIVE, RACEDESC_DEVELOPMENT}},
        {HIVEOWNERID, {RACEDESC_PRIMITIVE, RACEDESC_CYCLICATTACKS, RACEDESC_OVERMINDS, RACEDESC_DEVELOPMENT}},
        {6, {RACEDESC_PRIMITIVE, RACEDESC_HIBERNATING, RACEDESC_RAPIDCONQUEST, RACEDESC_DEVELOPMENT}},
        {ANNIHILATORSOWNERID,
         {RACEDESC_CIVILIZED, RACEDESC_NODIPLOMACY, RACEDESC_TRANSDIMENSIONAL, RACEDESC_ANNIHILATORS,
          RACEDESC_EMPIRECRUSHERS, RACEDESC_NEXUSFIELD, RACEDESC_DEVELOPMENT}},
        {0, {}},
    };
    // Whole vectors are compared, so both the order and the number of descriptors must match.
    for (const auto& c : cases) EXPECT_EQ(intelligenceRaceDescriptors(c.oid), c.expected) << "owner " << c.oid;
    EXPECT_STREQ(intelligenceRaceDescriptor(RACEDESC_NODIPLOMACY).text, "No diplomatic relations");
    EXPECT_STREQ(intelligenceRaceDescriptor(RACEDESC_EXPERTDIPLOMATS).text, "Expert diplomats");
}

} // namespace
