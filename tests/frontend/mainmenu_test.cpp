// Front-end screens without a window: the mode transitions of the logo and
// intro with an injected clock and keys, the main menu's buttons and their
// effects, the confirmation-box mask, the end screens and the settings and
// developer reload services.
#include "engine/devswitches.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "frontend/help.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/syswm_fixtures.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using eventfixture::key;

unsigned int g_now = 0;
unsigned int fakeTicks() { return g_now; }
double g_frameMs = 1000.0 / 60, g_clockMs = 0;

// The X server's clock, which stamps each input when it happens: its own
// start, and how fast it runs against the game's (time synchronisation
// slews it; SDL's clock is not slewed). From `g_serverFrom` on, a tick t of
// the game's clock is g_serverAt + (t - g_serverFrom) * (1 + g_drift) of its.
unsigned int g_serverFrom = 0, g_serverAt = 0x12345678;
double g_drift = 0;
unsigned int serverTime(unsigned int tick) {
    return g_serverAt + (unsigned int)std::llround((double)(unsigned int)(tick - g_serverFrom) * (1 + g_drift));
}

const int MENU_Y0 = 300;

class FrontendTest : public ::testing::Test {
protected:
    TempWorkDir dir;

    // The developer reload re-reads every owner's crest and colours.
    COwner savedOwners[OWNER_HARD_NUM];

    void SetUp() override {
        for (int i = 0; i < OWNER_HARD_NUM; i++) savedOwners[i] = Owner[i];
        sys_DebugResetForTests();
        ASSERT_TRUE(textfixture::makeFontFolder());
        TempWorkDir::writeFile("data/variable.ini", "[menu-beginmenubox:y]\nv=" + std::to_string(MENU_Y0) + "\n");
        variableUnloadAll();
        uifixture::startFakeFrame();
        resetScreens();
        engineSetTickSource(fakeTicks);
        g_now = 10000;
        g_serverFrom = 0;
        g_serverAt = 0x12345678;
        g_drift = 0;
        setFrameRate(60);
        Config.screenwidth = 1024;
        Config.screenheight = 768;
        LOADSAVE_JUSTCALLED = 0;
        Settings.testermode = 0;
        initGameVersion();
    }
    void TearDown() override {
        for (int i = 0; i < OWNER_HARD_NUM; i++) Owner[i] = savedOwners[i];
        uifixture::endFakeFrame();
        resetScreens();
        engineSetTickSource(nullptr);
        variableUnloadAll();
        Settings.testermode = 0;
    }

