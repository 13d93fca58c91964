// Per-fleet production rows, the player's ship records (creation with their
// production ETA, end-of-turn compaction), the new-game reset of designs and
// ships, and the computer players' design templates.
#include "military/ship.h"

#include <cstring>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/log.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/savefields.h"

namespace {

// The electricity effect that slows ship construction (index into Game.electricityeffect).
const int ELECTRICITY_SHIPCONSTRUCTION = 2;

} // namespace

// Zeroes every byte, padding and reserved included, so a fresh row has design 0, fleet 0, status 0
// and num 0; the constructor relies on it.
void CFleetShipDesign::clear() { memset(this, 0, sizeof(*this)); }

// A linear scan that returns the lowest matching index, so of duplicate (fleet, design) rows only
// the first is ever found; fleet 0 selects the catalogue rows.
int fleetShipDesignFind(int fleet, int design) {
    for (int i = 0; i < (int)FleetShipDesign.size(); i++)
        if (FleetShipDesign[i].fleet == fleet && FleetShipDesign[i].design == design) return i;
    return -1;
}

// The catalogue rebuild has to come before the templates, because shipUpdateAIDesignTemplate looks
// designs up with shipdesignFind, which answers 0 for every lookup on an empty list; the -1 keeps
// the rebuild from logging a save conversion, which 0 would.
void newgameShipDesign() {
    Debug("newgameShipDesign()\n");
    FleetShipDesign.clear();
    Ship.clear();
    updateShipDesignOnNewgameOrSaveFileConversionOrEndTurn(-1);
    shipUpdateAIDesignTemplate();
}

// Adds a fleet-0 row with num 0 for each design index that has none yet, so a second call adds
// nothing; it walks the design list's size, so the list must be built first.
void newgameShipPrepareFleetShipDesign() {
    for (int n = 0; n < (int)ShipDesign.size(); n++) {
        if (fleetShipDesignFind(0, n) >= 0) continue;
        CFleetShipDesign row;
        row.design = n;
        row.fleet = 0;
        row.status = 1;
        FleetShipDesign.push_back(row);
    }
}

void updateShipDesignFleet(int fleet) {
    // Fleet 0 holds the catalogue rows, which are never recounted; values outside 1..FLEET_MAX are
    // logged and ignored.
    if (fleet == 0) return;
    if (fleet < 0 || fleet > FLEET_MAX) {
        Log.e("updateShipDesignFleet fleet out of range - CTD PROTECT - ABORTED\n");
        return;
    }
    // The fleet's first row of each design, found once: a search of the rows
    // for every stack would cost their product.
    std::unordered_map<int, int> rowOf;
    // Every row of the fleet is zeroed first; emplace keeps the first index per design, so a
    // duplicate row stays at 0 while its first twin takes all the counts.
    for (int i = 0; i < (int)FleetShipDesign.size(); i++) {
        CFleetShipDesign& row = FleetShipDesign[(size_t)i];
        if (row.fleet != fleet) continue;
        row.num = 0;
        rowOf.emplace(row.design, i);
    }
    // Stacks at the top of the saved range add up beyond an int.
    long long total = 0;
    // Each stack of the fleet whose status isn't 0 counts: a stack with num 3 and numplus 2 adds 5
    // to its design's row and to the total. A design with no row yet gets a new one, and its index
    // goes into the map so later stacks of that design add to it.
    for (const CMilitaryStack& st : MilitaryStack) {
        if (st.fleet != fleet || st.status == 0) continue;
        int count = clampAmount((long long)st.num + st.numplus);
        total += count;
        const auto found = rowOf.find(st.design);
        if (found != rowOf.end()) {
            addAmount(FleetShipDesign[(size_t)found->second].num, count);
        } else {
            CFleetShipDesign row;
            row.design = st.design;
            row.fleet = fleet;
            row.status = 1;
            row.num = count;
            rowOf.emplace(st.design, (int)FleetShipDesign.size());
            FleetShipDesign.push_back(row);
        }
    }
    if (fleet < (int)Fleet.size()) Fleet[fleet].UNUSEDships = clampAmount(total);
}

