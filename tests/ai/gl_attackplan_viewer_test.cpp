// The tester views with a real OpenGL context: crests, plan lines, Find
// buttons and the budget lines draw without overlapping.
// VELKARAN_SHOT_DIR, when set, receives a picture of the test frame.
#include "ai/attackplan.h"
#include "ai/attackplan_page.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/text.h"
#include "model/globals.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

TEST(GlAiPlanViewer, DrawsPlansAndBudget) {
    // The test opens a real 1024 by 768 window, so it needs a display for OpenGL.
    TempWorkDir dir{true};
    modelfixture::reset();
    modelfixture::galaxy(12);
    const char* crests[3] = {"data/images/crest/dravik.png", "data/images/crest/corsairs.png",
                             "data/images/crest/drifters.png"};
    for (int k = 0; k < 3; k++) {
        COwner& w = Owner[16 + k];
        w.setCrestfilename(crests[k]);
        // The small crest name drops the four characters of ".png" and appends "32.png", e.g.
        // "data/images/crest/dravik.png" becomes "data/images/crest/dravik32.png".
        w.setCrestfilename32((std::string(crests[k]).substr(0, strlen(crests[k]) - 4) + "32.png").c_str());
        w.r = 80 + 60 * k, w.g = 200 - 50 * k, w.b = 120;
        snprintf(w.name, sizeof(w.name), "Race %d", 16 + k);
    }
    Game.turn = 30;
    AIplan.clear();
    for (int k = 0; k < 5; k++) {
        CAIplan& p = AIplan[aiPlanAllocate()];
        // With k from 0 to 4, owners run 16, 17, 18, 16, 17, due turns alternate 30 and 31,
        // targets are planets 2 to 6 and powers 1 to 5.
        p.status = 1, p.owner = 16 + k % 3, p.type = AIPLANTYPE_CONQUEST, p.eta = 30 + k % 2, p.planet = 2 + k,
        p.power = k + 1;
    }
    // These values feed intelligenceDevVariablesViewer(16), which draws the budget lines.
    Owner[16].aibudget = 0.5f, Owner[16].airegularoffensive = 2.25f, Owner[16].aiemergencyoffensive = 6;

    // The window settings are changed here, and Config is restored at the end so later tests get
    // the old settings back.
    CConfig saved = Config;
    Config.vsync = 0;
    Config.screenscale = 1.0f;
    ASSERT_EQ(easydrawInit(1024, 768, 0, 0), 1) << SDL_GetError();
    ttResetForTests();
    tInit();
    easydrawNewFrame();
    easydrawClearScreenAndDepthBuffer();
    easydrawSetup2DMode();
    GUI.init();
    GUI.clearAll();
    tSetColor(255, 255, 255);
    tSetPosition(40, 40);
    intelligenceAIPlanViewer(0);
    // The cursor height after the all-races view is kept to measure how much each later view adds.
    const int afterall = tGetY();
    tPrint("\n");
    intelligenceAIPlanViewer(17);
    tPrint("\n");
    intelligenceDevVariablesViewer(16);
    // Five plan lines and the heading, then one plan of race 17.
    EXPECT_GE(afterall - 40, 6 * 12);
    EXPECT_GT(tGetY(), afterall + 5 * 12);
    // The GUI is cleared only once, before the first view, so all five Find buttons from the
    // all-races view should still be present.
    for (int id = 7001; id <= 7005; id++) EXPECT_NE(GUISystem.find(id), nullptr) << id;
    const char* shots = getenv("VELKARAN_SHOT_DIR");
    if (shots && *shots) gTakeScreenshot((std::string(shots) + "/aiplan-viewer.bmp").c_str());
    // Plans and the model are cleared before text and drawing shut down, with SDL last.
    AIplan.clear();
    modelfixture::reset();
    ttQuit();
    easydrawQuit();
    SDL_Quit();
    Config = saved;
}
