// Turn reports: the kind-to-folder table, the 511-report limit, cut texts,
// the popup after the end of turn, paging, and the saved-game section (round
// trip in memory and through the file object, refused counts and lengths).
#include "engine/easydraw.h"
#include "engine/filerw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/report.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_keycode.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

class ReportTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        sys_DebugResetForTests();
        Log.status = 0; // the worst severity so far belongs to earlier tests
        reportsClearAll();
        Settings.devshowdevreports = 0;
        Settings.silentreports = 0;
        L_MODE = H_MODE = 0;
    }
    void TearDown() override {
        reportsClearAll();
        L_MODE = H_MODE = 0;
        Settings.silentreports = 0;
    }
    static void put32(std::vector<unsigned char>& v, int x) {
        for (int k = 0; k < 4; k++) v.push_back((unsigned char)((uint32_t)x >> (8 * k)));
    }
};

TEST_F(ReportTest, KindToFolder) {
    const int folderOf[31] = {4, 4, 4, 2, 2, 2, 10, 5,  5,  5,  6,  7,  8,  14, 15, 4,
                              4, 4, 4, 9, 9, 3, 4,  18, 12, 12, 16, 17, 19, 20, 21};
    for (int k = 0; k <= 30; k++) EXPECT_EQ(reportFolderOfKind(k), folderOf[k]) << "kind " << k;
    for (int k : {-1, 31, 1000}) EXPECT_EQ(reportFolderOfKind(k), REPORTFOLDER_MISC) << "kind " << k;

    addReport(REPORT_SUMMARY, "t", "x");
    addReport(REPORT_PRESTIGE, "t", "x");
    addReport(REPORT_DEV, "t", "x"); // dropped while the developer setting is off
    EXPECT_EQ(ReportPage.numReport, 2);
    EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_MISC].num, 2);
    for (int f : {REPORTFOLDER_SUMMARY, REPORTFOLDER_ARCHEOLOGY, REPORTFOLDER_PRESTIGE})
        EXPECT_EQ(ReportPage.repfolder[f].status, 0) << f;
    Settings.devshowdevreports = 1;
    addReport(REPORT_DEV, "t", "x");
    EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_MISC].num, 3);
    Settings.devshowdevreports = 0;
}

TEST_F(ReportTest, StoreHoldsAtMost511AndCutsLongTexts) {
    const std::string longtext(4000, 'a');
    addReportPlanet(REPORT_EXPLORATION, 3, "long", "%s", longtext.c_str());
    EXPECT_EQ(ReportPage.rep[1].text.size(), 1023u);
    EXPECT_EQ(ReportPage.rep[1].target, 3);
    for (int i = 2; i <= 512; i++) addReportEx(REPORT_MISC, i, -i, "t", "%d", i);
    EXPECT_EQ(ReportPage.numReport, 511);
    EXPECT_EQ(ReportPage.rep[511].text, "511");
    EXPECT_EQ(ReportPage.rep[511].target2, -511);
    EXPECT_EQ(Log.status, 2);
    std::vector<unsigned char> buf;
    EXPECT_EQ(reportSaveToBuffer(buf), 1);    // a cut report never fails a save
    addReport(REPORT_MISC, nullptr, nullptr); // no format: nothing happens
    reportsClearAll();
    EXPECT_EQ(ReportPage.numReport, 0);
    EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_MISC].num, 0);
    EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_EVENT].title, "Events"); // titles survive a clear
}

