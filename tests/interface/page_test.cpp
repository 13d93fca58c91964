// Page widgets without a window: scroller arithmetic and drag, the text
// input's key rules and its two-frame mode, word wrap with a fixed-width
// measure, the page frame's close button over a help page, and the mini help.
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "spine/screenreset.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Calls page widgets directly, with input globals such as MOUSEX, MOUSEWHEEL, SIMPLEKEY and
// TYPEDKEYS set beforehand, and checks their return values or the globals they change, such as
// INTERFACE_PAGE_WIDTH, Log.status and INTERFACE_MINIHELP_HEIGHT. SetUp unloads colors and text
// loaders, starts a fake 1024x768 frame and parks the mouse at -100, so no widget sees a hover or
// click it was not given. The tests call interfaceReset where a new frame would begin; it restarts
// the scroller count, steps the text input mode and clears the mini help height.
class PageTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        sys_DebugResetForTests();
        Log.status = 0; // the worst severity so far belongs to earlier tests
        ASSERT_TRUE(textfixture::makeFontFolder());
        colorUnloadAll();
        textloaderUnloadAll();
        uifixture::startFakeFrame();
        resetScreens();
        Config.screenwidth = 1024;
        Config.screenheight = 768;
        L_MODE = H_MODE = MM_MODE = LSS_MODE = 0;
        MAPINFOCUS = 0;
        MOUSEX = MOUSEY = MOUSECLICKEDSTARTX = MOUSECLICKEDSTARTY = -100;
    }
    void TearDown() override {
        uifixture::endFakeFrame();
        resetScreens();
        textloaderUnloadAll();
        L_MODE = H_MODE = MM_MODE = 0;
        INTERFACE_PAGE_IN_FOCUS = INTERFACE_PAGE_WIDTH = 0;
    }
    // Runs one scroller at a fixed place, 400 px high, varying only position, length and visible
    // rows; the GUI is cleared first so each call lays out alone.
    static int scroll(int current, int maximum, int visible) {
        GUI.clearAll();
        return interfaceScroller(100, 100, 400, current, 0, maximum, visible, 1, 1, 1, 0);
    }
};

