// Start-up with data that cannot give the configured window or a game: the
// menu comes up with both reasons in a box, one at a time, and OK clears
// them. Set VELKARAN_NOTICE_SHOT to a folder to keep a screenshot.
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "frontend/frontend.h"
#include "interface/noticebox.h"
#include "interface/screenmodes.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "tests/engine/event_fixtures.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

int step(const std::vector<SDL_Event>& events = {}) {
    mainDispatchScreen();
    GUI.clearAll();
    engineNewFrame();
    return mainDrainEventList(events, 0);
}

TEST(GlNotice, WindowAndNewGameErrorsShowOverTheMenu) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    TempWorkDir::linkRepositoryData({"owner.ini"});
    TempWorkDir::writeFile("data/owner.ini", "");
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=20000\nheight=20000\n[config]\nskiptomode=4\n");
    MAIN_MODE = 1;
    MAINMODE_JUSTCHANGED = 0;
    REQUEST_QUITAPP = 0;
    MM_MODE = 0;
    Config = CConfig();
    inputReset();
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    mainStartup(1, argv);
    ASSERT_EQ(easydrawHasContext(), 1);
    EXPECT_EQ(Config.realscreenwidth, 1024);

    for (int i = 0; i < 4; i++) step();
    EXPECT_EQ(MAIN_MODE, 3);
    EXPECT_EQ(fixture::countInFile("logs.txt", "starting a new game"), 1);
    ASSERT_EQ(noticeCount(), 2);
    EXPECT_STREQ(noticeTitle(), "Window");
    if (const char* shots = getenv("VELKARAN_NOTICE_SHOT")) {
        mainDispatchScreen();
        gTakeScreenshot((std::string(shots) + "/notice.png").c_str());
        GUI.clearAll();
        engineNewFrame();
    }

    // OK takes the window's notice away; the new game's stays, then goes too.
    const CNoticeBoxRect r = noticeBoxRect();
    const int okX = (r.sx + r.ex) / 2, okY = r.ey - 15 - 14;
    step(eventfixture::clickAt(okX, okY));
    step();
    EXPECT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeTitle(), "The new game could not be created");
    EXPECT_EQ(MM_MODE, 1); // the click went to the box, not to "How to Play" under it
    const CNoticeBoxRect r2 = noticeBoxRect();
    step(eventfixture::clickAt((r2.sx + r2.ex) / 2, r2.ey - 15 - 14));
    step();
    EXPECT_EQ(noticeCount(), 0);
    REQUEST_QUITAPP = 1;
    mainShutdown();
    Config = CConfig();
    MAIN_MODE = 1;
    REQUEST_QUITAPP = 0;
}

} // namespace
