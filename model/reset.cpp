// The reset of one game: the records, their lists and the selections that
// name them here, the per-game state of the layers above through the resets
// they add; and the new-game choices it keeps, which a fresh program starts
// from.
//
// The records' clear members keep some fields on purpose (a loaded game's
// values, treaty flags, planet type and resource ...). A new game must not
// inherit them: a game that ended would stay "over" and score half, an old
// embargo would still apply, typed planets would get no special worlds and
// keep old resources, and the old Diplomacy would carry over. So everything
// a new game does not choose goes back to its start-up value here.
#include "model/reset.h"

#include "battle/battle_records.h"
#include "court/audience_records.h"
#include "court/personnel_records.h"
#include "court/storyline_records.h"
#include "empire/research_records.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/screenstate.h"

#include <cstring>
#include <vector>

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

void resetNewGameChoices() {
    const CGame fresh;
    Game.seed = fresh.seed;
    Game.setup = fresh.setup;
    Game.difficulty = fresh.difficulty;
    Game.gamemode = fresh.gamemode;
    Game.relativedifficulty = fresh.relativedifficulty;
    Game.scoremultiplier = fresh.scoremultiplier;
    const CGamerules rules;
    memcpy(Gamerules.setup, rules.setup, sizeof(Gamerules.setup));
}

static std::vector<void (*)()>& addedResets() {
    // Built on first use: the resets are added during static initialisation.
    static std::vector<void (*)()> resets;
    return resets;
}

int resetGameStateAdd(void (*reset)()) {
    if (reset) addedResets().push_back(reset);
    return 1;
}

static void modelResetTables() {
    // A loaded game may have used fewer owners; a new game never sets it.
    OWNER_MAX = OWNER_HARD_MAX;
    OWNER_NUM = OWNER_HARD_NUM;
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

// A fresh program starts with every list empty; the battles above all, which
// nothing else in a new game clears.
static void modelResetLists() {
    Fleet.clear();
    Military.clear();
    MilitaryStack.clear();
    Ship.clear();
    ShipDesign.clear();
    FleetShipDesign.clear();
    Battle.clear();
    BattleSide.clear();
    BattleResult.clear();
    ResearchField.clear();
    Research.clear();
    Personnel.clear();
    Audience.clear();
    Storyline.clear();
    Artifact.clear();
    reportsForgetGame();
}

// Ids into the last game's records mean nothing in the next one.
static void modelResetSelections() {
    SELECTED_PLANET = HIGHLIGHTED_PLANET = SELECTED_SQUADRON = 0;
    SELECTED_OWNER = SELECTED_RESEARCHFIELD = SELECTED_BATTLE = 0;
}

void resetGameState() {
    modelResetGame();
    modelResetGamerules();
    modelResetTables();
    modelResetLists();
    modelResetSelections();
    for (void (*reset)() : addedResets()) reset();
}
