// The hall of fame: the record a finished game leaves, the order of the list
// (best score first) with none, one and many records, the empty page, a list
// shorter than the page in its first rows, and the credits drawn with their
// data keys missing.
#include "engine/drawrecord.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/halloffame_records.h"
#include "model/screenstate.h"
#include "spine/screenreset.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

class HallOfFameTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    CGame savedGame;
    void SetUp() override {
        savedGame = Game;
        mkdir("data", 0755);
        HighScore.clear();
        HighScoreHeader = CHighScoreHeader();
    }
    void TearDown() override {
        Game = savedGame;
        HighScore.clear();
        HighScoreHeader = CHighScoreHeader();
    }
    static void finish(int score, int turn) {
        Game.score = score;
        Game.turn = turn;
        highscoreAdd();
    }
};

TEST_F(HallOfFameTest, AFinishedGameLeavesItsRecord) {
    const std::string longName(80, 'N');
    TempWorkDir::writeFile("data/gamemode.ini", "[1]\nname=Imperial Standard\n[2]\nname=" + longName + "\n");
    Game.gamemode = 2;
    Game.difficulty = 6;
    Game.version_major = 1;
    Game.version_minor = 4;
    finish(12345, 210);
    ASSERT_EQ(HighScore.size(), 1u);
    const CHighScore& h = HighScore[0];
    EXPECT_EQ(h.status, 1);
    EXPECT_EQ(h.score, 12345);
    EXPECT_EQ(h.turn, 210);
    EXPECT_EQ(h.gamemode, 2);
    EXPECT_EQ(h.difficulty, 6);
    EXPECT_EQ(h.version_major, 1);
    EXPECT_EQ(h.version_minor, 4);
    EXPECT_EQ(h.customized, 0);
    EXPECT_EQ(std::string(h.gamemodename), longName.substr(0, 63)); // cut and terminated
    EXPECT_GE(h.year, 2000);
    EXPECT_GE(h.month, 1);
    EXPECT_LE(h.month, 12);
    EXPECT_EQ(HighScoreHeader.latest, 0);

    Game.gamemode = 77; // a mode the file does not know: an empty name
    finish(5, 3);
    EXPECT_STREQ(HighScore[1].gamemodename, "");
    EXPECT_EQ(HighScoreHeader.latest, 1);
}

TEST_F(HallOfFameTest, BestScoreFirstWithNoneOneAndMany) {
    EXPECT_TRUE(highscoreRanking().empty());
    finish(300, 1);
    EXPECT_EQ(highscoreRanking(), std::vector<int>{0});

    // Fourteen games, two of them tied: equal scores keep the earlier game first.
    const int scores[] = {50, 9000, 0, 1200, 1200, 70000, 3, 999, 1000, 4500, 2, 800, 60};
    for (int s : scores) finish(s, 10);
    const std::vector<int> order = highscoreRanking();
    ASSERT_EQ(order.size(), 14u);
    for (size_t k = 1; k < order.size(); k++)
        EXPECT_GE(HighScore[(size_t)order[k - 1]].score, HighScore[(size_t)order[k]].score);
    EXPECT_EQ(HighScore[(size_t)order[0]].score, 70000);
    EXPECT_EQ(order[3], 4); // the first 1200
    EXPECT_EQ(order[4], 5); // the second
    for (size_t k = 0; k < order.size(); k++) EXPECT_EQ(HighScore[(size_t)order[k]].tmp, (int)k + 1);
}

class FrontPagesTest : public HallOfFameTest {
protected:
    void SetUp() override {
        HallOfFameTest::SetUp();
        ASSERT_TRUE(textfixture::makeFontFolder());
        uifixture::startFakeFrame();
        Config.screenwidth = 1024;
        Config.screenheight = 768;
    }
    void TearDown() override {
        uifixture::endFakeFrame();
        HallOfFameTest::TearDown();
        MM_MODE = 0;
    }
};

TEST_F(FrontPagesTest, PagesDrawWithNothingToShow) {
    // The empty hall of fame, then one with more records than a page holds.
    GUI.clearAll();
    runHighScore();
    for (int i = 0; i < 20; i++) finish(i * 10, i);
    GUI.clearAll();
    runHighScore();

    // The credits with every data key missing print their headings and no text.
    Game.version_major = 1;
    GUI.clearAll();
    tSetPosition(10, 10);
    internal_runCreditsText();
    EXPECT_GT(tGetY(), 10);
}

