// The fleet screens with a window, played as a new player would at two
// screen sizes: open the Fleet screen from the top menu, create a squadron,
// look through the Shipyard, Officers, Orders and rename pages and the
// squadron details, open the squadron panel, send the squadron to a
// neighbouring planet by right-click and end turns until it arrives. Every
// picture the pages name loads; with VELKARAN_SHOTS set, each page is saved
// there as a PNG.
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "frontend/frontend.h"
#include "interface/interface.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap.h"
#include "military/fleet_command.h"
#include "military/fleet_pages.h"
#include "military/flotillabox.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "military/squadrontravel.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "spine/mainloop.h"
#include "spine/screenreset.h"
#include "tests/engine/event_fixtures.h"
#include "tests/support/drawn_record.h"
#include "tests/support/fit_checks.h"
#include "tests/support/gl_driver.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class GlFleetPagesTest : public CGlSizedTest, public CGlDriver {
protected:
    TempWorkDir dir{true};

    void SetUp() override {
        CGlSizedTest::SetUp();
        if (IsSkipped()) return;
        sys_DebugResetForTests();
        Config = CConfig();
        inputReset();
        resetScreens();
    }
    void TearDown() override {
        inputReset();
        resetGameState();
        resetScreens();
    }
    // Saves the frame as <VELKARAN_SHOTS>/<name>-<w>x<h>.png.
    void png(const char* name) {
        const char* out = getenv("VELKARAN_SHOTS");
        if (!out) return;
        mainDispatchScreen();
        glSaveShotPng(dir.file("shot.bmp"), name);
        declared = GUISystem.obj;
        GUI.clearAll();
        engineNewFrame();
    }
    // The program ends as the player quits it.
    void quit() {
        REQUEST_QUITAPP = 1;
        step();
        mainShutdown();
        Config = CConfig();
    }
    const CGUISystem::OButton* labelled(const std::string& prefix) const {
        for (const auto& o : declared)
            if (o.type != 0 && o.text.compare(0, prefix.size(), prefix) == 0) return &o;
        return nullptr;
    }
    // A neighbour of p by lane that a squadron may be sent to.
    static int neighbour(int p) {
        for (int k = 0; k < CONNECT_NUM; k++) {
            int q = Planet[p].connect[k];
            if (Planet[p].connectstrength[k] > 0 && q > 0 && q < PLANET_NUM && Planet[q].exploration > 0 &&
                squadronCalculateETA(p, q) > 0)
                return q;
        }
        return 0;
    }
};

