// The player's orders on the fleet screens and the figures those screens
// show, kept apart from the drawing so the same rules are checked headless.
#include "military/fleet_command.h"

#include <cstdio>

#include "court/personnel_records.h"
#include "engine/log.h"
#include "military/fleet.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "military/squadrontravel.h"
#include "military/upkeep.h"
#include "model/globals.h"
#include "model/planet.h"

namespace {

// Planet 0 is not a planet here: valid ids run from 1 to PLANET_NUM-1.
int planetIsValid(int p) { return p > 0 && p < PLANET_NUM; }

// Owner 0 or an out-of-range owner counts as no truce.
int truceWith(int planet) {
    int owner = Planet[planet].owner;
    return owner > 0 && owner < OWNER_NUM && Diplomacy[PLAYEROWNERID][owner].truce != 0;
}

int fleetIsAutonomous(int fleet) { return fleetIsValidId(fleet) && Fleet[(size_t)fleet].aicontrol != 0; }

int admiralOf(int fleet) {
    if (!fleetIsValidId(fleet)) return 0;
    int a = Fleet[(size_t)fleet].admiralid;
    // Gives 0 unless the fleet's admiral id is inside Personnel and that person has status 1.
    return (a > 0 && a < (int)Personnel.size() && Personnel[(size_t)a].status == 1) ? a : 0;
}

} // namespace

// --- Move orders ------------------------------------------------------------

int squadronMoveOrderCheck(int mid, int target, int panelplanet) {
    // The checks run in a fixed order, and the first one that fails gives the result. For example,
    // a squadron in warp ordered to an unexplored planet reports UNEXPLORED, not INWARP. ARRIVING
    // means the squadron's planet is not the one the panel shows; CANCEL means the target is where
    // it already is.
    if (!militaryIsValidId(mid)) return MOVEORDER_NOSQUADRON;
    const CMilitary& m = Military[(size_t)mid];
    if (m.status != 1 || m.type != MILTYPE_SQUADRON || m.owner != PLAYEROWNERID) return MOVEORDER_NOSQUADRON;
    if (fleetIsAutonomous(m.fleet)) return MOVEORDER_AUTONOMOUS;
    if (!planetIsValid(target) || Planet[target].exploration <= 0) return MOVEORDER_UNEXPLORED;
    if (m.intransit) return MOVEORDER_INWARP;
    if (truceWith(target)) return MOVEORDER_TRUCE;
    if (m.planet != panelplanet) return MOVEORDER_ARRIVING;
    if (target == m.planet) return MOVEORDER_CANCEL;
    // A planet out of reach has no travel time; ordering there would land
    // the squadron at once.
    if (squadronCalculateETA(m.planet, target) < 0) return MOVEORDER_UNREACHABLE;
    return MOVEORDER_ALLOWED;
}

int squadronMoveOrderCursorAllowed(int code) {
    // The move cursor is shown for these four codes. Only ALLOWED and CANCEL are carried out by
    // squadronPanelOrder.
    return code == MOVEORDER_ALLOWED || code == MOVEORDER_CANCEL || code == MOVEORDER_ARRIVING ||
           code == MOVEORDER_UNREACHABLE;
}

const char* squadronMoveOrderRefusal(int code) {
    switch (code) {
    case MOVEORDER_NOSQUADRON: return "No squadron to move";
    case MOVEORDER_AUTONOMOUS: return "Autonomous fleet - the Admiral moves its squadrons";
    case MOVEORDER_UNEXPLORED: return "Unexplored";
    case MOVEORDER_INWARP: return "Squadron in warp - orders can't be changed";
    case MOVEORDER_TRUCE: return "Truce - movement not allowed";
    case MOVEORDER_ARRIVING: return "Squadron still arriving - order it once it is here";
    case MOVEORDER_UNREACHABLE: return "No route";
    // ALLOWED and CANCEL have no refusal text and give "".
    default: return "";
    }
}

