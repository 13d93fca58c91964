// Planet types and specialisations: their names and hints, the frontier
// rule, and the large picture of one planet with its badges.
#pragma once

const char* planetGetPlanetTypeName(int type);
const char* planetGetSpecString(int id);
const char* planetGetSpecHintString(int id);
// 1 when planet id belongs to the player or the rebels and one of its usable
// lanes leads to a planet owned by neither (an unowned neighbour counts).
int planetIsFrontier(int id);
// Loyalty bonus (percent) of an imperial communication range band.
int planetCommRangeLoyaltyBonus(int commrange);
// The picture of planet id with its top-left corner at (sx, sy);
// isreportmode 1 leaves out the "Center" button.
void planetDrawPlanet(int isreportmode, int id, int sx, int sy);
