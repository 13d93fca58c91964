// The in-game frame's kit: the L_MODE values of its pages, the confirmation
// box and the end-of-frame work shared with the front end.
// The mode and selection globals the frame dispatches on are declared with
// the model (model/globals.h).
#pragma once

// L_MODE values.
enum enum_lmode {
    LMODE_NONE = 0,
    LMODE_PLANET = 1,
    LMODE_FLOTILLASELECTOR = 3,
    LMODE_REPORT = 4,
    LMODE_REPORTAREA = 5,
    LMODE_PLANETLIST = 6,
    LMODE_THRONEROOM = 8, // the Empire screen; 12..19 are its other tabs
    LMODE_FLEET = 10,
    LMODE_THRONEROOM_FIRSTTAB = 12,
    LMODE_THRONEROOM_LASTTAB = 19,
    LMODE_BATTLELIST = 20,
    LMODE_FINANCES = 21,
    LMODE_INDUSTRY = 30,
    LMODE_RESEARCH = 40,
    LMODE_DEV = 97,
    LMODE_LEAVE = 99, // back to the main menu
};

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

// Draws the box while CB_MODE is above 0; Yes answers CB_MODE -9, No closes it.
void runConfirmationBox();
// The question closed unanswered (No, Esc): CB_MODE and CBTYPE 0.
void confirmationBoxClose();
// End of every frame: pending tooltip, screenshot key, text and input resets.
void interfaceReset();
