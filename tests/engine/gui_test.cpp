// The button toolkit and the layout panels without a window: clicks decided
// from the input globals, automatic layout from the text cursor, and the
// fills recorded through the renderer's backend seam.
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test runs in a fresh working folder holding a 16 px DejaVuSans font, a style file and a
// colour file. It starts a fake frame before GUI.init, so fills are recorded rather than drawn,
// and puts the text cursor at (0, 0). TearDown ends the frame.
class GuiTest : public ::testing::Test {
protected:
    TempWorkDir dir;

    void SetUp() override {
        sys_DebugResetForTests();
        ASSERT_TRUE(textfixture::makeFontFolder("DejaVuSans", 16));
        // The button grey of 100 and the label colour (1, 2, 3) are the defaults that
        // ButtonColourSettersPersistUntilRestored expects restoreDefaultButtonColor to bring back.
        TempWorkDir::writeFile("data/gui_style.ini", "[button]\nr=100\ng=100\nb=100\n[buttontext]\nr=1\ng=2\nb=3\n");
        // GUI-inactivebutton (b = 30) is what setButtonColorUnselected takes. GUIlayout-bg of 100
        // is read by GUI.init, as PanelShadesFromTheBaseColour checks first.
        TempWorkDir::writeFile("data/color.ini", "[GUI-inactivebutton]\nr=10\ng=20\nb=30\n"
                                                 "[GUIlayout-bg]\nr=100\ng=100\nb=100\n");
        uifixture::startFakeFrame();
        GUI.init();
        tSetPosition(0, 0);
    }
    void TearDown() override { uifixture::endFakeFrame(); }
    // Sets all six input globals together, so no case inherits mouse state from the one before. In
    // these tests, clicked 1 stands for a left release and 3 for a right one, while button 1 with
    // clicked 0 is a press still held.
    static void mouse(int x, int y, int startx, int starty, int button, int clicked) {
        MOUSEX = x;
        MOUSEY = y;
        MOUSECLICKEDSTARTX = startx;
        MOUSECLICKEDSTARTY = starty;
        MOUSEBUTTON = button;
        MOUSECLICKED = clicked;
    }
};

// The button covers x 100..179 and y 100..122 (80 x 23 at 100, 100). A press counts only when both
// the start point and the release point lie inside, so (180, 123) is one pixel past each edge. The
// drag case starts at 101, 101 and ends inside, so it still counts.
TEST_F(GuiTest, ClickNeedsLeftPressAndReleaseInsideWithoutFreeze) {
    struct {
        const char* name;
        int x, y, startx, starty, button, clicked, freeze;
        int pressed, hovered;
    } cases[] = {
        {"press and release inside", 110, 110, 105, 105, 0, 1, 0, 1, 1},
        {"press outside, release inside", 110, 110, 10, 10, 0, 1, 0, 0, 1},
        {"dragged out and back before release", 170, 120, 101, 101, 0, 1, 0, 1, 1},
        {"released outside", 300, 300, 105, 105, 0, 1, 0, 0, 0},
        {"right button", 110, 110, 105, 105, 0, 3, 0, 0, 1},
        {"frozen", 110, 110, 105, 105, 0, 1, 1, 0, 1},
        {"right and bottom edges are outside", 180, 123, 105, 105, 0, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        mouse(c.x, c.y, c.startx, c.starty, c.button, c.clicked);
        GUI.setFreezeMode(c.freeze);
        GUI.addButton(5, 100, 100, 80, 23, "OK");
        EXPECT_EQ(GUI.checkEvent(5), c.pressed);
        // Index 0 is the only object in GUISystem.obj after each clearAll; -1 means nothing is
        // under the mouse.
        EXPECT_EQ(GUISystem.lastmouseover_obj_rawid, c.hovered ? 0 : -1);
        GUI.clearAll();
    }
    // Freeze mode is left off so that later tests are not frozen.
    GUI.setFreezeMode(0);
}

// Adding id 3 again replaces the object rather than adding one, since the size stays 1. It moves
// the button to (400, 400), so the same click at (110, 110) now misses.
TEST_F(GuiTest, LatestAdditionOfAnIdAnswersAndUnknownIdsGiveZero) {
    mouse(110, 110, 110, 110, 0, 1);
    GUI.addButton(3, 100, 100, 50, 20, "first");
    EXPECT_EQ(GUI.checkEvent(3), 1);
    GUI.addButton(3, 400, 400, 50, 20, "second");
    EXPECT_EQ(GUI.checkEvent(3), 0);
    EXPECT_EQ(GUISystem.obj.size(), 1u);
    EXPECT_EQ(GUI.checkEvent(4), 0);
    EXPECT_EQ(GUI.getButtonState(4), 0);
    EXPECT_EQ(GUI.addTooltip(4, "nobody"), 0);
    // The double space and "id -1" are matched exactly as the log writes them.
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] GUI::setTooltip wrong id  (id -1, oid 4)"), 1);
    GUI.clearAll();
    EXPECT_EQ(GUI.checkEvent(3), 0);
}