// Appends num identical records at the end, and num 0 or less adds nothing. A squadron that fails
// the check is only logged, since the ships are still added, and owner serves only that log line.
void internal_shipAddShip(int num, int design, int owner, int fleet, int squadron, int order) {
    if (num <= 0) return;
    if (!militaryIsValidId(squadron) || !Military[squadron].hasphysicalships)
        Log.e("internal_shipAddShip this military is not 'hasphysicalships' so it had no right to ever call this "
              "function! (O:%d=%d F:%d M:%d) order:%d\n",
              militaryIsValidId(squadron) ? Military[squadron].owner : 0, owner, fleet, squadron, order);
    CShip sh;
    sh.status = 1;
    sh.design = design;
    sh.fleet = fleet;
    sh.squadron = squadron;
    sh.order = order;
    sh.eta = 0;
    sh.damaged = 0;
    // Only ships in production get an ETA, and a design id outside the list counts as 0 turns.
    // With turn 10 and production time 3 the ETA is 13. A won quick-production draw makes it 12,
    // and the electricity effect on top brings it back to 13.
    if (order == SHIPORDER_INPRODUCTION) {
        int ptime = (design >= 0 && design < (int)ShipDesign.size()) ? ShipDesign[design].productiontime : 0;
        sh.eta = Game.turn + ptime;
        // One draw serves the whole batch, so ships ordered together finish together.
        if (Game.quickershipproductionchance != 0 && random(1, 100) <= Game.quickershipproductionchance) sh.eta--;
        if (Game.electricityeffect[ELECTRICITY_SHIPCONSTRUCTION]) sh.eta++;
    }
    Ship.insert(Ship.end(), (size_t)num, sh);
}

// Compacts live records toward the front and never touches index 0. front climbs from 1 to the
// next free record (status 0), back descends from the end to the next live one (status 1), and
// each pair found moves the live record into the free slot. Statuses x,1,0,1,0,1 become
// x,1,1,1,0,0, and the cut below leaves 5 records.
void optimizeShipEndTurn() {
    int size = (int)Ship.size();
    int front = 1;
    int back = size - 1;
    int target = -1;
    int source = -1;
    for (int it = 0; it < size - 1; it++) {
        if (target < 0) {
            if (Ship[front].status == 0)
                target = front;
            else
                front++;
        }
        if (front >= size - 1) break;
        if (source < 0) {
            if (Ship[back].status == 1)
                source = back;
            else
                back--;
        }
        if (back < 0 || back <= front) break;
        if (target < 0 || source < 0) continue;
        if (target == source) {
            Log.e("[ship] optimizeShip() s_found==e_found, ABORTED.\n");
            break;
        }
        if (target > source) {
            Log.e("[ship] optimizeShip() s_found>e_found, ABORTED.\n");
            break;
        }
        if (Ship[target].status != 0 || Ship[source].status != 1) {
            Log.e("[ship] optimizeShip() illegal target (wrong status) [S:%d=%d] [E:%d=%d]], ABORTED.\n", target,
                  Ship[target].status, source, Ship[source].status);
            break;
        }
        // The whole record is copied, and the old slot is only marked free: its other fields keep
        // their values.
        Ship[target] = Ship[source];
        Ship[source].status = 0;
        target = -1;
        source = -1;
    }

    // The cut starts at the first free record from index 1 on; with none, or with only the last
    // record free, the list keeps its size.
    int firstfree = -1;
    for (int i = 1; i < size; i++) {
        if (Ship[i].status == 0) {
            firstfree = i;
            break;
        }
    }
    if (firstfree < 0 || firstfree + 1 >= size) return;
    // The cut keeps one free record; anything live behind the first free one
    // (left by a pass that stopped early) keeps the list at its size.
    for (int i = firstfree + 1; i < size; i++) {
        if (Ship[i].status != 0) {
            Log.e("[ship] optimizeShip() live record %d behind free record %d, list not cut.\n", i, firstfree);
            return;
        }
    }
    Debug("optimizeShip before:%d now:%d\n", size, firstfree + 1);
    Ship.resize((size_t)firstfree + 1);
}

