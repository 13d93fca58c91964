// The frame timer with its FPS ring.
#pragma once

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
