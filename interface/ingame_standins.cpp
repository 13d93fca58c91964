// Stand-ins for pages and services that other subsystems build: each is a
// weak definition, so the real one replaces it as soon as it is linked in.
// A page shows its frame with its close button and nothing else.
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/numeric.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/ingamepages.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/report.h"
#include "model/globals.h"

#define STANDIN __attribute__((weak))

namespace {
void plainPage(const char* title) {
    beginPage(0, 0);
    tPrint("%s", title);
    endPage();
}
} // namespace

STANDIN void runPlanet() { plainPage("Planet"); }
STANDIN void runFlotillaSelector() { plainPage("Squadrons"); }
STANDIN void runPlanetList() { plainPage("Planets"); }
STANDIN void runThroneroom() { plainPage("Empire"); }
STANDIN void runFleet() { plainPage("Fleet"); }
STANDIN void runBattleList() { plainPage("Battles"); }
STANDIN void runFinances() { plainPage("Finances"); }
STANDIN void runIndustry() { plainPage("Industry"); }
STANDIN void runResearch() { plainPage("Research"); }
STANDIN void runDev() { plainPage("Developer"); }
STANDIN void runBattle() {
    plainPage("Battle");
    if (L_MODE == 0) B_MODE = 0; // its close button leaves the battle screen
}
STANDIN void runSave() {
    LOADSAVE_JUSTCALLED = 0;
    beginPageCenter(0, 0);
    tPrint("Save Game");
    if (GUI.checkEvent(100)) QM_MODE = 1; // closing returns to the quick menu
    endPage();
}

STANDIN void personnelDrawFull(int id, int x, int y) { (void)id, (void)x, (void)y; }
STANDIN void battleShowBattleOverPlanet(int pid) { (void)pid; }
STANDIN void scenarioShowReportNewEra() {}

STANDIN const char* scenarioGetEventImage(int id) {
    switch (id) {
    case 1: case 2: return "event-personnel.png";
    case 3: case 4: case 5: return "event-news.png";
    case 100: return "event-research.png";
    case 300: return "event-newera.png";
    case 400: return "event-parasites.png";
    case 410: return "event-hive.png";
    case 420: case 421: case 422: return "event-rebellion.png";
    case 431: case 432: return "event-annihilators.png";
    case 440: return "event-pirates.png";
    default: return "ERROR.png";
    }
}

STANDIN void endturnUpdateScore() {
    // In extended precision: a float product would round 1000 x 0.715 up to 715.
    Game.score = truncMul(truncToInt((long double)Game.prestige + Game.prestigebonus), Game.scoremultiplier);
    if (Game.gameover) Game.score /= 2;
}
