// The rebellion: crushing rewards, phases, takeovers and the end.
#include "ai/aimilitary.h"
#include "ai/influence.h"
#include "ai/rebellion.h"
#include "battle/battle.h"
#include "battle/invasion.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "model/savegame.h"
#include "tests/ai/ai_fixture.h"
#include "tests/military/military_fixture.h"
#include "tests/support/childrun.h"

#include <algorithm>
#include <vector>

namespace {

TEST(AiRebellionRules, CrushPrestigeAndReduction) {
    struct {
        int turn, prestige;
    } cases[] = {{1, 30}, {20, 30}, {21, 30}, {22, 29}, {40, 20}, {59, 11}, {60, 10}, {200, 10}};
    Gamerules.rebellioncrushprestigebonus = 1.0f;
    for (auto c : cases) EXPECT_EQ(aiRebellionCrushPrestige(c.turn), c.prestige) << c.turn;
    Gamerules.rebellioncrushprestigebonus = 2.5f;
    EXPECT_EQ(aiRebellionCrushPrestige(10), 75);
    Gamerules = CGamerules();
    const int reduction[7] = {0, 50, 60, 70, 80, 90, 90};
    for (int n = 1; n <= 6; n++) EXPECT_EQ(aiRebellionReduction(n), reduction[n]) << n;
}

TEST(AiRebellionRules, FirstTakeoverCount) {
    struct {
        int planets, size, cnt;
    } cases[] = {
        {20, 0, 1},  // 2 - 1 + 0
        {21, 0, 2},  // 2 + 0
        {100, 0, 4}, // 2 + 100 / 50
        {100, 2, 7}, // 4 + 100 / 30
        {10, -2, 1}, // never below one
        {100, 5, 7}, // a damaged slider divides by nothing
    };
    for (auto c : cases) EXPECT_EQ(aiRebellionFirstTakeovers(c.planets, c.size), c.cnt) << c.planets << " " << c.size;
}

class AiRebellion : public AiTest {
protected:
    void SetUp() override {
        AiTest::SetUp();
        Gamerules.enablerebellion = 1;
        Gamerules.rebelliontimeline[0] = 5;
        Gamerules.rebelliontimeline[1] = 8;
        Gamerules.rebelliontimeline[2] = 10;
        Gamerules.rebelliontimeline[3] = 12;
        Gamerules.rebellionmilitarypower = 100;
        Gamerules.rebellioncrushprestigebonus = 1.0f;
        Owner[PLAYEROWNERID].status = Owner[PLAYEROWNERID].isactive = 1;
        Owner[REBELOWNERID].status = Owner[REBELOWNERID].isactive = 1;
        shipUpdateAIDesignTemplate();
        // The player holds 1..10 with the capital on 1; the lanes form a line.
        chain({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        for (int p = 1; p <= 10; p++) {
            own(p, PLAYEROWNERID);
            Planet[p].loyalty = 80;
        }
        PlanetOwner[1][PLAYEROWNERID].importance = 10;
        Game.capitalplanetid = 1;
        Owner[PLAYEROWNERID].numplanet = 10;
        Game.prestige = 100;
    }
    static int rebelPlanets() {
        int n = 0;
        for (int p = 1; p < PLANET_NUM; p++)
            if (Planet[p].owner == REBELOWNERID) n++;
        return n;
    }
};

TEST_F(AiRebellion, OutbreakTakesTheLeastLoyalPlanetAndItsDefence) {
    Planet[7].loyalty = 10; // by far the most disloyal
    Planet[7].rebelsupport = 50;
    int defence = militaryCreateEx(0, 7, 1, MILTYPE_DEFENCE, PLAYEROWNERID);
    int loyal = militaryCreateEx(2, 7, 1, MILTYPE_SQUADRON, PLAYEROWNERID);
    int elsewhere = militaryCreateEx(2, 5, 1, MILTYPE_SQUADRON, PLAYEROWNERID);
    Game.rebellionreadiness = 100;
    Game.rebellionpower = 40;
    aiProcessRebels();
    EXPECT_EQ(Game.rebellioninprogress, 1);
    EXPECT_EQ(Game.rebellionturn, 1);
    EXPECT_EQ(countReports("Rebellion has started!"), 1);
    EXPECT_EQ(countReports("Rebellion in progress"), 1);
    EXPECT_EQ(rebelPlanets(), 1) << "10 planets: one first takeover";
    EXPECT_EQ(Planet[7].owner, REBELOWNERID);
    EXPECT_EQ(Planet[7].lastoccupation, Game.turn + 1); // the turn this end of turn ends in
    EXPECT_EQ(Military[defence].owner, REBELOWNERID);
    EXPECT_EQ(Military[loyal].planetdst, 1) << "the loyal squadron warps to the capital";
    EXPECT_EQ(Military[loyal].eta, Game.turn + 6);
    EXPECT_EQ(Military[elsewhere].planetdst, 0);
    EXPECT_EQ(countReports("Emergency warp"), 1);
    int protect = 0, offence = 0;
    for (const CMilitary& m : Military)
        if (m.status == 1 && m.owner == REBELOWNERID && m.type == MILTYPE_SQUADRON) {
            EXPECT_EQ(m.planet, 7);
            EXPECT_GT(m.ships, 0);
            if (m.aiunitpurpose == AIUNITPURPOSE_PROTECT) protect++;
            if (m.aiunitpurpose == AIUNITPURPOSE_OFFENCE) offence++;
        }
    EXPECT_EQ(protect, 1);
    EXPECT_EQ(offence, 2);
}

// A planet the rebels take and one invaded in the same end of turn carry
// the same stamp, and "recently occupied" lasts three turns for both, on the
// planet screen and for the rebels' own choice.
TEST_F(AiRebellion, TakeoversAndInvasionsCountRecentOccupationAlike) {
    Game.turn = 49; // the computer players' pass of the end of turn that ends in turn 50
    Planet[7].loyalty = 10;
    Game.rebellionreadiness = 100;
    aiProcessRebels();
    ASSERT_EQ(Planet[7].owner, REBELOWNERID);
    Game.turn = 50; // the battles of the same end of turn
    battleTakeoverPlanet(9, 11);
    EXPECT_EQ(Planet[7].lastoccupation, 50);
    EXPECT_EQ(Planet[9].lastoccupation, 50);
    // Two turns ago: military rule; four turns ago: none; never stamped: none.
    const struct {
        int lastoccupation, turn;
        bool recent;
    } rows[] = {{50, 50, true}, {50, 52, true}, {50, 53, true}, {50, 54, false}, {0, 2, false}, {-99, 1, false}};
    for (const auto& r : rows) {
        CPlanet p;
        p.lastoccupation = r.lastoccupation;
        EXPECT_EQ(planetRecentlyOccupied(p, r.turn), r.recent) << r.lastoccupation << " at " << r.turn;
    }
    // Later takeovers pass over planets taken in the last three turns: in the
    // pass that ends in turn 60, a planet taken in turn 57 is spared, one
    // taken in turn 56 is not.
    Game.turn = 59;
    Game.rebellionturn = 1;
    for (int p = 2; p <= 10; p++) {
        if (Planet[p].owner != PLAYEROWNERID) continue;
        Planet[p].lastoccupation = 57;
        Planet[p].loyalty = 80;
    }
    Planet[4].lastoccupation = 56;
    aiProcessRebels();
    ASSERT_EQ(Game.rebellionturn, 2);
    EXPECT_EQ(Planet[4].owner, REBELOWNERID);
    for (int p : {2, 3, 5, 6, 8, 10}) EXPECT_EQ(Planet[p].owner, PLAYEROWNERID) << p;
}

TEST_F(AiRebellion, PhasesReportsAndNoEndBeforeTheTakeoverPhaseIsOver) {
    Game.rebellioninprogress = 1;
    Game.rebellionturn = 1;
    Owner[REBELOWNERID].numplanet = 0; // every rebel planet already retaken
    Planet[4].lastoccupation = 0;
    for (int t = 2; t <= 6; t++) {
        aiProcessRebels();
        EXPECT_EQ(Game.rebellioninprogress, 1) << "rebellion turn " << Game.rebellionturn;
        // Later takeovers still happen during the takeover phase.
        Owner[REBELOWNERID].numplanet = 0;
        for (int p = 1; p <= 10; p++) own(p, PLAYEROWNERID);
        for (int i = 1; i < (int)Military.size(); i++)
            if (Military[i].owner == REBELOWNERID) militaryDisband(i);
        Game.turn += 5; // so no planet counts as recently taken
    }
    EXPECT_EQ(Game.rebellionturn, 6);
    EXPECT_FLOAT_EQ(Game.prestige, 100);
    aiProcessRebels(); // rebellion turn 6 > timeline[0] and no rebel planet: crushed
    EXPECT_EQ(Game.rebellioninprogress, 0);
    EXPECT_FLOAT_EQ(Game.prestige, 130);
    EXPECT_EQ(Game.numrebellioncrushed, 1);
    EXPECT_EQ(Game.rebellionreduction, 50);
    EXPECT_EQ(Game.victorypoint[13].done, 1);
    EXPECT_EQ(Game.lastrebellion, Game.turn);
    EXPECT_EQ(countReports("Rebellion was crushed!"), 1);
}

TEST_F(AiRebellion, CommissioningThenPrestigeLosses) {
    own(9, REBELOWNERID);
    own(10, REBELOWNERID);
    Owner[REBELOWNERID].numplanet = 2;
    Game.rebellioninprogress = 1;
    Game.rebellionturn = 5;
    int commissioned = 0;
    int losses = 0;
    for (int t = 6; t <= 16; t++) {
        reportsClearAll();
        aiProcessRebels();
        ASSERT_EQ(Game.rebellionturn, t);
        EXPECT_EQ(rebelPlanets(), 2) << "no takeovers after the takeover phase";
        commissioned += countReports("Rebel forces commissioned");
        if (t > 8) {
            EXPECT_EQ(countReports("Rebel forces commissioned"), 0) << t;
        }
        if (t <= 10) {
            EXPECT_EQ(countReports("Prestige loss"), 0) << t;
        }
        if (t > 12) {
            EXPECT_EQ(countReports("Prestige loss"), 1) << t;
        }
        losses += countReports("Prestige loss");
    }
    EXPECT_GE(commissioned, 3); // three turns of 1..3, two rebel planets to fill
    EXPECT_FLOAT_EQ(Game.prestige, 100 - losses);
    EXPECT_GE(losses, 4);
}

// A crush rewarded at a bonus the rules may hold, on prestige already at
// the top of its saved range: prestige stays there.
TEST_F(AiRebellion, ACrushAtTheTopOfPrestigeKeepsItThere) {
    Game.rebellioninprogress = 1;
    Game.rebellionturn = 6; // past the takeover phase, no rebel planet left
    Owner[REBELOWNERID].numplanet = 0;
    Gamerules.rebellioncrushprestigebonus = 1000;
    Game.prestige = SAVE_AMOUNT_MAX;
    aiProcessRebels();
    ASSERT_EQ(Game.rebellioninprogress, 0);
    EXPECT_EQ((double)Game.prestige, (double)SAVE_AMOUNT_MAX);
}

TEST_F(AiRebellion, RoamingSquadronsHeadForThePlayer) {
    own(9, REBELOWNERID);
    Owner[REBELOWNERID].numplanet = 1;
    Game.rebellioninprogress = 1;
    Game.rebellionturn = 20; // waiting phase: no takeovers, no commissioning
    Gamerules.rebelliontimeline[2] = Gamerules.rebelliontimeline[3] = 99;
    int moved = 0, guard = 0;
    for (int k = 0; k < 20; k++) {
        int id = aiCreateMilitary(REBELOWNERID, 9, 1.0f);
        if (k == 0) {
            Military[id].aiunitpurpose = AIUNITPURPOSE_PROTECT;
            guard = id;
        }
    }
    aiProcessRebels();
    for (int i = 1; i < (int)Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.owner != REBELOWNERID || m.planetdst == 0) continue;
        moved++;
        EXPECT_TRUE(m.planetdst == 8 || m.planetdst == 10);
        EXPECT_LE(m.eta, Game.turn);
    }
    EXPECT_GT(moved, 3);
    EXPECT_LT(moved, 19);
    EXPECT_EQ(Military[guard].planetdst, 0);
}

// Defences of owner 0 (no one; only a file holds live ones) on the planet
// the rebels take. The game links no record of owner 0, so a file linking
// them as owner 0's list is refused; outside every list they pass to the
// rebels, each into the rebels' list alone, and the game's next save loads.
TEST_F(AiRebellion, DefencesOfOwnerZeroEndInTheRebelsListAlone) {
    Planet[7].loyalty = 10;
    Planet[7].rebelsupport = 50;
    Game.rebellionreadiness = 100;
    int defence[2];
    for (int& d : defence) {
        d = militaryCreateEx(0, 7, 1, MILTYPE_DEFENCE, PLAYEROWNERID);
        internal_militaryUnattachFromOwner(d);
        Military[d].owner = 0;
    }
    ASSERT_EQ(gameSave("data/save/base.sav"), SAVEGAME_OK);
    // How many owners' lists hold each military; a list holds its own owner's.
    const auto listsOf = [] {
        std::vector<int> lists(Military.size(), 0);
        for (int o = 0; o < OWNER_NUM; o++) {
            int steps = 0;
            for (int k = Owner[o].firstownermilitary; militaryIsValidId(k) && steps++ < (int)Military.size();
                 k = Military[k].nextownermilitary) {
                lists[k]++;
                EXPECT_EQ(Military[k].owner, o) << "military " << k << " in owner " << o << "'s list";
            }
        }
        return lists;
    };
    for (bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "owner 0's list" : "no list");
        ASSERT_EQ(gameLoad("data/save/base.sav"), SAVEGAME_OK);
        if (linked) {
            Owner[0].firstownermilitary = defence[0];
            Military[defence[0]].nextownermilitary = defence[1];
            Owner[0].lastownermilitary = defence[1];
        }
        ASSERT_EQ(gameSave("data/save/file.sav"), SAVEGAME_OK);
        const int loaded = gameLoad("data/save/file.sav");
        EXPECT_EQ(loaded, linked ? SAVEGAME_MALFORMED : SAVEGAME_OK);
        if (loaded != SAVEGAME_OK) continue;
        aiProcessRebels();
        ASSERT_EQ(Planet[7].owner, REBELOWNERID);
        const std::vector<int> lists = listsOf();
        for (int i = 1; i < (int)lists.size(); i++) EXPECT_LE(lists[(size_t)i], 1) << "military " << i;
        for (int d : defence) {
            EXPECT_EQ(Military[d].owner, REBELOWNERID);
            EXPECT_EQ(lists[(size_t)d], 1) << "defence " << d;
        }
        ASSERT_EQ(gameSave("data/save/after.sav"), SAVEGAME_OK);
        EXPECT_EQ(gameLoad("data/save/after.sav"), SAVEGAME_OK);
    }
}

TEST_F(AiRebellion, DisabledOrDormantRebelsDoNothing) {
    Game.rebellionreadiness = 150;
    Gamerules.enablerebellion = 0;
    aiProcessRebels();
    EXPECT_EQ(Game.rebellioninprogress, 0);
    Gamerules.enablerebellion = 1;
    Owner[REBELOWNERID].isactive = 0;
    aiProcessRebels();
    EXPECT_EQ(Game.rebellioninprogress, 0);
    Owner[REBELOWNERID].isactive = 1;
    Game.rebellionreadiness = 99.9f;
    aiProcessRebels();
    EXPECT_EQ(Game.rebellioninprogress, 0);
}

} // namespace

