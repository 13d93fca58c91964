// The Research screen, the Edicts page and the Victory page drawn in a running
// game with a window, at two screen sizes: every picture they name loads, the
// pages declare their buttons, the focus and queue buttons act, a field of
// science opened anew starts at its first row, and an issued edict is paid
// for. With VELKARAN_SHOTS set, each page is saved there as a PNG.
#include "empire/edict.h"
#include "empire/edict_page.h"
#include "empire/modifiers.h"
#include "empire/research.h"
#include "empire/research_page.h"
#include "empire/research_records.h"
#include "empire/victory.h"
#include "empire/victory_page.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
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

class GlEmpirePagesTest : public CGlSizedTest {
protected:
    TempWorkDir dir{true};
    std::vector<CGUISystem::OButton> declared;
    void (*overlay)() = nullptr; // a page drawn over the frame, as the Empire screen hosts it

    void TearDown() override {
        resetGameState();
        resetScreens();
        inputReset();
    }
    void draw() {
        mainDispatchScreen();
        if (overlay) {
            beginPageEx(0, 1, 0, 0, 5, 62, 1, 0);
            tSetFontSize(16);
            tPrint("Empire");
            tNewline();
            tNewline();
            tNewline();
            overlay();
            endPage();
        }
    }
    void step(const std::vector<SDL_Event>& events = {}) {
        draw();
        declared = GUISystem.obj;
        GUI.clearAll();
        engineNewFrame();
        mainDrainEventList(events, 0);
    }
    void clickAt(int x, int y) {
        step(eventfixture::clickAt(x, y));
        step({eventfixture::motion(2, Config.screenheight / 2)});
    }
    // Height of a line of text in a font size.
    static int lineHeight(int size) {
        tSetFontSize(size);
        return FontEngine.fontheight;
    }
    int declaredText(const char* text) const {
        int n = 0;
        for (const auto& o : declared) n += o.type != 0 && o.text == text;
        return n;
    }
    void shot(const char* name) {
        const char* out = getenv("VELKARAN_SHOTS");
        if (!out) return;
        draw();
        glSaveShotPng(dir.file("shot.bmp"), name);
        GUI.clearAll();
        engineNewFrame();
    }
};

TEST_P(GlEmpirePagesTest, ResearchEdictsAndVictoryPages) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    ASSERT_EQ(ResearchField.size(), 6u);
    Log.status = 0;

    // The list of sciences.
    L_MODE = 40;
    step();
    step();
    EXPECT_EQ(declaredText("Queue"), 1);     // the last of the buttons sharing id 1
    EXPECT_EQ(declaredText("Secondary"), 1); // id 2, declared for each field
    shot("research-list");

    // Primary focus on Electronics from the third card's Primary button: the
    // cards start 12 pixels above the text line under the title, 75 apart.
    int primary = 0;
    for (int f = 1; f <= 5; f++)
        if (ResearchField[(size_t)f].focus == 2) primary = f;
    const int listy = 68 + 2 * lineHeight(16);
    const int cardy = listy - 12 + 2 * 75;
    clickAt(325 + 10, cardy + 30 + 8);
    EXPECT_EQ(ResearchField[3].focus, primary == 3 ? 0 : 2);
    if (primary != 3 && primary) {
        EXPECT_EQ(ResearchField[(size_t)primary].focus, 0);
    }
    EXPECT_EQ(ResearchField[3].respointspercent, primary == 3 ? 20 : 50);
    clickAt(541 + 100, listy + 494 + 10); // Statistics
    EXPECT_EQ(LS_MODE, 2);

    // The bonuses page.
    step();
    EXPECT_EQ(declaredText("Back"), 1);
    shot("research-bonuses");
    LS_MODE = 0;

    // A field with researched, queued, queueable and locked technologies.
    SELECTED_RESEARCHFIELD = 2;
    researchAcceleratedStart(2);
    ASSERT_EQ(researchQueueAdd(29), 1); // level 3
    ASSERT_EQ(researchQueueAdd(31), 1); // level 4
    Research[27].queue = 3;             // researched yet still queued
    ResearchField[2].respoints = 345;
    step();
    {
        // Each queue button (the last of each kind is declared) stands inside
        // its technology's bar; a bar starts 6 pixels above its name's tooltip.
        CDrawnRecord drawn;
        step();
        const int bar = gGetImageIdFromFilename("data/images/interface/research-bar.png");
        const int bw = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, bar, 0, 0),
                  bh = gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, bar, 0, 0);
        for (const char* label : {"Add to queue", "Cancel"}) {
            const CGUISystem::OButton* b = nullptr;
            for (const auto& o : declared)
                if (o.type != 0 && o.text == label) b = &o;
            ASSERT_NE(b, nullptr) << label;
            bool inside = false;
            for (const SDrawnRect& t : drawn.areas())
                if (t.x == 67 && b->y >= t.y - 6 && b->y < t.y - 6 + bh)
                    inside = drawnInside({b->x, b->y, b->w, b->h, label}, 35, t.y - 6, 35 + bw - 1, t.y - 6 + bh - 1);
            EXPECT_TRUE(inside) << label << " at " << b->x << "," << b->y << " " << b->w << "x" << b->h;
        }
    }
    EXPECT_EQ(declaredText("Cancel"), 1);
    EXPECT_EQ(declaredText("Add to queue"), 1);
    shot("research-field");
    // Add the next level through its button: the last "Add to queue" drawn.
    const CGUISystem::OButton* add = nullptr;
    for (const auto& o : declared)
        if (o.text == "Add to queue") add = &o;
    ASSERT_NE(add, nullptr);
    int queuedBefore = 0;
    for (const CResearch& r : Research) queuedBefore += r.queue > 0;
    clickAt(add->x + add->w / 2, add->y + add->h / 2);
    int queuedAfter = 0;
    for (const CResearch& r : Research) queuedAfter += r.queue > 0;
    EXPECT_EQ(queuedAfter, queuedBefore + 1);
    EXPECT_EQ(Log.status, 0) << "a picture or colour the pages name is missing";

    // Turns go by until the head of the queue is researched: its report and
    // its bonuses follow.
    ASSERT_EQ(researchQueueHead(2), 29);
    reportsClearAll();
    researchUpdateAll();
    const int damage = Owner[PLAYEROWNERID].damagebonus;
    ResearchField[2].respoints = 690; // a turn or two short of its price
    for (int turn = 0; turn < 30 && !Research[29].active; turn++) researchEndTurn();
    ASSERT_EQ(Research[29].active, 1);
    EXPECT_EQ(Owner[PLAYEROWNERID].damagebonus, damage + 5 + 5); // Powergrid I, and Energy now at level 3
    EXPECT_EQ(researchQueueHead(2), 31);
    int report = 0;
    for (int i = 1; i <= ReportPage.numReport; i++)
        if (ReportPage.rep[i].text == "New technology 'Energy Distribution' from the Energy field has been researched.")
            report = i;
    ASSERT_GT(report, 0);
    L_MODE = 4;
    ReportPage.selectedFolder = -1;
    ReportPage.selectedReportNumber = report;
    step();
    shot("report-research");
    L_MODE = 40;

    // The Edicts page, as the Empire screen hosts it.
    L_MODE = 0;
    overlay = empireRunEdict;
    Game.money = 150;
    step();
    EXPECT_EQ(declaredText("No edict selected"), 1);
    // "Morale": the second edict of the Army column (slot 1, right of the first).
    const int edicty = 68 + 3 * lineHeight(16) + 22 + 22;
    clickAt(30 + 260 + 20, edicty + 8);
    EXPECT_EQ(declaredText("Issue edict \"Morale\" (cost 100cr)"), 1);
    shot("edicts");
    const CGUISystem::OButton* issue = nullptr;
    for (const auto& o : declared)
        if (o.text.rfind("Issue edict", 0) == 0) issue = &o;
    ASSERT_NE(issue, nullptr);
    clickAt(issue->x + issue->w / 2, issue->y + issue->h / 2);
    EXPECT_EQ(isEdict(EDICT_ARMY2), 1);
    EXPECT_EQ(Game.money, 50);
    EXPECT_EQ(Game.numedictthisera, 1);

    // The Victory page with a few achievements.
    overlay = empireRunVictory;
    Gamerules.victoryconditiontype = 1;
    Game.prestige = 520;
    Game.victoryceremonyprogress = 3;
    empireCheckVictoryConditions();
    step();
    shot("victory");
    EXPECT_EQ(Log.status, 0) << "a picture or colour the pages name is missing";

    REQUEST_QUITAPP = 1;
    overlay = nullptr;
    step();
    mainShutdown();
    Config = CConfig();
}

