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

#include <cstring>

static void modelResetGame() {
    Game.audiencethisturn = 0;
    Game.requestclearaudience = 0;
    Game.gameover = 0;
    for (int i = 0; i < 13; i++) Game._RESERVEDbudget[i] = 0;
    Game.budgetresearchpointsmodifier = 0;
    Game.budgetshipaccuracymodifier = 0;
    Game.budgetshipmaneuveringmodifier = 0;
    Game.budgetimperialguardmodifier = 0;
    Game.budgetinfrastructuremodifier = 0;
    Game.budgetgoodpalaceeventchance = 0;
    Game.budgetgooddiplomaticeventchance = 0;
    Game.budgetcivilizedrelationsmodifier = 0;
    Game.budgetmaxdefence = 0;
    Game.budgetmaxinfantry = 0;
    Game.budgetdefencereinforcespeed = 0;
    Game.budgetclaimgenerationspeed = 0;
    Game.budgetpalaceprestigegain = 0;
    for (int i = 0; i < 15; i++) Game._RESERVEDbudgetmodifier[i] = 0;
    Game.courtfactionunbalance = 0;
    Game.stabilitypenaltyfromcourtfactionunbalance = 0;
    Game.rebellionturn = 0;
    for (int i = 0; i < 12; i++) Game.summary.explored[i] = 0;
    for (int i = 0; i < 256; i++) Game.summary.reserved[i] = 0;
    Game.factionpower[0] = 0;
    Game.factionrank[0] = 0;
    Game.department[0].clear();
    Game.clearPartial();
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