TEST_P(GlFleetPagesTest, CreateASquadronAndSendItToANeighbour) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    Settings.audienceblockendturn = 0;
    L_MODE = 0;
    step();
    Log.status = 0;

    // The Fleet tab of the top menu opens the screen on fleet 1's squadrons.
    click(10);
    ASSERT_EQ(L_MODE, LMODE_FLEET);
    step();
    EXPECT_EQ(LS_MODE, 1);
    EXPECT_EQ(SELECTED_FLEET, 1);
    for (int f = 1; f <= FLEET_MAX; f++) EXPECT_NE(button(300 + f), nullptr) << f;
    const int hq = Fleet[1].hq;
    ASSERT_GT(hq, 0);
    std::vector<int> list;
    fleetMilitaries(1, list);
    const int had = (int)list.size(); // the reserve and the squadrons of a new game
    const std::string label = std::string("Create squadron (") + Planet[hq].name + ") [";
    const CGUISystem::OButton* create = labelled(label);
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->text, label + std::to_string(had) + "/22]");

    Game.money = 100;
    const int squadrons = fleetSquadronCount(1);
    EXPECT_EQ(fleetCreateSquadronCheck(1), CREATESQUADRON_OK);
    ASSERT_NE(button(322), nullptr);
    click(322);
    ASSERT_EQ(fleetSquadronCount(1), squadrons + 1) << button(322)->x << "," << button(322)->y << " " << Log.status;
    fleetMilitaries(1, list);
    const int sq = list.back();
    ASSERT_GT(sq, 0);
    EXPECT_EQ(Military[sq].ships, 0);
    EXPECT_EQ(Military[sq].planet, hq);
    militaryAddForces(sq, 1, 3, SHIPORDER_ACTIVE); // ships handed out from the reserve
    step();
    ASSERT_NE(labelled(label), nullptr);
    EXPECT_EQ(labelled(label)->text, label + std::to_string(had + 1) + "/22]");
    png("fleet-squadrons");

    // Shipyard: select the first hull, raise its quota, open the decommission panel.
    click(312);
    ASSERT_EQ(LS_MODE, 2);
    int hull = 0;
    for (const auto& o : declared)
        if (o.oid > 1100 && o.oid < 1100 + FLEET_DESIGNSLOTS && !hull) hull = o.oid;
    ASSERT_GT(hull, 0);
    click(hull);
    const int design = hull - 1100;
    EXPECT_EQ(Fleet[1].selected_shipdesign, design);
    const int row = fleetShipDesignFind(1, design);
    ASSERT_GE(row, 0);
    const int quota = FleetShipDesign[row].reqpersquadron;
    click(1011);
    EXPECT_EQ(FleetShipDesign[row].reqpersquadron, quota + 1);
    png("fleet-shipyard");
    click(1013);
    EXPECT_EQ(LSS_MODE, 2);
    ASSERT_NE(labelled("Scrap ships (regain "), nullptr);
    png("fleet-shipyard-decommission");

    // Officers, Orders (key 4) and the rename page.
    click(313);
    ASSERT_EQ(LS_MODE, 4);
    EXPECT_NE(button(330), nullptr);
    drawRecordStart();
    step();
    drawRecordStop();
    int cards = 0;
    for (const std::string& c : fitCardNamesOffTheirPanel(drawRecorded(), &cards))
        ADD_FAILURE() << "an officer's name off his card's panel: " << c;
    EXPECT_GE(cards, 3) << "the admiral, the vice admiral and the commodores";
    png("fleet-officers");
    step({eventfixture::key(SDL_KEYDOWN, SDLK_4)});
    step();
    ASSERT_EQ(LS_MODE, 7);
    ASSERT_NE(labelled("Make autonomous"), nullptr);
    png("fleet-orders");
    click(311);
    click(320); // Rename, in the crest box

    ASSERT_EQ(LS_MODE, 10);
    step();
    // The name keeps what the keyboard typed, every key within one frame;
    // digits type instead of switching pages, and 30 characters is the end.
    const struct {
        const char* typed;
        const char* name;
    } renames[] = {
        {"Home_Guard 2-B \xCE\xA9", "Home_Guard 2-B "},
        {"ABCDEFGHIJ abcdefghij 1234567890 XYZ", "ABCDEFGHIJ abcdefghij 12345678"},
    };
    for (const auto& r : renames) {
        std::vector<SDL_Event> keys(strlen(Fleet[SELECTED_FLEET].name), eventfixture::key(SDL_KEYDOWN, SDLK_BACKSPACE));
        for (const SDL_Event& e : eventfixture::typing(r.typed)) keys.push_back(e);
        step(keys);
        step();
        EXPECT_STREQ(Fleet[SELECTED_FLEET].name, r.name);
        EXPECT_EQ(LS_MODE, 10);
    }
    png("fleet-rename");

    // Back to the squadrons, the new squadron's details, then its panel.
    click(311);
    ASSERT_EQ(LS_MODE, 1);
    const CGUISystem::OButton* details = nullptr;
    for (const auto& o : declared)
        if (o.text == "Details" && o.oid == 400 + (int)(list.size() - 1) * 2 + 1) details = &o;
    ASSERT_NE(details, nullptr);
    clickAt(details->x + details->w / 2, details->y + details->h / 2);
    ASSERT_EQ(LSS_MODE, 1);
    EXPECT_EQ(SELECTED_SQUADRON, sq);
    EXPECT_NE(button(340), nullptr); // Disband
    png("squadron-details");
    click(342); // Select: the squadron panel of its planet
    ASSERT_EQ(L_MODE, LMODE_FLOTILLASELECTOR);
    step();
    // Every player squadron at the planet is listed and selected; its box's
    // "Select" keeps only the new one.
    const std::vector<int> all = FlotillaBoxInterface.group;
    int index = -1;
    for (size_t i = 0; i < all.size(); i++)
        if (all[i] == sq) index = (int)i;
    ASSERT_GE(index, 0);
    png("squadron-panel");
    if (all.size() > 1) click(1000 + index * 4 + 1);
    std::vector<int> only(all.size(), 0);
    only[(size_t)index] = sq;
    EXPECT_EQ(FlotillaBoxInterface.group, only);

    // Right-click on a neighbouring planet: the map centred on it puts it
    // under the mouse at the middle of the screen, right of the panel.
    const int target = neighbour(hq);
    ASSERT_GT(target, 0);
    mapCenterOnPlanet(target);
    const int tx = mapToScreenX((float)Planet[target].x), ty = mapToScreenY((float)Planet[target].y);
    step({eventfixture::motion(tx, ty)});
    step({eventfixture::motion(tx, ty)});
    ASSERT_EQ(MAPMOUSEOVERPLANET, target);
    step({eventfixture::button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT),
          eventfixture::button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT)});
    step();
    ASSERT_EQ(Military[sq].planetdst, target);
    for (int other : all)
        if (other != sq) {
            EXPECT_EQ(Military[other].planetdst, 0) << other; // not selected: not ordered
        }
    const int eta = Military[sq].eta;
    EXPECT_EQ(eta, Game.turn + squadronCalculateETA(hq, target));
    png("squadron-panel-ordered");

    // End turns until it arrives.
    for (int k = 0; k < 12 && Military[sq].planet != target; k++) {
        const int turn = Game.turn;
        step();
        ASSERT_NE(button(20), nullptr);
        click(20);
        for (int extra = 0; extra < 4 && Game.turn == turn; extra++) click(20);
        ASSERT_GT(Game.turn, turn) << "End Turn did not end the turn";
        if (L_MODE != LMODE_FLOTILLASELECTOR) L_MODE = 0;
    }
    EXPECT_EQ(Military[sq].planet, target);
    EXPECT_EQ(Military[sq].planetdst, 0);
    SELECTED_PLANET = target;
    INTERFACEPLANETORFLOTILLA_JUSTCHANGED = 1;
    L_MODE = LMODE_FLOTILLASELECTOR;
    step();
    const std::vector<int>& arrived = FlotillaBoxInterface.group;
    EXPECT_NE(std::find(arrived.begin(), arrived.end(), sq), arrived.end());
    png("squadron-panel-arrived");
    EXPECT_EQ(Log.status, 0) << "a picture or colour the pages name is missing";

    quit();
}

