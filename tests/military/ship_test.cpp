// Fleet production rows, ship records (ETA, compaction) and the computer
// players' design templates.
#include "tests/military/military_fixture.h"

#include "engine/engine.h"

#include <algorithm>
#include <string>
#include <vector>

// Fleet 2 should end with 15 ships of design 5. That is 3 in production through index 2, plus 6 in
// squadron a, plus 6 in squadron b. The two ships of b still marked move-to-squadron must be
// counted too, or the total would drop to 13.
TEST_F(MilitaryTest, FleetRecountCoversReserveAndSquadrons) {
    int a = militaryCreate(2, 1, PLAYEROWNERID);
    int b = militaryCreate(2, 1, PLAYEROWNERID);
    militaryAddForces(2, 5, 3, SHIPORDER_INPRODUCTION);
    militaryAddForces(a, 5, 6, SHIPORDER_ACTIVE);
    militaryAddForces(b, 5, 6, SHIPORDER_ACTIVE);
    Ship.back().order = SHIPORDER_MOVETOSQUADRON; // two of b's ships are still on their way
    Ship[Ship.size() - 2].order = SHIPORDER_MOVETOSQUADRON;
    // The general update alone does not create the fleet's row for design 5. The row appears only
    // after the fleet recount below.
    militaryUpdateAll();
    ASSERT_EQ(fleetShipDesignFind(2, 5), -1);

    updateShipDesignFleet(2);
    int r = fleetShipDesignFind(2, 5);
    ASSERT_GE(r, 0);
    EXPECT_EQ(FleetShipDesign[r].num, 15);
    EXPECT_EQ(FleetShipDesign[r].status, 1);
    EXPECT_EQ(Fleet[2].UNUSEDships, 15);
    // The recount also leaves a row for design 1, with a count of zero, rather than omitting it.
    EXPECT_EQ(FleetShipDesign[fleetShipDesignFind(2, 1)].num, 0);

    // Fleet ids 10 and -1 must leave the row table at its current size.
    size_t rows = FleetShipDesign.size();
    updateShipDesignFleet(10);
    updateShipDesignFleet(-1);
    EXPECT_EQ(FleetShipDesign.size(), rows);
}

TEST_F(MilitaryTest, CatalogueRowsAreAddedOnce) {
    newgameShipPrepareFleetShipDesign();
    newgameShipPrepareFleetShipDesign();
    int catalogue = 0;
    for (const CFleetShipDesign& row : FleetShipDesign) catalogue += row.fleet == 0;
    EXPECT_EQ(catalogue, (int)ShipDesign.size());
}

// Every status pattern of length 1 to 12 is tried, 8190 in all, with each record tagged through
// its design. Compaction must keep the same set of live tags in some order. It must also cut the
// vector just past the first free slot at index 1 or later, or leave the length alone when there
// is none.
TEST(ShipCompaction, KeepsEveryLiveRecordAndCutsToOneFreeSlot) {
    TempWorkDir dir;
    // Every status pattern up to length 12; each live record carries a tag.
    for (int n = 1; n <= 12; n++) {
        for (int bits = 0; bits < (1 << n); bits++) {
            Ship.assign(n, CShip());
            std::vector<int> live;
            for (int i = 0; i < n; i++) {
                Ship[i].design = 100 + i;
                if (bits & (1 << i)) {
                    Ship[i].status = 1;
                    live.push_back(100 + i);
                }
            }
            optimizeShipEndTurn();
            std::vector<int> after;
            int firstfree = -1;
            // Index 0 is skipped when looking for the first free slot, because a free record there
            // is never moved into.
            for (int i = 0; i < (int)Ship.size(); i++) {
                if (Ship[i].status)
                    after.push_back(Ship[i].design);
                else if (i >= 1 && firstfree < 0)
                    firstfree = i;
            }
            // Sorting first lets the check ignore where compaction moved each live record.
            std::sort(after.begin(), after.end());
            ASSERT_EQ(after, live) << "pattern " << bits << " of length " << n;
            if (firstfree >= 0)
                ASSERT_EQ((int)Ship.size(), firstfree + 1) << "pattern " << bits;
            else
                ASSERT_EQ((int)Ship.size(), n);
        }
    }

    // For example, {1, 0, 1, 0, 1} packs its three live records forward and keeps a single free
    // record at the end, giving length 4.
    struct Case {
        std::vector<int> before, after;
    } cases[] = {
        {{1, 0, 1, 0, 1}, {1, 1, 1, 0}},
        {{0, 1, 1}, {0, 1, 1}}, // a free record at index 0 stays
        {{1, 1, 1}, {1, 1, 1}},
        // A damaged record (neither free nor live) behind the first free one
        // stops the cut rather than being dropped with it.
        {{1, 0, 2}, {1, 0, 2}},
    };
    for (const Case& c : cases) {
        Ship.assign(c.before.size(), CShip());
        for (size_t i = 0; i < c.before.size(); i++) Ship[i].status = (char)c.before[i];
        optimizeShipEndTurn();
        std::vector<int> got;
        for (const CShip& sh : Ship) got.push_back(sh.status);
        EXPECT_EQ(got, c.after);
    }
    Ship.clear();
}