int squadronPanelOrder(int mid, int target, int panelplanet) {
    int code = squadronMoveOrderCheck(mid, target, panelplanet);
    // Any refusal code goes back unchanged; only ALLOWED and CANCEL reach squadronGiveMoveOrder.
    if (code != MOVEORDER_ALLOWED && code != MOVEORDER_CANCEL) return code;
    CMilitary& m = Military[(size_t)mid];
    // The old destination is read before the order replaces it, so its map cache can be cleared as
    // well.
    int before = m.planetdst;
    if (!squadronGiveMoveOrder(mid, target)) return MOVEORDER_UNREACHABLE;
    // The origin, the new target and the old destination each lose their cached map status, so all
    // three planets are redrawn.
    for (int p : {m.planet, target, before})
        if (planetIsValid(p)) PlanetCache[p].statusmapmilitarycache = 0;
    return code;
}

// --- The squadron panel's selection ------------------------------------------

int flotillaIsCandidate(int id, int p) {
    if (!militaryIsValidId(id) || !planetIsValid(p)) return 0;
    const CMilitary& m = Military[(size_t)id];
    if (m.planet != p && m.planetdst != p) return 0;
    if (m.status <= 0 || m.type != MILTYPE_SQUADRON || m.owner != PLAYEROWNERID) return 0;
    // A squadron in warp counts only when it is headed to p; one leaving p is left out.
    return !(m.intransit && m.planetdst != p);
}

void flotillaBuildSelection(int p, std::vector<int>& group) {
    group.clear();
    // The first pass takes squadrons at p and the second those only headed there, each in rising
    // id order. For example, squadron 7 present and squadron 4 arriving give [7, 4].
    for (int pass = 0; pass < 2; pass++)
        for (int i = 1; i < (int)Military.size(); i++)
            if (flotillaIsCandidate(i, p) && (Military[(size_t)i].planet == p) == (pass == 0)) group.push_back(i);
}

// Every threshold is strict. With a=100, b=500 and c=1000, a tonnage of 500 gives band 1, 501
// gives band 2 and 1001 gives band 3.
int flotillaTonnageBand(int tonnage, int a, int b, int c) {
    if (tonnage > c) return 3;
    if (tonnage > b) return 2;
    if (tonnage > a) return 1;
    return 0;
}

// --- Fleets -------------------------------------------------------------------

int fleetIsSelectable(int fleet) { return fleet >= 1 && fleet <= FLEET_MAX && fleet < (int)Fleet.size(); }

int fleetOfSquadronForDetails(int mid) {
    if (!militaryIsValidId(mid)) return 0;
    const CMilitary& m = Military[(size_t)mid];
    // Only status 0 is refused, so militaries with a negative status still open their fleet's
    // details.
    if (m.status == 0 || m.owner != PLAYEROWNERID) return 0;
    return fleetIsSelectable(m.fleet) ? m.fleet : 0;
}

void fleetMilitaries(int fleet, std::vector<int>& out) {
    out.clear();
    if (!fleetIsSelectable(fleet)) return;
    for (int i = 1; i < (int)Military.size(); i++) {
        const CMilitary& m = Military[(size_t)i];
        // Status -1 entries are listed with the live ones, so fleetCreateSquadronCheck counts them
        // against the slot limit.
        if (m.fleet == fleet && m.owner == PLAYEROWNERID && (m.status > 0 || m.status == -1)) out.push_back(i);
    }
}

// Counts only live squadrons (status above 0), unlike fleetMilitaries.
int fleetSquadronCount(int fleet) {
    int n = 0;
    for (size_t i = 1; i < Military.size(); i++)
        if (Military[i].fleet == fleet && Military[i].status > 0 && Military[i].owner == PLAYEROWNERID) n++;
    return n;
}

int fleetCreateSquadronCheck(int fleet) {
    // The first check that fails gives the code. For example, a full fleet while the player is in
    // debt reports FULL.
    if (!fleetIsSelectable(fleet)) return CREATESQUADRON_NOFLEET;
    if (Fleet[(size_t)fleet].aicontrol) return CREATESQUADRON_AUTONOMOUS;
    std::vector<int> list;
    fleetMilitaries(fleet, list);
    if ((int)list.size() >= FLEET_SQUADRONSLOTS) return CREATESQUADRON_FULL;
    if (Game.money < 0) return CREATESQUADRON_DEBT;
    if (!planetIsValid(Fleet[(size_t)fleet].hq)) return CREATESQUADRON_NOHQ;
    return CREATESQUADRON_OK;
}

