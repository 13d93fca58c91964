// Owner-level turn updates: communication range, space control, owner
// statistics, corruption and the court's vacant seats.
#include "economy/endturn.h"
#include "economy/ownerupdate.h"
#include "economy/vacantposts.h"
#include "military/military.h"
#include "model/planet.h"
#include "tests/economy/economy_fixture.h"
#include "tests/support/childrun.h"

namespace {

class OwnerTurnTest : public EconomyTest {};

TEST_F(OwnerTurnTest, CommunicationBands) {
    const int R = 100;
    const struct { int d, band; } cases[] = {{0, 1}, {99, 1}, {100, 2}, {250, 3}, {399, 4}, {400, 5}, {5000, 5}};
    for (const auto& c : cases) EXPECT_EQ(commRangeBand(c.d, R), c.band) << c.d;
}

TEST_F(OwnerTurnTest, RangeFromTheAdministrationBudgetAndTheSecondCapital) {
    // Planets 100 apart from the capital at planet 1.
    Game.budget[BUDGET_ADMINISTRATION] = 0;
    updateCommRangeAndShipyardTravelTime();
    EXPECT_EQ(Game.commrangebase, 80);
    EXPECT_EQ(Planet[2].commrange, 2); // 100 >= 80
    Game.budget[BUDGET_ADMINISTRATION] = 1;
    Game.commrangebonus = 50; // R = 180
    updateCommRangeAndShipyardTravelTime();
    EXPECT_EQ(Game.commrangebase, 120);
    EXPECT_EQ(Planet[2].commrange, 1);
    EXPECT_EQ(Planet[3].commrange, 2); // 200
    EXPECT_EQ(Planet[9].commrange, 5); // 800 >= 720
    EXPECT_EQ(Planet[9].shipyardtraveltime, 5);
    // A second capital of the player helps the planets nearer to it.
    Game.secondcapitalplanetid = 9;
    own(9, PLAYEROWNERID, 10);
    updateCommRangeAndShipyardTravelTime();
    EXPECT_EQ(Planet[8].commrange, 1);
    EXPECT_EQ(Planet[2].commrange, 1);
}

TEST_F(OwnerTurnTest, SpaceOwner) {
    auto squadron = [](int p, int owner) {
        CMilitary m;
        m.status = 1, m.type = MILTYPE_SQUADRON, m.owner = owner, m.planet = p, m.ships = 1, m.tonnage = 10;
        Military.push_back(m);
    };
    squadron(1, PIRATEOWNERID);                  // lone pirate over an unowned planet: takes it
    squadron(2, PLAYEROWNERID);                  // lone player squadron: holds the orbit only
    squadron(3, ANNIHILATORSOWNERID);            // annihilators never take a planet
    squadron(4, PIRATEOWNERID), squadron(4, 11); // two owners: unchanged
    Planet[4].spaceowner = 12;
    own(5, 11, 100), Planet[5].spaceowner = 12; // nobody there: the owner holds it again
    Planet[5].invasionowner = 12, Planet[5].invasionprogress = 40;
    squadron(6, PIRATEOWNERID), Planet[6].heavyradiation = 3;
    CMilitary intransit;
    intransit.status = 1, intransit.owner = 11, intransit.planet = 0, intransit.ships = 1, intransit.tonnage = 5;
    Military.push_back(intransit);
    updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle();
    const struct {
        int planet, owner, spaceowner;
    } expect[] = {
        {1, PIRATEOWNERID, PIRATEOWNERID},
        {2, 0, PLAYEROWNERID},
        {3, 0, ANNIHILATORSOWNERID},
        {4, 0, 12},
        {5, 11, 11},
        {6, 0, PIRATEOWNERID},
    };
    for (const auto& e : expect) {
        EXPECT_EQ(Planet[e.planet].owner, e.owner) << e.planet;
        EXPECT_EQ(Planet[e.planet].spaceowner, e.spaceowner) << e.planet;
    }
    EXPECT_EQ(Planet[5].invasionowner, 0);
    EXPECT_EQ(Planet[5].invasionprogress, 0);
    EXPECT_EQ(PlanetOwnerCache[0][11].squadrons, 0); // units in warp stand nowhere
}

TEST_F(OwnerTurnTest, OwnerStatistics) {
    own(1, 11, 100);
    PlanetOwner[1][12].pop = 30;
    Planet[1].nativepop = 7;
    own(2, 11, 50);
    Planet[3].owner = 77; // out of range: skipped
    Owner[11].maxstandarddefence = 40;
    updateOwnerStatsBasedOnPlanetsEndTurnOrBattle();
    EXPECT_EQ(Owner[11].numplanet, 2);
    EXPECT_EQ(Owner[11].pop, 150);
    EXPECT_EQ(Owner[11].alienpop, 30);
    EXPECT_EQ(Owner[11].nativepop, 7);
    EXPECT_EQ(Planet[1].maxdefence, 40);
}

TEST_F(OwnerTurnTest, CorruptionOfEveryLivingOfficialAndTheCourt) {
    for (int d = 1; d <= 6; d++) Game.department[d].corruption = 3.0f;
    updateCorruption();
    EXPECT_FLOAT_EQ(Game.avggovernorscorruption, 0.0f) << "no official: divided by 1";
    EXPECT_FLOAT_EQ(Game.corruption, 1.5f);
    governor(1, 5, 5, 0);
    governor(2, 5, 5, 0);
    Personnel[1].corruption = 4;
    Personnel[2].corruption = 8;
    auto official = [](int office, int status, int corruption) {
        CPersonnel o;
        o.status = status, o.office = office, o.corruption = corruption;
        Personnel.push_back(o);
    };
    official(OFFICE_ADMIRAL, 1, 12);  // officers count as much as governors
    official(OFFICE_COURTIER, 2, 6);  // any status above 0
    official(OFFICE_GOVERNOR, 0, 12); // the dead do not
    official(OFFICE_COMMODORE, -1, 12);
    updateCorruption();
    EXPECT_FLOAT_EQ(Game.avggovernorscorruption, 7.5f); // (4 + 8 + 12 + 6) / 4
    EXPECT_FLOAT_EQ(Game.avgcourtcorruption, 3.0f);
    EXPECT_FLOAT_EQ(Game.corruption, 5.25f);
}

TEST_F(OwnerTurnTest, CourtSeatsMoveUpAndFleetAverages) {
    auto courtier = [](int loyalty, int fire) {
        CPersonnel o;
        o.status = 1, o.office = OFFICE_COURTIER, o.loyalty = loyalty, o.fire = (int8_t)fire;
        Personnel.push_back(o);
        return (int)Personnel.size() - 1;
    };
    const int a = courtier(5, 1), b = courtier(6, 0), c = courtier(7, 0);
    Game.courtmatrix[2][1] = a, Game.courtmatrix[2][2] = b, Game.courtmatrix[2][3] = c;
    Fleet.assign(2, CFleet());
    Fleet[1].status = 1, Fleet[1].owner = PLAYEROWNERID;
    CPersonnel adm;
    adm.status = 1, adm.office = OFFICE_ADMIRAL, adm.fleet = 1, adm.loyalty = 9, adm.competence = 3;
    Personnel.push_back(adm);
    Fleet[1].admiralid = (int)Personnel.size() - 1;
    Gamerules.chancetopromoteviceadmiral = 0;
    for (int d = 1; d <= 6; d++) Game.department[d].loyalty = 6.0f;
    endturnAutoAssignPersonnelIfNeeded();
    EXPECT_EQ(Personnel[a].status, 0); // fired
    EXPECT_EQ(Game.courtmatrix[2][1], b);
    EXPECT_EQ(Game.courtmatrix[2][2], c);
    EXPECT_EQ(Game.courtmatrixold[2][1], b);
    EXPECT_FLOAT_EQ(Fleet[1].avghighofficerloyalty, 9.0f);
    EXPECT_FLOAT_EQ(Fleet[1].avglowofficerloyalty, 6.5f); // no commodores
    EXPECT_FLOAT_EQ(Game.avgmilitaryloyalty, (9.0f + 6.5f) / 2);
    // The court's average is that of its six departments, as recomputed from
    // the seated courtiers.
    float court = 0;
    for (int d = 1; d <= 6; d++) court += Game.department[d].loyalty;
    EXPECT_NEAR(Game.avgcourtloyalty, court / 6, 1e-4);
}

// A squadron of the player's without a commodore takes the last idle one of
// its fleet (alive, no squadron); a fleet with none left gets a new one. In
// set-up a new one is always made.
TEST_F(OwnerTurnTest, ASquadronTakesItsFleetsLastIdleCommodore) {
    Fleet.assign(3, CFleet());
    Military.assign(1, CMilitary());
    auto officer = [](int office, int status, int fleet, int squadron) {
        CPersonnel o;
        o.status = status, o.office = office, o.fleet = fleet, o.squadron = squadron;
        Personnel.push_back(o);
        return (int)Personnel.size() - 1;
    };
    auto squadron = [](int fleet, int officer) {
        CMilitary m;
        m.status = 1, m.owner = PLAYEROWNERID, m.type = MILTYPE_SQUADRON, m.fleet = fleet, m.officerid = officer;
        Military.push_back(m);
        return (int)Military.size() - 1;
    };
    const int a = officer(OFFICE_COMMODORE, 1, 1, 0);
    const int b = officer(OFFICE_COMMODORE, 1, 1, 0);
    officer(OFFICE_COMMODORE, 1, 1, 7); // has a squadron
    officer(OFFICE_COMMODORE, 0, 1, 0); // dead
    officer(OFFICE_COMMODORE, 2, 1, 0); // not plainly alive
    officer(OFFICE_ADMIRAL, 1, 1, 0);   // not a commodore
    const int g = officer(OFFICE_COMMODORE, 1, 2, 0);
    const int s1 = squadron(1, 0), s2 = squadron(1, 0), held = squadron(1, 99), s3 = squadron(2, 0),
              s4 = squadron(1, 0), s5 = squadron(2, 0);
    for (int setup = 0; setup < 2; setup++) {
        SCOPED_TRACE(setup);
        std::vector<CPersonnel> personnel = Personnel;
        std::vector<CMilitary> military = Military;
        Game.setupmode = setup;
        endturnAutoAssignPersonnelIfNeeded();
        const struct {
            int squadron, officer; // 0: a new commodore
        } cases[] = {{s1, setup ? 0 : b}, {s2, setup ? 0 : a}, {s3, setup ? 0 : g}, {s4, 0}, {s5, 0}};
        for (const auto& c : cases) {
            const int id = Military[(size_t)c.squadron].officerid;
            ASSERT_GT(id, 0) << c.squadron;
            if (c.officer)
                EXPECT_EQ(id, c.officer) << c.squadron;
            else
                EXPECT_GE(id, (int)personnel.size()) << c.squadron;
            EXPECT_EQ(Personnel[(size_t)id].office, OFFICE_COMMODORE) << c.squadron;
            EXPECT_EQ(Personnel[(size_t)id].fleet, Military[(size_t)c.squadron].fleet) << c.squadron;
            EXPECT_EQ(Personnel[(size_t)id].squadron, c.squadron) << c.squadron;
        }
        EXPECT_EQ(Military[(size_t)held].officerid, 99);
        Personnel = personnel;
        Military = military;
    }
}

// Many squadrons without a commodore, many idle commodores: each squadron's
// pick finds its fleet's idle ones without a search of every officer, so the
// turn costs the officers plus the squadrons, not their product (minutes
// here, in the child that stops it within seconds).
TEST_F(OwnerTurnTest, CommodoresAreHandedOutAtTheCostOfTheOfficers) {
    const int SQUADRONS = 60000, ELSEWHERE = 200000;
    expectInChild(
        [&] {
            Fleet.assign(3, CFleet());
            Military.assign(1, CMilitary());
            CPersonnel o;
            o.status = 1, o.office = OFFICE_COMMODORE, o.fleet = 2;
            Personnel.insert(Personnel.end(), (size_t)ELSEWHERE, o);
            o.fleet = 1;
            const int first = (int)Personnel.size();
            Personnel.insert(Personnel.end(), (size_t)SQUADRONS, o);
            CMilitary m;
            m.status = 1, m.owner = PLAYEROWNERID, m.type = MILTYPE_SQUADRON, m.fleet = 1;
            Military.insert(Military.end(), (size_t)SQUADRONS, m);
            endturnAutoAssignPersonnelIfNeeded();
            // The last idle one first: the first squadron takes the last officer.
            int wrong = 0;
            for (int i = 1; i <= SQUADRONS; i++) wrong += Military[(size_t)i].officerid != first + SQUADRONS - i;
            EXPECT_EQ(wrong, 0);
            EXPECT_EQ(Personnel[(size_t)first].squadron, SQUADRONS);
        },
        {10, (size_t)512 << 20, 600, "child"});
}

} // namespace
