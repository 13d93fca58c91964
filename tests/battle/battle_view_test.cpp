// The battle pages' rules without a window: the list's filter and actions,
// watching a battle against resolving it at once, phase stepping, the
// groups' spacing, the side boxes' counts, the summary's figures, the
// casualties tooltip and the combat log's lines, on small fixed battles.
#include "battle/battle_view.h"

#include "battle/combat.h"
#include "battle/combatlog.h"
#include "battle/firephases.h"
#include "model/planet.h"
#include "model/screenstate.h"
#include "tests/battle/forces_fixture.h"

#include <string>

namespace {

// Design rows of the catalogue used below.
const int FALCON = 1;     // frigate
const int PROMETHEUS = 3; // battleship
const int PROTON = 4;     // planetary installation
const int HORNET = 5;     // corvette
const int ARIEL = 6;      // cruiser carrying 4 fighters
const int PIRATE_FRIGATE = 22;
const int PIRATE_CRUISER = 23;

// What a battle leaves behind, to compare two ways of fighting it.
struct SOutcome {
    int winner = 0;
    // Each casualty line adds six figures, owner and design ahead of the four named, so the
    // comparison also catches lines that swap owners or designs.
    std::vector<int> results; // startnum, num, destroyed, damaged per casualty line
    std::vector<int> ships;   // ships per military
    // Two fights count as alike only when the winner, every casualty line in order and every
    // military's ship count all agree.
    bool operator==(const SOutcome& o) const { return winner == o.winner && results == o.results && ships == o.ships; }
};

// Gathers the battle's result from the globals: casualty lines of battle b in BattleResult order,
// and the ships of every military, not only those that fought, so a change anywhere shows up.
SOutcome outcome(int b) {
    SOutcome o;
    o.winner = Battle[(size_t)b].winner;
    for (const CBattleResult& r : BattleResult)
        if (r.battle == b)
            o.results.insert(o.results.end(), {r.owner, r.design, r.startnum, r.num, r.destroyed, r.damaged});
    for (const CMilitary& m : Military) o.ships.push_back(m.ships);
    return o;
}

class BattleViewTest : public ForcesTest {
protected:
    // The player's mixed squadron against pirates over the pirates' planet 3,
    // defended by two installations.
    void pirateWorld() {
        Planet[3].owner = Planet[3].spaceowner = PIRATEOWNERID;
        forcesSquadron(PLAYEROWNERID, 3, HORNET, 3);
        // The squadron id is not needed; the Ariels carry four fighters each, eight for the
        // player.
        int s = forcesSquadron(PLAYEROWNERID, 3, ARIEL, 2);
        (void)s;
        forcesSquadron(PIRATEOWNERID, 3, PIRATE_FRIGATE, 6);
        forcesSquadron(PIRATEOWNERID, 3, PIRATE_CRUISER, 1);
        forcesDefence(PIRATEOWNERID, 3, PROTON, 2);
    }
    // The side is looked up through the owner on each call; a reference kept across a call that
    // adds sides may point at moved storage.
    CBattleSide& sideOf(int b, int owner) { return BattleSide[(size_t)battleSideOfOwner(b, owner)]; }
};

// Each of three seeds builds the same pirate battle twice from a reset, once watched phase by
// phase and once resolved at once. The seed is set after battleEndTurn, so both ways draw the same
// numbers from the fight onward, and their outcomes must match in winner, casualty lines and
// ships.
TEST_F(BattleViewTest, WatchingPhaseByPhaseEndsAsResolvingAtOnce) {
    for (int seed : {7, 99, 2024}) {
        SOutcome watched, automatic;
        for (int way = 0; way < 2; way++) {
            forcesReset();
            pirateWorld();
            battleEndTurn();
            ASSERT_EQ(Battle.size(), 1u);
            setRandomSeed(seed);
            if (way == 0) {
                battleObserve(0);
                EXPECT_EQ(B_MODE, 2);
                battlePrepareIfNeeded();
                while (battleShowsNextPhase()) battleNextPhase();
                B_MODE = 0;
                watched = outcome(0);
            } else {
                battleAutoResolve(0);
                automatic = outcome(0);
            }
            // A status below 1 marks a battle as fought out, whichever way it ended.
            EXPECT_LT(Battle[0].status, 1);
        }
        EXPECT_TRUE(watched == automatic) << "seed " << seed;
    }
}

// Preparing starts at phase 1 and the phases stop by phase 9, so at most eight presses of Next are
// needed. The cap of 20 presses turns a Next button that never goes away into a failed count
// instead of an endless loop.
TEST_F(BattleViewTest, EightPressesReachTheFinishAndAFinishedBattleOffersNoNext) {
    // Two big fleets that cannot destroy each other in one phase.
    forcesSquadron(PLAYEROWNERID, 3, PROMETHEUS, 20);
    forcesSquadron(PIRATEOWNERID, 3, PIRATE_CRUISER, 40);
    battleEndTurn();
    battleObserve(0);
    battlePrepareIfNeeded();
    EXPECT_EQ(BATTLE_PHASE, 1);
    EXPECT_TRUE(battleShowsNextPhase());
    EXPECT_FALSE(battleShowsContinue());
    int presses = 0;
    while (battleShowsNextPhase() && presses < 20) {
        battleNextPhase();
        presses++;
    }
    EXPECT_LE(presses, 8);
    EXPECT_LE(BATTLE_PHASE, 9);
    EXPECT_FALSE(battleShowsNextPhase());
    EXPECT_TRUE(battleShowsContinue());
    const int phase = BATTLE_PHASE;
    // With Next no longer offered, pressing it anyway must leave the phase where it is.
    battleNextPhase(); // nothing left to fight
    EXPECT_EQ(BATTLE_PHASE, phase);

    // Opened again once finished: the result, Continue, no Next and no new fight.
    const SOutcome before = outcome(0);
    // Reopening the finished battle must show its result again without fighting any part of it a
    // second time.
    battleObserve(0);
    battlePrepareIfNeeded();
    EXPECT_FALSE(battleShowsNextPhase());
    EXPECT_TRUE(battleShowsContinue());
    EXPECT_TRUE(outcome(0) == before);
}

// Running executeSpaceBattle at phase 0 twice must not add the ships to the side twice.
TEST_F(BattleViewTest, PreparingAgainCountsEveryShipOnce) {
    pirateWorld();
    battleEndTurn();
    executeSpaceBattle(0, 0);
    const CBattleSide first = sideOf(0, PLAYEROWNERID);
    const SOutcome lines = outcome(0);
    executeSpaceBattle(0, 0);
    const CBattleSide& again = sideOf(0, PLAYEROWNERID);
    EXPECT_EQ(again.units, first.units);
    EXPECT_EQ(again.escortships, first.escortships);
    EXPECT_EQ(again.capitalships, first.capitalships);
    EXPECT_EQ(again.tonnageships, first.tonnageships);
    EXPECT_EQ(again.startfighters, first.startfighters);
    EXPECT_EQ(again.bonusvsowner[PIRATEOWNERID], first.bonusvsowner[PIRATEOWNERID]);
    EXPECT_TRUE(outcome(0) == lines);
    // Three Hornets and two Ariels make five units; the carried fighters are not counted among
    // them.
    EXPECT_EQ(first.units, 5);
}

// Spacing is 70 for up to 8 groups, including none, 56 for 9 to 12, and 35 from 13 on. The spread
// in the overview is 380 at phase 1 and 220 at phase 9, and 400 with losses. Outside the overview
// the cases all give 200.
TEST(BattleViewRules, GroupSpacingAndSpread) {
    struct {
        int groups, spacing;
    } spacing[] = {{0, 70}, {1, 70}, {8, 70}, {9, 56}, {12, 56}, {13, 35}, {40, 35}};
    for (const auto& c : spacing) EXPECT_EQ(battleGroupSpacing(c.groups), c.spacing) << c.groups;
    struct {
        int overview, phase, destroyed, spread;
    } spread[] = {{1, 1, 0, 380}, {1, 9, 0, 220}, {1, 5, 1, 400}, {0, 5, 0, 200}, {0, 5, 1, 200}};
    for (const auto& c : spread) EXPECT_EQ(battleGroupSpread(c.overview, c.phase, c.destroyed), c.spread);
}

TEST_F(BattleViewTest, SideBoxesCountClassesFromTheFightAndFromTheRecordsAfterwards) {
    pirateWorld();
    battleEndTurn();
    battleObserve(0);
    battlePrepareIfNeeded();
    CBattleSide& player = sideOf(0, PLAYEROWNERID);
    CBattleSide& pirate = sideOf(0, PIRATEOWNERID);
    // The pirate side's extra box holds the planet's two installations.
    EXPECT_EQ(battleSideBoxCount(0, player), 7);
    EXPECT_EQ(battleSideBoxCount(0, pirate), 8); // the planet's owner shows its installations

    struct {
        bool player;
        int type, stacks, start;
    } cases[] = {
        {true, 3, 1, 3},  {true, 6, 1, 2},  {true, 4, 0, 0},  {true, 2, 0, 8},
        {false, 4, 1, 6}, {false, 6, 1, 1}, {false, 8, 1, 2}, {false, 2, 0, 6 * 2 + 6 + 2},
    };
    for (const auto& c : cases) {
        const SBattleClassCount n = battleSideClassCount(0, c.player ? player : pirate, c.type);
        EXPECT_EQ(n.stacks, c.stacks) << c.type;
        EXPECT_EQ(n.start, c.start) << c.type;
        // Before the first phase is fought, every class still has all the ships it started with.
        EXPECT_EQ(n.num, c.start) << c.type; // nothing lost before the first shot
    }
    while (battleShowsNextPhase()) battleNextPhase();
    const SBattleClassCount corvettes = battleSideClassCount(0, player, 3);
    int lost = 0;
    for (const CBattleResult& r : BattleResult)
        if (r.battle == 0 && r.owner == PLAYEROWNERID && r.design == HORNET) lost = r.startnum - r.num;
    EXPECT_EQ(corvettes.start - corvettes.num, lost);

    // Another battle takes the working set: the finished one is read from its records.
    forcesSquadron(PLAYEROWNERID, 4, FALCON, 2, 2);
    forcesSquadron(PIRATEOWNERID, 4, PIRATE_FRIGATE, 2);
    battleCreateNew(2, 4);
    // Index 0 is skipped; only the militaries at planet 4 join battle 1.
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[(size_t)i].planet == 4) battleAddSideToBattle(1, i, &Military[(size_t)i]);
    executeSpaceBattle(1, 0);
    // The new battle's sides may have moved the side list: look the side up again.
    const SBattleClassCount later = battleSideClassCount(0, sideOf(0, PLAYEROWNERID), 3);
    EXPECT_EQ(later.start, corvettes.start);
    EXPECT_EQ(later.num, corvettes.num);
    int shown = 0;
    for (const SBattleViewGroup& g : battleViewGroups(0)) {
        EXPECT_NE(g.design, FALCON);
        shown += g.startnum;
    }
    // The groups shown for battle 0 hold only its own ships: 3 Hornets, 2 Ariels, 6 pirate
    // frigates, 1 pirate cruiser and 2 installations, and never the Falcons of battle 1.
    EXPECT_EQ(shown, 3 + 2 + 6 + 1 + 2);
}