// Production must use one random draw for a whole batch of 10 ships, or none when the chance is 0.
// The expected ETA is turn 10 plus the design's production time, plus the offset. A successful
// quicker draw gives -1, electricity gives +1, and the two cancel when both apply.
TEST_F(MilitaryTest, ProductionBatchSharesOneQuickerDraw) {
    struct Case {
        int chance, electricity, etaOffset;
    } cases[] = {{0, 0, 0}, {100, 0, -1}, {100, 1, 0}, {0, 1, 1}};
    for (const Case& c : cases) {
        Ship.clear();
        Game.turn = 10;
        Game.quickershipproductionchance = c.chance;
        Game.electricityeffect[2] = (int8_t)c.electricity;
        // Reseeding with 7 and replaying the expected number of draws shows how many draws the
        // batch consumed: the next value only matches if the counts agree.
        setRandomSeed(7);
        militaryAddForces(1, 3, 10, SHIPORDER_INPRODUCTION);
        int next = random(1, 100);
        setRandomSeed(7);
        if (c.chance) random(1, 100);
        EXPECT_EQ(next, random(1, 100)) << "one draw per batch, and none without a chance";
        ASSERT_EQ(Ship.size(), 10u);
        for (const CShip& sh : Ship) EXPECT_EQ(sh.eta, 10 + ShipDesign[3].productiontime + c.etaOffset);
    }
}

// The design switch happens strictly after the threshold: a major owner still has Watcher at turn
// 200 and Cheetah at 201. Non-major owners wait until 401. Hive, pirate and rebel owners get their
// own templates.
TEST_F(MilitaryTest, AlienTemplatesSwitchToBetterDesignsByTurn) {
    Game.difficulty = 5; // thresholds 200 for majors, 400 for the others
    Owner[7].major = 1;
    Owner[30].major = 0;
    Owner[5].type = OWNERTYPE_HIVE;
    struct Case {
        int turn, owner;
        const char* design1;
    } cases[] = {
        {200, 7, "Watcher"},
        {201, 7, "Cheetah"},
        {201, 30, "Watcher"},
        {401, 30, "Cheetah"},
        {401, 5, "Bio Corvette"},
        {401, PIRATEOWNERID, "NULL"},
        {401, REBELOWNERID, "Rebel Corvette"},
    };
    for (const Case& c : cases) {
        Game.turn = c.turn;
        // One update per case rebuilds every owner's templates for the current turn.
        shipUpdateAIDesignTemplate();
        EXPECT_STREQ(ShipDesign[Owner[c.owner].shipdesign1].name, c.design1)
            << "owner " << c.owner << " turn " << c.turn;
    }
    // Besides the first template, pirates get Pirate Frigate as their second design, with volume
    // 3.0.
    EXPECT_STREQ(ShipDesign[Owner[PIRATEOWNERID].shipdesign2].name, "Pirate Frigate");
    EXPECT_FLOAT_EQ(Owner[PIRATEOWNERID].shipdesignvolume2, 3.0f);
    EXPECT_STREQ(ShipDesign[Owner[ANNIHILATORSOWNERID].defencedesign].name, "Annihilator's Defense Battery");
    // The player's templates are left untouched: the basic defence and design 0.
    EXPECT_EQ(Owner[PLAYEROWNERID].defencedesign, SHIPDESIGN_BASICDEFENCE);
    EXPECT_EQ(Owner[PLAYEROWNERID].shipdesign1, 0);
}
