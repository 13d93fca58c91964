// The load and save browser without a window: which entries of data/save/ are
// listed (damaged and foreign files among them), the rules of a typed save
// name, and the overwrite, delete and load actions with their questions;
// then the browser's frame with the recording renderer (the opening click,
// selection by name, the name field).
#include "engine/filerw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "frontend/loadsave.h"
#include "frontend/savelist.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string headerBytes(int turn, int saveversion = -1) {
    CSaveFileHeader h;
    h.turn = turn;
    if (saveversion >= 0) h.saveversion = saveversion;
    return std::string((const char*)&h, sizeof(h));
}

std::vector<std::string> names(const std::vector<CSaveListEntry>& list) {
    std::vector<std::string> out;
    for (const auto& e : list) out.push_back(e.name);
    std::sort(out.begin(), out.end());
    return out;
}

class LoadSaveTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        mkdir("data", 0755);
        mkdir("data/save", 0755);
        SAVEGAME_CLEARHOOK = nullptr;
        SAVEGAME_UPDATEHOOK = nullptr;
        SAVEGAME_DERIVEHOOK = nullptr;
        LoadSaveBrowser.clear();
        CB_MODE = CBTYPE = 0;
        CB_STRING = "";
    }
    void TearDown() override {
        SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
        SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
        SAVEGAME_DERIVEHOOK = newgameDeriveFigures;
        LoadSaveBrowser.clear();
        CB_MODE = CBTYPE = 0;
        CB_STRING = "";
        savefixture::reset();
    }
};

TEST_F(LoadSaveTest, ListingKeepsSavesAndShowsDamagedOnesWithoutFailing) {
    TempWorkDir::writeFile("data/save/good.sav", headerBytes(20));
    TempWorkDir::writeFile("data/save/truncated.sav", headerBytes(20).substr(0, 100));
    TempWorkDir::writeFile("data/save/foreign.sav", std::string(400, 'x'));
    TempWorkDir::writeFile("data/save/empty.sav", "");
    TempWorkDir::writeFile("data/save/future.sav", headerBytes(3, 999));
    TempWorkDir::writeFile("data/save/CAPS.SAV", headerBytes(1));
    TempWorkDir::writeFile("data/save/.sav", headerBytes(1));
    TempWorkDir::writeFile("data/save/.hidden.sav", headerBytes(1));
    TempWorkDir::writeFile("data/save/notes.txt", "x");
    TempWorkDir::writeFile("data/save/half.sav.tmp", headerBytes(1));
    mkdir("data/save/folder.sav", 0755);

    const std::vector<CSaveListEntry> list = savelistScan("data/save/");
    EXPECT_EQ(names(list),
              (std::vector<std::string>{"empty.sav", "foreign.sav", "future.sav", "good.sav", "truncated.sav"}));
    for (const auto& e : list) {
        SCOPED_TRACE(e.name);
        EXPECT_EQ(e.display + ".sav", e.name);
        if (e.name == "good.sav") {
            EXPECT_EQ(e.status, 1);
            EXPECT_EQ(e.header.turn, 20);
        } else {
            EXPECT_NE(e.status, 1);
        }
    }
    EXPECT_TRUE(savelistScan("data/nothing-here/").empty());

    // An unchanged file keeps its header from the last listing; a changed one is read again.
    std::vector<CSaveListEntry> again = savelistScan("data/save/", &list);
    ASSERT_EQ(again.size(), list.size());
    TempWorkDir::writeFile("data/save/good.sav", headerBytes(21) + "more");
    again = savelistScan("data/save/", &list);
    for (const auto& e : again)
        if (e.name == "good.sav") {
            EXPECT_EQ(e.header.turn, 21);
        }
}

