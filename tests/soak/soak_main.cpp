// The soak run (make soak): a seeded 700-planet, 30-owner game played for
// 1000 turns with the player's turns ended automatically, in the sanitizer
// build. At turns 100, 300 and 1000, and where the game ends, it prints the
// planets each owner holds and the resident memory, and saves, loads and
// saves again: the reloaded game must save the same bytes and play on. After
// a game over the other owners play on to the last turn.
// Usage: velkaran_soak [turns [seed]]. Exit status 0 when the game played
// clean to its last turn or to its end.

#include "model/globals.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// SDL's start-up keeps a D-Bus connection buffer for the life of the process;
// that is the library's, not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {

// The saved game without the header's date and log fields, which change
// from one save to the next.
std::string savedGame(const char* name) {
    if (gameSave(name) != SAVEGAME_OK) return "";
    std::string s = TempWorkDir::readFile(name);
    const size_t logstatus = offsetof(CSaveFileHeader, logstatus);
    const size_t date = offsetof(CSaveFileHeader, year), dateend = offsetof(CSaveFileHeader, gamemode);
    if (s.size() > dateend) {
        s[logstatus] = 0;
        for (size_t i = date; i < dateend; i++) s[i] = 0;
    }
    return s;
}

int MISMATCHES = 0; // checkpoints whose reloaded game saved other bytes

// Prints the checkpoint; false when the game cannot be saved or loaded. A
// reloaded game that saves other bytes is counted and the run goes on.
bool checkpoint(const char* what) {
    printf("%-9s %s | RSS %ld MB\n", what, wholegame::planetsPerOwnerLine().c_str(), wholegame::residentKb() / 1024);
    fflush(stdout);
    const std::string before = savedGame("save/soak.sav");
    if (before.empty()) {
        printf("FAIL: the game could not be saved at turn %d\n", Game.turn);
        return false;
    }
    if (gameLoad("save/soak.sav") != SAVEGAME_OK) {
        printf("FAIL: the game saved at turn %d could not be loaded\n", Game.turn);
        return false;
    }
    const std::string after = savedGame("save/soak2.sav");
    if (after != before) {
        size_t first = 0;
        while (first < before.size() && first < after.size() && before[first] == after[first]) first++;
        printf("MISMATCH: the game loaded at turn %d saves different bytes (sizes %zu and %zu, first difference at "
               "byte %zu)\n",
               Game.turn, before.size(), after.size(), first);
        MISMATCHES++;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const int turns = argc > 1 ? atoi(argv[1]) : 1000;
    wholegame::CSetup setup;
    setup.seed = argc > 2 ? atoi(argv[2]) : 7;
    TempWorkDir where(true);
    const auto start = std::chrono::steady_clock::now();
    if (wholegame::newSeededGame(setup) != 0) {
        printf("FAIL: no new game\n");
        return 1;
    }
    printf("soak: seed %d, %d planets, %d owners, %d turns\n", setup.seed, PLANET_MAX, OWNER_NUM - 1, turns);
    const int checkpoints[] = {100, 300, 1000};
    bool ok = true;
    int end = 0, endturn = 0;
    while (ok && Game.turn < turns) {
        const int result = wholegame::playTurn();
        if (result == -2) {
            printf("FAIL: End Turn is stuck at turn %d (battle %d, audience %d)\n", Game.turn, Game.unressolvedbattle,
                   Game.unressolvedaudience);
            ok = false;
            break;
        }
        if (result == 1 && !end) {
            // A load enters the in-game frame again: the ending is read before.
            end = wholegame::ended();
            endturn = Game.turn;
            ok = checkpoint(end == 6 ? "victory" : "game over");
            if (end == 6) break;
            // The computer players play on for the rest of the run, without
            // the game-over check (the developers' cheat).
            Settings.cheatdisablegameover = 1;
            Game.gameover = 0;
            MAIN_MODE = 4;
            continue;
        }
        for (int c : checkpoints)
            if (Game.turn == c) {
                char what[16];
                snprintf(what, sizeof what, "turn %d", c);
                ok = checkpoint(what) && ok;
            }
    }
    if (ok && end != 6 && Game.turn != 100 && Game.turn != 300 && Game.turn != 1000) ok = checkpoint("last");
    if (MISMATCHES) ok = false;
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (end)
        printf("soak: %s after turn %d; the player %s at turn %d; %.0f s\n", ok ? "clean" : "FAILED", Game.turn,
               end == 6 ? "won" : "lost", endturn, s);
    else
        printf("soak: %s after turn %d; the game goes on; %.0f s\n", ok ? "clean" : "FAILED", Game.turn, s);
    return ok ? 0 : 1;
}
