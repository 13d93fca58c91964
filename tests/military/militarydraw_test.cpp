// Map markers of militaries and move orders, recorded through the renderer's
// backend seam: tint by owner and fleet, alpha by mode, text colour and text.
#include "military/military_draw.h"
#include "tests/engine/render_fixtures.h"
#include "tests/engine/text_fixtures.h"
#include "tests/military/military_fixture.h"

#include "court/personnel_records.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "engine/nameddata.h"
#include "engine/text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class MilitaryDrawTest : public ::testing::Test {
protected:
    TempWorkDir dir;

    void SetUp() override {
        ASSERT_TRUE(textfixture::makeFontFolder());
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::string(VELKARAN_SOURCE_DIR) + "/data/images", "data/images", ec);
        ASSERT_FALSE(ec);
        militaryResetModel();
        ttResetForTests();
        renderfake::install();
        renderfake::state().keepPixels = true; // the labels' colours are in their pictures
        tInit();
    }
    void TearDown() override {
        ttQuit();
        renderfake::uninstall();
    }

    static std::vector<renderfake::Rect> drawn() { return renderfake::rects(); }
    // Labels (the marker's outlined text: white quads from the atlas) whose
    // fill is this colour: over the black outline a texel shows it at full
    // strength or, on a thin stroke, darkened in proportion.
    static int quadsIn(int r, int g, int b) {
        int n = 0;
        for (const renderfake::Quad& q : renderfake::state().quads) {
            if (!q.textured || q.c[0].r != 255 || q.c[0].g != 255 || q.c[0].b != 255) continue;
            auto t = renderfake::state().textures.find(q.boundTexture);
            if (t == renderfake::state().textures.end()) continue;
            const renderfake::Texture& tex = t->second;
            bool found = false;
            for (int y = (int)(q.c[0].v * tex.h + 0.5f); y < (int)(q.c[3].v * tex.h + 0.5f) && !found; y++)
                for (int x = (int)(q.c[0].u * tex.w + 0.5f); x < (int)(q.c[1].u * tex.w + 0.5f) && !found; x++) {
                    const unsigned char* p = &tex.rgba[((size_t)y * tex.w + x) * 4];
                    const int most = std::max(r, std::max(g, b)), got = std::max(p[0], std::max(p[1], p[2]));
                    const double k = (double)got / most;
                    found = p[3] >= 200 && k >= 0.6 && std::abs(p[0] - r * k) <= 3 && std::abs(p[1] - g * k) <= 3 &&
                            std::abs(p[2] - b * k) <= 3;
                }
            n += found;
        }
        return n;
    }
};

} // namespace

TEST_F(MilitaryDrawTest, MarkerTintAlphaAndText) {
    Owner[7].r = 200;
    Owner[7].g = 100;
    Owner[7].b = 50;
    Owner[PLAYEROWNERID].r = 40;
    Owner[PLAYEROWNERID].g = 60;
    Owner[PLAYEROWNERID].b = 200;
    Game.turn = 10;
    struct Case {
        int owner, fleet, mode, intransit, showtonnage;
        renderfake::Rect base;
        int tr, tg, tb;
        int textquads; // the count's label: one fill quad in the text colour
    } cases[] = {
        // Foreign owner: colour x 1.3 truncated (259, 129, 64), clamped; light grey count.
        {7, 0, 0, 0, 0, {10, 20, 40, 40, 255, 129, 64, 255}, 220, 220, 220, 1},
        // The player: own colour, white count; tonnage shown when asked.
        {PLAYEROWNERID, 2, 0, 0, 0, {10, 20, 40, 40, 40, 60, 200, 255}, 255, 255, 255, 1},
        {PLAYEROWNERID, 2, 0, 0, 1, {10, 20, 40, 40, 40, 60, 200, 255}, 255, 255, 255, 1},
        // Mode 1: arrival in eta - turn = 2 turns, "2*", yellow in transit, green when only ordered.
        {PLAYEROWNERID, 2, 1, 1, 0, {10, 20, 40, 40, 40, 60, 200, 100}, 220, 220, 0, 1},
        {7, 0, 1, 0, 0, {10, 20, 40, 40, 255, 129, 64, 100}, 50, 220, 0, 1},
        // Mode 2: a red "x".
        {7, 0, 2, 0, 0, {10, 20, 40, 40, 255, 129, 64, 200}, 220, 20, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("owner " + std::to_string(c.owner) + " mode " + std::to_string(c.mode));
        CMilitary m;
        m.status = 1;
        m.type = MILTYPE_SQUADRON;
        m.owner = c.owner;
        m.fleet = c.fleet;
        m.ships = 12;
        m.tonnage = 34;
        m.eta = 12;
        m.intransit = c.intransit;
        Settings.showmaptonnage = c.showtonnage;
        renderfake::state().quads.clear();
        militaryDraw(10, 20, 40, &m, c.mode);
        std::vector<renderfake::Rect> q = drawn();
        ASSERT_FALSE(q.empty());
        EXPECT_EQ(q[0], c.base);
        EXPECT_EQ(renderfake::state().quads[0].textured, 1) << "the base picture loads";
        if (c.fleet) {
            renderfake::Rect flag = {10, 20, 40, 40, Fleet[c.fleet].r, Fleet[c.fleet].g, Fleet[c.fleet].b, c.base.a};
            EXPECT_EQ(q[1], flag);
        }
        EXPECT_EQ(quadsIn(c.tr, c.tg, c.tb), c.textquads);
        EXPECT_EQ(EasyDrawSystem.r + EasyDrawSystem.g + EasyDrawSystem.b + EasyDrawSystem.a, 4 * 255);
        EXPECT_EQ(FontEngine.shadowmode, 0);
    }
    Settings.showmaptonnage = 0;
}

TEST_F(MilitaryDrawTest, DefencesMoveMarkersAndFreeRecords) {
    Owner[7].r = 100;
    Owner[7].g = 100;
    Owner[7].b = 100; // 100 x 1.3f is 129.99999...: 129
    CMilitary m;
    m.status = 1;
    m.type = MILTYPE_DEFENCE;
    m.owner = 7;
    m.ships = 3;
    militaryDraw(0, 0, 30, &m, 0);
    std::vector<renderfake::Rect> q = drawn();
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q[0], (renderfake::Rect{0, 0, 30, 30, 129, 129, 129, 255}));
    EXPECT_EQ(quadsIn(220, 220, 220), 1);
    EXPECT_GE(q.back().y, 30 - 13 - 2) << "a defence's count sits at the foot";

    renderfake::state().quads.clear();
    militaryDrawMoveMarker(5, 6, 30, 7, 3, 1, 1);
    q = drawn();
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q[0], (renderfake::Rect{5, 6, 30, 30, 129, 129, 129, 100}));
    EXPECT_EQ(quadsIn(220, 220, 0), 1); // "3*"
    renderfake::state().quads.clear();
    militaryDrawMoveMarker(5, 6, 30, 7, 3, 1, 0);
    EXPECT_EQ(drawn().size(), 1u) << "mode 0 has no text";

    renderfake::state().quads.clear();
    m.status = 0;
    militaryDraw(0, 0, 30, &m, 0);
    m.status = -1;
    militaryDraw(0, 0, 30, &m, 0);
    EXPECT_TRUE(drawn().empty());
}

