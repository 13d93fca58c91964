// Engine services: start, per-frame and stop hooks, the frame timer with its
// FPS ring, the game's random generator and the weighted pick.
#pragma once

#include <vector>

class CTimer {
public:
    float deltaTime = 0; // ms between the two latest frame ends
    float frameTime = 0; // ms of the latest measured frame
};
extern CTimer Timer;

extern int fpsBefore, fpsAfter;
extern float fpsCurrent, fpsLast;
extern float fpsTable[20];
extern int fpsTablePos;

void engineInit();
void engineNewFrame();
void engineQuit();
float engineGetCPUSpeed();
const char* engineGetWindowsVersion();
void engineUpdateTimer();
void beginFPS();
void endFPS();
float floatGetFPS();

// The clock of the frame timer, in ms: the wall clock, or with a fixed frame
// time (ms > 0; 0 goes back to the wall clock) one that advances exactly that
// much per frame from 0, so that window tests run by frames whatever the
// machine's load.
void engineSetFixedFrameTime(int ms);
unsigned int engineTicks();

// Frame statistics with an explicit clock, for tests (the ms tick counts).
void engineUpdateTimerAt(unsigned int now);
void beginFPSAt(unsigned int now);
void endFPSAt(unsigned int now);

// The game's generator: a linear congruential generator with results 0..32767.
void randomInit();
void setRandomSeed(int seed);
int randomDraw(); // one raw draw, 0..32767
int random(int low, int high);

class CChance {
public:
    std::vector<int> value;
    std::vector<int> score;
    int ignorescore = 1;
};
extern CChance Chance;

void chanceAdd(int v, int s);
int chanceGetResult();