TEST_F(BattleViewTest, ListShowsTheBattlesThatConcernThePlayer) {
    Planet[2].owner = PLAYEROWNERID;
    Planet[4].owner = 7;
    // 0: the player's planet attacked with nobody of the player's in orbit;
    // 1: the player's squadron elsewhere; 2: two computer players elsewhere.
    forcesSquadron(PIRATEOWNERID, 2, PIRATE_FRIGATE, 2);
    forcesDefence(7, 2, PROTON, 1);
    forcesSquadron(PLAYEROWNERID, 3, HORNET, 2);
    forcesSquadron(PIRATEOWNERID, 3, PIRATE_FRIGATE, 2);
    forcesSquadron(PIRATEOWNERID, 4, PIRATE_FRIGATE, 2);
    forcesDefence(7, 4, PROTON, 1);
    battleEndTurn();
    ASSERT_EQ(Battle.size(), 3u);
    struct {
        int showall, listed0, listed1, listed2;
    } cases[] = {{0, 1, 1, 0}, {1, 1, 1, 1}};
    for (const auto& c : cases) {
        Settings.showallbattles = c.showall;
        EXPECT_EQ(battleIsListed(0), c.listed0);
        EXPECT_EQ(battleIsListed(1), c.listed1);
        EXPECT_EQ(battleIsListed(2), c.listed2);
    }
    Settings.showallbattles = 0;
    int unresolved = 0;
    // Only the two listed battles count, and both are still waiting to be fought.
    EXPECT_EQ(battleListCount(&unresolved), 2);
    EXPECT_EQ(unresolved, 2);

    // Auto on one battle leaves the others waiting: End Turn still leads to the list.
    Game.unressolvedbattle = 1;
    battleAutoResolve(1);
    EXPECT_LT(Battle[1].status, 1);
    EXPECT_EQ(Battle[0].status, 1);
    EXPECT_EQ(Game.unressolvedbattle, 1);
    battleListCount(&unresolved);
    EXPECT_EQ(unresolved, 1);
    EXPECT_EQ(battleIsListed(1), 1); // finished battles stay listed with their result

    // Auto ALL fights every battle, listed or not, and frees End Turn.
    BATTLE_FORCEAUTOBATTLE = 1;
    battleAutoResolveAll();
    // Resolving all battles clears the forced-auto flag as well as the flag that blocks End Turn.
    EXPECT_EQ(BATTLE_FORCEAUTOBATTLE, 0);
    for (const CBattle& b : Battle) EXPECT_LT(b.status, 1);
    EXPECT_EQ(Game.unressolvedbattle, 0);
}

