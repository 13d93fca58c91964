// Squadron travel: lane travel times, the move order and its hint, shipyard
// travel times, the border sectors and the admirals of autonomous fleets.
#include "military/squadrontravel.h"

#include <cstdio>

#include "military/fleetsector.h"
#include "military/flotillabox.h"
#include "military/military.h"
#include "military/shipyard.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"

namespace {

int planetIsValid(int p) { return p > 0 && p < PLANET_NUM; }

int truceWithOwnerOf(int planet) {
    int owner = Planet[planet].owner;
    return owner > 0 && owner < OWNER_NUM && Diplomacy[PLAYEROWNERID][owner].truce != 0;
}

} // namespace

int squadronCalculateETA(int from, int to) {
    if (!planetIsValid(from) || !planetIsValid(to)) return -1;
    pathfindingCalculateRoute(Planet[from].x, Planet[from].y, Planet[to].x, Planet[to].y);
    int eta = Planet[to].pathfinding - 1;
    return eta > 9 ? 9 : eta;
}

const char* squadronMapETAText(int from, int to, int rgb[3]) {
    static char text[256];
    auto colour = [rgb](int r, int g, int b) {
        rgb[0] = r;
        rgb[1] = g;
        rgb[2] = b;
    };
    colour(255, 200, 0);
    // The later rules replace the earlier ones, so they are tested first and
    // the route search runs only when its figure is shown.
    if (planetIsValid(to) && truceWithOwnerOf(to)) {
        colour(255, 0, 0);
        snprintf(text, sizeof(text), "Truce - movement not allowed");
    } else if (!planetIsValid(to) || Planet[to].exploration <= 0) {
        colour(255, 0, 0);
        snprintf(text, sizeof(text), "Unexplored");
    } else if (from == 0) {
        snprintf(text, sizeof(text), "[ERROR]");
    } else if (from == to) {
        text[0] = 0;
    } else {
        int eta = squadronCalculateETA(from, to);
        if (eta < 0) {
            // No lane route: the move order refuses it, so the hint says so.
            colour(255, 0, 0);
            snprintf(text, sizeof(text), "No route");
        } else {
            snprintf(text, sizeof(text), "ETA %d turns", eta);
        }
    }
    return text;
}

int squadronGiveMoveOrder(int mid, int to) {
    if (!militaryIsValidId(mid)) return 0;
    CMilitary& m = Military[mid];
    if (m.status != 1 || m.type != MILTYPE_SQUADRON || m.intransit || !planetIsValid(m.planet)) return 0;
    // An autonomous fleet's admiral places its squadrons himself.
    if (fleetIsValidId(m.fleet) && Fleet[(size_t)m.fleet].aicontrol) return 0;
    if (to == m.planet) {
        m.planetsrc = 0;
        m.planetdst = 0;
        m.eta = 0;
        return 1;
    }
    if (!planetIsValid(to)) return 0;
    if (m.owner == PLAYEROWNERID && (Planet[to].exploration <= 0 || truceWithOwnerOf(to))) return 0;
    int eta = squadronCalculateETA(m.planet, to);
    // An unreachable planet has no travel time: an order there would land the
    // squadron at once, so it is refused.
    if (eta < 0) return 0;
    m.planetsrc = m.planet;
    m.planetdst = to;
    m.eta = Game.turn + eta;
    return 1;
}

void squadronUpdateShipyardTravelTime(int id) {
    if (!militaryIsValidId(id)) return;
    CMilitary& m = Military[id];
    int t = planetIsValid(m.planet) ? Planet[m.planet].shipyardtraveltime : 0;
    if (planetIsValid(m.planetsrc) && Planet[m.planetsrc].shipyardtraveltime > t)
        t = Planet[m.planetsrc].shipyardtraveltime;
    if (planetIsValid(m.planetdst) && Planet[m.planetdst].shipyardtraveltime > t)
        t = Planet[m.planetdst].shipyardtraveltime;
    // "Travel time of ships is always 1 (no need to confirm orders with Terra Command)"
    if (fleetIsValidId(m.fleet) && Fleet[m.fleet].aicontrol) t = 1;
    m.shipyardtraveltime = t;
}

void fleetAutonomousEndTurn() {
    for (int f = 1; f <= FLEET_MAX && f < (int)Fleet.size(); f++) {
        if (!Fleet[f].aicontrol) continue;
        for (int p = 1; p < PLANET_NUM; p++) PlanetCache[p].tmp = 0;
        bool disbanded = false;

        // Many squadrons may go at once: their ships and the fleet's reserve
        // are found once, not by a search of every ship for each.
        CDisbandIndex disbanding;
        for (int i = 1; i < (int)Military.size(); i++) {
            const CMilitary& m = Military[i];
            if (m.fleet != f || m.type != MILTYPE_SQUADRON || m.owner != PLAYEROWNERID || m.status != 1) continue;
            // A squadron in warp stands on no planet: it is judged where it lands.
            if (!planetIsValid(m.planet)) continue;
            int p = m.planet;
            bool stays = PlanetCache[p].fleetprotect[f] && PlanetOwner[p][PLAYEROWNERID].borderdistance == 1 &&
                         Planet[p].spaceowner == PLAYEROWNERID;
            if (stays) {
                PlanetCache[p].tmp = 1;
            } else {
                militaryDisband(i, disbanding);
                disbanded = true;
            }
        }

        bool created = false;
        for (int p = 1; p < PLANET_NUM; p++) {
            if (PlanetCache[p].tmp != 0 || !PlanetCache[p].fleetprotect[f]) continue;
            if (PlanetOwner[p][PLAYEROWNERID].borderdistance != 1 || Planet[p].spaceowner != PLAYEROWNERID) continue;
            if (militaryCreate(f, p, PLAYEROWNERID) > 0) created = true;
        }
        if (created || Fleet[f].lastreorganize < Game.turn - 3) militaryFleetReorganize(f);
        // The ships of disbanded squadrons count in the reserve at once.
        if (disbanded) militaryUpdateAll();
    }
}

void flotillaInterfaceEndTurn() { FlotillaBoxInterface.group.clear(); }