    // One frame the way the loop runs it, with the buttons kept for a look.
    static void frame() {
        GUI.clearAll();
        mainDispatchOnMode();
    }
    // Input for the next frame: the mouse pressed and released at (x, y).
    static void clickAt(int x, int y) {
        MOUSEX = MOUSECLICKEDSTARTX = x;
        MOUSEY = MOUSECLICKEDSTARTY = y;
        MOUSEBUTTON = 0;
        MOUSECLICKED = 1;
    }
    // The frame clock's pace: each pass of the loop moves it one frame on at
    // this rate, keeping the fractions of a millisecond between frames.
    static void setFrameRate(double fps) {
        g_frameMs = 1000.0 / fps;
        g_clockMs = 0;
    }
    // The ms from this pass's tick to that of the k-th pass after it.
    static unsigned int ticksAhead(int k) {
        return (unsigned int)(std::lround(g_clockMs + k * g_frameMs) - std::lround(g_clockMs));
    }
    // Passes of the loop that last at least ms.
    static int framesIn(unsigned int ms) { return (int)std::ceil(ms / g_frameMs); }
    // One pass of the main loop as it runs on a machine that takes a frame's
    // time to draw: the events that arrived since the last drain are
    // drained, the frame that sees them is drawn from the drain's tick on,
    // and it is presented when its drawing ends, a frame later. 1 when the
    // loop would end.
    // The events are read as SDL reads them from the X server: each key
    // after the server's event with its time, all stamped by SDL at the
    // drain; the pointer moved just then, as it does while a player plays.
    static int drainAndDraw(const std::vector<SDL_Event>& events) {
        using namespace syswmfixture;
        std::vector<SDL_Event> queue;
        inputTakeEvent(queue, xEvent(X_MOTION, serverTime(g_now), g_now));
        for (SDL_Event e : events) {
            if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP)
                inputTakeEvent(queue, xEvent(e.type == SDL_KEYDOWN ? X_KEYPRESS : X_KEYRELEASE,
                                             serverTime(e.common.timestamp), g_now));
            e.common.timestamp = g_now;
            inputTakeEvent(queue, e);
        }
        if (mainDrainEventList(queue, 0)) return 1;
        frame();
        g_now += ticksAhead(1);
        g_clockMs += g_frameMs;
        engineFramePresented();
        return REQUEST_QUITAPP ? 1 : 0;
    }
    // A pass whose events arrived at its drain, as SDL stamps them when it pumps.
    static int step(std::vector<SDL_Event> events = {}) {
        for (SDL_Event& e : events) e.common.timestamp = g_now;
        return drainAndDraw(events);
    }
    static int steps(int n) {
        for (int i = 0; i < n; i++)
            if (step()) return 1;
        return 0;
    }
    // Passes until every event of `timeline` (in order, each stamped with
    // the tick it arrived at) was drained: a drain takes those that arrived
    // by its tick, between two frames or while the last one was drawn. 1 as
    // soon as a pass would end the loop.
    static int arrive(const std::vector<SDL_Event>& timeline) {
        size_t next = 0;
        while (next < timeline.size()) {
            std::vector<SDL_Event> drained;
            while (next < timeline.size() && engineTicksBetween(timeline[next].common.timestamp, g_now) >= 0)
                drained.push_back(timeline[next++]);
            if (drainAndDraw(drained)) return 1;
        }
        return 0;
    }
    static SDL_Event at(SDL_Event e, unsigned int tick) {
        e.common.timestamp = tick;
        return e;
    }
    // Escape pressed at `tick` and let go 50 ms later, added to a timeline.
    static void escapePressAt(std::vector<SDL_Event>& timeline, unsigned int tick) {
        timeline.push_back(at(key(SDL_KEYDOWN, SDLK_ESCAPE), tick));
        timeline.push_back(at(key(SDL_KEYUP, SDLK_ESCAPE), tick + 50));
    }
    static std::vector<SDL_Event> escapePressAt(unsigned int tick) {
        std::vector<SDL_Event> timeline;
        escapePressAt(timeline, tick);
        return timeline;
    }
    // Escape pressed at `from` and held until `until`, the keyboard repeating
    // it 30 times a second: as SDL's repeats, or as some window systems
    // report them, a release and a new press at one instant.
    static std::vector<SDL_Event> escapeHeld(unsigned int from, unsigned int until, int asPairs) {
        std::vector<SDL_Event> timeline = {at(key(SDL_KEYDOWN, SDLK_ESCAPE), from)};
        for (unsigned int t = from + 33; t < until; t += 33) {
            if (asPairs) {
                timeline.push_back(at(key(SDL_KEYUP, SDLK_ESCAPE), t));
                timeline.push_back(at(key(SDL_KEYDOWN, SDLK_ESCAPE), t));
            } else {
                timeline.push_back(at(eventfixture::keyRepeat(SDLK_ESCAPE), t));
            }
        }
        timeline.push_back(at(key(SDL_KEYUP, SDLK_ESCAPE), until));
        return timeline;
    }
    // Escape pressed and let go between two frames.
    static int pressEscape() {
        return step({eventfixture::key(SDL_KEYDOWN, SDLK_ESCAPE), eventfixture::key(SDL_KEYUP, SDLK_ESCAPE)});
    }
    // Escape kept down for n frames, the keyboard repeating it in each: as
    // SDL's repeat, or as a release and a new press at one instant.
    static int holdEscape(int n, int asPairs = 0) {
        const std::vector<SDL_Event> repeat =
            asPairs ? std::vector<SDL_Event>{key(SDL_KEYUP, SDLK_ESCAPE), key(SDL_KEYDOWN, SDLK_ESCAPE)}
                    : std::vector<SDL_Event>{eventfixture::keyRepeat(SDLK_ESCAPE)};
        for (int i = 0; i < n; i++)
            if (step(repeat)) return 1;
        return 0;
    }
    template <class Page>
    static void showPage(const Page& p) {
        MAIN_MODE = 3;
        REQUEST_QUITAPP = 0;
        inputReset();
        MM_MODE = p.mm;
        H_MODE = p.hmode;
        HS_MODE = p.hs;
        LS_MODE = p.ls;
        step();
        ASSERT_EQ(MM_MODE, p.mm);
        EXPECT_EQ(GUISystem.find(202), nullptr); // the page replaces the buttons
    }
    template <class Page>
    static void expectBack(const Page& p) {
        EXPECT_EQ(MM_MODE == 0 ? 1 : MM_MODE, p.backMm); // 0: closed, the buttons show from the next frame
        EXPECT_EQ(H_MODE, p.backH);
        EXPECT_EQ(LS_MODE, p.backLs);
        EXPECT_EQ(REQUEST_QUITAPP, 0);
    }
    static void noInput() {
        MOUSECLICKED = MOUSEBUTTON = SIMPLEKEY = 0;
        MOUSEX = MOUSEY = -100;
    }
    // Clicks the centre of a button declared by the current frame, and runs the next frame.
    static void clickButton(int id) {
        const CGUISystem::OButton* b = GUISystem.find(id);
        ASSERT_NE(b, nullptr) << "button " << id << " not declared";
        clickAt(b->x + b->w / 2, b->y + b->h / 2);
        frame();
        noInput();
    }
};

