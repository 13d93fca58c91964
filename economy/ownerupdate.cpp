// Owner-level turn updates used by a new game, a load, the end of turn and
// the battles: communication range, corruption, the squadron cache, space
// control, owner statistics, exploration and reconnaissance. Vacant posts
// are filled in economy/vacantposts.cpp.
#include "economy/ownerupdate.h"
#include "economy/endturn.h"

#include <algorithm>
#include <cstdint>

#include "court/personnel_records.h"
#include "economy/garrison.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

// Rebuilds the per-planet, per-owner squadron count and summed tonnage. Only live planets and
// owners from 1 up are cleared first. Units from index 1 on with status above 0 then add to their
// planet's entry.
void updateCache() {
    for (int p = 1; p < PLANET_NUM; p++) {
        if (Planet[p].status <= 0) continue;
        for (int o = 1; o < OWNER_NUM; o++) PlanetOwnerCache[p][o] = CPlanetOwnerCache{};
    }
    for (size_t i = 1; i < Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.status <= 0) continue;
        // Units in warp stand at planet 0, whose entry nothing ever reads or clears.
        if (m.planet <= 0 || m.planet >= PLANET_NUM || m.owner < 0 || m.owner >= OWNER_NUM) continue;
        PlanetOwnerCache[m.planet][m.owner].squadrons += 1;
        // Summed wide and clamped: tonnage read from a damaged save can be anything.
        long long power = (long long)PlanetOwnerCache[m.planet][m.owner].spacepower + m.tonnage;
        if (power > INT32_MAX) power = INT32_MAX;
        if (power < INT32_MIN) power = INT32_MIN;
        PlanetOwnerCache[m.planet][m.owner].spacepower = (int)power;
        // Such a unit still counts as a squadron but adds no space power.
        // updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle ignores an entry whose
        // power is zero.
        if (m.ships > 0 && m.tonnage == 0) Log.w("updateCache() ships without tonnage???\n");
    }
}

// Explores one planet per turn. The first pass clears every mark and marks each live, unexplored
// planet that has a lane to an explored one.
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
    // A centre id out of range falls back to planet 0's coordinates.
    if (centre < 0 || centre >= PLANET_NUM) centre = 0;
    int best = 0, bestscore = -99999;
    // Score is 1 - distance, or 501 - distance when a lane reaches a player planet. For example,
    // one at distance 120 next to the player scores 381 and beats a lone planet at distance 30,
    // which scores -29. A marked planet gains 999999. Ties keep the lower id because the
    // comparison is strict.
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
    // With no frontier planet, nothing is explored and no report is written.
    if (best == 0) return;
    CPlanet& pl = Planet[best];
    pl.exploration = 1;
    pl.markexplore = 0;
    // The report names the owner only for ids 1..OWNER_MAX; any other owner is reported as
    // uninhabited.
    if (pl.owner <= 0 || pl.owner > OWNER_MAX)
        addReportPlanet(REPORT_EXPLORATION, best, "Exploration", "Explored '%s'  (uninhabited)", pl.name);
    else
        addReportPlanet(REPORT_EXPLORATION, best, "Exploration", "Explored '%s'  (controlled by '%s')", pl.name,
                        Owner[pl.owner].name);
}

// Clears recon everywhere, then grants it in turn. An owner with the recon espionage effect sees
// its own planets. Failing that, player and rebel planets see themselves and their explored lane
// neighbours. Live player units reveal the planet they stand on.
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
                if (n != 0 && Planet[n].exploration > 0) Planet[n].recon = 1;
            }
        }
    }
    for (size_t i = 1; i < Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.status > 0 && m.owner == PLAYEROWNERID && m.planet > 0 && m.planet < PLANET_NUM)
            Planet[m.planet].recon = 1;
    }
}

// Bands run from 1 (closer than range) to 5 (at least 4 × range). With range 120, a distance of
// 250 is under 360 but not under 240, which gives band 3. A range of 0 gives band 5 for every
// distance.
int commRangeBand(int d, int range) {
    int band = 5;
    if (d < 4 * range) band = 4;
    if (d < 3 * range) band = 3;
    if (d < 2 * range) band = 2;
    if (d < range) band = 1;
    return band;
}

// Administration level 0 gives 80; each level from 1 gives 100 + 20 per level, so level 1 is 120
// and level 3 is 160.
int ownerCommRangeBase(int adminlevel) { return adminlevel == 0 ? 80 : 100 + 20 * adminlevel; }

