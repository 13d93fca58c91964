// The screens' reset: the spine reaches every page, so the one list of what
// the screens remember lives here. The in-game pages' part also runs with the
// reset of one game.
#include "spine/screenreset.h"

#include "court/audience_page.h"
#include "court/court_page.h"
#include "economy/economy_pages.h"
#include "economy/finances_page.h"
#include "economy/industry_page.h"
#include "empire/edict_page.h"
#include "empire/intelligence_page.h"
#include "empire/research_page.h"
#include "empire/throneroom_page.h"
#include "frontend/devtools.h"
#include "frontend/help.h"
#include "frontend/newgamesetup_page.h"
#include "interface/inputowner.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "military/fleet_pages.h"
#include "model/globals.h"
#include "model/reset.h"
#include "model/screenstate.h"

static void resetScreenModes() {
    MAIN_MODE = 1;
    MAINMODE_JUSTCHANGED = 0;
    REQUEST_QUITAPP = 0;
    L_MODE = LS_MODE = LSS_MODE = H_MODE = HS_MODE = MAP_MODE = 0;
    B_MODE = BS_MODE = BSS_MODE = MM_MODE = QM_MODE = QMS_MODE = 0;
    CB_MODE = CBTYPE = 0;
    CB_STRING = "";
    OWNERFOCUS_MODE = OWNERFOCUS_ID = 0;
    INTERFACEPLANETORFLOTILLA_JUSTCHANGED = 0;
    MAPINFOCUS = MAPNOSCROLL = MAPNOZOOM = 0;
    INTERFACE_PAGE_WIDTH = INTERFACE_PAGE_IN_FOCUS = 0;
    INTERFACE_INPUTTEXT_MODE = INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 0;
}

// The in-game pages' memory (tabs, rows, selections) describes the game on
// screen: a new or loaded game opens them as a fresh program does.
static void resetInGamePages() {
    interfaceScrollerReset();
    planetPageReset();
    planetListReset();
    financesPageReset();
    industryPageReset();
    fleetPageReset();
    fleetOfficersReset();
    squadronPagesReset();
    audiencePageReset();
    courtPageReset();
    edictPageReset();
    empireThroneroomReset();
    researchPageReset();
    intelligencePageReset();
}

[[maybe_unused]] static const int INGAMEPAGES_RESET = resetGameStateAdd(resetInGamePages);

void resetScreens() {
    resetScreenModes();
    starmapViewReset();
    inputownerReset();
    resetInGamePages();
    helpReset();
    devPanelReset();
    newgameSetupReset();
}
