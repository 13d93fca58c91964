// Hive, pirates, parasites and transdimensional invaders. None of them has a
// budget or plans: each creates its squadrons where it strikes, in cycles of
// its own, with a power computed from the rules and the turn.
#include "ai/specialfactions.h"

#include "ai/ai.h"
#include "ai/aimilitary.h"
#include "ai/influence.h"
#include "court/storyline_records.h"
#include "empire/victory.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

namespace {

const int IMAGE_PARASITES = 400;
const int IMAGE_HIVE = 410;
const int IMAGE_ANNIHILATORS = 431;
const int IMAGE_ANNIHILATORS_END = 432;
const int IMAGE_PIRATES = 440;

// A faction acts only when its status and its active flag are both nonzero.
int ownerLive(int o) { return Owner[o].status != 0 && Owner[o].isactive != 0; }

// Live neighbours of n not held by `o`, in lane order.
int foreignNeighbours(int n, int o, int* out) {
    int cnt = 0;
    for (int s = 0; s < CONNECT_NUM; s++) {
        int m = planetLaneTarget(Planet[n], s);
        if (m != 0 && Planet[m].owner != o) out[cnt++] = m;
    }
    return cnt;
}

} // namespace

int aiEraEffectIs(int effect) {
    // An era index outside the Game.era array matches no effect, so no era rule applies.
    if (Game.currentera < 0 || Game.currentera >= (int)(sizeof(Game.era) / sizeof(Game.era[0]))) return 0;
    return Game.era[Game.currentera].effect == effect;
}

// The scan covers live planets that are unowned or held by the hive, and skips hive planets of
// importance 9 or more. It scores the hive's border distance minus distance penalties from planet
// 1. Hive planets also lose 100 times their importance plus 500, so unowned planets are preferred.
// An unowned planet with border distance 4 that lies 150 away from planet 1 scores 4 - 2 - 3 = -1.
void aiSpawnOvermind() {
    const int hive = HIVEOWNERID;
    int best = 0;
    // Wide: importances and distances anywhere in their saved ranges.
    long long bestscore = -999999;
    for (int n = 0; n < PLANET_NUM; n++) {
        const CPlanet& p = Planet[n];
        if (p.status <= 0 || (p.owner != 0 && p.owner != hive)) continue;
        const CPlanetOwner& po = PlanetOwner[n][hive];
        if (p.owner == hive && po.importance >= 9) continue;
        long long score = po.borderdistance;
        if (p.owner == hive) score -= 100LL * po.importance + 500;
        int d = getDistance(p.x, p.y, Planet[1].x, Planet[1].y);
        if (d > 800) score -= 8;
        if (d <= 299) score -= 2;
        if (d <= 199) score -= 3;
        if (score > bestscore) {
            bestscore = score;
            best = n;
        }
    }
    // best of 0 doubles as "none found", so planet 0 is never chosen even when it scores highest.
    if (best == 0) {
        Log.i("aiSpawnOvermind failed (no suitable planet found)\n");
    } else {
        Planet[best].owner = hive;
        Planet[best].spaceowner = hive;
        Planet[best].level = 10;
        // Importance 10 is the value aiProcessHive counts as an overmind and above the 9 that the
        // influence maps treat as a homeworld.
        PlanetOwner[best][hive].importance = 10;
        addReportImage(REPORT_EVENT, IMAGE_HIVE, "Young overmind spawned",
                       "Your scientists determined, using sophisticated long range bio scanners, that a new overmind "
                       "(The Hive) has been spawned somewhere in the galaxy.");
    }
    // The maps are rebuilt even when no planet was found, so border and homeworld distances
    // include any new overmind before the hive acts on them.
    aiRecalculateInfluenceMaps();
}

