// Stand-ins for the battles' pages.
#include "battle/battle.h"
#include "battle/battle_pages.h"
#include "engine/standin.h"
#include "interface/page.h"
#include "model/globals.h"

// Until the list is drawn, opening it fights the waiting battles
// automatically, so End Turn is never blocked by a battle nobody can open.
STANDIN void runBattleList() {
    pageNotBuilt("Battles");
    for (int b = 0; b < (int)Battle.size(); b++) battleFightToTheEnd(b);
    Game.unressolvedbattle = 0;
    BATTLE_FORCEAUTOBATTLE = 0;
}
STANDIN void runBattle() {
    pageNotBuilt("Battle");
    if (L_MODE == 0) B_MODE = 0; // its close button leaves the battle screen
}
STANDIN void battleShowBattleOverPlanet(int pid) { (void)pid; }
