// Stand-in for the developer panel.
#include "engine/standin.h"
#include "frontend/frontend.h"
#include "interface/page.h"

STANDIN void runDev() { pageNotBuilt("Developer"); }