// Before each kind picks its own, the five slots are set to the "NULL" design (0) with volumes of
// 1. Lookups that find nothing also give 0, so a pirate's slots 1, 3 and 5 stay "NULL", and the
// player gets only a defence design.
void shipUpdateAIDesignTemplate() {
    // Every owner id up to OWNER_MAX inclusive: the last id can be a race in play.
    for (int o = 1; o < OWNER_NUM; o++) {
        COwner& w = Owner[o];
        w.shipdesign1 = w.shipdesign2 = w.shipdesign3 = w.shipdesign4 = w.shipdesign5 = 0;
        w.shipdesignvolume1 = w.shipdesignvolume2 = w.shipdesignvolume3 = w.shipdesignvolume4 = w.shipdesignvolume5 =
            1.0f;
        auto set = [&w](int d1, int d2, int d3, int d4, int d5, float v1, float v2, float v3, float v4, float v5) {
            w.shipdesign1 = d1;
            w.shipdesign2 = d2;
            w.shipdesign3 = d3;
            w.shipdesign4 = d4;
            w.shipdesign5 = d5;
            w.shipdesignvolume1 = v1;
            w.shipdesignvolume2 = v2;
            w.shipdesignvolume3 = v3;
            w.shipdesignvolume4 = v4;
            w.shipdesignvolume5 = v5;
        };
        if (o == PLAYEROWNERID) {
            w.defencedesign = SHIPDESIGN_BASICDEFENCE;
        } else if (o == PIRATEOWNERID) {
            w.defencedesign = shipdesignFind(-2, 0);
            set(0, shipdesignFind(-5, 20), 0, shipdesignFind(-5, 40), 0, 1, 3, 1, 2, 1);
        } else if (o == REBELOWNERID) {
            w.defencedesign = SHIPDESIGN_BASICDEFENCE;
            set(shipdesignFind(-7, 10), shipdesignFind(-7, 20), shipdesignFind(-7, 30), shipdesignFind(-7, 40),
                shipdesignFind(-7, 50), 2, 1.5f, 1, 0.5f, 0.5f);
        } else if (o == ANNIHILATORSOWNERID) {
            w.defencedesign = shipdesignFind(-6, 0);
            set(shipdesignFind(-6, 10), 0, shipdesignFind(-6, 30), shipdesignFind(-6, 40), 0, 2, 0, 1.5f, 1.5f, 0);
        } else if (w.type == OWNERTYPE_PARASITE || w.type == OWNERTYPE_HIVE) {
            w.defencedesign = shipdesignFind(-4, 0);
            set(shipdesignFind(-4, 10), shipdesignFind(-4, 20), shipdesignFind(-4, 30), shipdesignFind(-4, 40),
                shipdesignFind(-4, 50), 2, 1, 0.5f, 0.5f, 2);
        } else {
            // Ordinary races switch to the x1 variant of each size after a threshold turn: a major
            // race at difficulty 2 switches after turn 260, a minor one after turn 460.
            int threshold = (w.major ? 300 : 500) - 20 * Game.difficulty;
            int l = Game.turn > threshold ? 1 : 0;
            w.defencedesign = shipdesignFind(-2, 0);
            set(shipdesignFind(-2, 10 + l), shipdesignFind(-2, 20 + l), shipdesignFind(-2, 30 + l),
                shipdesignFind(-2, 40 + l), shipdesignFind(-2, 50 + l), 1, 1, 1, 1, 1);
        }
    }
}
