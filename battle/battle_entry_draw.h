// The battle entry shared by the battle list and the report page, and the
// owner crest of the battle pages.
#pragma once

// Height of one battle entry.
const int BATTLE_ENTRY_H = 88;

// The battle over a planet at the text cursor; the cursor is left below it.
void battleShowBattleOverPlanet(int pid);
// An owner's crest of size si at (x, y), tinted unless its colours are fixed.
void battleDrawCrest(int owner, int x, int y, int si);
