// One turn of the rebellion. Readiness and power are gathered by the end of
// turn; here a full readiness becomes an uprising that runs in phases set by
// the rules' timeline: takeovers, commissioning, waiting, prestige losses.
#include "ai/rebellion.h"

#include "ai/ai.h"
#include "ai/aimilitary.h"
#include "empire/victory.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "military/squadrontravel.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

#include <vector>

namespace {

const int IMAGE_REBELLION = 420;
const int IMAGE_REBELLION_START = 421;
const int IMAGE_REBELLION_CRUSHED = 422;
// Index of the rebellion size slider in Gamerules.setup, whose values run -2..2.
const int GAMERULES_SETUP_REBELLIONSIZE = 3;

// The pass runs with Game.turn one below the turn this end of turn ends in.
// Owner changes are stamped with that turn, as an invasion in the same end
// of turn is, so that "recently occupied" lasts as long whoever took the planet.
int turnBeingEnded() { return Game.turn + 1; }

// Each idle rebel squadron that orbits a rebel planet and is not guarding it moves with chance 51
// in 100. A lane to a player planet rates 1..100, a lane to a rebel planet rates 1..10 and any
// other lane rates 0. The highest rating wins, and ties keep the first lane.
void roam() {
    for (int i = 1; i < (int)Military.size(); i++) {
        CMilitary& m = Military[i];
        if (m.owner != REBELOWNERID || m.status <= 0 || m.type != MILTYPE_SQUADRON || m.intransit) continue;
        if (m.planet <= 0 || m.planet >= PLANET_NUM || Planet[m.planet].owner != REBELOWNERID) continue;
        if (m.aiunitpurpose == AIUNITPURPOSE_PROTECT) continue;
        if (random(1, 100) <= 49) continue;
        // Starting below every rating means any live lane beats none. bestn stays 0 only when the
        // planet has no lanes at all.
        int best = -999, bestn = 0;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = planetLaneTarget(Planet[m.planet], s);
            if (n == 0) continue;
            int rating = 0;
            if (Planet[n].owner == PLAYEROWNERID)
                rating = random(1, 100);
            else if (Planet[n].owner == REBELOWNERID)
                rating = random(1, 10);
            if (rating > best) {
                best = rating;
                bestn = n;
            }
        }
        if (bestn == 0) continue;
        m.planetsrc = m.planet;
        m.planetdst = bestn;
        m.eta = 1; // already due: arrives in this end of turn
    }
}

// Each tl entry is the last turn of its phase. With tl = {5, 10, 15, 20}, turn 12 gets the third
// text, and any turn past 20 always costs prestige.
void phaseReport(int t) {
    const int* tl = Gamerules.rebelliontimeline;
    int loss = 0;
    const char* text;
    if (t <= tl[0]) {
        text = "Turn %d of rebellion. Possibility of political takeover of imperial planets.";
    } else if (t <= tl[1]) {
        text = "Turn %d of rebellion. Rebels can no longer politically takeover imperial planets. Rebels are able to "
               "commission new squadrons.";
    } else if (t <= tl[2]) {
        text = "Turn %d of rebellion. Rebels can no longer politically takeover imperial planets. Rebels can no longer "
               "commission squadrons.";
    } else if (t <= tl[3]) {
        text = "Turn %d of rebellion. Rebels can no longer politically takeover imperial planets. Rebels can no longer "
               "commission squadrons. Chance of prestige loss (try to crush the rebels as fast as possible).";
        // A 25-in-100 chance, kept as 0 or 1.
        loss = random(1, 100) <= 25;
    } else {
        text = "Turn %d of rebellion. You are seen as weak due to prolonged rebellion. The loss of prestige is "
               "unavoidable.";
        loss = 1;
    }
    addReportImage(REPORT_REBELS, IMAGE_REBELLION, "Rebellion in progress", text, t);
    if (loss) {
        Game.prestige -= 1;
        addReport(REPORT_IMPORTANT, "Prestige loss", "Prestige -1 due to prolonged rebellion.");
    }
}

