// Shipyard production to the fleets' quotas, the hand-out of idle reserve
// ships to the squadrons and the fleet reorganisation.
#include "military/shipyard.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "empire/victory.h"
#include "engine/log.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "military/upkeep.h"
#include "model/globals.h"

namespace {

int designIsValid(int d) { return d > 0 && d < (int)ShipDesign.size(); }

// The reserve of a fleet: the last military of that fleet with status -1.
int fleetReserve(int fleet) {
    int found = 0;
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[i].fleet == fleet && Military[i].status == -1) found = i;
    return found;
}

// The squadrons (status > 0) of a fleet in id order.
std::vector<int> fleetSquadrons(int fleet) {
    std::vector<int> ids;
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[i].fleet == fleet && Military[i].status > 0) ids.push_back(i);
    return ids;
}

// The first live stack of a design in a military's chain, or 0.
int chainStackOfDesign(int mid, int design) {
    for (int s : militaryStackChain(Military[mid].firststack)) {
        const CMilitaryStack& st = MilitaryStack[s];
        if (st.squadron == mid && st.design == design && st.status > 0) return s;
    }
    return 0;
}

// The best row of the production run, or -1.
int productionPickRow() {
    int best = -1;
    long long bestscore = 0;
    for (int i = 0; i < (int)FleetShipDesign.size(); i++) {
        const CFleetShipDesign& row = FleetShipDesign[i];
        if (row.fleet <= 0 || row.fleet >= (int)Fleet.size() || row.reqpersquadron == 0) continue;
        if (!designIsValid(row.design)) continue;
        const CFleet& f = Fleet[row.fleet];
        long long quota = (long long)row.reqpersquadron * f.numsquadron;
        // A count below zero (only a damaged file holds one) is read as no
        // ships: the share never divides by zero.
        const long long have = row.num > 0 ? row.num : 0;
        if (have + row.planproduction >= quota) continue;
        // Quotas and priorities at the top of the saved range: the score
        // saturates instead of wrapping.
        const long long share = quota / (have + 1);
        long long score;
        if (__builtin_mul_overflow(share, (long long)f.priority, &score))
            score = (share > 0) == (f.priority > 0) ? INT64_MAX : INT64_MIN;
        if (score > bestscore) {
            bestscore = score;
            best = i;
        }
    }
    return best;
}

} // namespace

float shipyardShipCost(int design) {
    if (!designIsValid(design)) return 0;
    const CShipDesign& d = ShipDesign[design];
    const COwner& p = Owner[PLAYEROWNERID];
    float cost = d.cost;
    if (d.bonus[SHIPBONUS_COSTDOUBLED]) cost *= 2;
    if (d.bonus[SHIPBONUS_COSTREDUCED]) cost *= (100 - d.bonus[SHIPBONUS_COSTREDUCED]) / 100.0f;
    if (d.bonus[SHIPBONUS_COSTREDUCTIONTRITANIUM] && p.resource[RESOURCE_TRITANIUM] != 0)
        cost *= (100 - d.bonus[SHIPBONUS_COSTREDUCTIONTRITANIUM]) / 100.0f;
    int lithocite = p.resource[RESOURCE_SHIPCONSTRUCTIONBONUS];
    if (lithocite) cost *= (100 - (2 * lithocite < 10 ? 2 * lithocite : 10)) / 100.0f;
    if ((d.sizeclass == 4 || d.sizeclass == 5) && Game.empireperk[EMPIREPERK_COSTREDUCTIONCAPITALSHIPS]) cost *= 0.95f;
    return cost;
}

