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

// Promises `ships` ships one at a time, each to the candidate stack whose
// squadron is the least loaded: the highest -((num + tmp) / unitsize), the
// earlier candidate on a tie, never a score at or below NOSCORE; the winner's
// tmp rises by one. A promise changes only its winner's score, and never
// raises it, so the candidates wait in a queue instead of being scored
// again for every ship. False when a promise finds no candidate.
bool promiseShips(const std::vector<int>& candidates, int ships) {
    const long long NOSCORE = -9999999;
    struct CEntry {
        long long score;
        int pos;
        bool operator<(const CEntry& o) const { return score < o.score || (score == o.score && pos > o.pos); }
    };
    auto score = [&](int pos) {
        const CMilitaryStack& st = MilitaryStack[(size_t)candidates[(size_t)pos]];
        const CMilitary& m = Military[(size_t)st.squadron];
        const int unitsize = m.unitsize > 0 ? m.unitsize : 1;
        return CEntry{-(((long long)st.num + m.tmp) / unitsize), pos};
    };
    std::vector<CEntry> queue;
    queue.reserve(candidates.size());
    for (int i = 0; i < (int)candidates.size(); i++) queue.push_back(score(i));
    std::make_heap(queue.begin(), queue.end());
    for (int p = 0; p < ships; p++) {
        if (queue.empty() || queue.front().score <= NOSCORE) return false;
        std::pop_heap(queue.begin(), queue.end());
        const int pos = queue.back().pos;
        Military[(size_t)MilitaryStack[(size_t)candidates[(size_t)pos]].squadron].tmp++;
        queue.back() = score(pos);
        std::push_heap(queue.begin(), queue.end());
    }
    return true;
}

// A row's score in the production run: its quota over the ships it has,
// times its fleet's priority; 0 for a row that takes no order (no quota, or
// its quota met counting the run's orders).
long long productionScore(const CFleetShipDesign& row) {
    if (row.fleet <= 0 || row.fleet >= (int)Fleet.size() || row.reqpersquadron == 0) return 0;
    if (!designIsValid(row.design)) return 0;
    const CFleet& f = Fleet[row.fleet];
    long long quota = (long long)row.reqpersquadron * f.numsquadron;
    // A count below zero (only a damaged file holds one) is read as no
    // ships: the share never divides by zero.
    const long long have = row.num > 0 ? row.num : 0;
    if (have + row.planproduction >= quota) return 0;
    // Quotas and priorities at the top of the saved range: the score
    // saturates instead of wrapping.
    const long long share = quota / (have + 1);
    long long score;
    if (__builtin_mul_overflow(share, (long long)f.priority, &score))
        score = (share > 0) == (f.priority > 0) ? INT64_MAX : INT64_MIN;
    return score > 0 ? score : 0;
}

