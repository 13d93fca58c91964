// Ground invasion after a won orbit and the takeover of a planet: ground
// power, the invasion progress per battle, the annihilators' nuke, and the
// change of hands with its diplomatic anger.
#include "battle/invasion.h"

#include "battle/combat.h"

#include "ai/specialfactions.h"
#include "battle/battle.h"
#include "economy/endturn.h"
#include "economy/ownerupdate.h"
#include "economy/strategicweapon.h"
#include "empire/edict.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

namespace {

// A planet index counts as valid only from 1 up to PLANET_NUM - 1; index 0 is never treated as a
// planet.
int planetIsValid(int p) { return p > 0 && p < PLANET_NUM; }

// Reports whether any connection of the planet has positive strength and leads to a planet the
// player owns. A slot holding 0 is an empty connection and is skipped.
bool playerHasNeighbour(int pid) {
    const CPlanet& p = Planet[pid];
    for (int s = 0; s < CONNECT_NUM; s++) {
        int n = p.connect[s];
        if (n != 0 && n > 0 && n < PLANET_NUM && p.connectstrength[s] > 0 && Planet[n].owner == PLAYEROWNERID)
            return true;
    }
    return false;
}

// Space and invasion owners are brought up to date first, and only then are owner statistics
// recounted from the planets.
void refreshAfterTakeover() {
    updateSpaceOwnerAndInvasionOwnerAndColonizationEndTurnOrBattle();
    updateOwnerStatsBasedOnPlanetsEndTurnOrBattle();
}

} // namespace

// For each unit kind, adds the owner's per-kind army power times that owner's unit count on the
// planet. An invalid owner or planet gives 0, so an unowned planet (owner 0) always defends with
// 0.
float battleGroundPowerRaw(int pid, int oid) {
    if (oid <= 0 || oid >= OWNER_NUM || !planetIsValid(pid)) return 0;
    const COwner& o = Owner[oid];
    float sum = 0;
    for (int k = 0; k < UNIT_NUM; k++) sum += o.armypower[k] * PlanetOwner[pid][oid].unit[k];
    return sum;
}

// Applies the ground-combat bonus as a percentage, then a morale cut: none at 100 or more, -25 %
// from 50 to 99, and -50 % below 50. Example: raw 200 with bonus 20 gives 240, and morale 60 then
// gives 180.
float battleGroundPower(int pid, int oid) {
    if (oid <= 0 || oid >= OWNER_NUM || !planetIsValid(pid)) return 0;
    const COwner& o = Owner[oid];
    float sum = battleGroundPowerRaw(pid, oid);
    sum = (float)(sum * (o.groundcombatbonus + 100) / 100.0);
    int morale = o.armymorale >= 100 ? 0 : (o.armymorale >= 50 ? -25 : -50);
    sum = (float)(sum * (morale + 100) / 100.0);
    return sum;
}

