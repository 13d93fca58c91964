// The help system without a window: every help id the code names has its
// topic (found by scanning the sources, so pages added later are covered),
// the books and documents of data/docs/, the book reader's failure cases,
// paging and font-size rules, and navigation through the hub, the books, the
// built-in pages and the context help's sub-pages with injected clicks and keys.
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "frontend/help.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "spine/screenreset.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// --- Help ids named by the code -------------------------------------------------

struct CHelpRef {
    int id;
    std::string where;
};

std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every help id in the game's sources: the help key of a page frame, a value
// written to H_MODE (as a number or a HELPMODE_ name), a help-key variable
// given a number, and the notes a designer's-notes button opens.
std::vector<CHelpRef> scanHelpIds(std::vector<CHelpRef>& notes) {
    const fs::path root = VELKARAN_SOURCE_DIR;
    std::vector<fs::path> files;
    for (const char* dir : {"engine", "model", "newgame", "interface", "economy", "empire", "military", "battle",
                            "court", "ai", "frontend"})
        for (const auto& e : fs::recursive_directory_iterator(root / dir))
            if (e.path().extension() == ".cpp" || e.path().extension() == ".h") files.push_back(e.path());

    std::map<std::string, int> named;
    const std::regex enumRe(R"((HELPMODE_[A-Z]+)\s*=\s*(\d+))");
    const std::string enums = slurp(root / "frontend/help.h");
    for (std::sregex_iterator m(enums.begin(), enums.end(), enumRe), end; m != end; ++m)
        named[(*m)[1]] = std::stoi((*m)[2]);

    const std::regex refRe[] = {
        std::regex(R"(beginPage(?:Center)?\s*\(\s*(\w+)\s*,)"),
        std::regex(R"(beginPageEx\s*\(\s*[^,()]+,\s*[^,()]+,\s*(\w+)\s*,)"),
        std::regex(R"(\bH_MODE\s*=\s*(\w+)\s*;)"),
        std::regex(R"(\b\w*[hH]elp(?:mode|key|Mode|Key)\w*\s*=\s*(\d+)\s*;)"),
    };
    const std::regex notesRe(R"(buttonDesignersNotes\s*\(\s*(\d+)\s*\))");
    std::vector<CHelpRef> refs;
    for (const auto& f : files) {
        const std::string rel = fs::relative(f, root).string();
        std::istringstream in(slurp(f));
        std::string line;
        // Line by line, and only lines that can hold a reference: the regular
        // expressions are slow on whole files.
        for (int n = 1; std::getline(in, line); n++) {
            if (line.find("Page") == std::string::npos && line.find("H_MODE") == std::string::npos &&
                line.find("elp") == std::string::npos && line.find("DesignersNotes") == std::string::npos)
                continue;
            const std::string where = rel + ":" + std::to_string(n);
            for (const auto& re : refRe)
                for (std::sregex_iterator m(line.begin(), line.end(), re), end; m != end; ++m) {
                    const std::string v = (*m)[1];
                    int id = -1;
                    if (std::isdigit((unsigned char)v[0]))
                        id = std::stoi(v);
                    else if (named.count(v))
                        id = named[v];
                    if (id <= 0) continue; // 0 closes the help; variables carry a screen's remembered key
                    // The designer's notes take their note from the button's caller (below).
                    if (id == 200) continue;
                    refs.push_back({id, where});
                }
            for (std::sregex_iterator m(line.begin(), line.end(), notesRe), end; m != end; ++m)
                notes.push_back({std::stoi((*m)[1]), where});
        }
    }
    return refs;
}

class HelpDataTest : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void SetUp() override {
        resetScreens();
        updateShipDesignOnNewgameOrSaveFileConversionOrEndTurn(-2);
    }
    void TearDown() override {
        resetScreens();
        ShipDesign.clear();
    }
};

