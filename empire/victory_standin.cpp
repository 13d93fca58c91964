// Stand-in for victory: nothing to rebuild until the achievement table exists.
// The real module re-evaluates the glorious achievements and the coronation.
#include "empire/victory.h"
#include "engine/standin.h"

STANDIN void empireVictoryNewGameOrReload() {}
STANDIN void empireVictoryEndTurn() {}
STANDIN int empireCheckVictoryConditions() { return 0; }
