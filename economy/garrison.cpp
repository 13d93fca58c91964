// Planetary garrisons: planetary defences (installations in a Military
// record of type defence) and the ground units of each owner on a planet.
#include "economy/garrison.h"

#include "economy/economyhelpers.h"
#include "empire/edict.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "model/planet.h"
#include "model/savefields.h"

// Only the player gets a base recruit figure; every other owner restarts from 0. Example: prestige
// 100, no bonus, difficulty 2 gives 10 + 200 − 20 = 190, and a recruit bonus of 50 scales that by
// 1.5 to 285. This must run before the per-planet pass adds its share.
void garrisonRecruitBase() {
    for (int o = 0; o < OWNER_NUM; o++) Owner[o].maxrecruits2 = 0;
    const long double base = ((long double)Game.prestige + Game.prestigebonus) / 10 + 200 - 10 * Game.difficulty;
    Owner[PLAYEROWNERID].maxrecruits2 = truncToAmount((Game.recruits2bonus + 100) / 100.0L * base);
}

void garrisonSetPlanetMaxima(int p) {
    CPlanet& pl = Planet[p];
    if (!economyValidOwner(pl.owner)) return;
    const COwner& ow = Owner[pl.owner];
    // An importance of 10 on the owner's planet record marks it as a homeworld, which takes the
    // homeworld maxima.
    const bool homeworld = PlanetOwner[p][pl.owner].importance == 10;
    pl.maxdefence = homeworld ? ow.maxhomeworlddefence : ow.maxstandarddefence;
    pl.maxinfantry = homeworld ? ow.maxhomeworldinfantry : ow.maxstandardinfantry;
    // Only the player's subsidised planets have both maxima scaled by the game rules' multipliers.
    if (pl.owner == PLAYEROWNERID && pl.subsidy[SUBSIDY_DEFENCE]) {
        pl.maxdefence = truncMul(pl.maxdefence, Gamerules.defencesubsidymaxdefencemultiplier);
        pl.maxinfantry = truncMul(pl.maxinfantry, Gamerules.defencesubsidymaxinfantrymultiplier);
    }
}

void garrisonPlanetMaxima(int p) {
    if (!economyValidOwner(Planet[p].owner)) return;
    // Each owned planet adds 2 recruits to its owner, on top of the player's base from
    // garrisonRecruitBase.
    addAmount(Owner[Planet[p].owner].maxrecruits2, 2);
    garrisonSetPlanetMaxima(p);
}

void garrisonArmyPools() {
    // The army pool only grows here: it is raised to the recruit figure and never lowered. Owner 0
    // is skipped.
    for (int o = 1; o < OWNER_NUM; o++)
        if (Owner[o].maxrecruits2 > Owner[o].maxarmy2) Owner[o].maxarmy2 = Owner[o].maxrecruits2;
}

// Example: a player planet with reinforce speed 3, 10 installations and a maximum of 60 is below
// half, so the rate doubles to 6; a subsidy doubles it to 12; the cap of 50 free places leaves 12.
// The result is negative when installations already exceed the maximum.
int garrisonDefenceRate(int p, int ships) {
    const CPlanet& pl = Planet[p];
    const bool player = pl.owner == PLAYEROWNERID;
    int r = player ? Game.budgetdefencereinforcespeed : 2;
    if (ships < pl.maxdefence / 2) r *= 2;
    if (player && pl.subsidy[SUBSIDY_DEFENCE]) r *= 2;
    if (!player && pl.maxdefence >= 200) r *= 3;
    return std::min(r, pl.maxdefence - ships);
}

int garrisonInfantryRate(int p, int infantry) {
    const CPlanet& pl = Planet[p];
    const bool player = pl.owner == PLAYEROWNERID;
    // Unlike defences this rate is not capped; the caller clamps infantry to the maximum.
    int r = player ? 3 * Game.budgetdefencereinforcespeed : 6;
    if (infantry < pl.maxinfantry / 2) r *= 2;
    if (player && pl.subsidy[SUBSIDY_DEFENCE]) r *= 2;
    if (!player && pl.maxinfantry >= 200) r *= 3;
    return r;
}

void endturnConstructDefenceAndInfantry() {
    for (size_t i = 0; i < Military.size(); i++) {
        const CMilitary& m = Military[i];
        // Only active defence records count, and only where the owner also holds the planet's
        // space.
        if (m.status != 1 || m.type != MILTYPE_DEFENCE) continue;
        if (m.planet <= 0 || m.planet >= PLANET_NUM || m.owner <= 0 || m.owner >= OWNER_NUM) continue;
        const CPlanet& pl = Planet[m.planet];
        if (pl.spaceowner != m.owner) continue;
        const int r = garrisonDefenceRate(m.planet, m.ships);
        // A negative rate means more installations than the maximum; it is logged and nothing is
        // removed.
        if (r < 0) {
            Log.i("[endturn] add DEFENCES is negative (%d) Planet '%s', owner #%d\n", r, pl.name, pl.owner);
            continue;
        }
        const int design = Owner[m.owner].defencedesign;
        if (design == 0) {
            Log.w("endturnConstructDefenceAndInfantry() no defencedesign found... owner #%d\n", m.owner);
            continue;
        }
        if (r > 0) militaryAddForces((int)i, design, r, 0);
    }
    for (int p = 1; p <= PLANET_MAX; p++) {
        const CPlanet& pl = Planet[p];
        // Infantry grows only on planets whose ground owner also holds the space above them.
        if (pl.owner <= 0 || pl.owner > OWNER_MAX || pl.spaceowner != pl.owner) continue;
        int32_t& inf = PlanetOwner[p][pl.owner].unit[1];
        inf += garrisonInfantryRate(p, inf);
        if (inf > pl.maxinfantry) inf = pl.maxinfantry;
    }
}

