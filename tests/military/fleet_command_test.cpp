// The player's orders on the fleet screens as plain functions: the move order
// table, the squadron panel's selection, tonnage bands, fleet selection and
// squadron creation, ship states, the shipyard's costs, quotas, refund and
// per-design counts, and the officers' gallery and summons.
#include "military/fleet_command.h"

#include "court/personnel_records.h"
#include "empire/victory.h"
#include "military/shipyard.h"
#include "military/squadrontravel.h"
#include "model/planet.h"
#include "tests/battle/forces_fixture.h"

#include <vector>

namespace {

class FleetCommandTest : public ForcesTest {};

// Counts the live ships (status above 0) of one squadron and design; each true comparison adds 1.
int shipsOfDesign(int squadron, int design) {
    int n = 0;
    for (const CShip& sh : Ship) n += sh.status > 0 && sh.squadron == squadron && sh.design == design;
    return n;
}

// Puts every live ship of a squadron into the same order, eta and damage in one call.
void setShipOrders(int squadron, int order, int eta, int damaged = 0) {
    for (CShip& sh : Ship)
        if (sh.status > 0 && sh.squadron == squadron) {
            sh.order = order;
            sh.eta = eta;
            sh.damaged = (signed char)damaged;
        }
}

} // namespace

TEST_F(FleetCommandTest, MoveOrderTableAllowsAndRefusesWithReasons) {
    // Planets 1-6 in a row: 4 held by an owner in truce, 5 unexplored, 6 cut off.
    Planet[4].owner = 7;
    Diplomacy[PLAYEROWNERID][7].truce = 1;
    Planet[5].exploration = 0;
    Planet[5].connectstrength[1] = 0;
    Planet[6].connectstrength[0] = 0;
    Planet[6].exploration = 1;
    const int here = forcesSquadron(PLAYEROWNERID, 2, 1, 2);
    const int warp = forcesSquadron(PLAYEROWNERID, 2, 1, 2);
    Military[warp].intransit = 1;
    Military[warp].planetsrc = 2;
    Military[warp].planetdst = 3;
    const int arriving = forcesSquadron(PLAYEROWNERID, 1, 1, 2);
    squadronGiveMoveOrder(arriving, 2);
    const int autonomous = forcesSquadron(PLAYEROWNERID, 2, 1, 2, 3);
    Fleet[3].aicontrol = 1;
    const int foreign = forcesSquadron(5, 2, 1, 2);

    // Rows give squadron, target, expected code and whether the cursor may offer the order. Target
    // 2 is the squadron's own planet and cancels, target 0 counts as unexplored, the cut-off
    // planet still gets the cursor, and id 0 is treated like a foreign squadron.
    struct {
        int mid, target, code, cursor;
    } cases[] = {
        {here, 3, MOVEORDER_ALLOWED, 1},       {here, 1, MOVEORDER_ALLOWED, 1},
        {here, 2, MOVEORDER_CANCEL, 1},        {here, 5, MOVEORDER_UNEXPLORED, 0},
        {here, 0, MOVEORDER_UNEXPLORED, 0},    {here, 4, MOVEORDER_TRUCE, 0},
        {here, 6, MOVEORDER_UNREACHABLE, 1},   {warp, 1, MOVEORDER_INWARP, 0},
        {arriving, 3, MOVEORDER_ARRIVING, 1},  {autonomous, 3, MOVEORDER_AUTONOMOUS, 0},
        {foreign, 3, MOVEORDER_NOSQUADRON, 0}, {0, 3, MOVEORDER_NOSQUADRON, 0},
    };
    for (const auto& c : cases) {
        int code = squadronMoveOrderCheck(c.mid, c.target, 2);
        EXPECT_EQ(code, c.code) << c.mid << "->" << c.target;
        EXPECT_EQ(squadronMoveOrderCursorAllowed(code), c.cursor) << c.mid << "->" << c.target;
        // Codes above MOVEORDER_CANCEL are refusals and must carry text; ALLOWED and CANCEL must
        // come back empty.
        EXPECT_EQ(squadronMoveOrderRefusal(code)[0] != 0, code > MOVEORDER_CANCEL);
    }

    // Refused orders change nothing; the unreachable one does not land a
    // squadron with a travel time of -1.
    Game.turn = 5;
    // Each refused target is tried on the same squadron and must leave its destination and eta at
    // 0.
    for (int target : {4, 5, 6}) {
        EXPECT_NE(squadronPanelOrder(here, target, 2), MOVEORDER_ALLOWED);
        EXPECT_EQ(Military[here].planetdst, 0);
        EXPECT_EQ(Military[here].eta, 0);
    }
    EXPECT_EQ(squadronPanelOrder(arriving, 3, 2), MOVEORDER_ARRIVING);
    EXPECT_EQ(Military[arriving].planetdst, 2);

    // With the turn at 5, the order from planet 2 to 3 stores both ends and an eta of 6.
    EXPECT_EQ(squadronPanelOrder(here, 3, 2), MOVEORDER_ALLOWED);
    EXPECT_EQ(Military[here].planetsrc, 2);
    EXPECT_EQ(Military[here].planetdst, 3);
    EXPECT_EQ(Military[here].eta, 6);
    EXPECT_EQ(PlanetCache[3].statusmapmilitarycache, 0);
    // A right-click on its own planet cancels the order.
    EXPECT_EQ(squadronPanelOrder(here, 2, 2), MOVEORDER_CANCEL);
    EXPECT_EQ(Military[here].planetdst, 0);
    EXPECT_EQ(Military[here].planetsrc, 0);
    EXPECT_EQ(Military[here].eta, 0);
}

