// The floor of a frame figure: an empty frame (clear and swap, waiting for
// the renderer to finish) at the same window size, measured in the same run.
// Each frame benchmark reports it beside its own figure, so a figure reads as
// a ratio to what the machine cannot beat.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

class TempWorkDir;

// Milliseconds of one empty frame on the window that is open now.
double benchEmptyFrameMs(int frames = 30);

// Adds floor_ms and x_floor (frame time over floor) to a frame benchmark.
void benchReportFloor(benchmark::State& state, double frameMs);

// Wall-clock stopwatch for the frames of a benchmark loop.
class CBenchFrameClock {
public:
    void start() { t0 = std::chrono::steady_clock::now(); }
    void stop() {
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        frames++;
    }
    double perFrameMs() const { return frames ? total / frames : 0; }

private:
    std::chrono::steady_clock::time_point t0;
    double total = 0;
    long frames = 0;
};

// Opens the game's window at 1920x1080 (working folder `where`, which holds
// the game's data) and makes a new game of galaxy size `galaxysize` (6: the
// 700 planets the tables hold). False, with the benchmark skipped and the
// window closed, when there is no folder or no window.
bool benchStartGameWindow(benchmark::State& state, const TempWorkDir& where, int galaxysize);

// Draws `frame` a few times, so pictures and glyphs are loaded.
void benchWarmUpFrames(const std::function<void()>& frame);

// Draws `frame` once per iteration and reports its time split into the main
// thread's own CPU time while the frame is built (cpu_ms: our code and the
// driver's command intake) and the rest (rest_ms: waiting for the renderer,
// swap), beside the empty-frame floor, with the OpenGL draw calls
// (draw_calls: runs of quads or lines) and texture binds (binds) per frame.
void benchMeasureFrames(benchmark::State& state, const std::function<void()>& frame);
