// The court page, the audience hall and a page of official boxes drawn in a
// running game with a window, at two screen sizes, hosted the way the Empire
// screen hosts them: every picture they name loads, a courtier is promoted
// through his dialog, turns are ended until an audience day and a visitor's
// petition is answered. With VELKARAN_SHOTS set, each page is saved there.
#include "court/audience.h"
#include "court/audience_page.h"
#include "court/court_page.h"
#include "court/courtdepartments.h"
#include "court/personnel.h"
#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "economy/endturn.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/drawn_record.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// draw sets this after the "Empire" heading and three newlines, and the seat boxes are placed
// relative to it.
int g_pagetop = 0; // where the hosted page starts, as the Empire screen leaves the text position
// Ids of the officials whose boxes drawPortraitWall lays out, in order.
std::vector<int> g_wall;

// A wall of official boxes filling the screen.
void drawPortraitWall() {
    // Boxes are 128 by 192 with 20 pixels kept off the height. At 1920x1080 that is 15 by 5 = 75
    // boxes, exactly the wall's size; at 1024x768 it is 8 by 3, so only the first 24 are drawn.
    const int cols = Config.screenwidth / 128, rows = (Config.screenheight - 20) / 192;
    int k = 0;
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < cols && k < (int)g_wall.size(); c++)
            personnelDrawFull(g_wall[(size_t)k++], 4 + c * 128, 14 + r * 192);
}

class GlCourtPagesTest : public CGlSizedTest {
protected:
    TempWorkDir dir{true};
    std::vector<CGUISystem::OButton> declared;
    // A null overlay draws only the main screen. framed chooses between hosting the overlay in an
    // Empire-style page and a plain dark fill of the whole screen.
    void (*overlay)() = nullptr;
    bool framed = true;

    void TearDown() override {
        resetGameState();
        resetScreens();
        inputReset();
    }
    void draw() {
        mainDispatchScreen();
        if (!overlay) return;
        if (!framed) {
            gFillRect(0, 0, Config.screenwidth, Config.screenheight, 12, 16, 30, 255);
            overlay();
            return;
        }
        beginPageEx(0, 1, 0, 0, 5, 62, 1, 0);
        tSetFontSize(16);
        tPrint("Empire");
        tNewline();
        tNewline();
        tNewline();
        g_pagetop = tGetY();
        overlay();
        endPage();
    }
    // declared copies the buttons of the frame just drawn, because GUI.clearAll empties
    // GUISystem.obj before the events are drained.
    void step(const std::vector<SDL_Event>& events = {}) {
        draw();
        declared = GUISystem.obj;
        GUI.clearAll();
        engineNewFrame();
        mainDrainEventList(events, 0);
    }
    // The second step moves the pointer to the bottom-left corner, so the clicked spot is not
    // hovered in the next frame.
    void clickAt(int x, int y) {
        step(eventfixture::clickAt(x, y));
        step({eventfixture::motion(2, Config.screenheight - 2)});
    }
    // rfind with position 0 is a starts-with test. The last matching live button (type non-zero)
    // wins, and null means none was declared.
    const CGUISystem::OButton* button(const std::string& prefix) const {
        const CGUISystem::OButton* found = nullptr;
        for (const auto& o : declared)
            if (o.type != 0 && o.text.rfind(prefix, 0) == 0) found = &o;
        return found;
    }
    void clickButton(const std::string& prefix) {
        const CGUISystem::OButton* b = button(prefix);
        ASSERT_NE(b, nullptr) << prefix;
        clickAt(b->x + b->w / 2, b->y + b->h / 2);
    }
    // The extra frame drawn for the picture is cleared and a new frame begun, so its buttons do
    // not build up into the next step.
    void shot(const char* name) {
        const char* out = getenv("VELKARAN_SHOTS");
        if (!out) return;
        draw();
        glSaveShotPng(dir.file("shot.bmp"), name);
        GUI.clearAll();
        engineNewFrame();
    }
};

