// A galaxy at war for the long runs, the property test and the benchmarks:
// the military steps of the end of turn in their order (the squadrons' moves
// included), random orders and reinforcements for every owner, and the check
// of the military invariants.
#pragma once

#include "battle/battle.h"
#include "engine/engine.h"
#include "military/military.h"
#include "military/movement.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "military/shipyard.h"
#include "military/squadrontravel.h"
#include "military/upkeep.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"

#include <sstream>
#include <string>
#include <vector>

// Squadrons with a destination go into warp; those whose turn has come land.
inline void warSquadronsMove() {
    for (CMilitary& m : Military) {
        if (m.status <= 0) continue;
        // Index 0 is visited too, and skipped like any record whose status is not positive.
        if (m.planetdst && !m.intransit) {
            m.intransit = 1;
            m.planet = 0;
        }
        // This runs in the same pass, so a squadron that went into warp just above lands at once
        // if its eta is already at or before the current turn.
        if (m.intransit && m.eta <= Game.turn) {
            // Landing puts the squadron on its destination and clears every travel field, so the
            // first branch does not send it out again next turn.
            m.planet = m.planetdst;
            m.planetdst = m.planetsrc = m.intransit = m.eta = 0;
        }
    }
    // Shipyard travel times are updated only after every squadron has moved, starting from index
    // 1.
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[(size_t)i].status > 0) squadronUpdateShipyardTravelTime(i);
}

// The military steps of one end of turn, in the order the end of turn runs them.
inline void warMilitaryTurn() {
    // The turn is advanced first, so the eta test in warSquadronsMove compares against the new
    // turn. Minerals and shipyard capacity are topped up every turn, so production always has
    // something to spend.
    Game.turn++;
    Game.minerals += 400;
    Game.shipyardcapacity = 300;
    militaryFleetProduceEndTurn();
    warSquadronsMove();
    militaryShipMovementProductionRepairEndTurn();
    militaryFleetReassignEndTurn();
    militaryUpdateSummary();
    // Maintenance points are reset right before upkeep uses them.
    Game.maintenancepoints = 200;
    militaryUpdateCrewAndFuelAndUpkeep();
    battleEndTurn();
    battleAutoRessolveNonPlayerAndOnesideonly();
    // The player watches nothing here: the rest is fought automatically.
    for (int b = 0; b < (int)Battle.size(); b++) battleFightToTheEnd(b);
    // Ship designs are updated only for the player's fleets, indices 1 to FLEET_MAX, bounded by
    // the size of Fleet.
    for (int f = 1; f <= FLEET_MAX && f < (int)Fleet.size(); f++)
        if (Fleet[(size_t)f].owner == PLAYEROWNERID) updateShipDesignFleet(f);
    optimizeShipEndTurn();
    fleetAutonomousEndTurn();
    // The integrity check runs after the autonomous fleets and before the flotilla step.
    devENDTURNTestOwnerMilitaryIntegrity();
    flotillaInterfaceEndTurn();
}

// A random lane neighbour of a planet, or 0.
inline int warNeighbour(int p) {
    // slots gathers the non-zero lane targets and n counts them. With no lanes the function
    // returns 0; otherwise it draws one target by an index from 0 to n-1.
    int slots[CONNECT_NUM], n = 0;
    for (int s = 0; s < CONNECT_NUM; s++)
        if (planetLaneTarget(Planet[p], s)) slots[n++] = planetLaneTarget(Planet[p], s);
    return n ? slots[random(0, n - 1)] : 0;
}

// Every owner in play reinforces now and then and sends squadrons to the
// planets next door; the player's squadrons wander too.
inline void warRandomOrders(int reinforcements, int moves) {
    // Only planets owned by someone other than the player get reinforcements.
    std::vector<int> owned;
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].owner > 0 && Planet[p].owner != PLAYEROWNERID) owned.push_back(p);
    // Each reinforcement picks a random non-player planet; with no such planet there are none.
    for (int r = 0; r < reinforcements && !owned.empty(); r++) {
        int p = owned[(size_t)random(0, (int)owned.size() - 1)];
        int o = Planet[p].owner;
        const COwner& w = Owner[o];
        int designs[5] = {w.shipdesign1, w.shipdesign2, w.shipdesign3, w.shipdesign4, w.shipdesign5};
        // A new squadron for the planet's owner is created at that planet.
        int id = militaryCreateEx(0, p, 1, MILTYPE_SQUADRON, o);
        // Each filled design slot joins on a coin flip, with 1 to 6 ships.
        for (int d : designs)
            if (d > 0 && random(0, 1)) militaryAddForces(id, d, random(1, 6), SHIPORDER_ACTIVE);
        // One ship of the second design, or of design 1 when that slot is empty, is always added,
        // so a new squadron never stays empty.
        militaryAddForces(id, designs[1] > 0 ? designs[1] : 1, 1, SHIPORDER_ACTIVE);
    }
    std::vector<int> squadrons;
    for (int i = 1; i < (int)Military.size(); i++) {
        const CMilitary& m = Military[(size_t)i];
        // Move candidates are active squadrons of every owner, the player included, resting on a
        // planet with no destination. The list is built once, so one squadron can be drawn more
        // than once.
        if (m.status == 1 && m.type == MILTYPE_SQUADRON && !m.intransit && m.planet > 0 && !m.planetdst)
            squadrons.push_back(i);
    }
    for (int k = 0; k < moves && !squadrons.empty(); k++) {
        int id = squadrons[(size_t)random(0, (int)squadrons.size() - 1)];
        int to = warNeighbour(Military[(size_t)id].planet);
        // A squadron on a planet without lanes gets no order.
        if (to) squadronGiveMoveOrder(id, to);
    }
}

