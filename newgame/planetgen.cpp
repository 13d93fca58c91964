// Names, special worlds and qualities of a new galaxy. The draws follow a
// fixed order per planet so that a seed always rolls the same worlds.
#include "newgame/planetgen.h"

#include "engine/engine.h"
#include "engine/namegen.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"

// Names go out in planet-id order from planet 1, and each list keeps its own counter. The n-th
// planet inside the square 600..1400 on both axes, ends included, takes entry n of list 0. Every
// other planet takes the next entry of list 1.
void newgamePlanetNames() {
    int inner = 0, outer = 0;
    for (int p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = Planet[p];
        if (pl.x >= 600 && pl.x <= 1400 && pl.y >= 600 && pl.y <= 1400)
            Planet[p].setName(NameGenerator.planet(0, inner++));
        else
            Planet[p].setName(NameGenerator.planet(1, outer++));
    }
}

// Ids outside 1..OWNER_MAX, or an owner with no homeworld name set, leave every planet unchanged.
void newgameApplyCustomHomeworld(int o) {
    if (o < 1 || o > OWNER_MAX) return;
    if (OwnerCache[o].setuphomeplanetname.empty()) return;
    for (int p = 1; p < PLANET_NUM; p++) {
        // Only the lowest-id planet where o holds importance 10 is renamed and retyped. The return
        // stops the search there.
        if (PlanetOwner[p][o].importance != 10) continue;
        Planet[p].setName(OwnerCache[o].setuphomeplanetname.c_str());
        Planet[p].type = (int8_t)OwnerCache[o].setuphomeplanettype;
        return;
    }
}

struct CSpecialWorld {
    const char* name;
    int type;
};

// Entry k-1 goes to the k-th qualifying planet. Its extras are set by the switch below.
static const CSpecialWorld SPECIALWORLD[8] = {
    {"Altair", PLANETTYPE_DESERT},    {"Trantor", PLANETTYPE_MEGACITY}, {"Ragnarok", PLANETTYPE_LAVA},
    {"Regis III", PLANETTYPE_DESERT}, {"Soror", PLANETTYPE_JUNGLE},     {"Hoth", PLANETTYPE_ICE},
    {"Narnia", PLANETTYPE_JUNGLE},    {"Hydros", PLANETTYPE_SWAMP},
};

void newgameSpecialWorlds() {
    // k counts special worlds placed, starting at 1, and the loop stops after the eighth. Fewer
    // than eight are made when too few planets qualify.
    int k = 1;
    const CPlanet& capital = Planet[1];
    for (int p = 1; p < PLANET_NUM && k <= 8; p++) {
        CPlanet& pl = Planet[p];
        // Only planets whose type is still 0 and whose level is not 10 qualify.
        if (pl.type != 0 || pl.level == 10) continue;
        int d = getDistance(capital.x, capital.y, pl.x, pl.y);
        // The distance from planet 1 must be 200..700, both ends included. The first qualifying
        // planets in id order take the table entries in order.
        if (d < 200 || d > 700) continue;
        pl.setName(SPECIALWORLD[k - 1].name);
        pl.type = (int8_t)SPECIALWORLD[k - 1].type;
        // Entry 6 falls to the default case, so it gets only its name and type.
        switch (k) {
        case 1: pl.resource = 30; break;
        case 2: pl.resource = 31; break;
        case 3: pl.resource = 32; break;
        case 4:
            pl.rift = 9;
            pl.ruins = 1;
            pl.radiation = 999;
            break;
        case 5:
            pl.resource = random(20, 25);
            pl.ruins = 1;
            break;
        case 7: pl.ruins = 1; break;
        case 8: pl.resource = random(20, 25); break;
        default: break;
        }
        k++;
    }
}

