// The Options, Load, Save, Credits and Hall of Fame windows with a real window,
// taken the way a new player takes them: options changed and found again after
// a restart; a game saved under a name from the quick menu, the menu reached,
// the game loaded back from the list (a damaged save beside it shown as
// damaged) with the same turn, money and map. Run at two screen sizes; with
// VELKARAN_SHOTS set, each window is saved there as a BMP. Then the Save
// window at one size: a name typed within one frame keeps every character the
// keyboard produced, what the field cannot hold is told beside it, and an
// error notice takes all input until OK.
#include "engine/configkeys.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "frontend/frontend.h"
#include "frontend/loadsave.h"
#include "frontend/options.h"
#include "interface/interface.h"
#include "interface/noticebox.h"
#include "interface/page.h"
#include "interface/report.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/halloffame_records.h"
#include "model/planet.h"
#include "model/reset.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/fit_checks.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class GlOptionsLoadSaveTest : public CGlSizedTest, public CGlDriver {
protected:
    TempWorkDir dir;

    void SetUp() override {
        CGlSizedTest::SetUp();
        if (IsSkipped()) return;
        // Saves go to a folder of the test's own, never into the repository.
        TempWorkDir::linkRepositoryData({"save"});
        mkdir("data/save", 0755);
        glFreshProgram();
        LoadSaveBrowser.clear();
    }
    void TearDown() override {
        resetGameState();
        resetScreens();
        LoadSaveBrowser.clear();
        OPTIONS_VIDEOMESSAGE.clear();
        inputReset();
    }

    void start() {
        char arg0[] = "velkaran";
        char* argv[] = {arg0};
        mainStartup(1, argv);
        ASSERT_EQ(easydrawHasContext(), 1);
        glSeedTheGame();
        step();
        step();
        ASSERT_EQ(MAIN_MODE, 3);
    }
    void stop() {
        REQUEST_QUITAPP = 1;
        step();
        mainShutdown();
        Config = CConfig();
    }
    // Types `text` with every key of it arriving within one frame.
    void type(const char* text, Uint16 mod = KMOD_NONE) {
        step(eventfixture::typing(text, mod));
        step();
    }
    // The window's corner and the top left of row k of the save list.
    static int windowX() { return (Config.screenwidth - 600) / 2; }
    static int windowY() { return (Config.screenheight - 640) / 2; }
    void clickRow(int k) { clickAt(windowX() + 40 + 200, windowY() + 50 + k * 64 + 30); }
};

unsigned long long mapHash() {
    unsigned long long h = 1469598103934665603ULL;
    for (int p = 0; p <= PLANET_MAX; p++) {
        h = (h ^ (unsigned long long)(Planet[p].owner + 7)) * 1099511628211ULL;
        h = (h ^ (unsigned long long)(long long)Planet[p].x) * 1099511628211ULL;
        h = (h ^ (unsigned long long)(long long)Planet[p].y) * 1099511628211ULL;
    }
    return h;
}

TEST_P(GlOptionsLoadSaveTest, OptionsAreKeptAfterARestart) {
    const int w = GetParam().first, h = GetParam().second;
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=" + std::to_string(w) + "\nheight=" + std::to_string(h) +
                                             "\n[config]\nskiptomode=3\n");
    start();
    click(208); // Options
    ASSERT_EQ(MM_MODE, 8);
    EXPECT_EQ(QMS_MODE, 1);
    shot("options-gameplay");
    click(2);
    ASSERT_EQ(QMS_MODE, 2);
    shot("options-controls");
    click(4);
    ASSERT_EQ(QMS_MODE, 4);
    click(101); // "-": the rows share their ids, so the last row (Effects) holds it
    shot("options-audio");
    click(3);
    ASSERT_EQ(QMS_MODE, 3);
    shot("options-video");

    // Another size, as a click on the list would pick it, then Apply.
    const int nw = w == 1024 ? 1280 : 1024, nh = w == 1024 ? 1024 : 768;
    Config.newscreenwidth = nw;
    Config.newscreenheight = nh;
    click(111);
    EXPECT_EQ(Config.screenwidth, nw);
    EXPECT_EQ(Config.screenheight, nh);
    EXPECT_TRUE(OPTIONS_VIDEOMESSAGE.empty());
    click(90); // Back
    EXPECT_EQ(MM_MODE, 1);
    const int effects = Config.soundvolume;
    stop();

    start();
    // The restart reads the size back. The window has it unless the display
    // in use at that moment offers less (a busy test machine can hand the
    // process a display of another size): then the player is told instead.
    EXPECT_EQ(configGetInt("screen", "width"), nw);
    EXPECT_EQ(configGetInt("screen", "height"), nh);
    const std::string refused = "could not be made at " + std::to_string(nw) + "x" + std::to_string(nh);
    if (Config.screenwidth != nw || Config.screenheight != nh) {
        EXPECT_NE(std::string(noticeText()).find(refused), std::string::npos)
            << "a " << Config.screenwidth << "x" << Config.screenheight << " window and no word of it";
    }
    EXPECT_EQ(Config.soundvolume, effects);
    EXPECT_EQ(effects, 90); // the last row's "-" (Effects) keeps the id
    stop();
}

