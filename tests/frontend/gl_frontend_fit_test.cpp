// The main menu's pages fit at both supported window sizes, read from what
// the frame drew: no two labels over each other (the title included, which
// stands aside where a window or page would cover it in part), no label
// off the window, no label half over a button. With VELKARAN_SHOTS set, each
// page is saved there.
#include "engine/drawrecord.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/support/fit_checks.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GlFrontendFitTest : public CGlSizedTest, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void TearDown() override {
        resetGameState();
        resetScreens();
        inputReset();
    }
};

TEST_P(GlFrontendFitTest, EveryMenuPageFitsTheWindow) {
    const int W = GetParam().first, H = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartAtMainMenu(W, H, ""));
    step();
    step();
    ASSERT_EQ(MAIN_MODE, 3);

    const struct {
        int mm, tab;
        const char* name;
    } pages[] = {{1, 0, "menu"},
                 {2, 0, "newgame-select"},
                 {20, 0, "newgame-customize"},
                 {21, 0, "newgame-advanced"},
                 {3, 0, "load"},
                 {7, 0, "credits"},
                 {8, 1, "options-gameplay"},
                 {8, 2, "options-controls"},
                 {8, 3, "options-video"},
                 {8, 4, "options-audio"},
                 {9, 0, "help"},
                 {10, 0, "halloffame"},
                 {101, 0, "changelog"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        MM_MODE = p.mm;
        QMS_MODE = p.tab;
        if (p.mm == 9) H_MODE = 900;
        step();
        step();
        drawRecordStart();
        step();
        drawRecordStop();
        const std::vector<CDrawnRect> drawn = drawRecorded();
        if (getenv("VELKARAN_SHOTS")) {
            mainDispatchScreen();
            glSaveShotPng(dir.file("shot.bmp"), ("menu-" + std::string(p.name)).c_str());
            GUI.clearAll();
            engineNewFrame();
        }
        for (const std::string& c : fitTextCollisions(drawn)) ADD_FAILURE() << "labels collide: " << c;
        for (const std::string& c : fitTextsOutside(drawn, {0, 0, W, H})) ADD_FAILURE() << "off the window: " << c;
        // The background pictures lie under the buttons by design; labels do not.
        for (const std::string& c : fitHalfOverButtons(drawn, declared))
            if (c.find("data/images/") == std::string::npos) ADD_FAILURE() << "half over a button: " << c;
    }
    EXPECT_EQ(Log.status, 0);

    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    Config = CConfig();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlFrontendFitTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
