// Shipyard production to quotas, the reserve hand-out and the reorganisation,
// with the worked values: scores 120 vs 36, hand-out 1/5/4, reorganise sends 6.
#include "military/shipyard.h"

#include "empire/victory.h"
#include "military/upkeep.h"
#include "model/savefields.h"
#include "tests/battle/forces_fixture.h"
#include "tests/support/childrun.h"

namespace {

// Only the rows a test sets have quotas.
void clearQuotas() {
    for (CFleetShipDesign& row : FleetShipDesign) row.reqpersquadron = 0;
}

void setQuota(int fleet, int design, int quota) {
    int r = fleetShipDesignFind(fleet, design);
    if (r < 0) {
        CFleetShipDesign row;
        row.fleet = fleet;
        row.design = design;
        row.status = 1;
        FleetShipDesign.push_back(row);
        r = (int)FleetShipDesign.size() - 1;
    }
    FleetShipDesign[(size_t)r].reqpersquadron = quota;
}

int shipsOf(int squadron, int design, int order) {
    int n = 0;
    for (const CShip& sh : Ship)
        if (sh.status > 0 && sh.squadron == squadron && sh.design == design && sh.order == order) n++;
    return n;
}

int rowNum(int fleet, int design) { return FleetShipDesign[(size_t)fleetShipDesignFind(fleet, design)].num; }

} // namespace

class ShipyardTest : public ForcesTest {};

TEST_F(ShipyardTest, ProductionFillsTheBestScoreFirstAndStopsAtTheFirstUnaffordableShip) {
    const int A = 1, B = 2; // Falcon costs 10, Lance of Feri 20
    clearQuotas();
    forcesSquadron(PLAYEROWNERID, 1, 0, 0);
    forcesSquadron(PLAYEROWNERID, 1, 0, 0);
    setQuota(1, A, 20); // score 20*2/1*3 = 120
    setQuota(1, B, 6);  // score 6*2/1*3 = 36
    struct {
        float minerals;
        int wantA, wantB;
    } cases[] = {
        {10000, 40, 12}, // the first row up to its quota of 40, then the second
        {50, 5, 0},      // minerals for five Falcons only
        {405, 40, 0},    // 400 for the Falcons; 5 left, a Lance costs 20
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minerals);
        Ship.clear();
        militaryUpdateAll();
        for (CFleetShipDesign& row : FleetShipDesign) row.num = 0;
        Game.minerals = c.minerals;
        Game.shipyardcapacity = 100000;
        militaryFleetProduceEndTurn();
        int reserve = Fleet[1].reservemilitaryid;
        EXPECT_EQ(shipsOf(reserve, A, SHIPORDER_INPRODUCTION), c.wantA);
        EXPECT_EQ(shipsOf(reserve, B, SHIPORDER_INPRODUCTION), c.wantB);
        EXPECT_FLOAT_EQ(Game.lastturnmineralsuse, 10.0f * c.wantA + 20.0f * c.wantB);
        EXPECT_EQ(rowNum(1, A), c.wantA);
        for (const CFleetShipDesign& row : FleetShipDesign) EXPECT_EQ(row.planproduction, 0);
    }
}

TEST_F(ShipyardTest, CapacityPriorityAndTheCheaperRowBehindAnUnaffordableOne) {
    clearQuotas();
    forcesSquadron(PLAYEROWNERID, 1, 0, 0, 1);
    forcesSquadron(PLAYEROWNERID, 1, 0, 0, 2);
    setQuota(1, 1, 5);
    setQuota(2, 1, 5);
    Fleet[1].priority = 1;
    Fleet[2].priority = 6;
    Game.minerals = 1000;
    Game.shipyardcapacity = 30; // three Falcons
    militaryFleetProduceEndTurn();
    EXPECT_EQ(shipsOf(Fleet[2].reservemilitaryid, 1, SHIPORDER_INPRODUCTION), 3);
    EXPECT_EQ(shipsOf(Fleet[1].reservemilitaryid, 1, SHIPORDER_INPRODUCTION), 0);

    // The best row's ship (a Prometheus battleship, 50) does not fit: nothing
    // is ordered although a Falcon of the other row would.
    clearQuotas();
    Ship.clear();
    militaryUpdateAll();
    for (CFleetShipDesign& row : FleetShipDesign) row.num = 0;
    setQuota(2, 3, 5);
    setQuota(1, 1, 5);
    Game.minerals = 40;
    Game.shipyardcapacity = 1000;
    militaryFleetProduceEndTurn();
    EXPECT_EQ(Ship.size(), 0u);
}

