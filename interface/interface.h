// The in-game frame (MAIN_MODE 4), its modal layer (quick menu and
// confirmation box) and the end-of-frame work shared with the front end.
// The mode and selection globals the frame dispatches on are declared with
// the model (model/globals.h).
#pragma once

#include "interface/ingamepages.h"

// Confirmation box codes (CBTYPE).
enum enum_cbtype {
    CBTYPE_QUIT = 1,
    CBTYPE_MAINMENU = 2,
    CBTYPE_OVERWRITEFILE = 3,
    CBTYPE_DELETEFILE = 4,
    CBTYPE_CREATESQUADRON = 5,
    CBTYPE_DISBANDSQUADRON = 6,
    CBTYPE_FIREADMIRAL = 7,
    CBTYPE_FIREALLOFFICERS = 8,
};

extern int INTERFACE_PING; // the help pages' one-shot signal (2 -> 0, 1 -> 2 at each frame end)

// One frame of the game (MAIN_MODE 4).
void runGame();
// Draws the box while CB_MODE is above 0; Yes answers CB_MODE -9, No 0.
void runConfirmationBox();
// The quick menu (QM_MODE 1) or the window it opened (2 Load, 3 Save, 8 Options).
void runQuickMenu();
// End of every frame: pending tooltip, screenshot key, text and input resets.
void interfaceReset();

// What one in-game frame draws for the modes at its start.
struct CFramePlan {
    int battle = 0;   // the battle screen alone
    int map = 0;      // star map
    int topmenu = 0;  // top menu
    int help = 0;     // help page instead of any page
    const CInGamePage* page = nullptr; // the page of L_MODE
};
CFramePlan interfaceFramePlan(int lmode, int bmode, int hmode);
// Whether the map gets its clicks, judged on L_MODE after the page ran.
int interfaceFrameProcessesMap(int lmode, int bmode);
// Music id for a music type (0 world, 1 rebellion, 2 invasion), 0 for none.
int interfaceMusicOfType(int musictype);
