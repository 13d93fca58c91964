// Race placement and the pregame expansion. While the map is shared out,
// Planet.level is a distance rank around homeworlds (10 the homeworld) and a
// negative owner is a claim of this pregame turn not yet confirmed. A race
// that finds no free planet is left out: the reserved planet record 0 ("in
// warp") never receives an owner.
#include "newgame/placement.h"

#include "ai/aisetup.h"
#include "economy/ownerupdate.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/report_records.h"

#include <algorithm>
#include <vector>

// Places the player, the special races, the major and minor races and the hive nests on the fresh
// star map, then lets them spread over pregame turns. Candidates are scored by their distance d
// from the capital, planet 1, with a margin m of 500 when the player starts with over 99 planets.
// Majors peak (2) at m+400..m+600, minors (3) at m+200..m+400, the special race (1) at
// m+200..m+700 and nests (1) at m+200..m+800; unknown kinds score 0. Reserved planets stay owned
// until a release keeps only level-10 planets. Each pregame turn gathers claims as negative
// owners, then settles them together.
int newgamePlacementScore(int who, int d, int m) {
    int s = 0;
    switch (who) {
    case PLACEMENT_SPECIAL:
        if (d < m + 700) s += 1;
        if (d < m + 200) s -= 2;
        break;
    case PLACEMENT_MAJOR:
        if (d < m + 800) s += 1;
        if (d < m + 600) s += 1;
        if (d < m + 400) s -= 1;
        if (d < m + 200) s -= 2;
        break;
    case PLACEMENT_MINOR:
        if (d < m + 600) s += 1;
        if (d < m + 400) s += 1;
        if (d < m + 200) s -= 2;
        if (d < m + 800) s += 1;
        break;
    case PLACEMENT_HIVE:
        if (d < m + 800) s += 1;
        if (d < m + 200) s -= 2;
        break;
    default: break;
    }
    return s;
}

static int placementDistance(int p) { return getDistance(Planet[1].x, Planet[1].y, Planet[p].x, Planet[p].y); }

// The best of 20 random free planets; 0 when every draw came back empty.
static int placementBestOfDraws(int who, int m) {
    // A score must beat the best so far, so a tie keeps the earlier draw. The same planet may be
    // drawn more than once.
    int best = 0, bestscore = -99999;
    for (int k = 0; k < 20; k++) {
        int p = findRandomEmptyPlanet();
        if (p <= 0) continue;
        int s = newgamePlacementScore(who, placementDistance(p), m);
        if (s > bestscore) {
            bestscore = s;
            best = p;
        }
    }
    return best;
}

// Planets within `maxhop` lanes of h (unreached planets pass too) and
// without owner become o's; with `setlevel` they get level 11 - hop.
static void placementReserveAround(int h, int o, int maxhop, bool setlevel) {
    // The flood fill leaves each planet's lane count from h in Planet.pathfinding. Ranks run 11 -
    // hop: one lane gives 10 and six lanes give 5. With setlevel, the direct neighbours carry the
    // homeworld's rank and survive the later release like a homeworld, while owned planets keep
    // their own level.
    pathfindingFloodFill(Planet[h].x, Planet[h].y);
    for (int p = 1; p < PLANET_NUM; p++) {
        int hop = Planet[p].pathfinding;
        if (hop > maxhop || Planet[p].owner != 0 || Planet[p].status == 0) continue;
        Planet[p].owner = o;
        if (setlevel) Planet[p].level = 11 - hop;
    }
}

static void placementSetHomeworld(int p, int o) {
    Planet[p].owner = o;
    Planet[p].level = 10;
}

// Candidates first..first+count, shuffled with raw draws; the first `count` taken.
static std::vector<int> placementShuffledCandidates(int first, int count) {
    std::vector<int> list;
    // count + 1 ids go in, first..first+count, and a Fisher-Yates pass using randomDraw() % (i +
    // 1) mixes them. Cutting back to count leaves one id out at random: first 16 with count 3
    // shuffles 16..19 and keeps three.
    for (int i = 0; i <= count; i++) list.push_back(first + i);
    for (size_t i = 1; i < list.size(); i++) std::swap(list[i], list[(size_t)randomDraw() % (i + 1)]);
    list.resize((size_t)count);
    return list;
}

// The major (or minor) races among `count` shuffled candidates from `first`:
// each gets the best of the draws as homeworld and the free planets around
// it (majors 6 lanes with distance ranks, minors 3 lanes).
static void placementRaces(int who, int first, int count, int m) {
    const bool major = who == PLACEMENT_MAJOR;
    for (int o : placementShuffledCandidates(first, count)) {
        Debug(major ? "Major race: #%d\n" : "Minor race #%d\n", o);
        // A drawn id beyond OWNER_MAX, or one without the matching major or minor flag, is skipped
        // before activation, so fewer races than the count can appear.
        if (o > OWNER_MAX || !(major ? Owner[o].major : Owner[o].minor)) continue;
        Owner[o].status = 1;
        Owner[o].isactive = 1;
        int best = placementBestOfDraws(who, m);
        // When no free planet is found, the race stays active but has no homeworld.
        if (best == 0) {
            Debug("[fatal error] newGame: set invalid planet (0) owner #%d.\n", o);
            continue;
        }
        Owner[o].homeworld = best;
        placementSetHomeworld(best, o);
        placementReserveAround(best, o, major ? 6 : 3, major);
    }
}

