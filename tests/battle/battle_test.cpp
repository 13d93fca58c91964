// Battles from detection to takeover on small hand-made worlds: which planets
// get battles and sides, what is fought at once, battles whose outcome is
// fixed, losses and repairs, invasion progress and the change of hands.
#include "battle/battle.h"

#include "battle/combat.h"
#include "battle/combatlog.h"
#include "battle/finish.h"
#include "battle/invasion.h"
#include "engine/engine.h"
#include "model/planet.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "tests/battle/forces_fixture.h"
#include "tests/support/childrun.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class BattleTest : public ForcesTest {};

namespace {

// The turn's battles saved and loaded back, the pass going on from what was
// read: the loader takes only battles as the turn makes them (one a planet,
// one side an owner and one casualty line an owner and a design in each).
testing::AssertionResult battlesLoadAgain() {
    std::vector<char> fought((size_t)PLANET_NUM, 0);
    for (const CBattle& b : Battle) {
        if (b.planet < 1 || b.planet >= PLANET_NUM || fought[(size_t)b.planet])
            return testing::AssertionFailure() << "a second battle on planet " << b.planet;
        fought[(size_t)b.planet] = 1;
    }
    const char* file = "data/save/battles.sav";
    if (gameSave(file) != SAVEGAME_OK) return testing::AssertionFailure() << "the battles were not saved";
    // Nothing but what was read is left to fight.
    std::vector<CBattle>().swap(Battle);
    std::vector<CBattleSide>().swap(BattleSide);
    std::vector<CBattleResult>().swap(BattleResult);
    std::vector<CMilitary>().swap(Military);
    const int loaded = gameLoad(file);
    std::remove(file);
    if (loaded == SAVEGAME_OK) return testing::AssertionSuccess();
    const std::string log = TempWorkDir::readFile("logs.txt");
    const size_t at = log.rfind("[gameLoad]");
    return testing::AssertionFailure() << "the loader refused the battles: "
                                       << (at == std::string::npos ? "" : log.substr(at, log.find('\n', at) - at));
}

} // namespace

