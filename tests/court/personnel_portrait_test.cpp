// Official portraits composed from their layers, drawn through a recording
// renderer: the same official always gives the same layers (also after a
// save and load), a draw takes exactly one value of the game's sequence, the
// courtier's hat follows the head seat, zero counts skip their layer and the
// colour tables hold at most 63 colours.
#include "tests/court/court_fixture.h"
#include "tests/engine/render_fixtures.h"

#include "court/personnel_portrait_draw.h"
#include "engine/log.h"
#include "model/savegame.h"

#include <string>
#include <vector>

namespace {

class PortraitTest : public CourtTest {
protected:
    void SetUp() override {
        CourtTest::SetUp();
        renderfake::install();
        personnelPortraitResetForTests();
    }
    void TearDown() override {
        personnelPortraitResetForTests();
        renderfake::uninstall();
        CourtTest::TearDown();
    }
    // The layers of a portrait as "file r,g,b,a" lines.
    static std::vector<std::string> layers(int id, int alpha = 255) {
        CPortraitComposition c;
        personnelComposePortrait(id, alpha, c);
        std::vector<std::string> out;
        for (int i = 0; i < c.count; i++) {
            const CPortraitLayer& l = c.layer[i];
            out.push_back(Draw[l.image].filename + " " + std::to_string(l.r) + "," + std::to_string(l.g) + "," +
                          std::to_string(l.b) + "," + std::to_string(l.a));
        }
        return out;
    }
    static bool hasFile(const std::vector<std::string>& ls, const std::string& part) {
        for (const std::string& l : ls)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
};

TEST_F(PortraitTest, TablesLoadFromTheGeneratedSet) {
    Log.status = 0;
    initPersonnel();
    for (int sex = 0; sex < 2; sex++) {
        const CPortraitLook& l = PortraitLook[sex];
        EXPECT_GT(l.colorskinnum, 8);
        EXPECT_GT(l.colorhairnum, 8);
        EXPECT_GT(l.face, 0);
        EXPECT_GT(l.eyes, 0);
        EXPECT_GT(l.hair, 0);
        EXPECT_GT(l.uniform, 0);
        EXPECT_EQ(sex == 0 ? l.beard > 0 : l.hairhat > 0, true);
    }
    EXPECT_EQ(PortraitLook[1].beard, 0);
    EXPECT_LT(Log.status, 2);
}

// Officials of every kind of uniform, both sexes: the same layers every time,
// and again after the game is saved and loaded.
TEST_F(PortraitTest, SameOfficialSameLayersAlsoAfterSaveAndLoad) {
    const int offices[] = {OFFICE_GOVERNOR,        OFFICE_ADMIRAL,  OFFICE_COMMODORE, OFFICE_VICEADMIRAL,
                           OFFICE_COLONEL,         OFFICE_COURTIER, OFFICE_SCIENTIST, OFFICE_GUARD,
                           OFFICE_CHANCELLOR,      OFFICE_DIPLOMAT, OFFICE_MARSHAL,   OFFICE_ADVISOR,
                           OFFICE_POLITICALOFFICER};
    std::vector<int> ids;
    for (int o : offices)
        for (int sex = 0; sex < 2; sex++) {
            const int id = courtTestOfficial(o);
            Personnel[id].sex = (int8_t)sex;
            ids.push_back(id);
        }
    std::vector<std::vector<std::string>> before;
    for (int id : ids) {
        before.push_back(layers(id));
        EXPECT_EQ(layers(id), before.back()) << "official " << id;
        EXPECT_GE(before.back().size(), 5u) << "official " << id; // face, features, eyes, uniform, hair at least
    }
    // Different looks give different people.
    EXPECT_NE(before[0], before[2]);

    const std::string file = dir.file("portraits.sav");
    ASSERT_EQ(gameSave(file.c_str()), 0);
    for (int id : ids) Personnel[id].look = 0;
    ASSERT_EQ(gameLoad(file.c_str()), 0);
    personnelPortraitResetForTests();
    for (size_t i = 0; i < ids.size(); i++) EXPECT_EQ(layers(ids[i]), before[i]) << "official " << ids[i];
}

// A draw takes one value of the running sequence and restarts the generator
// from it, whatever the official, so the game's sequence only depends on how
// many portraits were drawn; the recorded quads are the composed layers.
TEST_F(PortraitTest, EveryDrawTakesExactlyOneValue) {
    const int alive = courtTestOfficial(OFFICE_ADMIRAL);
    const int dead = courtTestOfficial(OFFICE_GOVERNOR);
    Personnel[dead].status = 0;
    for (int id : {alive, dead, -1, 0, (int)Personnel.size()}) {
        setRandomSeed(4242);
        setRandomSeed(randomDraw()); // one value taken, and the generator restarted from it
        const int expected = randomDraw();
        setRandomSeed(4242);
        renderfake::state().quads.clear();
        personnelDrawPortrait(id, 10, 20);
        easydrawFlush();
        EXPECT_EQ(randomDraw(), expected) << "official " << id;
        CPortraitComposition c;
        personnelComposePortrait(id, 255, c);
        EXPECT_EQ((int)renderfake::state().quads.size(), c.count) << "official " << id;
        for (const renderfake::Rect& r : renderfake::rects()) {
            EXPECT_EQ(r.w, 96);
            EXPECT_EQ(r.h, 96);
        }
    }
    // An id outside the list is no official: nothing is drawn for it.
    CPortraitComposition none;
    personnelComposePortrait(-1, 255, none);
    EXPECT_EQ(none.count, 0);
    // The dead get the translucent overlay on top.
    const std::vector<std::string> d = layers(dead);
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), "data/images/portrait/dead.png 255,255,255,150");
    EXPECT_FALSE(hasFile(layers(alive), "dead.png"));
}

