// Glorious achievements and the coronation: the achievement table rebuilt on
// every check from the state of the galaxy, the ceremony's availability,
// progress and cancellation, and the win condition of the game mode.
#include "empire/victory.h"

#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

#include <cstdio>

CVictoryPoint VictoryPointKind[100];

void defineVictoryPoint(int id, int value, const char* name, const char* desc) {
    // Ids 0 through VICTORYPOINT_MAX inclusive are accepted; any other id is logged and ignored.
    // The done flag is never touched here, so a point keeps whatever done state it had until the
    // caller sets it.
    if (id < 0 || id > VICTORYPOINT_MAX) {
        Log.e("defineVictoryPoint id out of range!\n");
        return;
    }
    VictoryPointKind[id].name = name;
    VictoryPointKind[id].desc = desc;
    // The value is narrowed to int8_t. A value of 0 leaves the unlocked flag as it was rather than
    // clearing it, so only id 0 gets locked again, explicitly, in the rebuild below.
    Game.victorypoint[id].value = (int8_t)value;
    if (value) Game.victorypoint[id].unlocked = 1;
}

namespace {
// Share in percent, truncated; 0 when either count is 0.
int share(int part, int whole) {
    // Example: 7 of 9 planets gives 77.77, truncated to 77.
    if (part == 0 || whole == 0) return 0;
    return truncToInt((long double)part / whole * 100);
}

void setDone(int id, bool done) { Game.victorypoint[id].done = done ? 1 : 0; }
} // namespace