void aiKillOvermind(int planetid, int killerownerid) {
    if (planetid <= 0 || planetid >= PLANET_NUM) return;
    const char* killer = (killerownerid >= 0 && killerownerid < OWNER_NUM) ? Owner[killerownerid].name : "";
    addReportPlanet(REPORT_EVENT, planetid, "Overmind killed", "%s have eradicated the overmind on planet %s.", killer,
                    Planet[planetid].name);
    // Only the importance is cleared; the owner stays the hive. Importance 0 removes the planet
    // from the overmind count and from the homeworld starts.
    PlanetOwner[planetid][HIVEOWNERID].importance = 0;
    aiRecalculateInfluenceMaps();
}

float aiHivePower(int draw, int homeworlddistance) {
    // A draw of 30, rule 10 and distance 2 give 30 * 10 * 0.7 / 10 = 21. From distance 7 the
    // factor is negative, so the power falls below 1 and the caller skips it.
    long double p = (long double)draw * Gamerules.insectsspacepower * (1.0L - 0.15L * homeworlddistance) / 10;
    return (float)p;
}

void aiProcessHive() {
    const int hive = HIVEOWNERID;
    if (!ownerLive(hive)) return;
    COwner& w = Owner[hive];
    const int hiveera = aiEraEffectIs(ERAEFFECT_HIVE);

    int cnt = 0;
    for (int n = 0; n < PLANET_NUM; n++)
        if (Planet[n].status > 0 && Planet[n].owner == hive && PlanetOwner[n][hive].importance == 10) cnt++;
    // Difficulty 6 requires 2 + 3 = 5 overminds, or 7 in the hive era. Below that, each turn has a
    // 33-in-100 chance to spawn one.
    int req = Game.difficulty / 3 + 3 + (hiveera ? 2 : 0);
    if (cnt < req && random(1, 100) <= 33) aiSpawnOvermind();

    // Every fifth turn opens a cycle and first clears all live hive squadrons, so each wave
    // replaces the last.
    if (Game.turn % 5 == 0) {
        w.cyclephase = 1;
        w.cycleturn = 0;
        CDisbandIndex disbanding;
        for (int i = 1; i < (int)Military.size(); i++)
            if (Military[i].owner == hive && Military[i].status == 1 && Military[i].type == MILTYPE_SQUADRON)
                militaryDisband(i, disbanding);
    }
    if (w.cyclephase == 0) return;
    w.cycleturn += 1;
    // The phase closes before this turn's spawning, which still runs, so each cycle spawns on two
    // turns.
    if (w.cycleturn >= 2) w.cyclephase = 0;

    // Turn 100 with relative difficulty 1 gives 5 + 40 + 5 = 50, the top of the random draw below.
    const int t = truncToInt((long double)(Game.turn / 20) + 40 + 5.0L * Game.relativedifficulty);
    for (int n = 1; n < PLANET_NUM; n++) {
        const CPlanet& p = Planet[n];
        // Only planets where the hive holds both the ground and the space spawn, each at most one
        // squadron aimed at a random neighbour it does not own.
        if (p.status <= 0 || p.owner != hive || p.spaceowner != hive) continue;
        int targets[CONNECT_NUM];
        int count = foreignNeighbours(n, hive, targets);
        if (count == 0) continue;
        int target = targets[random(1, count) - 1];
        int hwd = PlanetOwner[n][hive].homeworlddistance;
        float power = aiHivePower(random(20, t), hwd);
        // Outside the hive era only planets within 4 jumps of a homeworld spawn. In the era every
        // distance spawns, and at double power.
        if (!hiveera && hwd > 4) power = 0;
        if (hiveera) power *= 2;
        if (power < 1.0f) continue;
        int id = aiCreateMilitary(hive, n, power);
        if (id == 0) continue;
        Military[id].aiunitpurpose = AIUNITPURPOSE_PATHATTACK;
        Military[id].aitarget = target;
    }
}

