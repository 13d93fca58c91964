// Attack plans and planet warnings. A plan lives for the pass that makes it:
// its force is created in orbit of the target and lands in the same end of
// turn, so battles find it before the plan expires at the next pass.
#include "ai/attackplan.h"

#include "ai/ai.h"
#include "ai/aimilitary.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"

std::vector<CAIplan> AIplan;

// Windows touch at their ends, and the earlier candidate wins a shared value. With weights {3,5},
// a draw of 3 picks the first and a draw of 4 picks the second.
int aiPickByThreatWindow(const std::vector<int>& ids, const std::vector<int>& weights, int rnd) {
    long long cnt = 0;
    for (size_t k = 0; k < ids.size(); k++) {
        if (cnt <= rnd && rnd <= cnt + weights[k]) return ids[k];
        cnt += weights[k];
    }
    return 0;
}

// Entry 0 is created once and never handed out, and freed plans (status 0) are reused before the
// vector grows.
int aiPlanAllocate() {
    if (AIplan.empty()) AIplan.push_back(CAIplan());
    for (int i = 1; i < (int)AIplan.size(); i++)
        if (AIplan[i].status == 0) return i;
    AIplan.push_back(CAIplan());
    return (int)AIplan.size() - 1;
}

void aiPlanClearAll() { AIplan.clear(); }

// Plans are not saved: one game's must not act in the next.
[[maybe_unused]] static const int AIPLAN_RESET = resetGameStateAdd(aiPlanClearAll);

namespace {

// Candidates are owners that are live valid conquest targets, weighted by threat. The total is
// capped to the int range for the draw.
int pickTargetOwnerByThreat(int oid) {
    std::vector<int> ids, weights;
    long long total = 0;
    for (int n = 0; n <= OWNER_MAX; n++) {
        if (Owner[n].status <= 0 || !Diplomacy[oid][n].validconquesttarget) continue;
        ids.push_back(n);
        weights.push_back(Diplomacy[oid][n].threat);
        total += Diplomacy[oid][n].threat;
    }
    if (total > 0x7FFFFFFF) total = 0x7FFFFFFF;
    int rnd = random(1, (int)total);
    return aiPickByThreatWindow(ids, weights, rnd);
}

// A live lane from n to a planet whose ground and orbit `oid` both hold.
int touchesHeldPlanet(int n, int oid) {
    for (int s = 0; s < CONNECT_NUM; s++) {
        int m = planetLaneTarget(Planet[n], s);
        if (m != 0 && Planet[m].owner == oid && Planet[m].spaceowner == oid) return 1;
    }
    return 0;
}

} // namespace

