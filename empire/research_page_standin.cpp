// Stand-in for the research screen.
#include "empire/research_page.h"
#include "engine/standin.h"
#include "interface/page.h"

STANDIN void runResearch() { pageNotBuilt("Research", 1401); }