void aiProcessPirates() {
    const int pir = PIRATEOWNERID;
    if (!ownerLive(pir) || !Gamerules.enablepirates) return;
    const int pirateera = aiEraEffectIs(ERAEFFECT_PIRATES);
    const int frequency = pirateera ? 7 : 12;
    // Pirates strike only when the coming turn is a multiple of 12, or of 7 in the pirate era.
    if ((Game.turn + 1) % frequency != 0) return;
    addReportImage(REPORT_PIRATES, IMAGE_PIRATES, "Pirates activity!",
                   "Pirates launched an attack vs border and near border planets (up to 2 jumps from the border). Note "
                   "that pirates attack only civilized planets.");
    for (int n = 1; n < PLANET_NUM; n++) {
        const CPlanet& p = Planet[n];
        int h = p.owner;
        // Only live planets held by a civilized race in the owner range, other than the pirates
        // themselves, can be attacked.
        if (p.status == 0 || h <= 0 || h > OWNER_MAX || h == pir || !Owner[h].civilized) continue;
        int chance = 0;
        if (h == PLAYEROWNERID || h == REBELOWNERID) {
            // The player's and rebels' planets face 33 in 100 when any lane leads outside both of
            // them, and the scan stops at the first such lane. Other races' planets face 16 in 100
            // on their border.
            for (int s = 0; s < CONNECT_NUM && chance == 0; s++) {
                int m = planetLaneTarget(p, s);
                if (m != 0 && Planet[m].owner != PLAYEROWNERID && Planet[m].owner != REBELOWNERID) chance = 33;
            }
        } else if (PlanetOwner[n][h].borderdistance == 1) {
            chance = 16;
        }
        // A chance of 0 always fails this test, since the draw is at least 1.
        if (random(1, 100) > chance) continue;
        long double power = (long double)random(20, 50) * Gamerules.piratesspacepower / 10;
        if (pirateera) power *= 1.5L;
        int id = aiCreateMilitary(pir, n, (float)power);
        if (id != 0) Military[id].aiunitpurpose = AIUNITPURPOSE_PROTECT;
        // Only attacks on the player's own planets are reported.
        if (h == PLAYEROWNERID) addReportPlanet(REPORT_PIRATES, n, "Pirates!", "Pirates attacked %s.", p.name);
    }
}

