// The help and the developer panel with a window, as a player and a tester
// reach them in a running game: the help hub from its key, a manual chapter,
// the context help of three pages through their frames' help buttons, and
// the developer panel's tabs. Run at two screen sizes; with VELKARAN_SHOTS
// set, each stop is saved there as a BMP.
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/devtools.h"
#include "frontend/frontend.h"
#include "frontend/help.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/screenmodes.h"
#include "military/fleet_pages.h"
#include "model/globals.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

namespace {

class GlHelpTest : public CGlSizedTest {
protected:
    TempWorkDir dir{true};
    std::vector<CGUISystem::OButton> declared;

    void SetUp() override {
        CGlSizedTest::SetUp();
        if (IsSkipped()) return;
        sys_DebugResetForTests();
        Config = CConfig();
        inputReset();
    }
    void TearDown() override {
        inputReset();
        resetGameState();
        resetScreens();
    }
    void step(const std::vector<SDL_Event>& events = {}) {
        mainDispatchScreen();
        declared = GUISystem.obj;
        GUI.clearAll();
        engineNewFrame();
        mainDrainEventList(events, 0);
    }
    // A declared button by id, or by its label when text is given.
    const CGUISystem::OButton* button(int id, const char* text = nullptr) const {
        for (const auto& o : declared)
            if (o.type != 0 && (text ? o.text == text : o.oid == id)) return &o;
        return nullptr;
    }
    void click(int id, const char* text = nullptr) {
        const CGUISystem::OButton* b = button(id, text);
        ASSERT_NE(b, nullptr) << "button " << id << " not declared";
        const int x = b->x + b->w / 2, y = b->y + b->h / 2;
        step(eventfixture::clickAt(x, y));
        step({eventfixture::motion(2, Config.screenheight - 2)});
        step();
    }
    // A key, the frame that acts on it and the frame that shows the result.
    void press(SDL_Keycode k) {
        step({eventfixture::key(SDL_KEYDOWN, k), eventfixture::key(SDL_KEYUP, k)});
        step();
        step();
    }
    void shot(const char* name) {
        const char* out = getenv("VELKARAN_SHOTS");
        if (!out) return;
        // The frame that acted on the last input drew what came before it: draw
        // one with the new state, then one more, since the shot reads the frame
        // before the last swap.
        step();
        mainDispatchScreen();
        const std::string file = std::string(out) + "/" + name + "-" + std::to_string(Config.screenwidth) + "x" +
                                 std::to_string(Config.screenheight) + ".bmp";
        EXPECT_EQ(gTakeScreenshot(file.c_str()), 1);
        declared = GUISystem.obj;
        GUI.clearAll();
        engineNewFrame();
    }
};

TEST_P(GlHelpTest, HelpKeyHubChapterContextHelpAndDeveloperPanel) {
    const int w = GetParam().first, h = GetParam().second;
    // The large screen only adds pictures to look at; the road is the same.
    if (w > 1024 && !getenv("VELKARAN_SHOTS")) GTEST_SKIP() << "set VELKARAN_SHOTS for the 1920x1080 pictures";
    ASSERT_NO_FATAL_FAILURE(glStartAtMainMenu(w, h));
    step();
    ASSERT_EQ(MAIN_MODE, 3);

    // In the main menu: How to Play and the change log.
    step();
    click(209);
    ASSERT_EQ(MM_MODE, 9);
    EXPECT_EQ(H_MODE, HELPMODE_HUB);
    shot("menu-help");
    click(100);
    click(300);
    ASSERT_EQ(MM_MODE, 101);
    shot("menu-changelog");
    press(SDLK_BACKSPACE);
    EXPECT_EQ(MM_MODE, 1);

    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 1;
    setRandomSeed(5);
    startGameMode();
    newGame();
    step();
    step();
    ASSERT_EQ(MAIN_MODE, 4);
    L_MODE = 0;
    step();

    // The help key opens the hub; a chapter button opens the manual there.
    press(SDLK_h);
    ASSERT_EQ(H_MODE, HELPMODE_HUB);
    shot("help-hub");
    click(1, "Ending a turn");
    EXPECT_EQ(H_MODE, 902);
    EXPECT_EQ(HS_MODE, 3);
    shot("help-topic");
    click(1, "Back");
    EXPECT_EQ(H_MODE, HELPMODE_HUB);
    click(1, "Hot Keys");
    EXPECT_EQ(H_MODE, HELPMODE_HOTKEYS);
    shot("help-hotkeys");
    press(SDLK_BACKSPACE);
    EXPECT_EQ(H_MODE, HELPMODE_HUB);
    click(100); // the page's close button
    EXPECT_EQ(H_MODE, 0);

    // Three pages, each through its top-menu key and its frame's help button.
    struct {
        SDL_Keycode tab;
        int lmode, key;
        const char* name;
    } pages[] = {{SDLK_F4, 40, 1401, "help-context-research"},
                 {SDLK_F5, 10, 1501, "help-context-fleet"},
                 {SDLK_F2, 21, 1201, "help-context-finances"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.name);
        press(p.tab);
        ASSERT_EQ(L_MODE, p.lmode);
        click(101);
        EXPECT_EQ(H_MODE, p.key);
        EXPECT_EQ(HS_MODE, 0);
        EXPECT_TRUE(helpTopicExists(H_MODE, HS_MODE));
        shot(p.name);
        click(100); // the first close returns to the page
        EXPECT_EQ(H_MODE, 0);
        EXPECT_EQ(L_MODE, p.lmode);
    }
    // A context help sub-page.
    H_MODE = 1501;
    HS_MODE = 0;
    step();
    click(1, "Ground combat");
    EXPECT_EQ(HS_MODE, 11);
    shot("help-context-subpage");
    H_MODE = 0;

    // The built-in pages of the fleet screen and a whole document.
    for (auto [h, hs, name] :
         {std::tuple{(int)HELPMODE_TIMETABLE, 0, "help-timetable"},
          std::tuple{(int)HELPMODE_HULLDETAILS, 5, "help-hull"}, std::tuple{2000, 0, "help-document"}}) {
        H_MODE = h;
        HS_MODE = hs;
        shot(name);
    }
    H_MODE = 0;

    // The developer panel.
    L_MODE = 97;
    LS_MODE = 1;
    step();
    shot("dev-settings");
    const int turn = Game.turn;
    click(11, "EndTurn(x10)");
    EXPECT_EQ(Game.turn, turn + 10);
    // The turn's report popup may have taken the page: open the panel again.
    L_MODE = 97;
    LS_MODE = 1;
    step();
    click(2, "Events");
    shot("dev-events");
    click(3, "Reload & vars");
    shot("dev-reload");
    click(5, "Audience");
    shot("dev-audience");
    std::string errors;
    for (const std::string& line : {TempWorkDir::readFile("logs.txt")})
        for (size_t a = 0, b; a < line.size(); a = b + 1) {
            b = line.find('\n', a);
            if (b == std::string::npos) b = line.size();
            const std::string l = line.substr(a, b - a);
            if (l.compare(0, 7, "[error]") == 0) errors += l + "\n";
        }
    EXPECT_EQ(errors, "");

    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    Config = CConfig();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlHelpTest, ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