// The expected order is a and b, then arriving and inwarphere, although arriving was created
// before b. Leaving is heading away, and the foreign squadron, the defence and the disbanded one
// are left out. Starting from {99, 98} shows that old contents are replaced.
TEST_F(FleetCommandTest, SelectionListsThoseHereFirstThenTheArrivingOnes) {
    const int a = forcesSquadron(PLAYEROWNERID, 2, 1, 1);
    const int arriving = forcesSquadron(PLAYEROWNERID, 1, 1, 1);
    squadronGiveMoveOrder(arriving, 2);
    const int b = forcesSquadron(PLAYEROWNERID, 2, 1, 1);
    const int leaving = forcesSquadron(PLAYEROWNERID, 2, 1, 1);
    Military[leaving].intransit = 1;
    Military[leaving].planetdst = 3;
    const int inwarphere = forcesSquadron(PLAYEROWNERID, 3, 1, 1);
    Military[inwarphere].intransit = 1;
    Military[inwarphere].planet = 0;
    Military[inwarphere].planetdst = 2;
    forcesSquadron(5, 2, 1, 1);            // foreign
    forcesDefence(PLAYEROWNERID, 2, 4, 1); // a defence, not a squadron
    const int gone = forcesSquadron(PLAYEROWNERID, 2, 1, 0);
    militaryDisband(gone);

    std::vector<int> group = {99, 98};
    flotillaBuildSelection(2, group);
    EXPECT_EQ(group, (std::vector<int>{a, b, arriving, inwarphere}));
    flotillaBuildSelection(0, group);
    EXPECT_TRUE(group.empty());
}

TEST(FlotillaTonnage, BandsByTheThreeLimits) {
    const struct {
        int tonnage, band;
    } cases[] = {{0, 0}, {100, 0}, {101, 1}, {200, 1}, {201, 2}, {300, 2}, {301, 3}, {100000, 3}};
    for (const auto& c : cases) EXPECT_EQ(flotillaTonnageBand(c.tonnage, 100, 200, 300), c.band) << c.tonnage;
}

TEST_F(FleetCommandTest, OnlyTheNineFleetsAreShownAndStaleDetailsShowNone) {
    for (int f : {-1, 0, 10}) EXPECT_EQ(fleetIsSelectable(f), 0) << f;
    for (int f : {1, 9}) EXPECT_EQ(fleetIsSelectable(f), 1) << f;
    const int s = forcesSquadron(PLAYEROWNERID, 1, 1, 0, 4);
    EXPECT_EQ(fleetOfSquadronForDetails(s), 4);
    // The selection cleared or disbanded at the end of turn: the dummy military is not fleet 0's.
    EXPECT_EQ(fleetOfSquadronForDetails(0), 0);
    militaryDisband(s);
    EXPECT_EQ(fleetOfSquadronForDetails(s), 0);
    EXPECT_EQ(fleetOfSquadronForDetails(Fleet[2].reservemilitaryid), 2);
}

