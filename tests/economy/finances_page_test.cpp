// The rules behind the Finances screen: the budget gate and pick, the budget
// change flag over every line, button positions, level tooltips, tax buttons,
// the income parts the Taxes tab lists, and the number-key tab latch.
#include "economy/finances.h"
#include "economy/finances_page.h"
#include "empire/edict.h"
#include "empire/victory.h"
#include "interface/page.h"
#include "model/planet.h"
#include "tests/economy/economy_fixture.h"

#include <SDL2/SDL_keycode.h>

namespace {

// Adds nothing to the economy fixture; every test sets the globals it reads.
class FinancesPageTest : public EconomyTest {};

// Cases show the gate is open while used < max; once the changes are spent it opens only with
// money below zero (−1 opens it, 0 does not), even when max is 0.
TEST_F(FinancesPageTest, BudgetGate) {
    const struct {
        int max, used, money, allowed;
    } cases[] = {
        {3, 0, 100, 1}, {3, 2, 100, 1}, {3, 3, 100, 0}, {3, 4, 0, 0}, {3, 3, -1, 1}, {0, 0, -500, 1}, {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        Game.maxbudgetchangeperera = c.max;
        Game.numbudgetchangethisera = c.used;
        Game.money = c.money;
        EXPECT_EQ(financesBudgetChangeAllowed(), c.allowed) << c.max << " " << c.used << " " << c.money;
    }
}

// The click wins only when allowed and 0 ≤ clicked < levels: {1, 4, 4} keeps 1 because levels 0–3
// exist, and {1, −1} keeps 1 too.
TEST_F(FinancesPageTest, BudgetPickKeepsTheLevelUnlessAllowedAndInRange) {
    const struct {
        int current, clicked, levels, allowed, result;
    } cases[] = {
        {1, 3, 4, 1, 3}, {1, 3, 4, 0, 1}, {1, -1, 4, 1, 1}, {1, 4, 4, 1, 1}, {2, 0, 5, 1, 0}, {0, 7, 8, 1, 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(financesBudgetPick(c.current, c.clicked, c.levels, c.allowed), c.result)
            << c.current << " " << c.clicked << " " << c.levels << " " << c.allowed;
}

// Every line the points count is compared, and the turn copies every line, so
// a changed line never stays "changed" after the turn that counted it.
TEST_F(FinancesPageTest, BudgetChangeFlagCoversEveryLine) {
    for (int line = 1; line <= 12; line++) {
        for (int i = 0; i <= 12; i++) Game.budget[i] = Game.oldbudget[i] = 1;
        EXPECT_EQ(financesBudgetDiffersFromLastTurn(), 0);
        Game.budget[line] = 2;
        EXPECT_EQ(financesBudgetDiffersFromLastTurn(), 1) << line;
        // The turn copies budget into oldbudget, so the flag drops back to 0 for the same line.
        financesBudgetEndTurn();
        EXPECT_EQ(financesBudgetDiffersFromLastTurn(), 0) << line;
    }
}

TEST_F(FinancesPageTest, BudgetRowsLevelsAndButtons) {
    const struct {
        int line, levels;
    } lines[] = {{BUDGET_DEFENCE, 5}, {BUDGET_FLEET, 4},          {BUDGET_ADMINISTRATION, 4}, {BUDGET_DIPLOMACY, 4},
                 {BUDGET_SCIENCE, 4}, {BUDGET_INFRASTRUCTURE, 6}, {BUDGET_PALACE, 8},         {8, 0}};
    for (const auto& l : lines) EXPECT_EQ(financesBudgetLevels(l.line), l.levels) << l.line;
    // Rows are centred on x 276: the first button of five at 113, the last of eight ends at 531.
    EXPECT_EQ(financesBudgetButtonX(0, 5), 113);
    // In a row of five the buttons step 65 apart: (373 − 113) / 4 = 65.
    EXPECT_EQ(financesBudgetButtonX(4, 5), 373);
    EXPECT_EQ(financesBudgetButtonX(0, 4), 146);
    EXPECT_EQ(financesBudgetButtonX(7, 8), 471);
    // The points a button shows: fleet level 3 uses 9, science level 3 uses 6.
    EXPECT_EQ(financesBudgetLineWeight(BUDGET_FLEET) * 3, 9);
    EXPECT_EQ(financesBudgetLineWeight(BUDGET_SCIENCE) * 3, 6);
    EXPECT_EQ(financesBudgetLineWeight(BUDGET_PALACE) * 3, 3);
}

TEST_F(FinancesPageTest, LevelTooltipsCarryTheirFigures) {
    Gamerules.projectspeedmultiplier = 2.0f;
    Game.costofnextproject = 750;
    // The figures carry the speed multiplier of 2 and the cost of 750 as given, and level 3 adds a
    // line about the local budget that level 1 lacks.
    EXPECT_EQ(financesBudgetLevelTooltip(BUDGET_INFRASTRUCTURE, 3),
              "+6.00 Imperial projects points per turn (750 required for the next project)\n+10% to local planetary "
              "budget (governors spend it on improvements)");
    EXPECT_EQ(financesBudgetLevelTooltip(BUDGET_INFRASTRUCTURE, 1),
              "+4.00 Imperial projects points per turn (750 required for the next project)");
    EXPECT_EQ(financesBudgetLevelTooltip(BUDGET_ADMINISTRATION, 2),
              "Imperial Communication Range 140 parsecs (from the imperial capital)");
    EXPECT_EQ(financesBudgetLevelTooltip(BUDGET_PALACE, 0), "No effect");
    // Palace level 3 gives 0.30 prestige, and the perk doubles it to 0.60.
    EXPECT_EQ(financesBudgetLevelTooltip(BUDGET_PALACE, 3), "+6% to imperial guards\n+0.30 prestige per turn");
    Game.empireperk[EMPIREPERK_DOUBLEPRESTIGEFROMPALACE] = 1;
    EXPECT_EQ(financesBudgetLevelTooltip(BUDGET_PALACE, 3), "+6% to imperial guards\n+0.60 prestige per turn");
    // Fleet has levels 0–3, so 4 is out of range, and so is −1: both give an empty string, not a
    // crash.
    EXPECT_EQ(financesBudgetLevelTooltip(BUDGET_FLEET, 4), ""); // no such level
    EXPECT_EQ(financesBudgetLevelTooltip(BUDGET_SCIENCE, -1), "");
}

TEST_F(FinancesPageTest, TaxButtons) {
    const struct {
        int button, level;
        const char* tooltip;
    } cases[] = {
        {1, 8,
         "Pop tax: 0.08 credits per 1m population.\nHappiness modifier: +20 happiness.\nLocal planetary budget "
         "(governors spend it on infrastructure) +30%."},
        {3, 10,
         "Pop tax: 0.10 credits per 1m population.\nHappiness modifier: +0 happiness.\nLocal planetary budget "
         "(governors spend it on infrastructure) +0%."},
        {5, 12,
         "Pop tax: 0.12 credits per 1m population.\nHappiness modifier: -20 happiness.\nLocal planetary budget "
         "(governors spend it on infrastructure) -30%."},
    };
    for (const auto& c : cases) {
        // Buttons 1, 3 and 5 give levels 8, 10 and 12; the middle button is neutral, and two
        // buttons either way move happiness by 20 and the local budget by 30 %.
        EXPECT_EQ(financesTaxLevelOfButton(c.button), c.level);
        EXPECT_EQ(financesTaxButtonTooltip(c.button), c.tooltip);
    }
}

// The Taxes tab sums the planets as the turn's pass does and lists the parts
// of the balance the turn pays.
TEST_F(FinancesPageTest, TaxSumAndIncomePartsMatchTheTurn) {
    own(1, PLAYEROWNERID, 3000);
    own(2, PLAYEROWNERID, 2000);
    // Planet 3 belongs to owner 7 and planet 4 is destroyed, so only planets 1 and 2 count: 2
    // planets and 5000 population.
    own(3, 7, 4000);
    own(4, PLAYEROWNERID, 900);
    Planet[4].status = -1; // destroyed: not counted
    Planet[2].commrange = 3;
    Game.commrangetaxpenalty = 8;
    int planets = 0, pop = 0;
    const float tax = financesPlayerTaxSum(&planets, &pop);
    EXPECT_EQ(planets, 2);
    EXPECT_EQ(pop, 5000);
    // Planet 1 gives 300; planet 2 gives 200 scaled to 0.84 under comm range 3 and penalty 8.
    EXPECT_NEAR(tax, 300 + 0.84 * 200, 1e-3);
    financesResetTurnTax();
    financesAddPlanetTax(1);
    financesAddPlanetTax(2);
    // Exact float equality: the per-planet pass must add the same terms in the same order as the
    // sum.
    EXPECT_EQ(tax, financesTurnTax());

    Owner[PLAYEROWNERID].numplanet = 2;
    Owner[PLAYEROWNERID].pop = 5000;
    Gamerules.baseincome = 100;
    Gamerules.commerceedictbonus = 7;
    Game.edict[0] = EDICT_COMMERCE;
    Game.edict[1] = EDICT_JUSTICE2;
    Game.tradeincome = 12.5f;
    Game.corruption = 5;
    Game.taxbonus = 3;
    Game.shipupkeep = 40;
    Game.treatytotalcost = 7.9f;
    Game.contractupkeep[3] = 25.5f;
    Game.budgetupkeep = 300;
    const CFinancesIncome in = financesIncomeParts(tax);
    EXPECT_EQ(in.imperialtax, 110);
    // 300 + 168 = 468, cut to an int; likewise trade 12.5 becomes 12, treaties 7.9 becomes 7 and
    // contracts 25.5 becomes 25.
    EXPECT_EQ(in.poptax, 468);
    // The commerce edict's 7 per planet, over two planets, gives 14.
    EXPECT_EQ(in.commerce, 14);
    EXPECT_EQ(in.magistrate, 4);
    EXPECT_EQ(in.trade, 12);
    // Corruption 5 costs 10 %, and the tax bonus adds 3.
    EXPECT_EQ(in.percent, 100 - 10 + 3);
    EXPECT_EQ(in.treaties, 7);
    EXPECT_EQ(in.contracts, 25);
    EXPECT_EQ(in.gross, in.poptax + in.corporatetax + in.imperialtax - in.bureaucracy + in.commerce + in.magistrate);
    // The percent applies to gross plus trade in long double and is cut to an int, then ship
    // upkeep 40, treaties 7, contracts 25 and budget upkeep 300 are subtracted.
    EXPECT_EQ(in.balance, (int)(in.percent * (long double)(in.gross + in.trade) / 100) - 40 - 7 - 25 - 300);
    EXPECT_EQ(in.balance, financesIncome(tax));

    // A higher tax level shows a higher balance straight away.
    Game.poptax = 12;
    // With null outputs the sum is recomputed at level 12 without counting planets.
    EXPECT_GT(financesIncome(financesPlayerTaxSum(nullptr, nullptr)), in.balance);
}

TEST(PageTabKeys, NumberKeysChooseTabsUnlessTextIsTyped) {
    const struct {
        int key, textinput, tabs, tab;
    } cases[] = {
        {'1', 0, 3, 1}, {'3', 0, 3, 3}, {'2', 1, 3, 0}, {'4', 0, 3, 0},       {'3', 0, 2, 0},
        {'0', 0, 3, 0}, {'a', 0, 3, 0}, {0, 0, 3, 0},   {SDLK_KP_1, 0, 3, 0},
    };
    // Only '1' up to the tab count picks a tab; typing text, '0', letters, keypad digits or a
    // digit past the count all give 0.
    for (const auto& c : cases)
        EXPECT_EQ(pageTabFromKey(c.key, c.textinput, c.tabs), c.tab) << c.key << " " << c.textinput << " " << c.tabs;
}

} // namespace