// A takeover of 60,000 defences on one planet, linked in the player's list
// against the order of their ids (a file may hold them so): each finds its
// stacks and its place in the list without a search of every stack or a
// walk of the list from its first, so the takeover costs the defences, not
// their square (minutes here, in the child that stops it within seconds).
// Each defence and its stack pass to the rebels, into their list in the
// order of the ids; the player's list keeps the rest in its order.
TEST_F(AiRebellion, ATakeoverOfManyDefencesCostsTheDefences) {
    const int DEFENCES = 60000;
    expectInChild(
        [&] {
            Planet[7].loyalty = 10;
            Planet[7].rebelsupport = 50;
            Game.rebellionreadiness = 100;
            const int elsewhere = militaryCreateEx(0, 5, 1, MILTYPE_DEFENCE, PLAYEROWNERID);
            std::vector<int> defences;
            for (int i = 0; i < DEFENCES; i++) {
                defences.push_back(militaryCreateEx(0, 7, 1, MILTYPE_DEFENCE, PLAYEROWNERID));
                militaryAddForces(defences.back(), 1 + i % 3, 1, 0);
            }
            std::vector<int> list = militaryOwnerList(PLAYEROWNERID);
            std::reverse(list.begin(), list.end());
            militaryRelinkOwner(PLAYEROWNERID, list);
            aiProcessRebels();
            ASSERT_EQ(Planet[7].owner, REBELOWNERID);
            std::vector<int> rebels = militaryOwnerList(REBELOWNERID);
            ASSERT_GE(rebels.size(), defences.size());
            rebels.resize(defences.size()); // the rebels' new squadrons follow
            EXPECT_EQ(rebels, defences);
            list.erase(
                std::remove_if(list.begin(), list.end(), [](int id) { return Military[(size_t)id].planet == 7; }),
                list.end());
            EXPECT_EQ(militaryOwnerList(PLAYEROWNERID), list);
            EXPECT_NE(std::find(list.begin(), list.end(), elsewhere), list.end());
            int handed = 0;
            for (int d : defences)
                for (int s : militaryStackChain(Military[(size_t)d].firststack))
                    handed += MilitaryStack[(size_t)s].owner == REBELOWNERID;
            EXPECT_EQ(handed, DEFENCES);
        },
        {10, (size_t)768 << 20, 600, "child"});
}