// Makes no draws. The type case runs first, then the clamps, then the mine rule and the refinery
// rule. A planet with an unlisted type keeps its values and still passes through the clamps and
// both rules.
void planetApplyTypeRules(CPlanet& p) {
    switch (p.type) {
    case PLANETTYPE_TERRAN:
        p.land = 100, p.qualitylife = 9, p.qualityfood = 9;
        p.specialization = PLANETSPEC_FARM;
        break;
    case PLANETTYPE_JUNGLE:
    case PLANETTYPE_SWAMP:
        if (p.type == PLANETTYPE_JUNGLE)
            p.land = 70, p.qualitylife = 6, p.qualityfood = 4;
        else
            p.land = 65, p.qualitylife = 5, p.qualityfood = 3;
        p.specialization = PLANETSPEC_FARM;
        if (p.qualitymineral > p.qualityfood) p.specialization = PLANETSPEC_MINE;
        break;
    case PLANETTYPE_BARREN:
        p.land = 20, p.qualitylife = 1, p.qualityfood = 0;
        // Minerals can drop below zero here, for example 1 becomes -1. The clamp further down
        // brings them back to 0.
        p.qualitymineral -= 2;
        // Gas 0 and minerals 3-2=1 give a factory. Otherwise the specialisation stays as it was.
        if (p.qualitygas <= 2 && p.qualitymineral <= 2) p.specialization = PLANETSPEC_FACTORY;
        break;
    case PLANETTYPE_DESERT:
        p.land = 30, p.qualitylife = 3, p.qualityfood = 0;
        p.specialization = PLANETSPEC_NONE;
        break;
    case PLANETTYPE_LAVA:
        p.land = 25, p.qualitylife = 2, p.qualityfood = 0;
        p.qualitymineral += 2;
        p.specialization = PLANETSPEC_MINE;
        break;
    case PLANETTYPE_TUNDRA:
        p.land = 60, p.qualitylife = 3, p.qualityfood = 2;
        p.specialization = PLANETSPEC_NONE;
        break;
    case PLANETTYPE_ICE:
        p.land = 30, p.qualitylife = 1, p.qualityfood = 0;
        p.specialization = PLANETSPEC_NONE;
        if (p.qualitygas > 1 || p.qualitymineral > 1) p.specialization = PLANETSPEC_MINE;
        break;
    case PLANETTYPE_MEGACITY:
        p.land = 200, p.qualitylife = 9, p.qualityfood = 0;
        p.qualitymineral = 0, p.qualitygas = 0;
        p.specialization = PLANETSPEC_OFFICE;
        break;
    default: break;
    }
    // The clamps come after the type adjustments, so the barren subtraction never leaves a
    // negative quality.
    if (p.qualitymineral < 0) p.qualitymineral = 0;
    if (p.qualitygas < 0) p.qualitygas = 0;
    // A desert with gas 4 becomes a mine.
    if (p.specialization == PLANETSPEC_NONE && (p.qualitymineral > 3 || p.qualitygas > 3))
        p.specialization = PLANETSPEC_MINE;
    // A lava world rolls minerals 1, which becomes 3, and gas 3, so it turns into a refinery. Gas
    // 0 never does.
    if (p.specialization == PLANETSPEC_MINE && p.qualitygas != 0 && p.qualitygas >= p.qualitymineral)
        p.specialization = PLANETSPEC_REFINERY;
}

void newgamePlanetQualities(int id) {
    CPlanet& p = Planet[id];
    if (p.type == 0) {
        // A 9 survives only when the next 1..100 draw is above 74, and only on a civilized
        // computer owner's planet. In every other case it is redrawn from 1..8. Special worlds
        // skip this block and keep their type.
        int t = random(1, 9);
        if (t == 9 && random(1, 100) <= 74) t = random(1, 8);
        // Megacities only stand on the worlds of civilized computer races.
        int o = p.owner;
        bool civ = o > 0 && o <= OWNER_MAX && Owner[o].civilized && o != PLAYEROWNERID;
        if (t == 9 && !civ) t = random(1, 8);
        p.type = (int8_t)t;
    }
    // These base values overwrite any earlier qualities on every planet before the type rules run.
    p.qualitylife = 5;
    p.qualityfood = 1;
    p.qualitymineral = 0;
    if (random(1, 2) == 1) p.qualitymineral = random(1, 5);
    p.qualitygas = 0;
    if (random(1, 3) == 1) p.qualitygas = random(1, 5);
    planetApplyTypeRules(p);
    // A resource set earlier, such as by a special world, is kept. When that happens the chance
    // draw is skipped, which shifts every later draw.
    if (p.resource == 0 && random(1, 100) <= 20) {
        if (random(1, 100) <= 50)
            p.resource = (random(1, 100) <= 50) ? random(4, 9) : random(1, 2);
        else
            p.resource = random(20, 25);
    }
    // Natives, rifts and ruins are each drawn on their own. These draws can only set a value,
    // never clear one, so a special world keeps its preset rift and ruins.
    if (random(1, 100) <= 5) p.nativepop = random(3, 10);
    if (random(1, 100) <= 5) p.rift = 9;
    if (random(1, 100) <= 10) p.ruins = 1;
}

void newgameSpecialWorldsAndQualities() {
    // Special worlds must come first: qualities only roll a type for planets still at 0. The
    // capital's office is set afterwards so the type rules cannot replace it.
    newgameSpecialWorlds();
    for (int p = 1; p < PLANET_NUM; p++) newgamePlanetQualities(p);
    Planet[1].specialization = PLANETSPEC_OFFICE;
    Planet[0].setName("in warp");
}
