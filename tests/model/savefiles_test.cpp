// What saving and loading leave behind and tell the player: temporary files
// of a killed save are swept, failures name the system's reason and reach
// the screen as notices.
#include "engine/filerw.h"
#include "engine/notice.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "model/savename.h"
#include "newgame/newgame.h"
#include "tests/engine/render_fixtures.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

class SaveFiles : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        SAVEGAME_CLEARHOOK = nullptr;
        SAVEGAME_UPDATEHOOK = nullptr;
        SAVEGAME_DERIVEHOOK = nullptr;
        savefixture::fill(40);
        mkdir("data", 0755);
        mkdir("data/save", 0755);
    }
    void TearDown() override {
        SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
        SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
        SAVEGAME_DERIVEHOOK = newgameDeriveFigures;
        Settings.autosavefrequency = CSettings().autosavefrequency;
        noticeClearAll();
        savefixture::reset();
    }
};

// Sets a file's modification time `seconds` into the past.
void age(const char* path, int seconds) {
    struct timeval t[2];
    gettimeofday(&t[0], nullptr);
    t[0].tv_sec -= seconds;
    t[1] = t[0];
    ASSERT_EQ(utimes(path, t), 0) << path;
}

TEST_F(SaveFiles, TheNextSaveSweepsOldTemporaryFilesOnly) {
    TempWorkDir::writeFile("data/save/empire.sav.tmp", "half a save");
    TempWorkDir::writeFile("data/save/other.sav.4242-1.tmp", "");
    age("data/save/empire.sav.tmp", FILERW_STALE_TEMP_SECONDS + 5);
    age("data/save/other.sav.4242-1.tmp", 24 * 3600);
    // Another copy of the game is writing this one right now.
    TempWorkDir::writeFile("data/save/autosave.sav.4243-7.tmp", "being written");
    age("data/save/autosave.sav.4243-7.tmp", FILERW_STALE_TEMP_SECONDS - 60);
    TempWorkDir::writeFile("data/save/keep.sav", "a save of its own");
    ASSERT_EQ(mkdir("data/save/folder.tmp", 0755), 0); // not a file: left alone
    age("data/save/folder.tmp", 24 * 3600);
    ASSERT_EQ(gameSave("data/save/autosave.sav"), 0);
    EXPECT_FALSE(fExists("data/save/empire.sav.tmp"));
    EXPECT_FALSE(fExists("data/save/other.sav.4242-1.tmp"));
    EXPECT_EQ(TempWorkDir::readFile("data/save/autosave.sav.4243-7.tmp"), "being written");
    EXPECT_TRUE(fExists("data/save/folder.tmp"));
    EXPECT_EQ(TempWorkDir::readFile("data/save/keep.sav"), "a save of its own");
    // The save's own temporary file is gone: only what was there and the save are left.
    fGetDirList("data/save");
    EXPECT_EQ(CFILERW_DIRCACHE.size(), 6u); // ".", "..", autosave.sav, the young temporary, keep.sav, folder.tmp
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
    EXPECT_STREQ(noticeText(), "\"folder.sav\" could not be saved: a folder has that name.");

    TempWorkDir::writeFile("blocked", "x");
    EXPECT_EQ(gameSave("blocked/save/x.sav"), SAVEGAME_WRITEFAILED);
    EXPECT_EQ(fixture::countInFile("logs.txt", "cannot create the folder (Not a directory)"), 1);

    // The autosave's box says it tries again, every time it fails.
    Settings.autosavefrequency = 1;
    for (int turn = 0; turn < 2; turn++)
        EXPECT_EQ(gameSave("data/save/folder.sav", SAVEGAME_AUTOSAVE), SAVEGAME_WRITEFAILED);
    EXPECT_EQ(noticeCount(), 4);
    noticeDismiss();
    noticeDismiss();
    EXPECT_STREQ(noticeTitle(), "Autosave failed");
    EXPECT_STREQ(noticeText(), "The autosave \"folder.sav\" could not be written: a folder has that name. "
                               "Autosaving will try again next turn.");
    noticeClearAll();

    // A folder that cannot be written (permission bits do not stop root).
    if (geteuid() != 0) {
        ASSERT_EQ(chmod("data/save", 0555), 0);
        EXPECT_EQ(gameSave("data/save/locked.sav"), SAVEGAME_WRITEFAILED);
        chmod("data/save", 0755);
        EXPECT_STREQ(noticeText(), "\"locked.sav\" could not be saved: the folder data/save cannot be written. Any "
                                   "file saved before under that name is kept.");
        noticeClearAll();
    }

    // A failed load is an error, on screen too; the game stays as it was.
    EXPECT_EQ(gameLoad("data/save/missing.sav"), SAVEGAME_MALFORMED);
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [gameLoad] data/save/missing.sav Failed"), 1);
    EXPECT_EQ(noticeCount(), 1);
}

