// The event drain into the input globals, the held-key table, the mouse
// factor of the enlarged interface, and the start-up settings that guard
// against hand-edited values.
#include "engine/ini.h"
#include "engine/input.h"
#include "spine/mainloop.h"
#include "tests/engine/event_fixtures.h"
#include "tests/engine/syswm_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace eventfixture;

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        inputReset();
        Config.screenscale = 1.0f;
    }
    void TearDown() override { Config.screenscale = 1.0f; }
};

struct DrainCase {
    const char* name;
    std::vector<SDL_Event> events;
    int quit, simplekey, rawkey, held, mousebutton, clicked, startx, starty, wheel;
};

TEST_F(InputTest, OneDrainLeavesTheTabledState) {
    // clang-format off
    const DrainCase cases[] = {
        {"key pressed and released between frames", {key(SDL_KEYDOWN, SDLK_a), key(SDL_KEYUP, SDLK_a)},
         0, SDLK_a, 0, 0, 0, 0, 0, 0, 0},
        {"key still held", {key(SDL_KEYDOWN, SDLK_a)}, 0, SDLK_a, SDLK_a, 1, 0, 0, 0, 0, 0},
        {"left, right, left released",
         {motion(10, 20), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
          button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)},
         0, 0, 0, 0, 0, 1, 10, 20, 0},
        {"right click", {button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT)},
         0, 0, 0, 0, 0, 3, 0, 0, 0},
        {"middle button moves only the start",
         {motion(30, 40), button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE), motion(50, 60),
          button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE)},
         0, 0, 0, 0, 0, 0, 30, 40, 0},
        {"two wheel events keep the last", {wheel(3), wheel(-1)}, 0, 0, 0, 0, 0, 0, 0, 0, -1},
        {"a held letter's repeat types it again", {keyRepeat(SDLK_a)}, 0, SDLK_a, SDLK_a, 1, 0, 0, 0, 0, 0},
        {"a held Escape's repeat is no press", {key(SDL_KEYDOWN, SDLK_b), keyRepeat(SDLK_ESCAPE)},
         0, SDLK_b, SDLK_ESCAPE, 0, 0, 0, 0, 0, 0},
        {"quit still drains the rest", {quitEvent(), key(SDL_KEYDOWN, SDLK_b)}, 1, SDLK_b, SDLK_b, 0, 0, 0, 0, 0, 0},
    };
    // clang-format on
    for (const DrainCase& c : cases) {
        SCOPED_TRACE(c.name);
        inputReset();
        EXPECT_EQ(mainDrainEventList(c.events, 0), c.quit);
        EXPECT_EQ(SIMPLEKEY, c.simplekey);
        EXPECT_EQ(SIMPLERAWKEY, c.rawkey);
        EXPECT_EQ(checkKey(SDLK_a), c.held);
        EXPECT_EQ(MOUSEBUTTON, c.mousebutton);
        EXPECT_EQ(MOUSECLICKED, c.clicked);
        EXPECT_EQ(MOUSECLICKEDSTARTX, c.startx);
        EXPECT_EQ(MOUSECLICKEDSTARTY, c.starty);
        EXPECT_EQ(MOUSEWHEEL, c.wheel);
    }
}

SDL_Event keyAt(Uint32 type, SDL_Keycode code, Uint32 tick) {
    SDL_Event e = key(type, code);
    e.key.timestamp = tick;
    return e;
}

// A key event as SDL hands it over: dated by the X server's time of it,
// or stamped by SDL alone when it read it.
struct CPolledKey {
    CPolledKey(const SDL_Event& e, bool dated = true) : e(e), dated(dated) {}
    SDL_Event e;
    bool dated;
};
CPolledKey undated(const SDL_Event& e) { return CPolledKey(e, false); }

// The key events as the input takes them from SDL's queue, each read at the
// tick it happened at: a dated key is preceded by the X server's event it
// was made of (the server's clock 500000 ms ahead).
std::vector<SDL_Event> takenAsPolled(const std::vector<CPolledKey>& keys) {
    using namespace syswmfixture;
    std::vector<SDL_Event> queue;
    for (const CPolledKey& k : keys) {
        const unsigned int tick = k.e.key.timestamp;
        if (k.dated)
            inputTakeEvent(queue, xEvent(k.e.type == SDL_KEYDOWN ? X_KEYPRESS : X_KEYRELEASE, tick + 500000, tick));
        inputTakeEvent(queue, k.e);
    }
    return queue;
}

