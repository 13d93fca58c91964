// Figures derived from the forces: owner totals, the player's crew, fuel and
// upkeep, fleet tonnages; all recomputed from scratch on every call.
#include "military/upkeep.h"

#include "engine/numeric.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/savefields.h"

void militaryUpdateSummary() {
    // Each unit's counts may sit at the top of the saved range: sum wide,
    // store clamped.
    long long ships[OWNER_HARD_NUM] = {}, tonnage[OWNER_HARD_NUM] = {}, defence[OWNER_HARD_NUM] = {};
    for (const CMilitary& m : Military) {
        if (m.status <= 0 || m.owner < 0 || m.owner >= OWNER_NUM) continue;
        if (m.type == MILTYPE_DEFENCE) {
            defence[m.owner] += (long long)m.ships + m.shipsplus;
        } else {
            ships[m.owner] += (long long)m.ships + m.shipsplus;
            tonnage[m.owner] += m.tonnage;
        }
    }
    for (int o = 0; o < OWNER_NUM; o++) {
        Owner[o].numship = clampAmount(ships[o]);
        Owner[o].shiptonnage = clampAmount(tonnage[o]);
        Owner[o].numdefence = clampAmount(defence[o]);
    }
}

// count x tonnage of a design, each factor inside the saved range: the
// product fits in 64 bits and is kept inside the range.
static long long tonnageTimes(long long count, int tonnage) { return clampAmount(count * tonnage); }

void militaryUpdateFleetTonnage() {
    int n = (int)Fleet.size() < FLEET_MAX + 1 ? (int)Fleet.size() : FLEET_MAX + 1;
    // Quotas, squadron counts and tonnages a saved game allows multiply far
    // beyond an int: every product and sum is formed wide and stored clamped.
    long long tonnage[FLEET_MAX + 1] = {}, projected[FLEET_MAX + 1] = {};
    auto tonnageOf = [](int design) {
        return (design >= 0 && design < (int)ShipDesign.size()) ? ShipDesign[design].tonnage : 0;
    };
    for (const CShip& sh : Ship)
        if (sh.status > 0 && sh.fleet >= 0 && sh.fleet < n) tonnage[sh.fleet] += tonnageOf(sh.design);
    for (const CFleetShipDesign& row : FleetShipDesign)
        if (row.fleet >= 0 && row.fleet < n)
            projected[row.fleet] +=
                tonnageTimes(tonnageTimes(row.reqpersquadron, tonnageOf(row.design)), Fleet[row.fleet].numsquadron);
    for (int f = 0; f < n; f++) {
        Fleet[f].tonnage = clampAmount(tonnage[f]);
        Fleet[f].projectedtonnage = clampAmount(projected[f]);
    }
}

void militaryUpkeepTiers(int tonnage, int tierspan, int tons[4], int credits[4]) {
    // Tier 1 is free; the next two cost 0.1 and 0.2 per ton, the rest 0.5.
    static const double RATE[4] = {0, 0.1, 0.2, 0.5};
    long long u = tonnage;
    for (int t = 0; t < 4; t++) {
        long long take = u > 0 ? u : 0;
        if (t < 3 && take > tierspan) take = tierspan > 0 ? tierspan : 0;
        tons[t] = (int)take;
        credits[t] = truncMul(take, RATE[t]);
        u -= take;
    }
}

int militaryUpkeepForTonnage(int tonnage, int tierspan, int* tiers) {
    int tons[4], credits[4];
    militaryUpkeepTiers(tonnage, tierspan, tons, credits);
    int cost = 0;
    int paid = 0;
    for (int t = 0; t < 4; t++) {
        cost += credits[t];
        if (t > 0 && credits[t] != 0) paid++;
    }
    if (tiers) *tiers = paid;
    return cost;
}

void militaryUpdateCrewAndFuelAndUpkeep() {
    COwner& p = Owner[PLAYEROWNERID];
    Game.totalcrewneed = 0;
    Game.totalfuelneed = 0;
    // Ship tonnages and the population a saved game allows add up beyond an
    // int: sum wide, store clamped.
    long long tonnage = 0;
    float cm = p.crewusagemultiplier / 100.0f;
    float gm = p.gasusagemultiplier / 100.0f;
    for (const CShip& sh : Ship) {
        if (sh.status <= 0) continue;
        // The fleet and design come from saved data: only real fleets and designs count.
        if (sh.fleet < 1 || sh.fleet > FLEET_MAX || sh.fleet >= (int)Fleet.size()) continue;
        if (Fleet[sh.fleet].owner != PLAYEROWNERID) continue;
        if (sh.design <= 0 || sh.design >= (int)ShipDesign.size()) continue;
        const CShipDesign& d = ShipDesign[sh.design];
        Game.totalcrewneed += d.crewusemultiplier * (d.sizeclass * 0.1f) / 100 * cm;
        Game.totalcrewneed += d.fighterquantity * 0.001f;
        Game.totalfuelneed += d.gasusemultiplier * (d.sizeclass * 0.02f) / 100 * gm;
        tonnage += d.tonnage;
    }
    Game.totalshiptonnage = clampAmount(tonnage);
    Game.totalcrew = (float)(((long long)p.pop / 10) * p.crewperpop / 100);
    if (Game.totalcrewneed < 1) Game.totalcrewneed = 1;
    int quality = truncToInt(10.0L * Game.totalcrew / Game.totalcrewneed);
    p.crewquality = quality < 10 ? 10 : (quality > 90 ? 90 : quality);
    int tiers = 0;
    Game.shipupkeep = militaryUpkeepForTonnage(Game.totalshiptonnage, Game.maintenancepoints, &tiers);
    Game.shipupkeeptier = tiers;
}