// Requires the invader to hold space but not own the planet. Annihilators skip ground combat and
// nuke the planet outright. The player may invade only from a neighbouring world. Progress then
// builds across battles until the planet changes hands.
void battleGroundInvasion(int pid, int oid, int battleid) {
    if (oid == 0 || !planetIsValid(pid) || oid < 0 || oid >= OWNER_NUM) return;
    CPlanet& p = Planet[pid];
    if (p.spaceowner != oid) {
        Log.e("battleGroundInvasion - called when OID is not spaceowner - ILLEGAL - ABORTED.\n");
        return;
    }
    if (p.owner == oid) {
        Log.e("battleGroundInvasion - called when OID is the owner - MAKES NO SENSE - ABORTED.\n");
        return;
    }
    const COwner& invader = Owner[oid];
    if (oid == ANNIHILATORSOWNERID) {
        if (p.owner == PLAYEROWNERID)
            addReportPlanet(REPORT_PLANETLOST, pid, "Planet nuked", "We lost %s due to a nuke bomb dropped by %s.",
                            p.name, invader.name);
        planetUseStrategicWeaponOnPlanet(pid, 0, oid);
        battleTakeoverPlanet(pid, oid);
        refreshAfterTakeover();
        p.owner = 0;
        return;
    }
    if (oid == PLAYEROWNERID && !playerHasNeighbour(pid)) {
        addReportPlanet(REPORT_GROUNDBATTLE, pid, "Ground invasion impossible",
                        "Invasion of %s impossible due to the front line distance. The Empire can invade only worlds "
                        "neighbor to imperial planets.",
                        p.name);
        return;
    }
    // A new invader starts from zero, so progress is never shared between owners.
    if (p.invasionowner != oid) {
        p.invasionowner = oid;
        p.invasionprogress = 0;
    }
    int amount = 0;
    int unit = invader.invasiondropunit;
    if (oid != PLAYEROWNERID) {
        // Drop figures come from the owner data file: a unit kind outside the
        // army drops nothing, and a reversed range is read the right way round.
        int lo = invader.invasiondropmin, hi = invader.invasiondropmax;
        if (lo > hi) {
            int t = lo;
            lo = hi;
            hi = t;
        }
        if (unit >= 0 && unit < UNIT_NUM) {
            amount = random(lo, hi);
            if (amount < 0) amount = 0;
            addAmount(PlanetOwner[pid][oid].unit[unit], amount); // a garrison at the top stays there
        } else {
            Log.e("battleGroundInvasion - owner #%d drops unknown unit kind %d, nothing dropped.\n", oid, unit);
        }
        if (p.owner == PLAYEROWNERID)
            addReportPlanet(REPORT_GROUNDBATTLE, pid, "Our planet under invasion", "%s dropped %d troops on %s",
                            invader.name, amount, p.name);
    }
    // The drop is recorded on the battle only when the id is in range; for the player the recorded
    // amount stays 0.
    if (battleid >= 0 && battleid < (int)Battle.size()) {
        Battle[(size_t)battleid].invasionowner = oid;
        Battle[(size_t)battleid].invasiondropamount = amount;
        Battle[(size_t)battleid].invasiondropunit = unit;
    }
    // Each battle adds a base 5, plus 5 more for the player under the army edict, then 20, 10 and
    // 15 as attack power passes half, all and double the defence. Example: a=300 and d=100 gives
    // 50 per battle, so two battles take the planet. Against d=0 with a=0, none of the comparisons
    // holds, so only the base 5 is added.
    float a = battleGroundPower(pid, oid);
    float d = battleGroundPower(pid, p.owner);
    p.invasionprogress += 5;
    if (oid == PLAYEROWNERID && isEdict(EDICT_ARMY3)) p.invasionprogress += 5;
    if (2 * a > d) p.invasionprogress += 20;
    if (a > d) p.invasionprogress += 10;
    if (a / 2 > d) p.invasionprogress += 15;
    // A total of 100 or more completes the invasion, and the value is clamped to exactly 100.
    if (p.invasionprogress <= 99) return;
    p.invasionprogress = 100;
    int previous = p.owner;
    if (previous == PLAYEROWNERID)
        addReportPlanet(REPORT_PLANETLOST, pid, "Planet lost", "We lost %s due to a ground invasion by %s.", p.name,
                        invader.name);
    if (oid == PLAYEROWNERID)
        addReportPlanet(REPORT_PLANETWON, pid, "Planet conquered",
                        "Our brave troops liberated %s from %s and allowed the planet to join the Empire.", p.name,
                        (previous >= 0 && previous < OWNER_NUM) ? Owner[previous].name : "");
    battleTakeoverPlanet(pid, oid);
    refreshAfterTakeover();
}

// Once space is no longer held by the invader, the invasion and its progress are dropped.
void battleGroundInvasionUpdate(int pid) {
    if (!planetIsValid(pid)) return;
    CPlanet& p = Planet[pid];
    if (p.spaceowner != p.invasionowner) {
        p.invasionowner = 0;
        p.invasionprogress = 0;
    }
}

// Hands over both ground and space and clears any invasion. The previous owner's anger toward the
// new one rises by 10 while the reverse falls by 10, and both relations are recomputed. Taking a
// hive planet of importance 10 also calls aiKillOvermind.
void battleTakeoverPlanet(int id, int o) {
    if (!planetIsValid(id) || o < 0 || o >= OWNER_NUM) return;
    CPlanet& p = Planet[id];
    int prev = p.owner;
    p.owner = o;
    p.spaceowner = o;
    p.lastoccupation = Game.turn;
    p.invasionprogress = 0;
    p.invasionowner = 0;
    if (prev >= 0 && prev < OWNER_NUM) {
        Diplomacy[prev][o].recentanger += 10;
        Diplomacy[o][prev].recentanger -= 10;
        Diplomacy[o][prev].update();
        Diplomacy[prev][o].update();
        if (Owner[prev].type == OWNERTYPE_HIVE && PlanetOwner[id][prev].importance == 10) aiKillOvermind(id, o);
    }
    // Annihilators and heavily irradiated planets are left ownerless, although space stays with
    // `o`. A player conquest keeps at least 10 population.
    if (o == ANNIHILATORSOWNERID || p.heavyradiation) {
        p.owner = 0;
    } else if (o == PLAYEROWNERID) {
        if (PlanetOwner[id][PLAYEROWNERID].pop <= 9) PlanetOwner[id][PLAYEROWNERID].pop = 10;
    }
}
