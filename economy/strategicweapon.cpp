// Strategic weapons: a nuclear bomb leaves a planet ownerless, radioactive,
// undeveloped and with half its buildings, people and troops; a chemical
// bomb only halves the people and troops.
#include "economy/strategicweapon.h"

#include "economy/endturn.h"

#include <algorithm>

#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"

static void halvePopulations(int pid) {
    for (int o = 0; o <= OWNER_MAX; o++) {
        CPlanetOwner& r = PlanetOwner[pid][o];
        r.pop /= 2;
        for (int u = 0; u < UNIT_NUM; u++) r.unit[u] /= 2;
    }
}

void planetUseStrategicWeaponOnPlanet(int pid, int weapon, int) {
    if (pid <= 0 || pid >= PLANET_NUM) return;
    CPlanet& pl = Planet[pid];
    if (weapon == STRATEGICWEAPON_NUKE) {
        pl.owner = 0;
        pl.heavyradiation = std::max(pl.heavyradiation, 10);
        pl.radiation = std::max(pl.radiation, 100);
        pl.developmentlevel = 0.1f;
        for (CPlanet::CBuild& b : pl.build) b.quantity /= 2;
        halvePopulations(pid);
    } else if (weapon == STRATEGICWEAPON_CHEMICAL) {
        halvePopulations(pid);
    }
}
