// Stand-in: the real update recomputes a player (or rebel) planet's values
// from its governor's competence and loyalty; until governors exist there is
// nothing to recompute.
#include "economy/planetgovernor.h"
#include "engine/standin.h"

STANDIN void endturnPlanetGovernorChangeOrUpdate(int) {}