TEST_F(FrontendTest, LogoLeavesAfterMoreThanFourSecondsOrOnSpaceOrEscape) {
    struct {
        const char* name;
        int key;
        unsigned int later;
        int mode;
    } cases[] = {{"exactly 4000 ms", 0, 4000, 1},
                 {"4001 ms", 0, 4001, 2},
                 {"space on the first frame", SDLK_SPACE, 0, 2},
                 {"escape on the first frame", SDLK_ESCAPE, 0, 2},
                 {"another key", SDLK_a, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MAIN_MODE = 1;
        MAINMODE_JUSTCHANGED = 1;
        g_now = 10000;
        SIMPLEKEY = c.key;
        frame();
        EXPECT_EQ(MAINMODE_JUSTCHANGED, MAIN_MODE == 2 ? 1 : 0);
        SIMPLEKEY = 0;
        if (MAIN_MODE == 1) {
            g_now = 10000 + c.later;
            frame();
        }
        EXPECT_EQ(MAIN_MODE, c.mode);
    }
}

TEST_F(FrontendTest, LogoSkipHintKeepsTheTitlesTranslucentText) {
    MAINMODE_JUSTCHANGED = 1;
    renderfake::state().quads.clear();
    renderfake::state().keepPixels = true;
    frame();
    // The hint is outlined: its line is one label, (200, 200, 200) over an
    // outline of a third of it, both at alpha 200. Where the fill is solid
    // the outline shows through it: 200 x 200/255 + 66 x 55/255 = 171.
    int hint = 0, through = 0, opaqueFill = 0;
    for (const renderfake::Quad& q : renderfake::state().quads) {
        if (!q.textured || q.c[3].y < 768 - 60 || q.c[0].y > 768) continue; // the hint's line only
        hint++;
        const renderfake::Texture& t = renderfake::state().textures.at(q.boundTexture);
        for (int y = (int)(q.c[0].v * t.h + 0.5f); y < (int)(q.c[3].v * t.h + 0.5f); y++)
            for (int x = (int)(q.c[0].u * t.w + 0.5f); x < (int)(q.c[1].u * t.w + 0.5f); x++) {
                const unsigned char* p = &t.rgba[((size_t)y * t.w + x) * 4];
                if (p[3] != 255) continue;
                through += std::abs(p[0] - 171) <= 1;
                opaqueFill += p[0] == 200;
            }
    }
    EXPECT_EQ(hint, 1);
    EXPECT_GT(through, 20);
    EXPECT_EQ(opaqueFill, 0);
    EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_A, 0), 255); // opaque again for the next screen
}

TEST_F(FrontendTest, SpaceOnTheFirstLogoFrameShowsTheMenuTwoFramesLater) {
    MAINMODE_JUSTCHANGED = 1;
    SIMPLEKEY = SDLK_SPACE;
    frame();
    SIMPLEKEY = 0;
    EXPECT_EQ(MAIN_MODE, 2);
    frame();
    EXPECT_EQ(MAIN_MODE, 3);
    EXPECT_EQ(MAINMODE_JUSTCHANGED, 1);
    frame();
    EXPECT_EQ(MAINMODE_JUSTCHANGED, 0);
    EXPECT_EQ(MM_MODE, 1); // 0 becomes 1 and the buttons show in the same frame
    EXPECT_NE(GUISystem.find(202), nullptr);
}

TEST_F(FrontendTest, MenuColumnWithAndWithoutTesterRows) {
    struct {
        int testermode;
        int exitRow;
    } cases[] = {{0, 7}, {1, 9}};
    MAIN_MODE = 3;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.testermode);
        Settings.testermode = c.testermode;
        frame();
        const int rows[][2] = {{202, 0}, {203, 1}, {209, 3}, {208, 4}, {211, 5}, {212, 6}, {230, c.exitRow}};
        for (const auto& r : rows) {
            const CGUISystem::OButton* b = GUISystem.find(r[0]);
            ASSERT_NE(b, nullptr) << r[0];
            EXPECT_EQ(b->y, MENU_Y0 + 45 * r[1]) << r[0];
            EXPECT_EQ(b->x, (1024 - 300) / 2);
            EXPECT_EQ(b->w, 300);
            EXPECT_EQ(b->h, 40);
        }
        EXPECT_EQ(GUISystem.find(210) != nullptr, c.testermode == 1);
        EXPECT_EQ(GUISystem.find(201) != nullptr, c.testermode == 1);
        ASSERT_NE(GUISystem.find(300), nullptr);
        EXPECT_GT(GUISystem.find(300)->y, MENU_Y0 + 45 * c.exitRow + 40);
    }
}

