// Stand-in for victory: nothing to rebuild until the achievement table exists.
// The real module re-evaluates the glorious achievements and the coronation.
// Definitions are weak: the real module replaces them when it is linked in.
#include "empire/victory.h"

__attribute__((weak)) void empireVictoryNewGameOrReload() {}
