// The battles' pages: the battle list, the battle screen with its units,
// logs and summary pages.
#pragma once

#include "battle/battle_entry_draw.h"

class CPlanet;
class CBattleSide;

void runBattleList(); // L_MODE 20
// The battle screen, drawn alone while B_MODE is set.
void runBattle();
void showBattle();

// Pieces of the battle screen.
void battleDrawCentralArea(CPlanet* p);
void battleDrawGroup(int groupid, int side, int sx, int sy, int cx, int cy, int direction);
void battleDrawSideUnitClassBox(CBattleSide* bs, int type, int x, int y, int w, int h);
void battleDisplayUnitBox(int type);
void battleDisplaySummary();
void battleDisplayLogs();

// Shared drawing of the battle pages.
// A num/start bar in the battle colours.
void battleDrawBar(int x, int y, int w, int h, int num, int start);
// The 800-pixel side panel of the Logs and Summary pages with its title and
// close button (back to the overview); the text cursor is left below the title.
void battleBeginSidePanel(const char* title);
