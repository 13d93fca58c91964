// The Finances and Industry screens drawn in a running game with a window, at
// two screen sizes: every picture and colour they name loads, the tax,
// budget and priority buttons act (the budget only while the gate is open),
// number keys switch tabs, and a turn ended after a change pays the income
// the screen shows the parts of. With VELKARAN_SHOTS set, each tab is saved.
#include "economy/endturn.h"
#include "economy/finances.h"
#include "economy/finances_page.h"
#include "economy/industry_page.h"
#include "economy/production.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class GlFinancesIndustryTest : public CGlSizedTest {
protected:
    TempWorkDir dir{true};
    CGlDriver gl;

    void TearDown() override {
        resetGameState();
        resetScreens();
        inputReset();
    }
    void key(SDL_Keycode k) {
        gl.step({eventfixture::key(SDL_KEYDOWN, k), eventfixture::key(SDL_KEYUP, k)});
        gl.step();
    }
    int declaredText(const char* text) const {
        int n = 0;
        for (const auto& o : gl.declared) n += o.type != 0 && o.text == text;
        return n;
    }
};

TEST_P(GlFinancesIndustryTest, TabsButtonsAndATurn) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { gl.step(); }));
    Log.status = 0;

    // Taxes: the five tax buttons; "Very high" sets the highest level.
    L_MODE = 21;
    LS_MODE = 0;
    gl.step();
    gl.step();
    EXPECT_EQ(LS_MODE, 1);
    for (const char* label : {"Taxes", "Budget", "Contracts", "Very low", "Low", "Average", "High", "Very high"})
        EXPECT_EQ(declaredText(label), 1) << label;
    gl.shot("finances-taxes");
    const int before = financesIncome(financesPlayerTaxSum(nullptr, nullptr));
    gl.click(1005);
    EXPECT_EQ(Game.poptax, 12);
    EXPECT_GT(financesIncome(financesPlayerTaxSum(nullptr, nullptr)), before);
    gl.shot("finances-taxes-high");

    // Budget, by its number key: a palace level bought with spare changes.
    key(SDLK_2);
    EXPECT_EQ(LS_MODE, 2);
    Game.maxbudgetchangeperera = 3;
    Game.numbudgetchangethisera = 0;
    gl.step();
    EXPECT_EQ(FINANCESBUDGET_ALLOWCHANGE, 1);
    gl.shot("finances-budget");
    // Buttons share ids 1000 + level row by row: the palace row is drawn last.
    const int palace = Game.budget[BUDGET_PALACE];
    gl.click(1000 + palace + 2);
    EXPECT_EQ(Game.budget[BUDGET_PALACE], palace + 2);
    EXPECT_EQ(Game.budgetjustchanged, 1);
    EXPECT_EQ(Game.budgetupkeep,
              financesBudgetOverspendCost(financesBudgetPointsUsed(), financesBudgetPointsAvailable()));
    EXPECT_GT(Game.budgetupkeep, 0);
    gl.shot("finances-budget-changed");

    // No change left and money in the treasury: the buttons show disabled and do nothing.
    Game.numbudgetchangethisera = 3;
    Game.money = 10;
    gl.step();
    EXPECT_EQ(FINANCESBUDGET_ALLOWCHANGE, 0);
    gl.click(1000);
    EXPECT_EQ(Game.budget[BUDGET_PALACE], palace + 2);
    Game.numbudgetchangethisera = 0;
    Game.money = 5000;

    // Contracts, with two in force.
    key(SDLK_3);
    EXPECT_EQ(LS_MODE, 3);
    for (int i = 1, n = 0; i <= CONTRACT_MAX && n < 2; i++)
        if (ContractKind[i].status) {
            Game.contract[i] = 1;
            Game.contractupkeep[i] = 20.0f + 5 * n++;
        }
    gl.step();
    gl.shot("finances-contracts");

    // A turn pays the balance, and the palace level takes effect.
    const int money = Game.money;
    endTurn();
    EXPECT_EQ(Game.money - money, Game.incomelastturn);
    EXPECT_EQ(Game.budgetimperialguardmodifier, 2 * (palace + 2));
    EXPECT_EQ(Game.numbudgetchangethisera, 1);
    L_MODE = 21;
    key(SDLK_1);
    EXPECT_EQ(LS_MODE, 1);
    gl.shot("finances-taxes-nextturn");

    // Industry: both tabs; the services row's "Very high" changes services only.
    L_MODE = 30;
    LS_MODE = 0;
    gl.step();
    gl.step();
    EXPECT_EQ(LS_MODE, 1);
    EXPECT_EQ(declaredText("Rare resources"), 1);
    gl.shot("industry-industries");
    for (int8_t& e : Game.industryinvestmentpriority) e = 0;
    gl.click(202);
    EXPECT_EQ(Game.industryinvestmentpriority[4], 2);
    for (int i = 0; i < 4; i++) EXPECT_EQ(Game.industryinvestmentpriority[i], 0) << i;
    key(SDLK_2);
    EXPECT_EQ(LS_MODE, 2);
    Game.happinessfromluxury = -99;
    gl.step();
    EXPECT_EQ(Game.happinessfromluxury,
              productionHappinessFromLuxury(productionLuxuryPoints(PLAYEROWNERID), Game.currentera));
    gl.shot("industry-rareresources");
    EXPECT_EQ(Log.status, 0) << "a picture or colour the pages name is missing";

    REQUEST_QUITAPP = 1;
    gl.step();
    mainShutdown();
    Config = CConfig();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlFinancesIndustryTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