TEST_F(BattleViewTest, SummaryFiguresAndOwner) {
    pirateWorld();
    battleEndTurn();
    executeSpaceBattle(0, 0);
    const CBattleSide& pirate = sideOf(0, PIRATEOWNERID);
    const SBattleSummaryFigures f = battleSummaryFigures(pirate);
    EXPECT_EQ(f.installations, 2);
    // The summary's total accuracy is the plain sum of the side's six accuracy bonuses.
    EXPECT_FLOAT_EQ(f.totalaccuracy,
                    (float)(pirate.accuracybonus_fromdistance + pirate.accuracybonus_fromtechs +
                            pirate.accuracybonus_fromtacticalbonus + pirate.accuracybonus_fromtacticalnet +
                            pirate.accuracybonus_fromcommandbridge + pirate.accuracybonus_fromcommunicationarray));
    EXPECT_EQ(pirate.accuracybonus_fromdistance, 20);

    // No capital ships: full escort coverage and no penalties.
    CBattleSide escorts;
    escorts.escortcoverage = 100;
    EXPECT_EQ(battleSummaryFigures(escorts).critpenalty, 0);
    EXPECT_EQ(battleSummaryFigures(escorts).bombpenalty, 0);
    escorts.escortcoverage = 40;
    // Below full coverage, the summary shows battleEscortCritPenalty cut to an int, which never
    // falls below zero.
    EXPECT_EQ(battleSummaryFigures(escorts).critpenalty, (int)battleEscortCritPenalty(40));
    EXPECT_GE(battleSummaryFigures(escorts).critpenalty, 0);

    struct {
        int bss, owner;
    } owners[] = {{0, PLAYEROWNERID}, {-3, PLAYEROWNERID}, {31, PLAYEROWNERID}, {PIRATEOWNERID, PIRATEOWNERID}};
    // A slot of 0, a negative one or 31 all fall to the player, while the pirates' own id maps to
    // the pirates.
    for (const auto& c : owners) EXPECT_EQ(battleSummaryOwner(c.bss), c.owner) << c.bss;
}

