// Travel times along lanes (the cap of 9 and the unreachable -1), the move
// hint and the refused order, shipyard travel times and the admirals of
// autonomous fleets.
#include "military/squadrontravel.h"

#include "military/fleetsector.h"
#include "military/flotillabox.h"
#include "model/planet.h"
#include "tests/battle/forces_fixture.h"
#include "tests/support/childrun.h"

#include <algorithm>
#include <vector>

class SquadronTravelTest : public ForcesTest {
protected:
    void SetUp() override {
        ForcesTest::SetUp();
        forcesLaneLine(14);
    }
};

TEST_F(SquadronTravelTest, TravelTimeIsHopsCappedAtNineAndMinusOneWithoutRoute) {
    EXPECT_EQ(squadronCalculateETA(1, 2), 1);
    EXPECT_EQ(squadronCalculateETA(2, 2), 0);
    EXPECT_EQ(squadronCalculateETA(1, 13), 9); // 12 jumps
    EXPECT_EQ(squadronCalculateETA(1, 10), 9);
    EXPECT_EQ(squadronCalculateETA(1, 9), 8);
    // Planet 14 cut off from the rest.
    Planet[13].connectstrength[1] = 0;
    Planet[14].connectstrength[0] = 0;
    EXPECT_EQ(squadronCalculateETA(1, 14), -1);
}

TEST_F(SquadronTravelTest, MapHintAndTheRefusedOrders) {
    Planet[14].connectstrength[0] = 0;
    Planet[13].connectstrength[1] = 0;
    Planet[5].exploration = 0;
    Planet[6].owner = 7;
    Diplomacy[PLAYEROWNERID][7].truce = 1;
    struct {
        int from, to;
        const char* text;
        int red;
    } cases[] = {
        {1, 13, "ETA 9 turns", 200}, {1, 2, "ETA 1 turns", 200}, {2, 2, "", 200},
        {0, 3, "[ERROR]", 200},      {1, 5, "Unexplored", 0},    {1, 6, "Truce - movement not allowed", 0},
        {1, 14, "No route", 0},
    };
    for (const auto& c : cases) {
        int rgb[3];
        EXPECT_STREQ(squadronMapETAText(c.from, c.to, rgb), c.text) << c.from << "->" << c.to;
        EXPECT_EQ(rgb[1], c.red) << c.text;
    }
    // The rules that override the figure never run the route search.
    for (int p = 1; p < PLANET_NUM; p++) Planet[p].pathfinding = 77;
    int rgb[3];
    squadronMapETAText(1, 5, rgb);
    squadronMapETAText(1, 6, rgb);
    EXPECT_EQ(Planet[1].pathfinding, 77);

    Game.turn = 4;
    int sq = forcesSquadron(PLAYEROWNERID, 1, 1, 2);
    for (int to : {5, 6, 14, 0}) {
        EXPECT_EQ(squadronGiveMoveOrder(sq, to), 0) << to;
        EXPECT_EQ(Military[sq].planetdst, 0);
    }
    ASSERT_EQ(squadronGiveMoveOrder(sq, 13), 1);
    EXPECT_EQ(Military[sq].planetdst, 13);
    EXPECT_EQ(Military[sq].planetsrc, 1);
    EXPECT_EQ(Military[sq].eta, 13);
    ASSERT_EQ(squadronGiveMoveOrder(sq, 1), 1); // back to its own planet: the move is cancelled
    EXPECT_EQ(Military[sq].planetdst, 0);
    Fleet[1].aicontrol = 1;
    EXPECT_EQ(squadronGiveMoveOrder(sq, 2), 0);
    Fleet[1].aicontrol = 0;
    Military[sq].intransit = 1;
    EXPECT_EQ(squadronGiveMoveOrder(sq, 2), 0);
}

