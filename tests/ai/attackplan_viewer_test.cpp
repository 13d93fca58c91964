// The plan viewer without a window: one line and one Find button per live
// plan of the selected races; Find centres the map on the target.
#include "ai/attackplan.h"
#include "ai/attackplan_page.h"
#include "engine/gui/gui.h"
#include "engine/input.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

namespace {

// Each test starts at turn 30 with two live conquest plans due on turn 31, entry 1 for owner 16
// and entry 2 for owner 17.
class AiPlanViewer : public testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        ASSERT_TRUE(textfixture::makeFontFolder());
        uifixture::startFakeFrame();
        modelfixture::reset();
        modelfixture::galaxy(12);
        Game.turn = 30;
        AIplan.clear();
        for (int o : {16, 17}) {
            int k = aiPlanAllocate();
            CAIplan& p = AIplan[k];
            // The target is the owner minus 10, so owner 16 aims at planet 6 and owner 17 at
            // planet 7.
            p.status = 1, p.owner = o, p.type = AIPLANTYPE_CONQUEST, p.eta = 31, p.planet = o - 10, p.power = 4;
        }
        // The mouse sits off screen, so no button is hovered or clicked until a test places it.
        MOUSEX = MOUSEY = MOUSECLICKEDSTARTX = MOUSECLICKEDSTARTY = -100;
        MOUSECLICKED = 0;
        HIGHLIGHTED_PLANET = 0;
    }
    void TearDown() override {
        uifixture::endFakeFrame();
        AIplan.clear();
        modelfixture::reset();
    }
    // Each frame clears the GUI and draws from the same position, so a button found in one frame
    // sits at the same place in the next.
    static void frame(int oid) {
        GUI.clearAll();
        tSetPosition(20, 40);
        intelligenceAIPlanViewer(oid);
    }
};

TEST_F(AiPlanViewer, OneFindButtonPerPlanOfTheSelectedRaces) {
    frame(0);
    // Button ids follow the plan entry: 7001 is entry 1, 7002 is entry 2.
    EXPECT_NE(GUISystem.find(7001), nullptr);
    EXPECT_NE(GUISystem.find(7002), nullptr);
    frame(17);
    EXPECT_EQ(GUISystem.find(7001), nullptr);
    const CGUISystem::OButton* b = GUISystem.find(7002);
    ASSERT_NE(b, nullptr);
    // The press and the pointer both land inside the button found in the last frame, so the next
    // frame treats it as clicked.
    MOUSEX = MOUSECLICKEDSTARTX = b->x + 2;
    MOUSEY = MOUSECLICKEDSTARTY = b->y + 2;
    MOUSECLICKED = 1;
    frame(17);
    MOUSECLICKED = 0;
    // Entry 2 is owner 17's plan, whose target is planet 7.
    EXPECT_EQ(HIGHLIGHTED_PLANET, 7);
    AIplan[2].status = 0; // ended plans are not listed
    frame(0);
    EXPECT_EQ(GUISystem.find(7002), nullptr);
}

} // namespace