TEST_F(LoadSaveTest, TypedSaveNamesNeverLeaveTheSaveFolder) {
    const struct {
        const char* name;
        bool ok;
    } cases[] = {
        {"turn20", true},
        {"My empire - 2_b", true},
        {"abcdefghijklmnopqrstuvwxyz012345", true}, // 32
        {"abcdefghijklmnopqrstuvwxyz0123456", false},
        {"", false},
        {"   ", false},
        {"../escape", false},
        {"..", false},
        {".hidden", false},
        {"/etc/passwd", false},
        {"a/b", false},
        {"a\\b", false},
        {"c:x", false},
        {"%s%n", false},
        {"tab\there", false},
        {"del\x7f", false},
        {"high\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(savelistCheckTypedName(c.name) == nullptr, c.ok);
    }

    // A refused name writes nothing and says why.
    savefixture::fill(10);
    EXPECT_NE(LoadSaveBrowser.save("../escape"), 0);
    EXPECT_EQ(LoadSaveBrowser.messageerror, 1);
    struct stat st;
    EXPECT_NE(stat("data/escape.sav", &st), 0);
    EXPECT_NE(stat("data/save/../escape.sav", &st), 0);
}

TEST_F(LoadSaveTest, OverwriteAsksAndActsOnlyOnTheFileItNamed) {
    savefixture::fill(10);
    Game.turn = 5;
    CLoadSaveBrowser& b = LoadSaveBrowser;
    ASSERT_EQ(b.save("turn20"), 0);
    EXPECT_EQ(b.selected, "turn20.sav");
    EXPECT_EQ(b.messageerror, 0);
    const std::string before = TempWorkDir::readFile("data/save/turn20.sav");

    // No: the file stays as it was and the box is closed.
    Game.turn = 6;
    ASSERT_EQ(b.save("turn20"), 1);
    EXPECT_EQ(CB_MODE, 1);
    EXPECT_EQ(CBTYPE, CBTYPE_OVERWRITEFILE);
    EXPECT_NE(std::string(CB_STRING).find("turn20"), std::string::npos);
    CB_MODE = 0; // the box's No
    b.answer();
    EXPECT_EQ(TempWorkDir::readFile("data/save/turn20.sav"), before);
    EXPECT_EQ(b.askedtype, 0);

    // Yes after the list changed: the answer writes the file it asked about.
    ASSERT_EQ(b.save("turn20"), 1);
    const std::string other = headerBytes(1); // the header carries the clock: keep the bytes written
    TempWorkDir::writeFile("data/save/other.sav", other);
    b.refresh(1);
    b.select("other.sav");
    CB_MODE = -9;
    b.answer();
    EXPECT_EQ(CB_MODE, 0);
    EXPECT_EQ(gameLoadHeader("data/save/turn20.sav"), 1);
    EXPECT_EQ(SaveFileHeader.turn, 6);
    EXPECT_EQ(TempWorkDir::readFile("data/save/other.sav"), other);
    EXPECT_EQ(b.selected, "turn20.sav");
}

TEST_F(LoadSaveTest, AFailedSaveIsReportedAsAFailure) {
    savefixture::fill(10);
    // data/save is a file: the folder cannot be made.
    std::filesystem::remove_all("data/save");
    TempWorkDir::writeFile("data/save", "in the way");
    EXPECT_EQ(LoadSaveBrowser.save("lost"), SAVEGAME_WRITEFAILED);
    EXPECT_EQ(LoadSaveBrowser.messageerror, 1);
    EXPECT_NE(LoadSaveBrowser.message.find("could not be saved"), std::string::npos);
    EXPECT_STREQ(noticeText(), "\"lost.sav\" could not be saved: a file is where its folder should be.");
    noticeClearAll();
}

TEST_F(LoadSaveTest, DeleteAsksAboutTheHighlightedRowAndUnlinksIt) {
    TempWorkDir::writeFile("data/save/keep.sav", headerBytes(1));
    TempWorkDir::writeFile("data/save/gone.sav", headerBytes(2));
    CLoadSaveBrowser& b = LoadSaveBrowser;
    EXPECT_EQ(b.askDelete(), 0); // nothing highlighted: nothing asked
    EXPECT_EQ(CB_MODE, 0);
    b.refresh(1);
    b.select("gone.sav");
    ASSERT_EQ(b.askDelete(), 1);
    EXPECT_EQ(CBTYPE, CBTYPE_DELETEFILE);
    EXPECT_NE(std::string(CB_STRING).find("gone.sav"), std::string::npos);
    b.select("keep.sav"); // the list cannot change the target of an open question
    CB_MODE = -9;
    b.answer();
    struct stat st;
    EXPECT_NE(stat("data/save/gone.sav", &st), 0);
    EXPECT_EQ(stat("data/save/keep.sav", &st), 0);
    EXPECT_TRUE(b.selected.empty());
    EXPECT_EQ(names(b.entries), (std::vector<std::string>{"keep.sav"}));
}

TEST_F(LoadSaveTest, LoadBringsTheSavedGameBackAndRefusesADamagedOne) {
    savefixture::fill(10);
    Game.turn = 42;
    Game.money = 1234;
    CLoadSaveBrowser& b = LoadSaveBrowser;
    ASSERT_EQ(b.save("campaign"), 0);
    const std::string good = TempWorkDir::readFile("data/save/campaign.sav");
    TempWorkDir::writeFile("data/save/cut.sav", good.substr(0, good.size() / 2));
    b.refresh(1);

    Game.turn = 1;
    Game.money = 0;
    b.select("cut.sav"); // its header is whole, the rest is not: the loader refuses it
    EXPECT_NE(b.load(), 0);
    EXPECT_EQ(b.messageerror, 1);
    EXPECT_EQ(Game.turn, 1);
    EXPECT_EQ(Game.money, 0);

    b.select("campaign.sav");
    EXPECT_EQ(b.load(), 0);
    EXPECT_EQ(Game.turn, 42);
    EXPECT_EQ(Game.money, 1234);

    // Only the last byte of the turn reports missing: the game runs from the
    // file, and the browser says what was left out instead of "could not be loaded".
    TempWorkDir::writeFile("data/save/noreports.sav", good.substr(0, good.size() - 1));
    b.refresh(1);
    Game.turn = 1;
    b.select("noreports.sav");
    EXPECT_EQ(b.load(), 0);
    EXPECT_EQ(Game.turn, 42);
    EXPECT_EQ(b.message, "Loaded \"noreports\" without its turn reports.");
}

TEST_F(LoadSaveTest, ATypedNameSavesWithoutTheSpacesAtItsEnds) {
    savefixture::fill(10);
    CLoadSaveBrowser& b = LoadSaveBrowser;
    EXPECT_EQ(savelistTrimName("  my empire  "), "my empire");
    EXPECT_EQ(savelistTrimName("   "), "");
    ASSERT_EQ(b.save(" my empire  "), 0);
    EXPECT_TRUE(fExists("data/save/my empire.sav"));
    EXPECT_EQ(b.message, "Saved as \"my empire\".");
    EXPECT_EQ(b.selected, "my empire.sav");
    // The same name with other spaces around it is the same file: asked first.
    EXPECT_EQ(b.save("my empire "), 1);
    EXPECT_EQ(CBTYPE, CBTYPE_OVERWRITEFILE);
    EXPECT_EQ(b.askedname, "my empire");
    EXPECT_NE(b.save("    "), 0); // blank: refused, nothing written
    EXPECT_EQ(b.message, "Type a name to save under.");
}

// The browser's frame with the recording renderer.
class LoadSavePageTest : public LoadSaveTest {
protected:
    void SetUp() override {
        LoadSaveTest::SetUp();
        ASSERT_TRUE(textfixture::makeFontFolder());
        uifixture::startFakeFrame();
        Config.screenwidth = 1024;
        Config.screenheight = 768;
        MM_MODE = 3;
        QM_MODE = 0;
        B_MODE = 0;
    }
    void TearDown() override {
        uifixture::endFakeFrame();
        MM_MODE = QM_MODE = 0;
        LoadSaveTest::TearDown();
    }
    static int sx() { return (1024 - 600) / 2; }
    static int sy() { return (768 - 640) / 2; }
    void frame(int m) {
        GUI.clearAll();
        GUI.setFreezeMode(0);
        internal_runOptionsLoadSave(m);
        MOUSECLICKED = MOUSEBUTTON = SIMPLEKEY = 0;
        MOUSEX = MOUSEY = -100;
    }
    void clickRowAndFrame(int k, int m) {
        MOUSEX = MOUSECLICKEDSTARTX = sx() + 200;
        MOUSEY = MOUSECLICKEDSTARTY = sy() + 50 + k * 64 + 30;
        MOUSECLICKED = 1;
        frame(m);
    }
};

TEST_F(LoadSavePageTest, OpeningClickSelectsNothingThenARowFillsTheName) {
    TempWorkDir::writeFile("data/save/turn20.sav", headerBytes(20));
    LOADSAVE_JUSTCALLED = 1;
    interfaceInputText(-2, 0, "old text");
    clickRowAndFrame(0, 2); // the click that opened the Save window
    EXPECT_EQ(LOADSAVE_JUSTCALLED, 0);
    EXPECT_TRUE(LoadSaveBrowser.selected.empty());
    EXPECT_STREQ(interfaceInputText(1, 0, nullptr), "");

    clickRowAndFrame(0, 2);
    EXPECT_EQ(LoadSaveBrowser.selected, "turn20.sav");
    EXPECT_STREQ(interfaceInputText(1, 0, nullptr), "turn20");

    // A file removed behind the browser's back drops the selection.
    std::remove("data/save/turn20.sav");
    LoadSaveBrowser.folderstamp = -1;
    frame(2);
    EXPECT_TRUE(LoadSaveBrowser.selected.empty());
}

// Load pressed on a save the list shows as damaged or foreign says why that
// save cannot be loaded; what was said about one file is gone once another
// is highlighted.
TEST_F(LoadSavePageTest, LoadSaysWhyASaveCannotBeLoadedAndNeverTalksOfAnotherFile) {
    TempWorkDir::writeFile("data/save/short.sav", headerBytes(20)); // a whole header, nothing after it
    TempWorkDir::writeFile("data/save/newer.sav", headerBytes(3, 104));
    TempWorkDir::writeFile("data/save/junk.sav", "not a saved game");
    frame(1);
    CLoadSaveBrowser& b = LoadSaveBrowser;
    auto row = [&](const char* name) {
        for (size_t i = 0; i < b.entries.size(); i++)
            if (b.entries[i].name == name) return (int)i;
        return -1;
    };
    auto pressLoad = [&] {
        MOUSEX = MOUSECLICKEDSTARTX = sx() + 30;
        MOUSEY = MOUSECLICKEDSTARTY = sy() + 640 - 70 + 32 + 12;
        MOUSECLICKED = 1;
        frame(1);
    };
    const struct {
        const char* file;
        const char* said;
    } cases[] = {
        {"short.sav", "\"short\" could not be loaded; the game is unchanged."},
        {"junk.sav", "\"junk\" cannot be loaded: it is damaged."},
        {"newer.sav", "\"newer\" cannot be loaded: it was saved by a newer version."},
        {"short.sav", "\"short\" could not be loaded; the game is unchanged."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_GE(row(c.file), 0);
        clickRowAndFrame(row(c.file), 1);
        ASSERT_EQ(b.selected, c.file);
        EXPECT_EQ(b.message, ""); // nothing about the file highlighted before
        pressLoad();
        EXPECT_EQ(b.message, c.said);
        EXPECT_EQ(b.messageerror, 1);
        pressLoad(); // again: the same words, about the same file
        EXPECT_EQ(b.message, c.said);
    }
}

TEST_F(LoadSavePageTest, EmptyFolderAndNoFolderDrawAnEmptyList) {
    frame(1);
    EXPECT_TRUE(LoadSaveBrowser.entries.empty());
    std::filesystem::remove_all("data/save");
    LoadSaveBrowser.folderstamp = -1;
    frame(1);
    EXPECT_TRUE(LoadSaveBrowser.entries.empty());
    EXPECT_EQ(LoadSaveBrowser.askDelete(), 0);
}

} // namespace