TEST_F(BattleViewTest, CasualtiesTooltipShowsRepairsOnlyForOwnersThatRepair) {
    pirateWorld();
    battleEndTurn();
    battleAutoResolve(0);
    const std::string tip = battleCasualtiesTooltip(0);
    // rfind with position 0 only matches at the start, so this checks that the text begins with
    // the heading.
    EXPECT_EQ(tip.rfind("Casualties", 0), 0u);
    const size_t pirates = tip.find(std::string("\n\n") + Owner[PIRATEOWNERID].name + " ");
    const size_t player = tip.find(std::string("\n\n") + Owner[PLAYEROWNERID].name + " ");
    ASSERT_NE(pirates, std::string::npos);
    ASSERT_NE(player, std::string::npos);
    // Each owner's block starts at a blank line and the owner's name, and the two blocks can come
    // in either order. A block ends where the other begins, and the pirate block also ends at the
    // note that explains Need repairs when it comes last.
    const size_t pend = pirates > player ? tip.find("\n\nNeed repairs means") : pirates;
    const std::string pirateLines =
        pirates > player ? tip.substr(pirates, pend - pirates) : tip.substr(pirates, player - pirates);
    const std::string playerLines = pirates > player ? tip.substr(player, pirates - player) : tip.substr(player);
    EXPECT_EQ(pirateLines.find("Need repairs"), std::string::npos);
    EXPECT_NE(playerLines.find("Need repairs"), std::string::npos);
    EXPECT_NE(tip.find(" * (Corvette)  Hornet:   Destroyed "), std::string::npos);
    EXPECT_NE(tip.find("Stupid aliens don't repair ships, we do because we are smarter."), std::string::npos);
}