// The crush count goes up before the reduction is taken from it, so the first crush gives 50.
// Power and readiness start again from zero, and every live rebel unit is disbanded.
void crush() {
    Game.rebellioninprogress = 0;
    Game.lastrebellion = Game.turn;
    int gain = aiRebellionCrushPrestige(Game.rebellionturn);
    addAmount(Game.prestige, (float)gain);
    Game.victorypoint[VICTORYPOINT_CRUSHREBELS].done = 1;
    Game.numrebellioncrushed += 1;
    Game.rebellionreduction = aiRebellionReduction(Game.numrebellioncrushed);
    Game.rebellionpower = 0;
    Game.rebellionreadiness = 0;
    addReportImage(REPORT_REBELS, IMAGE_REBELLION_CRUSHED, "Rebellion was crushed!",
                   "Rebellion was crushed by your mighty forces after %d turns. Prestige +%d. Glorious achievement "
                   "'Crush rebels at least once' earned. From now on rebellion points will be generated slower since "
                   "dissidents are afraid of your show of will and power.",
                   Game.rebellionturn, gain);
    // One disband index serves the whole loop, so each removal is found without searching the
    // lists again.
    CDisbandIndex disbanding;
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[i].owner == REBELOWNERID && Military[i].status == 1) militaryDisband(i, disbanding);
}

// Only player planets with status 0 or above, importance 9 or less and no mark yet qualify.
// Planets of importance above 9 are never taken over.
int takeoverCandidate(int n, const std::vector<char>& marked) {
    const CPlanet& p = Planet[n];
    return p.owner == PLAYEROWNERID && p.status >= 0 && PlanetOwner[n][PLAYEROWNERID].importance <= 9 && !marked[n];
}

// Each round takes the most disloyal unmarked candidate, and the mark keeps it from being picked
// twice. A round with no candidate marks nothing.
void markFirstTakeovers(int numplanets, std::vector<char>& marked) {
    int cnt = aiRebellionFirstTakeovers(numplanets, Gamerules.setup[GAMERULES_SETUP_REBELLIONSIZE]);
    for (int k = 0; k < cnt; k++) {
        int best = -999, bestn = 0;
        for (int n = 1; n < PLANET_NUM; n++) {
            if (!takeoverCandidate(n, marked)) continue;
            // Loyalty 70 and rebel support 10 give a score of 40, shifted by up to 20 either way.
            int score = 100 - Planet[n].loyalty + Planet[n].rebelsupport + random(-20, 20);
            if (score > best) {
                best = score;
                bestn = n;
            }
        }
        if (bestn) marked[bestn] = 1;
    }
}

void markLaterTakeovers(int numplanets, std::vector<char>& marked) {
    const int size = Gamerules.setup[GAMERULES_SETUP_REBELLIONSIZE];
    // With size 0, 40 planets and rebellion turn 3, there are 5 - 1 = 4 attempts, and maxsuccess
    // lies between 1 and 3.
    int attempts = size + 5 - (numplanets <= 49) - (numplanets <= 29) - (Game.rebellionturn > 5 ? 2 : 0);
    if (attempts < 1) attempts = 1;
    int maxsuccess = random(-1, 1) + 3 + size - (numplanets <= 49) - (numplanets <= 29);
    if (maxsuccess < 1) maxsuccess = 1;
    int success = 0;
    for (int a = 0; a < attempts; a++) {
        int best = -999, bestn = 0;
        for (int n = 1; n < PLANET_NUM; n++) {
            if (!takeoverCandidate(n, marked)) continue;
            const CPlanet& p = Planet[n];
            if (planetRecentlyOccupied(p, turnBeingEnded())) continue;
            // Each player neighbour lowers the score by 5 and each rebel neighbour raises it by
            // 20, so planets beside rebel holdings win. A planet marked this turn is still the
            // player's here, so it does not yet count as a rebel neighbour.
            int score = 100 - p.loyalty + p.rebelsupport;
            for (int s = 0; s < CONNECT_NUM; s++) {
                int m = planetLaneTarget(p, s);
                if (m == 0) continue;
                if (Planet[m].owner == PLAYEROWNERID) score -= 5;
                if (Planet[m].owner == REBELOWNERID) score += 20;
            }
            if (score > best) {
                best = score;
                bestn = n;
            }
        }
        // The first takeover needs no threshold. After that the best score must beat 10 per
        // success so far, so a third takeover needs more than 20.
        int minscore = success == 0 ? -10000 : 10 * success;
        if (bestn && success < maxsuccess && best > minscore) {
            marked[bestn] = 1;
            success++;
        }
    }
}

