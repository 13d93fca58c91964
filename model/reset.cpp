// Reset of the model for a new game.
//
// The records' clear members keep some fields on purpose (a loaded game's
// values, treaty flags, planet type and resource ...). A new game must not
// inherit them: a game that ended would stay "over" and score half, an old
// embargo would still apply, typed planets would get no special worlds and
// keep old resources, and the old Diplomacy would carry over. So everything
// a new game does not choose goes back to its start-up value here.
#include "model/reset.h"

#include "model/globals.h"
#include "model/planet.h"

#include <cstring>

// A fresh record, padding included, so that nothing of a finished or loaded
// game (nor the file's bytes between its fields) reaches the next save; only
// the new-game choices are carried over.
static void modelResetGame() {
    CGame fresh;
    fresh.version_major = Game.version_major;
    fresh.version_minor = Game.version_minor;
    fresh.version_patch = Game.version_patch;
    fresh.seed = Game.seed;
    fresh.setup = Game.setup;
    fresh.difficulty = Game.difficulty;
    fresh.gamemode = Game.gamemode;
    fresh.relativedifficulty = Game.relativedifficulty;
    fresh.scoremultiplier = Game.scoremultiplier;
    memcpy((void*)&Game, (const void*)&fresh, sizeof(CGame));
}

static void modelResetGamerules() {
    int8_t setup[32];
    memcpy(setup, Gamerules.setup, sizeof(setup));
    Gamerules = CGamerules();
    memcpy(Gamerules.setup, setup, sizeof(setup));
}

void modelResetForNewGame() {
    // A loaded game may have used fewer owners; a new game never sets it.
    OWNER_MAX = OWNER_HARD_MAX;
    OWNER_NUM = OWNER_HARD_NUM;
    modelResetGame();
    modelResetGamerules();
    for (int o = 0; o < OWNER_HARD_NUM; o++) {
        Owner[o] = COwner();
        OwnerCache[o].clear();
        for (int b = 0; b < OWNER_HARD_NUM; b++) Diplomacy[o][b] = CDiplomacy();
    }
    for (int p = 0; p < PLANET_HARD_NUM; p++) {
        Planet[p] = CPlanet();
        PlanetCache[p].clear();
        for (int o = 0; o < OWNER_HARD_NUM; o++) {
            PlanetOwner[p][o] = CPlanetOwner();
            PlanetOwnerCache[p][o] = CPlanetOwnerCache{};
        }
    }
}
