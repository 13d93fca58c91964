// The computer players' pass, run once per end of turn (and once in a new
// game's set-up turn) with Game.turn one below the turn being ended. The pass
// keeps no state of its own: everything lives in the model's records.
#include "ai/ai.h"

#include "ai/aibudget.h"
#include "ai/aimilitary.h"
#include "ai/attackplan.h"
#include "ai/influence.h"
#include "ai/rebellion.h"
#include "ai/specialfactions.h"
#include "economy/diplomacy.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "military/ship.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "model/screenstate.h"

#include <vector>

// Rebuilds every owner pair's base anger from three parts: claim and border tension are zeroed and
// recounted each pass, while desire tension carries over from earlier passes and only grows.
void aiUpdateTensions() {
    for (int a = 0; a <= OWNER_MAX; a++)
        for (int b = 0; b <= OWNER_MAX; b++) {
            CDiplomacy& d = Diplomacy[a][b];
            d.baseanger = 0;
            d.claimtension = 0;
            d.bordertension = 0;
        }
    for (int s = 0; s <= OWNER_MAX; s++) {
        // An owner with status 0 that is still marked active gets no tensions this pass, so its
        // rows keep the zeroes set above.
        if (Owner[s].status == 0 && Owner[s].isactive != 0) continue;
        for (int n = 1; n < PLANET_NUM; n++) {
            const CPlanet& p = Planet[n];
            int h = p.owner;
            if (h < 0 || h > OWNER_MAX) continue;
            const CPlanetOwner& po = PlanetOwner[n][s];
            // Claim tension counts only how far s's claim exceeds the holder's own claim. For
            // example, claims of 5 against 2 add 3, while an equal or lower claim adds nothing.
            if (h != s && po.claim != 0) {
                long double excess = (long double)po.claim - PlanetOwner[n][h].claim;
                if (excess > 0) Diplomacy[s][h].claimtension = clampAmountFloat(Diplomacy[s][h].claimtension + excess);
            }
            // Each live lane from a border planet of s (distance 1) to a planet held by another
            // owner adds one point against that owner. A planet with three such lanes therefore
            // adds 3.
            if (h == s && po.borderdistance == 1)
                for (int k = 0; k < CONNECT_NUM; k++) {
                    int m = planetLaneTarget(p, k);
                    if (m == 0) continue;
                    int x = Planet[m].owner;
                    if (x != s && x >= 0 && x <= OWNER_MAX) Diplomacy[s][x].bordertension += 1;
                }
        }
        for (int n = 1; n < PLANET_NUM; n++) {
            int h = Planet[n].owner;
            if (h < 0 || h > OWNER_MAX) continue;
            const CPlanetOwner& po = PlanetOwner[n][s];
            CDiplomacy& d = Diplomacy[s][h];
            // Desire only grows while it lasts: saturate at the saved range,
            // so a game of any length still saves and loads.
            float desire = d.desiretension;
            // Desire beyond 20 adds half the excess each pass. For example, a desirescore of 30
            // adds 5, and a populated planet adds 3 more.
            if (po.desirescore > 20) desire += (float)((po.desirescore - 20) / 2);
            if (po.pop > 0) desire += 3;
            d.desiretension = clampAmountFloat(desire);
        }
        for (int x = 0; x <= OWNER_MAX; x++) {
            CDiplomacy& d = Diplomacy[s][x];
            // Border tension weighs triple. For example, border 2, desire 10 and claim 3 give 6 +
            // 10 + 3 = 19, truncated and clamped to the saved range.
            d.baseanger = clampAmount(
                truncToLong(3.0L * d.bordertension + (long double)d.desiretension + (long double)d.claimtension));
            // update and endturn run only after baseanger is set, so both see this pass's figure.
            d.update();
            d.endturn();
        }
    }
}

namespace {

// Whether `o` holds planet n in the sense of a unit of type `type`.
int unitOwnerHolds(int type, int n, int o) {
    // An index outside the planet table never counts as held.
    if (n < 0 || n >= PLANET_NUM) return 0;
    // Defence units go by the ground owner, and every other type goes by who holds the orbit.
    return (type == MILTYPE_DEFENCE ? Planet[n].owner : Planet[n].spaceowner) == o;
}

int ownerIsRace(int o) { return Owner[o].type == OWNERTYPE_MAJORRACE || Owner[o].type == OWNERTYPE_MINORRACE; }

} // namespace