void militaryFleetProduceEndTurn() {
    Log.i("[endturn] militaryFleetProduceEndTurn\n");
    float capacity = Game.shipyardcapacity;
    float spent = 0;
    // Designs that cost next to nothing under quotas of millions would be
    // ordered without end: the run stops at what the shipyards lay down in a
    // turn, and at what the fleets may hold in all (a turn adds ship records
    // only here: the list never outgrows that limit or the file it came from).
    const int room = std::min(SHIPYARD_SHIPS_PER_TURN_MAX, std::max(0, SHIPYARD_SHIPS_MAX - (int)Ship.size()));
    for (int ordered = 0; ordered < room; ordered++) {
        int r = productionPickRow();
        if (r < 0) break;
        float cost = shipyardShipCost(FleetShipDesign[r].design);
        // A design whose bonuses bring its price to nothing (only a damaged
        // save has one) would be built without end.
        if (cost <= 0 || cost > Game.minerals || cost > capacity) break;
        FleetShipDesign[r].planproduction++;
        Game.minerals -= cost;
        capacity -= cost;
        spent += cost;
    }
    Game.lastturnmineralsuse = spent;
    Log.i(" militaryFleetProduceEndTurn  Total production (minerals processed into ships) %.2f=%.2f \n",
          Game.shipyardcapacity - capacity, spent);

    // A file's orders count with the run's: whatever a row holds, the turn
    // adds no more ships than the shipyards lay down.
    int laid = 0;
    for (int i = 0; i < (int)FleetShipDesign.size(); i++) {
        if (FleetShipDesign[i].planproduction <= 0) continue;
        CFleetShipDesign row = FleetShipDesign[i]; // the list may grow during the recount
        row.planproduction = std::min(row.planproduction, room - laid);
        if (row.planproduction <= 0) {
            FleetShipDesign[i].planproduction = 0;
            continue;
        }
        laid += row.planproduction;
        Log.i(" militaryFleetProduceEndTurn Fleet:#%d Design:\"%s\" ReqPerSquadron:%d Squadrons:%d ExistingShips:%d "
              "ProducedShips:+%d\n",
              row.fleet, ShipDesign[row.design].name, row.reqpersquadron, Fleet[row.fleet].numsquadron, row.num,
              row.planproduction);
        int reserve = 0;
        for (int m = 1; m < (int)Military.size(); m++)
            if (Military[m].fleet == row.fleet && Military[m].status == -1) {
                reserve = m;
                break;
            }
        if (reserve > 0)
            militaryAddForces(reserve, row.design, row.planproduction, SHIPORDER_INPRODUCTION);
        else
            Log.e("militaryFleetProduceEndTurn - fleet %d has no reserve, order dropped.\n", row.fleet);
        updateShipDesignFleet(row.fleet);
        FleetShipDesign[i].planproduction = 0;
    }
    militaryUpdateCrewAndFuelAndUpkeep();
    militaryUpdateFleetTonnage();
}

void militaryFleetReassignEndTurn() {
    const int ndesigns = (int)ShipDesign.size();
    for (int n = 1; n < (int)Fleet.size(); n++) {
        int reserve = fleetReserve(n);
        std::vector<int> squadrons = fleetSquadrons(n);
        int units = 0;
        for (int id : squadrons) units += Military[id].unitsize;
        if (reserve == 0 || units == 0) continue;

        // The reserve's ships of each design, in index order, gathered once.
        std::vector<std::vector<int>> reserveships((size_t)ndesigns);
        for (int i = 0; i < (int)Ship.size(); i++) {
            const CShip& sh = Ship[i];
            if (sh.status <= 0 || sh.squadron != reserve || !designIsValid(sh.design)) continue;
            if (sh.fleet == n) reserveships[(size_t)sh.design].push_back(i);
        }
        std::vector<int> anyships((size_t)ndesigns, 0);
        for (const CShip& sh : Ship)
            if (sh.status > 0 && sh.squadron == reserve && designIsValid(sh.design)) anyships[(size_t)sh.design]++;

        for (int k = 1; k < ndesigns; k++) {
            int r = anyships[(size_t)k];
            if (r == 0) continue;

            std::vector<int> candidates; // stack ids
            for (int id : squadrons) {
                bool has = false;
                for (int s : militaryStackChain(Military[id].firststack)) {
                    const CMilitaryStack& st = MilitaryStack[s];
                    if (st.squadron != id || st.status <= 0)
                        Log.e("military impossible stack params (ID:%d=%d) (status:%d) Owner:%d Fleet:%d Design:%d!\n",
                              st.squadron, id, st.status, st.owner, st.fleet, st.design);
                    if (st.design == k && st.status > 0) has = true;
                }
                if (!has) internal_militaryAddForces(id, k, 0, 0, 0);
                int s = chainStackOfDesign(id, k);
                if (s > 0) candidates.push_back(s);
                Military[id].tmp = 0;
            }

            for (int p = 0; p < r; p++) {
                int best = -1;
                int bestscore = -9999999;
                for (int s : candidates) {
                    const CMilitary& m = Military[MilitaryStack[s].squadron];
                    int unitsize = m.unitsize > 0 ? m.unitsize : 1;
                    int score = -((MilitaryStack[s].num + m.tmp) / unitsize);
                    if (score > bestscore) {
                        bestscore = score;
                        best = s;
                    }
                }
                if (best < 0) {
                    Log.fe("militaryFleetReassignEndTurn() - bestid invalid\n");
                    // The counts are rebuilt all the same: skipping the recount
                    // would leave them stale for the rest of the turn.
                    militaryUpdateAll();
                    return;
                }
                Military[MilitaryStack[best].squadron].tmp++;
            }

            size_t cursor = 0;
            const std::vector<int>& pool = reserveships[(size_t)k];
            for (int id : squadrons) {
                CMilitary& m = Military[id];
                int request = m.tmp;
                if (request != 0 && !m.hasphysicalships)
                    Log.e("military attempt to alter ships for no 'hasphysicalships' military %d\n", id);
                while (request > 0 && cursor < pool.size()) {
                    CShip& sh = Ship[(size_t)pool[cursor]];
                    if (sh.order != SHIPORDER_ACTIVE || sh.squadron != reserve) {
                        cursor++;
                        continue;
                    }
                    sh.squadron = id;
                    sh.order = SHIPORDER_MOVETOSQUADRON;
                    sh.eta = Game.turn + m.shipyardtraveltime;
                    request--;
                    cursor++;
                }
            }
        }
    }
    militaryUpdateAll();
}