// A squadron of 60 ships: its details page lists every ship and stack inside
// the sub-page, scrolling, and the scroller reaches the last stack.
TEST_P(GlFleetPagesTest, SquadronDetailsListScrollsInsideItsPanel) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    Settings.audienceblockendturn = 0;
    const int sq = militaryCreate(1, Fleet[1].hq, PLAYEROWNERID);
    militaryAddForces(sq, 1, 40, SHIPORDER_ACTIVE);
    militaryAddForces(sq, 2, 20, SHIPORDER_ACTIVE);
    squadronSwitchToDetailsMode(sq);
    step();
    ASSERT_NE(button(343), nullptr);
    if (button(343)->text == "Ships") click(343); // the list is remembered from page to page
    ASSERT_EQ(button(343)->text, "Stacks");
    const CGUISystem::OButton* close = nullptr;
    for (const auto& o : declared)
        if (o.oid == 100 && o.type != 0) close = &o;
    ASSERT_NE(close, nullptr);
    // The sub-page: its close button sits in its top-right corner; it is 520 high.
    const int ex = close->x + 29, sy = close->y - 3, ey = sy + 520;

    const std::string last = std::string(ShipDesign[2].name) + " x20";
    bool reachedEnd = false;
    int firstShown = -1;
    for (int page = 0; page < 30 && !reachedEnd; page++) {
        CDrawnRecord drawn;
        step();
        int shipLines = 0;
        for (const SDrawnRect& r : drawn.text()) {
            const bool listed = r.text == "Ships:" || r.text == "Stacks:" || r.text.find(" (") != std::string::npos ||
                                r.text.find(" x") != std::string::npos;
            if (!listed || r.y < sy + 150 || r.x < ex - 420 || r.x >= ex) continue;
            EXPECT_LE(r.y + r.h, ey - 5) << drawnDescribe(r) << " past the panel";
            EXPECT_LE(r.x + r.w, ex) << drawnDescribe(r);
            shipLines++;
            if (r.text == last) reachedEnd = true;
        }
        if (page == 0) {
            firstShown = shipLines;
            EXPECT_FALSE(reachedEnd) << "60 ships fit without scrolling?";
            png("squadron-details-ships");
        }
        const CGUISystem::OButton* down = nullptr;
        for (const auto& o : declared)
            if (o.oid == 2 && o.type != 0 && o.x > close->x - 40) down = &o;
        ASSERT_NE(down, nullptr) << "no scroller";
        clickAt(down->x + down->w / 2, down->y + down->h / 2);
    }
    EXPECT_TRUE(reachedEnd) << "the scroller never showed the last stack";
    EXPECT_GT(firstShown, 10);
    png("squadron-details-ships-end");

    quit();
}