// Money 0 is still accepted; only -1 gives DEBT below. After the first squadron,
// fleetSquadronCount reads 1, so the reserve is not counted.
TEST_F(FleetCommandTest, CreatingSquadronsUpToTwentyTwoWithReasons) {
    Fleet[1].hq = 1;
    Game.money = 0;
    EXPECT_EQ(fleetCreateSquadronCheck(0), CREATESQUADRON_NOFLEET);
    EXPECT_EQ(fleetCreateSquadron(0), 0);
    const int id = fleetCreateSquadron(1);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Military[id].planet, 1);
    EXPECT_EQ(Military[id].fleet, 1);
    EXPECT_STREQ(Military[id].name, "101.");
    EXPECT_EQ(fleetSquadronCount(1), 1);

    Game.money = -1;
    EXPECT_EQ(fleetCreateSquadronCheck(1), CREATESQUADRON_DEBT);
    Game.money = 10;
    Fleet[1].aicontrol = 1;
    EXPECT_EQ(fleetCreateSquadron(1), 0);
    EXPECT_EQ(fleetCreateSquadronCheck(1), CREATESQUADRON_AUTONOMOUS);
    Fleet[1].aicontrol = 0;
    Fleet[2].hq = 0;
    EXPECT_EQ(fleetCreateSquadronCheck(2), CREATESQUADRON_NOHQ);

    // The reserve and 20 squadrons leave room for one more; then the fleet is full.
    for (int k = 1; k < 20; k++) ASSERT_GT(fleetCreateSquadron(1), 0);
    std::vector<int> list;
    fleetMilitaries(1, list);
    // One squadron from earlier plus 19 here make 20, which is 21 militaries with the reserve
    // listed first. One more is allowed, and then 21 squadrons fill the fleet.
    EXPECT_EQ(list.size(), 21u);
    EXPECT_EQ(list.front(), Fleet[1].reservemilitaryid);
    EXPECT_EQ(fleetCreateSquadronCheck(1), CREATESQUADRON_OK);
    ASSERT_GT(fleetCreateSquadron(1), 0);
    EXPECT_EQ(fleetCreateSquadronCheck(1), CREATESQUADRON_FULL);
    EXPECT_EQ(fleetSquadronCount(1), 21);
}

// At turn 10 only an eta of 11 counts as next turn. t's 2 ships are next, u's 2 (eta 13) only in
// transit, and the eta 12 shipyard move adds nothing next. Active holds only s's 3, not the
// reserve's, and fleet 2's squadron is ignored.
TEST_F(FleetCommandTest, ShipStatesCountedWithNextTurnArrivals) {
    Game.turn = 10;
    const int s = forcesSquadron(PLAYEROWNERID, 1, 1, 3);
    const int t = forcesSquadron(PLAYEROWNERID, 1, 1, 2);
    setShipOrders(t, SHIPORDER_MOVETOSQUADRON, 11);
    const int u = forcesSquadron(PLAYEROWNERID, 1, 1, 2);
    setShipOrders(u, SHIPORDER_MOVETOSQUADRON, 13);
    const int reserve = Fleet[1].reservemilitaryid;
    militaryAddForces(reserve, 1, 4, SHIPORDER_ACTIVE);
    militaryAddForces(reserve, 1, 2, SHIPORDER_INPRODUCTION);
    for (CShip& sh : Ship)
        if (sh.order == SHIPORDER_INPRODUCTION) sh.eta = 11;
    const int r = forcesSquadron(PLAYEROWNERID, 1, 1, 3);
    // Every ship of r has eta 11 and damage 3, yet repairnext expects 1: only the ship given
    // damage 1 finishes next turn.
    setShipOrders(r, SHIPORDER_INREPAIR, 11, 3);
    Ship.back().damaged = 1; // one repair ends next turn by its damage, whatever the date
    const int y = forcesSquadron(PLAYEROWNERID, 1, 1, 1);
    setShipOrders(y, SHIPORDER_MOVETOSHIPYARD, 12);
    forcesSquadron(PLAYEROWNERID, 1, 1, 5, 2); // another fleet's
    (void)s;

    const CFleetShipStates st = fleetCountShipStates(1, Game.turn);
    EXPECT_EQ(st.active, 3);
    EXPECT_EQ(st.tosquadron, 4);
    EXPECT_EQ(st.tosquadronnext, 2);
    EXPECT_EQ(st.reserve, 4);
    EXPECT_EQ(st.production, 2);
    EXPECT_EQ(st.productionnext, 2);
    EXPECT_EQ(st.repair, 3);
    EXPECT_EQ(st.repairnext, 1);
    EXPECT_EQ(st.toshipyard, 1);
    EXPECT_EQ(st.toshipyardnext, 0);
    EXPECT_EQ(st.inactive(), 1 + 2 + 3 + 4);
}

