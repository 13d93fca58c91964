// Stand-ins for the fleets' pages.
#include "engine/standin.h"
#include "interface/page.h"
#include "military/fleet_pages.h"

STANDIN void runFleet() { pageNotBuilt("Fleet", 1501); }
STANDIN void runFlotillaSelector() { pageNotBuilt("Squadrons"); }