TEST_F(SquadronTravelTest, ShipyardTravelTimeIsTheFartherEndOrOneWhenAutonomous) {
    Planet[2].shipyardtraveltime = 2;
    Planet[3].shipyardtraveltime = 4;
    Planet[4].shipyardtraveltime = 3;
    int sq = forcesSquadron(PLAYEROWNERID, 2, 1, 1);
    squadronUpdateShipyardTravelTime(sq);
    EXPECT_EQ(Military[sq].shipyardtraveltime, 2);
    Military[sq].planet = 0; // in warp from 3 to 4
    Military[sq].planetsrc = 3;
    Military[sq].planetdst = 4;
    squadronUpdateShipyardTravelTime(sq);
    EXPECT_EQ(Military[sq].shipyardtraveltime, 4);
    Fleet[1].aicontrol = 1;
    squadronUpdateShipyardTravelTime(sq);
    EXPECT_EQ(Military[sq].shipyardtraveltime, 1);
}

TEST_F(SquadronTravelTest, AdmiralsKeepOneSquadronOnEveryHeldBorderPlanet) {
    // Five planets: the capital in the middle, one per sector around it.
    forcesLaneLine(5);
    const int xy[6][2] = {{0, 0}, {1000, 1000}, {1000, 300}, {1700, 1000}, {1000, 1700}, {300, 1000}};
    for (int p = 1; p <= 5; p++) {
        Planet[p].x = xy[p][0];
        Planet[p].y = xy[p][1];
        Planet[p].owner = Planet[p].spaceowner = PLAYEROWNERID;
        PlanetOwner[p][PLAYEROWNERID].borderdistance = p == 1 ? 2 : 1;
    }
    Planet[4].spaceowner = PIRATEOWNERID; // the south orbit is lost
    const int F = 3;
    Fleet[F].aicontrol = 1;
    for (char& d : Fleet[F].aidirection) d = 0;
    Fleet[F].aidirection[1] = Fleet[F].aidirection[2] = Fleet[F].aidirection[3] = 1;
    fleetUpdateAutonomousPlanetSector();
    EXPECT_EQ(PlanetCache[1].dir, 0);
    EXPECT_EQ(PlanetCache[2].dir, 1);
    EXPECT_EQ(PlanetCache[3].dir, 2);

    int atcapital = forcesSquadron(PLAYEROWNERID, 1, 1, 2, F);
    int north = forcesSquadron(PLAYEROWNERID, 2, 1, 3, F);
    int south = forcesSquadron(PLAYEROWNERID, 4, 1, 1, F);
    int warp = forcesSquadron(PLAYEROWNERID, 0, 1, 1, F); // in warp: judged where it lands
    Military[warp].intransit = 1;
    Game.turn = 10;
    Fleet[F].lastreorganize = 9;
    fleetAutonomousEndTurn();
    // Freed slots are reused by the squadron created, so count by planet.
    int at[6] = {0};
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[i].status == 1 && Military[i].fleet == F && i != warp) at[Military[i].planet]++;
    EXPECT_EQ(at[1], 0); // the capital is never guarded
    EXPECT_EQ(at[2], 1); // north stays
    EXPECT_EQ(at[3], 1); // east gets a new squadron
    EXPECT_EQ(at[4], 0); // the south orbit is lost
    EXPECT_EQ(at[5], 0); // the west is not guarded
    EXPECT_EQ(Military[north].planet, 2);
    EXPECT_EQ(Military[warp].status, 1);
    (void)atcapital;
    (void)south;
    EXPECT_EQ(Fleet[F].lastreorganize, 10); // a creation reorganises at once

    // Nothing to create: reorganised again only four turns after the last time.
    for (int t : {11, 12, 13}) {
        Game.turn = t;
        fleetAutonomousEndTurn();
        EXPECT_EQ(Fleet[F].lastreorganize, 10) << t;
    }
    Game.turn = 14;
    fleetAutonomousEndTurn();
    EXPECT_EQ(Fleet[F].lastreorganize, 14);

    FlotillaBoxInterface.planet = 2;
    FlotillaBoxInterface.group = {north};
    flotillaInterfaceEndTurn();
    EXPECT_TRUE(FlotillaBoxInterface.group.empty());
    EXPECT_EQ(FlotillaBoxInterface.planet, 2);
}