TEST_F(BattleTest, DetectionTable) {
    struct Case {
        const char* name;
        void (*setup)();
        int battles, sides, nonemptyonly, hasplayer;
    };
    static const Case cases[] = {
        {"player vs pirate",
         [] {
             forcesSquadron(PLAYEROWNERID, 3, 1, 2);
             forcesSquadron(PIRATEOWNERID, 3, 22, 2);
         },
         1, 2, 0, 1},
        {"three owners",
         [] {
             forcesSquadron(PIRATEOWNERID, 3, 22, 2);
             forcesSquadron(7, 3, 22, 2);
             forcesSquadron(8, 3, 22, 2);
         },
         1, 3, 0, 0},
        {"empty defence",
         [] {
             Planet[2].owner = PLAYEROWNERID;
             forcesDefence(PLAYEROWNERID, 2, 4, 0);
             forcesSquadron(PIRATEOWNERID, 2, 22, 2);
         },
         1, 1, 1, 0},
        {"transit only",
         [] {
             Planet[4].owner = 7;
             forcesDefence(7, 4, 4, 3);
             Military[forcesSquadron(8, 4, 22, 2)].intransit = 1;
             Military[forcesSquadron(9, 4, 22, 2)].intransit = 1;
         },
         1, 1, 1, 0},
        {"one owner", [] { forcesSquadron(PIRATEOWNERID, 3, 22, 2); }, 0, 0, 0, 0},
        {"ignored",
         [] {
             Settings.devignorebattle = 1;
             forcesSquadron(PLAYEROWNERID, 3, 1, 2);
             forcesSquadron(PIRATEOWNERID, 3, 22, 2);
         },
         0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forcesReset();
        c.setup();
        battleEndTurn();
        ASSERT_EQ((int)Battle.size(), c.battles);
        if (c.battles == 0) continue;
        EXPECT_EQ(Battle[0].numside, c.sides);
        EXPECT_EQ(Battle[0].hasonlyoneside, c.nonemptyonly);
        EXPECT_EQ(Battle[0].hasplayer, c.hasplayer);
        EXPECT_EQ(Battle[0].status, 1);
        EXPECT_EQ(Game.unressolvedbattle, 1);
    }
}

TEST_F(BattleTest, OneReportPerBattleAndThePlayersTwoSidedBattleWaits) {
    forcesSquadron(PLAYEROWNERID, 3, 1, 2);
    forcesSquadron(PLAYEROWNERID, 3, 2, 2);
    forcesSquadron(PIRATEOWNERID, 3, 22, 2);
    forcesSquadron(PIRATEOWNERID, 5, 22, 2); // a battle without the player
    forcesSquadron(7, 5, 22, 2);
    battleEndTurn();
    ASSERT_EQ(Battle.size(), 2u);
    EXPECT_EQ(forcesCountReports("Battle initiated"), 1);
    battleAutoRessolveNonPlayerAndOnesideonly();
    EXPECT_EQ(Battle[0].status, 1);
    EXPECT_EQ(Battle[1].status, -1);
    EXPECT_EQ(Game.unressolvedbattle, 1);
    battleFightToTheEnd(0);
    battleAutoRessolveNonPlayerAndOnesideonly();
    EXPECT_EQ(Game.unressolvedbattle, 0);
}

TEST_F(BattleTest, OneSidedBattleTakesTheOrbitAndStartsTheInvasion) {
    Planet[2].owner = PLAYEROWNERID;
    Planet[3].owner = Planet[3].spaceowner = PIRATEOWNERID;
    forcesDefence(PIRATEOWNERID, 3, 4, 0);
    int sq = forcesSquadron(PLAYEROWNERID, 3, 1, 3);
    battleEndTurn();
    ASSERT_EQ(Battle.size(), 1u);
    EXPECT_EQ(Battle[0].hasonlyoneside, 1);
    battleAutoRessolveNonPlayerAndOnesideonly();
    EXPECT_EQ(Battle[0].status, -1);
    EXPECT_EQ(Battle[0].winner, PLAYEROWNERID);
    EXPECT_EQ(Planet[3].spaceowner, PLAYEROWNERID);
    EXPECT_EQ(Planet[3].owner, PIRATEOWNERID);
    EXPECT_EQ(Planet[3].invasionowner, PLAYEROWNERID);
    EXPECT_EQ(Planet[3].invasionprogress, 5); // orbital bombardment only
    EXPECT_EQ(Military[sq].ships, 3);
    EXPECT_EQ((int)(unsigned char)Military[sq].inbattle, 255);
    EXPECT_EQ(BS_MODE, 9);
}

TEST_F(BattleTest, InstallationsHoldThePlanet) {
    Planet[2].owner = Planet[2].spaceowner = PLAYEROWNERID;
    int def = forcesDefence(PLAYEROWNERID, 2, 4, 30);
    int pir = forcesSquadron(PIRATEOWNERID, 2, 22, 1);
    battleEndTurn();
    battleFightToTheEnd(0);
    EXPECT_EQ(Battle[0].winner, PLAYEROWNERID);
    EXPECT_EQ(Planet[2].owner, PLAYEROWNERID);
    EXPECT_EQ(Planet[2].spaceowner, PLAYEROWNERID);
    EXPECT_EQ(Military[pir].ships, 0);
    EXPECT_EQ(Military[def].ships, 30);
    for (const CBattleResult& r : BattleResult)
        if (r.owner == PIRATEOWNERID) {
            EXPECT_EQ(r.destroyed, 1);
            EXPECT_EQ(r.damaged, 0);
        }
}

// Two player squadrons of one design lose every ship: each squadron's ship
// records follow its own repair rolls, so the records match the casualty line.
TEST_F(BattleTest, LossesGoToRepairOrAreDestroyedAndMatchTheCasualtyLine) {
    for (int seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        forcesReset();
        setRandomSeed(seed);
        Owner[PIRATEOWNERID].hasrepair = 1; // computer players never repair all the same
        int a = forcesSquadron(PLAYEROWNERID, 4, 1, 6);
        int b = forcesSquadron(PLAYEROWNERID, 4, 1, 5);
        Military[a].shipyardtraveltime = 4;
        forcesSquadron(PIRATEOWNERID, 4, 23, 60);
        Game.turn = 10;
        battleEndTurn();
        battleFightToTheEnd(0);
        ASSERT_EQ(Battle[0].winner, PIRATEOWNERID);
        int reserve = Fleet[1].reservemilitaryid;
        int repairing = 0, live = 0;
        for (const CShip& sh : Ship) {
            if (sh.status <= 0) continue;
            live++;
            ASSERT_EQ(sh.squadron, reserve);
            EXPECT_EQ(sh.order, SHIPORDER_MOVETOSHIPYARD);
            EXPECT_TRUE(sh.eta == 12 || sh.eta == 11); // half of 4, or 1
            EXPECT_GE(sh.damaged, 1);
            EXPECT_LE(sh.damaged, 3);
            repairing++;
        }
        const CBattleResult* mine = nullptr;
        for (const CBattleResult& r : BattleResult) {
            if (r.owner == PLAYEROWNERID) mine = &r;
            if (r.owner == PIRATEOWNERID) {
                EXPECT_EQ(r.damaged, 0);
            }
        }
        ASSERT_NE(mine, nullptr);
        EXPECT_EQ(mine->startnum, 11);
        EXPECT_EQ(mine->num, 0);
        EXPECT_EQ(mine->damaged + mine->destroyed, 11);
        EXPECT_EQ(mine->damaged, repairing);
        EXPECT_EQ(live, repairing);
        EXPECT_EQ(Military[a].ships + Military[b].ships, 0);
        militaryUpdateAll();
        EXPECT_EQ(Military[reserve].ships, repairing);
    }
}

TEST_F(BattleTest, ElectricityShortageShortensRepairByOneTurn) {
    Game.electricityeffect[2] = 1;
    forcesSquadron(PLAYEROWNERID, 4, 1, 20);
    forcesSquadron(PIRATEOWNERID, 4, 23, 80);
    battleEndTurn();
    battleFightToTheEnd(0);
    int zero = 0;
    for (const CShip& sh : Ship)
        if (sh.status > 0) {
            EXPECT_GE(sh.damaged, 0);
            EXPECT_LE(sh.damaged, 2);
            if (sh.damaged == 0) zero++;
        }
    EXPECT_GT(zero, 0);
}

TEST_F(BattleTest, BattleWithoutSidesRunsToPhaseNineAndLeavesTheOrbit) {
    Planet[4].owner = Planet[4].spaceowner = 7;
    forcesDefence(7, 4, 4, 0);
    Military[forcesSquadron(8, 4, 22, 2)].intransit = 1;
    battleEndTurn();
    ASSERT_EQ(Battle.size(), 1u);
    EXPECT_EQ(Battle[0].numside, 0);
    for (int p = 0; p <= 8; p++) {
        executeSpaceBattle(0, p);
        EXPECT_EQ(Battle[0].status, 1) << p;
    }
    executeSpaceBattle(0, 9);
    EXPECT_EQ(Battle[0].status, -1);
    EXPECT_EQ(Battle[0].winner, 0);
    EXPECT_EQ(Planet[4].spaceowner, 7);
}

// A squadron's chain holding stacks of no squadron (only a damaged file
// links one so) is logged once, not once a stack: every battle at the
// planet walks every chain there, and a line a stack made the turns of such
// a file last for ever.
TEST_F(BattleTest, AChainOfStrayStacksIsLoggedOnceASquadron) {
    const int mid = forcesSquadron(PLAYEROWNERID, 3, 1, 2);
    forcesSquadron(PIRATEOWNERID, 3, 22, 2);
    battleEndTurn();
    ASSERT_EQ(Battle.size(), 1u);
    for (int k = 0; k < 40; k++) {
        CMilitaryStack st{};
        st.status = 1;
        st.design = 1;
        MilitaryStack.push_back(st);
        MilitaryStack[(size_t)Military[mid].laststack].nextstack = (int)MilitaryStack.size() - 1;
        Military[mid].laststack = (int)MilitaryStack.size() - 1;
    }
    executeSpaceBattleFinish(0);
    const std::string log = TempWorkDir::readFile("logs.txt");
    int lines = 0;
    for (size_t at = log.find("impossible stack params"); at != std::string::npos;
         at = log.find("impossible stack params", at + 1))
        lines++;
    EXPECT_EQ(lines, 1);
}

TEST_F(BattleTest, SameSeedSameBattle) {
    std::vector<std::vector<int>> runs;
    for (int run = 0; run < 2; run++) {
        forcesReset();
        setRandomSeed(99);
        forcesSquadron(PLAYEROWNERID, 3, 1, 12);
        forcesSquadron(PLAYEROWNERID, 3, 6, 2);
        forcesSquadron(PIRATEOWNERID, 3, 22, 10);
        forcesSquadron(PIRATEOWNERID, 3, 23, 3);
        battleEndTurn();
        SELECTED_BATTLE = 0;
        std::vector<int> trace;
        for (int p = 0; p <= 9; p++) {
            executeSpaceBattle(0, p);
            for (const CCombatLog& l : CombatLog) {
                trace.push_back(l.type);
                trace.push_back(l.i[0]);
                trace.push_back(l.i[1]);
            }
        }
        for (const CBattleResult& r : BattleResult) {
            trace.push_back(r.num);
            trace.push_back(r.destroyed);
            trace.push_back(r.damaged);
        }
        trace.push_back(Battle[0].winner);
        runs.push_back(trace);
    }
    EXPECT_GT(runs[0].size(), 20u);
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(BattleTest, InvasionProgressTable) {
    struct {
        const char* name;
        int invader, dropmin, dropmax, dropunit, edict, steps;
    } cases[] = {
        {"troops against an undefended planet", 7, 5, 5, 1, 0, 2},
        {"no troops", 7, 0, 0, 1, 0, 20},
        {"reversed drop range", 7, 6, 2, 1, 0, 2},
        {"unknown unit kind drops nothing", 7, 5, 5, 12, 0, 20},
        {"player with the invasion edict", PLAYEROWNERID, 0, 0, 0, 13, 10},
        {"player without it", PLAYEROWNERID, 0, 0, 0, 0, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forcesReset();
        Planet[2].owner = PLAYEROWNERID;
        Planet[3].owner = 8;
        Planet[3].spaceowner = c.invader;
        PlanetOwner[3][PLAYEROWNERID].pop = 2;
        COwner& o = Owner[c.invader];
        o.invasiondropmin = c.dropmin;
        o.invasiondropmax = c.dropmax;
        o.invasiondropunit = (uint8_t)c.dropunit;
        o.armypower[1] = 1;
        Game.edict[0] = (int8_t)c.edict;
        int steps = 0;
        while (Planet[3].owner == 8 && steps < 30) {
            battleGroundInvasion(3, c.invader, -1);
            steps++;
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(Planet[3].owner, c.invader);
        EXPECT_EQ(Planet[3].invasionprogress, 0);
        EXPECT_EQ(Planet[3].lastoccupation, Game.turn);
        if (c.invader == PLAYEROWNERID) {
            EXPECT_EQ(PlanetOwner[3][PLAYEROWNERID].pop, 10);
        }
    }
}

TEST_F(BattleTest, PlayerInvadesOnlyNextToItsPlanets) {
    Planet[5].owner = 8;
    Planet[5].spaceowner = PLAYEROWNERID;
    battleGroundInvasion(5, PLAYEROWNERID, -1);
    EXPECT_EQ(Planet[5].invasionprogress, 0);
    EXPECT_EQ(Planet[5].invasionowner, 0);
    EXPECT_EQ(
        forcesCountReports("Invasion of Planet 5 impossible due to the front line distance. The Empire can invade "
                           "only worlds neighbor to imperial planets."),
        1);
    // Misuse: the invader does not hold the orbit, or owns the planet already.
    Planet[5].spaceowner = 7;
    battleGroundInvasion(5, PLAYEROWNERID, -1);
    Planet[5].owner = 7;
    battleGroundInvasion(5, 7, -1);
    EXPECT_EQ(Planet[5].invasionprogress, 0);
    // Losing the orbit loses the progress.
    Planet[5].invasionowner = 9;
    Planet[5].invasionprogress = 40;
    battleGroundInvasionUpdate(5);
    EXPECT_EQ(Planet[5].invasionprogress, 0);
}

TEST_F(BattleTest, TakeoverAngerPopulationAnnihilatorsAndRadiation) {
    Planet[3].owner = 7;
    PlanetOwner[3][PLAYEROWNERID].pop = 4;
    Diplomacy[7][PLAYEROWNERID].recentanger = 3;
    Game.turn = 42;
    battleTakeoverPlanet(3, PLAYEROWNERID);
    EXPECT_EQ(Planet[3].owner, PLAYEROWNERID);
    EXPECT_EQ(Planet[3].spaceowner, PLAYEROWNERID);
    EXPECT_EQ(Planet[3].lastoccupation, 42);
    EXPECT_EQ(PlanetOwner[3][PLAYEROWNERID].pop, 10);
    EXPECT_EQ(Diplomacy[7][PLAYEROWNERID].recentanger, 13);
    EXPECT_EQ(Diplomacy[PLAYEROWNERID][7].recentanger, -10);
    PlanetOwner[4][PLAYEROWNERID].pop = 50;
    battleTakeoverPlanet(4, PLAYEROWNERID);
    EXPECT_EQ(PlanetOwner[4][PLAYEROWNERID].pop, 50);

    battleTakeoverPlanet(3, ANNIHILATORSOWNERID);
    EXPECT_EQ(Planet[3].owner, 0);
    EXPECT_EQ(Planet[3].spaceowner, ANNIHILATORSOWNERID);
    Planet[5].owner = 7;
    Planet[5].heavyradiation = 12;
    battleTakeoverPlanet(5, 8);
    EXPECT_EQ(Planet[5].owner, 0);
    EXPECT_EQ(Planet[5].spaceowner, 8);

    // The annihilators' invasion nukes a planet of the player and leaves it ownerless.
    Planet[6].owner = PLAYEROWNERID;
    Planet[6].spaceowner = ANNIHILATORSOWNERID;
    battleGroundInvasion(6, ANNIHILATORSOWNERID, -1);
    EXPECT_EQ(Planet[6].owner, 0);
    EXPECT_EQ(forcesCountReports("We lost Planet 6 due to a nuke bomb dropped by Owner15."), 1);
}

TEST_F(BattleTest, AnUnresolvedBattleSurvivesSaveAndLoad) {
    forcesSquadron(PLAYEROWNERID, 3, 1, 4);
    forcesSquadron(PIRATEOWNERID, 3, 22, 4);
    battleEndTurn();
    executeSpaceBattle(0, 0); // prepared: casualty lines and side totals exist
    const std::vector<CBattle> battles = Battle;
    const std::vector<CBattleSide> sides = BattleSide;
    const std::vector<CBattleResult> results = BattleResult;
    ASSERT_EQ(gameSave("data/save/battle.sav"), 0);
    Battle.clear();
    BattleSide.clear();
    BattleResult.clear();
    ASSERT_EQ(gameLoad("data/save/battle.sav"), 0);
    ASSERT_EQ(Battle.size(), battles.size());
    ASSERT_EQ(BattleSide.size(), sides.size());
    ASSERT_EQ(BattleResult.size(), results.size());
    EXPECT_EQ(Battle[0].status, 1);
    EXPECT_EQ(Battle[0].numside, 2);
    EXPECT_EQ(Game.unressolvedbattle, 1);
    for (size_t i = 0; i < sides.size(); i++) {
        EXPECT_EQ(BattleSide[i].units, sides[i].units);
        EXPECT_EQ(BattleSide[i].startfighters, sides[i].startfighters);
        EXPECT_FLOAT_EQ(BattleSide[i].escortcoverage, sides[i].escortcoverage);
    }
    EXPECT_EQ(0, memcmp(results.data(), BattleResult.data(), sizeof(CBattleResult) * results.size()));
}

TEST_F(BattleTest, APhaseOfABattleNotPreparedPreparesItFirst) {
    forcesSquadron(PLAYEROWNERID, 3, 1, 4);
    forcesSquadron(PIRATEOWNERID, 3, 22, 4);
    forcesSquadron(PIRATEOWNERID, 5, 22, 4);
    forcesSquadron(7, 5, 22, 4);
    battleEndTurn();
    ASSERT_EQ(Battle.size(), 2u);
    executeSpaceBattle(1, 0);
    battleCombatReset(); // as after loading a game in the middle of the battle
    executeSpaceBattle(0, 0);
    executeSpaceBattle(0, 1);
    battleCombatReset();
    executeSpaceBattle(0, 0); // prepared twice: the casualty lines do not double
    for (const CBattleResult& r : BattleResult)
        if (r.battle == 0) {
            EXPECT_EQ(r.startnum, 4);
        }
    battleCombatReset();
    executeSpaceBattle(1, 5); // not prepared: prepared, then fought
    for (const CCombatStack& cs : CombatStack) EXPECT_EQ(cs.squadron > 0, true);
    battleFightToTheEnd(1);
    EXPECT_EQ(Battle[1].status, -1);
    for (const CBattleResult& r : BattleResult)
        if (r.battle == 1) {
            EXPECT_EQ(r.startnum, 4);
            EXPECT_EQ(r.num + r.destroyed + r.damaged, 4);
        }
}

// Which side and which casualty line a stack is booked to: its owner's side
// takes its ships and tallies; the battle's line of its owner and design,
// kept from an earlier preparation, counts it again from zero, a line of
// another design starts from zero too, and a line is added when there is
// none; another battle's line and another planet's militaries stay out.
TEST_F(BattleTest, AStackIsBookedToItsOwnersSideAndTheLineOfItsOwnerAndDesign) {
    const int player = forcesSquadron(PLAYEROWNERID, 3, 1, 2);
    const int pirate = forcesSquadron(PIRATEOWNERID, 3, 22, 3);
    forcesSquadron(PIRATEOWNERID, 5, 22, 4);
    forcesSquadron(7, 5, 22, 4);
    battleEndTurn();
    ASSERT_EQ(Battle.size(), 2u);
    ASSERT_EQ(Battle[0].planet, 3);
    int pirateside = -1;
    for (int s = 0; s < (int)BattleSide.size(); s++)
        if (BattleSide[(size_t)s].battle == 0 && BattleSide[(size_t)s].owner == PIRATEOWNERID) pirateside = s;
    ASSERT_GE(pirateside, 0);
    auto line = [](int battle, int owner, int design, int startnum) {
        CBattleResult r;
        r.battle = battle, r.owner = owner, r.design = design, r.startnum = r.num = startnum;
        BattleResult.push_back(r);
        return (int)BattleResult.size() - 1;
    };
    const int elsewhere = line(1, PIRATEOWNERID, 22, 9), kept = line(0, PIRATEOWNERID, 22, 9),
              otherdesign = line(0, PIRATEOWNERID, 23, 9);
    const int lines = (int)BattleResult.size();
    ASSERT_TRUE(battlesLoadAgain());
    executeSpaceBattlePrepare(0);

    ASSERT_EQ(CombatStack.size(), 2u);
    const CCombatStack& ps = CombatStack[0].owner == PIRATEOWNERID ? CombatStack[0] : CombatStack[1];
    const CCombatStack& ys = CombatStack[0].owner == PIRATEOWNERID ? CombatStack[1] : CombatStack[0];
    ASSERT_EQ(ps.squadron, pirate);
    ASSERT_EQ(ys.squadron, player);
    ASSERT_EQ(BattleResult.size(), (size_t)lines + 1);
    const struct {
        const char* what;
        int now, expect;
    } rows[] = {
        {"the pirates' side is their owner's", Owner[PIRATEOWNERID].battlesideid, pirateside},
        {"ships on the side", BattleSide[(size_t)pirateside].units, 3},
        {"tallies on the side", CombatGroup[(size_t)ps.combatgroupid].battlesideid, pirateside},
        {"tonnage on the side", BattleSide[(size_t)pirateside].tonnageships > 0, 1},
        {"the kept line", ps.battleresultid, kept},
        {"the kept line counts the stack from zero", BattleResult[(size_t)kept].startnum, 3},
        {"another design's line starts from zero", BattleResult[(size_t)otherdesign].startnum, 0},
        {"another battle's line stays", BattleResult[(size_t)elsewhere].startnum, 9},
        {"a new line for the player", ys.battleresultid, lines},
        {"the new line's battle", BattleResult[(size_t)lines].battle, 0},
        {"the new line counts the stack", BattleResult[(size_t)lines].startnum, 2},
        {"one group an owner and design", (int)CombatGroup.size(), 2},
    };
    for (const auto& r : rows) EXPECT_EQ(r.now, r.expect) << r.what;
}

// A battle on every planet of the largest galaxy, each with a side of every
// owner and a casualty line of every owner and several designs, all fought
// in one pass: each battle's are found without a search of both whole lists
// for each, so the pass costs the records plus the battles, not their
// product: that takes most of a minute of CPU here, stopped at fifteen
// seconds in the child, where the pass takes two, and up to seven beside
// eight busy loops a core. The records are made, saved and loaded before:
// only the pass is limited.
TEST_F(BattleTest, ManyBattlesAreFoughtAtTheCostOfTheirSidesAndLines) {
    const int BATTLES = PLANET_HARD_MAX, DESIGNS = 30;
    forcesReset(BATTLES);
    ASSERT_EQ(PLANET_MAX, BATTLES);
    ASSERT_GT((int)ShipDesign.size(), DESIGNS);
    Battle.assign((size_t)BATTLES, CBattle());
    for (int b = 0; b < BATTLES; b++) Battle[(size_t)b].planet = 1 + b;
    // The lists interleaved, as the turn adds them: a battle's are spread through both.
    for (int o = 2; o <= OWNER_MAX; o++)
        for (int b = 0; b < BATTLES; b++) {
            CBattleSide s;
            s.battle = b, s.owner = o, s.units = 7;
            BattleSide.push_back(s);
        }
    for (int d = 1; d <= DESIGNS; d++)
        for (int o = 2; o <= OWNER_MAX; o++)
            for (int b = 0; b < BATTLES; b++) {
                CBattleResult r;
                r.battle = b, r.owner = o, r.design = d, r.startnum = r.num = 7;
                BattleResult.push_back(r);
            }
    const size_t sides = BattleSide.size(), lines = BattleResult.size();
    ASSERT_TRUE(battlesLoadAgain());
    expectInChild(
        [&] {
            battleAutoRessolveNonPlayerAndOnesideonly();
            int fought = 0, emptied = 0, cleared = 0;
            for (const CBattle& b : Battle) fought += b.status == -1;
            for (const CBattleSide& s : BattleSide) emptied += s.units == 0;
            for (const CBattleResult& r : BattleResult) cleared += r.startnum == 0;
            EXPECT_EQ(fought, BATTLES);
            EXPECT_EQ((size_t)emptied, sides);
            EXPECT_EQ((size_t)cleared, lines);
            EXPECT_EQ(BattleResult.size(), lines);
        },
        {15, (size_t)1 << 30, 600, "child"});
}

// A battle on every planet but one, beside many militaries on that one:
// each battle's finish finds the militaries at its planet without a search
// of every military for each, so the pass costs the militaries plus the
// battles, not their product: that takes twelve CPU seconds here, stopped at
// three in the child, where the pass takes a third of one beside eight busy
// loops a core. Those at a battle's planet are counted again; the others are
// left as they were. The records are made, saved and loaded before: only the
// pass is limited.
TEST_F(BattleTest, ManyBattlesFinishAtTheCostOfTheMilitaries) {
    const int PLANETS = PLANET_HARD_MAX, OTHERS = 200000;
    forcesReset(PLANETS);
    ASSERT_EQ(PLANET_MAX, PLANETS);
    Battle.assign((size_t)PLANETS - 1, CBattle());
    for (int b = 0; b < PLANETS - 1; b++) Battle[(size_t)b].planet = 1 + b;
    CMilitary m;
    m.status = 1, m.owner = 3, m.type = MILTYPE_DEFENCE, m.ships = 5, m.hasphysicalships = 0;
    m.planet = PLANETS;
    const int first = (int)Military.size();
    Military.insert(Military.end(), (size_t)OTHERS, m);
    m.planet = 2;
    const int here = (int)Military.size();
    Military.push_back(m);
    ASSERT_TRUE(battlesLoadAgain());
    expectInChild(
        [&] {
            battleAutoRessolveNonPlayerAndOnesideonly();
            int fought = 0, untouched = 0;
            for (const CBattle& b : Battle) fought += b.status == -1;
            for (int i = first; i < here; i++) {
                const CMilitary& o = Military[(size_t)i];
                untouched += o.planet == PLANETS && o.ships == 5 && o.inbattle == 0;
            }
            EXPECT_EQ(fought, PLANETS - 1);
            EXPECT_EQ(untouched, OTHERS);
            EXPECT_EQ(Military[(size_t)here].ships, 0);
            EXPECT_EQ(Military[(size_t)here].inbattle, (char)255);
        },
        {3, (size_t)1 << 30, 600, "child"});
}

// The pass's list of where militaries stand is read again once a military
// is made (a takeover's or a rebellion's), and a military that left its
// planet's list by being freed is not at its planet any more.
TEST_F(BattleTest, TheStationedListFollowsMilitariesMadeDuringAPass) {
    CBattleIndex index;
    const size_t before = index.stationedAt(6).size();
    const int made = militaryCreateEx(0, 6, 1, MILTYPE_DEFENCE, 3);
    ASSERT_GT(made, 0);
    const auto after = index.stationedAt(6);
    EXPECT_EQ(after.size(), before + 1);
    EXPECT_NE(std::find(after.begin(), after.end(), made), after.end());
    EXPECT_TRUE(std::is_sorted(after.begin(), after.end())) << "lowest first";
}

// Many of the player's squadrons lose their ships in one battle, among many
// other ship records: each stack's ships are found without a search of every
// ship for each, so the finish costs the ships plus the stacks, not their
// product (minutes here, in the child that stops it within seconds).
TEST_F(BattleTest, ManySquadronsLosingShipsAreBookedAtTheCostOfTheShips) {
    const int SQUADRONS = 20000, OTHERS = 200000;
    const int reserve = Fleet[1].reservemilitaryid;
    ASSERT_GT(reserve, 0);
    Battle.assign(1, CBattle());
    Battle[0].planet = 4;
    CBattleResult line;
    line.owner = PLAYEROWNERID, line.design = 1, line.startnum = line.num = SQUADRONS;
    BattleResult.assign(1, line);
    // Ships of the reserve first, then one ship a squadron.
    CShip sh;
    sh.status = 1, sh.fleet = 1, sh.design = 1, sh.squadron = reserve, sh.order = SHIPORDER_ACTIVE;
    Ship.insert(Ship.end(), (size_t)OTHERS, sh);
    const int first = (int)Military.size();
    CMilitary m;
    m.status = 1, m.owner = PLAYEROWNERID, m.type = MILTYPE_SQUADRON, m.fleet = 1, m.hasphysicalships = 1;
    m.planet = 5, m.shipyardtraveltime = 2;
    Military.insert(Military.end(), (size_t)SQUADRONS, m);
    CombatStack.clear();
    for (int i = 0; i < SQUADRONS; i++) {
        sh.squadron = first + i;
        Ship.push_back(sh);
        CCombatStack cs;
        cs.squadron = first + i, cs.fleet = 1, cs.owner = PLAYEROWNERID, cs.design = 1;
        cs.startnum = 1, cs.num = 0, cs.battleresultid = 0;
        CombatStack.push_back(cs);
    }
    expectInChild(
        [&] {
            executeSpaceBattleFinish(0);
            int repairing = 0, freed = 0, left = 0;
            for (size_t i = (size_t)OTHERS; i < Ship.size(); i++) {
                const CShip& s = Ship[i];
                repairing += s.status > 0 && s.squadron == reserve && s.order == SHIPORDER_MOVETOSHIPYARD;
                freed += s.status == 0;
                left += s.status > 0 && s.squadron != reserve;
            }
            EXPECT_EQ(left, 0);
            EXPECT_EQ(repairing + freed, SQUADRONS);
            EXPECT_EQ(repairing, BattleResult[0].damaged);
            EXPECT_EQ(freed, BattleResult[0].destroyed);
        },
        {10, (size_t)512 << 20, 600, "child"});
}

// Many pirate stacks against one of the player's: each shooter's target,
// the first after a random stack round the list of another owner with hit
// points, is found without a walk of the list for each, so a phase costs
// the stacks, not their square, even where one target or none is left
// (hours here, in the child that stops it within seconds).
TEST_F(BattleTest, ManyStacksFindTheirFewTargetsAtTheCostOfTheStacks) {
    const int PIRATES = 40000;
    Planet[3].owner = Planet[3].spaceowner = PLAYEROWNERID;
    forcesDefence(PLAYEROWNERID, 3, 4, 50);
    for (int i = 0; i < PIRATES; i++) forcesSquadron(PIRATEOWNERID, 3, 22, 1);
    battleEndTurn();
    ASSERT_EQ(Battle.size(), 1u);
    expectInChild(
        [&] {
            battleFightToTheEnd(0);
            EXPECT_EQ(Battle[0].status, -1);
            long long start = 0, after = 0;
            for (const CBattleResult& r : BattleResult) {
                start += r.startnum;
                after += r.num + r.destroyed + r.damaged;
            }
            EXPECT_EQ(start, PIRATES + 50);
            EXPECT_EQ(after, start);
        },
        {10, (size_t)512 << 20, 600, "child"});
}

// Many militaries at many contested planets: each finds its owner's side of
// the planet's battle without a walk of every side made so far, so the
// detection costs the militaries plus the sides, not their product (minutes
// here, in the child that stops it within seconds).
TEST_F(BattleTest, ManyMilitariesFindTheirSidesAtTheCostOfTheMilitaries) {
    const int PLANETS = 700, OWNERS = 30, MILITARIES = 200000;
    forcesReset(PLANETS);
    ASSERT_GE(PLANET_MAX, PLANETS);
    CMilitary m;
    m.status = 1, m.type = MILTYPE_SQUADRON, m.ships = 1;
    for (int i = 0; i < MILITARIES; i++) {
        m.planet = 1 + i % PLANETS;
        m.owner = 1 + (i / PLANETS) % OWNERS;
        Military.push_back(m);
    }
    expectInChild(
        [&] {
            battleEndTurn();
            ASSERT_EQ(Battle.size(), (size_t)PLANETS);
            EXPECT_EQ(BattleSide.size(), (size_t)PLANETS * OWNERS);
            // The sides in the order their first militaries came.
            int wrong = 0;
            for (int s = 0; s < PLANETS * OWNERS; s++) {
                const CBattleSide& side = BattleSide[(size_t)s];
                wrong += Battle[(size_t)side.battle].planet != 1 + s % PLANETS || side.owner != 1 + s / PLANETS;
            }
            EXPECT_EQ(wrong, 0);
            for (const CBattle& b : Battle) EXPECT_EQ(b.numside, OWNERS);
        },
        {10, (size_t)512 << 20, 600, "child"});
}
