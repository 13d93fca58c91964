// Stand-ins for the battles' pages.
#include "battle/battle_pages.h"
#include "engine/standin.h"
#include "interface/page.h"
#include "model/globals.h"

STANDIN void runBattleList() { pageNotBuilt("Battles"); }
STANDIN void runBattle() {
    pageNotBuilt("Battle");
    if (L_MODE == 0) B_MODE = 0; // its close button leaves the battle screen
}
STANDIN void battleShowBattleOverPlanet(int pid) { (void)pid; }
