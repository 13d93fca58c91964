// Stand-ins for the court's pages.
#include "court/court_pages.h"
#include "engine/standin.h"
#include "engine/text.h"

// Drawn inside the Empire screen's frame, under its tabs.
STANDIN void runAudience() { tPrint("This page is not built yet."); }
STANDIN void runCourt() { tPrint("This page is not built yet."); }
