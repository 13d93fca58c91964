// Start-up definitions of initGame: settings, difficulty tables, content
// kinds, the resource colour table and the court factions.
#include "court/court.h"
#include "empire/research_records.h"
#include "engine/log.h"
#include "model/globals.h"
#include "model/planet.h"
#include "spine/gameinit.h"
#include "tests/support/testenv.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// A colour table w pixels wide and 2 high: the bottom row carries
// (i, 100, 200) at x = i, the top row black, so a read of the wrong row shows.
void writeColorTable(const char* path, int w) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(s, nullptr);
    for (int x = 0; x < w; x++) {
        unsigned char* top = (unsigned char*)s->pixels + x * 4;
        unsigned char* bottom = (unsigned char*)s->pixels + s->pitch + x * 4;
        top[0] = top[1] = top[2] = 0;
        top[3] = 255;
        bottom[0] = (unsigned char)x;
        bottom[1] = 100;
        bottom[2] = 200;
        bottom[3] = 255;
    }
    ASSERT_EQ(IMG_SavePNG(s, path), 0);
    SDL_FreeSurface(s);
}

} // namespace

TEST(ModelContent, InitGameDefinesTheKindsAndReadsSettings) {
    TempWorkDir dir(true); // data/ of the repository, no config.ini
    resetProgramRun();     // start-up's definitions (initGame) over a fresh program's run

    // No config.ini: the keyed switches read 0, autosave its default 5.
    EXPECT_EQ(Settings.showfps, 0);
    EXPECT_EQ(Settings.endturntriggersautobattle, 0);
    EXPECT_EQ(Settings.autosavefrequency, 5);
    // The shipped balance file holds every level: no multiplier reads 0.
    for (int k = 1; k <= 9; k++) {
        EXPECT_GT(Settings.scoremultiplier[k], 0.0f) << k;
        EXPECT_GT(Settings.relativedifficulty[k], 0.0f) << k;
    }
    EXPECT_FLOAT_EQ(Settings.scoremultiplier[4], 1.0f);

    EXPECT_EQ(BuildingKind[BUILD_CITYALIEN].name, "City (alien design)");
    EXPECT_STREQ(BuildingKind[BUILD_FACTORY].image, "data/images/building/factory.png");
    EXPECT_EQ(BuildingKind[8].name, "");

    EXPECT_EQ(Resource[3].status, 0);
    EXPECT_EQ(Resource[20].status, 1);
    EXPECT_EQ(Resource[20].type, 4);
    EXPECT_EQ(Resource[32].type, 5);
    EXPECT_EQ(Resource[22].name, "Mazram's Shard");
    EXPECT_EQ(Resource[5].image, "data/images/res/resT2.png");
    EXPECT_EQ(Resource[5].desc,
              "If you control at least one source of Tritanium your factories output increases by +5%.\nYou need "
              "only one source of this resource.");
    // The shipped colour table covers every defined resource.
    EXPECT_NE(Resource[32].r * 65536 + Resource[32].g * 256 + Resource[32].b, 255 * 65536 + 255 * 256 + 255);

    EXPECT_EQ(Product[4].image, "data/images/product/product4.png");
    EXPECT_EQ(Product[5].industry, 5);
    EXPECT_EQ(Product[6].status, 0);

    EXPECT_EQ(ProjectKind[13].status, 0);
    EXPECT_EQ(ProjectKind[13].name, "");
    EXPECT_EQ(ProjectKind[4].effecttype[0], TECHEFFECT_FOODUSAGE);
    EXPECT_EQ(ProjectKind[4].effectvalue[0], -10);
    EXPECT_EQ(ProjectKind[18].effecttype[0], TECHEFFECT_INDUSTRYBONUSOFFICE);
    EXPECT_EQ(ProjectKind[19].status, 0);

    EXPECT_EQ(ContractKind[3].company, 1);
    EXPECT_EQ(ContractKind[4].company, 2);
    EXPECT_EQ(ContractKind[6].effecttype[0], TECHEFFECT_HP);
    EXPECT_FLOAT_EQ(ContractKind[6].costmultiplier, 1.0f);
    EXPECT_EQ(ContractKind[7].status, 0);
    EXPECT_EQ(InstitutionKind[1].status, 0);

    EXPECT_STREQ(courtGetFactionName(5), "Genetechnologists");
    int status = Log.status;
    EXPECT_STREQ(courtGetFactionName(6), "ERROR");
    Log.status = status;
}

TEST(ModelContent, ColorTableRecolorsOnlyItsWidthFromTheBottomRow) {
    TempWorkDir dir;
    std::vector<CResource> backup(Resource, Resource + RESOURCE_NUM);
    for (CResource& r : Resource) r.r = r.g = r.b = 255;

    writeColorTable("table16.png", 16);
    resourceLoadColorTable("table16.png");
    for (int i = 0; i < 16; i++) {
        EXPECT_EQ(Resource[i].r, i) << i;
        EXPECT_EQ(Resource[i].g, 100) << i;
        EXPECT_EQ(Resource[i].b, 200) << i;
    }
    EXPECT_EQ(Resource[16].r, 255);
    EXPECT_EQ(Resource[20].g, 255);

    // Wider than 255: capped with a fatal-error line; resource 255 untouched.
    int status = Log.status;
    writeColorTable("table300.png", 300);
    resourceLoadColorTable("table300.png");
    EXPECT_EQ(Log.status, 3);
    EXPECT_EQ(Resource[254].r, 254);
    EXPECT_EQ(Resource[255].r, 255);
    EXPECT_EQ(Resource[255].g, 255);
    Log.status = status;

    std::copy(backup.begin(), backup.end(), Resource);
}
