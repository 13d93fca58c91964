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

namespace {
// Inline in the maps' loop over every planet and owner.
inline CAiScores influenceScores(const CAiScoreInput& in) {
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
} // namespace

CAiScores aiComputeScores(const CAiScoreInput& in) { return influenceScores(in); }

namespace {
// Levels of every owner's two fills, kept apart so that they are written to
// the planets' records one planet at a time (each planet's records lie
// together; one owner at a time would stride across the whole table). The
// ships in orbit are summed apart for the same reason, so that the owner
// records are walked once, planet by planet, for everything they receive.
int BORDER[OWNER_HARD_NUM][PLANET_HARD_NUM];
int HOME[OWNER_HARD_NUM][PLANET_HARD_NUM];
int DANGER[PLANET_HARD_NUM][OWNER_HARD_NUM];
int SAFETY[PLANET_HARD_NUM][OWNER_HARD_NUM];
int OWNEROF[PLANET_HARD_NUM];
int HOMEWORLDOF[PLANET_HARD_NUM];

bool influenceOwnerInRange(int o) { return o >= 1 && o <= OWNER_MAX; }
} // namespace

void aiRecalculateInfluenceMaps() {
    const CLaneGraph g = pathfindingLaneGraph();
    for (int n = 1; n < PLANET_NUM; n++) {
        const CPlanet& p = Planet[n];
        const int o = p.owner;
        OWNEROF[n] = o;
        HOMEWORLDOF[n] = (p.status != 0 && influenceOwnerInRange(o) && PlanetOwner[n][o].importance > 9) ? o : 0;
    }
    // 1. Border distance starts from the planets with a lane across an
    // owner's border: a planet with a lane to another owner's planet lies on
    // the border of both. 2. Homeworld distance starts from the homeworlds.
    // Every owner's starts are marked in one pass over the lanes.
    for (int o = 1; o <= OWNER_MAX; o++)
        for (int n = 1; n < PLANET_NUM; n++) BORDER[o][n] = HOME[o][n] = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        const int mine = OWNEROF[n];
        for (int e = g.first[n]; e < g.first[n + 1]; e++) {
            const int theirs = OWNEROF[g.to[e]];
            if (theirs == mine) continue;
            if (influenceOwnerInRange(mine)) BORDER[mine][n] = 1;
            if (influenceOwnerInRange(theirs)) BORDER[theirs][n] = 1;
        }
        if (HOMEWORLDOF[n] != 0) HOME[HOMEWORLDOF[n]][n] = 1;
    }
    int last = 0;
    int* fills[2][PATHFINDING_FILLS_TOGETHER];
    int nfills = 0;
    for (int o = 1; o <= OWNER_MAX; o++) {
        if (Owner[o].status == 0) continue;
        fills[0][nfills] = BORDER[o];
        fills[1][nfills] = HOME[o];
        last = o;
        if (++nfills == PATHFINDING_FILLS_TOGETHER) {
            pathfindingFillLevelsTogether(g, fills[0], nfills);
            pathfindingFillLevelsTogether(g, fills[1], nfills);
            nfills = 0;
        }
    }
    pathfindingFillLevelsTogether(g, fills[0], nfills);
    pathfindingFillLevelsTogether(g, fills[1], nfills);
    // 3-4. Ships in orbit.
    for (int n = 0; n < PLANET_NUM; n++)
        for (int o = 0; o <= OWNER_MAX; o++) DANGER[n][o] = SAFETY[n][o] = 0;
    for (const CMilitary& m : Military) {
        if (m.status <= 0 || m.intransit || m.planet <= 0 || m.planet >= PLANET_NUM) continue;
        for (int o = 1; o <= OWNER_MAX; o++) {
            if (m.owner == o)
                addAmount(SAFETY[m.planet][o], m.ships);
            else if (m.type == MILTYPE_SQUADRON)
                addAmount(DANGER[m.planet][o], m.ships);
        }
    }
    for (int o = 0; o <= OWNER_MAX; o++) {
        PlanetOwner[0][o].sourceofdanger = 0;
        PlanetOwner[0][o].sourceofsafety = 0;
    }
    // 5. Scores, after each planet's records take the distances and ships.
    for (int n = 1; n < PLANET_NUM; n++) {
        const CPlanet& p = Planet[n];
        for (int o = 0; o <= OWNER_MAX; o++) {
            CPlanetOwner& po = PlanetOwner[n][o];
            po.sourceofdanger = DANGER[n][o];
            po.sourceofsafety = SAFETY[n][o];
            if (last == 0 || o == 0 || Owner[o].status == 0) continue;
            po.borderdistance = BORDER[o][n];
            po.homeworlddistance = HOME[o][n] - 1;
        }
        if (last != 0) Planet[n].pathfinding = HOME[last][n];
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
        // Live lanes by the owner at their far end: each owner's own planets,
        // the unowned ones, and the rest foreign.
        int laneowners[OWNER_HARD_NUM] = {0};
        int nlive = 0, nunowned = 0;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int m = planetLaneTarget(p, s);
            if (m == 0) continue;
            const int holder = Planet[m].owner;
            nlive++;
            if (holder == 0)
                nunowned++;
            else if (influenceOwnerInRange(holder))
                laneowners[holder]++;
        }
        for (int o = 1; o <= OWNER_MAX; o++) {
            CPlanetOwner& po = PlanetOwner[n][o];
            CAiScoreInput in;
            in.historicaldesire = po.historicaldesire;
            in.civilized = Owner[o].civilized;
            in.claim = po.claim;
            float foreign = (o == top1owner) ? top2 : top1;
            in.highestforeignclaim = foreign > 0 ? foreign : 0;
            in.cntF = laneowners[o];
            in.cntN = nunowned;
            in.cntE = nlive - nunowned - laneowners[o];
            in.holds = p.owner == o;
            in.importance = po.importance;
            in.sourceofdanger = po.sourceofdanger;
            CAiScores r = influenceScores(in);
            po.desirescore = r.desire;
            po.dangerscore = r.danger;
            po.defencescore = r.defence;
        }
    }
}
