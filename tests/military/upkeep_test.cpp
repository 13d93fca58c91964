// Ship orders through the turns (repair timing), crew, fuel, crew quality,
// the upkeep tiers and the owner summary.
#include "military/movement.h"
#include "military/upkeep.h"

#include "tests/battle/forces_fixture.h"

// Each case gives the tonnage, the free points, the expected charge and the tier reported. 350
// tons over 100 points come to 0 + 10 + 20 + 25 = 55 in tier 3, and 101 tons put one ton at 0.1,
// whose charge truncates to 0 with tier 0 reported.
TEST(Upkeep, TiersOfMaintenancePoints) {
    struct {
        int tonnage, span, cost, tiers;
    } cases[] = {
        {350, 100, 55, 3}, // 100 free, 100 at 0.1, 100 at 0.2, 50 at 0.5
        {100, 100, 0, 0},  {101, 100, 0, 0}, {110, 100, 1, 1}, {0, 100, 0, 0}, {250, 0, 125, 1},
    };
    // The tier count starts at -1, so a call that never writes it fails the check.
    for (const auto& c : cases) {
        int tiers = -1;
        EXPECT_EQ(militaryUpkeepForTonnage(c.tonnage, c.span, &tiers), c.cost) << c.tonnage;
        EXPECT_EQ(tiers, c.tiers) << c.tonnage;
    }
}

// The four slots are free, 0.1, 0.2 and 0.5 per ton. For 4300 tons over 1000 points, the last 1300
// tons cost 650, and for 35 over 10 the last 5 tons truncate to 2.
TEST(Upkeep, TonsAndCreditsOfEachTier) {
    struct {
        int tonnage, span;
        int tons[4], credits[4];
    } cases[] = {
        {500, 1000, {500, 0, 0, 0}, {0, 0, 0, 0}},
        {2500, 1000, {1000, 1000, 500, 0}, {0, 100, 100, 0}},
        {4300, 1000, {1000, 1000, 1000, 1300}, {0, 100, 200, 650}},
        {35, 10, {10, 10, 10, 5}, {0, 1, 2, 2}},
        {100, 0, {0, 0, 0, 100}, {0, 0, 0, 50}}, // no points: everything is High
        {100, -5, {0, 0, 0, 100}, {0, 0, 0, 50}},
        {-5, 100, {0, 0, 0, 0}, {0, 0, 0, 0}}, // never negative
    };
    for (const auto& c : cases) {
        int tons[4], credits[4], sum = 0;
        militaryUpkeepTiers(c.tonnage, c.span, tons, credits);
        for (int t = 0; t < 4; t++) {
            EXPECT_EQ(tons[t], c.tons[t]) << c.tonnage << " tier " << t;
            EXPECT_EQ(credits[t], c.credits[t]) << c.tonnage << " tier " << t;
            // The sum of the tier credits is checked below against the single-figure upkeep.
            sum += credits[t];
        }
        // The tooltip's lines add up to the upkeep the turn charges.
        EXPECT_EQ(militaryUpkeepForTonnage(c.tonnage, c.span, nullptr), sum) << c.tonnage;
    }
}

class UpkeepTest : public ForcesTest {};

TEST_F(UpkeepTest, CrewFuelQualityAndUpkeepOfThePlayersShips) {
    COwner& p = Owner[PLAYEROWNERID];
    p.crewusagemultiplier = 100;
    p.gasusagemultiplier = 100;
    p.crewperpop = 100;
    Game.maintenancepoints = 100;
    int frigate = 1; // Falcon, size class 2
    // A single one-ton frigate, so the totals here are for one ship.
    int sq = forcesSquadron(PLAYEROWNERID, 1, frigate, 1);
    (void)sq;
    militaryUpdateCrewAndFuelAndUpkeep();
    EXPECT_NEAR(Game.totalcrewneed, 1.0f, 1e-6); // 0.2 raised to the minimum of 1
    EXPECT_NEAR(Game.totalfuelneed, 0.04f, 1e-6);
    EXPECT_EQ(Game.totalshiptonnage, 1);

    // A cruiser carrying 4 fighters (Ariel, hull level 1) next to it.
    militaryAddForces(Fleet[1].reservemilitaryid, 6, 1, SHIPORDER_INPRODUCTION);
    // Four more frigates join the cruiser, which is still in production, in the reserve before the
    // recount.
    for (int i = 0; i < 4; i++) militaryAddForces(Fleet[1].reservemilitaryid, frigate, 1, SHIPORDER_ACTIVE);
    militaryUpdateCrewAndFuelAndUpkeep();
    EXPECT_NEAR(Game.totalcrewneed, 5 * 0.2f + 0.4f + 0.004f, 1e-5);

    // With a crew per pop of 100, a population of 5000 gives the crew of 500 that the quality
    // figure is measured against.
    p.pop = 5000; // crew 500
    // Clearing the ship list leaves exactly 500 one-ton frigates, so 500 tons meet the 100
    // maintenance points and reach the 0.5 tier.
    Ship.clear();
    for (int i = 0; i < 500; i++) militaryAddForces(Fleet[1].reservemilitaryid, frigate, 1, SHIPORDER_ACTIVE);
    militaryUpdateCrewAndFuelAndUpkeep();
    EXPECT_EQ(p.crewquality, 50);              // 10 x 500 / 100
    EXPECT_EQ(Game.shipupkeep, 10 + 20 + 100); // 500 t: free, 10, 20, 200 x 0.5
    EXPECT_EQ(Game.shipupkeeptier, 3);
}