// The hat and, for a woman, the hair tucked under it follow the head seat of
// a department; a vice admiral wears the admiral's hat over his own uniform.
TEST_F(PortraitTest, CourtierHatOnlyAtTheHeadOfADepartment) {
    const int head = courtTestCourtier(2, 1, 1);
    const int man = courtTestCourtier(3, 2, 1);
    const int woman = courtTestCourtier(4, 2, 1);
    Personnel[head].sex = 0;
    Personnel[man].sex = 0;
    Personnel[woman].sex = 1;
    EXPECT_TRUE(hasFile(layers(head), "hatcourtier"));
    EXPECT_FALSE(hasFile(layers(man), "hatcourtier"));
    const std::vector<std::string> before = layers(woman);
    EXPECT_FALSE(hasFile(before, "hatcourtier"));
    EXPECT_FALSE(hasFile(before, " hat.png"));
    std::swap(Game.courtmatrix[4][1], Game.courtmatrix[4][2]); // promoted
    const std::vector<std::string> after = layers(woman);
    EXPECT_TRUE(hasFile(after, "hatcourtier"));
    EXPECT_TRUE(hasFile(after, " hat.png"));
    // The tucked hair takes the number of the style it replaces.
    for (size_t i = 0; i < before.size(); i++)
        if (before[i].find("/hair") != std::string::npos) {
            const std::string style = before[i].substr(0, before[i].find(".png"));
            EXPECT_TRUE(hasFile(after, style + " hat.png"));
        }
    std::swap(Game.courtmatrix[4][1], Game.courtmatrix[4][2]);
    EXPECT_EQ(layers(woman), before);

    const int vice = courtTestOfficial(OFFICE_VICEADMIRAL);
    Personnel[vice].office = OFFICE_ADMIRAL; // promoted: both pictures follow the uniform
    EXPECT_TRUE(hasFile(layers(vice), "uniformviceadmiral"));
    EXPECT_TRUE(hasFile(layers(vice), "hatadmiral"));
}

// A set with no pictures of a kind skips that layer instead of asking for
// picture number 0; the other layers and the sequence are unchanged.
TEST_F(PortraitTest, ZeroCountsSkipTheirLayer) {
    const int id = courtTestOfficial(OFFICE_GOVERNOR);
    Personnel[id].sex = 0;
    initPersonnel();
    const std::vector<std::string> full = layers(id);
    for (int* count : {&PortraitLook[0].face, &PortraitLook[0].eyes, &PortraitLook[0].hair, &PortraitLook[0].uniform})
        *count = 0;
    const std::vector<std::string> some = layers(id);
    for (const char* kind : {"/face", "/eyes", "/hair", "/uniform"}) {
        EXPECT_TRUE(hasFile(full, kind)) << kind;
        EXPECT_FALSE(hasFile(some, kind)) << kind;
    }
    EXPECT_FALSE(hasFile(some, "0.png"));
    EXPECT_TRUE(hasFile(some, "/nose"));
}

// A colour picture 80 pixels wide gives 63 colours, read left to right from
// the top row, and one fatal-error line.
TEST_F(PortraitTest, WideColourTableIsCutTo63) {
    std::vector<fixture::Px> px;
    for (int y = 0; y < 3; y++)
        for (int x = 0; x < 80; x++)
            px.push_back(y == 0 ? fixture::Px{(unsigned char)x, 10, 200, 255} : fixture::Px{0, 0, 0, 255});
    ASSERT_TRUE(fixture::savePngRGBA("wide.png", 80, 3, px));
    CPortraitColor colors[64];
    int image = 0;
    Log.status = 0;
    EXPECT_EQ(personnelLoadColorTable("wide.png", colors, "initPersonnel: color table out of range!\n", &image), 63);
    EXPECT_GT(image, 0);
    EXPECT_EQ(Log.status, 3);
    for (int i : {0, 1, 62}) {
        EXPECT_EQ(colors[i].r, i);
        EXPECT_EQ(colors[i].g, 10);
        EXPECT_EQ(colors[i].b, 200);
    }
    Log.status = 0;
}

} // namespace
