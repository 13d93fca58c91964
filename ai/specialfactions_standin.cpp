// Stand-in until the special factions land: the overmind's death changes nothing yet.
#include "ai/specialfactions.h"
#include "engine/log.h"
#include "engine/standin.h"

STANDIN void aiKillOvermind(int, int) {}
STANDIN void aiSpawnOvermind() { Debug("aiSpawnOvermind - the hive is not in the game yet\n"); }