void newgamePlaceRaces(const CNewgamePlacement& cfg) {
    const int m = Settings.setup_playerstartingplanets > 99 ? 500 : 0;

    Owner[1].status = 1;
    Owner[1].isactive = 1;
    Game.capitalplanetid = 1;
    Owner[1].homeworld = 1;
    Game.explorationcenterplanetid = 1;
    placementSetHomeworld(1, 1);
    // Made before any other race is placed, so the special race's full scan below skips these
    // planets.
    placementReserveAround(1, 1, 6, true);

    // Rebels and pirates are activated but get no planet here.
    for (int o : {REBELOWNERID, PIRATEOWNERID}) {
        Owner[o].status = 1;
        Owner[o].isactive = 1;
    }

    if (cfg.enablespecialraces) {
        Owner[ANNIHILATORSOWNERID].status = 1;
        Owner[ANNIHILATORSOWNERID].isactive = 0;
        Owner[4].status = 1;
        Owner[4].isactive = 1;
        int best = 0, bestscore = -99999;
        // Unlike the others, the special race scans every free planet and takes the first one with
        // the top score, so its place depends on the map alone.
        for (int p = 1; p < PLANET_NUM; p++) {
            if (Planet[p].status == 0 || Planet[p].owner != 0) continue;
            int s = newgamePlacementScore(PLACEMENT_SPECIAL, placementDistance(p), m);
            if (s > bestscore) {
                bestscore = s;
                best = p;
            }
        }
        if (best == 0) {
            Debug("[fatal error] newGame: set invalid planet (0) owner #%d.\n", 4);
        } else {
            Owner[4].homeworld = best;
            placementSetHomeworld(best, 4);
        }
    }

    // Up to five majors from ids starting at 16, then up to eight minors from ids starting at 21.
    // Negative counts become 0.
    placementRaces(PLACEMENT_MAJOR, 16, std::max(0, std::min(cfg.majorraces, 5)), m);
    placementRaces(PLACEMENT_MINOR, 21, std::max(0, std::min(cfg.minorraces, 8)), m);

    if (cfg.enablespecialraces) {
        Owner[HIVEOWNERID].status = 1;
        Owner[HIVEOWNERID].isactive = 1;
        // Five nests, each the best of its own draws, each reserving three lanes without ranks. No
        // owner homeworld is recorded for them.
        for (int k = 0; k < 5; k++) {
            int best = placementBestOfDraws(PLACEMENT_HIVE, m);
            if (best == 0) {
                Debug("[fatal error] newGame: set invalid planet (0) owner #%d (possible on a small map).\n",
                      HIVEOWNERID);
                continue;
            }
            placementSetHomeworld(best, HIVEOWNERID);
            placementReserveAround(best, HIVEOWNERID, 3, false);
        }
    }

    // Only homeworlds and nests stay owned; the levels steer the expansion.
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].level != 10) Planet[p].owner = 0;

    CPlanet& capital = Planet[1];
    capital.exploration = 1;
    capital.build[BUILD_FARM].quantity = 20;
    capital.build[BUILD_MINE].quantity = 20;
    capital.build[BUILD_FACTORY].quantity = 30;
    capital.build[BUILD_OFFICE].quantity = 30;
    capital.build[BUILD_CITY].quantity = 100;

    newgameAllPregameEndTurn();
}

// Does nothing outside setup mode. Otherwise it runs pregame turns until one of them clears
// setupmode, which happens on the first turn above 15; 100 turns is only a cap.
void newgameAllPregameEndTurn() {
    if (!Game.setupmode) return;
    for (int k = 0; k < 100 && Game.setupmode; k++) newgamePregameEndTurn();
}

static inline bool pregameOwnerValid(int o) { return o >= 0 && o <= OWNER_MAX; }

