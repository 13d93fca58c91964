// The new-game road with a window, as a player takes it: main menu, New Game,
// the selection and customisation pages, Quick Start into the in-game frame,
// the report page with the new Emperor's report, and the quick menu. Run at
// two screen sizes; with VELKARAN_SHOTS set, each stop is saved there as a BMP.
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GlIngameTest : public CGlSizedTest, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void SetUp() override {
        CGlSizedTest::SetUp();
        if (IsSkipped()) return;
        glFreshProgram();
    }
    void TearDown() override {
        // The next test finds the modes as a fresh program has them.
        resetGameState();
        resetScreens();
        inputReset();
    }
};

TEST_P(GlIngameTest, MainMenuToQuickStartShowsTheNewEmperorReport) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartAtMainMenu(w, h));
    step();
    step();
    ASSERT_EQ(MAIN_MODE, 3);
    click(202); // New Game
    ASSERT_EQ(MM_MODE, 2);
    ASSERT_NE(button(999), nullptr); // Quick Start
    shot("newgame-select");

    click(997); // Create Empire
    ASSERT_EQ(MM_MODE, 20);
    ASSERT_NE(button(999), nullptr); // Clone a new Emperor
    shot("newgame-customize");
    click(997); // Advanced customization
    EXPECT_EQ(LS_MODE, 2);
    shot("newgame-advanced");
    click(997); // Back to the perks
    click(998); // Back to the selection
    ASSERT_EQ(MM_MODE, 2);

    click(999); // Quick Start builds the game inside the frame
    ASSERT_EQ(MAIN_MODE, 4);
    EXPECT_GT(Owner[PLAYEROWNERID].type, 0);
    EXPECT_GT(Owner[PLAYEROWNERID].numplanet, 0);
    int hail = 0;
    for (int i = 1; i <= ReportPage.numReport; i++)
        if (ReportPage.rep[i].title == "Hail the new Emperor!") hail = i;
    ASSERT_GT(hail, 0);
    EXPECT_EQ(Game.prestige >= 80.0f, true); // the unspent pool at difficulty 4

    step();
    ASSERT_NE(button(3), nullptr); // Reports
    click(3);
    ASSERT_EQ(L_MODE, 4);
    ReportPage.selectedFolder = -1;
    ReportPage.selectedReportNumber = hail;
    step();
    shot("report");

    step({eventfixture::key(SDL_KEYDOWN, SDLK_ESCAPE)});
    step();
    ASSERT_EQ(QM_MODE, 1);
    ASSERT_NE(button(7), nullptr);
    shot("quickmenu");
    click(7); // Main Menu asks first
    EXPECT_EQ(CB_MODE, 1);
    shot("confirm");
    click(1); // Yes: the quick menu acts on it in the next frame
    step();
    EXPECT_EQ(MAIN_MODE, 3);

    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    Config = CConfig();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlIngameTest, ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