void aiProcessParasites() {
    for (int o = 1; o <= OWNER_MAX; o++) {
        COwner& w = Owner[o];
        if (w.type != OWNERTYPE_PARASITE || !ownerLive(o)) continue;
        int nest = 0;
        // The nest is the first planet of this owner with importance above 9, or 0 when there is
        // none.
        for (int n = 1; n < PLANET_NUM && nest == 0; n++)
            if (Planet[n].owner == o && PlanetOwner[n][o].importance > 9) nest = n;

        // Turns of the phase so far: a count below zero (only a damaged file
        // holds one) is none, or an awakening would add squadrons on the
        // border for ever.
        if (w.cycleturn < 0) w.cycleturn = 0;
        w.cycleturn += 1;
        // Turn 5 always starts an awake phase, even if one is running. After that, parasites wake
        // after 50 sleeping turns and sleep again after 15 awake turns.
        const int forcestartcycle = Game.turn == 5;
        if (forcestartcycle || (w.cyclephase == 0 && w.cycleturn > 49)) {
            w.cyclephase = 1;
            w.cycleturn = 0;
            addReportImage(
                REPORT_EVENT, IMAGE_PARASITES, "Parasites waken up",
                "%s have waken up from their hibernation and they are hungry. They are a cyclic race, most "
                "of the time they hibernate on their homeplanet but once in a while they wake up and go on a "
                "breeding spree infesting nearby planets. Then they go back to their nest.",
                w.name);
        } else if (w.cyclephase != 0 && w.cycleturn > 14) {
            w.cyclephase = 0;
            w.cycleturn = 0;
            addReportImage(REPORT_EVENT, IMAGE_PARASITES, "Parasites hibernated",
                           "%s have went into hibernation again.", w.name);
        }

        // Asleep, the parasites keep only their defences on the nest. Each sleeping turn their
        // planets one jump from the border are freed with chance 50 in 100, and those two jumps
        // away with chance 10, so the border shrinks turn by turn.
        if (w.cyclephase == 0) {
            CDisbandIndex disbanding;
            for (int i = 1; i < (int)Military.size(); i++) {
                const CMilitary& m = Military[i];
                if (m.owner != o || m.status <= 0) continue;
                if (m.type == MILTYPE_DEFENCE && m.planet == nest && nest != 0) continue;
                militaryDisband(i, disbanding);
            }
            for (int n = 1; n < PLANET_NUM; n++) {
                CPlanet& p = Planet[n];
                if (p.status <= 0 || p.owner != o || n == nest) continue;
                int bd = PlanetOwner[n][o].borderdistance;
                int chance = bd == 1 ? 50 : (bd == 2 ? 10 : 0);
                if (chance == 0) continue;
                if (random(1, 100) <= chance) {
                    p.owner = 0;
                    p.spaceowner = 0;
                }
            }
            continue;
        }

        for (int n = 1; n < PLANET_NUM; n++) {
            const CPlanet& p = Planet[n];
            if (p.status <= 0) continue;
            const CPlanetOwner& po = PlanetOwner[n][o];
            if (po.borderdistance != 1) continue;
            // Rule 10, homeworld distance 1 and relative difficulty 1 give 10 * 5 * 0.85 = 42.5.
            // That is halved on a parasite-held planet and doubled within 2 jumps of home, so such
            // a planet stays at 42.5.
            long double power = (long double)Gamerules.parasitesspacepower * 5 * (1.0L - 0.15L * po.homeworlddistance) *
                                Game.relativedifficulty;
            if (p.owner == o) power /= 2;
            if (po.homeworlddistance <= 2) power *= 2;
            // A parasite-held border planet that already has more than one squadron gets no more.
            if (p.owner == o && PlanetOwnerCache[n][o].squadrons > 1) continue;
            if (power >= 1.0L) aiCreateMilitary(o, n, (float)power);
        }
        // Off the border the parasites withdraw everything but the nest.
        CDisbandIndex disbanding;
        // Squadrons created above sit on border planets, so this sweep does not remove them.
        for (int i = 1; i < (int)Military.size(); i++) {
            const CMilitary& m = Military[i];
            if (m.owner != o || m.status <= 0 || m.planet <= 0 || m.planet >= PLANET_NUM || m.planet == nest) continue;
            if (Planet[m.planet].status <= 0 || PlanetOwner[m.planet][o].borderdistance == 1) continue;
            militaryDisband(i, disbanding);
        }
    }
}

int aiTransdimensionalRepeat(int wave) {
    // Waves 0 and 1 repeat once, 2 twice, 3 to 7 three times, 8 and 9 four times, and 10 on eight
    // times.
    if (wave > 9) return 8;
    if (wave > 7) return 4;
    if (wave > 2) return 3;
    if (wave > 1) return 2;
    return 1;
}

