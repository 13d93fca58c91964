// Finances of the turn: budget effects and points, penalties, weighted
// population, trade and income.
#include "economy/finances.h"
#include "empire/edict.h"
#include "empire/victory.h"
#include "model/savefields.h"
#include "tests/economy/economy_fixture.h"

namespace {

// Adds nothing to the economy fixture.
class FinancesTest : public EconomyTest {};

TEST_F(FinancesTest, OverspendCost) {
    const int cost[] = {0, 300, 600, 900, 1400, 1900, 2400, 3200, 4000};
    // Each point over 12 costs 300 for the first three, 500 for the next three and 800 after that:
    // 0, 300, 600, 900, 1400, …, 4000.
    for (int x = 0; x <= 8; x++) EXPECT_EQ(financesBudgetOverspendCost(12 + x, 12), cost[x]) << x;
    EXPECT_EQ(financesBudgetOverspendCost(10, 12), 0);
    Game.project[PROJECT_BUDGETFLEXIBILITY] = 1;
    // Budget flexibility halves the cost: 8 over costs 2000 instead of 4000.
    EXPECT_EQ(financesBudgetOverspendCost(20, 12), 2000);
}

TEST_F(FinancesTest, BudgetPointsWeighFleetThreeAndScienceTwo) {
    for (int8_t& b : Game.budget) b = 0;
    Game.budget[BUDGET_FLEET] = 3;
    Game.budget[BUDGET_SCIENCE] = 3;
    Game.budget[BUDGET_PALACE] = 2;
    // Fleet 3 × 3, science 3 × 2, palace 2 × 1.
    EXPECT_EQ(financesBudgetPointsUsed(), 9 + 6 + 2);
    EXPECT_EQ(financesBudgetPointsAvailable(), 12);
    Game.project[PROJECT_BUDGETIMPROVED] = 1;
    EXPECT_EQ(financesBudgetPointsAvailable(), 13);
}

TEST_F(FinancesTest, Penalties) {
    const struct {
        float corruption;
        int penalty;
    } corruption[] = {{0, 0}, {3.5f, -3}, {3.9f, -3}, {4, -4}, {5, -10}, {6, -16}, {11, -46}, {12, -50}, {40, -50}};
    // Up to 4 the penalty is the negative integer part (3.9 → −3), then 6 per point (5 → −10, 11 →
    // −46), floored at −50.
    for (const auto& c : corruption) EXPECT_EQ(financesCorruptionPenalty(c.corruption), c.penalty) << c.corruption;
    const struct { int stability, penalty; } stability[] = {{3, 0}, {0, 0}, {-1, -5}, {-3, -15}, {-5, -25}, {-9, -25}};
    // Stability at zero or above costs nothing; each point below zero costs 5, down to −25 at −5
    // and below.
    for (const auto& c : stability) EXPECT_EQ(financesStabilityPenalty(c.stability), c.penalty) << c.stability;
}

TEST_F(FinancesTest, WeightedPopulationBands) {
    EXPECT_NEAR((double)financesWeightedPopulation(5000), 4500, 1e-9);
    // Bands traced: the first 5000 count at 0.9, the next 5000 in full, and anything above 10000
    // at 0.1.
    EXPECT_NEAR((double)financesWeightedPopulation(15000), 4500 + 5000 + 500, 1e-9);
    EXPECT_NEAR((double)financesWeightedPopulation(20000), 4500 + 5000 + 1000, 1e-9);
}

TEST_F(FinancesTest, BudgetStepSetsTheEffectsAndTheOverspend) {
    for (int8_t& b : Game.budget) b = 1;
    Game.budget[BUDGET_DEFENCE] = 4;
    Game.budget[BUDGET_DIPLOMACY] = 3;
    Game.budget[BUDGET_PALACE] = 5;
    Game.budgetjustchanged = 1;
    Gamerules.projectspeedmultiplier = 2.0f;
    Game.empireperk[EMPIREPERK_DOUBLEPRESTIGEFROMPALACE] = 1;
    const float prestige = Game.prestige, projectpts = Game.projectpts;
    financesBudgetEndTurn();
    // budgetjustchanged makes the step count one change for the era and then clear the flag.
    EXPECT_EQ(Game.numbudgetchangethisera, 1);
    EXPECT_EQ(Game.budgetjustchanged, 0);
    EXPECT_EQ(Game.oldbudget[BUDGET_DEFENCE], 4);
    EXPECT_EQ(Owner[PLAYEROWNERID].maxstandarddefence, 80);
    EXPECT_EQ(Owner[PLAYEROWNERID].maxhomeworlddefence, 160);
    EXPECT_EQ(Owner[PLAYEROWNERID].maxhomeworldinfantry, 450);
    EXPECT_EQ(Game.budgetdefencereinforcespeed, 4);
    EXPECT_FLOAT_EQ(Game.budgetclaimgenerationspeed, 0.1f);
    EXPECT_EQ(Game.budgetcivilizedrelationsmodifier, 10);
    EXPECT_EQ(Game.budgetshipaccuracymodifier, 0);
    // Infrastructure level 1 at speed 2 gives 4 points, the same +4.00 the tooltip shows.
    EXPECT_NEAR(Game.projectpts - projectpts, 4.0, 1e-5);
    // Palace 5 gives 0.5, doubled by the perk to 1.0, and the same amount is added to prestige.
    EXPECT_NEAR(Game.budgetpalaceprestigegain, 1.0, 1e-6);
    EXPECT_NEAR(Game.prestige - prestige, 1.0, 1e-5); // paid as shown
    // Defence 4, fleet 1 x 3, diplomacy 3, science 1 x 2, palace 5, six other lines at 1: 24 points.
    EXPECT_EQ(Game.budgetupkeep, financesBudgetOverspendCost(24, 12));
}

TEST_F(FinancesTest, IncomeOfATurn) {
    own(1, PLAYEROWNERID, 5000);
    Owner[PLAYEROWNERID].numplanet = 2;
    Owner[PLAYEROWNERID].pop = 5000;
    Owner[PLAYEROWNERID].producttotal[PRODUCT_SERVICES] = 30.7f;
    Gamerules.baseincome = 100;
    Gamerules.commerceedictbonus = 7;
    Game.poptax = 10;
    Game.corruption = 5; // -10 %
    Game.stability = -1; // -5 %
    Game.taxbonus = 5;
    Game.tradeincome = 20.9f;
    Game.shipupkeep = 3;
    Game.treatytotalcost = 10.5f;
    Game.contractupkeep[4] = 2.5f;
    Game.contractupkeep[9] = 2.5f; // truncated after each addition: 2 + 2
    Game.budgetupkeep = 300;
    Game.edict[0] = EDICT_COMMERCE;
    // T = 500.5, B = 500.5 - 4500 * 10 / 100 = 50; G = 500 + 30 + 10 + 100 - 50 + 14 = 604.
    // 90 % of (604 + 20) = 561; minus 3, 10, 4 and 300.
    EXPECT_EQ(financesIncome(500.5f), 561 - 3 - 10 - 4 - 300);
    // At the truncation edge: 0.9 x 5000 in extended precision lies just above
    // 4500, so a tax of exactly 500 loses 49 to bureaucracy, not 50.
    EXPECT_EQ(financesIncome(500.0f), 562 - 3 - 10 - 4 - 300);
}

// The commerce edict's bonus at the top of its saved range, a planet each.
TEST_F(FinancesTest, ACommerceBonusAtTheTopOfItsRangeStaysAnInt) {
    Owner[PLAYEROWNERID].numplanet = 300;
    Gamerules.commerceedictbonus = SAVE_AMOUNT_MAX;
    Game.edict[0] = EDICT_COMMERCE;
    const CFinancesIncome r = financesIncomeParts(0.0f);
    // 300 planets times the top bonus would pass the int range; the part and the gross stop at
    // INT32_MAX.
    EXPECT_EQ(r.commerce, INT32_MAX);
    EXPECT_EQ(r.gross, INT32_MAX);
}

TEST_F(FinancesTest, TradeFromCivilizedOwners) {
    Gamerules.tradevaluemultiplier = 2.0f;
    Owner[11].civilized = 1;
    Owner[11].numplanet = 10;
    Owner[11].treatytrade = 100;
    Owner[12].tradevalue = 8; // not civilized: keeps its last value
    Owner[12].treatytrade = 50;
    // All other owners' treaty trade is zeroed, so only owners 11 and 12 feed the income.
    for (int o = 1; o < OWNER_NUM; o++)
        if (o != 11 && o != 12) Owner[o].treatytrade = 0;
    financesTradeEndTurn();
    EXPECT_FLOAT_EQ(Owner[11].tradevalue, 10.0f);
    // Written as 10 + 4: 10 from owner 11's new value and 4 from owner 12, whose old value of 8
    // still counts.
    EXPECT_NEAR(Game.tradeincome, 10.0 + 4.0, 1e-5);
}

} // namespace