// A file's orders at the top of the saved range, and a design that costs
// next to nothing under a quota of millions: the turn ends, the ships laid
// down stop at the turn's limit and the list of ships stays small. Each
// turn runs in a child: without the limit, it runs out of its memory or CPU
// time within seconds.
TEST_F(ShipyardTest, ATurnLaysDownNoMoreThanTheShipyardsLimit) {
    const int M = SAVE_AMOUNT_MAX;
    const float MILLIONTH = 1.0f / 1048576; // too little to take off minerals of millions
    const struct {
        int saved, quota;
        float cost, spent;
        const char* why;
    } cases[] = {
        {M, 1, 10, 0, "a file's orders of the top of the saved range"},
        {0, M, MILLIONTH, SHIPYARD_SHIPS_PER_TURN_MAX * MILLIONTH,
         "ships of next to no cost under a quota of millions"},
        {M / 2, M, MILLIONTH, SHIPYARD_SHIPS_PER_TURN_MAX * MILLIONTH, "both"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        forcesReset();
        clearQuotas();
        forcesSquadron(PLAYEROWNERID, 1, 0, 0);
        setQuota(1, 1, c.quota);
        FleetShipDesign[(size_t)fleetShipDesignFind(1, 1)].planproduction = c.saved;
        ShipDesign[1].cost = c.cost;
        Game.minerals = (float)M;
        Game.shipyardcapacity = (float)M;
        expectInChild(
            [&] {
                militaryFleetProduceEndTurn();
                EXPECT_EQ(Game.lastturnmineralsuse, c.spent); // the run orders no more than that either
                EXPECT_EQ(shipsOf(Fleet[1].reservemilitaryid, 1, SHIPORDER_INPRODUCTION), SHIPYARD_SHIPS_PER_TURN_MAX);
                EXPECT_LE(Ship.size(), (size_t)SHIPYARD_SHIPS_PER_TURN_MAX + 1);
                for (const CFleetShipDesign& row : FleetShipDesign) EXPECT_EQ(row.planproduction, 0);
            },
            CHILD_UNIT_LIMITS);
    }
}

// Quotas of millions fill the fleets turn after turn only up to what they
// may hold in all: then no ship is laid down, and a save of the game stays
// a file the game loads, however long it is played.
TEST_F(ShipyardTest, TheFleetsStopGrowingAtTheirLimit) {
    clearQuotas();
    forcesSquadron(PLAYEROWNERID, 1, 0, 0);
    setQuota(1, 1, SAVE_AMOUNT_MAX);
    const int reserve = Fleet[1].reservemilitaryid;
    CShip idle;
    idle.status = 1;
    idle.design = 1;
    idle.fleet = 1;
    idle.squadron = reserve;
    Ship.assign((size_t)SHIPYARD_SHIPS_MAX - 5, idle);
    for (int expected : {5, 0}) {
        Game.minerals = Game.shipyardcapacity = (float)SAVE_AMOUNT_MAX;
        militaryFleetProduceEndTurn();
        EXPECT_EQ(shipsOf(reserve, 1, SHIPORDER_INPRODUCTION), 5);
        EXPECT_EQ(Ship.size(), (size_t)SHIPYARD_SHIPS_MAX) << expected << " laid down";
        EXPECT_FLOAT_EQ(Game.lastturnmineralsuse, 10.0f * expected);
    }
}

// A damaged file's count of -1, in the row itself or in a stack the recount
// adds up, is no ships: the run orders up to the quota and the turn ends.
// Each run is a child's: a division by zero ends it, not the shard.
TEST_F(ShipyardTest, ACountBelowZeroIsNoShips) {
    for (bool inStack : {false, true}) {
        SCOPED_TRACE(inStack ? "a stack's count" : "the row's count");
        forcesReset();
        clearQuotas();
        const int s = forcesSquadron(PLAYEROWNERID, 1, 0, 0);
        setQuota(1, 1, 3);
        if (inStack) {
            internal_militaryAddForces(s, 1, 0, 0, 0);
            MilitaryStack[(size_t)Military[s].laststack].num = -1;
            updateShipDesignFleet(1);
        } else {
            FleetShipDesign[(size_t)fleetShipDesignFind(1, 1)].num = -1;
        }
        ASSERT_EQ(rowNum(1, 1), -1);
        Game.minerals = 1000;
        Game.shipyardcapacity = 1000;
        expectInChild(
            [] {
                militaryFleetProduceEndTurn();
                EXPECT_EQ(shipsOf(Fleet[1].reservemilitaryid, 1, SHIPORDER_INPRODUCTION), 3);
            },
            CHILD_UNIT_LIMITS);
    }
}

TEST_F(ShipyardTest, CostModifiers) {
    CShipDesign& d = ShipDesign[1];
    d.cost = 20;
    for (int& b : d.bonus) b = 0;
    d.bonus[SHIPBONUS_COSTREDUCTIONTRITANIUM] = 20;
    EXPECT_FLOAT_EQ(shipyardShipCost(1), 20);
    Owner[PLAYEROWNERID].resource[RESOURCE_TRITANIUM] = 1;
    EXPECT_FLOAT_EQ(shipyardShipCost(1), 16);
    Owner[PLAYEROWNERID].resource[RESOURCE_SHIPCONSTRUCTIONBONUS] = 9; // -2% each, at most -10%
    EXPECT_FLOAT_EQ(shipyardShipCost(1), 14.4f);
    d.bonus[SHIPBONUS_COSTDOUBLED] = 1;
    EXPECT_FLOAT_EQ(shipyardShipCost(1), 28.8f);
    Game.empireperk[EMPIREPERK_COSTREDUCTIONCAPITALSHIPS] = 1;
    EXPECT_FLOAT_EQ(shipyardShipCost(1), 28.8f); // a frigate: no capital-ship perk
    float battleship = ShipDesign[3].cost;
    EXPECT_FLOAT_EQ(shipyardShipCost(3), battleship * 0.9f * 0.95f);
}

TEST_F(ShipyardTest, HandOutEvensOutTheSquadronsAndMovesOnlyIdleShips) {
    const int D = 1;
    int s1 = forcesSquadron(PLAYEROWNERID, 1, D, 4);
    int s2 = forcesSquadron(PLAYEROWNERID, 1, 0, 0);
    int s3 = forcesSquadron(PLAYEROWNERID, 1, 0, 0);
    int reserve = Fleet[1].reservemilitaryid;
    militaryAddForces(reserve, D, 10, SHIPORDER_ACTIVE);
    militaryAddForces(reserve, 2, 3, SHIPORDER_INPRODUCTION); // promised, not moved
    Military[s2].shipyardtraveltime = 3;
    Game.turn = 7;
    militaryFleetReassignEndTurn();
    EXPECT_EQ(shipsOf(s1, D, SHIPORDER_MOVETOSQUADRON), 1);
    EXPECT_EQ(shipsOf(s2, D, SHIPORDER_MOVETOSQUADRON), 5);
    EXPECT_EQ(shipsOf(s3, D, SHIPORDER_MOVETOSQUADRON), 4);
    for (const CShip& sh : Ship)
        if (sh.squadron == s2 && sh.order == SHIPORDER_MOVETOSQUADRON) {
            EXPECT_EQ(sh.eta, 10);
        }
    EXPECT_EQ(shipsOf(reserve, 2, SHIPORDER_INPRODUCTION), 3);
    EXPECT_EQ(Military[s2].shipsplus, 5); // counts rebuilt
    EXPECT_EQ(Military[reserve].ships, 3);
}

TEST_F(ShipyardTest, ReorganiseSendsTheSurplusBack) {
    const int D = 1;
    int s1 = forcesSquadron(PLAYEROWNERID, 1, D, 10);
    int s2 = forcesSquadron(PLAYEROWNERID, 1, D, 2);
    int s3 = forcesSquadron(PLAYEROWNERID, 1, 0, 0);
    internal_militaryAddForces(s3, D, 0, -1, 0); // an empty stack of the design
    Game.turn = 20;
    Military[s1].shipyardtraveltime = 2;
    militaryFleetReorganize(1);
    EXPECT_EQ(Fleet[1].lastreorganize, 20);
    int reserve = Fleet[1].reservemilitaryid;
    EXPECT_EQ(shipsOf(reserve, D, SHIPORDER_MOVETOSHIPYARD), 6);
    EXPECT_EQ(Military[s1].ships, 4);
    EXPECT_EQ(Military[s2].ships, 2);
    EXPECT_EQ(Military[s3].ships, 0);
    for (const CShip& sh : Ship)
        if (sh.order == SHIPORDER_MOVETOSHIPYARD) {
            EXPECT_EQ(sh.eta, 22);
        }

    // Stacks at the top of the saved range in a dozen squadrons: what they
    // hold above the fleet's average passes the int range, summed. The sum
    // leaves the ships enough to keep one above the average in each squadron
    // that holds more: s1 keeps 2 of its 4 (the average is 1) and sends 2,
    // s2 keeps both. Run in a child: a sum that overflows is reported there.
    for (int i = 0; i < 12; i++) {
        CMilitaryStack& st = MilitaryStack[(size_t)Military[forcesSquadron(PLAYEROWNERID, 1, D, 1)].firststack];
        st.num = st.numplus = SAVE_AMOUNT_MAX;
    }
    expectInChild(
        [&] {
            militaryFleetReorganize(1);
            EXPECT_EQ(Military[s1].ships, 2);
            EXPECT_EQ(Military[s2].ships, 2);
            // The dozen send their one ship each.
            EXPECT_EQ(shipsOf(reserve, D, SHIPORDER_MOVETOSHIPYARD), 6 + 2 + 12);
        },
        CHILD_UNIT_LIMITS);

    // Fleet 9 works like any other; fleets 0 and 10 change nothing.
    militaryFleetReorganize(9);
    EXPECT_EQ(Fleet[9].lastreorganize, 20);
    Game.turn = 30;
    militaryFleetReorganize(0);
    militaryFleetReorganize(10);
    EXPECT_EQ(Fleet[1].lastreorganize, 20);
}

// Of a squadron's idle ships of a design, the reorganisation sends back the
// earliest records first, wherever the other squadrons' ships lie between.
TEST_F(ShipyardTest, ReorganiseSendsBackTheEarliestIdleShips) {
    const int D = 1;
    const int s1 = forcesSquadron(PLAYEROWNERID, 1, D, 5);
    const int s2 = forcesSquadron(PLAYEROWNERID, 1, D, 2);
    militaryAddForces(s1, D, 5, SHIPORDER_ACTIVE);
    internal_militaryAddForces(forcesSquadron(PLAYEROWNERID, 1, 0, 0), D, 0, -1, 0);
    std::vector<int> own; // s1's ships, in record order
    for (int i = 0; i < (int)Ship.size(); i++)
        if (Ship[(size_t)i].status > 0 && Ship[(size_t)i].squadron == s1) own.push_back(i);
    ASSERT_EQ(own.size(), 10u);
    ASSERT_GT(own[5], own[4] + 2) << "s2's ships lie between s1's";
    militaryFleetReorganize(1);
    std::vector<int> sent;
    for (int i = 0; i < (int)Ship.size(); i++)
        if (Ship[(size_t)i].order == SHIPORDER_MOVETOSHIPYARD) sent.push_back(i);
    EXPECT_EQ(sent, std::vector<int>(own.begin(), own.begin() + 6));
    EXPECT_EQ(shipsOf(s2, D, SHIPORDER_ACTIVE), 2);
}

namespace {

// Work that grows with a product of two counts takes minutes at these sizes
// in the child; linear, it takes a fraction of its limit.
const CChildLimits LINEAR_LIMITS = {10, (size_t)768 << 20, 600, "child"};

CShip idleShip(int design, int fleet, int squadron) {
    CShip sh;
    sh.status = 1;
    sh.design = design;
    sh.fleet = fleet;
    sh.squadron = squadron;
    sh.order = SHIPORDER_ACTIVE;
    return sh;
}

} // namespace

// The hand-out promises each ship to the least loaded squadron: the highest
// -((num + promised) / unitsize), the earlier squadron on a tie, never a
// score at or below -9999999 (then nothing moves at all).
TEST_F(ShipyardTest, HandOutPicks) {
    const struct {
        std::vector<int> num, unitsize;
        int ships;
        std::vector<int> promised;
    } cases[] = {
        {{4, 0, 0}, {1, 1, 1}, 10, {1, 5, 4}},
        {{0, 0}, {2, 1}, 3, {2, 1}},                             // a double unit takes two before it counts one
        {{-3, 0}, {2, 1}, 4, {4, 0}},                            // below zero the quotient truncates toward zero
        {{9999998, 0}, {1, 1}, 3, {0, 3}},                       // just above the floor: can still win, later
        {{9999999, 5}, {1, 1}, 2, {0, 2}},                       // at the floor: never wins
        {{SAVE_AMOUNT_MAX, SAVE_AMOUNT_MAX}, {1, 1}, 2, {0, 0}}, // no candidate: nothing moves
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.num));
        forcesReset();
        std::vector<int> sq;
        for (size_t i = 0; i < c.num.size(); i++) {
            sq.push_back(forcesSquadron(PLAYEROWNERID, 1, 0, 0));
            internal_militaryAddForces(sq.back(), 1, 0, 0, 0);
            Military[(size_t)sq.back()].unitsize = (char)c.unitsize[i];
        }
        const int reserve = Fleet[1].reservemilitaryid;
        for (int i = 0; i < c.ships; i++) Ship.push_back(idleShip(1, 1, reserve));
        // The counts the hand-out reads are the stacks' own (a file's).
        for (size_t i = 0; i < sq.size(); i++) MilitaryStack[(size_t)Military[(size_t)sq[i]].firststack].num = c.num[i];
        militaryFleetReassignEndTurn();
        for (size_t i = 0; i < sq.size(); i++) EXPECT_EQ(shipsOf(sq[i], 1, SHIPORDER_MOVETOSQUADRON), c.promised[i]);
    }
}

