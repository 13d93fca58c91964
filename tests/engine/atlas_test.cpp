// The shared picture atlas without a window (the recording backend keeps the
// uploaded texels): small pictures share one page and each quad reads its
// own pixels framed by its edge and then by transparency; larger pictures
// keep textures of their own; label shelves are recycled least recently
// drawn first, pictures never, and the pages stay bounded.
#include "engine/atlas.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using fixture::Px;

class AtlasTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        renderfake::install();
        renderfake::state().keepPixels = true;
        Config.screenscale = 1.0f;
    }
    void TearDown() override { renderfake::uninstall(); }
    // Texel (x, y) of a texture the fake backend kept, row 0 at the bottom.
    static Px texel(unsigned int tex, int x, int y) {
        const renderfake::Texture& t = renderfake::state().textures.at(tex);
        const unsigned char* p = &t.rgba[((size_t)y * t.w + x) * 4];
        return Px{p[0], p[1], p[2], p[3]};
    }
    static bool same(Px a, Px b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
};

TEST_F(AtlasTest, SmallPicturesShareOnePageAndReadTheirOwnPixels) {
    struct Pic {
        const char* name;
        int w, h;
        Px colour;
    } pics[] = {{"a.bmp", 3, 2, {200, 10, 20, 255}},
                {"b.bmp", 16, 16, {0, 250, 0, 255}},
                {"c.bmp", ATLAS_MAX_PICTURE, ATLAS_MAX_PICTURE, {0, 0, 250, 255}},
                {"d.bmp", 7, 9, {90, 90, 0, 255}}};
    for (const Pic& p : pics) {
        // Left column in the colour, the rest white: the edge ring must repeat the column.
        std::vector<Px> px((size_t)p.w * p.h, Px{255, 255, 255, 255});
        for (int y = 0; y < p.h; y++) px[(size_t)y * p.w] = p.colour;
        ASSERT_TRUE(fixture::saveBmp24(p.name, p.w, p.h, px));
    }
    ASSERT_TRUE(fixture::saveBmp24("big.bmp", ATLAS_MAX_PICTURE + 1, 4,
                                   std::vector<Px>((ATLAS_MAX_PICTURE + 1) * 4, Px{9, 9, 9, 255})));
    for (const Pic& p : pics) gGetImageIdFromFilename(p.name); // loaded before the frame
    EasyDrawSystem.newFrame();
    unsigned int page = 0;
    for (int round = 0; round < 2; round++)
        for (const Pic& p : pics) {
            SCOPED_TRACE(p.name);
            ASSERT_EQ(gBlit(p.name, 10, 20, 2 * p.w, 2 * p.h), 1);
            const renderfake::Quad& q = renderfake::state().quads.back();
            if (!page) page = q.boundTexture;
            EXPECT_EQ(page, q.boundTexture);
            EXPECT_EQ((renderfake::Rect{10, 20, 2 * p.w, 2 * p.h, 255, 255, 255, 255}), renderfake::rectOf(q));
            const renderfake::Texture& t = renderfake::state().textures.at(page);
            const int x0 = (int)(q.c[0].u * t.w + 0.5f), y0 = (int)(q.c[0].v * t.h + 0.5f);
            EXPECT_EQ(p.w, (int)(q.c[1].u * t.w + 0.5f) - x0);
            EXPECT_EQ(p.h, (int)(q.c[2].v * t.h + 0.5f) - y0);
            for (int y = -2; y < p.h + 2; y++)
                for (int x = -2; x < p.w + 2; x++) {
                    const Px got = texel(page, x0 + x, y0 + y);
                    const bool outer = x == -2 || y == -2 || x == p.w + 1 || y == p.h + 1;
                    if (outer)
                        EXPECT_EQ(0, got.a) << x << "," << y;
                    else
                        EXPECT_TRUE(same(got, x <= 0 ? p.colour : Px{255, 255, 255, 255})) << x << "," << y;
                }
        }
    EXPECT_EQ(1, gGetVariable(GRAPHICS_COUNTBINDTEXTURE, 0)); // eight blits of four pictures
    ASSERT_EQ(gBlit("big.bmp", 0, 0), 1);
    const renderfake::Quad& big = renderfake::state().quads.back();
    EXPECT_NE(page, big.boundTexture);
    EXPECT_FLOAT_EQ(0, big.c[0].u);
    EXPECT_FLOAT_EQ(1, big.c[2].u);
}

TEST_F(AtlasTest, LabelShelvesAreRecycledLeastRecentlyDrawnFirst) {
    renderfake::state().keepPixels = false;
    const std::vector<unsigned char> box((size_t)900 * 60 * 4, 255);
    CAtlasSpot picture;
    ASSERT_EQ(1, atlasPlace(100, 100, box.data(), ATLAS_PICTURE, picture));
    CAtlasSpot kept;
    ASSERT_EQ(1, atlasPlace(900, 60, box.data(), ATLAS_LABEL, kept));
    std::vector<CAtlasSpot> old;
    // Far more labels than the pages hold, a few new ones each frame; one
    // label is drawn every frame.
    for (int frame = 0; frame < 400; frame++) {
        atlasNewFrame();
        EXPECT_EQ(1, atlasUse(kept));
        for (int i = 0; i < 4; i++) {
            CAtlasSpot s;
            ASSERT_EQ(1, atlasPlace(900, 60, box.data(), ATLAS_LABEL, s)) << frame;
            old.push_back(s);
        }
        EXPECT_LE(atlasPages(), ATLAS_MAX_PAGES);
    }
    EXPECT_EQ(1, atlasHolds(picture));
    EXPECT_EQ(1, atlasHolds(kept));
    EXPECT_EQ(1, atlasHolds(old.back()));
    // The first frame's labels gave their shelves to newer ones (but the one
    // beside the label drawn every frame).
    int stale = 0;
    for (int i = 0; i < 4; i++) stale += !atlasHolds(old[i]);
    EXPECT_EQ(3, stale);
    // A box too large for a page is refused, not cut.
    CAtlasSpot huge;
    EXPECT_EQ(0, atlasPlace(ATLAS_PAGE, 4, box.data(), ATLAS_LABEL, huge));
    atlasDrop();
    EXPECT_EQ(0, atlasHolds(picture));
    EXPECT_EQ(0, atlasPages());
}

} // namespace