TEST_F(GuiTest, AutomaticLayoutFollowsTheTextCursor) {
    // The newline step 16 + 9 checked below depends on this font height.
    ASSERT_EQ(FontEngine.fontheight, 16);
    tSetPosition(50, 60);
    GUI.addButton(1, "Abc");
    const CGUISystem::OButton b = GUISystem.obj[0];
    EXPECT_EQ(b.x, 50);
    EXPECT_EQ(b.y, 60);
    EXPECT_EQ(b.w, tStrlen("Abc") + 10);
    EXPECT_EQ(b.h, 23);
    GUI.addButton(2, "Def"); // the same row, just after the first caption
    EXPECT_EQ(GUISystem.obj[1].y, 60);
    EXPECT_GT(GUISystem.obj[1].x, b.x + b.w);

    GUI.newline();
    EXPECT_EQ(tGetX(), 50);
    // 85 is 60 + 25: the row's 23-pixel button height plus a 2-pixel gap.
    EXPECT_EQ(tGetY(), 85);
    GUI.newline(); // the marker of the first newline has the automatic height
    EXPECT_EQ(tGetY(), 85 + 16 + 9);

    // An empty caption gives width 0, not the 10 pixels of padding a caption gets.
    GUI.addButton(3, "");
    EXPECT_EQ(GUISystem.find(3)->w, 0);
}

// The click at (205, 45) lies inside the 24 x 24 box at the cursor (200, 40), so state 0 becomes
// 1. The label after it starts 20 pixels to the right of the box's x, not 24.
TEST_F(GuiTest, CheckBoxFlipsWhenClickedAndLabelFollowsIt) {
    tSetPosition(200, 40);
    mouse(205, 45, 205, 45, 0, 1);
    GUI.addCheckButton(7, 0);
    EXPECT_EQ(GUI.getButtonState(7), 1);
    const CGUISystem::OButton box = *GUISystem.find(7);
    EXPECT_EQ(box.w, 24);
    EXPECT_EQ(box.h, 24);
    GUI.addText(8, "label");
    EXPECT_EQ(GUISystem.find(8)->x, box.x + 20);
    EXPECT_EQ(GUISystem.find(8)->w, tStrlen("label") + 10);
}

// Shades are multiples of the base, clipped at 255. At base 100: face 1.0, face bottom 0.8, hover
// 1.2, hover bottom 0.96, held 1.4, highlights 1.3, 1.5 and 1.7, edge 0.9. At base 200, every
// value above 1.25 clips to 255.
TEST_F(GuiTest, BevelShadesFromTheButtonColour) {
    struct {
        int base;
        int face, faceBottom, hover, hoverBottom, held, hi13, hi15, hi17, edge;
    } cases[] = {{100, 100, 80, 120, 96, 140, 130, 150, 170, 90}, {200, 200, 160, 240, 192, 255, 255, 255, 255, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.base);
        GUI.setButtonColor(c.base, c.base, c.base);
        renderfake::state().quads.clear();
        // The mouse rests inside the button with its button down, so both the hover layer and the
        // held layer are drawn.
        mouse(15, 15, 15, 15, 1, 0); // hovered and held
        GUI.addButton(1, 10, 10, 60, 30, "");
        std::vector<renderfake::Rect> r = renderfake::rects();
        // The order of fills is black frame, alpha-100 shadow offset by 2, face inset by 1, hover,
        // held, then highlight and edge lines at indexes 5 to 12.
        ASSERT_GE(r.size(), 13u);
        EXPECT_EQ(r[0], (renderfake::Rect{10, 10, 60, 30, 0, 0, 0, 255}));
        EXPECT_EQ(r[1], (renderfake::Rect{12, 12, 59, 29, 0, 0, 0, 100}));
        EXPECT_EQ(r[2], (renderfake::Rect{11, 11, 58, 28, c.face, c.face, c.face, 255}));
        // The face is a gradient, and the first vertex of its quad carries the darker bottom
        // shade.
        EXPECT_EQ(renderfake::state().quads[2].c[0].r, c.faceBottom);
        EXPECT_EQ(r[3].r, c.hover);
        EXPECT_EQ(renderfake::state().quads[3].c[0].r, c.hoverBottom);
        EXPECT_EQ(r[4].r, c.held);
        EXPECT_EQ(r[5], (renderfake::Rect{11, 11, 58, 1, c.hi13, c.hi13, c.hi13, 255}));
        EXPECT_EQ(r[7].r, c.hi15);
        EXPECT_EQ(r[9].r, c.hi17);
        EXPECT_EQ(r[11], (renderfake::Rect{12, 38, 57, 1, c.edge, c.edge, c.edge, 255}));
        EXPECT_EQ(r[12], (renderfake::Rect{68, 11, 1, 28, c.edge, c.edge, c.edge, 255}));
        GUI.clearAll();
    }
}