TEST_P(GlCourtPagesTest, CourtAudienceAndPortraits) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    // Log.status is zeroed so that a missing picture or colour logged while drawing the pages
    // shows up in the later checks.
    Log.status = 0;
    L_MODE = 0;

    // The court: 18 seated courtiers.
    int seated = 0;
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) seated += Game.courtmatrix[d][r] > 0;
    // Six departments of three ranks.
    EXPECT_EQ(seated, 18);
    overlay = runCourt;
    step();
    step();
    EXPECT_NE(button("Departments"), nullptr);
    shot("court");

    // Promote the mid-rank courtier of Treasury through his dialog.
    const int mid = Game.courtmatrix[2][2], head = Game.courtmatrix[2][1];
    Game.courtmovepts = Game.courtmoveptsold = 8;
    int bx, by;
    courtSeatBoxPosition(2, 2, g_pagetop + COURT_GRID_TOP, &bx, &by);
    clickAt(bx + 60, by + 80);
    ASSERT_EQ(SELECTED_COURTIER, mid);
    EXPECT_NE(button("Promote this courtier"), nullptr);
    EXPECT_NE(button("Move this courtier to Defense"), nullptr);
    shot("court-dialog");
    clickButton("Promote this courtier");
    EXPECT_EQ(Game.courtmatrix[2][1], mid);
    EXPECT_EQ(Game.courtmatrix[2][2], head);
    EXPECT_EQ(Game.courtmovepts, 7);
    step();
    EXPECT_NE(button("Cancel all court moves"), nullptr);
    clickAt(767 + 11, 226 + 11); // close
    EXPECT_EQ(SELECTED_COURTIER, 0);

    // The departments view.
    clickButton("Departments");
    EXPECT_EQ(LS_MODE, 1);
    step();
    EXPECT_NE(button("Courtiers"), nullptr);
    shot("court-departments");
    LS_MODE = 0;
    EXPECT_EQ(Log.status, 0) << "a picture or colour the court page names is missing";

    // The hall before the audience day: the countdown.
    overlay = runAudience;
    Game.audiencethisturn = 0;
    step();
    shot("audience-waiting");
    // Turns go by until the audience day.
    overlay = nullptr;
    // At most 30 turns are ended looking for an audience day; without one, the rest of the test
    // cannot run.
    for (int t = 0; t < 30 && !Game.audiencethisturn; t++) endTurn();
    ASSERT_EQ(Game.audiencethisturn, 1);
    ASSERT_EQ(Game.unressolvedaudience, 1);
    reportsClearAll();
    const std::vector<int> pending = audienceListPending();
    ASSERT_FALSE(pending.empty());
    overlay = runAudience;
    step();
    // Drawing the hall once marks the day's audiences as seen.
    EXPECT_EQ(Game.unressolvedaudience, 0); // seen
    shot("audience-hall");

    // Open the first visitor and answer him.
    int page, vx, vy;
    // Gives the page and top-left corner of visitor 1 of the pending count, in the grid that
    // starts at the audience zone's y.
    audienceGridPlace(1, (int)pending.size(), getVariable("audiencezone:sy"), &page, &vx, &vy);
    clickAt(vx + 60, vy + 90);
    ASSERT_EQ(SELECTED_AUDIENCE, pending[0]);
    step();
    shot("audience-decision");
    // Counting down leaves option at the lowest-numbered offered option.
    int option = 0;
    for (int n = AUDIENCE_OPTION_MAX; n >= 1; n--)
        if (AudienceTmp.AudienceOption[n].status == 1) option = n;
    ASSERT_GT(option, 0);
    const CGUISystem::OButton* first = nullptr;
    for (const auto& o : declared)
        if (o.oid == option && o.type != 0 && o.w == 550) first = &o;
    ASSERT_NE(first, nullptr);
    clickAt(first->x + first->w / 2, first->y + first->h / 2);
    EXPECT_EQ(Audience[(size_t)pending[0]].done, 1);
    EXPECT_EQ(Audience[(size_t)pending[0]].selectedoption, option);
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    shot("audience-answered");

    // The chancellor's dialog.
    clickAt(28 + getVariable("audiencechancellor:x") + 26,
            getVariable("audiencezone:sy") + getVariable("audiencechancellor:y") + 26);
    EXPECT_EQ(LS_MODE, 1);
    step();
    shot("audience-chancellor");
    clickAt(15 + 781 - 29 + 11, 220 + 6 + 11);
    EXPECT_EQ(LS_MODE, 0);
    EXPECT_EQ(Log.status, 0) << "a picture or colour the audience hall names is missing";

    // The answer is carried out at the next end of turn.
    overlay = nullptr;
    endTurn();
    EXPECT_EQ(audienceListPending().size(), 0u);

    // A page of official boxes: every office, both sexes, a few dead.
    const int offices[] = {OFFICE_GOVERNOR,    OFFICE_ADMIRAL,    OFFICE_COMMODORE,
                           OFFICE_VICEADMIRAL, OFFICE_COLONEL,    OFFICE_POLITICALOFFICER,
                           OFFICE_COURTIER,    OFFICE_DIPLOMAT,   OFFICE_SCIENTIST,
                           OFFICE_GUARD,       OFFICE_CHANCELLOR, OFFICE_MARSHAL};
    // 75 officials cycle through the 12 offices. Sex alternates every 12 officials and faction
    // runs 0 to 5; officials 22, 45 and 68 (i % 23 == 22) are drawn dead.
    g_wall.clear();
    for (int i = 0; i < 75; i++) {
        const int id = personnelCreateRandomOfficial(offices[i % 12]);
        ASSERT_GT(id, 0);
        Personnel[(size_t)id].sex = (int8_t)((i / 12) % 2);
        Personnel[(size_t)id].faction = (uint8_t)(i % 6);
        if (i % 23 == 22) Personnel[(size_t)id].status = 0;
        g_wall.push_back(id);
    }
    overlay = drawPortraitWall;
    framed = false;
    step();
    shot("portraits");
    EXPECT_EQ(Log.status, 0) << "a portrait layer is missing";

    // Requesting quit and stepping once lets the main loop see the request before mainShutdown.
    // Resetting Config lets the next screen size start from defaults.
    REQUEST_QUITAPP = 1;
    overlay = nullptr;
    step();
    mainShutdown();
    Config = CConfig();
}

