// Two copies of the game in one folder: a seeded 200-planet game is played
// by two processes at once, each ending turns with the autosave of every
// turn and loading back the autosave the other copy may be replacing. At
// the end every saved game left in the folder must load and no temporary
// file may be left. Prints what each copy did.
// Usage: velkaran_twocopies [seconds [seed]]. Exit status 0 when nothing failed.
#include "economy/endturn.h"
#include "model/globals.h"
#include "model/report_records.h"
#include "model/rules.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// SDL's start-up keeps a D-Bus connection buffer for the life of the process;
// that is the library's, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

int autosaveFailedThisTurn() {
    for (int i = 1; i <= ReportPage.numReport; i++)
        if (ReportPage.rep[i].title == "Autosave failed") return 1;
    return 0;
}

// One copy: returns the number of failed autosaves and loads.
int runCopy(int copy, double seconds) {
    int turns = 0, savesFailed = 0, loads = 0, loadsFailed = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        const int r = wholegame::playTurn();
        if (r == 1) {
            // The computer players play on after the player's end (the developers' cheat).
            Settings.cheatdisablegameover = 1;
            Game.gameover = 0;
            MAIN_MODE = 4;
        } else if (r != 0) {
            printf("copy %d: the game stopped at turn %d (%d)\n", copy, Game.turn, r);
            break;
        }
        turns++;
        savesFailed += autosaveFailedThisTurn();
        // Read the autosave, perhaps the other copy's, and play on from it.
        const int l = gameLoad(ENDTURN_AUTOSAVE);
        loads++;
        if (l != SAVEGAME_OK) {
            loadsFailed++;
            printf("copy %d: loading the autosave gave %d\n", copy, l);
        }
    }
    printf("copy %d: %d turns autosaved (%d failed), %d loads (%d failed)\n", copy, turns, savesFailed, loads,
           loadsFailed);
    fflush(stdout);
    return savesFailed + loadsFailed;
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const double seconds = argc > 1 ? atof(argv[1]) : 180;
    wholegame::CSetup setup;
    setup.seed = argc > 2 ? atoi(argv[2]) : 7;
    setup.galaxysize = 0;
    setup.autosavefrequency = 1;
    TempWorkDir where(true);
    if (wholegame::newSeededGame(setup) != 0) {
        printf("FAIL: no new game\n");
        return 1;
    }
    printf("twocopies: seed %d, %d planets, %.0f s\n", setup.seed, PLANET_MAX, seconds);
    fflush(stdout);

    std::vector<pid_t> copies;
    for (int copy = 1; copy <= 2; copy++) {
        const pid_t pid = fork();
        if (pid < 0) return 1;
        if (pid == 0) _exit(runCopy(copy, seconds) ? 1 : 0);
        copies.push_back(pid);
    }
    bool ok = true;
    for (pid_t pid : copies) {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
    }

    int files = 0, loaded = 0, temporaries = 0;
    if (DIR* d = opendir("data/save")) {
        while (struct dirent* e = readdir(d)) {
            const size_t n = strlen(e->d_name);
            if (n > 4 && strcmp(e->d_name + n - 4, ".tmp") == 0) temporaries++;
            if (n <= 4 || strcmp(e->d_name + n - 4, ".sav") != 0) continue;
            files++;
            loaded += gameLoad((std::string("data/save/") + e->d_name).c_str()) == SAVEGAME_OK;
        }
        closedir(d);
    }
    if (files == 0 || loaded != files || temporaries != 0) ok = false;
    printf("twocopies: %s; %d saved games left, %d load, %d temporary files left\n", ok ? "clean" : "FAILED", files,
           loaded, temporaries);
    return ok ? 0 : 1;
}
