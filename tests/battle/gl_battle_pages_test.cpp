// The battle pages with a window, as a player meets them: a quick-start game,
// the player's squadrons at two enemy planets, End Turn turning into
// "Battle", the list, one battle watched phase by phase through its Units,
// Logs and Summary pages to Continue, the other resolved with Auto. Run at
// two screen sizes; with VELKARAN_SHOTS set, each stop is saved there.
#include "battle/battle.h"
#include "battle/battle_view.h"
#include "battle/combatlog.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/screenmodes.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "military/squadrontravel.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/drawn_record.h"
#include "tests/support/fit_checks.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Button ids of the battle pages.
const int END_TURN = 20, NEXT = 3001, TAB = 3010, CONTINUE = 3020, ENTRY = 3200, AUTO_ALL = 3150;

class GlBattlePagesTest : public CGlSizedTest, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void SetUp() override {
        CGlSizedTest::SetUp();
        if (IsSkipped()) return;
        glFreshProgram();
    }
    void TearDown() override {
        resetGameState();
        resetScreens();
        inputReset();
    }
    // The player's squadron of several designs and a pirate force at planet p.
    static void fullOrbit(int p) {
        const int designs[] = {5, 1, 2, 6, 3, 5, 1, 2, 6, 3};
        for (int k = 0; k < 10; k++) {
            int m = militaryCreate(1 + k % 3, p, PLAYEROWNERID);
            militaryAddForces(m, designs[k], 3 + k, SHIPORDER_ACTIVE);
            militaryAddForces(m, designs[(k + 3) % 10], 2, SHIPORDER_ACTIVE);
        }
        for (int k = 0; k < 6; k++) {
            int m = militaryCreateEx(0, p, 1, MILTYPE_SQUADRON, PIRATEOWNERID);
            militaryAddForces(m, k % 2 ? 22 : 23, 4 + 2 * k, SHIPORDER_ACTIVE);
        }
    }
};

