// Stand-ins for the computer players: they pass their turns.
#include "ai/ai.h"
#include "engine/standin.h"

STANDIN void aiEndTurn(int setupmode) { (void)setupmode; }
STANDIN void aiDeactivateOwner(int oid) { (void)oid; }
