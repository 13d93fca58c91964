// The Empire screen in a running game with a window, at two screen sizes:
// the tabs by click and by digit key, the Summary page, the Intelligence
// page's galaxy list, a race's page with its sub-pages, and a diplomatic
// action paid (and refused) from the treasury. Every picture the pages name
// loads. With VELKARAN_SHOTS set, each page is saved there.
#include "empire/intelligence.h"
#include "empire/intelligence_page.h"
#include "empire/throneroom_page.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GlThroneroomTest : public CGlSizedTest, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void TearDown() override {
        Settings.testermode = 0;
        resetGameState();
        resetScreens();
        inputReset();
    }
    int declaredText(const char* text) const {
        int n = 0;
        for (const auto& o : declared) n += o.type != 0 && o.text == text;
        return n;
    }
    // The first race of the galaxy with the wanted flags.
    static int findRace(int major, int minor) {
        for (int oid = 2; oid <= OWNER_MAX; oid++) {
            const COwner& o = Owner[oid];
            if (o.status && o.major == major && o.minor == minor && o.civilized && o.hasdiplomaticrelations) return oid;
        }
        return 0;
    }
};

TEST_P(GlThroneroomTest, TabsSummaryAndIntelligence) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    Log.status = 0;

    // The Summary page; its help latches to the first tab's from the next frame.
    L_MODE = 14;
    Game.stability = -3;
    Game.lastturnrebellionreadinessandpower_fromstability = 0.4f;
    Game.rebellioninprogress = 1;
    Game.rebellionturn = 4;
    for (int id = 1; id <= PROJECT_MAX; id++)
        if (ProjectKind[id].status && id <= 3) Game.project[id] = 1;
    step();
    EXPECT_EQ(empireThroneroomHelp(), 1101);
    step();
    for (int t = 0; t < EMPIRE_TAB_NUM; t++) EXPECT_EQ(declaredText(EMPIRE_TABS[t].label), 1) << EMPIRE_TABS[t].label;
    ASSERT_NE(button(101), nullptr) << "the help button shows once the help id is latched";
    shot("empire-summary");

    // Key 4 opens the Intelligence tab; the galaxy list names every live owner.
    SELECTED_OWNER = 5;
    step({eventfixture::key(SDL_KEYDOWN, SDLK_4)});
    step();
    EXPECT_EQ(L_MODE, 12);
    EXPECT_EQ(SELECTED_OWNER, 0);
    EXPECT_EQ(empireThroneroomHelp(), 1104);
    step();
    int listed = 0, live = 0;
    for (int oid = 1; oid <= OWNER_MAX; oid++) {
        live += Owner[oid].status != 0;
        listed += button(300 + oid) != nullptr;
        if (!Owner[oid].status) {
            EXPECT_EQ(button(300 + oid), nullptr) << oid;
        }
    }
    EXPECT_EQ(listed, live);
    shot("empire-intelligence");

    // A major race's page through its name button.
    const int major = findRace(1, 0);
    ASSERT_GT(major, 0);
    click(300 + major);
    EXPECT_EQ(SELECTED_OWNER, major);
    step();
    EXPECT_EQ(declaredText("History"), 1);
    EXPECT_EQ(declaredText("Military"), 1);
    EXPECT_NE(button(210 + DIPLOMACYACTION_EMBARGO), nullptr);
    EXPECT_EQ(button(210 + DIPLOMACYACTION_WEAPONS), nullptr) << "weapons are sold to minor races only";
    Owner[major].espionageeffect[ESPIONAGEEFFECT_RECON] = 1;

    // The embargo is paid; an unaffordable bribe is refused with a message.
    Game.money = 1000;
    click(210 + DIPLOMACYACTION_EMBARGO);
    EXPECT_EQ(Owner[major].treatyembargo, 1);
    EXPECT_EQ(Game.money, 700);
    step();
    EXPECT_NE(button(210 + DIPLOMACYACTION_CANCELEMBARGO), nullptr);
    const int bribe = intelligenceActionPrice(major, DIPLOMACYACTION_BRIBEMEDIA);
    ASSERT_GT(bribe, 700);
    click(210 + DIPLOMACYACTION_BRIBEMEDIA);
    EXPECT_EQ(Owner[major].bribemediacount, 0);
    EXPECT_EQ(Game.money, 700);
    EXPECT_EQ(std::string(intelligencePageRefusal()),
              "The treasury cannot pay " + std::to_string(bribe) + " cr (it holds 700 cr).");
    click(220 + 3);
    EXPECT_EQ(Owner[major].espionagepriority, 3);
    shot("empire-race-major");

    // A minor race: weapons are offered.
    const int minor = findRace(0, 1);
    if (minor) {
        SELECTED_OWNER = minor;
        Game.money = 5000;
        step();
        ASSERT_NE(button(210 + DIPLOMACYACTION_WEAPONS), nullptr);
        click(210 + DIPLOMACYACTION_WEAPONS);
        EXPECT_EQ(Owner[minor].treatysupportmilitary, 1);
        EXPECT_EQ(Game.money, 3000);
        step();
        shot("empire-race-minor");
    }

    // The player's own page: no diplomacy block.
    SELECTED_OWNER = PLAYEROWNERID;
    step();
    step();
    EXPECT_EQ(button(210 + DIPLOMACYACTION_BRIBEMEDIA), nullptr);
    shot("empire-race-player");

    // Pirates: a faction without diplomacy.
    SELECTED_OWNER = PIRATEOWNERID;
    step();
    step();
    shot("empire-race-pirates");

    // The military and history sub-pages of the major race.
    SELECTED_OWNER = major;
    step();
    click(202);
    EXPECT_EQ(LS_MODE, 8);
    step();
    EXPECT_EQ(declaredText("Overview"), 1);
    shot("empire-race-military");
    click(203);
    EXPECT_EQ(LS_MODE, 0);
    step();
    click(201);
    EXPECT_EQ(LS_MODE, 9);
    step();
    shot("empire-race-history");

    // The testers' views.
    Settings.testermode = 1;
    LS_MODE = 10;
    step();
    step();
    EXPECT_EQ(declaredText("Default view"), 1);
    shot("empire-race-devpanel");
    LS_MODE = 11;
    step();
    step();
    shot("empire-race-devmilitary");
    click(206);
    EXPECT_EQ(LS_MODE, 1);
    Settings.testermode = 0;

    // The remaining tabs by click: each opens its page under the same frame.
    const int tabs[] = {8, 18, 13, 15, 14};
    for (int lmode : tabs) {
        step();
        click(lmode);
        EXPECT_EQ(L_MODE, lmode);
    }
    // A mode without a page keeps the frame and its tabs.
    L_MODE = 16;
    step();
    step();
    EXPECT_EQ(declaredText("Summary"), 1);
    shot("empire-empty");
    EXPECT_EQ(Log.status, 0) << "a picture, colour or text the pages name is missing";

    // A new game opens the pages as a fresh program does: the last game's
    // tab is gone.
    ASSERT_NE(empireThroneroomHelp(), 0);
    ASSERT_EQ(newGame(), NEWGAME_OK);
    EXPECT_EQ(empireThroneroomHelp(), 0);

    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    Config = CConfig();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlThroneroomTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