// The rows that take orders, best first: the highest score, the earlier row
// on a tie. An order changes no score and only its own row's need, so the
// run takes the rows in this order, each until its quota is met, instead of
// scoring every row again for every ship.
std::vector<int> productionRowsByScore() {
    std::vector<std::pair<long long, int>> scored;
    for (int i = 0; i < (int)FleetShipDesign.size(); i++)
        if (const long long score = productionScore(FleetShipDesign[(size_t)i])) scored.emplace_back(-score, i);
    std::sort(scored.begin(), scored.end());
    std::vector<int> rows;
    rows.reserve(scored.size());
    for (const auto& e : scored) rows.push_back(e.second);
    return rows;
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
    const std::vector<int> rows = productionRowsByScore();
    size_t next = 0;
    for (int ordered = 0; ordered < room; ordered++) {
        while (next < rows.size() && productionScore(FleetShipDesign[(size_t)rows[next]]) == 0) next++;
        if (next == rows.size()) break;
        const int r = rows[next];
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
    // Up to a turn's worth of rows take orders here: each fleet's reserve,
    // the stacks of the reserves' chains and each fleet's count of its rows
    // are found once, not by a search of every military, chain, row and
    // stack for each row. A fleet's count is taken once its orders are all
    // in: they add only to its reserve, and only ships of designs it has
    // rows for.
    // The reserves are met in one pass, which goes only as far as the rows
    // need: each fleet's is the first of its fleet.
    std::vector<int> reserves(Fleet.size(), 0);
    int scanned = 0;
    auto reserveOf = [&](int fleet) {
        while (reserves[(size_t)fleet] == 0 && scanned + 1 < (int)Military.size()) {
            const CMilitary& m = Military[(size_t)++scanned];
            if (m.status == -1 && m.fleet >= 0 && m.fleet < (int)reserves.size() && reserves[(size_t)m.fleet] == 0)
                reserves[(size_t)m.fleet] = scanned;
        }
        return reserves[(size_t)fleet];
    };
    CStackIndex stacks;
    std::vector<int> recount;
    std::vector<char> counted(Fleet.size(), 0);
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
        const int reserve = reserveOf(row.fleet);
        if (reserve > 0)
            internal_militaryAddForces(reserve, row.design, row.planproduction, 1, SHIPORDER_INPRODUCTION, stacks);
        else
            Log.e("militaryFleetProduceEndTurn - fleet %d has no reserve, order dropped.\n", row.fleet);
        if (!counted[(size_t)row.fleet]) {
            counted[(size_t)row.fleet] = 1;
            recount.push_back(row.fleet);
        }
        FleetShipDesign[i].planproduction = 0;
    }
    for (int fleet : recount) updateShipDesignFleet(fleet);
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

        // Each squadron's chain is walked once here, not once a design.
        CStackIndex stacks;
        bool checked = false;
        for (int k = 1; k < ndesigns; k++) {
            int r = anyships[(size_t)k];
            if (r == 0) continue;
            if (!checked) {
                checked = true;
                for (int id : squadrons)
                    for (int s : militaryStackChain(Military[id].firststack)) {
                        const CMilitaryStack& st = MilitaryStack[s];
                        if (st.squadron != id || st.status <= 0)
                            Log.e("military impossible stack params (ID:%d=%d) (status:%d) Owner:%d Fleet:%d "
                                  "Design:%d!\n",
                                  st.squadron, id, st.status, st.owner, st.fleet, st.design);
                    }
            }

            // Candidates in squadron order, each squadron's first live stack of the design.
            std::vector<int> candidates;
            for (int id : squadrons) {
                if (stacks.live(id, k) == 0) internal_militaryAddForces(id, k, 0, 0, 0, stacks);
                if (int s = stacks.live(id, k)) candidates.push_back(s);
                Military[id].tmp = 0;
            }
            if (!promiseShips(candidates, r)) {
                Log.fe("militaryFleetReassignEndTurn() - bestid invalid\n");
                // The counts are rebuilt all the same: skipping the recount
                // would leave them stale for the rest of the turn.
                militaryUpdateAll();
                return;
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

    // The idle ships each squadron may send back, by design, then squadron,
    // then index, gathered once: a pass over every ship for each squadron
    // would cost their product. A ship sent back is no longer idle, and no
    // other ship changes on the way, so the list stays what a pass would see.
    std::vector<int> position(Military.size(), -1);
    for (int p = 0; p < nsq; p++) position[(size_t)squadrons[(size_t)p]] = p;
    struct CIdle {
        int design, pos, ship;
        bool operator<(const CIdle& o) const {
            return design != o.design ? design < o.design : pos != o.pos ? pos < o.pos : ship < o.ship;
        }
    };
    std::vector<CIdle> idle;
    for (int i = 0; i < (int)Ship.size(); i++) {
        const CShip& sh = Ship[(size_t)i];
        if (sh.status <= 0 || sh.order != SHIPORDER_ACTIVE || !designIsValid(sh.design)) continue;
        if (sh.squadron <= 0 || sh.squadron >= (int)position.size() || position[(size_t)sh.squadron] < 0) continue;
        idle.push_back({sh.design, position[(size_t)sh.squadron], i});
    }
    std::sort(idle.begin(), idle.end());
    size_t cursor = 0;

    CStackIndex stacks;
    for (int k = 1; k < ndesigns; k++) {
        if (total[(size_t)k] == 0) continue;
        int avg = total[(size_t)k] / nsq;
        // Wide: stacks at the top of the saved range, a squadron each, sum
        // beyond an int.
        long long above = 0, below = 0;
        for (int id : squadrons) {
            int s = stacks.live(id, k);
            if (s == 0) continue;
            int count = MilitaryStack[s].num + MilitaryStack[s].numplus;
            if (count > avg) above += count - avg;
            if (count < avg) below += avg - count;
        }
        Debug("Reorganize #%d squadrons:%d design:%d total:%d avg=%d (total above avg %lld, below avg %lld)\n", fleetid,
              nsq, k, total[(size_t)k], avg, above, below);
        long long keep = unassigned[(size_t)k] + above - below;
        for (int p = 0; p < nsq; p++) {
            const int id = squadrons[(size_t)p];
            int s = stacks.live(id, k);
            if (s == 0) continue;
            int count = MilitaryStack[s].num + MilitaryStack[s].numplus;
            int a = (count > avg && keep > 0) ? 1 : 0;
            keep -= a;
            int request = count - avg - a;
            if (request <= 0) continue;
            Debug(" Request from squadron #%d %d ships\n", id, request);
            CMilitary& m = Military[id];
            while (cursor < idle.size() &&
                   (idle[cursor].design < k || (idle[cursor].design == k && idle[cursor].pos < p)))
                cursor++;
            for (; request > 0 && cursor < idle.size() && idle[cursor].design == k && idle[cursor].pos == p; cursor++) {
                CShip& sh = Ship[(size_t)idle[cursor].ship];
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
