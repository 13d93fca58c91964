// Stand-in: the real update recomputes a player (or rebel) planet's values
// from its governor's competence and loyalty; until governors exist there is
// nothing to recompute.
// Definitions are weak: the real module replaces them when it is linked in.
#include "economy/planetgovernor.h"

__attribute__((weak)) void endturnPlanetGovernorChangeOrUpdate(int) {}