TEST_F(InputTest, AReleaseAndAPressOfAKeyAtOneInstantAreItsRepeat) {
    // X reports a held key's auto-repeat as a release and a new press at
    // the same instant of the server's clock: the key stays held, the
    // release is no let-go and the press is a repeat (Escape's does nothing,
    // a letter's types again). SDL's own stamp is when it read them: a
    // release and a press read together are a real second press. The drain
    // records when the key of SIMPLEKEY arrived and when each key was let go.
    const struct {
        const char* name;
        std::vector<CPolledKey> events;
        int simplekey;
        unsigned int simplekeytick;
        int typed, heldEscape, heldA;
        unsigned int escapeLetGo;
    } cases[] = {
        {"Escape released and pressed at 40",
         {keyAt(SDL_KEYDOWN, SDLK_ESCAPE, 7), keyAt(SDL_KEYUP, SDLK_ESCAPE, 40), keyAt(SDL_KEYDOWN, SDLK_ESCAPE, 40)},
         SDLK_ESCAPE,
         7,
         2,
         1,
         0,
         0},
        {"only the pair, Escape held since an earlier drain",
         {keyAt(SDL_KEYUP, SDLK_ESCAPE, 40), keyAt(SDL_KEYDOWN, SDLK_ESCAPE, 40)},
         0,
         0,
         1,
         1,
         0,
         0},
        {"a letter's pair types it again",
         {keyAt(SDL_KEYUP, SDLK_a, 40), keyAt(SDL_KEYDOWN, SDLK_a, 40)},
         SDLK_a,
         40,
         1,
         1,
         1,
         0},
        {"released at 40, pressed at 41: a new press",
         {keyAt(SDL_KEYUP, SDLK_ESCAPE, 40), keyAt(SDL_KEYDOWN, SDLK_ESCAPE, 41)},
         SDLK_ESCAPE,
         41,
         1,
         1,
         0,
         40},
        {"another key's press between",
         {keyAt(SDL_KEYUP, SDLK_ESCAPE, 40), keyAt(SDL_KEYDOWN, SDLK_a, 40), keyAt(SDL_KEYDOWN, SDLK_ESCAPE, 40)},
         SDLK_ESCAPE,
         40,
         2,
         1,
         1,
         40},
        {"another key's press at the instant of a release",
         {keyAt(SDL_KEYUP, SDLK_ESCAPE, 40), keyAt(SDL_KEYDOWN, SDLK_a, 40)},
         SDLK_a,
         40,
         1,
         0,
         1,
         40},
        {"a press, then its release at the same instant",
         {keyAt(SDL_KEYDOWN, SDLK_ESCAPE, 40), keyAt(SDL_KEYUP, SDLK_ESCAPE, 40)},
         SDLK_ESCAPE,
         40,
         1,
         0,
         0,
         40},
        {"released and pressed at 40 by SDL's stamp alone: a second press",
         {keyAt(SDL_KEYDOWN, SDLK_ESCAPE, 7), undated(keyAt(SDL_KEYUP, SDLK_ESCAPE, 40)),
          undated(keyAt(SDL_KEYDOWN, SDLK_ESCAPE, 40))},
         SDLK_ESCAPE,
         40,
         2,
         1,
         0,
         40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inputReset();
        EngineKeyboard.setKey(SDLK_ESCAPE); // held since an earlier drain
        EngineKeyboard.setKey(SDLK_a);
        EngineKeyboard.unsetKey(SDLK_a);
        mainDrainEventList(takenAsPolled(c.events), 0);
        EXPECT_EQ(SIMPLEKEY, c.simplekey);
        EXPECT_EQ(inputSimpleKeyTick(), c.simplekeytick);
        EXPECT_EQ((int)TYPEDKEYS.size(), c.typed);
        EXPECT_EQ(checkKey(SDLK_ESCAPE), c.heldEscape);
        EXPECT_EQ(checkKey(SDLK_a), c.heldA);
        EXPECT_EQ(EngineKeyboard.letGoAt(SDLK_ESCAPE), c.escapeLetGo);
    }
}

TEST_F(InputTest, NextDrainClearsPerFrameInputAndKeepsTheRest) {
    mainDrainEventList({motion(100, 200), key(SDL_KEYDOWN, SDLK_x), wheel(2), button(SDL_MOUSEBUTTONDOWN, 1),
                        button(SDL_MOUSEBUTTONUP, 1)},
                       0);
    mainDrainEventList({motion(110, 210)}, KMOD_LSHIFT);
    EXPECT_EQ(SIMPLEKEY, 0);
    EXPECT_EQ(SIMPLERAWKEY, SDLK_x); // not reset per frame
    EXPECT_EQ(MOUSECLICKED, 0);
    EXPECT_EQ(MOUSEWHEEL, 0);
    EXPECT_EQ(SIMPLEKEYMOD, KMOD_LSHIFT);
    EXPECT_EQ(LASTMOUSEX, 100);
    EXPECT_EQ(LASTMOUSEY, 200);
    EXPECT_EQ(MOUSEX, 110);
    EXPECT_EQ(checkKey(SDLK_x), 1);
    EXPECT_TRUE(TYPEDKEYS.empty());
}

TEST_F(InputTest, EveryKeyOfADrainIsQueuedWithItsOwnModifiers) {
    SDL_Event shifted = key(SDL_KEYDOWN, SDLK_n);
    shifted.key.keysym.mod = KMOD_LSHIFT;
    mainDrainEventList({key(SDL_KEYDOWN, SDLK_LSHIFT), shifted, key(SDL_KEYUP, SDLK_n), key(SDL_KEYUP, SDLK_LSHIFT),
                        key(SDL_KEYDOWN, SDLK_e), key(SDL_KEYDOWN, SDLK_e), key(SDL_KEYUP, SDLK_e),
                        key(SDL_KEYDOWN, SDLK_w)},
                       0);
    ASSERT_EQ(TYPEDKEYS.size(), 5u);
    const int keys[] = {SDLK_LSHIFT, SDLK_n, SDLK_e, SDLK_e, SDLK_w};
    for (size_t i = 0; i < 5; i++) EXPECT_EQ(TYPEDKEYS[i].key, keys[i]) << i;
    EXPECT_EQ(TYPEDKEYS[1].mod, KMOD_LSHIFT);
    EXPECT_EQ(TYPEDKEYS[2].mod, 0);
    EXPECT_EQ(SIMPLEKEY, SDLK_w); // the rest of the game still sees the last key only
    EXPECT_EQ(SIMPLEKEYMOD, 0);
}

TEST_F(InputTest, TypedTextIsQueuedOneCharacterAtATimeInOrderWithTheKeys) {
    // "N" then "für" as one text event (an input method may send several
    // characters at once), Backspace, then malformed UTF-8: a lone
    // continuation byte and a lead byte cut short by an ASCII letter.
    SDL_Event shifted = key(SDL_KEYDOWN, SDLK_n);
    shifted.key.keysym.mod = KMOD_LSHIFT;
    mainDrainEventList({shifted, textInput("N"), textInput("f\xC3\xBCr"), key(SDL_KEYDOWN, SDLK_BACKSPACE),
                        textInput("\x80"), textInput("\xE2\x82z"), textInput("\xF0\x9F\x98\x80")},
                       0);
    const struct {
        int key;
        unsigned int ch;
    } want[] = {{SDLK_n, 0},         {0, 'N'},    {0, 'f'},    {0, 0xFC}, {0, 'r'},
                {SDLK_BACKSPACE, 0}, {0, 0xFFFD}, {0, 0xFFFD}, {0, 'z'},  {0, 0x1F600}};
    ASSERT_EQ(TYPEDKEYS.size(), sizeof want / sizeof want[0]);
    for (size_t i = 0; i < TYPEDKEYS.size(); i++) {
        EXPECT_EQ(TYPEDKEYS[i].key, want[i].key) << i;
        EXPECT_EQ(TYPEDKEYS[i].ch, want[i].ch) << i;
    }
    EXPECT_EQ(TYPEDKEYS[0].mod, KMOD_LSHIFT);
    EXPECT_EQ(SIMPLEKEY, SDLK_BACKSPACE); // text moves none of the key globals
}

// SDL stamps an event when it reads it from the X server, which a slow
// frame does late: the server's own time dates a key by when it was pressed.
// The two clocks' offset is the least gap seen lately (nothing is read
// before it happens), so a key is never dated past when it was read, and
// only the server's real input counts (another client's event carries any
// time).
TEST_F(InputTest, AKeyIsDatedByTheXServersTimeOfItNotByWhenItWasRead) {
    using namespace syswmfixture;
    const unsigned int S = 500000, T = 0xFFFFFF00u; // the server's clock, and the game's near its wrap
    const struct {
        const char* name;
        std::vector<SDL_Event> polled; // as SDL gives them, window-system events before what they made
        unsigned int simplekeytick;
    } cases[] = {
        {"read at once", {xEvent(X_KEYPRESS, S, T), keyAt(SDL_KEYDOWN, SDLK_ESCAPE, T)}, T},
        {"read 900 ms late after a prompt motion",
         {xEvent(X_MOTION, S, T), xEvent(X_KEYPRESS, S + 100, T + 1000), keyAt(SDL_KEYDOWN, SDLK_ESCAPE, T + 1000)},
         T + 100},
        {"the first event read late: no earlier than read",
         {xEvent(X_KEYPRESS, S + 100, T + 1000), keyAt(SDL_KEYDOWN, SDLK_ESCAPE, T + 1000)},
         T + 1000},
        {"a sent event's time is not taken",
         {xEvent(X_MOTION, S + 5000, T, 1), xEvent(X_KEYPRESS, S + 100, T + 1000),
          keyAt(SDL_KEYDOWN, SDLK_ESCAPE, T + 1000)},
         T + 1000},
        {"the key event that follows another event is SDL's stamp",
         {xEvent(X_MOTION, S, T), xEvent(X_KEYPRESS, S + 100, T + 1000), xEvent(X_EXPOSE, 0, T + 1000),
          keyAt(SDL_KEYDOWN, SDLK_ESCAPE, T + 1000)},
         T + 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        inputReset();
        std::vector<SDL_Event> queue;
        for (const SDL_Event& e : c.polled) inputTakeEvent(queue, e);
        ASSERT_EQ(queue.size(), 1u) << "window-system events are drained as nothing";
        mainDrainEventList(queue, 0);
        EXPECT_EQ(SIMPLEKEY, SDLK_ESCAPE);
        EXPECT_EQ(inputSimpleKeyTick(), c.simplekeytick);
    }
}

TEST_F(InputTest, HeldKeyTableKeepsOneRecordPerKey) {
    EXPECT_EQ(checkKey(SDLK_UP), 0);
    EngineKeyboard.unsetKey(SDLK_UP); // a release never seen pressed still adds a record
    EngineKeyboard.setKey(SDLK_UP);
    EngineKeyboard.setKey(SDLK_DOWN);
    EngineKeyboard.setKey(SDLK_UP);
    ASSERT_EQ(EngineKeyboard.keystatus.size(), 2u);
    EXPECT_EQ(EngineKeyboard.keystatus[0].key, SDLK_UP);
    EXPECT_EQ(checkKey(SDLK_UP), 1);
    EngineKeyboard.unsetKey(SDLK_UP);
    EXPECT_EQ(checkKey(SDLK_UP), 0);
    EXPECT_EQ(checkKey(SDLK_DOWN), 1);
}

TEST_F(InputTest, MouseFactorFollowsTheInterfaceScale) {
    struct {
        float scale;
        int in, out;
    } cases[] = {{1.0f, 1000, 1000}, {1.4f, 1000, 714}, {1.4f, 1024, 732},
                 {1.25f, 1000, 800}, {2.0f, 1000, 500}, {1.39f, 1000, 1000} /* 1.39f lies below 1.39 */,
                 {1.4f, 100, 71},    {1.3f, 1000, 1000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        EXPECT_EQ(inputScaleMouse(c.in, c.scale), c.out);
        Config.screenscale = c.scale;
        mainDrainEventList({motion(c.in, c.in)}, 0);
        EXPECT_EQ(MOUSEX, c.out);
        EXPECT_EQ(MOUSEY, c.out);
    }
}

TEST_F(InputTest, ResizeStoresTheWindowSizeUnlessFullscreen) {
    const int8_t fullscreen = Config.fullscreen;
    const int w = Config.realscreenwidth, h = Config.realscreenheight;
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    e.window.data1 = 1280;
    e.window.data2 = 900;
    Config.fullscreen = 1;
    mainDrainEventList({e}, 0);
    EXPECT_EQ(Config.realscreenwidth, w);
    Config.fullscreen = 0;
    // A size below the smallest supported one (a window manager that ignores
    // the window's minimum) is held at that size on each side.
    const struct {
        int w, h, keptw, kepth;
    } sizes[] = {{1280, 900, 1280, 900}, {800, 600, 1024, 768}, {1024, 700, 1024, 768}, {640, 900, 1024, 900}};
    for (const auto& s : sizes) {
        e.window.data1 = s.w;
        e.window.data2 = s.h;
        mainDrainEventList({e}, 0);
        EXPECT_EQ(Config.realscreenwidth, s.keptw) << s.w << "x" << s.h;
        EXPECT_EQ(Config.realscreenheight, s.kepth) << s.w << "x" << s.h;
        EXPECT_EQ(Config.screenwidth, s.keptw); // logical size follows at scale 1.0
    }
    Config.fullscreen = fullscreen;
    Config.realscreenwidth = w;
    Config.realscreenheight = h;
}

TEST(StartupSettings, EightBitSettingsKeepTheirMeaning) {
    TempWorkDir dir;
    TempWorkDir::writeFile("config.ini", "[audio]\nmute=-1\nsoundvolume=200\nmusicvolume=-56\nmastervolume=300\n"
                                         "[screen]\nvsync=2\nlowqualitymode=256\nwidth=1280\n"
                                         "[controls]\ninvertmousewheel=256\nzoomspeed=150\n");
    mainReadAudioConfig();
    EXPECT_EQ(Config.mute, 0); // a switch out of range takes the nearest end, with a warning
    EXPECT_EQ(Config.soundvolume, 100);
    EXPECT_EQ(Config.musicvolume, 0);
    EXPECT_EQ(Config.mastervolume, 100);
    int fs, w, h;
    mainReadScreenConfig(fs, w, h);
    EXPECT_EQ(Config.vsync, 1);
    EXPECT_EQ(Config.lowqualitymode, 1);
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 768);
    EXPECT_EQ(fs, 0);
    mainReadControlsConfig();
    EXPECT_EQ(Config.invertmousewheel, 1);
    EXPECT_EQ(Config.zoomspeed, 150);
    EXPECT_EQ(Config.scrollspeed, 100);
    Config = CConfig();
}

TEST(StartupSettings, StartModeAndLoadNameAreChecked) {
    const int modes[][2] = {{0, 0}, {1, 1}, {3, 3}, {6, 6}, {7, 0}, {-1, 0}, {99, 0}};
    for (const auto& m : modes) EXPECT_EQ(mainStartModeFromConfig(m[0]), m[1]) << m[0];

    struct {
        const char* name;
        const char* path;
    } names[] = {{"autosave.sav", "data/save/autosave.sav"},
                 {"my game.sav", "data/save/my game.sav"},
                 {"", ""},
                 {"../config.ini", ""},
                 {"..", ""},
                 {"sub/game.sav", ""},
                 {"/etc/passwd", ""},
                 {"a\\b.sav", ""},
                 {"bad\nname", ""},
                 {".hidden", ""}};
    for (const auto& n : names) EXPECT_EQ(mainSavePathFromConfig(n.name), n.path) << n.name;
    EXPECT_EQ(mainSavePathFromConfig(std::string(300, 'a').c_str()), "");
}

} // namespace
