// The computer players' pass: tensions and anger, stray units, protect
// squadrons, the offensive roll, offence upkeep and path-attack moves.
#include "ai/aibudget.h"
#include "ai/aimilitary.h"
#include "ai/influence.h"
#include "model/planet.h"
#include "tests/ai/ai_fixture.h"
#include "tests/military/military_fixture.h"
#include "tests/support/childrun.h"

#include <algorithm>
#include <vector>

namespace {

class AiTurn : public AiTest {
protected:
    static constexpr int A = 16, B = 17;
    void SetUp() override {
        AiTest::SetUp();
        race(A);
        race(B);
        shipUpdateAIDesignTemplate();
    }
};

TEST_F(AiTurn, TensionsCountLanesClaimsAndAccumulateDesire) {
    // A holds 1-2, B holds 3-4, 5 is empty: 2-3 is the only A-B lane, 2-5 an
    // empty one; 1-3 adds a second lane into B from A's border planet 1.
    chain({1, 2, 3, 4});
    lane(2, 5);
    lane(1, 3);
    own(1, A), own(2, A), own(3, B), own(4, B);
    PlanetOwner[3][A].claim = 3.0f;
    PlanetOwner[3][B].claim = 1.0f; // excess 2
    PlanetOwner[4][A].claim = 0.5f;
    PlanetOwner[4][B].claim = 2.0f; // no excess
    PlanetOwner[1][A].claim = 2.0f; // A's own planet: no tension with itself
    for (int p = 1; p <= 2; p++) PlanetOwner[p][A].borderdistance = 1;
    aiUpdateTensions(); // desire scores are 0 here: the claims and lanes alone
    EXPECT_EQ(Diplomacy[A][B].bordertension, 2);
    EXPECT_EQ(Diplomacy[A][0].bordertension, 1);
    EXPECT_FLOAT_EQ(Diplomacy[A][B].claimtension, 2.0f);
    EXPECT_EQ(Diplomacy[A][B].baseanger, 8);
    EXPECT_EQ(Diplomacy[A][B].validconquesttarget, 1);
    EXPECT_EQ(Diplomacy[A][B].anger, 8);

    // Desire above 20 accumulates (desire - 20) / 2 every pass, a population +3.
    PlanetOwner[3][A].desirescore = 31; // +5
    PlanetOwner[4][A].pop = 10;         // +3
    aiUpdateTensions();
    EXPECT_FLOAT_EQ(Diplomacy[A][B].desiretension, 8.0f);
    aiUpdateTensions();
    EXPECT_FLOAT_EQ(Diplomacy[A][B].desiretension, 16.0f);
    EXPECT_EQ(Diplomacy[A][B].bordertension, 2) << "rebuilt, not accumulated";
    EXPECT_EQ(Diplomacy[A][B].baseanger, 6 + 16 + 2);

    // Relations scale the threat; a truce removes the conquest target.
    Diplomacy[A][B].relations = 50;
    Diplomacy[A][B].truce = 1;
    aiUpdateTensions();
    EXPECT_EQ(Diplomacy[A][B].threat, (6 + 24 + 2) / 2);
    EXPECT_EQ(Diplomacy[A][B].validconquesttarget, 0);
}

TEST_F(AiTurn, ProtectSquadronEligibility) {
    struct {
        const char* why;
        int holder, orbit, border, desire, guarded;
        bool created;
    } cases[] = {
        {"race border planet", A, A, 1, 0, 0, true},
        {"two jumps from the border", A, A, 2, 0, 0, true},
        {"interior but highly desired", A, A, 3, 100, 0, true},
        {"interior", A, A, 3, 99, 0, false},
        {"already guarded", A, A, 1, 0, 1, false},
        {"orbit held by another", A, B, 1, 0, 0, false},
        {"the player's planet", PLAYEROWNERID, PLAYEROWNERID, 1, 0, 0, false},
        {"not a race", 3, 3, 1, 0, 0, false},
        {"nobody's", 0, 0, 1, 0, 0, false},
    };
    Owner[3].status = 1; // a live owner that is neither major nor minor
    for (auto& c : cases) {
        newgameMilitary1();
        for (int p = 1; p < PLANET_NUM; p++) Planet[p].owner = Planet[p].spaceowner = 0;
        Planet[1].owner = c.holder;
        Planet[1].spaceowner = c.orbit;
        if (c.holder > 0) {
            PlanetOwner[1][c.holder].borderdistance = c.border;
            PlanetOwner[1][c.holder].desirescore = c.desire;
        }
        if (c.guarded) {
            int g = unit(A, 1, AIUNITPURPOSE_PROTECT, 2);
            Military[g].aitarget = 1;
        }
        int before = liveUnitsOf(c.holder);
        aiAddProtectSquadrons();
        int created = liveUnitsOf(c.holder) - before;
        EXPECT_EQ(created, c.created ? 1 : 0) << c.why;
        if (c.created) {
            const CMilitary& m = Military.back();
            EXPECT_EQ(m.aiunitpurpose, AIUNITPURPOSE_PROTECT);
            EXPECT_EQ(m.aitarget, 1);
            EXPECT_EQ(m.ships, 0) << "filled by the reinforcement cycles";
        }
    }
}

TEST_F(AiTurn, StrayEmptyUnitsAreDisbanded) {
    own(1, A);
    own(2, B);
    Planet[3].owner = A; // A's ground, B's orbit
    Planet[3].spaceowner = B;
    struct {
        const char* why;
        int owner, planet, type, target, ships;
        bool disbanded;
    } cases[] = {
        {"empty squadron over a foreign orbit", A, 2, MILTYPE_SQUADRON, 0, 0, true},
        {"with ships", A, 2, MILTYPE_SQUADRON, 0, 2, false},
        {"over its own orbit", A, 1, MILTYPE_SQUADRON, 0, 0, false},
        {"heading for a planet it holds", A, 2, MILTYPE_SQUADRON, 1, 0, false},
        {"squadron: the orbit counts, not the ground", A, 3, MILTYPE_SQUADRON, 0, 0, true},
        {"defence: the ground counts", A, 3, MILTYPE_DEFENCE, 0, 0, false},
        {"defence of a lost planet", A, 2, MILTYPE_DEFENCE, 0, 0, true},
        {"in transit", A, 0, MILTYPE_SQUADRON, 0, 0, false},
        {"the player's squadron", PLAYEROWNERID, 2, MILTYPE_SQUADRON, 0, 0, false},
        {"the player's defence", PLAYEROWNERID, 2, MILTYPE_DEFENCE, 0, 0, true},
    };
    std::vector<int> ids;
    for (auto& c : cases) {
        int fleet = (c.owner == PLAYEROWNERID && c.type == MILTYPE_SQUADRON) ? 1 : 0;
        int id = militaryCreateEx(fleet, c.planet, 1, c.type, c.owner);
        Military[id].aitarget = c.target;
        if (c.ships) militaryAddForces(id, firstDesign(), c.ships, 0);
        ids.push_back(id);
    }
    aiDisbandStrayEmptyUnits();
    for (size_t k = 0; k < ids.size(); k++) EXPECT_EQ(Military[ids[k]].status == 0, cases[k].disbanded) << cases[k].why;
}

TEST_F(AiTurn, OffensiveRollGatesAndPayment) {
    COwner& w = Owner[A];
    // Chance (turn - last) x 20: one turn after the last offensive 20 %.
    w.ailastoffensive = Game.turn;
    int rolls = 0;
    for (int seed = 1; seed <= 50; seed++) {
        setRandomSeed(seed);
        w.ailastoffensive = Game.turn - 1;
        aiOffensiveRoll(A, 0);
        if (w.ailastoffensive == Game.turn) rolls++;
    }
    EXPECT_GT(rolls, 2);
    EXPECT_LT(rolls, 25);

    // Five turns on it is certain; with empty stocks nothing is launched but
    // the clock restarts.
    w.ailastoffensive = Game.turn - 5;
    w.airegularoffensive = 0.9f;
    w.aiemergencyoffensive = 5;
    w.aiallowemergencyoffensive = 0;
    aiOffensiveRoll(A, 0);
    EXPECT_EQ(w.ailastoffensive, Game.turn);
    EXPECT_TRUE(AIplan.empty());
    // The set-up pass never rolls.
    w.ailastoffensive = Game.turn - 5;
    aiOffensiveRoll(A, 1);
    EXPECT_EQ(w.ailastoffensive, Game.turn - 5);

    // Paid from the regular stock first, then from mobilised reserves.
    chain({1, 2});
    own(1, A);
    own(2, B);
    PlanetOwner[2][A].borderdistance = 1;
    Diplomacy[A][B].validconquesttarget = 1;
    Diplomacy[A][B].threat = 5;
    w.airegularoffensive = 1.5f;
    w.aiemergencyoffensive = 3;
    w.aiallowemergencyoffensive = 1;
    w.ailastoffensive = Game.turn - 5;
    setRandomSeed(3);
    aiOffensiveRoll(A, 0);
    EXPECT_FLOAT_EQ(w.airegularoffensive, 0.5f);
    EXPECT_LT(w.aiemergencyoffensive, 3.0f) << "a major race launches at least two";
}

TEST_F(AiTurn, NumberOfOffensivesByRaceAndTurn) {
    int minmajor = 99, maxmajor = 0, maxminor = 0, maxearly = 0;
    race(18, 0);
    for (int seed = 1; seed <= 200; seed++) {
        setRandomSeed(seed);
        Game.turn = 150;
        int n = aiDrawNumberOfOffensives(A);
        minmajor = std::min(minmajor, n);
        maxmajor = std::max(maxmajor, n);
        Game.turn = 50;
        maxearly = std::max(maxearly, aiDrawNumberOfOffensives(A));
        maxminor = std::max(maxminor, aiDrawNumberOfOffensives(18));
    }
    EXPECT_GE(minmajor, 1);
    EXPECT_EQ(maxmajor, 6);
    EXPECT_EQ(maxearly, 4);
    EXPECT_EQ(maxminor, 2);
}

TEST_F(AiTurn, OffenceUnitsGiveUpAtHomeAfterTheirMission) {
    own(1, A);
    own(2, B);
    int home = unit(A, 1, AIUNITPURPOSE_OFFENCE, 2);
    int waiting = unit(A, 1, AIUNITPURPOSE_OFFENCE, 2);
    int away = unit(A, 2, AIUNITPURPOSE_OFFENCE, 2);
    int noplan = unit(A, 2, AIUNITPURPOSE_OFFENCE, 2);
    Military[home].aiplan = 3, Military[home].aimissiontimer = Game.turn, Military[home].aitarget = 2;
    Military[waiting].aiplan = 3, Military[waiting].aimissiontimer = Game.turn + 1;
    Military[away].aiplan = 3, Military[away].aimissiontimer = 1; // long past, but away
    aiOffenceUnitUpkeep(A);
    EXPECT_EQ(Military[home].status, 0);
    EXPECT_EQ(Military[waiting].status, 1);
    EXPECT_EQ(Military[away].status, 1);
    EXPECT_EQ(Military[away].aiplan, 3);
    EXPECT_EQ(Military[noplan].status, 0);
}

TEST_F(AiTurn, PathAttackUnitsSharingATargetBothHeadForIt) {
    // 1-2-3-4-5 and a side branch 2-6-7: two hive units at 1 and 7 bound for 5.
    chain({1, 2, 3, 4, 5});
    chain({2, 6, 7});
    lane(8, 9); // an island
    int a = unit(HIVEOWNERID, 1, AIUNITPURPOSE_PATHATTACK, 1);
    int b = unit(HIVEOWNERID, 7, AIUNITPURPOSE_PATHATTACK, 1);
    int there = unit(HIVEOWNERID, 5, AIUNITPURPOSE_PATHATTACK, 1);
    int island = unit(HIVEOWNERID, 8, AIUNITPURPOSE_PATHATTACK, 1);
    int alone = unit(HIVEOWNERID, 10, AIUNITPURPOSE_PATHATTACK, 1);
    for (int id : {a, b, there, island, alone}) Military[id].aitarget = 5;
    aiMovePathAttackSquadrons();
    EXPECT_EQ(Military[a].planetdst, 2);
    EXPECT_EQ(Military[b].planetdst, 6) << "the second unit reads the fill, not the route search's marks";
    EXPECT_EQ(Military[a].eta, Game.turn + 1);
    EXPECT_EQ(Military[there].planetdst, 0);
    EXPECT_EQ(Military[alone].planetdst, 0);
    // Unreachable from the target: it moves to its first live neighbour.
    EXPECT_EQ(Military[island].planetdst, 9);
}

TEST_F(AiTurn, PathAttackPrefersReachedNeighbours) {
    // Planet 3 has a one-way lane to 9, which nothing reaches from the target:
    // its mark 0 must not look nearest.
    chain({1, 2, 3, 4});
    EXPECT_TRUE(lanefixture::laneOneWay(3, 9));
    // Put 9 first in 3's slots.
    std::swap(Planet[3].connect[0], Planet[3].connect[2]);
    std::swap(Planet[3].connectstrength[0], Planet[3].connectstrength[2]);
    int u = unit(HIVEOWNERID, 3, AIUNITPURPOSE_PATHATTACK, 1);
    Military[u].aitarget = 1;
    aiMovePathAttackSquadrons();
    EXPECT_EQ(Military[u].planetdst, 2);
}

TEST_F(AiTurn, SetupPassFillsProtectSquadronsWithoutOffensives) {
    chain({1, 2, 3, 4, 5, 6});
    for (int p = 1; p <= 3; p++) own(p, A);
    for (int p = 4; p <= 6; p++) own(p, B);
    PlanetOwner[1][A].importance = 10;
    PlanetOwner[6][B].importance = 10;
    Owner[A].aieconomybase = Owner[B].aieconomybase = 50;
    Gamerules.aibudgetmultiplier = 1.0f;
    Game.setupmode = 1;
    Game.turn = 0;
    aiEndTurn(1);
    Game.setupmode = 0;
    int protects = 0, filled = 0;
    for (const CMilitary& m : Military)
        if (m.status == 1 && m.aiunitpurpose == AIUNITPURPOSE_PROTECT) {
            protects++;
            if (m.ships > 0) filled++;
        }
    EXPECT_EQ(protects, 4) << "planets 2-5 lie within two jumps of the A-B border, 1 and 6 do not";
    EXPECT_EQ(filled, 4);
    EXPECT_TRUE(AIplan.empty());
    EXPECT_EQ(Owner[A].ailastoffensive, -3) << "as a new owner record starts";
    EXPECT_GT(Diplomacy[A][B].bordertension, 0);
}

TEST_F(AiTurn, OffensivesWaitForTurnTwo) {
    chain({1, 2});
    own(1, A);
    own(2, B);
    Owner[A].airegularoffensive = 10;
    Game.turn = 1;
    aiEndTurn(0);
    EXPECT_EQ(Owner[A].ailastoffensive, -3);
    EXPECT_TRUE(AIplan.empty());
    Game.turn = 6;
    aiEndTurn(0);
    EXPECT_EQ(Owner[A].ailastoffensive, 6);
    EXPECT_FALSE(AIplan.empty()) << "an attack plan is formed once the race may roll";
}

} // namespace