int fleetCreateSquadron(int fleet) {
    if (fleetCreateSquadronCheck(fleet) != CREATESQUADRON_OK) return 0;
    int id = militaryCreate(fleet, Fleet[(size_t)fleet].hq, PLAYEROWNERID);
    if (id <= 0) return 0;
    // Renumbering right after creation gives the new squadron a display order and its default
    // name.
    militaryUpdateDisplayorderAndRenameAllUnnamed();
    mapInvalidateCache();
    return id;
}

CFleetShipStates fleetCountShipStates(int fleet, int turn) {
    CFleetShipStates s;
    // Stays 0 for an invalid fleet, so no ship there is taken as a reserve-squadron ship.
    int reserve = fleetIsValidId(fleet) ? Fleet[(size_t)fleet].reservemilitaryid : 0;
    for (const CShip& sh : Ship) {
        if (sh.status <= 0 || sh.fleet != fleet) continue;
        // "Next" means due by the coming turn. On turn 10, an eta of 11 counts and an eta of 12
        // does not.
        int next = sh.eta <= turn + 1;
        switch (sh.order) {
        case SHIPORDER_ACTIVE:
            if (reserve > 0 && sh.squadron == reserve)
                s.reserve++;
            else
                s.active++;
            break;
        case SHIPORDER_MOVETOSQUADRON:
            s.tosquadron++;
            s.tosquadronnext += next;
            break;
        case SHIPORDER_MOVETOSHIPYARD:
            s.toshipyard++;
            s.toshipyardnext += next;
            break;
        case SHIPORDER_INPRODUCTION:
            s.production++;
            s.productionnext += next;
            break;
        case SHIPORDER_INREPAIR:
            s.repair++;
            // Repairs end with the damage, not on a date.
            s.repairnext += sh.damaged <= 1;
            break;
        // Ships with any other order are added to the reserve count.
        default: s.reserve++; break;
        }
    }
    return s;
}

