// Governors' construction and the local planetary budget. Each planet of the
// player, the rebels and the major and minor races earns a local income from
// its people and its governor buys buildings with it; hive planets grow
// insect cities instead.
#include "economy/governor.h"

#include <algorithm>

#include "economy/economyhelpers.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "model/planet.h"
#include "model/savefields.h"

namespace {
float popMultiplier(const COwner& ow) { return ow.racepopmultiplier > 0 ? ow.racepopmultiplier : 1.0f; }

bool builds(int owner) {
    const int t = Owner[owner].type;
    return owner == PLAYEROWNERID || owner == REBELOWNERID || t == OWNERTYPE_MAJORRACE || t == OWNERTYPE_MINORRACE;
}

void insectCities(int p) {
    CPlanet& pl = Planet[p];
    CPlanet::CBuild& b = pl.build[BUILD_INSECTOIDTUNNEL];
    if (b.pillaged > 0) {
        b.pillaged--;
        return;
    }
    // A multiplier of 0 read from the data would divide by zero; it counts as 1.
    if (PlanetOwner[p][pl.owner].pop / popMultiplier(Owner[pl.owner]) > b.quantity / 3) b.quantity++;
}

// The income's multiplier: a thousand workers each, counted in the race's
// own people (a tiny multiplier counts millions of them).
int incomeMultiplier(int p) {
    return truncToInt((double)planetWorkers(p).pop / popMultiplier(Owner[Planet[p].owner]) / 1000 + 1);
}

// 1 when a slot building stands, one the governor may pull down.
bool hasSlotBuilding(const CPlanet& pl) {
    for (int k = BUILD_FARM; k <= BUILD_OFFICE; k++)
        if (pl.build[k].quantity > 0) return true;
    return false;
}
} // namespace

int governorLocalIncome(int p) {
    const CPlanet& pl = Planet[p];
    const int m = incomeMultiplier(p);
    const int t = (10 - Game.poptax) * 15;
    long long income = truncToLong((t + Game.budgetinfrastructuremodifier + 100) / 100.0 * m * 10);
    if (pl.owner == PLAYEROWNERID && pl.subsidy[SUBSIDY_ECONOMY]) income *= 2;
    return clampAmount(income);
}

int governorIndustryCostPercent(int buildings, int land) {
    // A land under 2 (only a damaged save has one) has no room to fill.
    if (buildings == 0 || land / 2 == 0) return 100;
    return clampAmount(100 + (long long)buildings * 100 / (land / 2));
}

int governorBuildingPrice(int buildings, int land) {
    return (governorIndustryCostPercent(buildings, land) + 100) * 10 / 100;
}

void governorChoiceWeights(int p, int w[8]) {
    const CPlanet& pl = Planet[p];
    const COwner& ow = Owner[pl.owner];
    for (int i = 0; i < 8; i++) w[i] = 0;
    const int pop = planetWorkers(p).pop;
    if (pl.build[BUILD_CITY].quantity <= 1) w[6] += 5;
    if (pop != 0 && pop <= (long long)planetCities(pl) * 10 * ow.citycapacity / 100) w[6] += 5;
    for (int k = BUILD_FARM; k <= BUILD_OFFICE; k++) w[k] += 7;
    if (pl.qualityfood > 5) w[BUILD_FARM] += 2;
    if (pl.qualitymineral > 5) w[BUILD_MINE] += 2;
    if (pl.qualitygas > 5) w[BUILD_REFINERY] += 2;
    if (pl.owner == PLAYEROWNERID) {
        for (int k = 0; k < 5; k++) w[k + 1] += Game.industryinvestmentpriority[k];
        switch (pl.specialization) {
        case PLANETSPEC_FARM: w[BUILD_FARM] *= 4; break;
        case PLANETSPEC_MINE: w[BUILD_MINE] *= 4; break;
        case PLANETSPEC_REFINERY: w[BUILD_REFINERY] *= 4; break;
        case PLANETSPEC_FACTORY: w[BUILD_FACTORY] *= 4; break;
        case PLANETSPEC_OFFICE: w[BUILD_OFFICE] += 4; break;
        default: break;
        }
    }
    if (pl.type == PLANETTYPE_BARREN) w[BUILD_FARM] /= 3;
    if (pl.type == PLANETTYPE_DESERT) w[BUILD_FARM] = 0;
    if (pl.type == PLANETTYPE_TUNDRA) w[BUILD_FARM] /= 2;
    if (pl.qualityfood <= 0) w[BUILD_FARM] = 0;
    if (pl.qualitymineral <= 0) w[BUILD_MINE] = 0;
    if (pl.qualitygas <= 0) w[BUILD_REFINERY] = 0;
}

void governorBuildOnPlanet(int p) {
    CPlanet& pl = Planet[p];
    // A planet without two slots has no price; its budget waits.
    if (pl.land < 2) return;
    const int price = governorBuildingPrice(planetSlotBuildings(pl), pl.land);
    // The slot count is kept current, so that a full planet replaces instead of overbuilding.
    int slots = planetSlotBuildings(pl);
    int amount = 1;
    // A budget at the top of the saved range would buy millions of buildings
    // in one turn; a governor puts up at most this many (a real planet's
    // budget buys a handful).
    const int BUILDS_PER_TURN_MAX = 1000;
    for (int built = 0; pl.localmoney >= price && built < BUILDS_PER_TURN_MAX; built++) {
        int w[8];
        governorChoiceWeights(p, w);
        int sum = 0;
        for (int i = 0; i < 8; i++) sum += w[i];
        if (sum < 1) return; // nothing the governor would build
        for (int i = 0; i < 8; i++) chanceAdd(i, w[i]);
        const int choice = chanceGetResult();
        if (choice <= 0) return;
        const bool city = choice == 6 || choice == 7;
        const int cost = city ? 10 : price;
        if (Game.setupmode) amount = pl.land / 10;
        if (!city) {
            while (slots + amount > pl.land && slots > 0) {
                // Buildings at the top of the saved range take no more yet are
                // counted: the count may stay above the land once every slot
                // building is down to zero or below, with nothing left to pull down.
                if (!hasSlotBuilding(pl)) break;
                int k;
                do k = random(1, 5);
                while (pl.build[k].quantity <= 0);
                const int removed = std::min(slots + amount - pl.land, pl.build[k].quantity);
                pl.build[k].quantity -= removed;
                slots -= removed;
            }
            slots += amount;
        }
        addAmount(pl.build[choice].quantity, amount);
        // A price below zero (buildings below zero in a damaged save) adds to
        // the budget on every purchase: it saturates.
        addAmount(pl.localmoney, -(long long)cost);
    }
}

void endturnPlanetInfrastructureConstruction() {
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        if (pl.status < 0 || !economyValidOwner(pl.owner)) continue;
        if (Owner[pl.owner].type == OWNERTYPE_HIVE) insectCities(p);
        if (planetWorkers(p).pop == 0 || !builds(pl.owner)) continue;
        pl.localincome = governorLocalIncome(p);
        addAmount(pl.localmoney, pl.localincome);
        if (p == Game.capitalplanetid)
            Debug("[endTurn] planet (homeworld)  local Tax modifier: %+d%%, income %+f, multiplier %d (pop)\n",
                  (10 - Game.poptax) * 15, (double)pl.localincome, incomeMultiplier(p));
        governorBuildOnPlanet(p);
    }
}
