// Owner-level turn updates used by a new game, a load and the end of turn:
// the squadron cache, the exploration of one planet and reconnaissance.
// (The range, corruption, space control, statistics and vacant posts of this
// step come later.)
#include "economy/ownerupdate.h"

#include <cstdint>

#include "engine/log.h"
#include "interface/report_records.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/pathfinding.h"

void updateCache() {
    for (int p = 1; p < PLANET_NUM; p++) {
        if (Planet[p].status <= 0) continue;
        for (int o = 1; o < OWNER_NUM; o++) PlanetOwnerCache[p][o] = CPlanetOwnerCache{};
    }
    for (size_t i = 1; i < Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.status <= 0) continue;
        if (m.planet < 0 || m.planet >= PLANET_NUM || m.owner < 0 || m.owner >= OWNER_NUM) continue;
        PlanetOwnerCache[m.planet][m.owner].squadrons += 1;
        // Summed wide and clamped: tonnage read from a damaged save can be anything.
        long long power = (long long)PlanetOwnerCache[m.planet][m.owner].spacepower + m.tonnage;
        if (power > INT32_MAX) power = INT32_MAX;
        if (power < INT32_MIN) power = INT32_MIN;
        PlanetOwnerCache[m.planet][m.owner].spacepower = (int)power;
        if (m.ships > 0 && m.tonnage == 0) Log.w("updateCache() ships without tonnage???\n");
    }
}

void endturnExploration() {
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        pl.pathfindingmark = 0;
        if (pl.status <= 0 || pl.exploration > 0) continue;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = planetLaneTarget(pl, s);
            if (n != 0 && Planet[n].exploration > 0) {
                pl.pathfindingmark = 1;
                break;
            }
        }
    }
    int centre = Game.explorationcenterplanetid;
    if (centre < 0 || centre >= PLANET_NUM) centre = 0;
    int best = 0, bestscore = -99999;
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.pathfindingmark != 1) continue;
        int d = getDistance(pl.x, pl.y, Planet[centre].x, Planet[centre].y);
        int score = 1 - d;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = planetLaneTarget(pl, s);
            if (n != 0 && Planet[n].owner == PLAYEROWNERID) {
                score = 501 - d;
                break;
            }
        }
        if (pl.markexplore) score += 999999;
        pl.pathfinding = score;
        if (score > bestscore) {
            bestscore = score;
            best = p;
        }
    }
    if (best == 0) return;
    CPlanet& pl = Planet[best];
    pl.exploration = 1;
    pl.markexplore = 0;
    if (pl.owner <= 0 || pl.owner > OWNER_MAX)
        addReportPlanet(REPORT_EXPLORATION, best, "Exploration", "Explored '%s'  (uninhabited)", pl.name);
    else
        addReportPlanet(REPORT_EXPLORATION, best, "Exploration", "Explored '%s'  (controlled by '%s')", pl.name,
                        Owner[pl.owner].name);
}

void updateRecon() {
    for (int p = 1; p < PLANET_NUM; p++) Planet[p].recon = 0;
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.status <= 0) continue;
        const int owner = pl.owner;
        if (owner > 0 && owner < OWNER_NUM && Owner[owner].espionageeffect[ESPIONAGEEFFECT_RECON]) {
            Planet[p].recon = 1;
        } else if (owner == PLAYEROWNERID || owner == REBELOWNERID) {
            Planet[p].recon = 1;
            for (int s = 0; s < CONNECT_NUM; s++) {
                const int n = planetLaneTarget(pl, s);
                if (n != 0 && Planet[n].exploration > 0)
                    Planet[n].recon = 1;
            }
        }
    }
    for (size_t i = 1; i < Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.status > 0 && m.owner == PLAYEROWNERID && m.planet > 0 && m.planet < PLANET_NUM) Planet[m.planet].recon = 1;
    }
}