TEST_F(ReportTest, PopupAfterTheEndOfTurn) {
    struct {
        const char* name;
        std::vector<int> kinds;
        int lmodeBefore, silent;
        int lmode, folder;
    } cases[] = {
        {"no reports closes the report page", {}, 4, 0, 0, -1},
        {"no important report leaves the page", {6, 7, 22}, 21, 0, 21, -1},
        {"an event opens the popup", {6, 5, 3}, 21, 0, 5, REPORTFOLDER_EVENT},
        {"a new era opens it too", {4}, 0, 0, 5, REPORTFOLDER_EVENT},
        {"silent reports select but do not open", {3}, 0, 1, 0, REPORTFOLDER_EVENT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reportsClearAll();
        for (int k : c.kinds) addReport(k, "t", "x");
        L_MODE = c.lmodeBefore;
        H_MODE = 900;
        Settings.silentreports = c.silent;
        reportsPrepareAfterEndTurn();
        EXPECT_EQ(L_MODE, c.lmode);
        EXPECT_EQ(ReportPage.selectedFolder, c.folder);
        if (c.lmode == 5) {
            EXPECT_EQ(H_MODE, 0);
            EXPECT_EQ(ReportPage.countInFolder(REPORTFOLDER_EVENT), 2 - (c.kinds.size() == 1));
        }
    }
}

TEST_F(ReportTest, PagingWrapsAtBothEnds) {
    const int cases[][3] = {{0, 5, 5}, {6, 5, 1}, {3, 5, 3}, {1, 5, 1}, {0, 1, 1}, {2, 1, 1}};
    for (const auto& c : cases) EXPECT_EQ(reportWrapPosition(c[0], c[1]), c[2]) << c[0] << " of " << c[1];
    addReport(REPORT_EVENT, "e1", "x");
    addReport(REPORT_MISC, "m", "x");
    addReport(REPORT_EVENT, "e2", "x");
    EXPECT_EQ(ReportPage.indexInFolder(REPORTFOLDER_EVENT, 2), 3);
    EXPECT_EQ(ReportPage.indexInFolder(-1, 2), 2);
    EXPECT_EQ(ReportPage.indexInFolder(REPORTFOLDER_EVENT, 3), 0);
}

TEST_F(ReportTest, SectionRoundTripInMemoryAndThroughTheFile) {
    const std::string title1023(1023, 'T');
    for (int i = 1; i <= 511; i++)
        addReportImageEx(i % 31 == REPORT_DEV ? REPORT_MISC : i % 31, i % 7, i, 1000 + i,
                         i == 1 ? title1023.c_str() : "title", "text %d", i);
    ReportPage.rep[5].subtype = 77;
    ReportPage.rep[9].folder = 200; // the record keeps the folder it was saved with
    std::vector<unsigned char> buf;
    ASSERT_EQ(reportSaveToBuffer(buf), 1);

    std::unique_ptr<CReportPage> parsed(new CReportPage());
    size_t used = 0;
    ASSERT_EQ(reportParseSection(buf.data(), buf.size(), *parsed, used), 1);
    EXPECT_EQ(used, buf.size());
    const int folderNum = ReportPage.repfolder[REPORTFOLDER_EVENT].num;
    reportsClearAll();
    reportCommit(*parsed);
    EXPECT_EQ(ReportPage.numReport, 511);
    EXPECT_EQ(ReportPage.rep[1].title, title1023);
    EXPECT_EQ(ReportPage.rep[5].subtype, 77);
    EXPECT_EQ(ReportPage.rep[9].folder, 200);
    EXPECT_EQ(ReportPage.rep[300].text, "text 300");
    EXPECT_EQ(ReportPage.rep[300].target2, 1300);
    EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_EVENT].num, folderNum);
    EXPECT_EQ(ReportPage.selectedFolder, -1);

    // The same through the global file object.
    fOpenWrite("reports.bin");
    ASSERT_EQ(reportSave(), 1);
    fClose();
    reportsClearAll();
    fOpenRead("reports.bin");
    ASSERT_EQ(reportLoad(), 1);
    fClose();
    EXPECT_EQ(ReportPage.numReport, 511);
    EXPECT_EQ(ReportPage.rep[1].title, title1023);
    EXPECT_EQ(ReportPage.rep[511].text, "text 511");

    // A loaded subtype stays with its slot for the rest of that game; the
    // next game (or load) starts from slots as constructed.
    reportsClearAll();
    for (int i = 1; i <= 5; i++) addReport(REPORT_MISC, "title", "new %d", i);
    EXPECT_EQ(ReportPage.rep[5].subtype, 77);
    reportsForgetGame();
    for (int i = 1; i <= 5; i++) addReport(REPORT_MISC, "title", "new %d", i);
    EXPECT_EQ(ReportPage.rep[5].subtype, 0);
}