// The rename field erased a key a frame, as a player holds BackSpace, and
// left empty or blank: whichever way the player moves on (a page tab, another
// fleet, closing the screen), the fleet has the name the field started with,
// not the last letter erased. A name left with letters in it renames.
TEST_P(GlFleetPagesTest, RenameLeftEmptyKeepsTheNameItStartedWith) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    const std::string before = "Nova Corps!";
    const struct {
        const char* name;
        size_t kept;       // letters of the name the BackSpaces leave
        const char* typed; // then typed
        int leave;         // the button that moves on
        const char* after;
    } cases[] = {
        {"emptied, page tab", 0, "", 311, "Nova Corps!"},
        {"emptied, another fleet", 0, "", 302, "Nova Corps!"},
        {"emptied, screen closed", 0, "", 100, "Nova Corps!"},
        {"blank, page tab", 0, "   ", 313, "Nova Corps!"},
        {"blank, screen closed", 0, " ", 100, "Nova Corps!"},
        {"one letter left, page tab", 1, "", 311, "N"},
        {"typed anew, another fleet", 0, "Home Guard", 303, "Home Guard"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fleet[1].setName(before.c_str());
        L_MODE = LMODE_FLEET;
        SELECTED_FLEET = 1;
        LS_MODE = 1;
        LSS_MODE = 0;
        step();
        click(320); // Rename
        ASSERT_EQ(LS_MODE, 10);
        // A key at a time: the name follows the field down to its last letter.
        for (size_t k = before.size(); k > c.kept; k--) {
            step({eventfixture::key(SDL_KEYDOWN, SDLK_BACKSPACE), eventfixture::key(SDL_KEYUP, SDLK_BACKSPACE)});
            step();
            const std::string left = before.substr(0, k - 1);
            EXPECT_EQ(std::string(Fleet[1].name), left.empty() ? before : left);
        }
        step(eventfixture::typing(c.typed));
        step();
        EXPECT_EQ(std::string(Fleet[1].name), c.after) << "while the field holds what was typed";
        click(c.leave);
        EXPECT_FALSE(L_MODE == LMODE_FLEET && LS_MODE == 10 && SELECTED_FLEET == 1) << "still on the rename page";
        for (int k = 0; k < 3; k++) step();
        EXPECT_EQ(std::string(Fleet[1].name), c.after);
        // Back on the fleet's rename page, the field starts from that name.
        L_MODE = LMODE_FLEET;
        SELECTED_FLEET = 1;
        LS_MODE = 1;
        step();
        click(320);
        CDrawnRecord drawn;
        step();
        int shown = 0;
        for (const SDrawnRect& t : drawn.text()) shown += t.text == c.after;
        EXPECT_EQ(shown, 1) << "the field shows the name";
        EXPECT_EQ(std::string(Fleet[1].name), c.after);
    }

    quit();
}