// From a base cost of 10, each deposit takes 2%: 1 gives 9.8, 3 give 9.4, and 5 and 7 both give 9.
TEST_F(FleetCommandTest, UnitCostTableOfTheShipyardPage) {
    CShipDesign& d = ShipDesign[1];
    d.cost = 10;
    for (int& b : d.bonus) b = 0;
    // Lithocite deposits take 2% each, at most 10%: 7 count as 5.
    const struct {
        int lithocite;
        float cost;
    } cases[] = {{0, 10}, {1, 9.8f}, {3, 9.4f}, {5, 9}, {7, 9}};
    for (const auto& c : cases) {
        Owner[PLAYEROWNERID].resource[RESOURCE_SHIPCONSTRUCTIONBONUS] = c.lithocite;
        EXPECT_FLOAT_EQ(shipyardShipCost(1), c.cost) << c.lithocite;
    }
    Owner[PLAYEROWNERID].resource[RESOURCE_SHIPCONSTRUCTIONBONUS] = 0;
    // The doubled-cost bonus gives 20. With the capital-ship perk, size classes 4 and 5 pay 19, 5%
    // less, while class 3 keeps 20.
    d.bonus[SHIPBONUS_COSTDOUBLED] = 1;
    EXPECT_FLOAT_EQ(shipyardShipCost(1), 20);
    Game.empireperk[EMPIREPERK_COSTREDUCTIONCAPITALSHIPS] = 1;
    for (int sc : {3, 4, 5}) {
        d.sizeclass = (char)sc;
        EXPECT_FLOAT_EQ(shipyardShipCost(1), sc == 3 ? 20.0f : 19.0f) << sc;
    }
}

