// The whole game in one table: a seeded 700-planet, 30-owner game made,
// saved and loaded, played to turn 1000 through End Turn (battles and
// audiences by their defaults), with its end of turn at turns 1, 100, 300
// and 1000, a star-map frame of the game saved at turn 300 (drawn last, when
// a window can be opened: run under Xvfb), and the resident memory and heap
// in use at each row. A game over would end the game before turn 1000, so
// the game-over check is switched off (the developers' cheat); a victory
// still ends it. The benchmark runs once; the table is printed after every
// benchmark's line.
#include "bench/bench_wholegame.h"
#include "bench/bench_floor.h"
#include "bench/bench_quiet.h"
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "frontend/frontend.h"
#include "interface/starmap.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "spine/mainloop.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <SDL2/SDL_opengl.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace {

const char* const SAVE = "save/wholegame.sav";
const char* const SAVE300 = "save/wholegame300.sav";
const int LAST_TURN = 1000;
const int WINDOW = 10; // turns measured from each turn of the table on

struct CRow {
    std::string what;
    double ms = -1;    // median; -1 not measured
    double maxms = -1; // slowest of the window, -1 none
    double goal = 0;   // 0 none
    long rsskb = 0;
    double heapmb = 0;
    std::string note;
};

std::vector<CRow> ROWS;
bool RAN = false;

double nowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double fileKb(const char* f) {
    struct stat st;
    return stat(f, &st) == 0 ? st.st_size / 1024.0 : 0;
}

void addRow(const std::string& what, double ms, double maxms, double goal, const std::string& note = "") {
    CRow r;
    r.what = what;
    r.ms = ms;
    r.maxms = maxms;
    r.goal = goal;
    r.rsskb = wholegame::residentKb();
    r.heapmb = mallinfo2().uordblks / 1048576.0;
    r.note = note;
    ROWS.push_back(r);
}

// Save and load of the game as it stands, five times each; the medians.
bool saveAndLoad(const std::string& when) {
    std::vector<double> save, load, savecpu;
    for (int i = 0; i < 5; i++) {
        double t = nowMs(), c = cpuMs();
        if (gameSave(SAVE) != SAVEGAME_OK) return false;
        save.push_back(nowMs() - t);
        savecpu.push_back(cpuMs() - c);
        t = nowMs();
        if (gameLoad(SAVE) != SAVEGAME_OK) return false;
        load.push_back(nowMs() - t);
    }
    char note[64];
    snprintf(note, sizeof note, "%.0f KB, CPU %.1f ms, rest fsync", fileKb(SAVE), median(savecpu));
    addRow("save, " + when, median(save), *std::max_element(save.begin(), save.end()), 20, note);
    snprintf(note, sizeof note, "%.0f KB", fileKb(SAVE));
    addRow("load, " + when, median(load), *std::max_element(load.begin(), load.end()), 20, note);
    return true;
}

// One frame of the in-game screen with the whole galaxy in view, as the
// star-map benchmark draws it; the mean of 20 frames and the empty-frame floor.
void starMapFrame() {
    MAIN_MODE = 4;
    MAINMODE_JUSTCHANGED = 0;
    L_MODE = 0;
    MOUSE_FOCUS = 0;
    MOUSEX = 960;
    MOUSEY = 540;
    MAPCENTERX = MAPCENTERY = 3000.0f;
    MAPZOOM = 0.17f;
    auto frame = [] {
        mainDispatchScreen();
        easydrawFlush();
        glFinish();
        GUI.clearAll();
        easydrawSwapBuffers();
        easydrawClearScreenAndDepthBuffer();
    };
    for (int i = 0; i < 3; i++) frame();
    std::vector<double> ms;
    for (int i = 0; i < 20; i++) {
        const double t = nowMs();
        frame();
        ms.push_back(nowMs() - t);
    }
    char note[64];
    snprintf(note, sizeof note, "empty frame %.1f ms (loaded save)", benchEmptyFrameMs());
    addRow("star-map frame, turn 300", median(ms), *std::max_element(ms.begin(), ms.end()), 0, note);
}