TEST_F(HelpDataTest, EveryHelpIdTheCodeNamesHasATopic) {
    std::vector<CHelpRef> notes;
    const std::vector<CHelpRef> refs = scanHelpIds(notes);
    std::set<int> seen;
    for (const auto& r : refs) {
        seen.insert(r.id);
        // The hull details page shows the design the fleet screen passes.
        const int sub = r.id == HELPMODE_HULLDETAILS ? 1 : 0;
        EXPECT_TRUE(helpTopicExists(r.id, sub)) << "help id " << r.id << " named at " << r.where << " has no topic";
    }
    for (const auto& n : notes)
        EXPECT_TRUE(helpTopicExists(200, n.id)) << "designer's note " << n.id << " named at " << n.where;
    // The scan itself must see the ids the menus and the help pages set.
    for (int id : {900, 800, 801}) EXPECT_TRUE(seen.count(id)) << "the scan missed help id " << id;
}

TEST_F(HelpDataTest, EveryContextKeyAndSubpageHasContent) {
    const int keys[] = {1001, 1002, 1003, 1101, 1102, 1103, 1104, 1105, 1106, 1201,
                        1202, 1203, 1301, 1302, 1401, 1501, 1502, 1503, 1504};
    for (int k : keys) {
        // Summary's first page is only its buttons; every other key has text too.
        EXPECT_TRUE(helpContextHasContent(k, 0)) << k;
        for (int s : helpContextSubpages(k)) EXPECT_TRUE(helpContextHasContent(k, s)) << k << "/" << s;
    }
    const std::map<int, std::vector<int>> subs = {{1102, {1}}, {1104, {1, 2, 9}},      {1105, {1, 2, 3}},
                                                  {1301, {1}}, {1501, {1, 2, 10, 11}}, {1502, {3, 9}}};
    for (const auto& [k, want] : subs) EXPECT_EQ(helpContextSubpages(k), want) << k;
    for (auto [k, s] : {std::pair{1008, 0}, {1501, 5}, {1999, 0}, {1102, 2}})
        EXPECT_FALSE(helpContextHasContent(k, s)) << k << "/" << s;
}

TEST_F(HelpDataTest, EveryBookChapterAndDocumentHasText) {
    for (int book = HELPBOOK_TIPS; book <= HELPBOOK_LORE; book++) {
        helpDefineBooks();
        const int n = HelpManual[book].getNumPages();
        EXPECT_GT(n, 0) << "book " << book;
        for (int k = 1; k <= n; k++) {
            EXPECT_STRNE(HelpManual[book].getPageTitle(k), "") << book << "/" << k;
            EXPECT_TRUE(helpTopicExists(HELPMODE_HUB + book, k)) << book << "/" << k;
        }
    }
    for (int v : {2000, 2001}) EXPECT_TRUE(helpTopicExists(v, 0)) << v;
    std::string title, path, text;
    for (int v : {100, 101, 2000, 2001}) {
        ASSERT_EQ(helpDocsSelect(v, title, path), 1) << v;
        EXPECT_TRUE(helpReadTextFile(path.c_str(), text)) << path;
        EXPECT_FALSE(text.empty()) << path;
    }
}

// --- Books and documents from fixture files ---------------------------------------

TEST(HelpManualTest, ReadsBooksLazilyAndSurvivesBrokenFiles) {
    TempWorkDir dir;
    resetScreens();
    fs::create_directories("docs");
    TempWorkDir::writeFile("docs/a_toc.ini", "[manual]\r\nchapters=3\r\nchapter1=First\r\nchapter3=Third\r\n");
    TempWorkDir::writeFile("docs/a_ch1.txt", "Line one\r\nLine two\r\n");
    TempWorkDir::writeFile("docs/a_ch3.txt", "Three");
    TempWorkDir::writeFile("docs/neg_toc.ini", "[manual]\nchapters=-40000000\n");

    CHelpManual m;
    m.define("docs/a_toc.ini", "docs/a_ch");
    EXPECT_EQ(m.status, 0); // nothing is read before it is asked for
    EXPECT_EQ(m.getNumPages(), 3);
    EXPECT_STREQ(m.getPageTitle(1), "First");
    EXPECT_STREQ(m.getPageTitle(2), ""); // a missing title
    EXPECT_STREQ(m.getPageContent(1), "Line one\nLine two\n");
    EXPECT_STREQ(m.getPageContent(2), ""); // a missing chapter file
    EXPECT_EQ(m.Page[2].status, 1);
    Log.status = 0;
    for (int out : {0, 4, -1}) {
        EXPECT_STREQ(m.getPageTitle(out), "ERROR") << out;
        EXPECT_STREQ(m.getPageContent(out), "ERROR") << out;
    }
    EXPECT_EQ(Log.status, 2);
    Log.status = 0;
    // Read once: a later edit is not seen within the run.
    TempWorkDir::writeFile("docs/a_ch3.txt", "Three");
    EXPECT_STREQ(m.getPageContent(3), "Three");
    TempWorkDir::writeFile("docs/a_ch3.txt", "Changed");
    EXPECT_STREQ(m.getPageContent(3), "Three");
    // Defining again keeps what was loaded.
    m.define("docs/a_toc.ini", "docs/a_ch");
    EXPECT_EQ(m.getNumPages(), 3);

    for (const char* toc : {"docs/missing.ini", "docs/neg_toc.ini"}) {
        CHelpManual b;
        b.define(toc, "docs/none");
        EXPECT_EQ(b.getNumPages(), 0) << toc;
        EXPECT_EQ(b.numpages, 0) << toc;
    }
}