TEST_F(FrontendTest, MenuButtonsLeadToTheirPages) {
    struct {
        int id;
        int mm, hmode, loadsave, quit, mainmode;
    } cases[] = {{202, 2, 0, 0, 0, 3}, {203, 3, 0, 1, 0, 3},  {209, 9, 900, 0, 0, 3}, {208, 8, 0, 0, 0, 3},
                 {211, 7, 0, 0, 0, 3}, {212, 10, 0, 0, 0, 3}, {300, 101, 0, 0, 0, 3}, {230, 1, 0, 0, 1, 3},
                 {210, 1, 0, 0, 0, 1}, {201, 0, 0, 0, 0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        MAIN_MODE = 3;
        MM_MODE = 1;
        H_MODE = LOADSAVE_JUSTCALLED = REQUEST_QUITAPP = 0;
        Settings.testermode = 1;
        noInput();
        frame();
        clickButton(c.id);
        EXPECT_EQ(MM_MODE, c.mm);
        EXPECT_EQ(H_MODE, c.hmode);
        EXPECT_EQ(LOADSAVE_JUSTCALLED, c.loadsave);
        EXPECT_EQ(REQUEST_QUITAPP, c.quit);
        EXPECT_EQ(MAIN_MODE, c.mainmode);
    }
}

// Every page of the main menu and where its own Back leads: one step back.
struct MenuPageCase {
    const char* name;
    int mm, hmode, hs, ls;     // the page shown
    int backMm, backH, backLs; // after its Back (a closed page shows the buttons)
};
const MenuPageCase MENU_PAGES[] = {
    {"new game", 2, 0, 0, 0, 1, 0, 0},
    {"load", 3, 0, 0, 0, 1, 0, 0},
    {"credits", 7, 0, 0, 0, 1, 0, 0},
    {"options", 8, 0, 0, 0, 1, 0, 0},
    {"help hub (its frame's close)", 9, HELPMODE_HUB, 0, 0, 1, 0, 0},
    {"help article", 9, HELPMODE_HUB + HELPBOOK_MANUAL, 1, 0, 9, HELPMODE_HUB, 0},
    {"help's hot keys", 9, HELPMODE_HOTKEYS, 0, 0, 1, HELPMODE_HUB, 0},
    {"hall of fame", 10, 0, 0, 0, 1, 0, 0},
    {"perks", 20, 0, 0, 0, 2, 0, 0},
    {"advanced set-up", 20, 0, 0, 2, 20, 0, 0},
    {"news", 100, 0, 0, 0, 1, HELPMODE_HUB, 0},
    {"change log", 101, 0, 0, 0, 1, HELPMODE_HUB, 0},
    {"documents", 199, 0, 0, 0, 1, HELPMODE_HUB, 0},
};

// The guard is half a second of what the player saw, at whatever rate the
// monitor and the machine give the loop: down to a frame that takes a second
// to draw.
const double FRAME_RATES[] = {1, 1000.0 / 600, 20, 60, 144};
const double SLOW_RATES[] = {1000.0 / 600, 1};
// The tick the menu is entered at: an ordinary one, and one from which the
// 32-bit clock wraps round to 0 while the menu settles.
const unsigned int START_TICKS[] = {10000, 0u - 1200};

std::string atRate(double fps) { return ", frames of " + std::to_string(std::lround(1000 / fps)) + " ms"; }

TEST_F(FrontendTest, EscapeQuitsFromTheMenuOnceItsButtonsHaveShownHalfASecond) {
    // A press just after the buttons appeared is taken for the tail of what
    // brought them; one too early is ignored, and the wait goes on from when
    // they were first on screen.
    const unsigned int SETTLE = MAINMENU_ESCAPE_SETTLE_MS;
    const struct {
        const char* name;
        unsigned int first; // ms after the buttons were on screen
        int quits;
        unsigned int second; // a later press, 0 for none
    } cases[] = {
        {"at once", 0, 0, SETTLE},
        {"a millisecond before half a second", SETTLE - 1, 0, SETTLE},
        {"half a second", SETTLE, 1, 0},
        {"0.2 s, then 0.6 s", 200, 0, 600},
        {"0.4 s, then 0.5 s", 400, 0, SETTLE},
    };
    for (unsigned int start : START_TICKS)
        for (double fps : FRAME_RATES)
            for (const auto& c : cases) {
                SCOPED_TRACE(c.name + atRate(fps) + ", from tick " + std::to_string(start));
                setFrameRate(fps);
                g_now = start;
                MAIN_MODE = 3;
                MAINMODE_JUSTCHANGED = 1;
                REQUEST_QUITAPP = 0;
                inputReset();
                ASSERT_EQ(step(), 0);
                ASSERT_NE(GUISystem.find(202), nullptr);
                const unsigned int shown = g_now; // the first frame's presentation
                EXPECT_EQ(arrive(escapePressAt(shown + c.first)), c.quits);
                if (!c.second) continue;
                EXPECT_EQ(arrive(escapePressAt(shown + c.second)), 1);
            }
}

TEST_F(FrontendTest, OnSlowFramesEscapeCountsFromWhenTheMenuWasOnScreen) {
    // The menu's first frame is drawn from `drawn` on and is on screen a
    // frame later: a press that arrived before that (drained before the
    // frame or while it was drawn), or within half a second after, is no
    // answer to the menu.
    const struct {
        const char* name;
        double framesAfter; // the press's arrival, in frames after `drawn`
        int ms;             // and ms after that
        int quits;
    } presses[] = {
        {"drained before the menu's first frame", 0, 0, 0},
        {"just after its drawing began", 0, 1, 0},
        {"halfway through its drawing", 0.5, 0, 0},
        {"a millisecond before it was on screen", 1, -1, 0},
        {"as it came on screen", 1, 0, 0},
        {"0.499 s after it was on screen", 1, 499, 0},
        {"0.5 s after it was on screen", 1, 500, 1},
        {"0.7 s after it was on screen", 1, 700, 1},
    };
    // Ways into the menu that leave its first frame to the next pass.
    const struct {
        const char* name;
        int fromLogo;
    } entries[] = {{"from the intro", 0}, {"from the logo skipped with Space", 1}};
    for (unsigned int start : START_TICKS)
        for (double fps : SLOW_RATES)
            for (const auto& in : entries)
                for (const auto& p : presses) {
                    SCOPED_TRACE(std::string(in.name) + ", " + p.name + atRate(fps) + ", from tick " +
                                 std::to_string(start));
                    setFrameRate(fps);
                    // The logo's own 4 seconds are not counted across the wrap.
                    if (in.fromLogo && start != START_TICKS[0]) continue;
                    g_now = start;
                    REQUEST_QUITAPP = 0;
                    inputReset();
                    MAINMODE_JUSTCHANGED = 1;
                    MAIN_MODE = in.fromLogo ? 1 : 3;
                    if (in.fromLogo) {
                        ASSERT_EQ(step(), 0);
                        ASSERT_EQ(step({key(SDL_KEYDOWN, SDLK_SPACE), key(SDL_KEYUP, SDLK_SPACE)}), 0);
                        ASSERT_EQ(step(), 0);
                        ASSERT_EQ(MAIN_MODE, 3);
                    }
                    const unsigned int drawn = g_now;
                    const unsigned int arrival = drawn + (unsigned int)(std::lround(p.framesAfter * 1000 / fps) + p.ms);
                    const int quit = arrive(escapePressAt(arrival)) || steps(framesIn(2000));
                    EXPECT_EQ(quit, p.quits);
                    EXPECT_EQ(MAIN_MODE, 3);
                }
}

TEST_F(FrontendTest, EscapeHeldIntoTheMenuQuitsOnlyHalfASecondAfterItIsLetGo) {
    // Down since before the buttons appeared (the press that closed a page
    // or skipped the logo, kept down), held five seconds with the keyboard
    // repeating it, then let go: only a press half a second after that quits.
    const struct {
        const char* name;
        int fromLogo;
    } entries[] = {{"from the hall of fame", 0}, {"from the logo", 1}};
    const struct {
        const char* name;
        int asPairs;
    } repeats[] = {{"repeated", 0}, {"repeated as releases and presses at one instant", 1}};
    const unsigned int SETTLE = MAINMENU_ESCAPE_SETTLE_MS;
    for (unsigned int start : START_TICKS)
        for (double fps : FRAME_RATES)
            for (const auto& in : entries)
                for (const auto& r : repeats) {
                    SCOPED_TRACE(std::string(in.name) + ", " + r.name + atRate(fps) + ", from tick " +
                                 std::to_string(start));
                    setFrameRate(fps);
                    g_now = start - 5000; // the let-go comes 5 s later
                    if (in.fromLogo) {
                        REQUEST_QUITAPP = 0;
                        inputReset();
                        MAIN_MODE = 1;
                        MAINMODE_JUSTCHANGED = 1;
                        ASSERT_EQ(step(), 0);
                    } else {
                        showPage(MENU_PAGES[7]);
                    }
                    const unsigned int letGo = g_now + 10 * SETTLE;
                    EXPECT_EQ(arrive(escapeHeld(g_now, letGo, r.asPairs)), 0);
                    EXPECT_EQ(MAIN_MODE, 3);
                    EXPECT_NE(GUISystem.find(202), nullptr);
                    std::vector<SDL_Event> early;
                    escapePressAt(early, letGo + 100);
                    escapePressAt(early, letGo + SETTLE - 1);
                    EXPECT_EQ(arrive(early), 0);
                    EXPECT_EQ(arrive(escapePressAt(letGo + SETTLE)), 1);
                }
}

TEST_F(FrontendTest, EscapeHeldOnAPageStepsBackOnceAndNeverQuits) {
    for (int asPairs : {0, 1})
        for (const MenuPageCase& p : MENU_PAGES) {
            SCOPED_TRACE(std::string(p.name) + (asPairs ? ", repeated as releases and presses" : ""));
            showPage(p);
            // Held well past the settling: the keyboard repeats it every frame.
            EXPECT_EQ(step({key(SDL_KEYDOWN, SDLK_ESCAPE)}), 0);
            EXPECT_EQ(holdEscape(framesIn(3 * MAINMENU_ESCAPE_SETTLE_MS), asPairs), 0);
            EXPECT_EQ(step({key(SDL_KEYUP, SDLK_ESCAPE)}), 0);
            EXPECT_EQ(steps(3), 0);
            expectBack(p);
        }
}

TEST_F(FrontendTest, QuickDoubleEscapeOnAPageNeverQuits) {
    // The first press steps back and the second arrives 0.1 s, 0.3 s or
    // just under half a second later: in the same drawing or a later one,
    // whichever moment of the frame after the page was on screen the first
    // came in (the last moment is 50 ms before that frame's drawing ends,
    // the release with it).
    const unsigned int gaps[] = {100, 300, MAINMENU_ESCAPE_SETTLE_MS - 1};
    const double moments[] = {0, 0.5, 1};
    for (double fps : FRAME_RATES)
        for (unsigned int gap : gaps)
            for (double moment : moments)
                for (const MenuPageCase& p : MENU_PAGES) {
                    SCOPED_TRACE(std::string(p.name) + ", " + std::to_string(gap) + " ms apart from " +
                                 std::to_string(moment) + " of a frame" + atRate(fps));
                    setFrameRate(fps);
                    showPage(p);
                    const long late = moment == 1 ? 50 : 0;
                    const unsigned int first =
                        g_now + (unsigned int)std::max(0L, std::lround(moment * 1000 / fps) - late);
                    std::vector<SDL_Event> presses;
                    escapePressAt(presses, first);
                    escapePressAt(presses, first + gap);
                    EXPECT_EQ(arrive(presses), 0);
                    EXPECT_EQ(steps(framesIn(2 * MAINMENU_ESCAPE_SETTLE_MS)), 0);
                    EXPECT_EQ(MAIN_MODE, 3);
                }
}

TEST_F(FrontendTest, AfterTenHoursOfDriftingClocksEscapeStillCountsFromWhenTheMenuWasOnScreen) {
    // The X server's clock runs 500 ppm fast or slow against the game's for
    // ten hours of play (18 s apart by then), the pointer moving now and then
    // and read at the next drain, however slow the frames. Then a page is
    // closed with Escape, and Escape is pressed again 0.3 s or 0.7 s after
    // the buttons were on screen: only the second is an answer to them.
    const double drifts[] = {500e-6, -500e-6};
    const double rates[] = {1000.0 / 16, 1000.0 / 600, 1};
    const struct {
        unsigned int after;
        int quits;
    } presses[] = {{300, 0}, {700, 1}};
    const unsigned int HOURS10 = 10u * 3600 * 1000;
    for (double drift : drifts)
        for (double fps : rates)
            for (const auto& p : presses) {
                SCOPED_TRACE(std::to_string(std::lround(drift * 1e6)) + " ppm, Escape " + std::to_string(p.after) +
                             " ms after the buttons" + atRate(fps));
                setFrameRate(fps);
                g_now = 10000;
                g_serverFrom = g_now;
                g_drift = drift;
                showPage(MENU_PAGES[7]);
                // The pointer moves every 0.4 to 1.6 s, each motion read at
                // the first drain after it.
                unsigned int seed = 7, happened = g_now;
                const unsigned int frame = (unsigned int)std::lround(g_frameMs), end = g_now + HOURS10;
                while (happened < end) {
                    seed = seed * 1103515245u + 12345u;
                    happened += 400 + (seed >> 16) % 1200;
                    const unsigned int read = (happened + frame - 1) / frame * frame;
                    inputServerEventTick(serverTime(happened), read);
                }
                g_now = (happened + frame - 1) / frame * frame;
                g_clockMs = 0;
                ASSERT_EQ(pressEscape(), 0);
                ASSERT_NE(GUISystem.find(202), nullptr) << "the buttons are back";
                const unsigned int shown = g_now; // their first frame's presentation
                EXPECT_EQ(arrive(escapePressAt(shown + p.after)) || steps(framesIn(1500)), p.quits);
            }
}

TEST_F(FrontendTest, EscapeInAHelpArticleOrOnThePerksStepsBackAsBackspaceOrBackDoes) {
    const struct {
        const char* name;
        int key, backId; // a key, or the page's Back button when 0
    } ways[] = {{"Escape", SDLK_ESCAPE, 0}, {"Backspace", SDLK_BACKSPACE, 0}, {"Back", 0, HELP_ID_BACK}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.name);
        showPage(MENU_PAGES[5]); // the help article
        if (w.key)
            step({key(SDL_KEYDOWN, w.key), key(SDL_KEYUP, w.key)});
        else
            clickButton(w.backId);
        steps(2);
        expectBack(MENU_PAGES[5]);
    }
    // The perks have no Backspace: Escape and their Back.
    for (int byKey : {1, 0}) {
        SCOPED_TRACE(byKey ? "Escape" : "Back");
        showPage(MENU_PAGES[8]);
        if (byKey)
            pressEscape();
        else
            clickButton(998);
        steps(2);
        expectBack(MENU_PAGES[8]);
    }
}