TEST_F(GuiTest, ButtonColourSettersPersistUntilRestored) {
    GUI.setButtonColorUnselected();
    EXPECT_EQ(GUISystem.style.button.b, 30);
    GUI.restoreDefaultButtonColor();
    EXPECT_EQ(GUISystem.style.button.b, 100);
    EXPECT_EQ(GUISystem.style.buttontext.b, 3);
    GUI.restoreDefaultButtonSound();
    EXPECT_EQ(GUISystem.soundbuttonclick, 13);
}

// The label colour is either the light style colour or black, depending on the button colour. Dark
// slate and saturated red keep the light text; mid blue, light blue and pale grey switch to black.
TEST_F(GuiTest, LabelsTakeWhicheverOfTheStyleColourAndBlackReadsBetter) {
    GUISystem.style.buttontext = {232, 238, 245};
    struct {
        unsigned char r, g, b;
        int black;
    } cases[] = {{62, 84, 112, 0},  {46, 54, 68, 0},    {190, 40, 30, 0},
                 {96, 146, 182, 1}, {110, 170, 255, 1}, {200, 200, 200, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        GUI.setButtonColor(c.r, c.g, c.b);
        GUI.setTextColorForButtonLabel();
        EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_R, 0), c.black ? 0 : 232);
        EXPECT_EQ(tGetParam(TEXT_CURRENTCOLOR_B, 0), c.black ? 0 : 245);
    }
    // Restores the grey from gui_style.ini for the tests that follow.
    GUI.restoreDefaultButtonColor();
}

// Paints the recorded opaque fills into a small grid: later fills cover earlier ones.
std::vector<int> paint(int size) {
    // -1 marks a pixel no fill reached. Only the red channel is stored, every recorded fill is
    // painted whatever its alpha, and parts outside the grid are dropped.
    std::vector<int> px(size * size, -1);
    for (const renderfake::Rect& r : renderfake::rects())
        for (int y = r.y; y < r.y + r.h; y++)
            for (int x = r.x; x < r.x + r.w; x++)
                if (x >= 0 && y >= 0 && x < size && y < size) px[y * size + x] = r.r;
    return px;
}

// At base 100 both modes give the same frame (80 at the corner, 40 one pixel in, 150 and 135 at
// the far side) and differ only in the centre, 80 against 110. At base 200 the light side clips to
// 255.
TEST_F(GuiTest, PanelShadesFromTheBaseColour) {
    EXPECT_EQ(GUILayout.baser, 100); // GUI.init takes "GUIlayout-bg"
    struct {
        int base, mode;
        int p00, p11, p99, p88, p55;
    } cases[] = {{100, 0, 80, 40, 150, 135, 80}, {100, 1, 80, 40, 150, 135, 110}, {200, 0, 160, 80, 255, 255, 160}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " mode " << c.mode);
        GUI.setLayoutColor(c.base, c.base, c.base);
        renderfake::state().quads.clear();
        if (c.mode == 0)
            GUI.drawLayoutExtrude(0, 0, 10, 10);
        else
            GUI.drawLayoutExtrude2(0, 0, 10, 10);
        std::vector<int> px = paint(10);
        EXPECT_EQ(px[0], c.p00);
        EXPECT_EQ(px[1 * 10 + 1], c.p11);
        EXPECT_EQ(px[9 * 10 + 9], c.p99);
        EXPECT_EQ(px[8 * 10 + 8], c.p88);
        EXPECT_EQ(px[5 * 10 + 5], c.p55);
    }
    // The loop left the base at 200, so it is set back to 100 for the background checks.
    GUI.setLayoutColor(100, 100, 100);
    renderfake::state().quads.clear();
    // The arguments are corner to corner, which gives the 20 x 10 fill checked below.
    GUI.drawLayoutBackground(5, 5, 25, 15);
    std::vector<renderfake::Rect> r = renderfake::rects();
    ASSERT_EQ(r.size(), 5u); // the fill, then a one-pixel outline of four edges
    EXPECT_EQ(r[0], (renderfake::Rect{5, 5, 20, 10, 100, 100, 100, 255}));
    EXPECT_EQ(r[1], (renderfake::Rect{5, 5, 20, 1, 0, 0, 0, 200}));
}

} // namespace
