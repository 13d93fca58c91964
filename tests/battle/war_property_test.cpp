// Random fleets, orders and battles over many turns: after every turn every
// count matches the ships, no ship or stack is in two places, and nothing
// refers to a freed record. Then a whole 700-planet galaxy at war for 300
// turns under the sanitizers.
#include "tests/battle/forces_fixture.h"
#include "tests/battle/war_driver.h"

#include "model/planet.h"
#include "newgame/newgame.h"

class WarPropertyTest : public ForcesTest {};

TEST_F(WarPropertyTest, RandomFleetsOrdersAndBattlesKeepTheMilitaryInvariants) {
    // Each seed starts from a fresh reset.
    for (int seed : {3, 17, 2024}) {
        SCOPED_TRACE(seed);
        forcesReset(9);
        setRandomSeed(seed);
        // Planets 2 to 9 are split by p % 3: 3, 6 and 9 go to owner 7; 4 and 7 go to owner 8; 5
        // and 8 stay unowned. Planet 2 is then given to the player.
        for (int p = 2; p <= 9; p++) Planet[p].owner = Planet[p].spaceowner = p % 3 == 0 ? 7 : (p % 3 == 1 ? 8 : 0);
        Planet[2].owner = Planet[2].spaceowner = PLAYEROWNERID;
        for (int p = 1; p <= 9; p++) PlanetOwner[p][PLAYEROWNERID].borderdistance = p <= 2 ? 1 : 3;
        for (int o : {7, 8}) {
            // Slot 2 holds design 23, which warRandomOrders always adds one ship of.
            Owner[o].shipdesign1 = 22;
            Owner[o].shipdesign2 = 23;
            Owner[o].shipdesign4 = 40;
            Owner[o].invasiondropmin = 1;
            Owner[o].invasiondropmax = 3;
            Owner[o].armypower[0] = 1;
        }
        // The player starts with three squadrons, one in each of fleets 1 to 3.
        for (int f = 1; f <= 3; f++) forcesSquadron(PLAYEROWNERID, random(1, 2), random(1, 3), random(1, 8), f);
        Game.minerals = 5000;
        for (int turn = 0; turn < 60; turn++) {
            // Cases 0 to 4 each come one time in eight; draws 5 to 7 change nothing.
            switch (random(0, 7)) {
            case 0: forcesSquadron(PLAYEROWNERID, random(1, 9), random(1, 6), random(0, 6), random(1, 4)); break;
            case 1: militaryFleetReorganize(random(1, 4)); break;
            case 2: {
                int id = random(1, (int)Military.size() - 1);
                // Only squadrons are disbanded; other militaries drawn here are left alone.
                if (Military[(size_t)id].type == MILTYPE_SQUADRON) militaryDisband(id);
                break;
            }
            case 3: Fleet[2].aicontrol = (char)random(0, 1); break;
            case 4: Fleet[2].aidirection[random(1, 4)] = (char)random(0, 1); break;
            default: break;
            }
            // One reinforcement and four moves a turn. The check after every turn stops the test
            // at the first broken turn.
            warRandomOrders(1, 4);
            warMilitaryTurn();
            std::string broken = warCheckInvariants();
            ASSERT_EQ(broken, "") << "turn " << Game.turn;
        }
    }
}

TEST(WarLongRun, SevenHundredPlanetsThreeHundredTurnsAtWar) {
    TempWorkDir dir(true);
    Settings = CSettings();
    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 6;
    setRandomSeed(7);
    newGame();
    // Galaxy size 6 must give the full planet count.
    ASSERT_EQ(PLANET_NUM, PLANET_HARD_NUM);
    int battles = 0, takeovers = 0;
    std::vector<int> owners(PLANET_NUM);
    for (int p = 1; p < PLANET_NUM; p++) owners[(size_t)p] = Planet[p].owner;
    for (int turn = 0; turn < 300; turn++) {
        warRandomOrders(6, 40);
        warMilitaryTurn();
        // Battles are summed over turns, from what Battle holds after each turn.
        battles += (int)Battle.size();
        std::string broken = warCheckInvariants();
        ASSERT_EQ(broken, "") << "turn " << Game.turn;
    }
    // A takeover is any planet whose owner differs from the start.
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].owner != owners[(size_t)p]) takeovers++;
    EXPECT_GT(battles, 300);
    EXPECT_GT(takeovers, 0);
    EXPECT_EQ(warCheckInvariants(), "");
}