// Twenty games scrolled to the end, then a hall of three (the list read
// again from a shorter file): the three stand in the first rows, where the
// first rows of a full list stand, with no empty band above them.
TEST_F(FrontPagesTest, AShortListStartsAtItsFirstRow) {
    auto rowsDrawn = [](int key) {
        interfaceReset();
        GUI.clearAll();
        SIMPLEKEY = key;
        drawRecordStart();
        runHighScore();
        drawRecordStop();
        SIMPLEKEY = 0;
        std::vector<CDrawnRect> rows; // the "#n " of each row, top to bottom
        for (const CDrawnRect& d : drawRecorded())
            if (d.kind == DRAWN_TEXT && d.what.size() > 1 && d.what[0] == '#' && isdigit((unsigned char)d.what[1]))
                rows.push_back(d);
        return rows;
    };
    MAPINFOCUS = 0;
    for (int i = 0; i < 20; i++) finish(1000 - i, i);
    const std::vector<CDrawnRect> full = rowsDrawn(SDLK_HOME);
    ASSERT_EQ(full.size(), 13u);
    EXPECT_EQ(full[0].what, "#1 ");
    rowsDrawn(SDLK_END);
    const std::vector<CDrawnRect> end = rowsDrawn(0);
    ASSERT_EQ(end.size(), 13u);
    EXPECT_EQ(end[0].what, "#8 ") << "the last page";

    HighScore.resize(3);
    const std::vector<CDrawnRect> shrunk = rowsDrawn(0);
    ASSERT_EQ(shrunk.size(), 3u);
    for (size_t k = 0; k < shrunk.size(); k++) {
        EXPECT_EQ(shrunk[k].what, "#" + std::to_string(k + 1) + " ");
        EXPECT_EQ(shrunk[k].y, full[k].y) << "row " << k;
    }
    // The wheel and the page keys leave a short list where it is.
    for (int key : {SDLK_PAGEDOWN, SDLK_END}) {
        const std::vector<CDrawnRect> moved = rowsDrawn(key);
        ASSERT_EQ(moved.size(), 3u);
        EXPECT_EQ(moved[0].y, full[0].y);
    }
}

// Left at its last page and opened again from the menu's button, the list
// starts at its first row whichever way it was left: its Back, Backspace,
// its title bar's close (X) or Escape. The menu runs its frames as the loop
// does; Escape leaves the page, not the game.
TEST_F(FrontPagesTest, AListOpenedAgainStartsAtItsFirstRowByEveryWayOut) {
    // One frame of the menu with a key or a click on a button of the last
    // frame; the first row of the hall drawn, empty when none is.
    auto frame = [](int key, int button) {
        if (button) {
            const CGUISystem::OButton* b = GUISystem.find(button);
            if (!b) return std::string("button ") + std::to_string(button) + " not declared";
            MOUSEX = MOUSECLICKEDSTARTX = b->x + b->w / 2;
            MOUSEY = MOUSECLICKEDSTARTY = b->y + b->h / 2;
            MOUSECLICKED = 1;
        }
        SIMPLEKEY = key;
        GUI.clearAll();
        drawRecordStart();
        runMainMenu();
        drawRecordStop();
        SIMPLEKEY = MOUSECLICKED = 0;
        MOUSEX = MOUSEY = -100;
        for (const CDrawnRect& d : drawRecorded())
            if (d.kind == DRAWN_TEXT && d.what.size() > 1 && d.what[0] == '#' && isdigit((unsigned char)d.what[1]))
                return d.what;
        return std::string();
    };
    const int HALL_BUTTON = 212, BACK = 998, CLOSE = 100;
    const struct {
        const char* way;
        int key, button;
    } ways[] = {
        {"Back", 0, BACK}, {"Backspace", SDLK_BACKSPACE, 0}, {"title bar's X", 0, CLOSE}, {"Escape", SDLK_ESCAPE, 0}};
    for (int i = 0; i < 20; i++) finish(1000 - i, i);
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        resetScreens();
        MAIN_MODE = 3;
        MAPINFOCUS = 0;
        frame(0, 0);
        frame(0, HALL_BUTTON); // the page shows from the next frame on
        EXPECT_EQ(frame(0, 0), "#1 ");
        EXPECT_EQ(frame(SDLK_END, 0), "#8 ") << "the last page";
        frame(w.key, w.button);
        if (MM_MODE != 1) frame(0, 0); // a page closed to 0 shows the buttons in the next frame
        ASSERT_EQ(MM_MODE, 1);
        EXPECT_EQ(REQUEST_QUITAPP, 0);
        frame(0, HALL_BUTTON);
        EXPECT_EQ(frame(0, 0), "#1 ") << "opened again";
    }
    resetScreens();
}

} // namespace