TEST_P(GlBattlePagesTest, EndTurnLeadsToTheBattlesWatchedAndResolved) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartAtMainMenu(w, h));
    step();
    step();
    click(202); // New Game
    click(999); // Quick Start
    ASSERT_EQ(MAIN_MODE, 4);
    step();

    // A squadron sent from a planet of the player's to an enemy neighbour one
    // turn away (resolved at once later), and a full orbit at another enemy
    // planet (watched).
    int planets[2] = {0, 0}, from = 0;
    for (int p = 1; p < PLANET_NUM && !planets[1]; p++) {
        if (Planet[p].owner != PLAYEROWNERID) continue;
        for (int c = 0; c < CONNECT_NUM && !planets[1]; c++) {
            int q = Planet[p].connect[c];
            if (q > 0 && q < PLANET_NUM && Planet[q].owner != PLAYEROWNERID && Planet[q].owner > 0 &&
                Planet[q].exploration && squadronCalculateETA(p, q) == 1) {
                planets[1] = q;
                from = p;
            }
        }
    }
    ASSERT_GT(planets[1], 0);
    for (int p = 1; p < PLANET_NUM && !planets[0]; p++)
        if (Planet[p].owner != PLAYEROWNERID && Planet[p].owner != PIRATEOWNERID && p != planets[1]) planets[0] = p;
    fullOrbit(planets[0]);
    const int sent = militaryCreate(4, from, PLAYEROWNERID);
    militaryAddForces(sent, 5, 4, SHIPORDER_ACTIVE);
    ASSERT_EQ(squadronGiveMoveOrder(sent, planets[1]), 1);
    int m = militaryCreateEx(0, planets[1], 1, MILTYPE_SQUADRON, PIRATEOWNERID);
    militaryAddForces(m, 22, 3, SHIPORDER_ACTIVE);

    step();
    click(END_TURN);
    step();
    ASSERT_EQ(Game.unressolvedbattle, 1);
    EXPECT_EQ(Military[(size_t)sent].planet, planets[1]); // arrived and met the enemy
    ASSERT_NE(button(END_TURN), nullptr);
    EXPECT_EQ(button(END_TURN)->text, "Battle");
    L_MODE = 0;
    step();
    click(END_TURN); // "Battle" opens the list
    ASSERT_EQ(L_MODE, 20);
    int watch = -1, automatic = -1;
    for (int b = 0; b < (int)Battle.size(); b++) {
        if (Battle[(size_t)b].planet == planets[0]) watch = b;
        if (Battle[(size_t)b].planet == planets[1]) automatic = b;
    }
    ASSERT_GE(watch, 0);
    ASSERT_GE(automatic, 0);
    step();
    shot("battlelist");

    click(ENTRY + 3 * watch); // Observe
    ASSERT_EQ(B_MODE, 2);
    ASSERT_EQ(SELECTED_BATTLE, watch);
    step();
    EXPECT_EQ(BATTLE_PHASE, 1);
    ASSERT_NE(button(NEXT), nullptr);
    for (int k = 0; k < 2 && button(NEXT); k++) click(NEXT);
    step({eventfixture::key(SDL_KEYDOWN, SDLK_SPACE)}); // space is Next as well
    step();
    EXPECT_EQ(BATTLE_PHASE, 4);
    shot("battle-midbattle");
    click(TAB + 1);
    EXPECT_EQ(BS_MODE, 1);
    shot("battle-units");
    click(TAB + 2);
    EXPECT_EQ(BS_MODE, 2);
    EXPECT_GT(CombatLog.size(), 0u);
    shot("battle-logs");
    click(TAB + 3);
    EXPECT_EQ(BS_MODE, 3);
    shot("battle-summary");
    click(TAB + 0);
    for (int k = 0; k < 8 && button(NEXT); k++) click(NEXT);
    EXPECT_EQ(button(NEXT), nullptr);
    EXPECT_LT(Battle[(size_t)watch].status, 1);
    ASSERT_NE(button(CONTINUE), nullptr);
    shot("battle-finished");
    click(CONTINUE);
    EXPECT_EQ(B_MODE, 0);
    EXPECT_EQ(L_MODE, 20);
    EXPECT_EQ(Game.unressolvedbattle, 1); // the other battle still waits

    step();
    click(ENTRY + 3 * automatic + 1); // Auto
    EXPECT_LT(Battle[(size_t)automatic].status, 1);
    step();
    shot("battlelist-resolved");
    EXPECT_EQ(Game.unressolvedbattle, 0);
    // A battle no side won says so after its "Space battle winner: ".
    const int won = Battle[(size_t)watch].winner;
    Battle[(size_t)watch].winner = 0;
    {
        CDrawnRecord drawn;
        step();
        const std::vector<SDrawnRect> lines = drawn.text();
        int said = 0;
        for (size_t i = 0; i + 1 < lines.size(); i++)
            if (lines[i].text == "Space battle winner: ") {
                EXPECT_TRUE(lines[i + 1].text == "none " ||
                            lines[i + 1].text.find_first_not_of(' ') != std::string::npos)
                    << "winner: \"" << lines[i + 1].text << "\"";
                said += lines[i + 1].text == "none ";
            }
        EXPECT_EQ(said, 1);
    }
    shot("battlelist-nowinner");
    Battle[(size_t)watch].winner = won;
    EXPECT_EQ(button(3150), nullptr); // nothing left for Auto ALL
    L_MODE = 0;
    step();
    EXPECT_NE(button(END_TURN)->text, "Battle"); // the turn may still wait for an audience

    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    Config = CConfig();
}