// Every dialog of an audience day, and the imperial project's with its eight
// projects: the options stand inside the dialog, above its footer line.
TEST_P(GlCourtPagesTest, AudienceDialogsKeepTheirOptionsAboveTheFooter) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    L_MODE = 0;
    for (int t = 0; t < 30 && !Game.audiencethisturn; t++) endTurn();
    ASSERT_EQ(Game.audiencethisturn, 1);
    reportsClearAll();
    // Queues a project audience with the designer, so the project dialog is among those checked.
    audienceAddToQueue(AUDIENCETYPE_PROJECT, 0, 0, audienceFindSpecialOfficial(OFFICE_DESIGNER));
    overlay = runAudience;
    step();

    bool project = false;
    for (int aid : audienceListPending()) {
        SCOPED_TRACE("audience type " + std::to_string(Audience[(size_t)aid].type));
        audienceOpen(aid);
        step();
        // Created between the two steps, the record holds only the second frame's drawing of the
        // opened dialog.
        CDrawnRecord drawn;
        step();
        const std::vector<SDrawnRect> footer = drawn.textStarting("All audience effects");
        // The footer line must be drawn exactly once, since every bound below is measured from it.
        ASSERT_EQ(footer.size(), 1u);
        int options = 0;
        for (const auto& o : declared) {
            if (o.type == 0 || o.w != 550) continue;
            options++;
            EXPECT_LE(o.y + o.h, footer[0].y) << "option \"" << o.text << "\" over the footer";
            EXPECT_GE(o.y, 320);
        }
        EXPECT_GT(options, 0);
        // The note under the options, too.
        for (const SDrawnRect& t : drawn.text()) {
            // Text at x 178 below y 330 is taken as the note under the options, and it must end
            // above the footer too.
            if (t.x == 178 && t.y > 330 && t.y < footer[0].y + footer[0].h) {
                EXPECT_LE(t.y + t.h, footer[0].y) << drawnDescribe(t);
            }
        }
        if (Audience[(size_t)aid].type == AUDIENCETYPE_PROJECT) {
            project = true;
            // The project dialog offers one option for each of its eight projects.
            EXPECT_EQ(options, 8);
            shot("audience-project");
        }
    }
    EXPECT_TRUE(project);
}

// Each test runs once at 1920x1080 and once at 1024x768.
INSTANTIATE_TEST_SUITE_P(Sizes, GlCourtPagesTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
