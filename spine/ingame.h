// The in-game frame (MAIN_MODE 4): one frame of the game with its quick
// menu, and the plan of what a frame draws for the modes at its start.
#pragma once

#include "spine/ingamepages.h"

// One frame of the game (MAIN_MODE 4).
void runGame();
// The quick menu (QM_MODE 1) or the window it opened (2 Load, 3 Save, 8 Options).
void runQuickMenu();

// What one in-game frame draws for the modes at its start.
struct CFramePlan {
    int battle = 0;                    // the battle screen alone
    int map = 0;                       // star map
    int topmenu = 0;                   // top menu
    int help = 0;                      // help page instead of any page
    const CInGamePage* page = nullptr; // the page of L_MODE
};
CFramePlan interfaceFramePlan(int lmode, int bmode, int hmode);
// Whether the map gets its clicks, judged on L_MODE after the page ran.
int interfaceFrameProcessesMap(int lmode, int bmode);
// Music id for a music type (0 world, 1 rebellion, 2 invasion), 0 for none.
int interfaceMusicOfType(int musictype);