// Many squadrons in one fleet and many idle ships in its reserve: the hand-out
// costs the ships plus the squadrons, not their product.
TEST_F(ShipyardTest, HandOutCostsTheShipsPlusTheSquadrons) {
    const int SQUADRONS = 30000, SHIPS = 300000;
    expectInChild(
        [&] {
            int last = 0;
            for (int i = 0; i < SQUADRONS; i++) last = forcesSquadron(PLAYEROWNERID, 1, 0, 0);
            Ship.assign((size_t)SHIPS, idleShip(1, 1, Fleet[1].reservemilitaryid));
            militaryFleetReassignEndTurn();
            EXPECT_EQ(shipsOf(last, 1, SHIPORDER_MOVETOSQUADRON), SHIPS / SQUADRONS);
        },
        LINEAR_LIMITS);
}

// Half the squadrons of a fleet above the average, and a long list of other
// fleets' ships in front of theirs: each sends its surplus back without a
// pass over every ship of its own.
TEST_F(ShipyardTest, ReorganiseCostsTheShipsPlusTheSquadrons) {
    const int SQUADRONS = 20000, OTHERS = 1000000;
    expectInChild(
        [&] {
            Ship.assign((size_t)OTHERS, idleShip(1, 2, Fleet[2].reservemilitaryid));
            std::vector<int> rich;
            for (int i = 0; i < SQUADRONS; i++) {
                const int s = forcesSquadron(PLAYEROWNERID, 1, 1, i % 2 ? 0 : 4);
                if (i % 2)
                    internal_militaryAddForces(s, 1, 0, -1, 0);
                else
                    rich.push_back(s);
            }
            militaryFleetReorganize(1);
            EXPECT_EQ(shipsOf(Fleet[1].reservemilitaryid, 1, SHIPORDER_MOVETOSHIPYARD), SQUADRONS);
            EXPECT_EQ(Military[(size_t)rich.back()].ships, 2);
        },
        LINEAR_LIMITS);
}

