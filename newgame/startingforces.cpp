// Starting forces. The computer players' influence maps must exist first:
// the border squadrons go to the player's planets whose border distance is 1.
#include "newgame/startingforces.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "military/fleetsector.h"
#include "military/military.h"
#include "military/upkeep.h"
#include "model/globals.h"
#include "model/planet.h"

// A negative percentage in a hand-edited game mode gives no ships, never a negative count.
int newgameScaledShips(int count, int percent) {
    // The product is widened to 64 bits before the multiply so it cannot overflow int. Division
    // truncates, so 25 ships at 150% gives 37.
    long long n = (long long)count * percent / 100;
    return n > 0 ? (int)n : 0;
}

// Fleets 3..6 guard north, east, south and west; each takes at most 21 border squadrons.
static const int BORDERSQUADRONS_MAX = 21;

// Walks every record with status 1, from index 1. Computer owners get only their defences filled
// here; other computer records get no ships.
static void startingforcesShips() {
    const int pct = Settings.setup_playerstartingships;
    for (size_t id = 1; id < Military.size(); id++) {
        if (Military[id].status != 1) continue;
        const int mid = (int)id;
        const int owner = Military[id].owner;
        const int type = Military[id].type;
        const int fleet = Military[id].fleet;
        const int planet = Military[id].planet;
        if (owner == PLAYEROWNERID) {
            if (type == MILTYPE_DEFENCE) {
                // Player defences take 10..20 of kind 4 and ignore the percentage.
                militaryAddForces(mid, 4, random(10, 20), 0);
            } else if (fleet == 1 || fleet == 2) {
                militaryAddForces(mid, 1, newgameScaledShips(random(20, 30), pct), 0);
                militaryAddForces(mid, 2, newgameScaledShips(random(8, 20), pct), 0);
                militaryAddForces(mid, 3, newgameScaledShips(random(7, 10), pct), 0);
            } else if (fleet == 9) {
                // At 100% fleet 9 gets 40 of kind 2 and 20 of kind 3. At 50% it gets 20 and 10.
                militaryAddForces(mid, 2, newgameScaledShips(40, pct), 0);
                militaryAddForces(mid, 3, newgameScaledShips(20, pct), 0);
            } else {
                militaryAddForces(mid, 1, newgameScaledShips(random(15, 20), pct), 0);
                militaryAddForces(mid, 2, newgameScaledShips(random(3, 6), pct), 0);
                militaryAddForces(mid, 3, newgameScaledShips(random(2, 4), pct), 0);
            }
        } else if (type == MILTYPE_DEFENCE && owner > 0 && owner <= OWNER_MAX) {
            const int design = Owner[owner].defencedesign;
            // Home means importance 10. A parasite home gets a fixed 500, any other home three
            // times a 15..25 draw (45..75), and other planets a single draw.
            bool home = planet > 0 && planet < PLANET_NUM && PlanetOwner[planet][owner].importance == 10;
            if (home && Owner[owner].type == OWNERTYPE_PARASITE)
                militaryAddForces(mid, design, 500, 0);
            else if (home)
                militaryAddForces(mid, design, random(15, 25) * 3, 0);
            else
                militaryAddForces(mid, design, random(15, 25), 0);
        }
    }
}

void newgameSetupMilitary2() {
    Debug("newgameSetupMilitary2()\n");
    // Order matters: defences, fleet directions and the sector update, then squadrons, then ships
    // for every record made, then tonnage.
    const int capital = Game.capitalplanetid;

    for (int p = 1; p < PLANET_NUM; p++) {
        int o = Planet[p].owner;
        if (o <= 0 || o > OWNER_MAX) continue;
        // Every planet owned by anyone in 1..OWNER_MAX, the player included, gets one defence.
        militaryCreateEx(0, p, 1, MILTYPE_DEFENCE, o);
        if (p == capital && Settings.testerscenario) {
            for (int k = 0; k < 3; k++) militaryCreateEx(0, capital, 1, MILTYPE_SQUADRON, PIRATEOWNERID);
            for (int k = 0; k < 2; k++) militaryCreateEx(0, capital, 1, MILTYPE_SQUADRON, REBELOWNERID);
            for (int k = 0; k < 2; k++) militaryCreateEx(0, capital, 1, MILTYPE_SQUADRON, HIVEOWNERID);
        }
    }

    // Fleet f takes direction f-2, one of 1..4. This matches the dir+2 mapping used for border
    // squadrons below.
    for (int f = 3; f <= 6; f++)
        if (f < (int)Fleet.size()) Fleet[f].aidirection[f - 2] = 1;
    fleetUpdateAutonomousPlanetSector();

    // Counts are indexed by fleet, so only slots 3..6 are used.
    int perfleet[FLEET_MAX + 1] = {0};
    for (int p = 1; p < PLANET_NUM; p++) {
        if (p == capital || Planet[p].owner != PLAYEROWNERID) continue;
        // Only the player's non-capital planets at border distance 1 with direction 1..4 qualify.
        // For example, direction 2 goes to fleet 4, until that fleet holds 21.
        if (PlanetOwner[p][PLAYEROWNERID].borderdistance != 1) continue;
        int dir = PlanetCache[p].dir;
        if (dir < 1 || dir > 4) continue;
        int fleet = dir + 2;
        if (perfleet[fleet] >= BORDERSQUADRONS_MAX) continue;
        perfleet[fleet]++;
        militaryCreate(fleet, p, PLAYEROWNERID);
    }

    if (capital > 0 && capital < PLANET_NUM) {
        militaryCreate(9, capital, PLAYEROWNERID);
        for (int k = 0; k < 3; k++) militaryCreate(1, capital, PLAYEROWNERID);
        // Only the lowest-id player planet other than the capital gets the two fleet-2 squadrons.
        // The break stops the loop there.
        for (int p = 1; p < PLANET_NUM; p++) {
            if (p == capital || Planet[p].owner != PLAYEROWNERID) continue;
            for (int k = 0; k < 2; k++) militaryCreate(2, p, PLAYEROWNERID);
            break;
        }
    }

    // Ships come after all records exist so each new squadron gets its share. Tonnage is then
    // worked out from the filled fleets.
    startingforcesShips();
    militaryUpdateFleetTonnage();
}