TEST_F(UpkeepTest, RepairProductionAndArrivalTiming) {
    int reserve = Fleet[1].reservemilitaryid;
    int sq = forcesSquadron(PLAYEROWNERID, 1, 0, 0);
    Ship.clear();
    CShip repair;
    repair.status = 1;
    repair.design = 1;
    repair.fleet = 1;
    repair.squadron = reserve;
    repair.order = SHIPORDER_MOVETOSHIPYARD;
    repair.eta = 10;
    repair.damaged = 2;
    CShip build = repair;
    build.order = SHIPORDER_INPRODUCTION;
    build.eta = 12;
    build.damaged = 0;
    CShip arrive = build;
    arrive.order = SHIPORDER_MOVETOSQUADRON;
    arrive.squadron = sq;
    arrive.eta = 11;
    // The three records keep their indices 0 to 2, which the steps below read back.
    Ship = {repair, build, arrive};
    struct {
        int turn;
        int order0, damaged0, order1, order2;
    } steps[] = {
        {9, SHIPORDER_MOVETOSHIPYARD, 2, SHIPORDER_INPRODUCTION, SHIPORDER_MOVETOSQUADRON},
        {10, SHIPORDER_INREPAIR, 2, SHIPORDER_INPRODUCTION, SHIPORDER_MOVETOSQUADRON},
        {11, SHIPORDER_INREPAIR, 2, SHIPORDER_INPRODUCTION, SHIPORDER_ACTIVE},
        {12, SHIPORDER_INREPAIR, 1, SHIPORDER_ACTIVE, SHIPORDER_ACTIVE},
        {13, SHIPORDER_ACTIVE, 0, SHIPORDER_ACTIVE, SHIPORDER_ACTIVE}, // T + 2d - 1
    };
    // The turns run in order because each turn's orders and damage start from what the previous
    // turn left. Each ship changes order when the turn reaches its eta.
    for (const auto& s : steps) {
        Game.turn = s.turn;
        militaryShipMovementProductionRepairEndTurn();
        EXPECT_EQ(Ship[0].order, s.order0) << s.turn;
        EXPECT_EQ(Ship[0].damaged, s.damaged0) << s.turn;
        EXPECT_EQ(Ship[1].order, s.order1) << s.turn;
        EXPECT_EQ(Ship[2].order, s.order2) << s.turn;
    }
    // After the repair finishes, the repair ship's eta stands at 12.
    EXPECT_EQ(Ship[0].eta, 12);
}

// The squadron's 3 ships count toward the owner's totals, while the 5 ships in the reserve do not.
// The pirate's 4 ships count only for the pirate.
TEST_F(UpkeepTest, SummaryLeavesTheReservesOut) {
    forcesSquadron(PLAYEROWNERID, 1, 1, 3);
    militaryAddForces(Fleet[1].reservemilitaryid, 1, 5, SHIPORDER_ACTIVE);
    forcesDefence(PLAYEROWNERID, 1, 4, 2);
    forcesSquadron(PIRATEOWNERID, 2, 22, 4);
    militaryUpdateSummary();
    EXPECT_EQ(Owner[PLAYEROWNERID].numship, 3);
    EXPECT_EQ(Owner[PLAYEROWNERID].shiptonnage, 3);
    EXPECT_EQ(Owner[PLAYEROWNERID].numdefence, 2);
    EXPECT_EQ(Owner[PIRATEOWNERID].numship, 4);
    militaryUpdateAll();
    // With one-ton frigates, 3 squadron tons plus 5 reserve tons give 8.
    EXPECT_EQ(Fleet[1].tonnage, 8); // the reserve counts in the fleet's tonnage
}