// The military invariants; an empty text when every one holds.
inline std::string warCheckInvariants() {
    // err gets one line per broken invariant.
    std::ostringstream err;
    const int nm = (int)Military.size(), ns = (int)MilitaryStack.size();
    // present counts a military's ships already aboard; incoming counts those under
    // SHIPORDER_MOVETOSQUADRON.
    std::vector<int> present((size_t)nm, 0), incoming((size_t)nm, 0);
    for (size_t i = 0; i < Ship.size(); i++) {
        const CShip& sh = Ship[i];
        if (sh.status <= 0) continue;
        // A ship pointing outside Military or at a freed record is reported and left out of the
        // counts.
        if (sh.squadron <= 0 || sh.squadron >= nm || Military[(size_t)sh.squadron].status == 0) {
            err << "ship " << i << " in freed military " << sh.squadron << "\n";
            continue;
        }
        if (Military[(size_t)sh.squadron].fleet != sh.fleet) err << "ship " << i << " outside its fleet\n";
        (sh.order == SHIPORDER_MOVETOSQUADRON ? incoming : present)[(size_t)sh.squadron]++;
    }
    // chainof records which military's chain claimed each stack, so a stack reached twice is
    // caught.
    std::vector<int> chainof((size_t)ns, 0);
    // Squadrons with status 1 are counted for fleets 1 to 9.
    std::vector<int> squadronsoffleet(10, 0);
    for (int id = 1; id < nm; id++) {
        const CMilitary& m = Military[(size_t)id];
        if (m.status == 0) continue;
        if (m.status == 1 && m.fleet > 0 && m.fleet <= 9) squadronsoffleet[(size_t)m.fleet]++;
        long long num = 0, plus = 0;
        int steps = 0;
        for (int s = m.firststack; s > 0; s = MilitaryStack[(size_t)s].nextstack) {
            // A link past the end of the stacks, or more steps than there are stacks (a loop),
            // ends the walk.
            if (s >= ns || ++steps > ns) {
                err << "military " << id << " has a broken chain\n";
                break;
            }
            if (chainof[(size_t)s]) err << "stack " << s << " in two chains\n";
            chainof[(size_t)s] = id;
            const CMilitaryStack& st = MilitaryStack[(size_t)s];
            if (st.squadron != id || st.status <= 0 || st.owner != m.owner) err << "stack " << s << " astray\n";
            num += st.num;
            plus += st.numplus;
        }
        // The stack sums must equal the military's ships and shipsplus.
        if (num != m.ships || plus != m.shipsplus)
            err << "military " << id << " counts " << m.ships << "/" << m.shipsplus << " stacks " << num << "/" << plus
                << "\n";
        // Only militaries with physical ships are checked against the ships themselves.
        if (m.hasphysicalships && (present[(size_t)id] != m.ships || incoming[(size_t)id] != m.shipsplus))
            err << "military " << id << " counts " << m.ships << "/" << m.shipsplus << " ships " << present[(size_t)id]
                << "/" << incoming[(size_t)id] << "\n";
    }
    // inlist counts how often each military appears in its owner's list. The guard ends a looping
    // list after nm + 1 steps.
    std::vector<int> inlist((size_t)nm, 0);
    for (int o = 1; o < OWNER_NUM; o++) {
        int guard = 0;
        for (int k = Owner[o].firstownermilitary; k > 0 && k < nm && guard++ <= nm;
             k = Military[(size_t)k].nextownermilitary)
            inlist[(size_t)k]++;
    }
    // Every live, owned military must appear exactly once.
    for (int id = 1; id < nm; id++)
        if (Military[(size_t)id].status != 0 && Military[(size_t)id].owner > 0 && inlist[(size_t)id] != 1)
            err << "military " << id << " in its owner's list " << inlist[(size_t)id] << " times\n";
    // Every live stack must belong to some chain.
    for (int s = 1; s < ns; s++)
        if (MilitaryStack[(size_t)s].status > 0 && !chainof[(size_t)s]) err << "live stack " << s << " in no chain\n";
    for (int f = 1; f <= FLEET_MAX && f < (int)Fleet.size(); f++)
        if (Fleet[(size_t)f].numsquadron != squadronsoffleet[(size_t)f])
            err << "fleet " << f << " counts " << Fleet[(size_t)f].numsquadron << " squadrons, has "
                << squadronsoffleet[(size_t)f] << "\n";
    // An empty string means every invariant holds.
    return err.str();
}