void militaryFleetReorganize(int fleetid) {
    if (fleetid < 1 || fleetid > FLEET_MAX || fleetid >= (int)Fleet.size()) {
        Log.fe("militaryFleetReorganize(%d) invalid fleet!\n", fleetid);
        return;
    }
    CFleet& fleet = Fleet[fleetid];
    fleet.lastreorganize = Game.turn;
    std::vector<int> squadrons = fleetSquadrons(fleetid);
    int nsq = (int)squadrons.size();
    if (nsq == 0) return;

    const int ndesigns = (int)ShipDesign.size();
    std::vector<int> total((size_t)ndesigns, 0), unassigned((size_t)ndesigns, 0);
    for (const CShip& sh : Ship) {
        if (sh.status <= 0 || sh.fleet != fleetid || !designIsValid(sh.design)) continue;
        total[(size_t)sh.design]++;
        if (sh.order != SHIPORDER_ACTIVE && sh.order != SHIPORDER_MOVETOSQUADRON) unassigned[(size_t)sh.design]++;
    }

    for (int k = 1; k < ndesigns; k++) {
        if (total[(size_t)k] == 0) continue;
        int avg = total[(size_t)k] / nsq;
        // Wide: stacks at the top of the saved range, a squadron each, sum
        // beyond an int.
        long long above = 0, below = 0;
        for (int id : squadrons) {
            int s = chainStackOfDesign(id, k);
            if (s == 0) continue;
            int count = MilitaryStack[s].num + MilitaryStack[s].numplus;
            if (count > avg) above += count - avg;
            if (count < avg) below += avg - count;
        }
        Debug("Reorganize #%d squadrons:%d design:%d total:%d avg=%d (total above avg %lld, below avg %lld)\n", fleetid,
              nsq, k, total[(size_t)k], avg, above, below);
        long long keep = unassigned[(size_t)k] + above - below;
        for (int id : squadrons) {
            int s = chainStackOfDesign(id, k);
            if (s == 0) continue;
            int count = MilitaryStack[s].num + MilitaryStack[s].numplus;
            int a = (count > avg && keep > 0) ? 1 : 0;
            keep -= a;
            int request = count - avg - a;
            if (request <= 0) continue;
            Debug(" Request from squadron #%d %d ships\n", id, request);
            CMilitary& m = Military[id];
            for (CShip& sh : Ship) {
                if (request <= 0) break;
                if (sh.status <= 0 || sh.order != SHIPORDER_ACTIVE || sh.squadron != id || sh.design != k) continue;
                MilitaryStack[s].num--;
                m.ships--;
                m.tonnage -= ShipDesign[k].tonnage;
                sh.squadron = fleet.reservemilitaryid;
                sh.order = SHIPORDER_MOVETOSHIPYARD;
                sh.eta = Game.turn + m.shipyardtraveltime;
                request--;
            }
        }
    }
    // The reserve's counts follow at once, not at the next hand-out: the
    // fleet's figures and the next production run read them.
    militaryUpdateAll();
}