// 50,000 offence units giving up in one pass, linked in their owner's list
// against the order of their ids (a file may hold them so): each leaves the
// list without a walk of it from its first, so the pass costs the units, not
// their square (minutes here, in the child that stops it within seconds).
// The unit that stays keeps its place.
TEST_F(AiTurn, OffenceUnitsLeaveAReversedListInOneWalk) {
    const int UNITS = 50000;
    expectInChild(
        [&] {
            own(1, A);
            const int staying = unit(A, 2, AIUNITPURPOSE_OFFENCE);
            Military[(size_t)staying].aiplan = 3;
            for (int i = 0; i < UNITS; i++) unit(A, 2, AIUNITPURPOSE_OFFENCE);
            const int defence = militaryCreateEx(0, 1, 1, MILTYPE_DEFENCE, A);
            std::vector<int> list = militaryOwnerList(A);
            ASSERT_EQ(list.size(), (size_t)UNITS + 2);
            std::reverse(list.begin(), list.end());
            militaryRelinkOwner(A, list);
            aiOffenceUnitUpkeep(A);
            EXPECT_EQ(militaryOwnerList(A), (std::vector<int>{defence, staying}));
            EXPECT_EQ(Owner[A].lastownermilitary, staying);
            EXPECT_EQ(liveUnitsOf(A), 2);
        },
        {10, (size_t)768 << 20, 600, "child"});
}
