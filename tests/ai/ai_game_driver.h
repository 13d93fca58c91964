// Test and benchmark helper: a whole seeded game of 30 owners on 700 planets
// played turn by turn, the player's turns ended without orders.
#pragma once

#include "ai/ai.h"
#include "economy/endturn.h"
#include "economy/ownerupdate.h"
#include "engine/engine.h"
#include "military/military.h"
#include "model/globals.h"
#include "newgame/newgame.h"

#include <cstring>

namespace aigame {

inline void newSeededGame(int seed) {
    Settings = CSettings();
    Settings.autosavefrequency = 0;
    initGameVersion();
    memset(Game.setup.perk, 0, sizeof(Game.setup.perk));
    memset(Gamerules.setup, 0, sizeof(Gamerules.setup));
    Game.difficulty = 5;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 6; // 700 planets
    setRandomSeed(seed);
    newGame();
}

// The movement step of the end of turn: orders go into warp, due ones land.
inline void movementStep() {
    for (CMilitary& m : Military) {
        if (m.status <= 0) continue;
        if (m.planetdst) {
            m.intransit = 1;
            m.planet = 0;
        }
        if (m.intransit && m.eta <= Game.turn) {
            m.planet = m.planetdst;
            m.planetdst = m.planetsrc = m.intransit = m.eta = 0;
        }
    }
}

// One end of turn. While the end of turn does not run the computer players
// yet, their pass (one turn lower) and the moves it ordered follow it here.
inline void endTurnWithComputerPlayers() {
    const int passes = aiPassCount();
    endTurn();
    if (aiPassCount() != passes) return;
    Game.turn -= 1;
    aiEndTurn(0);
    Game.turn += 1;
    movementStep();
    updateCache();
}

inline void playTo(int turn) {
    while (Game.turn < turn) endTurnWithComputerPlayers();
}

} // namespace aigame
