// The program's spine: start-up, the frame loop with its event drain into
// the input globals, and the frame's dispatch on MAIN_MODE.
#pragma once

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_main.h>

#include <string>
#include <vector>

// The program's entry, all that main() does: the signals of the whole run
// (mainRunSignals), then SDL_main, which SDL itself declares.
int mainEntry(int argc, char** argv);
// For the whole run, a write that cannot be made fails (EPIPE, EFBIG) and is
// handled as any failed write, instead of ending the game by SIGPIPE or
// SIGXFSZ.
void mainRunSignals();
void mainDrawScreen();
// The drawing half of a frame (projection, developer keys, the screen of
// MAIN_MODE); mainDrawScreen follows it with the frame's end.
void mainDispatchScreen();
// The screen of MAIN_MODE, one frame.
void mainDispatchOnMode();

// Start-up up to the first frame, and shutdown after the last. Start-up
// returns 0 when no window could be made: the player was told on the
// terminal, and nothing after the window was set up.
int mainStartup(int argc, char** argv);
void mainShutdown();
// The saved game named by config.ini [config] load, loaded as start-up's
// last step (a name that is not a plain file name is refused and told).
void mainLoadFromConfig();
// The [screen], [audio] and [controls] keys of config.ini into Config.
void mainReadScreenConfig(int& fullscreen, int& width, int& height);
void mainReadAudioConfig();
void mainReadControlsConfig();
// Opens the window: the configured size, else the minimum, else safe mode
// (each fallback logged and posted for the screen). 0 when none could be made.
int mainOpenWindow(int fullscreen, int width, int height);
void devMainMenu_AllowRerloadVariables();

// Start of a drain: clears the per-frame input and samples the modifier state.
void mainBeginDrain(int modstate);
// Applies one event to the input globals; returns 1 when it asks to quit.
int mainProcessEvent(const SDL_Event& e);
// One drain over a list of events in their order of arrival; returns 1 when
// one asked to quit.
int mainDrainEventList(const std::vector<SDL_Event>& events, int modstate);
// One drain of SDL's queue, read whole (each event taken by inputTakeEvent)
// and then taken as mainDrainEventList does; returns 1 when an event asked
// to quit.
int mainDrainEvents();

// The [config] load value as a path under data/save/, or "" when it is not a
// plain file name (separators, "..", control characters, too long).
std::string mainSavePathFromConfig(const char* name);
// The skiptomode value as the first MAIN_MODE, or 0 to start at the logo.
int mainStartModeFromConfig(int skiptomode);
// One frame of the loop: draw, then drain; 1 when the program should end.
int mainRunFrame();
// The shortest frame in ms when the swap does not wait for the display
// (vsync off or refused), 0 when it does.
int mainFramePacingMs();
