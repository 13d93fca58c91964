// The in-game frame without a window: which layers and page a frame draws,
// the modal layer that keeps clicks from the page, the quick menu's answers
// (one frame late through the box, at once with quick exit) and the box itself.
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"

#include "economy/economy_pages.h"
#include "empire/research_page.h"
#include "empire/throneroom_page.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "spine/ingame.h"
#include "spine/screenreset.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

namespace {

// Drives the in-game frame through shared mode globals rather than a window: each test sets values
// such as L_MODE, QM_MODE, CB_MODE and B_MODE, runs one frame function, and reads back the globals
// it changed. The fixture wraps every test in a fake frame with reset screens. A click is
// simulated by laying the buttons out once, finding one by id in GUISystem, then running the same
// function again with the mouse a few pixels inside it.
TEST(InterfaceFramePlanTest, LayersAndPageByMode) {
    struct {
        int lmode, map;
        void (*page)();
    } modes[] = {{-1, 1, nullptr},
                 {0, 1, nullptr},
                 {1, 1, runPlanet},
                 {2, 1, nullptr},
                 {4, 1, runReport},
                 {5, 1, runReport},
                 {11, 1, nullptr},
                 {8, 1, runThroneroom},
                 {15, 1, runThroneroom},
                 {40, 1, runResearch},
                 {97, 1, runDev},
                 {98, 0, nullptr},
                 {99, 0, nullptr /* leaves */},
                 {100, 0, nullptr}};
    // All four combinations of battle and help are checked for each mode: battle hides the map and
    // top menu, help shows only outside battle with a nonzero help mode, and the page is drawn
    // only when neither is on.
    for (const auto& m : modes)
        for (int bmode = 0; bmode <= 1; bmode++)
            for (int hmode : {0, 900}) {
                SCOPED_TRACE(testing::Message() << "L_MODE " << m.lmode << " B_MODE " << bmode << " H_MODE " << hmode);
                const CFramePlan p = interfaceFramePlan(m.lmode, bmode, hmode);
                EXPECT_EQ(p.battle, bmode);
                EXPECT_EQ(p.map, bmode ? 0 : m.map);
                EXPECT_EQ(p.topmenu, bmode ? 0 : m.map);
                EXPECT_EQ(p.help, bmode || !hmode ? 0 : 1);
                const bool drawn = !bmode && !hmode;
                // For the leaving mode only whether a page exists is compared, since its table
                // entry has no run function.
                if (m.lmode == LMODE_LEAVE)
                    EXPECT_EQ(p.page != nullptr, drawn);
                else
                    EXPECT_EQ(p.page ? p.page->run : nullptr, drawn ? m.page : nullptr);
            }
    // The map's clicks follow L_MODE as the page left it.
    EXPECT_EQ(interfaceFrameProcessesMap(97, 0), 1);
    // Mode 98 has no map in the table, so its map takes no clicks; a nonzero second argument stops
    // them even for mode 1.
    EXPECT_EQ(interfaceFrameProcessesMap(98, 0), 0);
    EXPECT_EQ(interfaceFrameProcessesMap(1, 1), 0);
    const int music[][2] = {{0, 5}, {1, 7}, {2, 6}, {3, 0}, {-1, 0}};
    for (const auto& m : music) EXPECT_EQ(interfaceMusicOfType(m[0]), m[1]);
}

// Each test starts at 1024x768 with MAIN_MODE 4 and quick exit off; TearDown resets screens and
// quick exit again so no test sees another's state.
class InterfaceTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        sys_DebugResetForTests();
        ASSERT_TRUE(textfixture::makeFontFolder());
        uifixture::startFakeFrame();
        resetScreens();
        Config.screenwidth = 1024;
        Config.screenheight = 768;
        MAIN_MODE = 4;
        Settings.quickexit = 0;
    }
    void TearDown() override {
        uifixture::endFakeFrame();
        resetScreens();
        Settings.quickexit = 0;
    }
    // One frame of the quick menu, clicking button id when it is given.
    void menuFrame(int id = 0) {
        GUI.clearAll();
        MOUSECLICKED = 0;
        runQuickMenu();
        if (!id) return;
        // The first pass registered the buttons, so find can return the one to press; the second
        // pass runs with the click 3 px inside it.
        const CGUISystem::OButton* b = GUISystem.find(id);
        ASSERT_NE(b, nullptr) << id;
        MOUSEX = MOUSECLICKEDSTARTX = b->x + 3;
        MOUSEY = MOUSECLICKEDSTARTY = b->y + 3;
        MOUSECLICKED = 1;
        GUI.clearAll();
        runQuickMenu();
        MOUSECLICKED = 0;
        MOUSEX = MOUSEY = -100;
    }
};

