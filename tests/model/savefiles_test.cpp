// What saving and loading leave behind and tell the player: temporary files
// of a killed save are swept, failures name the system's reason and reach
// the screen as notices.
#include "engine/filerw.h"
#include "engine/notice.h"
#include "model/savegame.h"
#include "model/savename.h"
#include "newgame/newgame.h"
#include "tests/engine/render_fixtures.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class SaveFiles : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        SAVEGAME_CLEARHOOK = nullptr;
        SAVEGAME_UPDATEHOOK = nullptr;
        savefixture::fill(40);
        mkdir("data", 0755);
        mkdir("data/save", 0755);
    }
    void TearDown() override {
        SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
        SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
        savefixture::reset();
    }
};

TEST_F(SaveFiles, TheNextSaveSweepsTemporaryFilesOfAKilledOne) {
    TempWorkDir::writeFile("data/save/empire.sav.tmp", "half a save");
    TempWorkDir::writeFile("data/save/other.sav.tmp", "");
    TempWorkDir::writeFile("data/save/keep.sav", "a save of its own");
    ASSERT_EQ(mkdir("data/save/folder.tmp", 0755), 0); // not a file: left alone
    ASSERT_EQ(gameSave("data/save/autosave.sav"), 0);
    EXPECT_FALSE(fExists("data/save/empire.sav.tmp"));
    EXPECT_FALSE(fExists("data/save/other.sav.tmp"));
    EXPECT_FALSE(fExists("data/save/autosave.sav.tmp"));
    EXPECT_TRUE(fExists("data/save/folder.tmp"));
    EXPECT_EQ(TempWorkDir::readFile("data/save/keep.sav"), "a save of its own");
    EXPECT_EQ(noticeCount(), 0);
    // The player can never name a save like the writer's temporary files.
    char path[256];
    EXPECT_EQ(savenameMakePath("empire.tmp", "", path, sizeof path), 0);
    EXPECT_EQ(savenameMakePath("empire", ".tmp", path, sizeof path), 1); // the writer's own use
}

TEST_F(SaveFiles, FailuresCarryTheReasonToTheLogAndTheScreen) {
    ASSERT_EQ(mkdir("data/save/folder.sav", 0755), 0);
    EXPECT_EQ(gameSave("data/save/folder.sav"), SAVEGAME_WRITEFAILED);
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [gameSave] data/save/folder.sav Failed - the file could not "
                                               "be written (Is a directory)"),
              1);
    ASSERT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeTitle(), "The game could not be saved");
    EXPECT_NE(std::string(noticeText()).find("Is a directory"), std::string::npos);

    TempWorkDir::writeFile("blocked", "x");
    EXPECT_EQ(gameSave("blocked/save/x.sav"), SAVEGAME_WRITEFAILED);
    EXPECT_EQ(fixture::countInFile("logs.txt", "cannot create the folder (Not a directory)"), 1);

    // A failed load is an error, on screen too; the game stays as it was.
    EXPECT_EQ(gameLoad("data/save/missing.sav"), SAVEGAME_MALFORMED);
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [gameLoad] data/save/missing.sav Failed"), 1);
    EXPECT_EQ(noticeCount(), 3);
}

} // namespace