// A field of science opened anew shows its first technology first, whatever
// row the field before it was left at (another field, or the same one again
// after the list of sciences); while a field stays open it keeps its row.
TEST_P(GlEmpirePagesTest, AResearchFieldOpensAtItsFirstRow) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    ASSERT_EQ(ResearchField.size(), 6u);
    L_MODE = 40;
    step();
    step();
    // The technology in the list's top row: its name leads the tooltip of
    // the row's name and level.
    auto topRow = [&] {
        CDrawnRecord drawn;
        step();
        std::string top;
        int topy = 1 << 30;
        for (const SDrawnRect& a : drawn.areas())
            if (a.text.find("\n Level ") != std::string::npos && a.y < topy) {
                topy = a.y;
                top = a.text.substr(0, a.text.find('\n'));
            }
        return top;
    };
    auto firstTech = [](int field) { return std::string(Research[(size_t)researchFieldTechnologies(field)[0]].name); };
    // The field's card in the list of sciences: 12 pixels above the text
    // line under the title, 75 apart.
    auto openField = [&](int field) {
        ASSERT_EQ(SELECTED_RESEARCHFIELD, 0);
        clickAt(100, 68 + 2 * lineHeight(16) - 12 + (field - 1) * 75 + 20);
        ASSERT_EQ(SELECTED_RESEARCHFIELD, field);
    };
    struct {
        int left, opened;
    } cases[] = {{1, 2}, {1, 1}, {3, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "field " << c.left << " left at its end, then field " << c.opened);
        ASSERT_NO_FATAL_FAILURE(openField(c.left));
        EXPECT_EQ(topRow(), firstTech(c.left));
        step({eventfixture::motion(200, 400)});
        step({eventfixture::key(SDL_KEYDOWN, SDLK_END), eventfixture::key(SDL_KEYUP, SDLK_END)});
        const std::string end = topRow();
        EXPECT_NE(end, firstTech(c.left));
        for (int frame = 0; frame < 3; frame++) step();
        EXPECT_EQ(topRow(), end) << "the open field keeps its row";
        // Back shares its id with the queue buttons drawn after it: it is
        // found by its label.
        std::vector<SDrawnRect> back;
        {
            CDrawnRecord drawn;
            step();
            back = drawn.textStarting("Back to list of sciences");
        }
        ASSERT_EQ(back.size(), 1u);
        clickAt(back[0].x + back[0].w / 2, back[0].y + back[0].h / 2);
        ASSERT_NO_FATAL_FAILURE(openField(c.opened));
        EXPECT_EQ(topRow(), firstTech(c.opened));
        shot("research-field-opened-anew");
        SELECTED_RESEARCHFIELD = 0;
        step();
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlEmpirePagesTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
