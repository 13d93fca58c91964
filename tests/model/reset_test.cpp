// The reset of one game: a model left by a finished or loaded game comes
// back to the start-up state, except for the new-game choices; the lists,
// selections and per-game state of the layers above go with it.
#include "ai/attackplan.h"
#include "battle/battle.h"
#include "battle/battle_records.h"
#include "battle/combatlog.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/reset.h"
#include "model/screenstate.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(ModelReset, OneGameStartsFromACleanModel) {
    // What an ended game leaves behind.
    Game.gameover = 1;
    Game.requestclearaudience = 1;
    Game.audiencethisturn = 1;
    Game.rebellionturn = 40;
    Game.budgetmaxdefence = 7;
    Game.turn = 300;
    Owner[4].treatyembargo = 1;
    Owner[4].treatysupportmilitary = 1;
    Owner[4].hasdiplomaticrelations = 1;
    Owner[4].resource[5] = 2;
    Owner[4].updateTreaty();
    Planet[12].type = PLANETTYPE_MEGACITY;
    Planet[12].resource = 31;
    Planet[12].loyalty = 80;
    PlanetOwner[12][4].borderdistance = 3;
    Diplomacy[4][1].baseanger = 50;
    Diplomacy[4][1].truce = 1;
    Diplomacy[4][1].update();
    Gamerules.colonizationcost = 1;
    OWNER_MAX = 20;
    OWNER_NUM = 21;

    // The new-game choices made on the set-up screen.
    Game.difficulty = 7;
    Game.gamemode = 3;
    Game.setup.perk[9] = 1;
    Gamerules.setup[1] = -2;

    resetGameState();

    EXPECT_EQ(Game.gameover, 0);
    EXPECT_EQ(Game.requestclearaudience, 0);
    EXPECT_EQ(Game.audiencethisturn, 0);
    EXPECT_EQ(Game.rebellionturn, 0);
    EXPECT_EQ(Game.budgetmaxdefence, 0);
    EXPECT_EQ(Game.turn, 0);
    EXPECT_EQ(Game.setupmode, 1);
    EXPECT_EQ(Owner[4].treatyembargo, 0);
    EXPECT_EQ(Owner[4].treatysupportmilitary, 0);
    EXPECT_EQ(Owner[4].hasdiplomaticrelations, 0);
    EXPECT_EQ(Owner[4].resource[5], 0);
    EXPECT_EQ(Owner[4].treatytrade, 100);
    EXPECT_EQ(Owner[4].treatyrelations, 0);
    EXPECT_EQ(Planet[12].type, 0);
    EXPECT_EQ(Planet[12].resource, 0);
    EXPECT_EQ(Planet[12].loyalty, 0);
    EXPECT_STREQ(Planet[12].name, "NoName");
    EXPECT_EQ(PlanetOwner[12][4].borderdistance, 0);
    EXPECT_EQ(Diplomacy[4][1].anger, 0);
    EXPECT_EQ(Diplomacy[4][1].truce, 0);
    EXPECT_EQ(Gamerules.colonizationcost, 3000);
    EXPECT_EQ(OWNER_MAX, 30);
    EXPECT_EQ(OWNER_NUM, 31);

    EXPECT_EQ(Game.difficulty, 7);
    EXPECT_EQ(Game.gamemode, 3);
    EXPECT_EQ(Game.setup.perk[9], 1);
    EXPECT_EQ(Gamerules.setup[1], -2);

    // A second reset gives exactly the same model: nothing carries over.
    CGame first = Game;
    resetGameState();
    EXPECT_EQ(memcmp(&first, &Game, sizeof(CGame)), 0);

    // What a played game holds in its lists and above the records.
    Battle.resize(10);
    BattleSide.resize(19);
    BattleResult.resize(45);
    Military.resize(3);
    AIplan.resize(4);
    CombatLog.resize(2);
    BATTLE_FORCEAUTOBATTLE = 1;
    SELECTED_PLANET = 12;
    SELECTED_BATTLE = 3;
    SELECTED_FLEET = 5;
    resetGameState();
    EXPECT_TRUE(Battle.empty() && BattleSide.empty() && BattleResult.empty() && Military.empty());
    EXPECT_TRUE(AIplan.empty() && CombatLog.empty());
    EXPECT_EQ(BATTLE_FORCEAUTOBATTLE, 0);
    EXPECT_EQ(SELECTED_PLANET, 0);
    EXPECT_EQ(SELECTED_BATTLE, 0);
    EXPECT_EQ(SELECTED_FLEET, 1);

    Game.difficulty = 4;
    Game.gamemode = 0;
    Game.setup.perk[9] = 0;
    Gamerules.setup[1] = 0;
}
