// The player's settings behind the Options window: which keys of config.ini
// each tab writes, the steps and limits of the +/- rows, the aspect tag of a
// display mode, and applying the pending video settings (a mode the machine
// refuses leaves the old one running and config.ini as it was).
#pragma once

#include <string>

extern const char* const OPTIONS_CONFIG_FILE; // "config.ini"

// The twelve [gameplay] keys the Gameplay tab owns, from Settings.
void optionsWriteGameplay();
// [audio] mute, soundvolume, musicvolume, mastervolume and [controls]
// zoomspeed, scrollspeed, invertmousewheel, from Config.
void optionsWriteAudioControls();
// The six [screen] keys, from Config's live video settings.
void optionsWriteScreen();

// value + delta kept within lo..hi (hi < lo: no upper limit).
int optionsStep(int value, int delta, int lo, int hi);
// One press of a volume row (0..100 in tens) and of the zoom and scroll rows
// (never below 0; zoom never past what the star map uses).
int optionsStepVolume(int value, int delta);
int optionsStepZoomSpeed(int value, int delta);
int optionsStepScrollSpeed(int value, int delta);

// "[4:3]", "[5:4]", "[16:9]", "[16:10]" or "" for a display mode.
const char* optionsAspectTag(int w, int h);
// "Windowed (resizable) ", "Windowed borderless ", "Fullscreen " or "??? n".
std::string optionsFullscreenName(int mode);
// The fullscreen switch's < and > order: 2, 1, 0, 2 ... and 0, 1, 2, 0 ...
int optionsFullscreenPrevious(int mode);
int optionsFullscreenNext(int mode);

// Makes the pending video settings (Config.new*) the live ones and rebuilds
// the window. 1 when the machine took them (the six [screen] keys are written);
// 0 when it refused: the old mode stays, the live settings and config.ini are
// unchanged, the pending ones are set back and OPTIONS_VIDEOMESSAGE says so.
int optionsApplyVideo();
// The window rebuild optionsApplyVideo calls (easydrawChangeResolution);
// tests put a refusing one here.
extern int (*OPTIONS_CHANGERESOLUTION)(int w, int h);
// What the Video tab reports about the last Apply; empty when it went well.
extern std::string OPTIONS_VIDEOMESSAGE;
