// The page table of the in-game frame.
#include "spine/ingamepages.h"

#include "battle/battle_pages.h"
#include "economy/economy_pages.h"
#include "empire/research_page.h"
#include "empire/throneroom_page.h"
#include "frontend/frontend.h"
#include "interface/report.h"
#include "military/fleet_pages.h"
#include "model/screenstate.h"

#include <iterator>

namespace {
// The main menu's first frame reads MAINMODE_JUSTCHANGED and resets the game's screens.
void leaveToMainMenu() {
    MAIN_MODE = 3;
    MAINMODE_JUSTCHANGED = 1;
}

// Rows are searched in order and the first whose range holds the mode wins. A range can cover
// several modes: every mode from LMODE_THRONEROOM_FIRSTTAB to LMODE_THRONEROOM_LASTTAB runs
// runThroneroom.
const CInGamePage PAGES[] = {
    {LMODE_PLANET, LMODE_PLANET, runPlanet},
    {LMODE_FLOTILLASELECTOR, LMODE_FLOTILLASELECTOR, runFlotillaSelector},
    {LMODE_REPORT, LMODE_REPORTAREA, runReport},
    {LMODE_PLANETLIST, LMODE_PLANETLIST, runPlanetList},
    {LMODE_THRONEROOM, LMODE_THRONEROOM, runThroneroom},
    {LMODE_THRONEROOM_FIRSTTAB, LMODE_THRONEROOM_LASTTAB, runThroneroom},
    {LMODE_FLEET, LMODE_FLEET, runFleet},
    {LMODE_BATTLELIST, LMODE_BATTLELIST, runBattleList},
    {LMODE_FINANCES, LMODE_FINANCES, runFinances},
    {LMODE_INDUSTRY, LMODE_INDUSTRY, runIndustry},
    {LMODE_RESEARCH, LMODE_RESEARCH, runResearch},
    {LMODE_DEV, LMODE_DEV, runDev},
    {LMODE_LEAVE, LMODE_LEAVE, leaveToMainMenu},
};
} // namespace

// A mode in no row gives nullptr, and the frame then draws no page, though it may still draw the
// map and top menu.
const CInGamePage* interfacePageOfMode(int lmode) {
    for (const CInGamePage& p : PAGES)
        if (lmode >= p.first && lmode <= p.last) return &p;
    return nullptr;
}