TEST_F(FleetCommandTest, QuotaStepsClampAndRowsAppearOnFirstSelection) {
    const struct {
        int quota, dir, shift, result;
    } cases[] = {{0, -1, 0, 0}, {7, -1, 1, 0}, {0, 1, 1, 10}, {5, 1, 0, 6}, {15, -1, 1, 5}, {3, -1, 0, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(fleetQuotaStep(c.quota, c.dir, c.shift), c.result) << c.quota << " " << c.dir << " " << c.shift;

    const int design = 2;
    ASSERT_LT(fleetShipDesignFind(7, design), 0);
    const size_t before = FleetShipDesign.size();
    // The first call appends a row with quota 0 and status 1. Calling again returns the same row
    // instead of adding a second one.
    const int r = fleetQuotaRowFindOrAdd(7, design);
    ASSERT_GE(r, 0);
    EXPECT_EQ(FleetShipDesign.size(), before + 1);
    EXPECT_EQ(FleetShipDesign[r].reqpersquadron, 0);
    EXPECT_EQ(FleetShipDesign[r].status, 1);
    EXPECT_EQ(fleetQuotaRowFindOrAdd(7, design), r);
    // Ids from a damaged save name no row.
    for (int bad : {0, -3, 256, (int)ShipDesign.size()}) EXPECT_EQ(fleetQuotaRowFindOrAdd(7, bad), -1) << bad;
    EXPECT_EQ(fleetQuotaRowFindOrAdd(0, design), -1);
}

// The reserve gets 1 ship in production and 1 in repair besides s's 3, so 5 ships at half of 10
// refund 25 despite the doubled-cost bonus. Fleet 2's 4 ships and s's 2 ships of design 2 are
// kept.
TEST_F(FleetCommandTest, DecommissionRefundsHalfTheBaseCostOfEveryShipOfTheHull) {
    const int D = 1;
    ShipDesign[D].cost = 10;
    ShipDesign[D].bonus[SHIPBONUS_COSTDOUBLED] = 1; // the refund uses the base cost
    const int s = forcesSquadron(PLAYEROWNERID, 1, D, 3);
    militaryAddForces(s, 2, 2, SHIPORDER_ACTIVE);
    const int reserve = Fleet[1].reservemilitaryid;
    militaryAddForces(reserve, D, 1, SHIPORDER_INPRODUCTION);
    militaryAddForces(reserve, D, 1, SHIPORDER_INREPAIR);
    const int other = forcesSquadron(PLAYEROWNERID, 1, D, 4, 2);
    militaryUpdateAll();

    EXPECT_FLOAT_EQ(fleetDecommissionRefund(1, D), 25);
    EXPECT_FLOAT_EQ(fleetDecommissionRefund(1, 300), 0);
    Game.minerals = 100;
    EXPECT_FLOAT_EQ(fleetDecommission(1, D), 25);
    // The refund is added to minerals, 100 + 25 = 125, and s's ship count drops to its 2 remaining
    // ships.
    EXPECT_FLOAT_EQ(Game.minerals, 125);
    EXPECT_EQ(shipsOfDesign(s, D), 0);
    EXPECT_EQ(shipsOfDesign(s, 2), 2);
    EXPECT_EQ(shipsOfDesign(other, D), 4);
    EXPECT_EQ(Military[s].ships, 2);
    // Nothing left to scrap: only the recount.
    EXPECT_FLOAT_EQ(fleetDecommission(1, D), 0);
    EXPECT_FLOAT_EQ(Game.minerals, 125);
}

TEST_F(FleetCommandTest, YardCountsSkipDesignIdsOutsideTheTables) {
    // All five yard ships get eta 4, the turn after 3; ships 0 and 1 then get ids outside the
    // tables and ship 2 eta 9. The totals still count all 3 in production, 2 of them next turn,
    // but productionof[1] holds only ship 2.
    Game.turn = 3;
    const int reserve = Fleet[1].reservemilitaryid;
    militaryAddForces(reserve, 1, 3, SHIPORDER_INPRODUCTION);
    militaryAddForces(reserve, 2, 2, SHIPORDER_INREPAIR);
    for (CShip& sh : Ship) sh.eta = 4;
    Ship[0].design = 300; // from a damaged save
    Ship[1].design = -5;
    Ship[2].eta = 9;
    CFleetYardCounts c;
    fleetCountYard(1, Game.turn, c);
    EXPECT_EQ(c.production, 3);
    EXPECT_EQ(c.productionnext, 2);
    EXPECT_EQ(c.productionof[1], 1);
    EXPECT_EQ(c.repair, 2);
    EXPECT_EQ(c.repairnext, 2);
    EXPECT_EQ(c.repairof[2], 2);
}

TEST(FleetWords, UpkeepColoursAndNames) {
    const char* words[] = {"None", "Low", "Mid", "High", "MAX", "MAX"};
    for (int t = 0; t < 6; t++) EXPECT_STREQ(fleetUpkeepWord(t), words[t]) << t;
    // With the last argument 0, 100 rises to 110 and 5 falls to 0. With it 1, 200 stops at 255.
    EXPECT_EQ(fleetColourStep(200, 1, 1), 255);
    EXPECT_EQ(fleetColourStep(5, -1, 0), 0);
    EXPECT_EQ(fleetColourStep(100, 1, 0), 110);
    EXPECT_EQ(fleetColourStep(120, -1, 1), 10);
    EXPECT_EQ(fleetBorderGuardName(1), "Border Guard Red");
    EXPECT_EQ(fleetBorderGuardName(5), "Border Guard Orange");
    EXPECT_EQ(fleetBorderGuardName(6), "Auxiliary Border Guard");
}

TEST_F(FleetCommandTest, OfficerGalleryPagesCountTheCommodoresItShows) {
    // Personnel[0] stays a default entry, so officials get ids from 1. fleetCommodores(1) keeps
    // the 11 of fleet 1 and leaves out fleet 2's commodore and the admiral.
    Personnel.assign(1, CPersonnel());
    auto official = [](int fleet, int office, int squadron) {
        CPersonnel p;
        p.status = 1;
        p.fleet = fleet;
        p.office = office;
        p.squadron = squadron;
        Personnel.push_back(p);
        return (int)Personnel.size() - 1;
    };
    // One free commodore with a lower id than ten commanding ones.
    official(1, OFFICE_COMMODORE, 0);
    for (int k = 0; k < 10; k++) official(1, OFFICE_COMMODORE, 100 + k);
    official(2, OFFICE_COMMODORE, 7);
    official(1, OFFICE_ADMIRAL, 0);
    std::vector<int> c;
    fleetCommodores(1, c);
    ASSERT_EQ(c.size(), 11u);
    // At 10 per page, 11 commodores need 2 pages. Index 10 (squadron 109) is the last commanding
    // commodore, so it falls on page 2.
    EXPECT_EQ(fleetOfficerPageCount((int)c.size()), 2);
    EXPECT_EQ(Personnel[c[10]].squadron, 109); // the last commanding one is on page 2, not lost
    const struct { int n, pages; } counts[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {20, 2}, {21, 3}};
    for (const auto& k : counts) EXPECT_EQ(fleetOfficerPageCount(k.n), k.pages) << k.n;
    // A page below 1 becomes 1 and a page above the count becomes the count; with 0 pages the
    // result is still 1.
    const struct { int page, pages, result; } clamps[] = {{1, 0, 1}, {3, 2, 2}, {0, 2, 1}, {2, 2, 2}, {-4, 3, 1}};
    for (const auto& k : clamps) EXPECT_EQ(fleetOfficerClampPage(k.page, k.pages), k.result) << k.page;
}

TEST_F(FleetCommandTest, OneAdmiralSummonedAtATime) {
    Personnel.assign(3, CPersonnel());
    Personnel[1].status = Personnel[2].status = 1;
    Fleet[1].admiralid = 1;
    Fleet[2].admiralid = 2;
    Fleet[3].admiralid = 0;
    // Fleet 3 has no admiral, so nothing is summoned.
    EXPECT_EQ(fleetSummonAdmiral(3), 0);
    EXPECT_EQ(fleetSummonAdmiral(1), 1);
    EXPECT_EQ(Game.audiencesummonadmiral, 1);
    EXPECT_EQ(fleetAdmiralIsSummoned(1), 1);
    // Summoning fleet 2's admiral replaces fleet 1's. The game keeps one summoned id and clears
    // the earlier admiral's flag.
    EXPECT_EQ(fleetSummonAdmiral(2), 1);
    EXPECT_EQ(Game.audiencesummonadmiral, 2);
    EXPECT_EQ(Personnel[1].summoned, 0);
    EXPECT_EQ(Personnel[2].summoned, 1);
    EXPECT_EQ(fleetAdmiralIsSummoned(1), 0);
    // With an audience already held this turn, neither a cancel nor a new summons is accepted.
    Game.audiencethisturn = 1;
    EXPECT_EQ(fleetCancelSummon(2), 0);
    EXPECT_EQ(fleetSummonAdmiral(1), 0);
    Game.audiencethisturn = 0;
    // Fleet 1's admiral is no longer summoned, so only fleet 2's cancel succeeds and clears both
    // the game's id and the flag.
    EXPECT_EQ(fleetCancelSummon(1), 0);
    EXPECT_EQ(fleetCancelSummon(2), 1);
    EXPECT_EQ(Game.audiencesummonadmiral, 0);
    EXPECT_EQ(Personnel[2].summoned, 0);
}