TEST(HelpManualTest, DocumentsAreChosenByNumberAndStayInTheirFolder) {
    TempWorkDir dir;
    fs::create_directories("data/docs");
    const std::string longName(300, 'x');
    TempWorkDir::writeFile("data/docs/docs.ini", "[docs]\nlastchangelog=log.txt\nmanual=../config.ini\n"
                                                 "manual_advanced=" +
                                                     longName + "\n");
    TempWorkDir::writeFile("data/docs/log.txt", "One\r\nTwo");
    struct {
        int v;
        const char* title;
        const char* path;
    } cases[] = {
        {100, "Change log", "data/docs/log.txt"},
        {101, "Change log", "data/docs/log.txt"},
        {2000, "Manual (Basic)", ""},    // leaves data/docs/: refused
        {2001, "Manual (Advanced)", ""}, // longer than the path buffer: refused, not cut
        {2002, "", ""},
        {0, "", ""},
    };
    std::string title, path, text;
    for (const auto& c : cases) {
        helpDocsSelect(c.v, title, path);
        EXPECT_EQ(title, c.title) << c.v;
        EXPECT_EQ(path, c.path) << c.v;
    }
    EXPECT_TRUE(helpReadTextFile("data/docs/log.txt", text));
    EXPECT_EQ(text, "One\nTwo");
    // A missing key names the folder itself: no text, and no failed read of a folder.
    TempWorkDir::writeFile("data/docs/docs.ini", "[docs]\n");
    helpDocsSelect(100, title, path);
    EXPECT_EQ(path, "data/docs/");
    EXPECT_FALSE(helpReadTextFile(path.c_str(), text));
    EXPECT_TRUE(text.empty());
    EXPECT_FALSE(helpReadTextFile("data/docs/none.txt", text));
    Log.status = 0;
}

TEST(HelpRulesTest, PagingAndFontSizesStayInRange) {
    struct {
        int current, delta, pages, result;
    } flips[] = {
        {3, +1, 3, 3}, {1, -1, 3, 1}, {2, +1, 3, 3}, {2, -1, 3, 1},
        {0, 0, 3, 1},  {9, 0, 3, 3},  {5, -1, 3, 3}, {1, 0, 0, 0}, // a book without chapters
    };
    for (const auto& f : flips)
        EXPECT_EQ(helpPageFlip(f.current, f.delta, f.pages), f.result) << f.current << f.delta << f.pages;
    for (auto [in, out] : {std::pair{11, 12}, {12, 12}, {16, 16}, {20, 20}, {21, 20}})
        EXPECT_EQ(helpClampFontSize(in), out);
}

// --- Navigation on the page, frame by frame -----------------------------------------

class HelpPageTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        sys_DebugResetForTests();
        Log.status = 0;
        TempWorkDir::linkRepositoryData({"fonts"});
        ASSERT_TRUE(textfixture::makeFontFolder());
        uifixture::startFakeFrame();
        resetScreens();
        Config.screenwidth = 1024;
        Config.screenheight = 768;
        MM_MODE = L_MODE = H_MODE = HS_MODE = INTERFACE_PING = INTERFACE_INPUTTEXT_MODE = 0;
        MOUSEX = MOUSEY = MOUSECLICKEDSTARTX = MOUSECLICKEDSTARTY = -100;
    }
    void TearDown() override {
        uifixture::endFakeFrame();
        resetScreens();
        MM_MODE = L_MODE = H_MODE = HS_MODE = INTERFACE_PING = INTERFACE_INPUTTEXT_MODE = 0;
        Log.status = 0;
    }
    // One frame of the in-game help page.
    void frame(int key = 0) {
        GUI.clearAll();
        SIMPLEKEY = key;
        runHelp(0);
        SIMPLEKEY = 0;
        MOUSECLICKED = 0;
        if (INTERFACE_PING == 2) INTERFACE_PING = 0;
        if (INTERFACE_PING == 1) INTERFACE_PING = 2;
    }
    const CGUISystem::OButton* find(const std::string& text) {
        for (const auto& o : GUISystem.obj)
            if (o.type != 0 && o.text == text) return &o;
        return nullptr;
    }
    // Clicks the button labelled `text` that the last frame declared.
    void click(const std::string& text) {
        const CGUISystem::OButton* b = find(text);
        ASSERT_NE(b, nullptr) << "no button \"" << text << "\"";
        MOUSEX = MOUSECLICKEDSTARTX = b->x + b->w / 2;
        MOUSEY = MOUSECLICKEDSTARTY = b->y + b->h / 2;
        MOUSECLICKED = 1;
        frame();
        MOUSEX = MOUSEY = MOUSECLICKEDSTARTX = MOUSECLICKEDSTARTY = -100;
    }
};

TEST_F(HelpPageTest, HubBooksAndBuiltInPagesNavigate) {
    H_MODE = HELPMODE_HUB;
    frame();
    for (const char* b :
         {"Your first turns as Emperor", "Guard Terra above all", "Hot Keys", "Galaxy map", "The cloned Emperors"})
        EXPECT_NE(find(b), nullptr) << b;

    click("The galaxy map"); // manual chapter 2
    EXPECT_EQ(H_MODE, 902);
    EXPECT_EQ(HS_MODE, 2);
    EXPECT_EQ(INTERFACE_PING, 2); // set by the click, the book page starts at its top
    frame();
    click(" > ");
    EXPECT_EQ(HS_MODE, 3);
    frame(',');
    EXPECT_EQ(HS_MODE, 2);
    HS_MODE = 1;
    frame(',');
    EXPECT_EQ(HS_MODE, 1); // nothing before the first chapter
    HS_MODE = HelpManual[HELPBOOK_MANUAL].getNumPages();
    frame('.');
    EXPECT_EQ(HS_MODE, HelpManual[HELPBOOK_MANUAL].getNumPages());
    HS_MODE = 99;
    frame();
    EXPECT_EQ(HS_MODE, HelpManual[HELPBOOK_MANUAL].getNumPages());

    // Backspace belongs to a text input being typed into.
    INTERFACE_INPUTTEXT_MODE = 1;
    frame(SDLK_BACKSPACE);
    EXPECT_EQ(H_MODE, 902);
    INTERFACE_INPUTTEXT_MODE = 0;
    frame(SDLK_BACKSPACE);
    EXPECT_EQ(H_MODE, HELPMODE_HUB);

    frame();
    click("Hot Keys");
    EXPECT_EQ(H_MODE, HELPMODE_HOTKEYS);
    frame();
    click("Back");
    EXPECT_EQ(H_MODE, HELPMODE_HUB);
    EXPECT_EQ(MM_MODE, 1); // in the main menu this shows the menu buttons again
    frame();
    click("Galaxy map");
    EXPECT_EQ(H_MODE, HELPMODE_GALAXYMAP);
    frame(SDLK_BACKSPACE);
    EXPECT_EQ(H_MODE, HELPMODE_HUB);
}

TEST_F(HelpPageTest, FontSizeButtonsStopAtTheirLimits) {
    for (int doc : {0, 1}) {
        H_MODE = doc ? 2000 : 902;
        HS_MODE = 1;
        frame();
        EXPECT_EQ(helpGetFontSize(doc), doc ? 14 : 16);
        for (int i = 0; i < 10; i++) click("+");
        EXPECT_EQ(helpGetFontSize(doc), 20) << doc;
        for (int i = 0; i < 10; i++) click("-");
        EXPECT_EQ(helpGetFontSize(doc), 12) << doc;
        EXPECT_EQ(H_MODE, doc ? 2000 : 902); // the buttons change the size only
    }
}

