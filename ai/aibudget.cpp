// Budgets, offensive stocks and reinforcement of the computer races. The
// budget comes from the race's economy rating less a share lost to an
// oversized fleet; a tenth of it is stocked as offensives each pass, and the
// rest buys reinforcements for protect squadrons, border planets first.
#include "ai/aibudget.h"

#include "ai/ai.h"
#include "ai/aimilitary.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"

#include <cstdio>

// Minor races need 4 planets. Others need 12 on maps of more than 64 planets, otherwise a fifth of
// the planet count, for example 10 on a 50-planet map.
int aiMinDesirePlanets(int o) {
    if (Owner[o].minor) return 4;
    return PLANET_NUM > 64 ? 12 : PLANET_NUM / 5;
}

// Mobilising and demobilising use different thresholds. With a need of 12, reserves mobilise at 11
// planets and demobilise only at 18, and counts in between change nothing and repeat no report.
void aiReservesCheck(int o) {
    COwner& w = Owner[o];
    int need = aiMinDesirePlanets(o);
    if (!w.aiallowemergencyoffensive && w.numplanet < need) {
        w.aiallowemergencyoffensive = 1;
        char title[96];
        snprintf(title, sizeof(title), "%s reserves mobilized", w.name);
        addReport(REPORT_INTELLIGENCE, title,
                  "Government of %s concluded the situation is grim and authorized use of emergency offense reserves.",
                  w.name);
        Debug("[ai] %s Reserves mobilized (%d/%d planets).\n", w.name, w.numplanet, need);
    } else if (w.aiallowemergencyoffensive && (long double)w.numplanet >= 1.5L * need) {
        w.aiallowemergencyoffensive = 0;
        char title[96];
        snprintf(title, sizeof(title), "%s reserves demobilized", w.name);
        addReport(REPORT_INTELLIGENCE, title,
                  "Government of %s announced the situation is stable and emergency offense reserves are to be "
                  "recalled. Also future offensives will be temporarily slowed down in order to restore emergency "
                  "forces.",
                  w.name);
        Debug("[ai] %s Reserves demobilized (%d/%d planets).\n", w.name, w.numplanet, need);
    }
}

float aiComputeBudget(int o, int setupmode, float* upkeepout) {
    const COwner& w = Owner[o];
    // Six tenths of the economy rating, scaled by the rules multiplier and the treaty percentage.
    // For example, economy 100, multiplier 1 and treaty 0 give 60.
    long double budget = (long double)w.aieconomy * 6.0L / 10.0L * (long double)Gamerules.aibudgetmultiplier *
                         (w.treatyeffectmilitary + 100) / 100;
    // Each planet allows 20 tonnage on top of 400. With 10 planets the free upkeep is 600: 700
    // tonnage loses a third of the budget (20 of 60), and over 1800 it loses two thirds (40).
    long double freeupkeep = 20.0L * w.numplanet + 400;
    long double upkeep = w.shiptonnage;
    long double lost = 0;
    if (!setupmode && upkeep > freeupkeep) {
        lost += budget / 3;
        if (upkeep > 3 * freeupkeep) lost += budget / 3;
    }
    // The lost share goes out before the floor below, so the caller sees the full loss even when
    // the budget is raised back to 1.
    if (upkeepout) *upkeepout = (float)lost;
    budget -= lost;
    // The budget never drops below 1, so at least one reinforcement stays affordable.
    if (budget < 1.0L) budget = 1.0L;
    return (float)budget;
}

void aiBudgetEndTurn(int setupmode) {
    for (int o = 1; o <= OWNER_MAX; o++) {
        COwner& w = Owner[o];
        // The economy rating is refreshed for every owner, including the player and inactive
        // owners, before the skip below.
        w.aieconomy = truncToInt(((long double)w.aieconomybase + (long double)w.aieconomyperplanet * w.numplanet) *
                                 (long double)Game.relativedifficulty);
        if (o == PLAYEROWNERID || w.status != 1) continue;
        w.aibudget = aiComputeBudget(o, setupmode, &w.aibudgetupkeep);

        // A tenth of the budget is stocked each pass, raised by half after turn 99 and by 2.25
        // times after turn 299. A budget of 60 gives 6, split 3 regular and 3 emergency while the
        // emergency stock is below its cap.
        long double gain = (long double)w.aibudget / 10;
        if (Game.turn > 99) gain *= 1.5L;
        if (Game.turn > 299) gain *= 1.5L;
        long double egain = 0;
        const float maxemergency = w.major ? 12.0f : 6.0f;
        if (w.aiemergencyoffensive < maxemergency) {
            egain = gain / 2;
            gain /= 2;
        }
        // The cap is applied before this pass's gain is added, so the stock can exceed it by one
        // gain until the next pass.
        if (w.aiemergencyoffensive > maxemergency) w.aiemergencyoffensive = maxemergency;
        w.ailastplus_regularoffensive = (float)gain;
        w.ailastplus_emergencyoffensive = (float)egain;
        w.airegularoffensive += w.ailastplus_regularoffensive;
        w.aiemergencyoffensive += w.ailastplus_emergencyoffensive;
        w.ailastbudget = w.aibudget;
        // The set-up turn's budget is multiplied tenfold after ailastbudget records the plain
        // figure, giving the first reinforcement cycles more to spend.
        if (setupmode) w.aibudget *= 10;
    }
}