// The marker pictures keep their registry ids between frames; a registry
// that was reset and handed the old slot to another picture must not make a
// marker draw that picture.
TEST_F(MilitaryDrawTest, MarkerPicturesSurviveARegistryReset) {
    CMilitary m;
    m.status = 1;
    m.type = MILTYPE_DEFENCE;
    m.owner = PLAYEROWNERID;
    m.ships = 1;
    Owner[PLAYEROWNERID].setCrestfilename("data/images/flotilla-flag.bmp");
    for (int round = 0; round < 2; round++) {
        SCOPED_TRACE(round);
        if (round == 1) {
            easydraw_internal_resetRegistryForTests();
            gGetImageIdFromFilename("data/images/flotilla-movemarker.bmp"); // takes the first free slot
        }
        renderfake::state().quads.clear();
        militaryDraw(0, 0, 30, &m, 0);
        const std::vector<renderfake::Quad>& q = renderfake::state().quads;
        ASSERT_GE(q.size(), 2u);
        EXPECT_EQ(q[0].boundTexture, Draw[gGetImageIdFromFilename("data/images/defence-base.bmp")].texture);
        EXPECT_EQ(q[1].boundTexture, Draw[gGetImageIdFromFilename("data/images/flotilla-flag.bmp")].texture);
    }
    Owner[PLAYEROWNERID].setCrestfilename("");
}

TEST_F(MilitaryDrawTest, OfficerBoxTooltipNamesTheOffice) {
    std::error_code ec;
    std::filesystem::create_symlink(std::string(VELKARAN_SOURCE_DIR) + "/data/tooltip.ini", "data/tooltip.ini", ec);
    ASSERT_FALSE(ec);
    textloaderUnloadAll();
    struct Case {
        int office;
        const char* first; // first line of the tooltip text
    } cases[] = {
        {OFFICE_ADMIRAL, "Admiral\n"},
        {OFFICE_VICEADMIRAL, "Vice Admiral\n"},
        {OFFICE_POLITICALOFFICER, "Political Officer\n"},
        {OFFICE_COMMODORE, "Commodore\n"},
        {OFFICE_GOVERNOR, "Officer\n"},
    };
    for (const Case& c : cases) {
        internal_invalidateAllTooltips();
        MOUSEX = 40 + 50;
        MOUSEY = 60 + 122 + 20; // inside the box's tooltip strip
        miliaryDrawOfficerPortrait(c.office, 1, 0, 0, 40, 60);
        EXPECT_EQ(Tooltip.status, 1) << c.office;
        EXPECT_EQ(Tooltip.s.rfind(c.first, 0), 0u) << c.office << ": " << Tooltip.s;
    }
    internal_invalidateAllTooltips();
    textloaderUnloadAll();
    MOUSEX = MOUSEY = 0;
}
