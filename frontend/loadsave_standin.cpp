// Stand-ins for the load and save browser.
#include "engine/standin.h"
#include "frontend/frontend.h"
#include "model/globals.h"

STANDIN void runLoad() {
    LOADSAVE_JUSTCALLED = 0;
    if (frontendPlaceholderPage("Load Game")) MM_MODE = 1;
}

STANDIN void runSave() {
    LOADSAVE_JUSTCALLED = 0;
    if (frontendPlaceholderPage("Save Game")) QM_MODE = 1; // back to the quick menu
}
