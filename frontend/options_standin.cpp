// Stand-in for the options window.
#include "engine/standin.h"
#include "frontend/frontend.h"
#include "model/globals.h"

STANDIN void runOptions() {
    if (frontendPlaceholderPage("Options")) MM_MODE = 1;
}