void aiProcessTransdimensional() {
    const int ann = ANNIHILATORSOWNERID;
    COwner& w = Owner[ann];
    const int limit = Gamerules.annihilatorsspawnlimit;
    // A start turn of 0 never starts an invasion. Otherwise the invasion begins in the end of turn
    // just before that turn.
    if (Gamerules.annihilatorsstartturn != 0 && Gamerules.annihilatorsstartturn == Game.turn + 1) {
        Game.riftinvasioninprogress = 1;
        Game.riftinvasionturn = 0;
    }
    if (Game.riftinvasioninprogress && Game.riftinvasionturn == 0) {
        addReportImage(REPORT_EVENT, IMAGE_ANNIHILATORS, "Transdimensional invasion started!",
                       "Rifts to another dimension have opened. We detect a large fleet of 'Annihilators' entering our "
                       "galaxy. Our intelligence estimates their goal to be a total cleansing of all life, not "
                       "conquest. They must be stopped at all cost.");
        w.status = 1;
        Game.riftinvasioncurrentwave = 0;
        // 999 puts the wave counter past 5 at the first increment, so the first active turn opens
        // wave 1 at once.
        Game.riftinvasionwaveturn = 999;
        Debug("Trans dimensional aliens: invasion started.\n");
        Debug("Trans dimensional aliens: base spawn power %d (other factors not included), spawn squadrons limit %d\n",
              Gamerules.annihilatorsspawnpower, limit);
    }
    if (!Game.riftinvasioninprogress) return;
    // The squadrons sent so far: a count below zero (only a damaged file
    // holds one) is none, or the limit would never be reached.
    if (w.aispecialvar1 < 0) w.aispecialvar1 = 0;

    int riftopen = 0;
    for (int n = 1; n < PLANET_NUM && !riftopen; n++)
        if (Planet[n].rift > 8) riftopen = 1;
    int unitsleft = 0;
    for (const CMilitary& m : Military)
        if (m.owner == ann && m.status > 0) {
            unitsleft = 1;
            break;
        }
    // The invasion ends only when no invaders are left alive and either the limit is reached or no
    // rift is open.
    if ((w.aispecialvar1 >= limit || !riftopen) && !unitsleft) {
        Game.riftinvasioninprogress = 0;
        addReportImage(REPORT_EVENT, IMAGE_ANNIHILATORS_END, "Transdimensional invasion stopped!",
                       "Annihilators ceased to send reinforcements. We have saved the galaxy! Gained +500 prestige and "
                       "'Defender of the Galaxy' glorious achievement.");
        // Storyline entry 1 is touched only when the list holds it.
        if (Storyline.size() > 1) Storyline[1].status = 0;
        Game.victorypoint[VICTORYPOINT_CRUSHANNIHILATORS].done = 1;
        addAmount(Game.prestige, 500.0f);
        Debug("Trans dimensional aliens: invasion stopped.\n");
        return;
    }

    Game.riftinvasionturn += 1;
    Game.riftinvasionwaveturn += 1;
    if (Game.riftinvasionwaveturn > 5 && w.aispecialvar1 < limit) {
        addReportImage(REPORT_EVENT, IMAGE_ANNIHILATORS, "New wave of transdimensional invasion",
                       "Rifts to another dimension have opened, a new wave of 'Annihilators' are entering our galaxy. "
                       "We estimate they still have %d squadrons they can send. We must hold them off!",
                       limit - w.aispecialvar1);
        Game.riftinvasioncurrentwave += 1;
        Game.riftinvasionwaveturn = 1;
    }
    if (w.aispecialvar1 >= limit)
        addReportImage(REPORT_EVENT, IMAGE_ANNIHILATORS, "Invaders have no reinforcements!",
                       "It seems those 'Annihilators' sent all squadrons they had. If only we could destroy those that "
                       "entered our galaxy our victory would be assured.");

    // Spawning runs on wave turns 1 to 3 and rests on 4 and 5. The sixth turn opens a new wave
    // while the limit is not reached, and once it is, spawning stops for good.
    if (Game.riftinvasionwaveturn > 3) return;
    const int repeat = aiTransdimensionalRepeat(Game.riftinvasioncurrentwave);
    // A spawn power of 100 and relative difficulty 1.5 give 15 per squadron.
    const int power = truncToInt((long double)Gamerules.annihilatorsspawnpower * Game.relativedifficulty / 10);
    int spawned = 0;
    long long powersum = 0; // a spawn power at the top of its range, hundreds of times
    // Each pass creates one squadron on every live planet with an open rift, until the limit is
    // met. The counter rises even when creation returns 0, so failed creations still count toward
    // the limit.
    for (int r = 0; r < repeat; r++)
        for (int n = 1; n < PLANET_NUM && w.aispecialvar1 < limit; n++) {
            if (Planet[n].rift <= 8 || Planet[n].status <= 0) continue;
            int id = aiCreateMilitary(ann, n, (float)power);
            if (id != 0) {
                Military[id].aiunitpurpose = AIUNITPURPOSE_PATHATTACK;
                Military[id].aitarget = Game.capitalplanetid;
            }
            w.aispecialvar1 += 1;
            spawned++;
            powersum += power;
        }
    if (spawned)
        Debug("Trans dimensional aliens: spawned %lld squadrons this turn, %d total, spawn limit is %d\n", powersum,
              w.aispecialvar1, limit);
}
