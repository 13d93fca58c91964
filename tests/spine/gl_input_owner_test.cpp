// The window on top takes the frame's input, played through the real loop:
// nothing under the quick menu, a question, a notice or a page acts on a key,
// a wheel turn or a click meant for the window over it; End Turn's
// "Audience" always brings the audience into view; a question answered No
// leaves nothing pending; the reload keys leave a running game as it was;
// after a game, the main menu's lists take the wheel and keys as in a fresh
// start.
#include "engine/devswitches.h"
#include "engine/drawrecord.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "interface/interface.h"
#include "interface/noticebox.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/starmap.h"
#include "military/military.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/halloffame_records.h"
#include "model/owner.h"
#include "model/reset.h"
#include "model/savegame.h"
#include "model/savename.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/drawn_record.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using eventfixture::key;

class GlInputOwnerTest : public ::testing::Test, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void SetUp() override {
        glFreshProgram();
        noticeClearAll();
        ASSERT_NO_FATAL_FAILURE(glStartSmallGame(1024, 768, [this] { step(); }));
        Settings.quickexit = 0;
        MAPZOOM = 1.0f;
        step();
    }
    void TearDown() override {
        resetGameState();
        resetScreens();
        DEVMODE_AUTORELOAD = 0;
        EDIT_MODE = 0;
        Settings.quickexit = 0;
        reportsClearAll();
        noticeClearAll();
        inputReset();
    }

    // A key pressed and released between two frames, and the frame that sees it.
    void press(SDL_Keycode k) {
        step({key(SDL_KEYDOWN, k), key(SDL_KEYUP, k)});
        step();
    }
    // Characters typed as a keyboard sends them: the key and the text it makes.
    void type(const char* s) {
        std::vector<SDL_Event> ev;
        for (const char* c = s; *c; c++) {
            ev.push_back(key(SDL_KEYDOWN, (SDL_Keycode)*c));
            SDL_Event t{};
            t.type = SDL_TEXTINPUT;
            t.text.text[0] = *c;
            ev.push_back(t);
            ev.push_back(key(SDL_KEYUP, (SDL_Keycode)*c));
        }
        step(ev);
        step();
    }
    void wheelAt(int x, int y, int amount) {
        step({eventfixture::motion(x, y)});
        step({eventfixture::wheel(amount)});
        step();
    }
    void openQuickMenu() {
        press(SDLK_ESCAPE);
        ASSERT_EQ(QM_MODE, 1);
    }
};

// End Turn's "Audience" over the context help of a page brings the audience
// hall into view, and the button keeps "Audience" until the hall was drawn.
TEST_F(GlInputOwnerTest, AudienceButtonShowsTheAudienceWhateverCoversThePage) {
    Game.audiencethisturn = 1;
    Game.unressolvedaudience = 1;
    const int turn = Game.turn;
    L_MODE = LMODE_FINANCES;
    step();
    click(101); // the page's "?"
    ASSERT_GE(H_MODE, 1000);
    ASSERT_NE(button(20), nullptr);
    ASSERT_EQ(button(20)->text, "Audience");

    // Nothing drawn yet: a frame that does not show the hall leaves the button as it is.
    step({eventfixture::clickAt(button(20)->x + 5, button(20)->y + 5)});
    EXPECT_EQ(Game.unressolvedaudience, 1);
    step(); // the click: the hall is opened, the help closed
    EXPECT_EQ(H_MODE, 0) << "the help stays over the audience";
    EXPECT_EQ(L_MODE, LMODE_THRONEROOM);
    EXPECT_EQ(Game.unressolvedaudience, 1) << "not drawn yet";
    step();
    EXPECT_EQ(Game.unressolvedaudience, 0) << "the hall was drawn";
    EXPECT_NE(button(1), nullptr) << "the chancellor's button of the hall";

    // The quick menu over the hall: the hall is drawn under it, so it was shown.
    Game.unressolvedaudience = 1;
    openQuickMenu();
    EXPECT_EQ(Game.unressolvedaudience, 0);
    press(SDLK_ESCAPE);
    EXPECT_EQ(Game.turn, turn);
}

