// The pages of the in-game frame: the one table that routes an L_MODE value
// to the page that draws it. A new page is one row in spine/ingamepages.cpp.
#pragma once

#include "interface/interface.h"

// One row: the modes first..last are drawn by run.
struct CInGamePage {
    int first;
    int last;
    void (*run)();
};

// The row of an L_MODE value, nullptr when no page has it.
const CInGamePage* interfacePageOfMode(int lmode);