// A crowded battle at phase 4, each page of the battle screen in turn: the
// groups around the planet, their names and the side boxes are never drawn
// under the page's panels nor past the screen, no name lies over a ship, a
// crest or the planet, and the unit panels' rows stay inside their panel.
// A battle waits and a help page covers the screen: "Battle" (clicked or
// Enter) brings the list of battles into view instead of opening it behind
// the help, and the turn stays where it was.
TEST_P(GlBattlePagesTest, BattleButtonShowsTheListWhateverHelpCoversThePage) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [this] { step(); }));
    int target = 0;
    for (int p = 1; p < PLANET_NUM && !target; p++)
        if (Planet[p].owner != PLAYEROWNERID && Planet[p].owner != PIRATEOWNERID) target = p;
    ASSERT_GT(target, 0);
    fullOrbit(target);
    L_MODE = 0;
    step();
    click(END_TURN);
    step();
    ASSERT_EQ(Game.unressolvedbattle, 1);
    const int turn = Game.turn;

    const struct {
        const char* help;
        int page; // the page whose "?" opens its help; 0 for the help hub ('h')
        int enter;
    } cases[] = {{"a page's help, clicked", LMODE_FINANCES, 0},
                 {"a page's help, Enter", LMODE_FLEET, 1},
                 {"the help hub, Enter", 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.help);
        L_MODE = c.page;
        H_MODE = 0;
        step();
        if (c.page) {
            click(101); // the page's "?"
        } else {
            step({eventfixture::key(SDL_KEYDOWN, SDLK_h), eventfixture::key(SDL_KEYUP, SDLK_h)});
            step();
        }
        ASSERT_NE(H_MODE, 0);
        ASSERT_NE(button(END_TURN), nullptr);
        ASSERT_EQ(button(END_TURN)->text, "Battle");
        if (c.enter) {
            step({eventfixture::key(SDL_KEYDOWN, SDLK_RETURN), eventfixture::key(SDL_KEYUP, SDLK_RETURN)});
            step();
            step();
        } else {
            click(END_TURN);
        }
        EXPECT_EQ(H_MODE, 0) << "the help stays over the list";
        EXPECT_EQ(L_MODE, LMODE_BATTLELIST);
        EXPECT_NE(button(AUTO_ALL), nullptr) << "the list is drawn";
        EXPECT_EQ(Game.turn, turn);
        EXPECT_EQ(Game.unressolvedbattle, 1);
    }
    shot("battle-list-from-help");
}

