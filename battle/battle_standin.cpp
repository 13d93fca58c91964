// Stand-ins for battle detection, combat and invasion: no battle is ever
// detected, so nothing waits for the player.
#include "battle/battle.h"
#include "engine/standin.h"

STANDIN void battleEndTurn() {}
STANDIN void battleAutoRessolveNonPlayerAndOnesideonly() {}
STANDIN int executeSpaceBattle(int battleid, int phase) {
    (void)battleid, (void)phase;
    return 0;
}
STANDIN void battleTakeoverPlanet(int id, int o) { (void)id, (void)o; }