TEST_P(GlOptionsLoadSaveTest, SaveUnderANameThenLoadItFromTheMenu) {
    const int w = GetParam().first, h = GetParam().second;
    TempWorkDir::writeFile("config.ini", "[screen]\nwidth=" + std::to_string(w) + "\nheight=" + std::to_string(h) +
                                             "\n[config]\nskiptomode=3\n[gameplay]\ndifficulty=4\ngamemode=1\n");
    TempWorkDir::writeFile("data/save/damaged.sav", "not a saved game at all, just some words");
    start();

    click(211); // Credits
    ASSERT_EQ(MM_MODE, 7);
    shot("credits");
    click(90);
    click(212); // Hall of Fame, empty in a fresh run
    ASSERT_EQ(MM_MODE, 10);
    shot("halloffame");
    for (int i = 0; i < 15; i++) { // more finished games than a page shows
        Game.score = (i * 7919) % 20000;
        Game.turn = 100 + i;
        highscoreAdd();
    }
    step();
    shot("halloffame-games");
    HighScore.clear();
    // Backspace and Back leave it as they leave the other windows.
    step({eventfixture::key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    step();
    EXPECT_EQ(MM_MODE, 1);
    click(212);
    ASSERT_EQ(MM_MODE, 10);
    click(998); // Back
    EXPECT_EQ(MM_MODE, 1);
    click(212);
    click(100); // the page's close button
    step();

    click(202); // New Game
    click(999); // Quick Start
    ASSERT_EQ(MAIN_MODE, 4);
    step({eventfixture::key(SDL_KEYDOWN, SDLK_ESCAPE)});
    step();
    ASSERT_EQ(QM_MODE, 1);
    click(3); // Save
    ASSERT_EQ(QM_MODE, 3);
    type("my save");
    shot("save");
    click(999);
    struct stat st;
    ASSERT_EQ(stat("data/save/my save.sav", &st), 0);
    EXPECT_EQ(LoadSaveBrowser.messageerror, 0);
    click(999); // the same name again: the box names the file it would overwrite
    ASSERT_EQ(CB_MODE, 1);
    EXPECT_EQ(CBTYPE, CBTYPE_OVERWRITEFILE);
    shot("save-overwrite");
    click(2); // No
    EXPECT_EQ(CB_MODE, 0);

    const int turn = Game.turn, money = Game.money;
    const unsigned long long map = mapHash();
    click(90); // Back to the quick menu
    ASSERT_EQ(QM_MODE, 1);
    click(7); // Main Menu, yes
    click(1);
    step();
    ASSERT_EQ(MAIN_MODE, 3);
    Game.turn += 7; // the running model changes; the load must bring it back
    Game.money += 1234;

    click(203); // Load
    ASSERT_EQ(MM_MODE, 3);
    ASSERT_EQ(LoadSaveBrowser.entries.size(), 2u);
    const auto& first = LoadSaveBrowser.entries[0];
    const auto& second = LoadSaveBrowser.entries[1];
    const int goodRow = first.name == "my save.sav" ? 0 : 1;
    EXPECT_EQ((goodRow == 0 ? second : first).status == 1, false); // damaged, listed in red
    clickRow(1 - goodRow);
    shot("load-damaged-selected");
    click(999); // Load refuses a damaged file and says why
    EXPECT_EQ(MAIN_MODE, 3);
    EXPECT_EQ(LoadSaveBrowser.message, "\"damaged\" cannot be loaded: it is damaged.");
    shot("load-damaged-pressed");
    clickRow(goodRow);
    EXPECT_EQ(LoadSaveBrowser.message, ""); // nothing said about the other file
    shot("load");
    click(999);
    ASSERT_EQ(MAIN_MODE, 4);
    EXPECT_EQ(Game.turn, turn);
    EXPECT_EQ(Game.money, money);
    EXPECT_EQ(mapHash(), map);
    // A file cut short fails to load (the game goes on unchanged) and leaves
    // its mark in the corner: whole inside the window, with a tooltip that
    // says what it means.
    const std::string whole = TempWorkDir::readFile("data/save/my save.sav");
    TempWorkDir::writeFile("data/save/cut.sav", whole.substr(0, whole.size() / 3));
    EXPECT_NE(gameLoad("data/save/cut.sav"), SAVEGAME_OK);
    EXPECT_EQ(Game.turn, turn);
    EXPECT_GE(Log.status, 2);
    drawRecordStart();
    step();
    drawRecordStop();
    const std::vector<CDrawnRect> marks = fitImages(drawRecorded(), "data/images/system/");
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_TRUE(fitInside(fitRect(marks[0]), {0, 0, w, h - 1})) << fitDescribe(marks[0]);
    int explained = 0;
    for (const CDrawnRect& d : drawRecorded())
        explained += d.kind == DRAWN_TOOLTIPAREA && d.x == marks[0].x && d.y == marks[0].y &&
                     d.what.find("logs.txt") != std::string::npos;
    EXPECT_EQ(explained, 1);
    step({eventfixture::motion(marks[0].x + 8, marks[0].y + 8)});
    shot("ingame-logmark");
    step();
    stop();
    // Every file the session asked for was there.
    EXPECT_EQ(fixture::countInFile("logs.txt", "probably missing file"), 0);
    EXPECT_EQ(fixture::countInFile("logs.txt", "file not found"), 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlOptionsLoadSaveTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

// The save window of a quick-started game at 1024 x 768: fast typing, names
// the field cannot hold, and boxes over boxes.
class GlSaveWindowTest : public GlOptionsLoadSaveTest {
protected:
    void openSaveWindow() {
        TempWorkDir::writeFile("config.ini", "[screen]\nwidth=1024\nheight=768\n[config]\nskiptomode=3\n");
        start();
        click(202); // New Game
        click(999); // Quick Start
        ASSERT_EQ(MAIN_MODE, 4);
        step({eventfixture::key(SDL_KEYDOWN, SDLK_ESCAPE)});
        step();
        ASSERT_EQ(QM_MODE, 1);
        click(3); // Save
        ASSERT_EQ(QM_MODE, 3);
    }
    static std::string field() { return interfaceInputText(1, 0, nullptr); }
    // The frame is drawn once more: the last one was swapped away.
    void shotPng(const char* name) {
        mainDispatchScreen();
        glSaveShotPng(dir.file("shot.bmp"), name);
        GUI.clearAll();
        engineNewFrame();
    }
    // Empties the name field with Backspace and types `text`, all in one frame.
    void retype(const char* text, Uint16 mod = KMOD_NONE) {
        std::vector<SDL_Event> keys(field().size(), eventfixture::key(SDL_KEYDOWN, SDLK_BACKSPACE));
        for (const SDL_Event& e : eventfixture::typing(text, mod)) keys.push_back(e);
        step(keys);
        step();
    }
    // Clicks the last button of that id the frame declared: the box drawn on top.
    void clickTop(int id) {
        const CGUISystem::OButton* top = nullptr;
        for (const auto& o : declared)
            if (o.oid == id && o.type != 0) top = &o;
        ASSERT_NE(top, nullptr) << "button " << id << " not declared";
        clickAt(top->x + top->w / 2, top->y + top->h / 2);
    }
};

TEST_F(GlSaveWindowTest, ANameTypedWithinOneFrameIsSavedAsTheKeyboardTypedIt) {
    openSaveWindow();
    // A fast typist's keys all arrive between two frames; Shift and Caps Lock
    // are already in the characters the keyboard produced.
    const struct {
        const char* typed;
        Uint16 mod;
        const char* file;
    } cases[] = {
        {"Save_1 two-3", KMOD_NONE, "data/save/Save_1 two-3.sav"},
        {"GAME 2024-X", KMOD_CAPS, "data/save/GAME 2024-X.sav"},
        {"AbCdEf GhIj 2024 kLmN-oPqR", KMOD_NONE, "data/save/AbCdEf GhIj 2024 kLmN-oPqR.sav"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        retype(c.typed, c.mod);
        EXPECT_EQ(field(), c.typed);
        EXPECT_EQ(LoadSaveBrowser.typednote.text, "");
        click(999);
        struct stat st;
        EXPECT_EQ(stat(c.file, &st), 0);
        EXPECT_EQ(LoadSaveBrowser.messageerror, 0) << LoadSaveBrowser.message;
    }
    shotPng("save-typed-fast");
    stop();
}

TEST_F(GlSaveWindowTest, WhatTheFieldLeftOutIsToldBesideItUntilTheNextSave) {
    openSaveWindow();
    const std::string HOLD = "Typed characters a save name cannot hold were left out.";
    const std::string LENGTH = "A save name has at most 32 characters; the rest typed was left out.";
    // A name of 130 characters stops at 32, and says so.
    const std::string longname(130, 'q');
    type(longname.c_str());
    EXPECT_EQ(field(), longname.substr(0, 32));
    EXPECT_EQ(LoadSaveBrowser.typednote.text, LENGTH);
    shotPng("save-cut");
    // One character erased, the name fits: the note goes, and the character
    // typed again is held without one.
    step({eventfixture::key(SDL_KEYDOWN, SDLK_BACKSPACE)});
    step();
    EXPECT_EQ(field(), longname.substr(0, 31));
    EXPECT_EQ(LoadSaveBrowser.typednote.text, "");
    type("q");
    EXPECT_EQ(field(), longname.substr(0, 32));
    EXPECT_EQ(LoadSaveBrowser.typednote.text, "");
    click(999);
    struct stat st;
    EXPECT_EQ(stat(("data/save/" + longname.substr(0, 32) + ".sav").c_str(), &st), 0);
    EXPECT_EQ(LoadSaveBrowser.typednote.text, "");

    // Letters a file name cannot hold, typed on a German or Danish keyboard.
    retype("Flotte für Ærik");
    EXPECT_EQ(field(), "Flotte fr rik");
    EXPECT_EQ(LoadSaveBrowser.typednote.text, HOLD);
    for (int i = 0; i < 3; i++) step(); // the note stays while the player goes on
    EXPECT_EQ(LoadSaveBrowser.typednote.text, HOLD);
    shotPng("save-dropped");
    click(999);
    EXPECT_EQ(stat("data/save/Flotte fr rik.sav", &st), 0);
    EXPECT_EQ(LoadSaveBrowser.typednote.text, "");
    EXPECT_EQ(LoadSaveBrowser.message, "Saved as \"Flotte fr rik\".");

    // A Greek capital omega, then "mega ": the space at the end is not saved.
    retype("Ωmega ");
    EXPECT_EQ(field(), "mega ");
    EXPECT_EQ(LoadSaveBrowser.typednote.text, HOLD);
    click(999);
    EXPECT_EQ(stat("data/save/mega.sav", &st), 0);
    EXPECT_NE(stat("data/save/mega .sav", &st), 0);
    EXPECT_EQ(field(), "mega");
    EXPECT_EQ(LoadSaveBrowser.message, "Saved as \"mega\".");
    stop();
}

TEST_F(GlSaveWindowTest, AnErrorNoticeIsTheOnlyBoxThatTakesInput) {
    openSaveWindow();
    type("first");
    click(999);
    struct stat st;
    ASSERT_EQ(stat("data/save/first.sav", &st), 0);

    // A folder where the file would go: the overwrite question, then a save error.
    ASSERT_EQ(mkdir("data/save/blocked.sav", 0755), 0);
    retype("blocked");
    click(999);
    ASSERT_EQ(CB_MODE, 1);
    clickTop(1); // Yes
    ASSERT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeText(), "\"blocked.sav\" could not be saved: a folder has that name.");
    EXPECT_EQ(CB_MODE, 0);
    // Save beside the notice asks nothing, typing changes nothing, until OK.
    click(999);
    EXPECT_EQ(CB_MODE, 0);
    type("x");
    EXPECT_EQ(field(), "blocked");
    shotPng("save-error-notice");
    ASSERT_EQ(noticeCount(), 1);
    click(NOTICEBOX_OK);
    ASSERT_EQ(noticeCount(), 0);
    retype("first");
    click(999);
    ASSERT_EQ(CB_MODE, 1);

    // A notice that comes while the question is open is answered first; the
    // question waits for it and is answered after.
    noticePost("The game could not be saved", "[test] a notice over the question\n");
    step();
    shotPng("notice-over-question");
    click(999); // Save again, beside both boxes
    EXPECT_EQ(CB_MODE, 1);
    ASSERT_EQ(noticeCount(), 1);
    click(NOTICEBOX_OK);
    EXPECT_EQ(CB_MODE, 1);
    ASSERT_EQ(noticeCount(), 0);
    clickTop(1);
    EXPECT_EQ(CB_MODE, 0);
    EXPECT_EQ(LoadSaveBrowser.message, "Saved as \"first\".");
    EXPECT_EQ(LoadSaveBrowser.messageerror, 0);
    stop();
}

} // namespace
