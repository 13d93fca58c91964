// The program's spine: start-up in its fixed order, the frame loop, the
// event drain into the input globals, the frame dispatch on MAIN_MODE and
// the developer reload keys; then shutdown.
#include "spine/mainloop.h"

#include "engine/audio.h"
#include "engine/configkeys.h"
#include "engine/cursor.h"
#include "engine/devswitches.h"
#include "engine/displaylook.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/inputowner.h"
#include "interface/noticebox.h"
#include "interface/screenmodes.h"
#include "model/content.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "model/savename.h"
#include "model/screenstate.h"
#include "spine/gameinit.h"
#include "spine/ingame.h"
#include "spine/screenreset.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
const char* CONFIG_FILE = "config.ini";
const char* DEVCONFIG_FILE = "devconfig.ini";
const int PACING_FRAME_MS = 16; // ~60 frames a second when the swap does not wait

// 8-bit settings keep their meaning whatever a hand-edited file holds: the
// table's ranges (switches 0..1, volumes 0..100) all fit a byte.
int8_t readByte(const char* section, const char* key) { return (int8_t)configGetInt(section, key); }
} // namespace

std::string mainSavePathFromConfig(const char* name) {
    char path[512];
    if (!savenameMakePath(name, "", path, sizeof path)) return "";
    return path;
}

int mainStartModeFromConfig(int skiptomode) { return (skiptomode >= 1 && skiptomode <= 6) ? skiptomode : 0; }

// --- Event drain ---------------------------------------------------------

void mainBeginDrain(int modstate) {
    MOUSEWHEEL = 0;
    MOUSECLICKED = 0;
    inputSetSimpleKey(0, 0);
    TYPEDKEYS.clear();
    LASTMOUSEX = MOUSEX;
    LASTMOUSEY = MOUSEY;
    SIMPLEKEYMOD = modstate;
}

int mainProcessEvent(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT: return 1;
    case SDL_KEYDOWN:
        // A held key repeats: letters, Backspace and the arrows act again on
        // every repeat, but Escape closes a window or steps a page back, and
        // held a moment too long it would close the next one too (on the
        // main menu, the game). It acts once per press.
        if (!(e.key.repeat && e.key.keysym.sym == SDLK_ESCAPE)) inputSetSimpleKey(e.key.keysym.sym, e.key.timestamp);
        SIMPLERAWKEY = e.key.keysym.sym;
        TYPEDKEYS.push_back({e.key.keysym.sym, e.key.keysym.mod});
        EngineKeyboard.setKey(e.key.keysym.sym);
        break;
    case SDL_TEXTINPUT: inputAddTypedText(e.text.text); break;
    case SDL_KEYUP:
        SIMPLERAWKEY = 0;
        EngineKeyboard.unsetKey(e.key.keysym.sym, e.key.timestamp);
        break;
    case SDL_MOUSEMOTION:
        MOUSEX = inputScaleMouse(e.motion.x, Config.screenscale);
        MOUSEY = inputScaleMouse(e.motion.y, Config.screenscale);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT || e.button.button == SDL_BUTTON_RIGHT) MOUSEBUTTON = e.button.button;
        MOUSECLICKEDSTARTX = MOUSEX;
        MOUSECLICKEDSTARTY = MOUSEY;
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
            MOUSECLICKED = 1;
            MOUSEBUTTON = 0;
        } else if (e.button.button == SDL_BUTTON_RIGHT) {
            MOUSECLICKED = 3;
            MOUSEBUTTON = 0;
        }
        break;
    case SDL_MOUSEWHEEL: MOUSEWHEEL = e.wheel.y; break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_ENTER)
            MOUSE_FOCUS = 1;
        else if (e.window.event == SDL_WINDOWEVENT_LEAVE)
            MOUSE_FOCUS = 0;
        else if (e.window.event == SDL_WINDOWEVENT_RESIZED) {
            if (Config.fullscreen) {
                Debug("[main] Window resize event ignored (because fullscreen mode is on)\n");
            } else {
                Debug("[main] Window %d resized to %dx%d\n", (int)e.window.windowID, e.window.data1, e.window.data2);
                easydrawWindowResized(e.window.data1, e.window.data2);
            }
        }
        break;
    default: break;
    }
    return 0;
}

int mainDrainEventList(const std::vector<SDL_Event>& events, int modstate) {
    mainBeginDrain(modstate);
    int quit = 0;
    for (const SDL_Event& e : events)
        if (mainProcessEvent(e)) quit = 1; // the rest of the queue is still drained
    return quit;
}

int mainDrainEvents() {
    // The whole queue first: each event is handed to the input as it is
    // polled, which dates the keys and reads a held key's repeat.
    static std::vector<SDL_Event> queue;
    queue.clear();
    const int modstate = (int)SDL_GetModState();
    SDL_Event e;
    while (SDL_PollEvent(&e)) inputTakeEvent(queue, e);
    return mainDrainEventList(queue, modstate);
}