// The planet changes hands and is stamped with the turn being ended. Its non-rebel defences pass
// to the rebels, the player's squadrons orbiting it warp to the capital, and new rebel squadrons
// are created on it.
void takeOver(int n, float squadronpower) {
    CPlanet& p = Planet[n];
    p.owner = REBELOWNERID;
    p.lastoccupation = turnBeingEnded();
    addReportPlanet(REPORT_REBELS, n, "Rebels take over!",
                    "Rebels overthrew local government on %s. The planet is taken over by rebels!", p.name);
    // A planet may hold many defences: their stacks and their places in
    // their owners' lists are found once, not by a search of every stack and
    // of the whole list for each.
    CDisbandIndex takingover;
    for (int i = 1; i < (int)Military.size(); i++) {
        const CMilitary& m = Military[i];
        if (m.status == 1 && m.type == MILTYPE_DEFENCE && m.planet == n && m.owner != REBELOWNERID)
            militaryTakeover(i, REBELOWNERID, takingover);
    }
    for (int i = 1; i < (int)Military.size(); i++) {
        CMilitary& m = Military[i];
        if (m.owner != PLAYEROWNERID || m.status <= 0 || m.planet != n || m.intransit) continue;
        int eta = squadronCalculateETA(n, Game.capitalplanetid);
        // With no route to the capital the order would be due at once and the
        // squadron would land there without travelling: it stays.
        if (eta < 0) {
            Log.w("aiProcessRebels - no route from #%d to the capital, squadron #%d stays.\n", n, i);
            continue;
        }
        m.planetdst = Game.capitalplanetid;
        m.planetsrc = n;
        // eta holds the absolute turn of arrival.
        m.eta = Game.turn + eta;
        addReportPlanet(REPORT_REBELS, n, "Emergency warp",
                        "Our loyal squadron orbiting %s entered warp to the imperial capital to avoid capture by the "
                        "rebels.",
                        p.name);
    }
    // A first-turn takeover gets 3 squadrons at 3 times squadronpower, and later ones get 2 at 1
    // to 3 times. The first squadron created guards the planet and the others attack. An id of 0
    // means nothing was created.
    const int first = Game.rebellionturn == 1;
    const int count = first ? 3 : 2;
    for (int k = 0; k < count; k++) {
        // With squadronpower 20 and a draw of 15, the power is 15 * 20 / 10 = 30.
        long double power = first ? 30.0L * squadronpower / 10 : (long double)random(10, 30) * squadronpower / 10;
        int id = aiCreateMilitary(REBELOWNERID, n, (float)power);
        if (id != 0) Military[id].aiunitpurpose = k == 0 ? AIUNITPURPOSE_PROTECT : AIUNITPURPOSE_OFFENCE;
    }
}

// Starting at a random planet and wrapping from PLANET_MAX back to 1, each planet is visited at
// most once. Every rebel planet met gets one squadron at half to full squadronpower, until the 1
// to 3 to spawn are used up.
void commission(float squadronpower) {
    if (PLANET_MAX < 1) return;
    int spawn = random(1, 3);
    int n = random(1, PLANET_MAX);
    for (int visited = 0; visited < PLANET_MAX && spawn > 0; visited++, n = n >= PLANET_MAX ? 1 : n + 1) {
        if (n < 1 || n > PLANET_MAX || n >= PLANET_NUM) {
            Log.e("aispecial rebel - planet out of range - CTD protect - SKIPPED.\n");
            continue;
        }
        if (Planet[n].owner != REBELOWNERID) continue;
        long double power = (long double)random(5, 10) * squadronpower / 10;
        aiCreateMilitary(REBELOWNERID, n, (float)power);
        addReportPlanet(REPORT_REBELS, n, "Rebel forces commissioned", "Rebel squadron commissioned on %s.",
                        Planet[n].name);
        spawn -= 1;
    }
}

} // namespace