// The reasons a write fails, as the system gives them, in the player's words.
TEST_F(SaveFiles, SaveFailuresAreToldInWords) {
    Settings.autosavefrequency = 5;
    const struct {
        int err, autosave;
        const char* shown;
    } cases[] = {
        {ENOSPC, 0,
         "\"turn20.sav\" could not be saved: the disk is full. Any file saved before under that name is kept."},
        {EDQUOT, 0,
         "\"turn20.sav\" could not be saved: the disk is full. Any file saved before under that name is kept."},
        {EACCES, 0,
         "\"turn20.sav\" could not be saved: the folder data/save cannot be written. Any file saved before under that "
         "name is kept."},
        {EPERM, 0,
         "\"turn20.sav\" could not be saved: the folder data/save cannot be written. Any file saved before under that "
         "name is kept."},
        {EROFS, 0,
         "\"turn20.sav\" could not be saved: the folder data/save cannot be written. Any file saved before under that "
         "name is kept."},
        {EISDIR, 0, "\"turn20.sav\" could not be saved: a folder has that name."},
        {ENOTDIR, 0, "\"turn20.sav\" could not be saved: a file is where its folder should be."},
        {EFBIG, 0,
         "\"turn20.sav\" could not be saved: the file would be larger than the system allows. Any file saved before "
         "under that name is kept."},
        {SAVEGAME_ERR_TOOLARGE, 0,
         "\"turn20.sav\" could not be saved: the game has grown larger than a saved game may be (256 MB). Any file "
         "saved before under that name is kept."},
        // An error with no words for the player: the reason is in the log.
        {EIO, 0,
         "\"turn20.sav\" could not be saved; logs.txt says why. Any file saved before under that name is kept."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gameSaveFailureText("data/save/turn20.sav", c.err, c.autosave), c.shown) << c.err;

    // An autosave tells that the earlier one is kept only when there is one.
    const struct {
        int err, earlier;
        const char* shown;
    } autosaves[] = {
        {ENOSPC, 1,
         "The autosave \"turn20.sav\" could not be written: the disk is full. The previous autosave is kept, and "
         "autosaving will try again in 5 turns."},
        {ENOSPC, 0,
         "The autosave \"turn20.sav\" could not be written: the disk is full. Autosaving will try again in 5 turns."},
        {EISDIR, 1,
         "The autosave \"turn20.sav\" could not be written: a folder has that name. Autosaving will try "
         "again in 5 turns."},
        {EFBIG, 1,
         "The autosave \"turn20.sav\" could not be written: the file would be larger than the system allows. The "
         "previous autosave is kept, and autosaving will try again in 5 turns."},
        {EIO, 0,
         "The autosave \"turn20.sav\" could not be written; logs.txt says why. Autosaving will try again in 5 "
         "turns."},
    };
    for (const auto& c : autosaves) {
        SCOPED_TRACE(testing::Message() << strerror(c.err) << (c.earlier ? ", an earlier autosave" : ", none"));
        mkdir("data/save", 0755);
        unlink("data/save/turn20.sav");
        if (c.earlier) TempWorkDir::writeFile("data/save/turn20.sav", "an earlier autosave");
        EXPECT_EQ(gameSaveFailureText("data/save/turn20.sav", c.err, 1), c.shown);
    }
    unlink("data/save/turn20.sav");
}

// A refused load tells the player in a sentence which of three things went
// wrong; the log keeps the check that failed. A load that had to leave the
// turn reports out says so too.
TEST_F(SaveFiles, LoadProblemsReachThePlayerInPlainWords) {
    ASSERT_EQ(gameSave("data/save/good.sav"), SAVEGAME_OK);
    const std::string good = TempWorkDir::readFile("data/save/good.sav");
    auto patched = [&](size_t at, const void* bytes, size_t n) {
        std::string b = good;
        memcpy(&b[at], bytes, n);
        return b;
    };
    const int32_t version104 = 104, ownersMinus1 = -1;
    const size_t ownerMaxAt = sizeof(CSaveFileHeader) + sizeof(CGame) + sizeof(CGamerules) + 4;
    struct {
        const char* name;
        std::string file; // "" for no file at all
        int result;
        const char* logged;
        const char* shown;
    } cases[] = {
        {"missing", "", SAVEGAME_MALFORMED, "Failed - cannot read the file",
         "\"bad.sav\" could not be read: the file is missing, empty or cannot be opened."},
        {"not a saved game", patched(0, "VKRSAW", 6), SAVEGAME_BADSIGNATURE, "Failed - ValidationFailed",
         "\"bad.sav\" is damaged or is not a saved game of Velkaran."},
        {"newer version", patched(20, &version104, 4), SAVEGAME_TOONEW, "Failed - maximumsaveversion",
         "\"bad.sav\" was saved by another version of the game and cannot be loaded."},
        {"out of range", patched(ownerMaxAt, &ownersMinus1, 4), SAVEGAME_MALFORMED, "Failed - ",
         "\"bad.sav\" is damaged or is not a saved game of Velkaran."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        unlink("data/save/bad.sav");
        if (!c.file.empty()) TempWorkDir::writeFile("data/save/bad.sav", c.file);
        noticeClearAll();
        const int logged = fixture::countInFile("logs.txt", c.logged);
        EXPECT_EQ(gameLoad("data/save/bad.sav"), c.result);
        EXPECT_EQ(fixture::countInFile("logs.txt", c.logged), logged + 1);
        ASSERT_EQ(noticeCount(), 1);
        EXPECT_STREQ(noticeTitle(), "The game could not be loaded");
        EXPECT_STREQ(noticeText(), c.shown);
    }

    // The last byte of the turn reports cut off: the game loads, the player hears why they are gone.
    TempWorkDir::writeFile("data/save/cut.sav", good.substr(0, good.size() - 1));
    noticeClearAll();
    EXPECT_EQ(gameLoad("data/save/cut.sav"), SAVEGAME_REPORTFAILED);
    ASSERT_EQ(noticeCount(), 1);
    EXPECT_STREQ(noticeTitle(), "Turn reports left out");
    EXPECT_EQ(fixture::countInFile("logs.txt", "[warning] [gameLoad] the turn reports of the saved game were damaged"),
              1);
    noticeClearAll();
}

struct CCopyRun {
    int saves = 0, savesFailed = 0, loads = 0, loadsFailed = 0;
};

// One copy of the game for `seconds`: autosaves, saves a file of its own
// and reads back the autosave the other copy may be replacing.
CCopyRun runCopy(int copy, double seconds) {
    const std::string own = "data/save/copy" + std::to_string(copy) + ".sav";
    CCopyRun r;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        Game.turn++;
        r.savesFailed += gameSave("data/save/autosave.sav") != SAVEGAME_OK;
        r.savesFailed += gameSave(own.c_str()) != SAVEGAME_OK;
        r.saves += 2;
        const int turn = Game.turn;
        r.loadsFailed += gameLoad("data/save/autosave.sav") != SAVEGAME_OK;
        r.loads++;
        Game.turn = turn; // the other copy's game: play on from our own turn
    }
    return r;
}

// Two copies of the game autosaving into one folder: no save fails, no load
// of a file being replaced fails, every file left loads and no temporary
// file is left. VELKARAN_TWOCOPIES_SECONDS makes the run longer (make soak).
TEST_F(SaveFiles, TwoCopiesAutosavingIntoOneFolderLoseNothing) {
    const char* env = getenv("VELKARAN_TWOCOPIES_SECONDS");
    const double seconds = env ? atof(env) : 2.0;
    for (int r = 0; r < 3; r++) addReport(REPORT_MISC, "Report", "Turn report %d of the game", r);
    std::vector<pid_t> copies;
    for (int copy = 1; copy <= 2; copy++) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const CCopyRun r = runCopy(copy, seconds);
            printf("copy %d: %d saves (%d failed), %d loads (%d failed)\n", copy, r.saves, r.savesFailed, r.loads,
                   r.loadsFailed);
            fflush(stdout);
            const int failed = r.savesFailed + r.loadsFailed;
            _exit(failed > 250 ? 250 : failed);
        }
        copies.push_back(pid);
    }
    for (pid_t pid : copies) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "saves or loads of copy " << pid << " failed";
    }

    std::vector<std::string> left;
    DIR* d = opendir("data/save");
    ASSERT_NE(d, nullptr);
    while (struct dirent* e = readdir(d))
        if (e->d_name[0] != '.') left.push_back(e->d_name);
    closedir(d);
    EXPECT_EQ(left.size(), 3u); // autosave.sav, copy1.sav, copy2.sav: no temporary file
    for (const std::string& name : left) {
        SCOPED_TRACE(name);
        EXPECT_EQ(gameLoad(("data/save/" + name).c_str()), SAVEGAME_OK);
    }
    EXPECT_EQ(noticeCount(), 0);
}

} // namespace