// Many rows below their quota: the run orders up to the turn's limit from
// the best row without scoring every row again for every ship; and a fleet's
// recount finds each stack's row without a search of the rows.
TEST_F(ShipyardTest, ProductionAndRecountCostTheRowsPlusTheShips) {
    const int ROWS = 150000, STACKS = 100000;
    expectInChild(
        [&] {
            clearQuotas();
            forcesSquadron(PLAYEROWNERID, 1, 0, 0);
            CFleetShipDesign row;
            row.fleet = 1;
            row.design = 2;
            row.status = 1;
            row.reqpersquadron = 1000;
            row.num = 999; // a score of 1 each
            FleetShipDesign.insert(FleetShipDesign.begin(), (size_t)ROWS, row);
            setQuota(1, 1, SHIPYARD_SHIPS_PER_TURN_MAX); // the best, last of all
            ShipDesign[1].cost = 1;
            Game.minerals = Game.shipyardcapacity = (float)SAVE_AMOUNT_MAX;
            militaryFleetProduceEndTurn();
            EXPECT_EQ(shipsOf(Fleet[1].reservemilitaryid, 1, SHIPORDER_INPRODUCTION), SHIPYARD_SHIPS_PER_TURN_MAX);

            // Rows of another fleet in front of fleet 3's, and many stacks of fleet 3.
            for (CFleetShipDesign& r : FleetShipDesign) r.fleet = 2;
            const int sq = forcesSquadron(PLAYEROWNERID, 1, 0, 0, 3);
            for (int i = 0; i < STACKS; i++) {
                CMilitaryStack st;
                st.status = 1;
                st.fleet = 3;
                st.squadron = sq;
                st.design = 1 + i % 3;
                st.num = 1;
                MilitaryStack.push_back(st);
            }
            updateShipDesignFleet(3);
            EXPECT_EQ(rowNum(3, 1) + rowNum(3, 2) + rowNum(3, 3), STACKS);
        },
        LINEAR_LIMITS);
}

