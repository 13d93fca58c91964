// Tooltips (last registration holding the mouse wins, box placement, the
// over-long line) and the star map's no-focus zones (one frame late, zoom
// blocking, and a slot list that stays small on screens without a map).
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/log.h"
#include "interface/mapnofocus.h"
#include "interface/screenmodes.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

class TooltipTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        sys_DebugResetForTests();
        Log.status = 0; // the worst severity so far belongs to earlier tests
        inputReset();
        Tooltip = CTooltip();
        mapNoFocusReset();
    }
    void TearDown() override {
        inputReset();
        mapNoFocusReset();
    }
};

TEST_F(TooltipTest, LastRegistrationHoldingTheMouseWins) {
    MOUSEX = 50;
    MOUSEY = 50;
    addTooltip(0, 0, 100, 100, "first");
    addTooltip(40, 40, 20, 20, std::string("second"));
    addTooltip(200, 200, 10, 10, "elsewhere"); // does not hold the mouse: changes nothing
    EXPECT_EQ(Tooltip.status, 1);
    EXPECT_EQ(Tooltip.s, "second");
    EXPECT_EQ(Tooltip.x, 40);
    EXPECT_EQ(Tooltip.y, 59); // bottom edge of the rectangle
    // Edges: the rectangle covers x .. x+w-1.
    addTooltip(51, 0, 10, 100, "right of the mouse");
    addTooltip(0, 0, 50, 100, "left of the mouse");
    EXPECT_EQ(Tooltip.s, "second");
    internal_invalidateAllTooltips();
    EXPECT_EQ(Tooltip.status, 0);
}

TEST_F(TooltipTest, BoxPlacementAndSize) {
    struct {
        const char* name;
        int ax, ay, w, h, x, y;
    } cases[] = {
        {"room to the right and below", 100, 100, 80, 26, 100, 103},
        {"pushed left at the right edge", 1000, 100, 80, 26, 944, 103},
        {"flips above at the bottom", 100, 760, 80, 26, 100, 763 - 30 - 26},
        {"bottom-right corner", 1020, 760, 80, 39, 944, 763 - 30 - 39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int x, y;
        tooltipPlaceBox(c.ax, c.ay, c.w, c.h, 1024, 768, x, y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
    }
    int lines, widest;
    auto width = [](const char* s) { return (int)strlen(s) * 7; };
    EXPECT_EQ(tooltipMeasure("one line", width, lines, widest), 1);
    EXPECT_EQ((lines + 1) * 13, 26); // a one-line box is two text lines high
    EXPECT_EQ(tooltipMeasure("ab\nabcd\n", width, lines, widest), 1);
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(widest, 28);
    const std::string longline = "x\n" + std::string(1100, 'y');
    EXPECT_EQ(tooltipMeasure(longline.c_str(), width, lines, widest), 0);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(widest, 7);
    EXPECT_EQ(Log.status, 3);
}

TEST_F(TooltipTest, ZoneActsOnceInTheNextMapFrame) {
    MOUSEX = 10;
    MOUSEY = 10;
    mapNoFocusZoneNewFrame(); // frame N
    EXPECT_EQ(MAPINFOCUS, 1);
    mapNoFocusZone(0, 0, 20, 20);
    mapNoFocusZoneFrameEnded();
    mapNoFocusZoneNewFrame(); // frame N+1: blocked, zoom still free
    EXPECT_EQ(MAPINFOCUS, 0);
    EXPECT_EQ(MAPNOZOOM, 0);
    mapNoFocusZoneFrameEnded();
    mapNoFocusZoneNewFrame(); // N+2: the page was not drawn again
    EXPECT_EQ(MAPINFOCUS, 1);

    mapNoFocusNoZoomZone(0, 0, 20, 20);
    mapNoFocusZoneFrameEnded();
    mapNoFocusZoneNewFrame();
    EXPECT_EQ(MAPINFOCUS, 0);
    EXPECT_EQ(MAPNOZOOM, 1);

    MOUSEX = 21; // edges are included, one past is not
    mapNoFocusZone(0, 0, 20, 20);
    mapNoFocusZoneFrameEnded();
    mapNoFocusZoneNewFrame();
    EXPECT_EQ(MAPINFOCUS, 1);
}

TEST_F(TooltipTest, ZoneListStaysSmallWithAndWithoutMapFrames) {
    for (int withMap = 0; withMap <= 1; withMap++) {
        SCOPED_TRACE(withMap ? "in game" : "main menu");
        InterfaceMapNoFocusZone.clear();
        for (int frame = 0; frame < 1000; frame++) {
            if (withMap) mapNoFocusZoneNewFrame();
            mapNoFocusZone(0, 0, 10 + frame % 7, 10); // a page
            mapNoFocusNoZoomZone(100, 0, 200, 10);    // a button strip
            mapNoFocusZoneFrameEnded();
        }
        EXPECT_LE(InterfaceMapNoFocusZone.zone.size(), 4u);
    }
}

} // namespace