// The longest names the rename field takes, in the widest letters and as a
// player writes one: on every page of the Fleet screen the name keeps off
// the Rename button and inside the crest box, the rename page's title keeps
// off its picture, and the field's text stays in the field.
TEST_P(GlFleetPagesTest, LongestFleetNameFitsTheFleetScreen) {
    const int w = GetParam().first, h = GetParam().second;
    ASSERT_NO_FATAL_FAILURE(glStartSmallGame(w, h, [&] { step(); }));
    const std::string names[] = {std::string(30, 'W'), "Emperor's Finest Mobile Armada"};
    const int pages[] = {1, 2, 4, 7, 10};
    for (const std::string& name : names) {
        ASSERT_EQ(name.size(), 30u);
        for (int page : pages) {
            SCOPED_TRACE(name + " on page " + std::to_string(page));
            Fleet[1].setName(name.c_str());
            L_MODE = LMODE_FLEET;
            SELECTED_FLEET = 1;
            LS_MODE = page;
            LSS_MODE = 0;
            step();
            drawRecordStart();
            step();
            drawRecordStop();
            const std::vector<CDrawnRect> drawn = drawRecorded();
            EXPECT_EQ(std::string(Fleet[1].name), name);
            // The screen's own drawing after its title strip (the map and the
            // top menu lie under it, the title on the strip).
            size_t from = 0;
            while (from < drawn.size() && drawn[from].what.find("interface/title-end.bmp") == std::string::npos) from++;
            while (from < drawn.size() && !(drawn[from].kind == DRAWN_TEXT && drawn[from].what == "Fleet")) from++;
            ASSERT_LT(from++, drawn.size()) << "no title";
            for (const std::string& c : fitTextCollisions(drawn, from)) ADD_FAILURE() << "labels collide: " << c;
            for (const std::string& c : fitTextsOutside(drawn, {0, 0, w, h}, from))
                ADD_FAILURE() << "off the window: " << c;
            const CGUISystem::OButton* rename = button(320);
            if (rename) {
                const size_t box = fitFindFill(
                    drawn, {getVariable("fleet-crestandname:x"), getVariable("fleet-crestandname:y"), 785 - 537, 40});
                ASSERT_LT(box, drawn.size()) << "no crest box";
                int named = 0;
                for (const CDrawnRect& t : fitTexts(drawn)) {
                    if (fitIsBlank(t) || t.what == "Rename") continue;
                    EXPECT_FALSE(fitIntersects(fitRect(t), fitRect(*rename)))
                        << fitDescribe(t) << " over the Rename button " << fitDescribe(fitRect(*rename));
                    if (t.what.compare(0, 6, name.substr(0, 6)) == 0 &&
                        fitIntersects(fitRect(t), fitRect(drawn[box]))) {
                        named++;
                        EXPECT_TRUE(fitInside(fitRect(t), fitRect(drawn[box])))
                            << fitDescribe(t) << " off the crest box";
                    }
                }
                EXPECT_EQ(named, 1) << "the name in the crest box";
            }
            if (page == 10) {
                for (const std::string& c : fitTextsHalfOverPictures(drawn, from))
                    ADD_FAILURE() << "over a picture: " << c;
                // The grey field, and the name typed into it.
                const CDrawnRect* field = nullptr;
                for (const CDrawnRect& d : drawn)
                    if (d.kind == DRAWN_FILL && d.w == 350 && d.h == 23) field = &d;
                ASSERT_NE(field, nullptr);
                int typed = 0;
                for (const CDrawnRect& t : fitTexts(drawn, name.substr(0, 6)))
                    if (fitIntersects(fitRect(t), fitRect(*field))) {
                        typed++;
                        EXPECT_TRUE(fitInside(fitRect(t), fitRect(*field))) << fitDescribe(t) << " off the field";
                    }
                EXPECT_EQ(typed, 1) << "the name in the field";
            }
            png(("fleet-longname-" + std::to_string(page) + (name[1] == 'W' ? "-w" : "")).c_str());
        }
    }

    quit();
}

INSTANTIATE_TEST_SUITE_P(Sizes, GlFleetPagesTest,
                         ::testing::Values(std::make_pair(1920, 1080), std::make_pair(1024, 768)));

} // namespace