// Stacks under 10 vanish; larger ones lose a third, rounded down: 30 becomes 20, 10 becomes 7, 9
// becomes 0.
int garrisonWither(int x) { return x < 10 ? 0 : x - x / 3; }

// A planet wants troops while it exists, the player holds its space, and it is either marked for
// deployment or being invaded by the player.
static bool isDemandPlanet(const CPlanet& pl) {
    return pl.status >= 0 && pl.spaceowner == PLAYEROWNERID && (pl.markdeployarmy || pl.invasionowner == PLAYEROWNERID);
}

void endturnArmyReassignEndTurn() {
    long long deployed = 0; // garrisons at the top of the saved range add up beyond an int
    int demand = 0;
    for (int p = 1; p < PLANET_NUM; p++) {
        if (Planet[p].status < 0) continue;
        deployed += PlanetOwner[p][PLAYEROWNERID].unit[2];
        if (isDemandPlanet(Planet[p])) demand++;
    }
    const int pool = Owner[PLAYEROWNERID].maxarmy2;
    // The free pool is the army pool minus the troops already deployed, clamped into the saved
    // range.
    Game.freearmy2 = clampAmount(pool - deployed);
    Game.totalarmy2 = pool;
    const bool transport = isEdict(EDICT_MILITARYTRANSPORT);

    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.status < 0) continue;
        for (int k = 1; k < OWNER_NUM; k++) {
            int32_t* u = PlanetOwner[p][k].unit;
            // Units of an owner that holds neither the ground nor the space of a planet wither.
            if (pl.owner != k && pl.spaceowner != k)
                for (int j = 0; j < 3; j++)
                    if (u[j] > 0) u[j] = garrisonWither(u[j]);
            // The player's troops wither on unmarked planets, twice under the transport edict: 30
            // becomes 20, then 14.
            if (k == PLAYEROWNERID && !pl.markdeployarmy && u[2] > 0) {
                u[2] = garrisonWither(u[2]);
                if (transport) u[2] = garrisonWither(u[2]);
            }
            // Other owners keep no troops of this kind where they hold both ground and space.
            if (k != PLAYEROWNERID && pl.owner == k && pl.spaceowner == k) u[2] = 0;
        }
        if (!isDemandPlanet(pl) || Game.freearmy2 <= 0) continue;
        // With no demand planet the share below would divide by zero, so the reassignment stops.
        if (demand < 1) {
            Debug("endturnArmyReassignEndTurn() cntreqstormtroopers is impossible - CTD PROTECT - ABORTED!\n");
            return;
        }
        int32_t& st = PlanetOwner[p][PLAYEROWNERID].unit[2];
        const int share = std::min(Game.totalarmy2 / demand, Game.totalarmy2);
        // A planet moves toward an even share, but takes at most a fifth of the free pool. With a
        // pool of 100, 4 demand planets, 5 troops present and 50 free: the share is 25, so min(20,
        // 10) adds 10.
        int add = std::min(share - st, Game.freearmy2 / 5);
        add = std::min(add, Game.freearmy2);
        st += add;
        // Troops above their share come back to the pool planet after
        // planet; the pool stays inside the saved range.
        Game.freearmy2 = clampAmount((long long)Game.freearmy2 - add);
    }
}

void endturnCreateMissingGarrisons() {
    // Clears the marks, then sets one on each planet whose ground owner has a live defence record.
    for (int p = 1; p < PLANET_NUM; p++) PlanetCache[p].tmp = 0;
    for (size_t i = 0; i < Military.size(); i++) {
        const CMilitary& m = Military[i];
        // A freed record may still carry the type and owner; it guards nothing.
        if (m.status <= 0 || m.type != MILTYPE_DEFENCE) continue;
        if (m.planet <= 0 || m.planet >= PLANET_NUM) continue;
        if (m.owner == Planet[m.planet].owner) PlanetCache[m.planet].tmp = 1;
    }
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        // Every owned planet without such a record gets a new defence record for its owner.
        if (PlanetCache[p].tmp == 0 && pl.owner > 0 && pl.owner <= OWNER_MAX)
            militaryCreateEx(0, p, 1, MILTYPE_DEFENCE, pl.owner);
    }
}