TEST_F(FrontendTest, EveryPageComesBackToTheMenu) {
    // The new-game pages (2, 20, 21) have their own Back buttons, tested with the set-up screens.
    // The Load, Credits and Options window's Back is 90 (its tabs take 1..4); the hall of
    // fame closes through its page frame's close button (100), which leaves MM_MODE 0.
    const struct {
        int page, back, after;
    } pages[] = {{3, 90, 1}, {7, 90, 1}, {8, 90, 1}, {9, 100, 1}, {10, 100, 0}, {100, 1, 1}, {101, 1, 1}, {199, 1, 1}};
    MAIN_MODE = 3;
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        MM_MODE = p.page;
        if (p.page == 9) H_MODE = 900;
        noInput();
        frame();
        EXPECT_EQ(GUISystem.find(202), nullptr); // the page replaces the buttons
        // The help hub has no Back: its frame's close button hands back
        // through MM_MODE 0, which the next frame turns into the buttons.
        clickButton(p.back);
        if (p.page == 9 && MM_MODE == 0) frame();
        EXPECT_EQ(MM_MODE, p.after);
    }
    H_MODE = 0;
}

TEST_F(FrontendTest, OpenConfirmationBoxMasksTheMenu) {
    MAIN_MODE = 3;
    frame();
    const CGUISystem::OButton exitButton = *GUISystem.find(230);
    CB_MODE = 1;
    clickAt(exitButton.x + 10, exitButton.y + 10);
    frame();
    EXPECT_EQ(REQUEST_QUITAPP, 0);
    EXPECT_EQ(MOUSECLICKED, 1); // given back after the page
    EXPECT_EQ(GUISystem.freezemode, 0);
    EXPECT_EQ(CB_MODE, 1);
    clickButton(2); // the box's No
    EXPECT_EQ(CB_MODE, 0);
}

