// Eras and random events: the era change and its effects, the event chances
// and pictures, the computer races' era technology.
#include "economy/endturn.h"
#include "economy/era.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "tests/economy/economy_fixture.h"

namespace {

// Runs the turn through three short eras so each test can cross an era boundary in a few turns;
// both SetUp and TearDown touch the global ERA_MAX, so this fixture must restore it.
class EraTest : public EconomyTest {
protected:
    // Read when the fixture is built, before SetUp lowers ERA_MAX to 3, so it holds the value
    // later tests expect.
    int eramax = ERA_MAX;
    void TearDown() override {
        // ERA_MAX is global: without this, every test after this fixture would run with three
        // eras.
        ERA_MAX = eramax;
        EconomyTest::TearDown();
    }
    void SetUp() override {
        EconomyTest::SetUp();
        ERA_MAX = 3;
        // Eras 1 to 3 cover turns 1–10, 11–20 and 21–30, so turn 11 falls into era 2 and a turn
        // past 30 falls into none.
        Game.era[1].startturn = 1, Game.era[1].endturn = 10;
        Game.era[2].startturn = 11, Game.era[2].endturn = 20;
        Game.era[3].startturn = 21, Game.era[3].endturn = 30;
        // Events would draw numbers and change officials: keep them away.
        for (int k = 1; k <= 2; k++) Game.eventlast[k] = 1000;
        Owner[PLAYEROWNERID].armybasemorale = 90;
    }
};

TEST_F(EraTest, EraChangesAfterItsLastTurn) {
    Game.turn = 10; // the last turn of era 1 still belongs to it
    endTurnScenario();
    EXPECT_EQ(Game.currentera, 1);
    // 80 is era 1's base happiness; it falls by 10 with each era, to 70 in era 2 and 60 in era 3.
    EXPECT_EQ(Owner[PLAYEROWNERID].basehappiness, 80);

    Owner[11].civilized = 1;
    own(2, 11, 100);
    PlanetOwner[2][11].claim = 2.0f;
    PlanetOwner[3][11].claim = 3.0f;
    Planet[4].subsidy[SUBSIDY_ECONOMY] = 1;
    Game.contract[7] = 1, Game.contractupkeep[7] = 50;
    Owner[11].espionageeffect[ESPIONAGEEFFECT_RECON] = 1;
    Game.numedictthisera = Game.numbudgetchangethisera = Game.eraaudience = 3;
    Gamerules.prestigepereramultiplier = 1.0f;
    Gamerules.prestigeperplaneteramultiplier = 0.1f;
    Gamerules.prestigeperpopulationeramultiplier = 0.001f;
    Owner[PLAYEROWNERID].numplanet = 50; // counts as 200
    Owner[PLAYEROWNERID].pop = 10000;
    const float prestige = Game.prestige;
    Game.turn = 11;
    endTurnScenario();
    EXPECT_EQ(Game.currentera, 2);
    EXPECT_EQ(reports("New era"), 1);
    EXPECT_EQ(Owner[PLAYEROWNERID].basehappiness, 70);
    // Owner 11 holds planet 2, and its claim there rises by one; on planet 3, which it does not
    // hold, the claim halves.
    EXPECT_FLOAT_EQ(PlanetOwner[2][11].claim, 3.0f);
    EXPECT_FLOAT_EQ(PlanetOwner[3][11].claim, 1.5f);
    // The era change clears the subsidies, contracts with their upkeep, espionage effects and the
    // three per-era counters set above.
    EXPECT_EQ(Planet[4].subsidy[SUBSIDY_ECONOMY], 0);
    EXPECT_EQ(Game.contract[7], 0);
    EXPECT_EQ(Game.contractupkeep[7], 0.0f);
    EXPECT_EQ(Owner[11].espionageeffect[ESPIONAGEEFFECT_RECON], 0);
    EXPECT_EQ(Game.numedictthisera + Game.numbudgetchangethisera + Game.eraaudience, 0);
    // Written as 20 + 10: the planet multiplier 0.1 times the 200 counted planets, plus the
    // population multiplier 0.001 times 10000.
    EXPECT_NEAR(Game.prestige - prestige, 20.0 + 10.0, 1e-4);
}

// Era multipliers a file may hold (each up to 1000) and a population at
// either end of its range: prestige stops at the end of its saved range.
TEST_F(EraTest, EraPrestigeStaysInsideItsSavedRange) {
    const struct {
        int32_t pop;
        float prestige;
    } cases[] = {{SAVE_AMOUNT_MAX, (float)SAVE_AMOUNT_MAX},
                 {0, (float)SAVE_AMOUNT_MAX},
                 {-SAVE_AMOUNT_MAX, (float)-SAVE_AMOUNT_MAX}};
    // Each case resets the era and prestige and sets turn 11, so every case makes the same change
    // from era 1 to era 2, with no carry-over.
    for (const auto& c : cases) {
        Game.currentera = 1;
        Game.prestige = 10;
        Gamerules.prestigepereramultiplier = Gamerules.prestigeperplaneteramultiplier =
            Gamerules.prestigeperpopulationeramultiplier = 1000;
        Owner[PLAYEROWNERID].pop = c.pop;
        Game.turn = 11;
        endTurnScenario();
        ASSERT_EQ(Game.currentera, 2);
        EXPECT_EQ(Game.prestige, c.prestige) << c.pop;
    }
}

TEST_F(EraTest, NoEraPastTheLastAndNoneInTheSetUpTurn) {
    Game.turn = 40;
    // In the set-up turn no era changes, even at a turn that lies past every era.
    Game.setupmode = 1;
    endTurnScenario();
    EXPECT_EQ(Game.currentera, 1);
    Game.setupmode = 0;
    // Five turns from era 1: two of them reach era 3, and the rest show it stays there.
    for (int i = 0; i < 5; i++) endTurnScenario();
    EXPECT_EQ(Game.currentera, 3); // one era per turn, never past ERA_MAX
    EXPECT_EQ(Owner[PLAYEROWNERID].basehappiness, 60);
}

TEST_F(EraTest, OfficialsEventChance) {
    const struct {
        int g;
        double chance;
    } cases[] = {{0, 0}, {9, 0}, {10, 0.4}, {100, 2.2}, {101, 4.22}};
    // The expected values rise by 0.02 per step from 0.4 at 10 to 2.2 at 100, then jump to 4.22 at
    // 101.
    for (const auto& c : cases) EXPECT_NEAR((double)scenarioOfficialsEventChance(c.g), c.chance, 1e-9) << c.g;
}

TEST_F(EraTest, EventPictures) {
    const struct {
        int id;
        const char* file;
    } cases[] = {
        {1, "event-personnel.png"},
        {2, "event-personnel.png"},
        {4, "event-news.png"},
        {100, "event-research.png"},
        {300, "event-newera.png"},
        {400, "event-parasites.png"},
        {410, "event-hive.png"},
        {421, "event-rebellion.png"},
        {432, "event-annihilators.png"},
        {440, "event-pirates.png"},
        {0, "ERROR.png"},
        {6, "ERROR.png"},
    };
    // Unknown ids, both 0 and one inside the low range (6), fall back to "ERROR.png".
    for (const auto& c : cases) EXPECT_STREQ(scenarioGetEventImage(c.id), c.file) << c.id;
    EXPECT_STREQ(scenarioEraName(ERAEFFECT_COALLITION), "Coalition");
    // An unknown era has no name at all, but its summary still gets the placeholder text.
    EXPECT_EQ(scenarioEraName(9), nullptr);
    EXPECT_STREQ(scenarioEraSummaryDescription(9), "NO DESCRIPTION YET");
}

TEST_F(EraTest, OfficialsEventRaisesValuesUpToTwelve) {
    for (int i = 0; i < 40; i++) {
        CPersonnel o;
        // Odd officials start at the cap of 12 and even ones at 5; only the first pushed is
        // special.
        o.status = 1, o.competence = i % 2 ? 12 : 5, o.corruption = 5, o.isspecial = (int8_t)(i == 0);
        Personnel.push_back(o);
    }
    Game.eventlast[1] = -1000; // certain enough: chance 22.2 %, so try until it fires
    Game.turn = 100;
    int fired = 0;
    // The event is random, so the loop allows up to 60 turns and stops at the first report.
    for (int t = 0; t < 60 && !fired; t++) {
        endTurnScenario();
        fired = reports("Corruption goes rampart");
    }
    ASSERT_EQ(fired, 1);
    EXPECT_EQ(Game.eventlast[1], 100);
    // The expectations read the officer pushed first, the special one, at index 1, so the scan
    // below starts at 2.
    EXPECT_EQ(Personnel[1].competence, 5); // special: untouched
    EXPECT_EQ(Personnel[1].corruption, 5);
    int raised = 0;
    for (size_t i = 2; i < Personnel.size(); i++) {
        EXPECT_LE(Personnel[i].competence, 12);
        // Counts the officers that rose from 5 to 6, while any at 12 must not pass the cap.
        raised += Personnel[i].competence == 6;
    }
    EXPECT_GT(raised, 0);
}

TEST_F(EraTest, ComputerRacesTechnologyPerEra) {
    Game.currentera = 3;
    Game.relativedifficulty = 1.5f;
    Owner[11].aieratechprogresslevel = 2.0f;
    endturnUpdateAITechEraProgress();
    EXPECT_EQ(Owner[11].groundcombatbonus, 5); // 4 * 1.25
    EXPECT_EQ(Owner[11].pdbonus, 32);          // 4 * 8
    EXPECT_EQ(Owner[11].fighterpdresistancebonus, 18);
    EXPECT_EQ(Owner[11].fighterbombbonus, 2); // 4 * 0.65
    EXPECT_EQ(Owner[11].tractorbeambonus, 40);
    EXPECT_EQ(Owner[11].maneuveringbonus, 40);
    // Only the computer owner gets the era values; the player's bonus stays 0.
    EXPECT_EQ(Owner[PLAYEROWNERID].pdbonus, 0);
}

} // namespace
