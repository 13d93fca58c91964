// The in-game frame, the confirmation box and the end-of-frame interface work
// shared by the in-game frame and the front-end screens.
#pragma once

// Confirmation box codes (CBTYPE).
enum enum_cbtype {
    CBTYPE_QUIT = 1,
    CBTYPE_MAINMENU = 2,
    CBTYPE_OVERWRITEFILE = 3,
    CBTYPE_DELETEFILE = 4,
    CBTYPE_DISBANDSQUADRON = 6,
};

// One frame of the game (MAIN_MODE 4).
void runGame();
// Draws the box while CB_MODE is 1; answers CB_MODE -9 (yes) or 0 (no).
void runConfirmationBox();
// End of every frame's interface work: draws the pending tooltip, resets text state.
void interfaceReset();