void aiMakePlan(int oid) {
    if (oid <= 0 || oid > OWNER_MAX || Owner[oid].status <= 0 || Owner[oid].isactive == 0) {
        Log.e("aiMakePlan(%d) owner should be disabled/inactive!\n", oid);
        return;
    }
    // A quarter of plans (mode 1) may target any valid owner; the rest are limited to the owner
    // drawn by threat.
    int mode = 2;
    if (random(1, 100) <= 25) mode = 1;
    int targetowner = 0;
    if (mode == 2) targetowner = pickTargetOwnerByThreat(oid);

    // Planets already under a live plan of this owner are skipped, apart from send-forces plans.
    std::vector<char> planned(PLANET_NUM, 0);
    for (size_t i = 1; i < AIplan.size(); i++) {
        const CAIplan& p = AIplan[i];
        if (p.status == 1 && p.owner == oid && p.type != AIPLANTYPE_SENDFORCES && p.planet >= 0 &&
            p.planet < PLANET_NUM)
            planned[p.planet] = 1;
    }

    int planetid = -1, bestscore = -999;
    for (int n = 1; n < PLANET_NUM; n++) {
        const CPlanet& pl = Planet[n];
        int h = pl.owner;
        if (pl.status < 0 || h == oid || h < 0 || h > OWNER_MAX) continue;
        if (mode == 2 && h != targetowner) continue;
        if (!Diplomacy[oid][h].validconquesttarget) continue;
        // Only planets at border distance 1 qualify, and never heavily irradiated ones.
        if (PlanetOwner[n][oid].borderdistance > 1) continue;
        if (pl.heavyradiation != 0 || planned[n]) continue;
        // Desire is scaled by a random 2–5, but touching a planet held on ground and orbit adds
        // 9999, so such planets always win over others.
        int score = PlanetOwner[n][oid].desirescore * random(2, 5);
        if (touchesHeldPlanet(n, oid)) score += 9999;
        if (score > bestscore) {
            bestscore = score;
            planetid = n;
        }
    }
    if (planetid < 0) return;

    // Power is drawn from 0.5 to 5.0 in steps of 0.5, then scaled by the treaty percentage.
    // Against the player it is scaled again, for example to 80% at difficulty 2.
    long double power = (long double)random(1, 10) * 5 / 10;
    power = power * (Owner[oid].treatyeffectmilitary + 100) / 100;
    int holder = Planet[planetid].owner;
    if (holder == PLAYEROWNERID) power = power * (10 * Game.difficulty + 60) / 100;

    int id = aiCreateMilitary(oid, planetid, (float)power);
    if (id == 0) return;
    int pid = aiPlanAllocate();
    CAIplan& plan = AIplan[pid];
    plan.status = 1;
    plan.owner = oid;
    plan.known = 0;
    plan.type = AIPLANTYPE_CONQUEST;
    // The plan falls due this turn. The squadron keeps five turns more before the upkeep step may
    // recall it.
    plan.eta = Game.turn;
    plan.planet = planetid;
    plan.tired = 0;
    plan.power = (int)(float)power;

    CMilitary& m = Military[id];
    m.aiunitpurpose = AIUNITPURPOSE_OFFENCE;
    m.aiplan = pid;
    m.planetdst = planetid;
    m.eta = plan.eta;
    m.aimissiontimer = plan.eta + 5;

    addReport(REPORT_DEV, "AIplan", "new plan by '%s' plotted to attack planet #%d %s owned by '%s'. Power %d.",
              Owner[oid].name, planetid, Planet[planetid].name, Owner[holder].name, plan.power);
}

void aiPlanExecute() {
    for (size_t i = 1; i < AIplan.size(); i++) {
        CAIplan& p = AIplan[i];
        if (p.status != 1) continue;
        // Plans due before the current turn are freed. A plan due next turn becomes known and is
        // reported only for the player's or rebels' planets, unless every report is wanted.
        if (p.eta < Game.turn) {
            p.status = 0;
        } else if (p.eta == Game.turn + 1) {
            p.known = 1;
            if (p.planet <= 0 || p.planet >= PLANET_NUM) continue;
            int h = Planet[p.planet].owner;
            if (h == PLAYEROWNERID || h == REBELOWNERID || Settings.intelligenceeverythingisinteresting)
                addReportPlanet(REPORT_INTELLIGENCEATTACK, p.planet, "Attack imminent!",
                                "Enemy forces (%s) are going to attack planet %s in the next turn! Estimated power %d.",
                                (p.owner > 0 && p.owner < OWNER_NUM) ? Owner[p.owner].name : "", Planet[p.planet].name,
                                p.power);
        }
    }
    intelligenceUpdatePlanetWarning();
}

void intelligenceUpdatePlanetWarning() {
    // Warnings are reset on every planet with status 0 or above. Known live plans then set 1, or 2
    // when due this turn.
    for (int n = 0; n < PLANET_NUM; n++)
        if (Planet[n].status >= 0) Planet[n].warning = 0;
    for (size_t i = 1; i < AIplan.size(); i++) {
        const CAIplan& p = AIplan[i];
        if (p.status != 1 || !p.known || p.planet < 0 || p.planet >= PLANET_NUM) continue;
        CPlanet& pl = Planet[p.planet];
        if (pl.warning <= 0) pl.warning = 1;
        if (p.eta == Game.turn) pl.warning = 2;
    }
}
