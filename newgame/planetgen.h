// Planet names, the eight special worlds near the capital and the rolled
// type, land, qualities, specialisation, resources, natives, rifts and ruins
// of every planet of a new galaxy.
#pragma once

class CPlanet;

// Names from the two planet lists: the inner square (600..1400) uses list 0.
void newgamePlanetNames();
// Owner o's custom homeworld name and type from owner.ini (its importance-10 planet).
void newgameApplyCustomHomeworld(int o);
// The special worlds, then every planet's qualities, the capital's office
// specialisation and the name of planet 0.
void newgameSpecialWorldsAndQualities();
void newgameSpecialWorlds();
// Rolls one planet's qualities (draws in a fixed order).
void newgamePlanetQualities(int p);
// The per-type table and the specialisation rules (no draws): land, life,
// food, mineral and gas adjustments, clamps, mine and refinery rules.
void planetApplyTypeRules(CPlanet& p);