TEST_F(ReportTest, BadSectionsAreRefused) {
    // A title of 1024 characters (set past the add functions) fails the save.
    addReport(REPORT_MISC, "ok", "x");
    ReportPage.rep[1].title.assign(1024, 'x');
    std::vector<unsigned char> saved;
    EXPECT_EQ(reportSaveToBuffer(saved), -1);

    auto record = [&](std::vector<unsigned char>& v, int titlelen) {
        for (int k = 0; k < 6; k++) put32(v, 0);
        put32(v, titlelen);
        if (titlelen >= 0 && titlelen < 5000) v.insert(v.end(), (size_t)titlelen + 1, 'a');
        put32(v, 0);
        v.push_back(0);
    };
    struct {
        const char* name;
        std::vector<unsigned char> bytes;
    } cases[5];
    cases[0].name = "count 600";
    put32(cases[0].bytes, 600);
    cases[1].name = "negative count";
    put32(cases[1].bytes, -1);
    cases[2].name = "length 1024";
    put32(cases[2].bytes, 1);
    record(cases[2].bytes, 1024);
    cases[3].name = "negative length";
    put32(cases[3].bytes, 1);
    record(cases[3].bytes, -5);
    cases[4].name = "truncated record";
    put32(cases[4].bytes, 2);
    record(cases[4].bytes, 3);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CReportPage> into(new CReportPage());
        into->numReport = 3;
        size_t used = 99;
        EXPECT_EQ(reportParseSection(c.bytes.data(), c.bytes.size(), *into, used), -1);
        EXPECT_EQ(into->numReport, 0);
        EXPECT_EQ(used, 0u);
    }
    // Through the file: a count of 600 leaves the store empty.
    addReport(REPORT_MISC, "kept?", "x");
    TempWorkDir::writeFile("bad.bin", std::string((const char*)cases[0].bytes.data(), 4));
    fOpenRead("bad.bin");
    EXPECT_EQ(reportLoad(), -1);
    fClose();
    EXPECT_EQ(ReportPage.numReport, 0);
}

class ReportPageTest : public ReportTest {
protected:
    void SetUp() override {
        ReportTest::SetUp();
        ASSERT_TRUE(textfixture::makeFontFolder());
        uifixture::startFakeFrame();
        Config.screenwidth = 1024;
        Config.screenheight = 768;
        INTERFACE_PAGE_IN_FOCUS = REPORTRIGHTZONEINFOCUS = 0;
    }
    void TearDown() override {
        INTERFACE_PAGE_IN_FOCUS = REPORTRIGHTZONEINFOCUS = 0;
        uifixture::endFakeFrame();
        ReportTest::TearDown();
    }
    static void pageFrame(int key) {
        GUI.clearAll();
        SIMPLEKEY = key;
        tSetPosition(15, 100);
        reportsShowAllPage();
        SIMPLEKEY = 0;
    }
};

TEST_F(ReportPageTest, PagingByKeysWrapsAndBadPlanetsStopThePage) {
    for (int i = 0; i < 3; i++) addReport(REPORT_EVENT, "event", "x");
    ReportPage.selectedFolder = REPORTFOLDER_EVENT;
    ReportPage.selectedReportNumber = 1;
    const int keys[][2] = {{SDLK_COMMA, 3}, {SDLK_PERIOD, 1}, {SDLK_PERIOD, 2}, {SDLK_PAGEUP, 2}};
    for (const auto& k : keys) {
        pageFrame(k[0]);
        EXPECT_EQ(ReportPage.selectedReportNumber, k[1]) << k[0];
    }
    INTERFACE_PAGE_IN_FOCUS = 1; // Page Up/Down act while the page has the mouse
    pageFrame(SDLK_PAGEUP);
    EXPECT_EQ(ReportPage.selectedReportNumber, 1);
    INTERFACE_PAGE_IN_FOCUS = 0;

    for (int target : {-5, PLANET_MAX + 1}) {
        SCOPED_TRACE(target);
        reportsClearAll();
        Log.status = 0;
        addReportPlanet(REPORT_PLANETLOST, target, "lost", "x");
        pageFrame(0);
        EXPECT_EQ(Log.status, 2);
    }
}