TEST_F(HelpPageTest, ContextHelpSubpagesAndBack) {
    // Heights drawn below the head: only the head for an unlisted page.
    auto drawnHeight = [&](int key, int sub) {
        H_MODE = key;
        HS_MODE = sub;
        GUI.clearAll();
        beginPage(0, 0);
        const int y0 = tGetY();
        helpContext(key);
        // Every page fits the page frame (700 high from y 60): there is no scroller.
        EXPECT_LE(tGetY(), 60 + 700 - 10) << key << "/" << sub;
        return tGetY() - y0;
    };
    const int headOnly = drawnHeight(1008, 0);
    EXPECT_EQ(find("Back"), nullptr);
    const int headAndBack = drawnHeight(1501, 5);
    EXPECT_NE(find("Back"), nullptr);
    EXPECT_EQ(HS_MODE, 5);
    EXPECT_GT(headAndBack, headOnly);
    for (int k : {1001, 1002, 1003, 1101, 1102, 1103, 1104, 1105, 1106, 1201, 1202, 1203, 1301, 1302, 1401, 1501, 1502,
                  1503, 1504}) {
        EXPECT_GT(drawnHeight(k, 0), headOnly) << k;
        for (int s : helpContextSubpages(k)) EXPECT_GT(drawnHeight(k, s), headAndBack) << k << "/" << s;
    }

    H_MODE = 1104;
    HS_MODE = 0;
    frame();
    click("Espionage");
    EXPECT_EQ(HS_MODE, 9);
    frame();
    click("Back");
    EXPECT_EQ(HS_MODE, 0);
    EXPECT_EQ(H_MODE, 1104);
    frame();
    click("Threat, relations, claims, truces");
    EXPECT_EQ(HS_MODE, 2);
    INTERFACE_INPUTTEXT_MODE = 1;
    frame(SDLK_BACKSPACE);
    EXPECT_EQ(HS_MODE, 2);
    INTERFACE_INPUTTEXT_MODE = 0;
    frame(SDLK_BACKSPACE);
    EXPECT_EQ(HS_MODE, 0);
    frame(SDLK_BACKSPACE); // on the first page Backspace does nothing here
    EXPECT_EQ(H_MODE, 1104);
    EXPECT_EQ(HS_MODE, 0);
}

TEST_F(HelpPageTest, PageFrameHelpButtonOpensThePagesTopic) {
    // The in-game pages that name a help key: pressing the frame's help button
    // lands on that key's context help with its first page.
    for (int key : {1001, 1201, 1401, 1501}) {
        H_MODE = 0;
        HS_MODE = 3;
        GUI.clearAll();
        // The help button sits at (x + w - 55, y + 4) of the 810-wide page at (0, 60).
        MOUSEX = MOUSECLICKEDSTARTX = 810 - 55 + 5;
        MOUSEY = MOUSECLICKEDSTARTY = 60 + 4 + 5;
        MOUSECLICKED = 1;
        beginPage(key, 0);
        MOUSECLICKED = 0;
        EXPECT_EQ(H_MODE, key);
        EXPECT_EQ(HS_MODE, 0);
        frame();
        EXPECT_TRUE(helpTopicExists(H_MODE, HS_MODE)) << key;
    }
}

TEST_F(HelpPageTest, BuiltInPagesRefuseABadDesign) {
    H_MODE = HELPMODE_HULLDETAILS;
    HS_MODE = 0;
    frame();
    EXPECT_EQ(Log.status, 2); // "Help: design ID invalid!"
    Log.status = 0;
    H_MODE = 950; // no such book
    frame();
    EXPECT_EQ(Log.status, 2);
    Log.status = 0;
    for (int h : {(int)HELPMODE_TIMETABLE, (int)HELPMODE_HOTKEYS, (int)HELPMODE_GALAXYMAP, 2000, 2001, 1999, 5}) {
        H_MODE = h;
        frame();
        EXPECT_EQ(Log.status, 0) << h;
    }
}

} // namespace
