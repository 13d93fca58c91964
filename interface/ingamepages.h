// The pages of the in-game frame: the L_MODE value of each, and the one table
// that routes a mode to the page that draws it. A new page is one row in
// interface/ingamepages.cpp.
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

// One row: the modes first..last are drawn by run.
struct CInGamePage {
    int first;
    int last;
    void (*run)();
};

// The row of an L_MODE value, nullptr when no page has it.
const CInGamePage* interfacePageOfMode(int lmode);
