// Stand-ins for the help books.
#include "engine/standin.h"
#include "frontend/frontend.h"
#include "model/globals.h"

// When frontendPlaceholderPage returns nonzero, H_MODE goes back to 0, and a centered page also
// sets MM_MODE to 1.
STANDIN void runHelp(int centerpage) {
    if (frontendPlaceholderPage("How to Play")) {
        H_MODE = 0;
        if (centerpage) MM_MODE = 1;
    }
}

STANDIN void helpDocs(int fullscreen, int v) {
    (void)v;
    if (frontendPlaceholderPage("Change Log") && fullscreen) MM_MODE = 1;
}

STANDIN void helpDisplayHotKeys() {}