namespace {

// Points gained per pass and spent per reinforcement. Units hold at most twice this, so outside
// set-up a unit can reinforce at most twice per pass.
const int BASE_REINFORCE = 3;
const float COST_BUDGET = 1.0f;

// Early cycles reach only small units: cycle 1 takes units under 10 tonnage, cycles 2–4 under 25,
// 5–6 under 50, 7 under 100, and 8–10 have no limit.
int cycleTonnageLimit(int cycle) {
    if (cycle == 1) return 10;
    if (cycle <= 4) return 25;
    if (cycle <= 6) return 50;
    if (cycle == 7) return 100;
    return 0; // no limit
}

} // namespace

void aiReinforceEndTurn(int setupmode) {
    for (CMilitary& m : Military) {
        if (m.status <= 0) continue;
        m.aireinforcepts += BASE_REINFORCE;
        if (m.aireinforcepts > 2 * BASE_REINFORCE) m.aireinforcepts = 2 * BASE_REINFORCE;
    }
    // In the set-up turn reinforcement costs no points, so only budget and tonnage limit it.
    const int costpts = setupmode ? 0 : BASE_REINFORCE;
    // Tonnage ceiling for any reinforced unit. For example, difficulty 2 gives 90.
    const int tonnagecap = Game.difficulty * 20 + 50;
    for (int cycle = 1; cycle <= 10; cycle++) {
        const int limit = cycleTonnageLimit(cycle);
        for (int id = 1; id < (int)Military.size(); id++) {
            CMilitary& m = Military[id];
            if (m.status <= 0 || m.type == MILTYPE_DEFENCE) continue;
            if (m.owner <= 0 || m.owner > OWNER_MAX || m.owner == PLAYEROWNERID) continue;
            COwner& w = Owner[m.owner];
            if (!w.hasreinforcements) continue;
            // An out-of-range planet id ends this cycle's scan of units. The next cycle starts
            // again from the first unit.
            if (m.planet < 0 || m.planet > PLANET_MAX) {
                Log.e("ai - Reinforce invalid planet id %d (military #%d status:%d) - CTD protect ABORTED\n", m.planet,
                      id, m.status);
                break;
            }
            // A unit on a planet is reinforced only while its owner holds both the ground and the
            // orbit. Units with planet 0 skip this test.
            if (m.planet != 0) {
                const CPlanet& p = Planet[m.planet];
                if (p.owner != m.owner || p.spaceowner != p.owner) continue;
            }
            if (limit && m.tonnage >= limit) continue;
            const CPlanetOwner& po = PlanetOwner[m.planet][m.owner];
            // Cycle 2 serves only border planets and cycle 3 planets up to distance 2. Through
            // cycle 5, protect squadrons at distance 2 with a desirescore of 99 or less wait.
            if (cycle == 2 && po.borderdistance > 1) continue;
            if (cycle == 3 && po.borderdistance > 2) continue;
            if (cycle <= 5 && m.aiunitpurpose == AIUNITPURPOSE_PROTECT && po.borderdistance == 2 &&
                po.desirescore <= 99)
                continue;
            if (!setupmode && m.aireinforcepts <= 0) continue;
            if (m.aiunitpurpose != AIUNITPURPOSE_PROTECT && m.aiunitpurpose != AIUNITPURPOSE_MOBILEPROTECT) continue;
            if (m.tonnage >= tonnagecap) continue;
            // Each reinforcement costs one budget unit and adds power 1.0.
            if (w.aibudget < COST_BUDGET) continue;
            w.aibudget -= COST_BUDGET;
            m.aireinforcepts -= costpts;
            aiReinforceMilitary(id, 1.0f);
        }
    }
}