int fleetColourStep(int value, int dir, int shift) {
    // Shift gives a step of 110 instead of 10, and the result is clamped to 0..255. For example,
    // 200 raised with shift gives 255.
    int v = value + dir * (shift ? 110 : 10);
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

std::string fleetBorderGuardName(int fleet) {
    static const char* const colours[] = {"Red", "Blue", "Yellow", "Green", "Orange"};
    // Fleets 1..5 get a colour word; every other fleet number gets the auxiliary name.
    if (fleet >= 1 && fleet <= 5) return std::string("Border Guard ") + colours[fleet - 1];
    return "Auxiliary Border Guard";
}

// --- Shipyard -----------------------------------------------------------------

int shipyardDesignIsListed(int design) {
    // Design 0 is never listed; the id must be below both the slot count and the size of the
    // design table.
    return design > 0 && design < FLEET_DESIGNSLOTS && design < (int)ShipDesign.size();
}

int fleetQuotaStep(int quota, int dir, int shift) {
    int q = quota + dir * (shift ? 10 : 1);
    // Shift gives a step of 10 instead of 1. The quota is floored at 0 and has no upper cap.
    return q < 0 ? 0 : q;
}

int fleetQuotaRowFindOrAdd(int fleet, int design) {
    if (!fleetIsSelectable(fleet) || !shipyardDesignIsListed(design)) return -1;
    int r = fleetShipDesignFind(fleet, design);
    if (r >= 0) return r;
    CFleetShipDesign row;
    row.design = design;
    row.fleet = fleet;
    row.status = 1;
    row.num = 0;
    row.reqpersquadron = 0;
    FleetShipDesign.push_back(row);
    // The second lookup returns the index of the row just appended.
    return fleetShipDesignFind(fleet, design);
}

float fleetDecommissionRefund(int fleet, int design) {
    if (!shipyardDesignIsListed(design)) return 0;
    float sum = 0;
    for (const CShip& sh : Ship)
        if (sh.status != 0 && sh.fleet == fleet && sh.design == design) sum += ShipDesign[(size_t)design].cost;
    return sum * 0.5f;
}

float fleetDecommission(int fleet, int design) {
    if (!fleetIsSelectable(fleet) || !shipyardDesignIsListed(design)) return 0;
    // The refund is worked out before the ships are cleared, because ships set to status 0 would
    // no longer count.
    float refund = fleetDecommissionRefund(fleet, design);
    for (CShip& sh : Ship) {
        if (sh.status == 0 || sh.fleet != fleet || sh.design != design) continue;
        sh.status = 0;
        sh.squadron = 0;
        sh.fleet = 0;
    }
    // The refund is paid in minerals. The update calls that follow rebuild the fleet totals now
    // that the ships are gone.
    Game.minerals += refund;
    militaryUpdateAll();
    updateShipDesignFleet(fleet);
    militaryUpdateSummary();
    militaryUpdateCrewAndFuelAndUpkeep();
    militaryUpdateFleetTonnage();
    return refund;
}

void fleetCountYard(int fleet, int turn, CFleetYardCounts& out) {
    out.clear();
    for (const CShip& sh : Ship) {
        if (sh.status <= 0 || sh.fleet != fleet) continue;
        if (sh.order != SHIPORDER_INPRODUCTION && sh.order != SHIPORDER_INREPAIR) continue;
        // Here repairs also count as due by their eta, whereas fleetCountShipStates goes by
        // damage.
        int next = sh.eta <= turn + 1;
        // The design id comes from the saved game: only listed ones index the tables.
        int listed = sh.design >= 0 && sh.design < FLEET_DESIGNSLOTS;
        if (sh.order == SHIPORDER_INPRODUCTION) {
            out.production++;
            out.productionnext += next;
            if (listed) out.productionof[sh.design]++;
        } else {
            out.repair++;
            out.repairnext += next;
            if (listed) out.repairof[sh.design]++;
        }
    }
}

const char* fleetUpkeepWord(int tier) {
    static const char* const words[] = {"None", "Low", "Mid", "High"};
    // Tiers of 4 and above read "MAX", and negative tiers read "None".
    if (tier >= 4) return "MAX";
    return words[tier < 0 ? 0 : tier];
}

// --- Officers -----------------------------------------------------------------

void fleetCommodores(int fleet, std::vector<int>& out) {
    out.clear();
    for (int i = 1; i < (int)Personnel.size(); i++) {
        const CPersonnel& p = Personnel[(size_t)i];
        // Commodores are the live personnel of the fleet who hold the commodore office, listed in
        // rising id order.
        if (p.status == 1 && p.fleet == fleet && p.office == OFFICE_COMMODORE) out.push_back(i);
    }
}

int fleetOfficerPageCount(int commodores) {
    // Ceiling division: one commodore more than a full page gives two pages, and none gives zero
    // pages.
    return commodores <= 0 ? 0 : (commodores + FLEET_OFFICERSPERPAGE - 1) / FLEET_OFFICERSPERPAGE;
}

int fleetOfficerClampPage(int page, int pages) {
    if (page > pages) page = pages;
    // The page is clamped to 1..pages; with zero pages the result is still 1.
    return page < 1 ? 1 : page;
}

int fleetAdmiralIsSummoned(int fleet) {
    int a = admiralOf(fleet);
    return a != 0 && Game.audiencesummonadmiral == a;
}

int fleetSummonAdmiral(int fleet) {
    int a = admiralOf(fleet);
    // A summons is refused when the fleet has no admiral or an audience has already been held this
    // turn.
    if (!a || Game.audiencethisturn) return 0;
    int before = Game.audiencesummonadmiral;
    // Only one admiral is summoned at a time: the one replaced is no longer expected.
    if (before > 0 && before < (int)Personnel.size() && before != a) Personnel[(size_t)before].summoned = 0;
    Personnel[(size_t)a].summoned = 1;
    Game.audiencesummonadmiral = a;
    return 1;
}

int fleetCancelSummon(int fleet) {
    int a = admiralOf(fleet);
    // Only this fleet's own admiral, while still the one summoned, can be called off.
    if (!a || Game.audiencethisturn || Game.audiencesummonadmiral != a) return 0;
    Personnel[(size_t)a].summoned = 0;
    Game.audiencesummonadmiral = 0;
    return 1;
}