// A turn's worth of rows with orders from the file, and many stacks: each
// row's ships go to its fleet's reserve, and the fleet's rows count them,
// without a search of every military, stack and row for each row.
TEST_F(ShipyardTest, OrdersCostTheRowsPlusTheStacks) {
    const int STACKS = 200000;
    expectInChild(
        [&] {
            clearQuotas();
            const int sq = forcesSquadron(PLAYEROWNERID, 1, 0, 0, 3);
            CMilitaryStack st;
            st.status = 1;
            st.fleet = 3;
            st.squadron = sq;
            st.design = 2;
            st.num = 1;
            MilitaryStack.insert(MilitaryStack.end(), (size_t)STACKS, st);
            CFleetShipDesign row;
            row.fleet = 1;
            row.design = 1;
            row.status = 1;
            row.planproduction = 1;
            FleetShipDesign.insert(FleetShipDesign.end(), (size_t)SHIPYARD_SHIPS_PER_TURN_MAX, row);
            Game.minerals = 0;
            militaryFleetProduceEndTurn();
            const int reserve = Fleet[1].reservemilitaryid;
            EXPECT_EQ(shipsOf(reserve, 1, SHIPORDER_INPRODUCTION), SHIPYARD_SHIPS_PER_TURN_MAX);
            int inFleet = 0;
            for (const CMilitaryStack& s : MilitaryStack)
                if (s.status != 0 && s.fleet == 1 && s.design == 1) inFleet += s.num + s.numplus;
            EXPECT_EQ(rowNum(1, 1), inFleet);
            EXPECT_GE(inFleet, SHIPYARD_SHIPS_PER_TURN_MAX);
            for (const CFleetShipDesign& r : FleetShipDesign) EXPECT_EQ(r.planproduction, 0);
        },
        LINEAR_LIMITS);
}