// Disbands empty active units that stand on a planet, unless their owner holds that planet or
// their target in the sense of the unit's type.
void aiDisbandStrayEmptyUnits() {
    CDisbandIndex disbanding;
    for (int i = 1; i < (int)Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.ships != 0 || m.planet == 0 || m.status != 1) continue;
        // The player's own empty squadrons are never disbanded here.
        if (m.owner == PLAYEROWNERID && m.type == MILTYPE_SQUADRON) continue;
        if (unitOwnerHolds(m.type, m.planet, m.owner) || unitOwnerHolds(m.type, m.aitarget, m.owner)) continue;
        if (Settings.aitestermode && m.owner == OWNERFOCUS_ID) {
            const char* name = (m.planet > 0 && m.planet < PLANET_NUM) ? Planet[m.planet].name : "";
            Debug("AI/Player disbandMilitary (%d power), purpose:%d planet:#%d '%s'\n", m.ships, m.aiunitpurpose,
                  m.planet, name);
        }
        // One disband index is shared by the whole loop, so every unit disbanded in this pass is
        // recorded in the same place.
        militaryDisband(i, disbanding);
    }
}

void aiAddProtectSquadrons() {
    // Planet.pathfinding is borrowed as a scratch mark meaning "already has a protect squadron".
    // Any later flood fill overwrites it.
    for (int n = 0; n < PLANET_NUM; n++) Planet[n].pathfinding = 0;
    for (const CMilitary& m : Military) {
        if (m.status <= 0 || m.type != MILTYPE_SQUADRON || m.aiunitpurpose != AIUNITPURPOSE_PROTECT) continue;
        // A protect squadron counts only while its target still belongs to the squadron's owner,
        // so a lost planet gets a new squadron once it is retaken.
        if (m.aitarget > 0 && m.aitarget < PLANET_NUM && Planet[m.aitarget].owner == m.owner)
            Planet[m.aitarget].pathfinding = 1;
    }
    for (int n = 1; n < PLANET_NUM; n++) {
        const CPlanet& p = Planet[n];
        int h = p.owner;
        // Unowned planets, the player's planets and planets already guarded are skipped.
        if (p.pathfinding != 0 || h <= 0 || h > OWNER_MAX || h == PLAYEROWNERID) continue;
        if (!Owner[h].major && !Owner[h].minor) continue;
        if (p.spaceowner != h) continue;
        const CPlanetOwner& po = PlanetOwner[n][h];
        // Only planets at border distance 1 or 2, or with a desirescore above 99, get a protector.
        if (po.borderdistance != 1 && po.borderdistance != 2 && po.desirescore <= 99) continue;
        // Power 0 creates the squadron empty. The reinforcement cycles at the end of the pass fill
        // it.
        int id = aiCreateMilitary(h, n, 0);
        if (id == 0) continue;
        Military[id].aitarget = n;
        Military[id].aiunitpurpose = AIUNITPURPOSE_PROTECT;
        if (Settings.aitestermode && h == OWNERFOCUS_ID)
            Debug("AI createSquadron (purpose=1 PROTECT) planet:#%d '%s'\n", n, p.name);
    }
}

// An offence squadron back on its owner's ground and orbit after its mission timer has run out
// drops its target and plan. Every offence squadron left without a plan, including those just
// cleared, is disbanded.
void aiOffenceUnitUpkeep(int o) {
    CDisbandIndex disbanding;
    for (int i = 1; i < (int)Military.size(); i++) {
        CMilitary& m = Military[i];
        if (m.owner != o || m.status <= 0 || m.type != MILTYPE_SQUADRON) continue;
        if (m.aiunitpurpose != AIUNITPURPOSE_OFFENCE) continue;
        if (m.planet > 0 && m.planet < PLANET_NUM && Planet[m.planet].owner == o && Planet[m.planet].spaceowner == o &&
            Game.turn >= m.aimissiontimer) {
            m.aimissiontimer = 0;
            m.aitarget = 0;
            m.aiplan = 0;
        }
        if (m.aiplan == 0) militaryDisband(i, disbanding);
    }
}

// Starts from one offensive. A minor race may add one, giving 1–2. A major race almost always adds
// one and may add two more, giving up to 4, or up to 6 after turn 99. Each condition consumes its
// own draw.
int aiDrawNumberOfOffensives(int o) {
    int num = 1;
    const COwner& w = Owner[o];
    if (w.minor && random(1, 100) <= 33) num++;
    if (w.major) {
        if (random(1, 100) <= 99) num++;
        if (random(1, 100) <= 33) num++;
        if (random(1, 100) <= 33) num++;
        if (Game.turn > 99) {
            if (random(1, 100) <= 33) num++;
            if (random(1, 100) <= 33) num++;
        }
    }
    return num;
}

