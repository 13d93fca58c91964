// The diplomacy turn: relations rebuilt from their parts, influence, truces.
#include "economy/diplomacy.h"
#include "empire/edict.h"
#include "empire/victory.h"
#include "model/planet.h"
#include "tests/economy/economy_fixture.h"

namespace {

// Major race 11 and minor race 12 get lasting relation bonuses toward the player, and the player
// one toward race 11. The tests read these bonuses back as 7, -4, 7 - 50 and, after the era ends,
// 0.
class DiplomacyTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        for (int o = 1; o < OWNER_NUM; o++) Owner[o].updateTreaty();
        Owner[11].civilized = Owner[11].major = 1;
        Owner[12].civilized = Owner[12].minor = 1;
        // The bonus is directional: race 11 sees the player at 7, while the player sees race 11 at
        // -4 on the next line.
        Diplomacy[11][PLAYEROWNERID].relationsbonus = 7;
        Diplomacy[PLAYEROWNERID][11].relationsbonus = -4;
        Diplomacy[12][PLAYEROWNERID].relationsbonus = 3;
        // The budget modifier starts at 0, so the two budget cases below measure from no budget
        // effect at all.
        Game.budgetcivilizedrelationsmodifier = 0;
    }
};

TEST_F(DiplomacyTest, RelationsRebuiltFromEachEffect) {
    const int P = PLAYEROWNERID;
    // Race 11 is kept smaller than the player, so the "major race larger than the player" case
    // starts with that effect off.
    Owner[11].numplanet = 5; // not larger than the player
    Owner[P].numplanet = 10;
    diplomacyUpdate();
    // Right after the update, each relation equals its relationsbonus from SetUp.
    EXPECT_EQ(Diplomacy[11][P].relations, 7); // nothing in force: the lasting part alone
    EXPECT_EQ(Diplomacy[P][11].relations, -4);
    const struct {
        const char* what;
        void (*on)();
        int a, b, change;
    } cases[] = {
        {"setup perk diplomat", [] { Game.setup.perk[SETUPPERK_DIPLOMAT] = 1; }, 11, PLAYEROWNERID, 20},
        {"xenoculture edict", [] { Game.edict[0] = EDICT_SCHOOLS5; }, PLAYEROWNERID, 12, 5},
        {"bribed politician", [] { Owner[11].espionageeffect[ESPIONAGEEFFECT_BRIBEDPOLITICIAN] = 1; }, 11,
         PLAYEROWNERID, 20},
        {"embargo", [] { Owner[11].treatyembargo = 1; }, 11, PLAYEROWNERID, -30},
        {"primary friend", [] { Game.primaryfriend = 12; }, PLAYEROWNERID, 12, 50},
        {"major race larger than the player", [] { Owner[11].numplanet = 20; }, 11, PLAYEROWNERID, 30},
        {"diplomacy budget, race to player", [] { Game.budgetcivilizedrelationsmodifier = 10; }, 12, PLAYEROWNERID, 10},
        {"diplomacy budget, player to race", [] { Game.budgetcivilizedrelationsmodifier = 15; }, PLAYEROWNERID, 12, 5},
    };
    // The cases are never undone, so each expected change is measured on top of every effect
    // switched on before it. The later budget case raises the same modifier from 10 to 15, so its
    // 5 is measured from the value the earlier case left.
    for (const auto& c : cases) {
        diplomacyUpdate();
        // This update comes before the effect is switched on, so the result reflects the earlier
        // cases and the difference isolates this one.
        const int before = Diplomacy[c.a][c.b].relations;
        c.on();
        diplomacyUpdate();
        EXPECT_EQ(Diplomacy[c.a][c.b].relations - before, c.change) << c.what;
    }
}

// In era 2, the coalition effect is in force with two major races, 11 and 13.
TEST_F(DiplomacyTest, CoalitionAngerGrowsOncePerTurn) {
    Game.currentera = 2;
    Game.era[2].effect = ERAEFFECT_COALLITION;
    Owner[13].major = Owner[13].civilized = 1;
    // The update is repeated three times to show that rebuilding relations is repeatable and
    // builds up no anger. Only diplomacyEndTurn adds anger.
    diplomacyUpdate();
    diplomacyUpdate();
    diplomacyUpdate();
    EXPECT_EQ(Diplomacy[11][PLAYEROWNERID].baseanger, 0); // rebuilding the relations adds no anger
    // The lasting 7, minus 50 while the coalition effect is in force.
    EXPECT_EQ(Diplomacy[11][PLAYEROWNERID].relations, 7 - 50);
    EXPECT_EQ(Diplomacy[11][13].relations, 25);
    diplomacyEndTurn();
    diplomacyUpdate();
    // One end turn adds 60 base anger from the major race. The minor race 12 gets none.
    EXPECT_EQ(Diplomacy[11][PLAYEROWNERID].baseanger, 60);
    EXPECT_EQ(Diplomacy[12][PLAYEROWNERID].baseanger, 0); // minor races stay out
}

// The game is at turn 100, so a truce's age is 100 minus its start turn.
TEST_F(DiplomacyTest, TrucesAndInfluence) {
    const int P = PLAYEROWNERID;
    Game.turn = 100;
    Diplomacy[11][13].changetrucestatus(1);
    Diplomacy[11][13].trucestartturn = 76; // 24 turns: never ends
    Diplomacy[11][14].changetrucestatus(1);
    Diplomacy[11][14].trucestartturn = 20; // 80 turns: always ends
    // This reverse-direction truce keeps its default start turn, yet it also ends, as the
    // expectation below shows.
    Diplomacy[14][11].changetrucestatus(1);
    Diplomacy[12][P].changetrucestatus(1);
    Diplomacy[12][P].trucestartturn = 0; // with the player: only a request
    Diplomacy[11][P].bordertension = 1;
    // The influence expected below comes from this competence of 6, together with the border
    // tension of race 11 toward the player.
    Game.department[5].competence = 6.0f;
    diplomacyEndTurn();
    EXPECT_EQ(Diplomacy[11][13].truce, 1);
    EXPECT_EQ(Diplomacy[11][14].truce, 0);
    EXPECT_EQ(Diplomacy[14][11].truce, 0);
    EXPECT_EQ(Diplomacy[12][P].truce, 1);
    EXPECT_EQ(Diplomacy[12][P].requestcanceltruce, 1);
    EXPECT_NEAR(Owner[11].diplomaticinfluence, 0.6, 1e-6);
    EXPECT_NEAR(Owner[11].espionageinfluence, 0.1, 1e-6);
    // Two cancel reports are raised by this end turn.
    EXPECT_EQ(reports("Truce canceled"), 2);
    diplomacyEndTurn(); // the pending request raises no second report
    EXPECT_EQ(reports("Truce canceled"), 2);
}

// Race 11's lasting bonus of 7 and its audience invitation count of 2 are both set to 0 when the
// era ends, and so is the relation built from that bonus.
TEST_F(DiplomacyTest, EraEndClearsTheLastingBonuses) {
    Owner[11].numaudienceinviteambassadorthisera = 2;
    diplomacyEraEnd();
    EXPECT_EQ(Diplomacy[11][PLAYEROWNERID].relationsbonus, 0);
    EXPECT_EQ(Diplomacy[11][PLAYEROWNERID].relations, 0);
    EXPECT_EQ(Owner[11].numaudienceinviteambassadorthisera, 0);
}

} // namespace