TEST_F(InterfaceTest, QuickMenuAnswers) {
    // Each row gives the button id, quick exit and battle mode, then the expected QM_MODE,
    // CB_MODE, MAIN_MODE and REQUEST_QUITAPP. Without quick exit, main menu and quit only open the
    // box (CB_MODE 1); with it, main menu sets MAIN_MODE 3 and quit raises REQUEST_QUITAPP.
    struct {
        const char* name;
        int id, quickexit, bmode;
        int qm, cbmode, mainmode, quit;
    } cases[] = {
        {"return", 1, 0, 0, 0, 0, 4, 0},
        {"load", 2, 0, 0, 2, 0, 4, 0},
        {"save is inactive in battle", 3, 0, 1, 1, 0, 4, 0},
        {"options", 8, 0, 0, 8, 0, 4, 0},
        {"main menu asks", 7, 0, 0, 1, 1, 4, 0},
        {"main menu at once with quick exit", 7, 1, 0, 1, 0, 3, 0},
        {"quit asks", 9, 0, 0, 1, 1, 4, 0},
        {"quit at once with quick exit", 9, 1, 0, 1, 0, 4, 1},
        {"how to play", 10, 0, 0, 0, 0, 4, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QM_MODE = 1;
        CB_MODE = CBTYPE = REQUEST_QUITAPP = 0;
        MAIN_MODE = 4;
        B_MODE = c.bmode;
        Settings.quickexit = c.quickexit;
        menuFrame(c.id);
        EXPECT_EQ(QM_MODE, c.qm);
        EXPECT_EQ(CB_MODE, c.cbmode);
        EXPECT_EQ(MAIN_MODE, c.mainmode);
        EXPECT_EQ(REQUEST_QUITAPP, c.quit);
    }
    B_MODE = 0;
    Settings.quickexit = 0;
    LOADSAVE_JUSTCALLED = 0;
}

TEST_F(InterfaceTest, YesForMainMenuActsInTheNextFrame) {
    // Yes only records the answer as CB_MODE -9 with CB_STRING emptied; the quick menu's next
    // frame then acts on it, switching MAIN_MODE to 3, marking the change and clearing CB_MODE and
    // CBTYPE.
    QM_MODE = 1;
    menuFrame(7);
    ASSERT_EQ(CB_MODE, 1);
    ASSERT_EQ(CBTYPE, CBTYPE_MAINMENU);
    // The box, drawn at the end of that frame: Yes.
    GUI.clearAll();
    runConfirmationBox();
    const CGUISystem::OButton* yes = GUISystem.find(1);
    ASSERT_NE(yes, nullptr);
    MOUSEX = MOUSECLICKEDSTARTX = yes->x + 2;
    MOUSEY = MOUSECLICKEDSTARTY = yes->y + 2;
    MOUSECLICKED = 1;
    GUI.clearAll();
    CB_STRING = "extra line";
    runConfirmationBox();
    MOUSECLICKED = 0;
    EXPECT_EQ(CB_MODE, -9);
    EXPECT_STREQ(CB_STRING, "");
    EXPECT_EQ(MAIN_MODE, 4); // nothing yet
    menuFrame();
    EXPECT_EQ(MAIN_MODE, 3);
    EXPECT_EQ(MAINMODE_JUSTCHANGED, 1);
    EXPECT_EQ(CB_MODE, 0);
    EXPECT_EQ(CBTYPE, 0);
}

TEST_F(InterfaceTest, NoClickReachesThePageUnderTheQuickMenu) {
    Owner[PLAYEROWNERID].type = 1; // a game exists: the frame does not start one
    for (int menu = 0; menu <= 1; menu++) {
        SCOPED_TRACE(menu ? "quick menu open" : "no menu");
        L_MODE = 21; // a page with its close button at (810 - 30, 64)
        QM_MODE = menu;
        GUI.clearAll();
        MOUSEX = MOUSECLICKEDSTARTX = 810 - 30 + 5;
        MOUSEY = MOUSECLICKEDSTARTY = 60 + 4 + 5;
        MOUSECLICKED = 1;
        runGame();
        // With the menu open the page never sees the click on its close button, so L_MODE stays
        // 21; without the menu the click closes the page. Either way the GUI is not left frozen.
        EXPECT_EQ(L_MODE, menu ? 21 : 0);
        EXPECT_EQ(MOUSECLICKED, 1); // handed back for the modal layer
        EXPECT_EQ(GUISystem.freezemode, 0);
    }
    MOUSECLICKED = 0;
    Owner[PLAYEROWNERID].type = 0;
}

TEST_F(InterfaceTest, LeavingThroughLMode99) {
    Owner[PLAYEROWNERID].type = 1;
    L_MODE = 99;
    runGame();
    EXPECT_EQ(MAIN_MODE, 3);
    EXPECT_EQ(MAINMODE_JUSTCHANGED, 1);
    Owner[PLAYEROWNERID].type = 0;
    L_MODE = 0;
}

} // namespace