// --- Frame --------------------------------------------------------------

void devMainMenu_AllowRerloadVariables() {
    // Reloading every frame slows every frame: a developer's key only (many
    // programs take F11 for full screen, and players press it by habit).
    if (SIMPLEKEY == SDLK_F11 && EDIT_MODE) DEVMODE_AUTORELOAD = DEVMODE_AUTORELOAD ? 0 : 1;
    if (SIMPLEKEY == SDLK_F12 || DEVMODE_AUTORELOAD) devReloadMisc();
    if (SIMPLEKEY == SDLK_F10) devReloadGFX();
}

void mainDispatchOnMode() {
    switch (MAIN_MODE) {
    case 1: runLogo(); break;
    case 2: runIntro(); break;
    case 3:
        // The menu entered (after a game, from its end screens, at start-up)
        // holds nothing of a game's screens: the map's focus of the game's
        // last frame would keep the menu's lists from the wheel and the keys.
        if (MAINMODE_JUSTCHANGED) resetGameScreens();
        runMainMenu();
        break;
    case 4: runGame(); break;
    case 5: runGameOver(); break;
    case 6: runOutro(); break;
    default: break; // not a screen: nothing is drawn
    }
}

void mainDispatchScreen() {
    // Without a window there is no context to draw into: the frame still
    // passes (the program ends after it), but no screen runs.
    const int canDraw = easydrawHasContext();
    if (canDraw) easydrawSetup2DMode();
    if (Config.devallowautoreload) devMainMenu_AllowRerloadVariables();
    if (canDraw) {
        inputownerFrameBegin();
        noticeBoxFrameBegin();
        mainDispatchOnMode();
        runNoticeBox();
        inputownerFrameEnd();
    }
}

void mainDrawScreen() {
    mainDispatchScreen();
    GUI.clearAll();
    engineNewFrame();
}

int mainFramePacingMs() {
    if (!easydrawHasContext()) return 0;
    if (Config.vsync == 0) return PACING_FRAME_MS;
    if (SDL_GL_GetSwapInterval() == 0) return PACING_FRAME_MS; // the driver refused vsync
    return 0;
}

int mainRunFrame() {
    static Uint32 frameStart = 0;
    mainDrawScreen();
    int quit = 0;
    if (SIMPLEKEY == SDLK_F9 && Config.devf9quit) quit = 1;
    if (REQUEST_QUITAPP) quit = 1;
    if (mainDrainEvents()) quit = 1;

    // A swap that does not wait for the display would let the loop spin a
    // whole core; hold each frame to about 60 a second instead.
    int pacing = quit ? 0 : mainFramePacingMs();
    Uint32 now = SDL_GetTicks();
    if (pacing > 0 && frameStart != 0 && now - frameStart < (Uint32)pacing) SDL_Delay(pacing - (now - frameStart));
    frameStart = SDL_GetTicks();
    return quit;
}

// --- Start-up and shutdown ---------------------------------------------

void mainReadScreenConfig(int& fullscreen, int& width, int& height) {
    fullscreen = configGetInt("screen", "fullscreen");
    width = configGetInt("screen", "width");
    height = configGetInt("screen", "height");
    Config.vsync = readByte("screen", "vsync");
    Config.lowqualitymode = readByte("screen", "lowqualitymode");
    Config.confinemousetowindow = readByte("screen", "confinemousetowindow");
}

void mainReadAudioConfig() {
    Config.mute = readByte("audio", "mute");
    Config.soundvolume = readByte("audio", "soundvolume");
    Config.musicvolume = readByte("audio", "musicvolume");
    Config.mastervolume = readByte("audio", "mastervolume");
}

void mainReadControlsConfig() {
    Config.zoomspeed = configGetInt("controls", "zoomspeed");
    Config.scrollspeed = configGetInt("controls", "scrollspeed");
    Config.invertmousewheel = readByte("controls", "invertmousewheel");
}

// The configured window, else the smallest one at the same mode, else safe
// mode (a 1024 x 768 window); each step is logged and the player is told.
int mainOpenWindow(int fullscreen, int width, int height) {
    if (easydrawInit(width, height, fullscreen, 1)) return 1;
    if (displaylookFound()) return 0; // no other size shows on a display that is not there
    const int minw = Config.minscreenwidth, minh = Config.minscreenheight;
    if (width != minw || height != minh) {
        Log.w("[main] The window could not be made at %dx%d; trying %dx%d.\n", width, height, minw, minh);
        if (easydrawInit(minw, minh, fullscreen, 1)) {
            noticePost("Window", "[main] The window could not be made at %dx%d; the game runs at %dx%d.\n", width,
                       height, minw, minh);
            return 1;
        }
    }
    if (Config.safemode && fullscreen == 0) return 0; // safe mode was what failed
    Log.w("[main] The window could not be made at %dx%d either; trying safe mode.\n", minw, minh);
    Config.safemode = 1;
    if (easydrawInit(1024, 768, 0, 1)) {
        noticePost("Window",
                   "[main] The window could not be made at %dx%d; the game runs in safe mode (1024x768 "
                   "window).\n",
                   width, height);
        return 1;
    }
    return 0;
}

