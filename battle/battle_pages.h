// The battles' pages: the battle list, the battle screen and the battle
// entry of the report page.
#pragma once

void runBattleList(); // L_MODE 20
// The battle screen, drawn alone while B_MODE is set.
void runBattle();
// The battle over a planet, drawn inside a report.
void battleShowBattleOverPlanet(int pid);