TEST_F(ReportPageTest, HeaderAllButtonAndMiniHelp) {
    for (int i = 0; i < 3; i++) addReport(REPORT_EVENT, "event", "x");
    ReportPage.selectedFolder = REPORTFOLDER_EVENT;
    ReportPage.selectedReportNumber = 2;
    renderfake::state() = renderfake::State();
    pageFrame(0);
    easydrawFlush();
    // The paging buttons sit inside the 48-high header box (its fill is 4 narrower and lower).
    const int pagew = 488 - 15;
    int boxy = -1;
    for (const renderfake::Rect& r : renderfake::rects())
        if (r.w == pagew - 4 && r.h == 44) boxy = r.y - 2;
    ASSERT_GE(boxy, 0);
    const CGUISystem::OButton *back = GUISystem.find(1), *fwd = GUISystem.find(2);
    ASSERT_TRUE(back && fwd);
    ASSERT_EQ(back->text, " < ");
    for (const CGUISystem::OButton* b : {back, fwd}) {
        EXPECT_EQ(b->y, boxy + 2) << b->text; // 16 above the counter's line
        EXPECT_LE(b->y + b->h, boxy + 48) << b->text;
    }

    // "All" (at the cursor, 5 left and 5 up) changes the folder only: the position stays.
    MOUSEX = MOUSECLICKEDSTARTX = 15 - 5 + 5;
    MOUSEY = MOUSECLICKEDSTARTY = 100 - 5 + 5;
    MOUSECLICKED = 1;
    pageFrame(0);
    MOUSECLICKED = 0;
    EXPECT_EQ(ReportPage.selectedFolder, -1);
    EXPECT_EQ(ReportPage.selectedReportNumber, 2);

    // The mini help closes a page that has reports, and only such a page.
    struct Case {
        int reports, target, help;
    } cases[] = {{1, 0, 1}, {0, 0, 0}, {1, PLANET_MAX + 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reports * 1000 + c.target);
        reportsClearAll();
        if (c.reports) addReportPlanet(REPORT_PLANETLOST, c.target, "lost", "x");
        INTERFACE_MINIHELP_HEIGHT = 0;
        GUI.clearAll();
        runReport();
        EXPECT_EQ(INTERFACE_MINIHELP_HEIGHT > 0, c.help == 1);
    }
    L_MODE = 0;

    // Officials, research fields, technologies and battle planets named by a
    // damaged save are never used as indexes (the sanitizers watch this).
    for (int kind : {REPORT_PERSONNELDEAD, REPORT_PERSONNELADDED, REPORT_RESEARCH, REPORT_BATTLE})
        for (int id : {-1, 1 << 20}) {
            SCOPED_TRACE(kind * 10 + (id < 0));
            reportsClearAll();
            addReportPlanetEx(kind, id, id, "damaged", "x");
            pageFrame(0);
            EXPECT_EQ(ReportPage.selectedReportNumber, 1);
        }
}

TEST_F(ReportPageTest, TopMenuButtonsOpenAndHide) {
    addReport(REPORT_MISC, "m", "x");
    addReport(REPORT_EVENT, "e", "x");
    GUI.clearAll();
    reportsShowIcons(900, 240, 1023, 673);
    // Stacked upwards from the bottom in folder order: Events first, then Misc.
    const CGUISystem::OButton* misc = GUISystem.find(1);
    ASSERT_NE(misc, nullptr);
    EXPECT_EQ(misc->y, 673 - 64); // the last one drawn answers for id 1: Misc, second from the bottom
    MOUSEX = MOUSECLICKEDSTARTX = 950;
    MOUSEY = MOUSECLICKEDSTARTY = 673 - 64 + 10;
    MOUSECLICKED = 3; // right click hides
    GUI.clearAll();
    reportsShowIcons(900, 240, 1023, 673);
    EXPECT_EQ(REPORTRIGHTZONEINFOCUS, 1);
    EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_MISC].hidden, 1);
    MOUSECLICKED = 1; // a left click on the Events button opens the page there
    MOUSEY = MOUSECLICKEDSTARTY = 673 - 32 + 10;
    GUI.clearAll();
    reportsShowIcons(900, 240, 1023, 673);
    EXPECT_EQ(L_MODE, 4);
    EXPECT_EQ(ReportPage.selectedFolder, REPORTFOLDER_EVENT);
    addReport(REPORT_MISC, "again", "x"); // a new report shows the folder again
    EXPECT_EQ(ReportPage.repfolder[REPORTFOLDER_MISC].hidden, 0);
    MOUSECLICKED = 0;
}

} // namespace