int aiRebellionCrushPrestige(int rebellionturn) {
    // The bonus is 20 up to turn 20 and then falls: turn 24 gives 18, so (10 + 18) times the
    // rule's factor. From turn 60 on it is 0.
    int bonus = 30 - rebellionturn / 2;
    if (bonus < 0) bonus = 0;
    if (bonus > 20) bonus = 20;
    return truncToInt((long double)(10 + bonus) * Gamerules.rebellioncrushprestigebonus);
}

int aiRebellionReduction(int numcrushed) {
    // The first crush gives 50, each further crush adds 10, and from the fifth on it stays at 90.
    int r = 50 + 10 * (numcrushed - 1);
    return r < 90 ? r : 90;
}

int aiRebellionFirstTakeovers(int numplanets, int size) {
    // With size 0 and 60 planets: 2 + 60 / 50 = 3. With size 2 the divisor is 30, so more planets
    // are taken. The result is never below 1.
    int cnt = size + 2;
    if (numplanets <= 20) cnt -= 1;
    // The slider is -2..2; a damaged value must not divide by zero.
    int divisor = 50 - 10 * size;
    if (divisor > 0) cnt += numplanets / divisor;
    return cnt < 1 ? 1 : cnt;
}

void aiProcessRebels() {
    if (!Gamerules.enablerebellion) return;
    if (Owner[REBELOWNERID].status == 0 || Owner[REBELOWNERID].isactive == 0) return;
    const int* tl = Gamerules.rebelliontimeline;

    // Roaming uses the turn count before this call's increment, so it begins on the fifth turn of
    // a rebellion.
    if (Game.rebellioninprogress && Game.rebellionturn > 3) roam();

    if (!Game.rebellioninprogress && Game.rebellionreadiness >= 100.0f) {
        Game.rebellioninprogress = 1;
        Game.rebellionturn = 0;
        addReportImage(REPORT_IMPORTANT, IMAGE_REBELLION_START, "Rebellion has started!",
                       "Some disgruntled dissidents, with help of a minority of our gullible citizens, got enough "
                       "resources to start a rebellion. This must be stopped!");
    }

    const int numplanets = Owner[PLAYEROWNERID].numplanet + Owner[REBELOWNERID].numplanet;
    // Rebellion power is floored at 10 before the percent rule applies: power 5 with a rule of 100
    // gives 10.
    const float squadronpower = (float)((long double)(Game.rebellionpower > 10.0f ? Game.rebellionpower : 10.0f) *
                                        Gamerules.rebellionmilitarypower / 100);

    if (!Game.rebellioninprogress) return;
    // This check comes before the turn advances. In the first phase a rebellion with no planets
    // yet is not crushed, because its first takeovers happen on turn 1.
    if (Owner[REBELOWNERID].numplanet <= 0 && Game.rebellionturn > tl[0]) {
        crush();
        return;
    }
    Game.rebellionturn += 1;
    phaseReport(Game.rebellionturn);

    // The marks are indexed by planet id and every takeover waits until all marks are set, so the
    // choices within one turn are not shifted by takeovers made in that turn.
    std::vector<char> marked(PLANET_NUM, 0);
    if (Game.rebellionturn == 1 && Game.rebellionturn <= tl[0]) markFirstTakeovers(numplanets, marked);
    if (Game.rebellionturn > 1 && Game.rebellionturn <= tl[0]) markLaterTakeovers(numplanets, marked);
    if (Game.rebellionturn <= tl[0])
        for (int n = 1; n < PLANET_NUM; n++)
            if (marked[n]) takeOver(n, squadronpower);
    // Commissioning runs only in the second phase, after takeovers have stopped.
    if (Game.rebellionturn > tl[0] && Game.rebellionturn <= tl[1]) commission(squadronpower);
}
