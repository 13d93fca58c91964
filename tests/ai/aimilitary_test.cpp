// The computer players' unit toolbox: filling squadrons from the template,
// move orders, the defence ranking and switching an owner off.
#include "ai/aimilitary.h"
#include "model/planet.h"
#include "tests/ai/ai_fixture.h"

namespace {

TEST(AiSlotBounds, FactorsPerSlot) {
    struct {
        int slot;
        float power;
        int lo, hi;
    } cases[] = {
        {1, 1.0f, 2, 6},   {2, 1.0f, 1, 5},  {3, 1.0f, 1, 4},  {4, 1.0f, 0, 3}, {5, 1.0f, 0, 1},
        {1, 1.99f, 3, 11}, {5, 1.99f, 0, 1}, {3, 2.5f, 2, 10}, {0, 3.0f, 0, 0}, {6, 3.0f, 0, 0},
    };
    for (auto c : cases) {
        CAiSlotBounds b = aiReinforceSlotBounds(c.slot, c.power);
        EXPECT_EQ(b.lo, c.lo) << c.slot << " " << c.power;
        EXPECT_EQ(b.hi, c.hi) << c.slot << " " << c.power;
    }
}

class AiMilitary : public AiTest {};

TEST_F(AiMilitary, ReinforceDrawsEverySlotWithinItsBounds) {
    race(16);
    own(1, 16);
    shipUpdateAIDesignTemplate();
    const COwner& w = Owner[16];
    const int designs[5] = {w.shipdesign1, w.shipdesign2, w.shipdesign3, w.shipdesign4, w.shipdesign5};
    for (int seed = 1; seed <= 20; seed++) {
        setRandomSeed(seed);
        int id = aiCreateMilitary(16, 1, 2.0f);
        ASSERT_GT(id, 0);
        EXPECT_EQ(Military[id].type, MILTYPE_SQUADRON);
        EXPECT_EQ(Military[id].status, 1);
        // Power 2.0 grows to 2.0..3.0: slot 1 draws 4..18, slot 5 at most 3.
        int perslot[5] = {0};
        for (int s = Military[id].firststack; s > 0; s = MilitaryStack[s].nextstack)
            for (int k = 0; k < 5; k++)
                if (MilitaryStack[s].design == designs[k]) perslot[k] += MilitaryStack[s].num;
        EXPECT_GE(perslot[0], 4);
        EXPECT_LE(perslot[0], 18);
        EXPECT_LE(perslot[4], 3);
        EXPECT_GT(Military[id].ships, 0);
    }
}

TEST_F(AiMilitary, ZeroPowerEmptyTemplateAndZeroVolumeAddNothing) {
    race(16);
    own(1, 16);
    shipUpdateAIDesignTemplate();
    int id = aiCreateMilitary(16, 1, 0.0f);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Military[id].ships, 0);
    aiReinforceMilitary(id, 0.0f); // logs the warning, adds nothing
    EXPECT_EQ(Military[id].ships, 0);

    COwner& w = Owner[16];
    w.shipdesign1 = w.shipdesign2 = w.shipdesign3 = w.shipdesign4 = w.shipdesign5 = 0;
    aiReinforceMilitary(id, 5.0f);
    EXPECT_EQ(Military[id].ships, 0);
    EXPECT_EQ(Military[id].firststack, 0) << "no empty stacks either";

    w.shipdesign1 = firstDesign();
    w.shipdesignvolume1 = 0.0f;
    aiReinforceMilitary(id, 5.0f);
    EXPECT_EQ(Military[id].ships, 0);
}

TEST_F(AiMilitary, MoveOrdersOneTurnAndRefusesUnreachableDestinations) {
    race(16);
    chain({1, 2, 3, 4});
    int id = unit(16, 1);
    aiMoveMilitary(id, 2);
    EXPECT_EQ(Military[id].planetdst, 2);
    EXPECT_EQ(Military[id].planetsrc, 1);
    EXPECT_EQ(Military[id].eta, Game.turn + 1);
    aiMoveMilitary(id, 4); // three jumps still arrive next turn
    EXPECT_EQ(Military[id].eta, Game.turn + 1);
    aiMoveMilitary(id, 1);
    EXPECT_EQ(Military[id].eta, Game.turn);

    int lost = unit(16, 1);
    aiMoveMilitary(lost, 9); // planet 9 has no lane: no route
    EXPECT_EQ(Military[lost].planetdst, 0);
    EXPECT_EQ(Military[lost].eta, 0);
}

TEST_F(AiMilitary, DefenceRanking) {
    const int o = 16;
    race(o);
    struct {
        int defence, border, safety, danger, score;
    } cases[] = {
        {0, 3, 0, 0, 0},    // nothing: never chosen
        {0, 0, 0, 0, 20},   // unreached from the border counts as near it
        {5, 3, 0, 0, 5},    // interior
        {5, 2, 0, 0, 25},   // near the border
        {5, 1, 0, 0, 50},   // on it: doubled
        {5, 1, 10, 0, 40},  // own ships: -5, safer than danger -5
        {5, 1, 200, 0, 35}, // -10 and -5
        {0, 3, 0, 10, 60},  // danger: +10 and +50
        {0, 3, 0, 200, 70}, // +20 and +50
        {0, 3, 10, 10, 5},  // equal: -5 +10
    };
    for (auto c : cases) {
        for (int n = 1; n < PLANET_NUM; n++) Planet[n].owner = 0;
        own(1, o);
        CPlanetOwner& po = PlanetOwner[1][o];
        po.defencescore = c.defence, po.borderdistance = c.border, po.sourceofsafety = c.safety,
        po.sourceofdanger = c.danger;
        // A second planet scoring one less never wins.
        own(2, o);
        PlanetOwner[2][o] = CPlanetOwner();
        PlanetOwner[2][o].defencescore = c.score - 1;
        PlanetOwner[2][o].borderdistance = 3;
        EXPECT_EQ(aiFindNextPlanetToDefend(o), c.score > 0 ? 1 : 0)
            << c.defence << " " << c.border << " " << c.safety << " " << c.danger;
    }
    // A planet already covered by a mobile defender is skipped.
    PlanetOwner[1][o].defencescore = 100;
    int id = unit(o, 1, AIUNITPURPOSE_MOBILEPROTECT);
    Military[id].aitarget = 1;
    EXPECT_NE(aiFindNextPlanetToDefend(o), 1);
    EXPECT_EQ(aiFindNextPlanetToDefend(17), 0); // holds nothing
}

TEST_F(AiMilitary, DeactivateOwnerDisbandsOnlyActiveUnits) {
    race(16);
    int a = unit(16, 1, 0, 3);
    int b = unit(16, 2, 0, 3);
    Military[b].status = 2; // not an active unit in the sense of the switch-off
    int c = unit(17, 1, 0, 3);
    aiDeactivateOwner(16);
    EXPECT_EQ(Owner[16].isactive, 0);
    EXPECT_EQ(Military[a].status, 0);
    EXPECT_EQ(Military[b].status, 2);
    EXPECT_EQ(Military[c].status, 1);
}

} // namespace