// What comes back is a row to start drawing at: never before the first row,
// never past the first row of the last full page, the first row for a list
// no longer than a page, whatever the position kept from an earlier frame.
TEST_F(PageTest, ScrollerPositionsAndKnob) {
    // Each row gives the kept position, list length, visible rows, wheel step, key and map focus,
    // then the row expected back. Worked: 20 rows with 5 visible make 15 the first row of the last
    // full page, so End and a kept 30 both give 15; 9 rows with 6 visible bring a kept 12 down to
    // 3.
    struct {
        const char* name;
        int current, maximum, visible, wheel, key, mapfocus, result;
    } cases[] = {
        {"short list starts at its first row", 0, 3, 6, 0, 0, 0, 0},
        {"empty list", 0, 0, 6, 0, 0, 0, 0},
        {"empty list, wheel down", 0, 0, 6, -1, 0, 0, 0},
        {"list of exactly a page", 0, 6, 6, 0, 0, 0, 0},
        {"list of exactly a page, page down", 0, 6, 6, 0, SDLK_PAGEDOWN, 0, 0},
        {"short list, End", 0, 3, 6, 0, SDLK_END, 0, 0},
        {"short list, wheel down", 0, 3, 6, -1, 0, 0, 0},
        {"kept position below the first row", -4, 20, 5, 0, 0, 0, 0},
        {"list shrank under a scrolled page", 12, 3, 6, 0, 0, 0, 0},
        {"list shrank but still longer than a page", 12, 9, 6, 0, 0, 0, 3},
        {"one row longer than a page, wheel down", 0, 7, 6, -1, 0, 0, 1},
        {"one row longer than a page, wheel down twice", 1, 7, 6, -1, 0, 0, 1},
        {"no visible rows does not divide by zero", 5, 20, 0, 0, 0, 0, 5},
        {"wheel down", 4, 20, 5, -1, 0, 0, 5},
        {"wheel ignored over the map", 4, 20, 5, -1, 0, 1, 4},
        {"page up", 4, 20, 5, 0, SDLK_PAGEUP, 0, 3},
        {"end clamps to the last page", 4, 20, 5, 0, SDLK_END, 0, 15},
        {"home", 4, 20, 5, 0, SDLK_HOME, 0, 0},
        {"past the end is clamped", 30, 20, 5, 0, 0, 0, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Screens are reset for each case because the scroller keeps memory between calls, as
        // interfaceScrollerMemory shows.
        resetScreens();
        MOUSEWHEEL = c.wheel;
        SIMPLEKEY = c.key;
        MAPINFOCUS = c.mapfocus;
        EXPECT_EQ(scroll(c.current, c.maximum, c.visible), c.result);
    }
    MOUSEWHEEL = SIMPLEKEY = MAPINFOCUS = 0;
    int y, h;
    // With no visible rows the knob takes the whole 267 px track, starting at 109.
    interfaceScrollerKnob(100, 400, 0, 0, 20, 0, y, h);
    EXPECT_EQ(y, 109);
    EXPECT_EQ(h, 267);
    interfaceScrollerKnob(100, 400, 5, 0, 20, 5, y, h);
    EXPECT_EQ(h, 66);       // 267 / (20 / 5) = 66.75
    EXPECT_EQ(y, 109 + 66); // 109 + 5 * (66.75 / 5)
}

TEST_F(PageTest, ScrollerDragAndInstanceLimit) {
    // Knob of 20 entries, 5 visible, at 0: y 109, 66 high. Grab it 7 px below its top.
    MOUSEX = MOUSECLICKEDSTARTX = 105;
    MOUSEY = MOUSECLICKEDSTARTY = 116;
    MOUSEBUTTON = 1;
    const int pos = scroll(0, 20, 5);
    EXPECT_EQ(interfaceScrollerMemory(0).clickedonselector, 1);
    EXPECT_EQ(interfaceScrollerMemory(0).starty, 2);
    EXPECT_EQ(pos, 20 * 5 / 267); // a grab without movement already moves by 5 px worth
    MOUSEBUTTON = 0;
    resetScreens();
    GUI.clearAll();
    // Ten scrollers fit in one frame without a log entry; the eleventh logs at severity 2 and
    // returns 0 instead of its kept position 3.
    for (int i = 0; i < 10; i++) interfaceScroller(100, 100, 400, 3, 0, 20, 5, 1, 0, 0, 0);
    EXPECT_EQ(Log.status, 0);
    EXPECT_EQ(interfaceScroller(100, 100, 400, 3, 0, 20, 5, 1, 0, 0, 0), 0);
    EXPECT_EQ(Log.status, 2);
    interfaceReset(); // the counter starts again with the next frame
    EXPECT_EQ(interfaceScroller(100, 100, 400, 3, 0, 20, 5, 1, 0, 0, 0), 3);
}

// A typed character: what the keyboard produced for one key.
CTypedKey ch(unsigned int c) {
    CTypedKey k;
    k.ch = c;
    return k;
}
// Makes one typed character per byte of s, read as unsigned so bytes above 127 become codes 128 to
// 255 rather than negative values.
std::vector<CTypedKey> chars(const char* s) {
    std::vector<CTypedKey> out;
    for (const char* p = s; *p; p++) out.push_back(ch((unsigned char)*p));
    return out;
}

TEST_F(PageTest, TextInputTakesTheCharactersTheKeyboardProduced) {
    // Braced keys list key, modifier bits and character in that order; the backspace entry names a
    // key, carries no character, and still erases.
    const CTypedKey backspace = {SDLK_BACKSPACE, 0, 0};
    // Only printable ASCII is held: the omega, umlaut, delete and tab rows return
    // INPUTTEXT_NOTHELD with the text unchanged, and a text already at maxlength returns
    // INPUTTEXT_PASTLENGTH.
    const struct {
        const char* name;
        const char* before;
        CTypedKey k;
        int maxlength;
        const char* after;
        int result;
    } cases[] = {
        {"letter", "ab", ch('c'), 32, "abc", INPUTTEXT_KEPT},
        {"capital", "ab", ch('C'), 32, "abC", INPUTTEXT_KEPT},
        {"underscore", "ab", ch('_'), 32, "ab_", INPUTTEXT_KEPT},
        {"digit typed under Caps Lock", "ab", {0, 0x2000, '7'}, 32, "ab7", INPUTTEXT_KEPT},
        {"a key-down alone adds nothing", "ab", {'c', 0, 0}, 32, "ab", INPUTTEXT_IGNORED},
        {"Greek capital omega", "ab", ch(0x3A9), 32, "ab", INPUTTEXT_NOTHELD},
        {"u with umlaut", "ab", ch(0xFC), 32, "ab", INPUTTEXT_NOTHELD},
        {"delete is not a character", "ab", ch(127), 32, "ab", INPUTTEXT_NOTHELD},
        {"tab", "ab", ch(9), 32, "ab", INPUTTEXT_NOTHELD},
        {"backspace", "ab", backspace, 32, "a", INPUTTEXT_KEPT},
        {"backspace on empty", "", backspace, 32, "", INPUTTEXT_IGNORED},
        {"full text takes nothing more", "0123456789", ch('x'), 10, "0123456789", INPUTTEXT_PASTLENGTH},
        {"one below the maximum", "012345678", ch('x'), 10, "012345678x", INPUTTEXT_KEPT},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        char text[INPUTTEXT_BUFFERSIZE];
        // The before text is copied into a buffer of the field's full size, since Apply appends in
        // place.
        snprintf(text, sizeof text, "%s", c.before);
        EXPECT_EQ(interfaceInputTextApply(text, c.k, c.maxlength), c.result);
        EXPECT_STREQ(text, c.after);
    }
    // The shared buffer never passes its maximum, however much is typed.
    interfaceInputText(-3, 32, nullptr);
    interfaceInputText(-1, 0, nullptr);
    // A hundred frames of one 'a' each into a 32-character field leave 32 characters and count 68
    // as cut and none as dropped; a 3000-character text set through -2 is held to 999 bytes.
    for (int i = 0; i < 100; i++) {
        TYPEDKEYS = {ch('a')};
        interfaceInputText(0, 0, nullptr);
    }
    EXPECT_EQ(strlen(interfaceInputText(-3, 999, nullptr)), 32u);
    EXPECT_EQ(interfaceInputTextCut(), 68);
    EXPECT_EQ(interfaceInputTextDropped(), 0);
    const std::string huge(3000, 'z');
    EXPECT_EQ(strlen(interfaceInputText(-2, 0, huge.c_str())), 999u);
    TYPEDKEYS.clear();
}

TEST_F(PageTest, TextInputTakesEverythingTypedInAFrameAndCountsWhatItLeftOut) {
    // Joins two key lists into a single frame's input.
    auto keysThen = [](std::vector<CTypedKey> a, const std::vector<CTypedKey>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const struct {
        const char* name;
        std::vector<CTypedKey> typed;
        const char* text;
        int dropped, cut;
    } cases[] = {
        {"a frame of several characters", chars("Save_1 two-3"), "Save_1 two-3", 0, 0},
        {"backspace in between", {ch('a'), ch('b'), {SDLK_BACKSPACE, 0, 0}, ch('c')}, "ac", 0, 0},
        {"key-downs beside their characters add nothing",
         {{SDLK_LSHIFT, 0x0001, 0}, {'n', 0x0001, 0}, ch('N'), {SDLK_F5, 0, 0}, {SDLK_RETURN, 0, 0}, ch('x')},
         "Nx",
         0,
         0},
        {"letters a name cannot hold are left out", chars("Flotte f\xFCr \xC6rik"), "Flotte fr rik", 2, 0},
        {"past the length", keysThen(chars("0123456789012345678901234567890"), chars("12345")),
         "01234567890123456789012345678901", 0, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case repeats the two calls that set the field up, so the counts of one case cannot
        // reach the next.
        interfaceInputText(-3, 32, nullptr);
        interfaceInputText(-1, 0, nullptr);
        TYPEDKEYS = c.typed;
        EXPECT_STREQ(interfaceInputText(0, 0, nullptr), c.text);
        EXPECT_EQ(interfaceInputTextDropped(), c.dropped);
        EXPECT_EQ(interfaceInputTextCut(), c.cut);
    }
    interfaceInputText(-2, 0, "kept");
    EXPECT_EQ(interfaceInputTextDropped(), 0); // a text set anew starts the counts again
    EXPECT_EQ(interfaceInputTextCut(), 0);
    TYPEDKEYS.clear();
}

TEST_F(PageTest, ANoteOfANameCutAtTheFieldsLengthGoesOnceTheNameFits) {
    const std::string LENGTH = "A fleet name has at most 30 characters; the rest typed was left out.";
    const std::string HOLD = "Typed characters a fleet name cannot hold were left out.";
    // The field's counts and length after each frame, and the note then. The
    // rename field sets its text each frame, so its counts are one frame's.
    struct Frame {
        int dropped, cut, length;
        std::string note;
    };
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"stays while the name is at the length", {{0, 1, 30, LENGTH}, {0, 0, 30, LENGTH}, {0, 0, 30, LENGTH}}},
        {"goes once a character is erased", {{0, 1, 30, LENGTH}, {0, 0, 29, ""}}},
        {"goes when the field is cleared, and stays gone for a short name",
         {{0, 1, 30, LENGTH}, {0, 0, 0, ""}, {0, 0, 4, ""}}},
        {"a field that counts until it is set: gone as it fits", {{0, 10, 30, LENGTH}, {0, 10, 12, ""}}},
        {"told again when cut again", {{0, 1, 30, LENGTH}, {0, 0, 29, ""}, {0, 1, 30, LENGTH}}},
        {"characters left out are told at any length", {{1, 0, 5, HOLD}, {0, 0, 0, HOLD}, {0, 0, 3, HOLD}}},
        {"characters left out after a cut", {{0, 1, 30, LENGTH}, {1, 0, 30, HOLD}, {0, 0, 2, HOLD}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One note lives across all frames of a case, since it remembers earlier ones: the length
        // note shows only while the name is exactly 30 after a cut and goes once it is shorter,
        // while the hold note, once given, stays at any length.
        CTypedNote note;
        for (size_t i = 0; i < c.frames.size(); i++) {
            const Frame& f = c.frames[i];
            note.update("fleet name", 30, f.dropped, f.cut, f.length);
            EXPECT_EQ(note.text, f.note) << "frame " << i;
        }
    }
}

TEST_F(PageTest, TextInputModeLastsUntilAFrameWithoutInput) {
    // Two resets first let any mode left from an earlier test run out. An input shown in a frame
    // keeps the mode through the next reset, and only a reset after a frame with no input turns it
    // off.
    interfaceReset();
    interfaceReset();
    EXPECT_EQ(INTERFACE_INPUTTEXT_MODE, 0);
    interfaceInputText(0, 0, nullptr); // frame 1 shows an input
    EXPECT_EQ(INTERFACE_INPUTTEXT_MODE, 1);
    interfaceReset();
    EXPECT_EQ(INTERFACE_INPUTTEXT_MODE, 1); // still on for the next frame's hot keys
    interfaceReset();                       // frame 2 shows none
    EXPECT_EQ(INTERFACE_INPUTTEXT_MODE, 0);
}

// Every byte is 10 px wide except a newline, which takes none, so a 50 px line holds exactly five
// letters.
int fixedWidth(unsigned char c) { return c == '\n' ? 0 : 10; }

TEST_F(PageTest, WordWrap) {
    // At 10 px a character, 60 px fits 'hello' but not 'hello world', so each space breaks; at 50
    // px 'abcdefg' is cut after five letters.
    struct {
        const char* name;
        const char* text;
        int width;
        std::vector<std::string> lines; // "\\n" marks a bare newline line
    } cases[] = {
        {"break at spaces", "hello world foo", 60, {"hello", "world", "foo"}},
        {"empty line between", "a\n\nb", 1000, {"a", "\\n", "b"}},
        {"ending newline leaves an empty line", "a\n", 1000, {"a", ""}},
        {"over-long word is cut", "abcdefg hi", 50, {"abcde", "fg", "hi"}},
        {"empty text", "", 100, {""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<CWrapLine> got = interfaceWrapText(c.text, c.width, fixedWidth);
        ASSERT_EQ(got.size(), c.lines.size());
        for (size_t i = 0; i < got.size(); i++)
            EXPECT_EQ(got[i].newlineonly ? std::string("\\n") : got[i].text, c.lines[i]) << i;
    }
    // A line without any break point stays within the 1023-byte line buffer.
    const std::string run(5000, 'q');
    for (const CWrapLine& l : interfaceWrapText(run.c_str(), 1 << 30, fixedWidth)) EXPECT_LE(l.text.size(), 1023u);
    // Printed, the cursor ends at the start of a fresh line: three lines for "a\n\nb".
    tSetFontSize(16);
    tSetPosition(10, 100);
    interfacePrintAutoNewline("a\n\nb", 400, 1);
    EXPECT_EQ(tGetY(), 100 + 3 * FontEngine.fontheight);
    EXPECT_EQ(tGetX(), 10);
}

TEST_F(PageTest, CloseOnAHelpPageReturnsToThePageUnderIt) {
    L_MODE = 21;
    H_MODE = 1005;
    MM_MODE = 4;
    // Help page 1005 is open over page 21 with MM_MODE 4, and the same close click is given on two
    // frames.
    for (int press = 0; press < 2; press++) {
        GUI.clearAll();
        // The close button sits at (x + w - 30, y + 4) of an 810-wide page at (0, 60).
        MOUSEX = MOUSECLICKEDSTARTX = 810 - 30 + 5;
        MOUSEY = MOUSECLICKEDSTARTY = 60 + 4 + 5;
        MOUSECLICKED = 1;
        beginPage(1005, 0);
        EXPECT_EQ(INTERFACE_PAGE_WIDTH, 780);
        EXPECT_EQ(INTERFACE_PAGE_IN_FOCUS, 1);
    }
    MOUSECLICKED = 0;
    EXPECT_EQ(MM_MODE, 0);
    EXPECT_EQ(H_MODE, 0);
    EXPECT_EQ(L_MODE, 0); // the first press left page 21 open, the second closed it

    // Expected placements on a 1024x768 screen for two argument sets, and a title strip 37 and 48
    // px narrower than an 810 page when both flags are set.
    const CPageRect c = pageFrameRect(0, 0, 1, 1024, 768);
    EXPECT_EQ(c.x, 262);
    EXPECT_EQ(c.y, 34);
    EXPECT_EQ(pageFrameRect(1, 1, 0, 1024, 768).x, 500);
    EXPECT_EQ(pageTitleStripWidth(810, 1, 1), 810 - 37 - 48);
}

TEST_F(PageTest, MiniHelpGrowsUpwardsFromThePageHeight) {
    // The ini value holds a backslash and n, which showHelp turns into a line break, so the help
    // is two font heights tall at size 12.
    TempWorkDir::writeFile("data/minihelp.ini", "[x]\ntext=first line\\nsecond line\n");
    INTERFACE_PAGE_WIDTH = 470;
    renderfake::state().quads.clear();
    tSetPosition(0, 0);
    showHelp("x", 746, 10);
    const int th = INTERFACE_MINIHELP_HEIGHT;
    tSetFontSize(12);
    EXPECT_EQ(th, 2 * FontEngine.fontheight);
    bool outer = false;
    // The box grows upwards from 746: its top is th + 5 above it and it is th + 8 high, ending 3
    // px below, and it is 8 px wider than the 470 page width.
    for (const renderfake::Rect& r : renderfake::rects())
        if (r.x == 10 && r.y == 746 - th - 5 && r.h == th + 8 && r.w == 470 + 8) outer = true;
    EXPECT_TRUE(outer);
    // A new frame clears the mini help height.
    interfaceReset();
    EXPECT_EQ(INTERFACE_MINIHELP_HEIGHT, 0);
}

} // namespace