void BM_WholeGame700(benchmark::State& state) {
    TempWorkDir where(true);
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=1920\nheight=1080\nvsync=0\nfullscreen=0\n");
    char arg0[] = "velkaran";
    char* argv[] = {arg0};
    mainStartup(1, argv);
    const bool window = easydrawHasContext();
    ROWS.clear();
    for (auto _ : state) {
        CQuietStdout quiet;
        wholegame::CSetup setup;
        setup.seed = 31;
        wholegame::prepareSeededGame(setup);
        Settings.cheatdisablegameover = 1;
        const double t = nowMs();
        if (newGame() != NEWGAME_OK) {
            state.SkipWithError("newGame failed");
            break;
        }
        char note[64];
        snprintf(note, sizeof note, "%d planets, %d owners", PLANET_MAX, OWNER_NUM - 1);
        addRow("new game", nowMs() - t, -1, 50, note);
        if (!saveAndLoad("turn 1")) {
            state.SkipWithError("save or load failed");
            break;
        }
        std::vector<double> turnms, turncpu;
        turnms.reserve(LAST_TURN);
        turncpu.reserve(LAST_TURN);
        double slowest = 0;
        int slowestturn = 0;
        const int table[] = {1, 100, 300, LAST_TURN - WINDOW};
        size_t next = 0;
        int ended = 0;
        while (Game.turn < LAST_TURN && !ended) {
            const int turn = Game.turn;
            const double t0 = nowMs(), c0 = cpuMs();
            const int r = wholegame::playTurn();
            const double d = nowMs() - t0;
            turncpu.push_back(cpuMs() - c0);
            if (r < 0) {
                state.SkipWithError("End Turn stuck");
                break;
            }
            ended = r;
            turnms.push_back(d);
            if (d > slowest) {
                slowest = d;
                slowestturn = turn;
            }
            if (next < std::size(table) && Game.turn == table[next] + WINDOW) {
                std::vector<double> w(turnms.end() - WINDOW, turnms.end());
                std::vector<double> c(turncpu.end() - WINDOW, turncpu.end());
                snprintf(note, sizeof note, "turns %d-%d, CPU %.1f ms", table[next], table[next] + WINDOW - 1,
                         median(c));
                const int shown = table[next] == LAST_TURN - WINDOW ? LAST_TURN : table[next];
                addRow("end of turn, turn " + std::to_string(shown), median(w), *std::max_element(w.begin(), w.end()),
                       50, note);
                if (table[next] == 300 && gameSave(SAVE300) != SAVEGAME_OK) state.SkipWithError("save failed");
                next++;
            }
        }
        snprintf(note, sizeof note, "slowest: turn %d, CPU %.1f ms%s", slowestturn, median(turncpu),
                 ended ? "; won" : "");
        addRow("end of turn, turns 1-" + std::to_string(Game.turn - 1), median(turnms), slowest, 50, note);
        if (!saveAndLoad("turn " + std::to_string(Game.turn))) state.SkipWithError("save or load failed");
        if (window && gameLoad(SAVE300) == SAVEGAME_OK) starMapFrame();
        state.SetIterationTime(1);
    }
    RAN = true;
    mainShutdown();
}
BENCHMARK(BM_WholeGame700)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

void benchWholeGamePrintTable() {
    if (!RAN || ROWS.empty()) return;
    printf("\nWhole game: 700 planets, 30 owners, seed 31, End Turn pressed to turn %d\n", LAST_TURN);
    printf("| %-28s | %9s | %9s | %6s | %7s | %7s | %-34s |\n", "figure", "median ms", "max ms", "goal", "RSS MB",
           "heap MB", "note");
    printf("|%s|%s|%s|%s|%s|%s|%s|\n", std::string(30, '-').c_str(), std::string(11, '-').c_str(),
           std::string(11, '-').c_str(), std::string(8, '-').c_str(), std::string(9, '-').c_str(),
           std::string(9, '-').c_str(), std::string(36, '-').c_str());
    for (const CRow& r : ROWS) {
        char maxms[16] = "", goal[16] = "";
        if (r.maxms >= 0) snprintf(maxms, sizeof maxms, "%.1f", r.maxms);
        if (r.goal > 0) snprintf(goal, sizeof goal, "< %.0f", r.goal);
        printf("| %-28s | %9.1f | %9s | %6s | %7.1f | %7.1f | %-34s |\n", r.what.c_str(), r.ms, maxms, goal,
               r.rsskb / 1024.0, r.heapmb, r.note.c_str());
    }
    fflush(stdout);
}