TEST_F(FrontendTest, EndScreensReturnToTheMenuOrResume) {
    // Both victory buttons share id 1; the second sits one row (30 + 2) below the first.
    struct {
        const char* name;
        int screen, rowsAboveLast, mainmode, resumed;
    } cases[] = {{"game over", 5, 0, 3, 0}, {"the end", 6, 1, 3, 0}, {"play on", 6, 0, 4, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MAIN_MODE = c.screen;
        MAINMODE_JUSTCHANGED = 1;
        Game.continueaftervictory = 0;
        noInput();
        frame();
        EXPECT_EQ(MAINMODE_JUSTCHANGED, 0);
        ASSERT_NE(GUISystem.find(1), nullptr);
        const CGUISystem::OButton last = *GUISystem.find(1);
        clickAt(last.x + 2, last.y + 2 - 32 * c.rowsAboveLast);
        frame();
        noInput();
        EXPECT_EQ(MAIN_MODE, c.mainmode);
        EXPECT_EQ(Game.continueaftervictory, c.resumed);
    }
}

TEST_F(FrontendTest, GameplaySettingsFromConfig) {
    TempWorkDir::writeFile("config.ini", "[gameplay]\ntestermode=1\nshowfps=1\nquickexit=1\n");
    Settings.devexploreall = 7;
    mainReloadSettings();
    EXPECT_EQ(Settings.testermode, 1);
    EXPECT_EQ(Settings.showfps, 1);
    EXPECT_EQ(Settings.quickexit, 1);
    EXPECT_EQ(Settings.devexploreall, 0);
    EXPECT_EQ(Settings.autosavefrequency, 5);
    TempWorkDir::writeFile("config.ini", "[gameplay]\nautosave=0\n");
    mainReloadSettings();
    EXPECT_EQ(Settings.autosavefrequency, 0);
    EXPECT_EQ(Settings.testermode, 0);
}

TEST_F(FrontendTest, DeveloperReloadKeys) {
    TempWorkDir::writeFile("data/dev_variable.ini", "[variables_float]\nvar1=2.5\n[switch]\nswitch3=4\n");
    colorSelect("anything");
    DEVMODE_AUTORELOAD = 0;
    SIMPLEKEY = SDLK_F12;
    devMainMenu_AllowRerloadVariables();
    EXPECT_FLOAT_EQ(DEV_VAR1, 2.5f);
    EXPECT_EQ(DEV_SWITCH3, 4);
    EXPECT_TRUE(ColorEngine.ColorList.empty());

    SIMPLEKEY = SDLK_F11; // a player's F11 (full screen elsewhere) reloads nothing
    devMainMenu_AllowRerloadVariables();
    EXPECT_EQ(DEVMODE_AUTORELOAD, 0);
    EDIT_MODE = 1; // the developer's: auto-reload on, every frame reloads
    devMainMenu_AllowRerloadVariables();
    EXPECT_EQ(DEVMODE_AUTORELOAD, 1);
    TempWorkDir::writeFile("data/dev_variable.ini", "[variables_float]\nvar1=3\n");
    SIMPLEKEY = 0;
    devMainMenu_AllowRerloadVariables();
    EXPECT_FLOAT_EQ(DEV_VAR1, 3.0f);
    SIMPLEKEY = SDLK_F11;
    devMainMenu_AllowRerloadVariables();
    EXPECT_EQ(DEVMODE_AUTORELOAD, 0);
    SIMPLEKEY = 0;
    EDIT_MODE = 0;
    mainReadDevVariables();
}

TEST_F(FrontendTest, OwnerReloadRereadsCrestsAndColoursOnlyAndNoReloadKeyDoesIt) {
    TempWorkDir::writeFile("data/owner.ini",
                           "[1]\nname=Edited\ncrest=crest/new.png\ncrestfixedcolors=1\nr=10\ng=20\nb=30\n");
    Owner[1].setName("Kept");
    Owner[1].setCrestfilename("crest/old.png");
    Owner[2].r = 99;
    // The owners are records of the running game: the reload keys keep them.
    for (int key : {SDLK_F12, SDLK_F10}) {
        SIMPLEKEY = key;
        devMainMenu_AllowRerloadVariables();
    }
    SIMPLEKEY = 0;
    EXPECT_STREQ(Owner[1].crestfilename, "crest/old.png");
    EXPECT_EQ(Owner[2].r, 99);
    devReloadOwner(); // the developer panel's button
    EXPECT_STREQ(Owner[1].crestfilename, "crest/new.png");
    EXPECT_EQ(Owner[1].crestfixedcolors, 1);
    EXPECT_EQ(Owner[1].r, 10);
    EXPECT_EQ(Owner[1].g, 20);
    EXPECT_EQ(Owner[1].b, 30);
    EXPECT_STREQ(Owner[1].name, "Kept"); // only crests and colours are re-read
    EXPECT_EQ(Owner[2].r, 0);            // a missing section reads as 0
}

TEST_F(FrontendTest, BackgroundNamesStayInTheBackgroundFolder) {
    struct {
        const char* value;
        const char* name;
    } cases[] = {{"menu.png", "menu.png"}, {"sub/menu.png", "sub/menu.png"},
                 {"../../config.ini", ""}, {"/etc/passwd", ""},
                 {"a\\b.png", ""},         {"", ""}};
    std::filesystem::create_directories("data/images/background");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TempWorkDir::writeFile("data/images/background/backgroundset.ini",
                               std::string("[background]\nmenu=") + c.value + "\n");
        char out[256] = "stale";
        mainmenuReadBackgroundName("menu", out);
        EXPECT_STREQ(out, c.name);
    }
}

TEST_F(FrontendTest, RescaleSwitchRecomputesTheLogicalScreen) {
    Config.realscreenwidth = 1024;
    Config.realscreenheight = 768;
    Settings.rescaledui140 = 1;
    mainmenuSwitchRescaleUI();
    EXPECT_FLOAT_EQ(Config.screenscale, 1.4f);
    EXPECT_EQ(Config.screenwidth, 732);
    Settings.rescaledui140 = 0;
    mainmenuSwitchRescaleUI();
    EXPECT_FLOAT_EQ(Config.screenscale, 1.0f);
    EXPECT_EQ(Config.screenwidth, 1024);
}

} // namespace