// The Fleet page's rename field under the Save window: the keys are the
// Save field's alone, the fleet keeps its name, the save takes the typed name.
TEST_F(GlInputOwnerTest, TextTypedOverTheRenameTabGoesToTheSaveWindowAlone) {
    L_MODE = LMODE_FLEET;
    LS_MODE = 10;
    SELECTED_FLEET = 1;
    step();
    step();
    const std::string name = Fleet[1].name;
    ASSERT_FALSE(name.empty());
    openQuickMenu();
    click(3); // Save
    ASSERT_EQ(QM_MODE, 3);
    type("ab");
    step();
    shot("save-over-fleet-rename");
    EXPECT_EQ(std::string(Fleet[1].name), name);
    click(999); // Save
    char path[512];
    ASSERT_TRUE(savenameMakePath("ab", ".sav", path, sizeof path));
    EXPECT_EQ(access(path, F_OK), 0) << path;
    EXPECT_EQ(std::string(Fleet[1].name), name);
}

// The rename field tells what it left out of the typing as the Save window's
// field does, keeps the fleet's name while it is left empty, and under the
// Save window only the Save field, which has the keys, shows a caret.
TEST_F(GlInputOwnerTest, RenameFieldTellsWhatItLeftOutAndKeepsTheName) {
    const std::string HOLD = "Typed characters a fleet name cannot hold were left out.";
    const std::string LENGTH = "A fleet name has at most 30 characters; the rest typed was left out.";
    L_MODE = LMODE_FLEET;
    LS_MODE = 1;
    SELECTED_FLEET = 1;
    step();
    click(320); // Rename
    ASSERT_EQ(LS_MODE, 10);
    const std::string name = Fleet[1].name;
    ASSERT_FALSE(name.empty());
    CDrawnRecord drawn;
    auto shown = [&](const std::string& text) {
        drawn.clear();
        step();
        return (int)drawn.textStarting(text).size();
    };

    // The field emptied: the fleet keeps its name, and the field stays empty
    // for the new one.
    auto erase = [&](size_t n) {
        std::vector<SDL_Event> keys;
        for (size_t k = 0; k < n; k++) {
            keys.push_back(key(SDL_KEYDOWN, SDLK_BACKSPACE));
            keys.push_back(key(SDL_KEYUP, SDLK_BACKSPACE));
        }
        step(keys);
        step();
    };
    erase(name.size());
    step();
    EXPECT_EQ(std::string(Fleet[1].name), name);
    EXPECT_EQ(shown("Enter new fleet name:"), 1);
    type("Nova");
    EXPECT_EQ(std::string(Fleet[1].name), "Nova");
    EXPECT_EQ(shown(HOLD), 0);

    // Letters of a German keyboard: left out, and said where the label was.
    type("f\xc3\xbcr");
    EXPECT_EQ(std::string(Fleet[1].name), "Novafr");
    EXPECT_EQ(shown(HOLD), 1);
    EXPECT_EQ(shown("Enter new fleet name:"), 0);
    for (int i = 0; i < 3; i++) step(); // the note stays while the player goes on
    EXPECT_EQ(shown(HOLD), 1);
    shot("fleet-rename-dropped");
    // Past the field's 30 characters.
    type(std::string(40, 'q').c_str());
    EXPECT_EQ(std::string(Fleet[1].name), "Novafr" + std::string(24, 'q'));
    EXPECT_EQ(shown(LENGTH), 1);
    for (int i = 0; i < 3; i++) step(); // it stays while the name is that long
    EXPECT_EQ(shown(LENGTH), 1);
    shot("fleet-rename-cut");
    // It goes once the field is cleared and a short name typed.
    erase(30);
    type("Ion");
    EXPECT_EQ(std::string(Fleet[1].name), "Ion");
    EXPECT_EQ(shown(LENGTH), 0);
    EXPECT_EQ(shown("Enter new fleet name:"), 1);
    shot("fleet-rename-short-after-cut");
    // One character erased from a cut name is a name that fits.
    type(std::string(40, 'q').c_str());
    EXPECT_EQ(shown(LENGTH), 1);
    press(SDLK_BACKSPACE);
    EXPECT_EQ(std::string(Fleet[1].name), "Ion" + std::string(26, 'q'));
    EXPECT_EQ(shown(LENGTH), 0);
    // A proposed name starts the field again, without a note.
    type("qq");
    EXPECT_EQ(shown(LENGTH), 1);
    click(361);
    EXPECT_EQ(std::string(Fleet[1].name), "Imperial Armada");
    EXPECT_EQ(shown(LENGTH), 0);
    EXPECT_EQ(shown("Enter new fleet name:"), 1);

    // One caret: the rename field's, then under the Save window the Save
    // field's alone (a caret is an 8-pixel-wide block, its outline aside).
    auto carets = [&] {
        drawn.clear();
        step();
        std::vector<CDrawnRect> out;
        for (const CDrawnRect& r : drawRecorded())
            if (r.kind == DRAWN_FILL && r.w == 8 && r.h > 2) out.push_back(r);
        return out;
    };
    const std::vector<CDrawnRect> renameCaret = carets();
    ASSERT_EQ(renameCaret.size(), 1u);
    openQuickMenu();
    click(3); // Save
    ASSERT_EQ(QM_MODE, 3);
    type("ab");
    const std::vector<CDrawnRect> saveCaret = carets();
    ASSERT_EQ(saveCaret.size(), 1u) << "both fields show a caret";
    EXPECT_NE(saveCaret[0].y, renameCaret[0].y) << "the one caret is the Save field's";
    shot("save-over-fleet-rename-one-caret");
    EXPECT_EQ(std::string(Fleet[1].name), "Imperial Armada");
    press(SDLK_ESCAPE);
}

