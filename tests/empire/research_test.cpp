// Research: the technology table, the new-game state, points, shares and
// costs, the research step of the end of turn, ranking, the accelerated start
// and the queue and focus rules of the Research page.
#include "empire/techtable.h"
#include "model/savefields.h"
#include "model/savegame.h"
#include "tests/empire/empire_fixture.h"
#include "tests/support/childrun.h"

#include <set>
#include <string>

namespace {

using ResearchTest = EmpireTest;

// The table has ids 0 to 421, but only 1–48, 200–247 and 400–421 are available: 48 + 48 + 22 = 118
// rows. The per-field counts 25 + 23 + 22 + 26 + 22 add up to the same total. Unavailable ids must
// carry field 0 and level 0.
TEST_F(ResearchTest, TableHasEveryTechnologyEffectAndHull) {
    EXPECT_EQ(Research.size(), 422u);
    EXPECT_EQ(ResearchEffect.size(), 170u);
    EXPECT_EQ(TECHTABLE_ROWS, 118);
    int perField[6] = {0}, hulls = 0, effects = 0;
    std::set<int> ids;
    for (int id = 1; id < (int)Research.size(); id++) {
        const CResearch& r = Research[(size_t)id];
        if (!r.available) {
            EXPECT_EQ(r.field, 0) << id;
            EXPECT_EQ(r.level, 0) << id;
            continue;
        }
        perField[r.field]++;
        ids.insert(id);
        EXPECT_GE(r.level, 1);
        EXPECT_LE(r.level, 12);
    }
    EXPECT_EQ(perField[1], 25);
    EXPECT_EQ(perField[2], 23);
    EXPECT_EQ(perField[3], 22);
    EXPECT_EQ(perField[4], 26);
    EXPECT_EQ(perField[5], 22);
    std::set<int> expected;
    for (int id = 1; id <= 48; id++) expected.insert(id);
    for (int id = 200; id <= 247; id++) expected.insert(id);
    for (int id = 400; id <= 421; id++) expected.insert(id);
    EXPECT_EQ(ids, expected);
    // Effect indices 0 to 5 are reserved. The 170 entries therefore split into 6 reserved, 149
    // effects and 15 hull unlocks.
    for (size_t i = 6; i < ResearchEffect.size(); i++) {
        if (ResearchEffect[i].unlockhull_cat)
            hulls++;
        else
            effects++;
    }
    EXPECT_EQ(effects, 149);
    EXPECT_EQ(hulls, 15);
    // Spot checks of the table against the game's texts.
    EXPECT_STREQ(Research[1].name, "Advanced hulls");
    EXPECT_STREQ(Research[26].name, "Theory of Energy");
    EXPECT_STREQ(Research[221].name, "Planetary size computers");
    EXPECT_STREQ(Research[247].name, "Ultimate armor");
    EXPECT_STREQ(Research[421].name, "Galactic information agency");
    EXPECT_EQ(Research[421].level, 12);
    EXPECT_STREQ(ResearchField[4].name, "Bio-Chemistry");
}

// A new game has exactly one primary field (focus 2) and nothing researched except the default
// entry 0. Its six reserved effects are active.
TEST_F(ResearchTest, NewGameStateAndItsOneRandomDraw) {
    int primary = 0;
    for (int f = 1; f <= 5; f++) primary += ResearchField[(size_t)f].focus == 2;
    EXPECT_EQ(primary, 1);
    for (int id = 1; id < (int)Research.size(); id++) EXPECT_EQ(Research[(size_t)id].active, 0) << id;
    EXPECT_EQ(Research[0].active, 1);
    EXPECT_STREQ(Research[0].name, "Default");
    EXPECT_EQ(ResearchField[5].level, 0);
    for (int i = 0; i < 6; i++) {
        EXPECT_EQ(ResearchEffect[(size_t)i].research, 0);
        EXPECT_EQ(ResearchEffect[(size_t)i].active, 1);
        EXPECT_STREQ(ResearchEffect[(size_t)i].name, "Reserved");
    }
    // Exactly one draw: a seeded galaxy made after it stays the same.
    setRandomSeed(7);
    random(1, 5);
    const int next = randomDraw();
    setRandomSeed(7);
    newgameResearch();
    EXPECT_EQ(randomDraw(), next);
}

// The perk researches ids 400 to 405 and sets field 5 to level 3. Every other field stays at 0.
TEST_F(ResearchTest, SociologistPerkResearchesSociologyUpToLevelThree) {
    Game.setup.perk[SETUPPERK_FREESOCIOLOGYTECHNOLOGIES] = 1;
    newgameResearch();
    for (int id = 400; id <= 405; id++) EXPECT_EQ(Research[(size_t)id].active, 1) << id;
    for (int id = 406; id <= 421; id++) EXPECT_EQ(Research[(size_t)id].active, 0) << id;
    EXPECT_EQ(ResearchField[5].level, 3);
    EXPECT_EQ(ResearchField[1].level, 0);
}

// Each hull effect copies the description of the design it unlocks. Its picture type is 30 for
// size class 3 or below, and 31 above that.
TEST_F(ResearchTest, HullEffectsTakeTheirDesignsDescriptionAndSize) {
    for (const CResearchEffect& e : ResearchEffect) {
        if (!e.unlockhull_cat) continue;
        const int d = shipdesignFind(e.unlockhull_cat, e.unlockhull_number);
        ASSERT_GT(d, 0) << e.name;
        EXPECT_STREQ(e.desc, ShipDesign[(size_t)d].desc) << e.name;
        EXPECT_EQ(e.type, ShipDesign[(size_t)d].sizeclass <= 3 ? 30 : 31) << e.name;
    }
    // No matching design: an empty description and the small-hull picture.
    DEFINE_RESEARCH_LAST = 1;
    defineTechEffectHull("Ghost hull", "ignored", 77, 77);
    EXPECT_STREQ(ResearchEffect.back().desc, "");
    EXPECT_EQ(ResearchEffect.back().type, 30);
}

TEST_F(ResearchTest, ResearchPointsFromPlanetsPopulationAndModifiers) {
    struct {
        int planets, pop, modifier, budget, expected;
    } cases[] = {
        {20, 10000, 0, 0, 62},    // 50 + 10 + 2
        {250, 0, 0, 0, 150},      // planet part capped at 100
        {201, 0, 0, 0, 150},      // 100.5 capped too
        {3, 3999, 0, 0, 51},      // 51.5 truncated, population below one step
        {20, 10000, 28, 0, 79},   // 62 * 1.28 = 79.36
        {20, 10000, 10, -20, 55}, // 62 * 0.9 = 55.8
    };
    // The rows fit 50 plus half the planets, capped at 100, plus a population part, then scaled by
    // 1 + (modifier + budget) / 100 and truncated. For example, 62 × (1 + (10 − 20) / 100) = 55.8
    // gives 55.
    for (const auto& c : cases)
        EXPECT_EQ(researchPointsFor(c.planets, c.pop, c.modifier, c.budget), c.expected) << c.planets << " " << c.pop;
}

// The primary field takes 50 % and the secondary 25 %, and the rest is split evenly with
// truncation. Gain is 62 × percent / 100, truncated: 62 × 12 / 100 = 7.44 gives 7. With both foci
// set, the other three get 25 / 3, truncated to 8 %, and 4 points each.
TEST_F(ResearchTest, SharesFollowPrimaryAndSecondaryFocus) {
    Game.researchpointsmodifier = 0;
    Owner[PLAYEROWNERID].numplanet = 20;
    Owner[PLAYEROWNERID].pop = 10000;
    struct {
        int primary, secondary;
        int percent[6], gain[6];
    } cases[] = {
        {0, 0, {0, 20, 20, 20, 20, 20}, {0, 12, 12, 12, 12, 12}},
        {3, 0, {0, 12, 12, 50, 12, 12}, {0, 7, 7, 31, 7, 7}},
        {0, 5, {0, 18, 18, 18, 18, 25}, {0, 11, 11, 11, 11, 15}},
        {1, 2, {0, 50, 25, 8, 8, 8}, {0, 31, 15, 4, 4, 4}},
    };
    for (const auto& c : cases) {
        for (int f = 1; f <= 5; f++) ResearchField[(size_t)f].focus = 0;
        if (c.primary) ResearchField[(size_t)c.primary].focus = 2;
        if (c.secondary) ResearchField[(size_t)c.secondary].focus = 1;
        updateResearchField();
        EXPECT_EQ(Game.respts, 62);
        EXPECT_EQ(Game.resptsplus, 62);
        for (int f = 1; f <= 5; f++) {
            EXPECT_EQ(ResearchField[(size_t)f].respointspercent, c.percent[f]) << c.primary << c.secondary << f;
            EXPECT_EQ(ResearchField[(size_t)f].respointsgain, c.gain[f]) << c.primary << c.secondary << f;
        }
    }
}

// Costs fit 400 + 100 × level: 500 at level 1, 1600 at level 12 and 400 for an unused id at level
// 0. A field cost modifier of 90 scales 500 to 450.
TEST_F(ResearchTest, CostsAndPrices) {
    EXPECT_EQ(Research[1].cost, 500);    // level 1
    EXPECT_EQ(Research[421].cost, 1600); // level 12
    EXPECT_EQ(Research[100].cost, 400);  // unused ids cost level 0
    ResearchField[1].costmodifier = 90;
    EXPECT_EQ(researchPrice(1), 450);
    Gamerules.researchcostmultiplier = 1.4f; // extended precision: 50 * 1.4f is 69.99..., truncated
    updateResearchCost();
    EXPECT_EQ(Research[1].cost, 69);
    // Levels a loaded file may hold: the cost saturates where it is computed,
    // inside the range a save keeps.
    Gamerules.researchcostmultiplier = 10.0f;
    Research[1].level = 50000001;
    Research[2].level = -SAVE_AMOUNT_MAX;
    updateResearchCost();
    // Level 50000001 at multiplier 10 would exceed what a save keeps, so the cost stops at
    // SAVE_AMOUNT_MAX. A negative level stops at its negation.
    EXPECT_EQ(Research[1].cost, SAVE_AMOUNT_MAX);
    EXPECT_EQ(Research[2].cost, -SAVE_AMOUNT_MAX);
}

// Fields 2 and 3 tie at level 5, and the lower field 2 ranks first. Then come field 3, field 1 at
// level 3, field 5 at level 2 and field 4 at level 0.
TEST_F(ResearchTest, RanksOrderFieldsByLevelWithTiesToTheLowerField) {
    const int levels[6] = {0, 3, 5, 5, 0, 2};
    for (int f = 1; f <= 5; f++) ResearchField[(size_t)f].level = levels[f];
    researchRecalculateFieldRankAndInventionLevel();
    const int ranks[6] = {0, 3, 1, 2, 5, 4};
    for (int f = 1; f <= 5; f++) EXPECT_EQ(ResearchField[(size_t)f].rank, ranks[f]) << f;
}

// Argument 0 researches nothing. Argument 99 researches all 118 available technologies and brings
// every field to level 12.
TEST_F(ResearchTest, AcceleratedStart) {
    researchAcceleratedStart(0);
    for (int id = 1; id < (int)Research.size(); id++) EXPECT_EQ(Research[(size_t)id].active, 0);
    researchAcceleratedStart(99);
    int active = 0;
    for (int id = 1; id < (int)Research.size(); id++) active += Research[(size_t)id].active;
    EXPECT_EQ(active, 118);
    for (int f = 1; f <= 5; f++) EXPECT_EQ(ResearchField[(size_t)f].level, 12);
}

// With no focus and no planets, each field gets 20 % of 50 points a turn.
class ResearchTurnTest : public EmpireTest {
protected:
    void SetUp() override {
        EmpireTest::SetUp();
        for (int f = 1; f <= 5; f++) ResearchField[(size_t)f].focus = 0;
        Owner[PLAYEROWNERID].numplanet = 0; // 50 points a turn, 10 per field
        Game.researchpointsmodifier = 0;
        Settings.disableresearchemptyqueuewarning = 1;
    }
};

// 489 + 10 = 499 falls short of the 500 cost, so the first turn only accumulates. The second turn
// reaches 509, completes the technology and leaves 9. The report names field 1 as target and the
// technology id as second target.
TEST_F(ResearchTurnTest, CompletesFromTheHeadOfTheQueueWhenPaidFor) {
    const int t = empireTech(1, 1); // "Advanced hulls", 500 points
    ASSERT_EQ(researchQueueAdd(t), 1);
    ResearchField[1].respoints = 489; // 499 after this turn's gain
    researchEndTurn();
    EXPECT_EQ(ResearchField[1].respoints, 499);
    EXPECT_EQ(Research[(size_t)t].active, 0);
    EXPECT_EQ(Research[(size_t)t].queue, 1);
    researchEndTurn();
    EXPECT_EQ(Research[(size_t)t].active, 1);
    EXPECT_EQ(Research[(size_t)t].queue, 0);
    EXPECT_EQ(ResearchField[1].respoints, 9);
    EXPECT_EQ(ResearchField[1].level, 1);
    const int r = empireFindReport("Research");
    ASSERT_GT(r, 0);
    EXPECT_EQ(ReportPage.rep[r].type, REPORT_RESEARCH);
    EXPECT_EQ(ReportPage.rep[r].image, 100);
    EXPECT_EQ(ReportPage.rep[r].target, 1);
    EXPECT_EQ(ReportPage.rep[r].target2, t);
    EXPECT_EQ(ReportPage.rep[r].text,
              "New technology 'Advanced hulls' from the Construction field has been researched.");
    // Its hulls are unlocked right after the turn.
    EXPECT_EQ(ShipDesign[(size_t)shipdesignFind(1, 1)].unlocked, 1);
    EXPECT_EQ(ShipDesign[(size_t)shipdesignFind(1, 3)].unlocked, 0);
}

// Field 2 holds enough points for both a and b, yet only the head of the queue completes this
// turn. B waits for the next turn, while field 3 completes c in the same turn.
TEST_F(ResearchTurnTest, AtMostOneCompletionPerFieldAndTurn) {
    const int a = empireTech(2, 1), b = empireTech(2, 2);
    ASSERT_EQ(researchQueueAdd(a), 1);
    ASSERT_EQ(researchQueueAdd(b), 1);
    const int c = empireTech(3, 1);
    ASSERT_EQ(researchQueueAdd(c), 1);
    ResearchField[2].respoints = 5000;
    ResearchField[3].respoints = 5000;
    researchEndTurn();
    EXPECT_EQ(Research[(size_t)a].active, 1);
    EXPECT_EQ(Research[(size_t)b].active, 0);
    EXPECT_EQ(Research[(size_t)b].queue, 1);
    EXPECT_EQ(Research[(size_t)c].active, 1); // another field completes in the same turn
    researchEndTurn();
    EXPECT_EQ(Research[(size_t)b].active, 1);
}

// Fields are handled in order within one turn. Field 3's completion raises the modifier to 5 and
// the total to 105. Field 2 had already gained 20 % of 100 = 20, while field 4 gains 20 % of 105 =
// 21.
TEST_F(ResearchTurnTest, ALaterFieldGainsFromAnEarlierCompletionOfTheSameTurn) {
    const int scholar = 202; // "Cyber brain": +5% research points
    Research[200].active = 1;
    ResearchField[3].level = 1;
    ASSERT_EQ(researchQueueAdd(scholar), 1);
    ResearchField[3].respoints = 10000;
    Owner[PLAYEROWNERID].numplanet = 100; // 100 points a turn, 20 per field
    researchEndTurn();
    ASSERT_EQ(Research[(size_t)scholar].active, 1);
    EXPECT_EQ(Game.researchpointsmodifier, 5);
    EXPECT_EQ(Game.respts, 105);
    EXPECT_EQ(ResearchField[2].respoints, 20); // before the completion
    EXPECT_EQ(ResearchField[4].respoints, 21); // after it
}

// The accelerated start researches the head, a. The turn drops a from the queue without charging
// for it and pays the level-2 b instead: 590 + 10 = 600 against a cost of 600 leaves 0. Only one
// research report is posted.
TEST_F(ResearchTurnTest, AResearchedTechnologyStillQueuedIsNotPaidAgain) {
    const int a = empireTech(1, 1), b = empireTech(1, 2);
    ASSERT_EQ(researchQueueAdd(a), 1);
    ASSERT_EQ(researchQueueAdd(b), 1);
    researchAcceleratedStart(1); // the queued head is researched meanwhile
    ResearchField[1].respoints = 590;
    researchEndTurn();
    EXPECT_EQ(Research[(size_t)a].queue, 0);
    EXPECT_EQ(Research[(size_t)b].active, 1); // the next one was paid instead: 600 - 600
    EXPECT_EQ(ResearchField[1].respoints, 0);
    int reports = 0;
    for (int i = 1; i <= ReportPage.numReport; i++) reports += ReportPage.rep[i].title == "Research";
    EXPECT_EQ(reports, 1);
}

// A file's long queue of one field: one of known technologies, which the
// game never keeps, is refused; one of unknown ones loads, and a research of
// all of them at once (the developers' tool) drops them from it at the cost
// of the list, not of its square, the others moving up in their order.
TEST_F(ResearchTurnTest, ALongQueueOfAFileCostsTheTurnItsLength) {
    // Copies of a field 1 technology are appended past the table with queue positions 1 to QUEUED.
    // Even indices get level 1 and odd indices level 2.
    const int QUEUED = 100000;
    const int first = (int)Research.size();
    CResearch tech = Research[(size_t)empireTech(1, 1)];
    Research.resize((size_t)(first + QUEUED), tech);
    for (int i = 0; i < QUEUED; i++) {
        CResearch& r = Research[(size_t)(first + i)];
        r.queue = i + 1;
        r.level = i % 2 ? 2 : 1; // every other one stays unknown
        r.active = 1;
    }
    // known.sav holds every queued copy as researched, and the load must refuse it as malformed.
    // queued.sav holds them unresearched, and it loads.
    ASSERT_EQ(gameSave("data/save/known.sav"), 0);
    for (int i = 0; i < QUEUED; i++) Research[(size_t)(first + i)].active = 0;
    ASSERT_EQ(gameSave("data/save/queued.sav"), 0);
    // Only the loads and the turn are limited, each a step.
    expectInChild(
        [&] {
            EXPECT_EQ(gameLoad("data/save/known.sav"), SAVEGAME_MALFORMED);
            childStep(1);
            ASSERT_EQ(gameLoad("data/save/queued.sav"), 0);
            ASSERT_EQ((int)Research.size(), first + QUEUED);
            childStep(2);
            // The accelerated start researches the level-1 half. After the turn, each odd i moves
            // up to position i / 2 + 1 (i = 3 goes to 2), and each even i has left the queue.
            researchAcceleratedStart(1);
            researchEndTurn();
            for (int i = 0; i < QUEUED; i++) ASSERT_EQ(Research[(size_t)(first + i)].queue, i % 2 ? i / 2 + 1 : 0) << i;
        },
        {10, (size_t)768 << 20, 600, "child"});
}

// After everything is researched, the end of turn must leave every hull that an effect unlocks
// still unlocked.
TEST_F(ResearchTurnTest, ResearchAllKeepsTheHullsUnlocked) {
    researchAcceleratedStart(99);
    researchEndTurn();
    for (const CResearchEffect& e : ResearchEffect)
        if (e.unlockhull_cat) {
            EXPECT_EQ(ShipDesign[(size_t)shipdesignFind(e.unlockhull_cat, e.unlockhull_number)].unlocked, 1) << e.name;
        }
}

TEST_F(ResearchTurnTest, EmptyQueueNoticeNamesTheFieldsWithoutAQueue) {
    Settings.disableresearchemptyqueuewarning = 0;
    // Fields 1, 3 and 4 count as queued: field 4 through its second entry after the head's
    // position is cleared. The notice therefore names only fields 2 and 5, in field order.
    researchQueueAdd(empireTech(1, 1));
    researchQueueAdd(empireTech(3, 1));
    // A queue without a head still counts as queued.
    researchQueueAdd(empireTech(4, 1));
    researchQueueAdd(empireTech(4, 1) + 1);
    Research[(size_t)empireTech(4, 1)].queue = 0;
    researchEndTurn();
    const int r = empireFindReport("No research queued");
    ASSERT_GT(r, 0);
    EXPECT_EQ(ReportPage.rep[r].type, REPORT_RESEARCH);
    EXPECT_EQ(ReportPage.rep[r].text,
              "No research queued in fields: Energy Sociology. You can disable this notice in options.");
    // After the reports are cleared and the warning is disabled again, the next turn must post no
    // notice.
    reportsClearAll();
    Settings.disableresearchemptyqueuewarning = 1;
    researchEndTurn();
    EXPECT_EQ(empireFindReport("No research queued"), 0);
}

// Queue and focus rules of the Research page.
TEST_F(ResearchTest, QueueLegalityFollowsResearchedAndQueuedLevels) {
    // At field level 2, raising the queued level makes level 3 queueable but not level 4. Queueing
    // l3 raises the queued level at once, so l4 becomes legal. Cancelling l3 puts the queued level
    // back to 0.
    ResearchField[1].level = 2;
    const int l3 = empireTech(1, 3), l4 = empireTech(1, 4);
    researchRaiseQueuedLevel(1);
    EXPECT_EQ(researchIsIllegal(l3), 0);
    EXPECT_EQ(researchIsIllegal(l4), 1);
    EXPECT_EQ(researchQueueAdd(l4), 0);
    EXPECT_EQ(researchQueueAdd(l3), 1);
    EXPECT_EQ(researchIsIllegal(l4), 0); // in the same frame
    EXPECT_EQ(researchQueueAdd(l3), 0);  // already queued
    EXPECT_EQ(researchQueueCancel(l3), 1);
    EXPECT_EQ(ResearchField[1].queuedlevel, 0);
    researchRaiseQueuedLevel(1);
    EXPECT_EQ(researchIsIllegal(l4), 1);
    // A researched technology and an unused id such as 49 cannot be queued.
    Research[(size_t)l3].active = 1;
    EXPECT_EQ(researchQueueAdd(l3), 0); // researched
    EXPECT_EQ(researchQueueAdd(49), 0); // unused id
}

// Cancelling the second of three entries clears both it and the third. The field's queued level
// then falls back to the remaining head's level.
TEST_F(ResearchTest, CancelDropsTheEntryAndEverythingAfterIt) {
    const std::vector<int> techs = researchFieldTechnologies(2);
    ASSERT_GE(techs.size(), 3u);
    for (int i = 0; i < 3; i++) ASSERT_EQ(researchQueueAdd(techs[(size_t)i]), 1);
    EXPECT_EQ(Research[(size_t)techs[2]].queue, 3);
    EXPECT_EQ(researchQueueHead(2), techs[0]);
    researchQueueCancel(techs[1]);
    EXPECT_EQ(Research[(size_t)techs[0]].queue, 1);
    EXPECT_EQ(Research[(size_t)techs[1]].queue, 0);
    EXPECT_EQ(Research[(size_t)techs[2]].queue, 0);
    EXPECT_EQ(ResearchField[2].queuedlevel, Research[(size_t)techs[0]].level);
}

TEST_F(ResearchTest, FieldTechnologiesAreOrderedByLevelThenId) {
    for (int f = 1; f <= 5; f++) {
        const std::vector<int> ids = researchFieldTechnologies(f);
        for (size_t i = 1; i < ids.size(); i++) {
            const CResearch& a = Research[(size_t)ids[i - 1]];
            const CResearch& b = Research[(size_t)ids[i]];
            // Only adjacent pairs are compared, which is enough to prove the whole list is
            // ordered.
            EXPECT_TRUE(a.level < b.level || (a.level == b.level && ids[i - 1] < ids[i]));
        }
    }
}

// The second argument selects primary (2) or secondary (1), and shares are recomputed at once.
// Making the secondary field 2 primary moves primary away from field 1, giving 50 % and 12 % for
// the others. A second click clears it back to 20 %. Setting field 5 secondary after field 4 takes
// secondary from field 4.
TEST_F(ResearchTest, FocusButtonsMoveAndToggleTheFocus) {
    Game.researchpointsmodifier = 0;
    Owner[PLAYEROWNERID].numplanet = 20;
    Owner[PLAYEROWNERID].pop = 10000;
    for (int f = 1; f <= 5; f++) ResearchField[(size_t)f].focus = 0;
    ResearchField[1].focus = 2;
    ResearchField[2].focus = 1;
    researchToggleFocus(2, 2); // the secondary field becomes primary, nothing is secondary
    EXPECT_EQ(ResearchField[1].focus, 0);
    EXPECT_EQ(ResearchField[2].focus, 2);
    EXPECT_EQ(ResearchField[2].respointspercent, 50);
    EXPECT_EQ(ResearchField[3].respointspercent, 12);
    researchToggleFocus(2, 2); // clicking it again takes it back
    EXPECT_EQ(ResearchField[2].focus, 0);
    EXPECT_EQ(ResearchField[2].respointspercent, 20);
    researchToggleFocus(4, 1);
    researchToggleFocus(5, 1);
    EXPECT_EQ(ResearchField[4].focus, 0);
    EXPECT_EQ(ResearchField[5].focus, 1);
}

} // namespace
