// Small lookups the turn steps of the planetary economy share: which owner
// row counts as a planet's workers, its governor, its building counts.
#pragma once

#include "court/personnel_records.h"
#include "model/globals.h"
#include "model/planet.h"

// 1 when `o` is an owner id of the running game (0 nobody included).
inline bool economyValidOwner(int o) { return o >= 0 && o <= OWNER_MAX; }

// The population record that works a planet: the owner's own, or the
// player's on a rebel planet (the rebels govern Terrans).
inline CPlanetOwner& planetWorkers(int p) {
    const int o = Planet[p].owner == REBELOWNERID ? PLAYEROWNERID : Planet[p].owner;
    return PlanetOwner[p][o];
}

// The governor of a planet, or nullptr when the post is empty or names an
// official who is gone (a freed record is not a governor).
inline const CPersonnel* planetGovernor(const CPlanet& pl) {
    const int id = pl.governorid;
    if (id <= 0 || id >= (int)Personnel.size() || Personnel[id].status <= 0) return nullptr;
    return &Personnel[id];
}

// Farms, mines, refineries, factories and offices (the slot buildings).
inline int planetSlotBuildings(const CPlanet& pl) {
    int s = 0;
    for (int k = BUILD_FARM; k <= BUILD_OFFICE; k++) s += pl.build[k].quantity;
    return s;
}

// Cities standing: built minus pillaged.
inline int planetCities(const CPlanet& pl) { return pl.build[BUILD_CITY].quantity - pl.build[BUILD_CITY].pillaged; }
