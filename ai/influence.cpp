// Influence maps of the computer players. Border and homeworld distances
// use the model's lane flood fill from marks set here; the last fill's levels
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

namespace {
// Levels of every owner's two fills, kept apart so that they are written to
// the planets' records one planet at a time (each planet's records lie
// together; one owner at a time would stride across the whole table).
int BORDER[OWNER_HARD_NUM][PLANET_HARD_NUM];
int HOME[OWNER_HARD_NUM][PLANET_HARD_NUM];
int OWNEROF[PLANET_HARD_NUM];
int HOMEWORLDOF[PLANET_HARD_NUM];
} // namespace

void aiRecalculateInfluenceMaps() {
    const CLaneGraph g = pathfindingLaneGraph();
    for (int n = 1; n < PLANET_NUM; n++) {
        const CPlanet& p = Planet[n];
        const int o = p.owner;
        OWNEROF[n] = o;
        HOMEWORLDOF[n] = (p.status != 0 && o >= 1 && o <= OWNER_MAX && PlanetOwner[n][o].importance > 9) ? o : 0;
    }
    int last = 0;
    for (int o = 1; o <= OWNER_MAX; o++) {
        if (Owner[o].status == 0) continue;
        // 1. Border distance: from the planets with a lane across o's border.
        int* border = BORDER[o];
        for (int n = 1; n < PLANET_NUM; n++) {
            const bool mine = OWNEROF[n] == o;
            int b = 0;
            for (int e = g.first[n]; e < g.first[n + 1] && !b; e++) b = (OWNEROF[g.to[e]] == o) != mine;
            border[n] = b;
        }
        pathfindingFillLevels(g, border);
        // 2. Homeworld distance.
        int* home = HOME[o];
        for (int n = 1; n < PLANET_NUM; n++) home[n] = HOMEWORLDOF[n] == o;
        pathfindingFillLevels(g, home);
        last = o;
    }
    for (int n = 1; n < PLANET_NUM && last != 0; n++) {
        for (int o = 1; o <= OWNER_MAX; o++) {
            if (Owner[o].status == 0) continue;
            PlanetOwner[n][o].borderdistance = BORDER[o][n];
            PlanetOwner[n][o].homeworlddistance = HOME[o][n] - 1;
        }
        Planet[n].pathfinding = HOME[last][n];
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
