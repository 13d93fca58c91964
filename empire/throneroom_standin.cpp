// Stand-in for the Empire screen.
#include "empire/throneroom.h"
#include "engine/standin.h"
#include "interface/page.h"

STANDIN void runThroneroom() { pageNotBuilt("Empire", 1101); }