void aiOffensiveRoll(int o, int setupmode) {
    COwner& w = Owner[o];
    // The chance grows by 20 points per turn since the last offensive. Two turns give 40%, and
    // five or more turns make the roll always succeed.
    long long chance = ((long long)Game.turn - w.ailastoffensive) * 20;
    if (setupmode || random(1, 100) > chance) return;
    int num = aiDrawNumberOfOffensives(o);
    for (int k = 0; k < num; k++) {
        // Each offensive spends one regular stock unit, or one emergency unit only while reserves
        // are mobilised. The loop stops at the first offensive neither stock can pay for.
        if (w.airegularoffensive >= 1) {
            w.airegularoffensive -= 1;
        } else if (w.aiallowemergencyoffensive && w.aiemergencyoffensive >= 1) {
            w.aiemergencyoffensive -= 1;
        } else {
            break;
        }
        aiMakePlan(o);
    }
    // The clock restarts on any successful roll, even when no stock paid for a plan.
    w.ailastoffensive = Game.turn;
}

// Moves each path-attack squadron one lane toward its target, onto the neighbour with the lowest
// flood-fill mark from that target.
void aiMovePathAttackSquadrons() {
    // The marks of the last fill are kept here: the ETA calculation of every
    // move order overwrites Planet.pathfinding, so the next unit bound for the
    // same target would otherwise read the route search's marks.
    static std::vector<int> marks;
    int filltarget = 0;
    for (int i = 1; i < (int)Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.status <= 0 || m.type != MILTYPE_SQUADRON || m.aiunitpurpose != AIUNITPURPOSE_PATHATTACK) continue;
        int target = m.aitarget;
        if (target <= 0 || target >= PLANET_NUM) continue;
        // The fill is redone only when the target differs from the previous unit's. Units bound
        // for the same target in a row share one fill, while alternating targets refill every
        // time.
        if (target != filltarget) {
            pathfindingFloodFill(Planet[target].x, Planet[target].y);
            marks.assign(PLANET_NUM, 0);
            for (int n = 0; n < PLANET_NUM; n++) marks[n] = Planet[n].pathfinding;
            filltarget = target;
        }
        // A unit already at its target, or not on a planet, gets no order, though the fill above
        // has still been made for its target.
        if (m.planet == target || m.planet <= 0 || m.planet >= PLANET_NUM) continue;
        // An unreached neighbour (mark 0) is never closer than a reached one;
        // with no reached neighbour the first live one is taken.
        int best = 0, bestmark = 999999, firstlive = 0;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = planetLaneTarget(Planet[m.planet], s);
            if (n == 0) continue;
            if (firstlive == 0) firstlive = n;
            if (marks[n] == 0) continue;
            if (marks[n] < bestmark) {
                bestmark = marks[n];
                best = n;
            }
        }
        // With no live lane at all, best stays 0 and no move is ordered.
        if (best == 0) best = firstlive;
        if (best != 0) aiMoveMilitary(i, best);
    }
}

namespace {
// Counts passes for the whole run of the program; nothing in the pass resets it.
int PASSES = 0;
}

int aiPassCount() { return PASSES; }

// The order matters. Influence maps feed the tensions, the tensions feed diplomacy, protect
// squadrons are created empty and only filled by the reinforcement step at the end, and budgets
// are set before reinforcements spend them.
void aiEndTurn(int setupmode) {
    PASSES++;
    shipUpdateAIDesignTemplate();
    aiRecalculateInfluenceMaps();
    aiUpdateTensions();
    diplomacyUpdate();
    aiDisbandStrayEmptyUnits();
    aiAddProtectSquadrons();
    // Offensives start from owner 2 and are skipped while Game.setupmode is set or before turn 2.
    // This test reads the game's flag rather than the argument.
    if (Game.setupmode == 0 && Game.turn > 1)
        for (int o = 2; o <= OWNER_MAX; o++) {
            if (Owner[o].status == 0 || !Owner[o].isactive || !ownerIsRace(o)) continue;
            aiReservesCheck(o);
            aiOffenceUnitUpkeep(o);
            aiOffensiveRoll(o, setupmode);
        }
    // The set-up turn runs no plans, no moves and no special factions.
    if (!setupmode) {
        aiPlanExecute();
        aiMovePathAttackSquadrons();
        aiProcessHive();
        aiProcessRebels();
        aiProcessPirates();
        aiProcessTransdimensional();
        aiProcessParasites();
    }
    aiBudgetEndTurn(setupmode);
    aiReinforceEndTurn(setupmode);
}
