// The screens' reset: the spine reaches every page, so the one list of what
// the screens remember lives here. The part that belongs to the screens of a
// game also runs with the reset of one game and when a game is left for the
// main menu.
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
#include "frontend/frontend.h"
#include "frontend/help.h"
#include "frontend/newgamesetup_page.h"
#include "interface/inputowner.h"
#include "interface/mapnofocus.h"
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
    INTERFACE_PAGE_WIDTH = INTERFACE_PAGE_IN_FOCUS = 0;
    INTERFACE_INPUTTEXT_MODE = INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 0;
}

void resetGameScreens() {
    // The map's focus of the last in-game frame would hold back the wheel
    // and the keys of every list drawn without the map.
    mapNoFocusReset();
    MAPNOSCROLL = 0;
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

[[maybe_unused]] static const int GAMESCREENS_RESET = resetGameStateAdd(resetGameScreens);

void resetScreens() {
    resetScreenModes();
    starmapViewReset();
    inputownerReset();
    resetGameScreens();
    helpReset();
    mainmenuPagesReset();
    devPanelReset();
    newgameSetupReset();
}