// Enter and the wheel under the quick menu, alone or with its question up,
// with and without battles waiting: nothing under them acts.
TEST_F(GlInputOwnerTest, NothingUnderTheQuickMenuActs) {
    struct {
        int question, battle;
    } cases[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "question " << c.question << " battle " << c.battle);
        L_MODE = 0;
        Game.unressolvedbattle = c.battle;
        Game.unressolvedaudience = 0;
        const int turn = Game.turn;
        openQuickMenu();
        if (c.question) {
            click(9); // Quit Game asks
            ASSERT_EQ(CB_MODE, 1);
        }
        press(SDLK_RETURN);
        EXPECT_EQ(Game.turn, turn);
        EXPECT_EQ(L_MODE, 0);
        const float zoom = MAPZOOM;
        wheelAt(20, Config.screenheight / 2, 1);
        EXPECT_EQ(MAPZOOM, zoom);
        EXPECT_EQ(REQUEST_QUITAPP, 0);
        if (c.question) {
            click(2); // No
            EXPECT_EQ(CB_MODE, 0);
        }
        QM_MODE = 0;
        step();
    }
    Game.unressolvedbattle = 0;
}

// The wheel over the planet list scrolls the list; the map behind stays.
TEST_F(GlInputOwnerTest, WheelOverThePlanetListLeavesTheMap) {
    L_MODE = LMODE_PLANETLIST;
    step();
    const float zoom = MAPZOOM;
    for (int k = 0; k < 4; k++) {
        wheelAt(200, 300, -1);
        EXPECT_EQ(MAPZOOM, zoom);
        wheelAt(200, 300, 1);
        EXPECT_EQ(MAPZOOM, zoom);
    }
    // Beside the page the wheel still zooms the map.
    wheelAt(900, 500, 1);
    EXPECT_NE(MAPZOOM, zoom);
}