int empireCheckVictoryConditions() {
    // Every id is first reset to value 0 and empty texts, so only the points redefined below add
    // to the sum. Done flags are not reset, and this function never sets CRUSHREBELS,
    // CRUSHANNIHILATORS or STORYLINE2, so their done state carries over between checks.
    for (int id = 0; id <= VICTORYPOINT_MAX; id++) defineVictoryPoint(id, 0, "", "");
    defineVictoryPoint(VICTORYPOINT_NULL, 0, "NULL", "");
    Game.victorypoint[0].unlocked = 0;

    const COwner& player = Owner[PLAYEROWNERID];
    const long double prestige = (long double)Game.prestige + Game.prestigebonus;
    char name[160], desc[200];

    // One description buffer serves all three prestige points. The stored texts are strings (the
    // page joins them with + and reads them with c_str), so they hold their own copy and the
    // buffer can be rewritten for the next point.
    snprintf(desc, sizeof desc, "Current prestige %d", truncToInt(prestige));
    defineVictoryPoint(VICTORYPOINT_PRESTIGE1, 1, "Have 300 prestige", desc);
    defineVictoryPoint(VICTORYPOINT_PRESTIGE2, 1, "Have 500 prestige", desc);
    defineVictoryPoint(VICTORYPOINT_PRESTIGE3, 1, "Have 1,000 prestige", desc);

    // Planet thresholds are 20, 30 and 40 percent of PLANET_MAX, truncated. For example,
    // PLANET_MAX 150 gives 30, 45 and 60.
    const int planetreq[3] = {truncToInt((long double)PLANET_MAX * 20 / 100),
                              truncToInt((long double)PLANET_MAX * 30 / 100),
                              truncToInt((long double)PLANET_MAX * 40 / 100)};
    snprintf(desc, sizeof desc, "Currently controlled %d planets", player.numplanet);
    for (int k = 0; k < 3; k++) {
        snprintf(name, sizeof name, "Control %d planets", planetreq[k]);
        defineVictoryPoint(VICTORYPOINT_PLANETS1 + k, 1, name, desc);
    }

    // For example, PLANET_MAX 150 gives 20000, 50000 and 80000. The values are narrowed to int
    // only for the label; the comparison further down uses the long long value.
    const long long popreq[3] = {(long long)PLANET_MAX * 100 + 5000, (long long)PLANET_MAX * 300 + 5000,
                                 (long long)PLANET_MAX * 500 + 5000};
    snprintf(desc, sizeof desc, "Current Terran population %sm", my_number_format(player.pop));
    for (int k = 0; k < 3; k++) {
        snprintf(name, sizeof name, "Terran population %sm", my_number_format((int)popreq[k]));
        defineVictoryPoint(VICTORYPOINT_TERRANPOP1 + k, 1, name, desc);
    }

    snprintf(desc, sizeof desc, "Current average planets' loyalty %d%%", truncToInt(Game.avgplanetloyalty));
    defineVictoryPoint(VICTORYPOINT_PLANETLOYALTY1, 1, "Average planets' loyalty 70%", desc);
    defineVictoryPoint(VICTORYPOINT_PLANETLOYALTY2, 1, "Average planets' loyalty 90%", desc);
    defineVictoryPoint(VICTORYPOINT_NOREBELWORLDS, 1, "There are no rebel worlds", "");
    defineVictoryPoint(VICTORYPOINT_CRUSHREBELS, 1, "Crush rebellion (at least once)", "");

    int planets = 0, civilized = 0, rifts = 0, sealed = 0;
    // Only planets with a nonzero status count, from index 1 below PLANET_NUM. A planet counts as
    // civilized only when its owner id is 1..OWNER_MAX and that owner is civilized. Any nonzero
    // rift counts as a rift; only rift values 1..8 count as sealed.
    for (int i = 1; i < PLANET_NUM; i++) {
        const CPlanet& pl = Planet[i];
        if (!pl.status) continue;
        planets++;
        if (pl.owner > 0 && pl.owner <= OWNER_MAX && Owner[pl.owner].civilized) civilized++;
        if (pl.rift) rifts++;
        if (pl.rift >= 1 && pl.rift <= 8) sealed++;
    }
    const int civshare = share(civilized, planets);
    // With no rifts the share is 0, so SEALRIFTS cannot be done in a galaxy without rifts.
    const int sealshare = share(sealed, rifts);
    snprintf(desc, sizeof desc, "Planets controlled by civilized races %d out of %d planets (%d%%)", civilized, planets,
             civshare);
    defineVictoryPoint(VICTORYPOINT_GALAXYCIVILIZED, 1, "At least 80% of galaxy is civilized", desc);
    snprintf(desc, sizeof desc, "Sealed %d of %d rifts (%d%%)", sealed, rifts, sealshare);
    defineVictoryPoint(VICTORYPOINT_SEALRIFTS, 1, "Sealed 50% of trans dimensional rifts", desc);
    defineVictoryPoint(VICTORYPOINT_CRUSHANNIHILATORS, 1, "Save the galaxy from trans dimensional aliens", "");
    defineVictoryPoint(VICTORYPOINT_STORYLINE2, 1, "End the 'Conspiracy to Overthrow the Emperor' storyline", "");

    int rebelworld = 0;
    // This scan runs over indices 0..PLANET_MAX, ignoring status.
    for (int i = 0; i <= PLANET_MAX; i++)
        if (Planet[i].owner == REBELOWNERID) rebelworld = 1;

    setDone(VICTORYPOINT_PRESTIGE1, prestige >= 300);
    setDone(VICTORYPOINT_PRESTIGE2, prestige >= 500);
    setDone(VICTORYPOINT_PRESTIGE3, prestige >= 1000);
    for (int k = 0; k < 3; k++) setDone(VICTORYPOINT_PLANETS1 + k, player.numplanet >= planetreq[k]);
    for (int k = 0; k < 3; k++) setDone(VICTORYPOINT_TERRANPOP1 + k, player.pop >= popreq[k]);
    setDone(VICTORYPOINT_PLANETLOYALTY1, Game.avgplanetloyalty >= 70);
    setDone(VICTORYPOINT_PLANETLOYALTY2, Game.avgplanetloyalty >= 90);
    setDone(VICTORYPOINT_NOREBELWORLDS, !rebelworld);
    setDone(VICTORYPOINT_GALAXYCIVILIZED, civshare >= 80);
    setDone(VICTORYPOINT_SEALRIFTS, sealshare >= 50);

    // The sum counts the value of every done point. Each point defined above has value 1, so the
    // sum is the number of those points that are done, plus any carried-over done points.
    int sum = 0;
    for (int id = 0; id <= VICTORYPOINT_MAX; id++)
        if (Game.victorypoint[id].done) sum += Game.victorypoint[id].value;
    Game.victorypointsdone = sum;

    // Under rule type 1, reaching the requirement makes the ceremony available. Falling below it
    // after it was available withdraws the ceremony and zeroes its progress, with a report only if
    // progress had begun. For example, with 5 required, a sum of 4 and progress 3, the player gets
    // the report and progress drops to 0.
    if (Gamerules.victoryconditiontype == 1) {
        if (sum >= Gamerules.victorypointsreq)
            Game.victoryceremonyavailable = 1;
        else if (Game.victoryceremonyavailable) {
            Game.victoryceremonyavailable = 0;
            if (Game.victoryceremonyprogress > 0)
                addReport(REPORT_PRESTIGE, "Coronation ceremony canceled", "%s",
                          "Glorious achievement lost, therefore we had to cancel the coronation ceremony.");
            Game.victoryceremonyprogress = 0;
        }
    }
    // Type 1 wins once the progress reaches the duration; type 10 wins as soon as CRUSHREBELS is
    // done. Every other type never wins here.
    if (Gamerules.victoryconditiontype == 1 && Game.victoryceremonyprogress >= Gamerules.victoryceremonyduration)
        return 1;
    if (Gamerules.victoryconditiontype == 10 && Game.victorypoint[VICTORYPOINT_CRUSHREBELS].done) return 1;
    return 0;
}

void empireVictoryEndTurn() {
    // The check runs first, so a cancellation resets progress before it could be advanced.
    empireCheckVictoryConditions();
    // Progress advances by one turn only after it has started (above 0). A progress of 0 is never
    // raised here.
    if (Game.victoryceremonyavailable && Game.victoryceremonyprogress > 0) addAmount(Game.victoryceremonyprogress, 1);
}

// Returns the check's result, 1 when the game is already won.
int empireVictoryNewGameOrReload() { return empireCheckVictoryConditions(); }