// An autonomous fleet that leaves many squadrons at once: each disband finds
// its ships and the fleet's reserve without a search of every ship and every
// military, so the turn costs the ships plus the squadrons, not their
// product (minutes here, in the child that stops it within seconds). Every
// ship of a disbanded squadron travels back to its fleet's reserve; another
// fleet's squadron keeps its own.
TEST_F(SquadronTravelTest, AnAutonomousFleetLeavesItsSquadronsAtTheCostOfTheirShips) {
    const int SQUADRONS = 30000, EACH = 10;
    expectInChild(
        [&] {
            Fleet[1].aicontrol = 1;
            Game.turn = 10;
            Fleet[1].lastreorganize = Game.turn;
            const int kept = forcesSquadron(PLAYEROWNERID, 2, 1, 3, 2);
            CShip sh;
            sh.status = 1;
            sh.design = 1;
            sh.fleet = 1;
            sh.order = SHIPORDER_ACTIVE;
            for (int i = 0; i < SQUADRONS; i++) {
                sh.squadron = forcesSquadron(PLAYEROWNERID, 2, 1, 0);
                Ship.insert(Ship.end(), (size_t)EACH, sh);
            }
            fleetAutonomousEndTurn();
            const int reserve = Fleet[1].reservemilitaryid;
            int back = 0, others = 0;
            for (const CShip& s : Ship) {
                if (s.status <= 0) continue;
                if (s.fleet == 1 && s.squadron == reserve && s.order == SHIPORDER_MOVETOSHIPYARD) back++;
                if (s.squadron == kept) others++;
            }
            EXPECT_EQ(back, SQUADRONS * EACH);
            EXPECT_EQ(others, 3);
            EXPECT_EQ(Military[(size_t)reserve].shipsplus + Military[(size_t)reserve].ships, SQUADRONS * EACH);
            EXPECT_EQ(Fleet[1].numsquadron, 0);
        },
        {10, (size_t)768 << 20, 600, "child"});
}

// An autonomous fleet that leaves 50,000 squadrons at once, linked in the
// player's list against the order of their ids (a file may hold them so):
// each leaves the list without a walk of it from its first, so the turn
// costs the squadrons, not their square (minutes here, in the child that
// stops it within seconds). The others keep their order.
TEST_F(SquadronTravelTest, AnAutonomousFleetLeavesAReversedListInOneWalk) {
    const int SQUADRONS = 50000;
    expectInChild(
        [&] {
            Fleet[1].aicontrol = 1;
            Game.turn = 10;
            Fleet[1].lastreorganize = Game.turn;
            const int kept = forcesSquadron(PLAYEROWNERID, 2, 1, 3, 2);
            std::vector<bool> gone(Military.size() + SQUADRONS, false);
            for (int i = 0; i < SQUADRONS; i++) gone[(size_t)forcesSquadron(PLAYEROWNERID, 2, 1, 0)] = true;
            std::vector<int> list = militaryOwnerList(PLAYEROWNERID);
            std::reverse(list.begin(), list.end());
            militaryRelinkOwner(PLAYEROWNERID, list);
            fleetAutonomousEndTurn();
            std::vector<int> left;
            for (int id : list)
                if (!gone[(size_t)id]) left.push_back(id);
            EXPECT_EQ(militaryOwnerList(PLAYEROWNERID), left);
            EXPECT_EQ(Owner[PLAYEROWNERID].lastownermilitary, left.back());
            EXPECT_EQ(Military[(size_t)kept].status, 1);
            EXPECT_EQ(Fleet[1].numsquadron, 0);
        },
        {10, (size_t)768 << 20, 600, "child"});
}