void newgamePregameEndTurn() {
    Game.turn += 1;
    const int turn = Game.turn;

    // Planet counts are rebuilt each turn. The player's count also grows within the turn as claims
    // are made, which holds its claims to the starting-planet limit.
    for (int o = 0; o <= OWNER_MAX; o++) Owner[o].numplanet = 0;
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].status >= 0 && pregameOwnerValid(Planet[p].owner)) Owner[Planet[p].owner].numplanet++;

    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        const int o = pl.owner;
        // Claims made this turn carry negative owners, which fail pregameOwnerValid, so a fresh
        // claim never expands further in the same turn.
        if (pl.status < 0 || !pregameOwnerValid(o)) continue;
        for (int s = 0; s < CONNECT_NUM; s++) {
            int n = planetLaneTarget(pl, s);
            if (n == 0) continue;
            CPlanet& nb = Planet[n];
            if (o == PLAYEROWNERID) {
                if (turn <= 50 && Owner[1].numplanet < Settings.setup_playerstartingplanets && nb.owner == 0) {
                    nb.owner = -1;
                    Owner[1].numplanet++;
                }
            } else if (o == 4) {
                // The special race claims any neighbour up to level 7 that is neither its own nor
                // the player's, whether owned or not. Since a claimed neighbour is negative rather
                // than 0, only this branch can take over a claim already made this turn.
                if (Owner[4].status > 0 && nb.owner != 4 && nb.owner != 1 && nb.level <= 7) nb.owner = -4;
            } else if (o == HIVEOWNERID) {
                if (pl.level > 5 && Owner[5].status > 0 && nb.owner == 0) {
                    nb.owner = -5;
                    nb.level = pl.level - 1;
                }
            } else if (o >= 16 && o <= 20) {
                // A claim takes one rank less than its source. Majors expand from ranks above 4,
                // so a homeworld at 10 reaches down to rank 4, six lanes at most. Nests expand
                // from above 5 (five lanes), and minors from above 8 (two lanes), and only while
                // holding at most 7 planets.
                if (pl.level > 4 && Owner[o].status > 0 && nb.owner == 0) {
                    nb.owner = -o;
                    nb.level = pl.level - 1;
                }
            } else if (o >= 21 && o <= 30) {
                if (pl.level > 8 && Owner[o].numplanet <= 7 && Owner[o].status > 0 && nb.owner == 0) {
                    nb.owner = -o;
                    nb.level = pl.level - 1;
                }
            }
        }
    }

    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.status < 0) continue;
        // Player claims become level-1 planets that are explored and have one city. Special-race
        // claims get level 0, which the release below removes at its next trigger turn.
        if (pl.owner == -1) {
            pl.owner = 1;
            pl.level = 1;
            pl.exploration = 1;
            pl.build[BUILD_CITY].quantity = 1;
        } else if (pl.owner == -4) {
            pl.owner = 4;
            pl.level = 0;
        } else if (pl.owner == -5) {
            pl.owner = 5;
        } else if (pl.owner < -15) {
            // A major or minor claim holds when a draw from 1..100 comes up 49 or lower. Lost
            // claims and every other negative owner are cleared below.
            if (random(1, 100) <= 49) pl.owner = -pl.owner;
        }
        // Every owned planet, whether new or old, is set to status 2.
        if (pl.owner > 0) pl.status = 2;
    }
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].owner < 0) Planet[p].owner = 0;

    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.status == 0 || pl.owner <= 0 || pl.owner > OWNER_MAX) continue;
        CPlanetOwner& po = PlanetOwner[p][pl.owner];
        // Importance takes the rank, so homeworlds and the capital get 10, which the population
        // set-up reads later. Pop is set each turn, not added: a multiplier of 1.5 gives 15.
        po.importance = pl.level;
        po.pop = truncToInt((long double)Owner[pl.owner].racepopmultiplier * 10);
    }

    // The special race keeps only its homeworld at these turns.
    if (turn % 10 == 0 || turn > 15)
        for (int p = 1; p < PLANET_NUM; p++)
            if (Planet[p].owner == 4 && Planet[p].level <= 9) Planet[p].owner = 0;

    // After turn 15 the set-up mode ends and the clock restarts at turn 1.
    if (turn > 15) {
        Game.setupmode = 0;
        Game.turn = 1;
    }
}

// Runs after the pregame turns and reads the importance they left. Each owned planet gains one
// person, and rank-10 planets gain rpm x 5000 more. Any multiplier other than 1 then scales the
// total, so multiplier 2 on a homeworld goes 20, 21, 10021, 20042.
void newgameSetupPopulationAndExplorationAndClearAndAI() {
    reportsClearAll();
    aiSetupPregame();
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.status <= 0 || pl.owner <= 0 || pl.owner > OWNER_MAX) continue;
        CPlanetOwner& po = PlanetOwner[p][pl.owner];
        const long double rpm = Owner[pl.owner].racepopmultiplier;
        po.pop += 1;
        if (po.importance == 10) po.pop = truncToInt(po.pop + rpm * 5000);
        if (Owner[pl.owner].racepopmultiplier != 1.0f) po.pop = truncToInt(po.pop * rpm);
    }
    if (Settings.devexploreall)
        for (int p = 1; p < PLANET_NUM; p++) Planet[p].exploration = 1;
    // Each point of free exploration runs the end of turn's exploration step once.
    for (int k = 0; k < Gamerules.setupfreeexploration; k++) endturnExploration();
}
