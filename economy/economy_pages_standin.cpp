// Stand-ins for the economy's pages.
#include "economy/economy_pages.h"
#include "engine/standin.h"
#include "interface/page.h"

STANDIN void runPlanet() { pageNotBuilt("Planet", 1001); }
STANDIN void runPlanetList() { pageNotBuilt("Planets"); }
