// Stand-ins for the economy's pages.
#include "economy/economy_pages.h"
#include "engine/standin.h"
#include "interface/page.h"

STANDIN void runFinances() { pageNotBuilt("Finances", 1201); }
STANDIN void runIndustry() { pageNotBuilt("Industry", 1301); }
