// Influence maps of the computer players. Border and homeworld distances
// use the model's lane flood fill from marks set here; the last fill's marks
// stay in Planet.pathfinding, as every caller of the maps expects.
#include "ai/influence.h"

#include "engine/numeric.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/savefields.h"

CAiScores aiComputeScores(const CAiScoreInput& in) {
    // Desires, claims and fleets at the top of the saved range multiply
    // beyond an int: formed wide, kept inside the range.
    CAiScores r;
    long long desire = in.historicaldesire;
    if (in.civilized) desire = truncToLong((long double)desire + 5.0L * in.claim - 2.0L * in.highestforeignclaim);
    r.desire = clampAmount(desire + 3LL * in.cntF - 2LL * in.cntE - in.cntN);
    if (in.holds) {
        long long defence = in.importance > 9 ? 6 : 1;
        int danger = in.cntE > 0 ? 3 : (in.cntN > 0 ? 1 : 0);
        r.danger = clampAmount(in.sourceofdanger / 2 + 2LL * in.cntE + danger);
        defence += r.danger;
        if (r.danger > 2 && r.desire > 5) defence = defence * (r.desire / 5);
        r.defence = clampAmount(defence);
    }
    return r;
}

static bool aiIsBorderPlanet(int n, int o) {
    const CPlanet& p = Planet[n];
    bool mine = p.owner == o;
    for (int s = 0; s < CONNECT_NUM; s++) {
        int m = planetLaneTarget(p, s);
        if (m != 0 && (Planet[m].owner == o) != mine) return true;
    }
    return false;
}

void aiRecalculateInfluenceMaps() {
    // 1. Border distance.
    for (int o = 1; o <= OWNER_MAX; o++) {
        if (Owner[o].status == 0) continue;
        for (int n = 1; n < PLANET_NUM; n++) {
            int b = aiIsBorderPlanet(n, o) ? 1 : 0;
            PlanetOwner[n][o].borderdistance = b;
            Planet[n].pathfinding = b;
        }
        pathfindingFloodFillNoClear();
        for (int n = 1; n < PLANET_NUM; n++) PlanetOwner[n][o].borderdistance = Planet[n].pathfinding;
    }
    // 2. Homeworld distance.
    for (int o = 1; o <= OWNER_MAX; o++) {
        if (Owner[o].status == 0) continue;
        for (int n = 1; n < PLANET_NUM; n++)
            Planet[n].pathfinding =
                (Planet[n].status != 0 && Planet[n].owner == o && PlanetOwner[n][o].importance > 9) ? 1 : 0;
        pathfindingFloodFillNoClear();
        for (int n = 1; n < PLANET_NUM; n++) PlanetOwner[n][o].homeworlddistance = Planet[n].pathfinding - 1;
    }
    // 3-4. Ships in orbit.
    for (int n = 0; n < PLANET_NUM; n++)
        for (int o = 0; o <= OWNER_MAX; o++) {
            PlanetOwner[n][o].sourceofdanger = 0;
            PlanetOwner[n][o].sourceofsafety = 0;
        }
    for (const CMilitary& m : Military) {
        if (m.status <= 0 || m.intransit || m.planet <= 0 || m.planet >= PLANET_NUM) continue;
        for (int o = 1; o <= OWNER_MAX; o++) {
            if (m.owner == o)
                addAmount(PlanetOwner[m.planet][o].sourceofsafety, m.ships);
            else if (m.type == MILTYPE_SQUADRON)
                addAmount(PlanetOwner[m.planet][o].sourceofdanger, m.ships);
        }
    }
    // 5. Scores.
    for (int n = 1; n < PLANET_NUM; n++) {
        const CPlanet& p = Planet[n];
        // The two highest claims give every owner its highest foreign claim.
        float top1 = 0, top2 = 0;
        int top1owner = 0;
        for (int x = 1; x < OWNER_NUM; x++) {
            float c = PlanetOwner[n][x].claim;
            if (top1owner == 0 || c > top1) {
                if (top1owner != 0) top2 = top1;
                top1 = c;
                top1owner = x;
            } else if (c > top2) {
                top2 = c;
            }
        }
        int holders[CONNECT_NUM], nlive = 0;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int m = planetLaneTarget(p, s);
            if (m != 0) holders[nlive++] = Planet[m].owner;
        }
        for (int o = 1; o <= OWNER_MAX; o++) {
            CPlanetOwner& po = PlanetOwner[n][o];
            CAiScoreInput in;
            in.historicaldesire = po.historicaldesire;
            in.civilized = Owner[o].civilized;
            in.claim = po.claim;
            float foreign = (o == top1owner) ? top2 : top1;
            in.highestforeignclaim = foreign > 0 ? foreign : 0;
            for (int k = 0; k < nlive; k++) {
                if (holders[k] == o)
                    in.cntF++;
                else if (holders[k] == 0)
                    in.cntN++;
                else
                    in.cntE++;
            }
            in.holds = p.owner == o;
            in.importance = po.importance;
            in.sourceofdanger = po.sourceofdanger;
            CAiScores r = aiComputeScores(in);
            po.desirescore = r.desire;
            po.dangerscore = r.danger;
            po.defencescore = r.defence;
        }
    }
}