// A notice or a question over a page: the page's buttons and keys do nothing.
TEST_F(GlInputOwnerTest, NoticeOrQuestionOverAPageKeepsItsInput) {
    for (int box = 0; box < 2; box++) {
        SCOPED_TRACE(box ? "question" : "notice");
        L_MODE = LMODE_FLEET;
        LS_MODE = 1;
        step();
        const CGUISystem::OButton* tab = button(312); // Shipyard tab
        ASSERT_NE(tab, nullptr);
        const int tx = tab->x + 5, ty = tab->y + 5;
        if (box) {
            CB_MODE = 1;
            CBTYPE = CBTYPE_DISBANDSQUADRON;
        } else {
            noticeShow("Test", "A notice over the page.");
        }
        step();
        press(SDLK_2);
        EXPECT_EQ(LS_MODE, 1);
        clickAt(tx, ty);
        EXPECT_EQ(LS_MODE, 1);
        press(SDLK_ESCAPE);
        EXPECT_EQ(QM_MODE, 0);
        if (box) {
            EXPECT_EQ(CB_MODE, 0) << "Esc closes the question";
        } else {
            click(NOTICEBOX_OK);
            EXPECT_EQ(noticeCount(), 0);
        }
        CB_MODE = CBTYPE = 0;
        step();
        press(SDLK_2);
        EXPECT_EQ(LS_MODE, 2) << "the page has its keys back";
    }
}

// Quit Game or Main Menu answered No, then Quick exit ticked: the quick menu
// asks nothing more and does nothing until the player chooses again.
TEST_F(GlInputOwnerTest, AnsweredNoLeavesNothingPending) {
    for (int ask : {9, 7}) {
        SCOPED_TRACE(ask == 9 ? "Quit Game" : "Main Menu");
        openQuickMenu();
        click(ask);
        ASSERT_EQ(CB_MODE, 1);
        click(2); // No
        EXPECT_EQ(CB_MODE, 0);
        click(8); // Options
        ASSERT_EQ(QM_MODE, 8);
        Settings.quickexit = 1;
        step();
        // Back, at the window's top right (the tab "Gameplay" shares its id).
        clickAt((Config.screenwidth - 600) / 2 + 575, (Config.screenheight - 640) / 2 + 12);
        EXPECT_EQ(QM_MODE, 1);
        EXPECT_EQ(REQUEST_QUITAPP, 0);
        EXPECT_EQ(MAIN_MODE, 4);
        Settings.quickexit = 0;
        press(SDLK_ESCAPE);
    }
    // With quick exit the choice acts at once.
    Settings.quickexit = 1;
    openQuickMenu();
    click(9);
    EXPECT_EQ(REQUEST_QUITAPP, 1);
    EXPECT_EQ(CB_MODE, 0);
}

// The reload keys in a running game: the owners keep their colours; the
// every-frame reload is a developer's key only.
TEST_F(GlInputOwnerTest, ReloadKeysLeaveTheRunningGameAsItWas) {
    struct CColour {
        int r, g, b;
    };
    std::vector<CColour> before;
    for (int o = 0; o <= OWNER_MAX; o++) {
        Owner[o].r = (o * 37 + 11) % 256; // a game's colours need not be the file's
        before.push_back({Owner[o].r, Owner[o].g, Owner[o].b});
    }
    press(SDLK_F12);
    press(SDLK_F11);
    EXPECT_EQ(DEVMODE_AUTORELOAD, 0) << "F11 is full screen to many players";
    step();
    for (int o = 0; o <= OWNER_MAX; o++) {
        EXPECT_EQ(Owner[o].r, before[(size_t)o].r) << "owner " << o;
        EXPECT_EQ(Owner[o].g, before[(size_t)o].g) << "owner " << o;
        EXPECT_EQ(Owner[o].b, before[(size_t)o].b) << "owner " << o;
    }
    EDIT_MODE = 1;
    press(SDLK_F11);
    EXPECT_EQ(DEVMODE_AUTORELOAD, 1) << "the developer's switch";
    step();
    for (int o = 0; o <= OWNER_MAX; o++) EXPECT_EQ(Owner[o].r, before[(size_t)o].r) << "owner " << o;
    press(SDLK_F11);
    EXPECT_EQ(DEVMODE_AUTORELOAD, 0);
}

