// Creating, filling, moving and retiring the computer players' units. Every
// faction asks for squadrons by power here; the power becomes a random mix of
// the owner's production template.
#include "ai/aimilitary.h"

#include "ai/ai.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "military/squadrontravel.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <vector>

namespace {

// Per-slot multipliers of the power for the fewest and most ships drawn. Index 0 is unused.
const int SLOT_FACTOR_LO[6] = {0, 2, 1, 1, 0, 0};
const int SLOT_FACTOR_HI[6] = {0, 6, 5, 4, 3, 1};

int ownerValid(int o) { return o > 0 && o < OWNER_NUM; }
int planetValid(int p) { return p >= 0 && p < PLANET_NUM; }

} // namespace

// Slots outside 1–5 draw nothing. For example, power 2 gives slot 1 from 4 to 12 ships and slot 5
// from 0 to 2.
CAiSlotBounds aiReinforceSlotBounds(int slot, float power) {
    if (slot < 1 || slot > 5) return {0, 0};
    return {truncToInt((long double)power * SLOT_FACTOR_LO[slot]),
            truncToInt((long double)power * SLOT_FACTOR_HI[slot])};
}

int aiCreateMilitary(int owner, int planet, float power) {
    int id = militaryCreate(0, planet, owner);
    if (id == 0) {
        Log.e("aiCreateMilitary - ID returned from militaryCreateFlotilla is #0!\n");
        return 0;
    }
    if (Settings.aitestermode && owner == OWNERFOCUS_ID)
        Debug("AI aiCreateMilitary owner:%d planet #%d power:%f\n", owner, planet, (double)power);
    // Power 0 leaves the new squadron empty.
    if (power != 0.0f) aiReinforceMilitary(id, power);
    return id;
}

void aiReinforceMilitary(int id, float power) {
    if (!militaryIsValidId(id)) {
        Log.e("aiReinforceMilitary - invalid military #%d. SKIPPED.\n", id);
        return;
    }
    const CMilitary& m = Military[id];
    if (!ownerValid(m.owner)) return;
    if (power == 0.0f) {
        Log.w("[aiReinforceMilitary] ZERO Power %.2f %s (%s), SKIPPED\n", (double)power, Owner[m.owner].name,
              planetValid(m.planet) ? Planet[m.planet].name : "");
        return;
    }
    // Adds a random 0.00–1.00 to the power, so power 1 becomes anything from 1.00 to 2.00.
    power = (float)((long double)power + (long double)random(0, 100) * 0.01L);
    const COwner& w = Owner[m.owner];
    const int design[6] = {0, w.shipdesign1, w.shipdesign2, w.shipdesign3, w.shipdesign4, w.shipdesign5};
    const float volume[6] = {
        0, w.shipdesignvolume1, w.shipdesignvolume2, w.shipdesignvolume3, w.shipdesignvolume4, w.shipdesignvolume5};
    // Empty design slots are skipped. The drawn count is scaled by the slot's volume and
    // truncated, and a result of 0 adds nothing.
    for (int k = 1; k <= 5; k++) {
        if (design[k] == 0) continue;
        CAiSlotBounds b = aiReinforceSlotBounds(k, power);
        int n = random(b.lo, b.hi);
        int num = truncToInt((long double)n * volume[k]);
        if (num > 0) militaryAddForces(id, design[k], num, 0);
    }
}

void aiMoveMilitary(int id, int dst) {
    if (!militaryIsValidId(id) || !planetValid(dst)) return;
    CMilitary& m = Military[id];
    int src = m.planet;
    int eta = squadronCalculateETA(src, dst);
    // No route: an order due at once would land the unit anyway.
    if (eta < 0) {
        Log.w("aiMoveMilitary - no route from #%d to #%d for military #%d, no order.\n", src, dst, id);
        return;
    }
    m.planetdst = dst;
    m.planetsrc = src;
    // The order falls due no later than the next turn: an ETA of 0 keeps the current turn, and any
    // longer ETA is cut to one.
    m.eta = Game.turn + (eta < 1 ? eta : 1);
}

// Picks the owned planet without a mobile protector that has the highest positive score, keeping
// the first on ties. For example, defencescore 10 at distance 1 with danger 50 and no safety gives
// (10+20)×2 + 10 + 50 = 120.
int aiFindNextPlanetToDefend(int o) {
    if (!ownerValid(o)) return 0;
    std::vector<char> guarded(PLANET_NUM, 0);
    for (const CMilitary& m : Military)
        if (m.status > 0 && m.owner == o && m.aiunitpurpose == AIUNITPURPOSE_MOBILEPROTECT && planetValid(m.aitarget))
            guarded[m.aitarget] = 1;
    int best = 0, bestscore = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        if (Planet[n].owner != o || guarded[n]) continue;
        const CPlanetOwner& po = PlanetOwner[n][o];
        int score = po.defencescore;
        if (po.borderdistance <= 2) score += 20;
        if (po.borderdistance == 1) score *= 2;
        if (po.sourceofsafety > 0) score -= 5;
        if (po.sourceofsafety > 100) score -= 5;
        if (po.sourceofdanger > 0) score += 10;
        if (po.sourceofdanger > 100) score += 10;
        if (po.sourceofsafety > po.sourceofdanger) score -= 5;
        if (po.sourceofdanger > po.sourceofsafety) score += 50;
        if (score > bestscore) {
            bestscore = score;
            best = n;
        }
    }
    return best;
}

// Only units with status 1 are disbanded. The owner stays inactive until something sets isactive
// again.
void aiDeactivateOwner(int oid) {
    if (!ownerValid(oid)) return;
    Debug("aiDeactivateOwner(#%d - %s)\n", oid, Owner[oid].name);
    Owner[oid].isactive = 0;
    CDisbandIndex disbanding;
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[i].status == 1 && Military[i].owner == oid) militaryDisband(i, disbanding);
}