int mainStartup(int argc, char** argv) {
    Debug("INIT\n");
    initGameVersion();
    if (argc > 1) Log.i("Main arguments=%d ", argc);
    for (int i = 1; i < argc; i++) {
        Log.i("arg%d=%s ", i, logPrintable(argv[i]).c_str());
        if (strcmp(argv[i], "safemode") == 0) Config.safemode = 1;
    }
    if (argc > 1) Log.i("\n");

    engineInit();

    EDIT_MODE = ENABLE_EDIT = iniGetInt(DEVCONFIG_FILE, "dev", "editmode", "0") != 0 ? 1 : 0;
    Config.devf9quit = iniGetInt(DEVCONFIG_FILE, "dev", "f9quit", "0") != 0 ? 1 : 0;
    Config.devallowautoreload = 1;

    int fullscreen, width, height;
    mainReadScreenConfig(fullscreen, width, height);
    if (Config.safemode) {
        Debug("SAFE MODE is ON\n");
        fullscreen = 0;
        width = 1024;
        height = 768;
    }

    easydrawSetWindowTitle((std::string(GAMENAME) + " " + GAMEVERSION).c_str());
    if (!mainOpenWindow(fullscreen, width, height)) {
        Log.e("[main] easydrawInit failed. Quit App requested.\n");
        // The player looks at the terminal the game was started from: a game
        // without a window says so there in one sentence and sets up nothing
        // more, so nothing else follows it there.
        const std::string why = displaylookSentence(GAMENAME);
        fprintf(stderr, "%s\n", why.c_str());
        Log.e("[main] %s\n", why.c_str());
        return 0;
    }
    engineNewFrame();

    cursorLoad(1, "data/images/system/mouse.png", 0, 0);
    cursorLoad(2, "data/images/system/mouse-move.png", 0, 0);
    cursorLoad(3, "data/images/system/mouse-no.png", 0, 0);
    cursorSelect(1);
    SDL_ShowCursor(1);

    // The logo is a screen like any other: its first frame starts its music
    // and its 4-second clock, so it is entered "just changed" too.
    MAINMODE_JUSTCHANGED = 1;
    int skip = configGetInt("config", "skiptomode");
    if (skip != 0) {
        // Only a mode that draws something; any other value starts at the logo.
        int mode = mainStartModeFromConfig(skip);
        if (mode) {
            MAIN_MODE = mode;
            MAINMODE_JUSTCHANGED = 1;
        } else {
            Log.w("[main] skiptomode %d is not a screen; starting at the logo.\n", skip);
        }
    }

    mainReadAudioConfig();
    audioInit();
    audioUpdateFromConfigClass();

    mainReadControlsConfig();

    tInit();
    Debug("\n\n");

    mainReadDevVariables();

    Debug("Init (sound,images,game,GUI)\n");
    initGameSound();
    initGameLoadImages();
    initGame();
    GUI.init();

    Debug("\nRUN\n");
    mainLoadFromConfig();
    return 1;
}

void mainLoadFromConfig() {
    const char* load = iniGetString(CONFIG_FILE, "config", "load", "");
    if (load && *load) {
        Debug("Load \"%s\"\n", load);
        std::string path = mainSavePathFromConfig(load);
        if (path.empty()) {
            noticePost("The game could not be loaded",
                       "[main] [config] load names no file inside data/save/; ignored.\n");
        } else {
            // A failed load reports itself (log and screen); the game starts
            // in the mode start-up chose.
            gameLoad(path.c_str());
        }
    }
}

void mainShutdown() {
    Debug("QUIT\n");
    engineQuit();
    SDL_Quit();
}

void mainRunSignals() {
    // Under a file-size limit (ulimit -f) a write past it would end the game
    // with SIGXFSZ: a log line lost, a save told as not written instead.
    signal(SIGXFSZ, SIG_IGN);
    // A peer that closes its end first (an X server dropping the game's
    // connection before reading it, a terminal pipe whose reader is gone)
    // would end the game with SIGPIPE before it could say why it has no
    // window.
    signal(SIGPIPE, SIG_IGN);
}

int mainEntry(int argc, char** argv) {
    mainRunSignals();
    return SDL_main(argc, argv);
}

int SDL_main(int argc, char** argv) {
    if (!mainStartup(argc, argv)) {
        mainShutdown();
        return 1; // no window: the program failed
    }
    while (!mainRunFrame()) {}
    mainShutdown();
    return 0;
}