TEST_P(GlBattlePagesTest, EveryPageKeepsTheBattleClearOfItsPanels) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartAtMainMenu(w, h));
    step();
    step();
    click(202); // New Game
    click(999); // Quick Start
    ASSERT_EQ(MAIN_MODE, 4);
    int planet = 0;
    for (int p = 1; p < PLANET_NUM && !planet; p++)
        if (Planet[p].owner != PLAYEROWNERID && Planet[p].owner != PIRATEOWNERID && Planet[p].owner > 0) planet = p;
    ASSERT_GT(planet, 0);
    fullOrbit(planet);
    // The pirates bring a squadron of eight more designs: the right-hand column grows long.
    const int raiders = militaryCreateEx(0, planet, 1, MILTYPE_SQUADRON, PIRATEOWNERID);
    int added = 0;
    for (int d = 1; d < (int)ShipDesign.size() && added < 8; d++)
        if (ShipDesign[(size_t)d].sizeclass >= 1 && ShipDesign[(size_t)d].sizeclass <= 5 && d != 22 && d != 23) {
            militaryAddForces(raiders, d, 30, SHIPORDER_ACTIVE);
            added++;
        }
    ASSERT_EQ(added, 8);
    step();
    click(END_TURN);
    step();
    L_MODE = 0;
    step();
    click(END_TURN);
    ASSERT_EQ(L_MODE, 20);
    int watch = -1;
    for (int b = 0; b < (int)Battle.size(); b++)
        if (Battle[(size_t)b].planet == planet) watch = b;
    ASSERT_GE(watch, 0);
    step();
    click(ENTRY + 3 * watch); // Observe
    for (int k = 0; k < 3 && button(NEXT); k++) click(NEXT);
    ASSERT_EQ(BATTLE_PHASE, 4);

    const struct {
        int tab;
        const char* name;
    } pages[] = {{0, "overview"}, {1, "units"}, {2, "logs"}, {3, "summary"}};
    for (const auto& page : pages) {
        SCOPED_TRACE(page.name);
        click(TAB + page.tab);
        ASSERT_EQ(BS_MODE, page.tab);
        CDrawnRecord drawn;
        step();
        // The page's panels: the zones it keeps the map's mouse out of, above the bottom bar.
        int latest = 0;
        for (const auto& z : InterfaceMapNoFocusZone.zone)
            if (z.status == 1 && z.frame > latest) latest = z.frame;
        std::vector<SDrawnRect> panels;
        for (const auto& z : InterfaceMapNoFocusZone.zone)
            if (z.status == 1 && z.frame == latest && z.ey < h - 60)
                panels.push_back({z.sx, z.sy, z.ex - z.sx + 1, z.ey - z.sy + 1, "panel"});
        EXPECT_EQ(panels.size(), page.tab == 0 ? 0u : page.tab == 1 ? 2u : 1u);

        // Group names ("Controller: ..."), their bars (64 x 8) and side boxes (" units out of ").
        std::vector<SDrawnRect> stage = drawn.areasStarting("Controller: ");
        const size_t names = stage.size();
        for (const SDrawnRect& r : drawn.areas())
            if (r.text.find(" units out of ") != std::string::npos || (r.w == 64 && r.h == 8)) stage.push_back(r);
        // Beside the Logs and Summary panel only the wide screen has room for the battle.
        if (page.tab <= 1 || w >= 1920) {
            EXPECT_GT(names, 5u) << "the groups are drawn";
        }
        for (const SDrawnRect& r : stage) {
            EXPECT_TRUE(drawnInside(r, 0, 0, w - 1, h - 61)) << drawnDescribe(r);
            for (const SDrawnRect& p : panels) EXPECT_FALSE(drawnOverlap(r, p)) << drawnDescribe(r) << " under a panel";
        }
        // The unit panels' rows ("Squadron: ...") lie inside a panel.
        for (const SDrawnRect& r : drawn.areasStarting("Squadron: ")) {
            bool inside = false;
            for (const SDrawnRect& p : panels)
                inside = inside || drawnInside(r, p.x, p.y, p.x + p.w - 1, p.y + p.h - 1);
            EXPECT_TRUE(inside) << drawnDescribe(r);
        }
        // Every group's name keeps off the pictures around it: ships (64
        // square) and crests (24), its own and the others', and the planet
        // (230) but for the installations standing over it.
        std::set<std::string> designs, installations;
        for (const SBattleViewGroup& g : battleViewGroups(SELECTED_BATTLE)) {
            const CShipDesign& d = ShipDesign[(size_t)g.design];
            (d.sizeclass == 6 ? installations : designs).insert(d.name);
        }
        const std::vector<CDrawnRect>& all = drawRecorded();
        int named = 0;
        for (const CDrawnRect& t : all) {
            const bool installation = installations.count(t.what) > 0;
            if (t.kind != DRAWN_TEXT || (!designs.count(t.what) && !installation)) continue;
            named++;
            EXPECT_TRUE(fitInside(fitRect(t), {0, 0, w, h - 60})) << fitDescribe(t);
            for (const CDrawnRect& p : all) {
                const bool around =
                    p.kind == DRAWN_IMAGE && p.w == p.h && (p.w == 64 || p.w == 24 || (p.w == 230 && !installation));
                if (around && fitIntersects(fitRect(t), fitRect(p)))
                    ADD_FAILURE() << "a name over a picture: " << fitDescribe(t) << " x " << fitDescribe(p);
            }
        }
        if (page.tab <= 1 || w >= 1920) {
            EXPECT_GT(named, 5) << "the names are drawn";
        }
        shot(("battle-fit-" + std::string(page.name)).c_str());
    }

    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    Config = CConfig();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlBattlePagesTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