void updateCommRangeAndShipyardTravelTime() {
    const int admin = Game.budget[BUDGET_ADMINISTRATION];
    Game.commrangebase = ownerCommRangeBase(admin);
    // The range is the base raised by the bonus percent, computed wide and then clamped; base 140
    // with bonus 25 gives 175.
    const int range = clampAmount((long long)Game.commrangebase * ((long long)Game.commrangebonus + 100) / 100);
    int capital = Game.capitalplanetid;
    if (capital < 0 || capital >= PLANET_NUM) capital = 0;
    const int second = Game.secondcapitalplanetid;
    // The second capital shortens distances only while it is valid and owned by the player. Each
    // planet takes its distance to the nearer capital.
    const bool hasSecond = second > 0 && second < PLANET_NUM && Planet[second].owner == PLAYEROWNERID;
    for (int p = 0; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.status <= 0) continue;
        int d = getDistance(pl.x, pl.y, Planet[capital].x, Planet[capital].y);
        if (hasSecond) d = std::min(d, getDistance(pl.x, pl.y, Planet[second].x, Planet[second].y));
        pl.commrange = (int8_t)commRangeBand(d, range);
        // The shipyard travel time equals the communication band.
        pl.shipyardtraveltime = pl.commrange;
    }
}

// The court figure is the mean corruption of departments 1..6. Officials are averaged over every
// live personnel record, and with none the sum stays 0, giving 0. The overall corruption is the
// mean of the two; court 10 and officials 30 give 20.
void updateCorruption() {
    long double court = 0;
    for (int d = 1; d <= 6; d++) court += Game.department[d].corruption;
    court /= 6;
    // Every living official counts, officers and courtiers too; the saved
    // field keeps the governors' name it has always had.
    long double sum = 0;
    int n = 0;
    for (size_t i = 1; i < Personnel.size(); i++) {
        const CPersonnel& o = Personnel[i];
        if (o.status <= 0) continue;
        sum += o.corruption;
        n++;
    }
    const long double officials = sum / (n ? n : 1);
    Game.avggovernorscorruption = (float)officials;
    Game.avgcourtcorruption = (float)court;
    Game.corruption = (float)((officials + court) / 2);
}

// The space cache is rebuilt first. Exactly one owner with both squadrons and power holds space.
// An unowned planet without heavy radiation is then taken by that holder, unless it is the player
// or the annihilators. With no holder, space reverts to the planet's owner; a contested planet
// keeps its previous space owner.
void updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle() {
    updateCache();
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.status <= 0) continue;
        int count = 0, holder = 0;
        for (int o = 1; o < OWNER_NUM; o++) {
            const CPlanetOwnerCache& c = PlanetOwnerCache[p][o];
            if (c.squadrons != 0 && c.spacepower != 0) count++, holder = o;
        }
        if (count == 1) {
            pl.spaceowner = holder;
            if (pl.owner == 0 && pl.heavyradiation <= 0 && holder != PLAYEROWNERID && holder != ANNIHILATORSOWNERID)
                pl.owner = holder;
        } else if (count == 0) {
            pl.spaceowner = pl.owner;
        }
        // An invasion by the current owner is dropped. An invader who no longer holds space loses
        // the invasion along with its progress.
        if (pl.invasionowner == pl.owner) pl.invasionowner = 0;
        if (pl.spaceowner != pl.invasionowner) pl.invasionowner = pl.invasionprogress = 0;
    }
}

void updateOwnerStatsBasedOnPlanetsEndTurnOrBattle() {
    // Seven hundred planets of populations a saved game allows add up beyond
    // an int: sum wide, store clamped.
    long long pop[OWNER_HARD_NUM] = {}, alienpop[OWNER_HARD_NUM] = {}, nativepop[OWNER_HARD_NUM] = {};
    // Planet counts are rebuilt from scratch. Planets with status 0 are still counted; only
    // negative status is skipped.
    for (int o = 1; o < OWNER_NUM; o++) Owner[o].numplanet = 0;
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.status < 0) continue;
        if (pl.owner < 0 || pl.owner > OWNER_MAX) {
            Log.e("Planet owner id (%d) out of range.\n", pl.owner);
            continue;
        }
        Owner[pl.owner].numplanet += 1;
        garrisonSetPlanetMaxima(p);
        // On each planet the owner's own people count as pop, and every other owner's people count
        // as alien population.
        for (int k = 0; k <= OWNER_MAX; k++) {
            if (k == pl.owner)
                pop[pl.owner] += PlanetOwner[p][k].pop;
            else
                alienpop[pl.owner] += PlanetOwner[p][k].pop;
        }
        nativepop[pl.owner] += pl.nativepop;
    }
    for (int o = 1; o < OWNER_NUM; o++) {
        Owner[o].pop = clampAmount(pop[o]);
        Owner[o].alienpop = clampAmount(alienpop[o]);
        Owner[o].nativepop = clampAmount(nativepop[o]);
    }
}
