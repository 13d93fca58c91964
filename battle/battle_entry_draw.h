// The battle entry shared by the battle list and the report page.
#pragma once

// Height of one battle entry.
const int BATTLE_ENTRY_H = 88;

// The battle over a planet at the text cursor; the cursor is left below it.
void battleShowBattleOverPlanet(int pid);
