// Planet types and specialisations: their names and hints, and the frontier
// rule.
#pragma once

const char* planetGetPlanetTypeName(int type);
const char* planetGetSpecString(int id);
const char* planetGetSpecHintString(int id);
// 1 when planet id belongs to the player or the rebels and one of its usable
// lanes leads to a planet owned by neither (an unowned neighbour counts).
int planetIsFrontier(int id);
// Loyalty bonus (percent) of an imperial communication range band.
int planetCommRangeLoyaltyBonus(int commrange);