// The main menu's lists after a game left through the quick menu: the wheel,
// Page Down, End and Home move the Hall of Fame and the Load list as they do
// in a fresh start (the game's last frame, the mouse over the map, leaves
// nothing that holds them back).
TEST_F(GlInputOwnerTest, MainMenuListsScrollAfterAGameAsInAFreshStart) {
    // More finished games and saved games than a page of each list shows.
    auto fillLists = [] {
        for (int i = 0; i < 20; i++) {
            Game.score = 500 * i;
            Game.turn = 10 + i;
            highscoreAdd();
        }
    };
    fillLists();
    ASSERT_EQ(gameSave("data/save/game.sav"), SAVEGAME_OK);
    const std::string bytes = TempWorkDir::readFile("data/save/game.sav");
    for (int i = 1; i < 12; i++) TempWorkDir::writeFile("data/save/game" + std::to_string(i) + ".sav", bytes);

    // Where each list's knob stands when opened and after each move; Home
    // leaves the list at its top again.
    struct {
        int button, page, back;
        const char* shot;
    } lists[] = {{212, 10, 998, "mainmenu-halloffame-end"}, {203, 3, 90, "mainmenu-load-end"}};
    auto knobs = [&](const std::string& when) {
        std::vector<std::vector<int>> out;
        for (const auto& l : lists) {
            click(l.button);
            EXPECT_EQ(MM_MODE, l.page);
            std::vector<int> at;
            auto knob = [&] {
                step(); // the knob is drawn before the frame's move
                const CGUISystem::OButton* b = button(9);
                at.push_back(b ? b->y : -1);
            };
            knob();
            wheelAt(Config.screenwidth / 2, Config.screenheight / 2, -1);
            knob();
            press(SDLK_PAGEDOWN);
            knob();
            press(SDLK_END);
            knob();
            shot((when + "-" + l.shot).c_str());
            press(SDLK_HOME);
            knob();
            click(l.back);
            EXPECT_EQ(MM_MODE, 1);
            out.push_back(at);
        }
        return out;
    };

    // A turn played and its reports closed, then Main Menu and Yes in the
    // quick menu, the mouse left on Yes, over the map, in the game's last
    // frames.
    press(SDLK_RETURN);
    L_MODE = 0;
    openQuickMenu();
    click(7); // Main Menu
    ASSERT_EQ(CB_MODE, 1);
    const CGUISystem::OButton* yes = button(1); // the question's Yes
    ASSERT_NE(yes, nullptr);
    step(eventfixture::clickAt(yes->x + yes->w / 2, yes->y + yes->h / 2));
    for (int frame = 0; frame < 3; frame++) step();
    ASSERT_EQ(MAIN_MODE, 3);
    const std::vector<std::vector<int>> afterGame = knobs("aftergame");

    // The same lists in a program just started.
    REQUEST_QUITAPP = 1;
    step();
    mainShutdown();
    glFreshProgram();
    ASSERT_NO_FATAL_FAILURE(glStartAtMainMenu(1024, 768));
    step();
    fillLists();
    const std::vector<std::vector<int>> fresh = knobs("fresh");
    HighScore.clear();

    for (size_t k = 0; k < fresh.size(); k++) {
        SCOPED_TRACE(lists[k].shot);
        const std::vector<int>& at = fresh[k];
        ASSERT_EQ(at.size(), 5u);
        // Each move takes the list further down, Home back to its top.
        EXPECT_LT(at[0], at[1]);
        EXPECT_LT(at[1], at[2]);
        EXPECT_LT(at[2], at[3]);
        EXPECT_EQ(at[4], at[0]);
        EXPECT_EQ(afterGame[k], at);
    }
}

} // namespace