TEST_F(BattleViewTest, LogLinesReadTheirKind) {
    pirateWorld();
    battleEndTurn();
    // Selecting battle 0, one with the player in it, switches the combat log to its detailed form.
    SELECTED_BATTLE = 0;
    executeSpaceBattle(0, 0);
    int corvette = -1, cruiser = -1, pirate = -1;
    // Takes the last stack of each design, so each log line below names a real stack of the
    // prepared battle.
    for (int s = 0; s < (int)CombatStack.size(); s++) {
        if (CombatStack[(size_t)s].design == HORNET) corvette = s;
        if (CombatStack[(size_t)s].design == ARIEL) cruiser = s;
        if (CombatStack[(size_t)s].design == PIRATE_FRIGATE) pirate = s;
    }
    ASSERT_GE(corvette, 0);
    ASSERT_GE(cruiser, 0);
    ASSERT_GE(pirate, 0);
    // Joins a row's pieces into one string so that its text can be compared without its crests.
    auto joined = [](const std::vector<SBattleLogPiece>& v) {
        std::string s;
        for (const SBattleLogPiece& p : v) s += p.text;
        return s;
    };

    CombatLog.clear();
    battlelogFighterDamage(PIRATEOWNERID, 6, 2, corvette, 0, 0, 30, 0);
    // The expected text shows fractions cut, not rounded: an accuracy of 61.5 reads 61%, while the
    // critical chance keeps two decimals.
    battlelogStackDamageEx(COMBATLOG_SHIPFIRE, pirate, cruiser, 120, 1, 50, 61.5f, 7.25f, 30, 20, 40, 3, 30, 1, 60, 2,
                           1, 10, 0, 0, 0, 0);
    // This is the same kind of line aimed at the corvette with coverage 100, and its tooltip must
    // carry no escort coverage line.
    battlelogStackDamageEx(COMBATLOG_SHIPFIRE, pirate, corvette, 80, 0, 100, 70, 5, 30, 20, 40, 2, 30, 0, 0, 1, 0, 0, 0,
                           0, 0, 0);
    battlelogSpecial(Owner[PLAYEROWNERID].battlesideid, COMBATLOG_TRACTORBEAM, 1.5f, 7, 10.7f, 12.9f);
    ASSERT_EQ(CombatLog.size(), 4u);

    const SBattleLogRow fighters = battlelogDescribe(CombatLog[0]);
    EXPECT_EQ(joined(fighters.head), "6 Fighters and 2 Heavy fighters attacked Hornet x3 ");
    EXPECT_EQ(joined(fighters.detail), " dealt 0 damage disabling 0 units. Suffered 30 PD fire.");
    EXPECT_EQ(fighters.detailsize, 12);
    // The crests mark pieces of the head: piece 0 carries the attacker's crest and piece 3 the
    // target's.
    EXPECT_EQ(fighters.head[0].crest, PIRATEOWNERID);
    EXPECT_EQ(fighters.head[3].crest, PLAYEROWNERID);
    EXPECT_NE(fighters.tooltip.find("\n\nPD fire 30\nBombs dropped 0\nDamage per bomb 0"), std::string::npos);

    const SBattleLogRow oncruiser = battlelogDescribe(CombatLog[1]);
    EXPECT_EQ(joined(oncruiser.head), "Pirate Frigate x6 attacked Ariel x2 ");
    EXPECT_EQ(joined(oncruiser.detail), " dealt 120 damage disabling 1 units.");
    EXPECT_NE(oncruiser.tooltip.find("\nEscort coverage 50%\n"), std::string::npos);
    EXPECT_NE(oncruiser.tooltip.find(" Accuracy 61%  Critical Hit Chance 7.25%\n Rolled damage 30 (20-40)"),
              std::string::npos);
    const SBattleLogRow oncorvette = battlelogDescribe(CombatLog[2]);
    EXPECT_EQ(oncorvette.tooltip.find("Escort coverage"), std::string::npos);

    const SBattleLogRow tractor = battlelogDescribe(CombatLog[3]);
    EXPECT_EQ(joined(tractor.head), "Affected by Tractor beam of power 1.50");
    EXPECT_EQ(joined(tractor.detail), " All ships easier to hit by +12%");
    // The tractor figures are cut too: 10.7 reads 10k and 12.9 reads +12%.
    EXPECT_NE(tractor.tooltip.find("Tonnage of ships 7k, tractor beam power 10k"), std::string::npos);
}

} // namespace
