// The file-name lookup of the image registry: always the lowest id among
// ids 1..highestimageidused holding the name, however slots were registered,
// renamed or reserved in between.
#include "engine/easydraw.h"
#include "engine/log.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {
class ImageLookupTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    void SetUp() override {
        sys_DebugResetForTests();
        renderfake::install();
        EasyDrawSystem.preloadmode = 0; // register only: no file is decoded
    }
    void TearDown() override { renderfake::uninstall(); }
};
} // namespace

TEST_F(ImageLookupTest, LowestIdHoldingTheNameAcrossRenamesAndReservations) {
    // A slot loaded by id above highestimageidused is not seen by name.
    ASSERT_EQ(easydrawLoadBMP(10, "x.bmp"), 1);
    EXPECT_EQ(gGetImageIdFromFilename("x.bmp"), 1);
    EXPECT_EQ(gGetImageIdFromFilename("a.bmp"), 2);
    EXPECT_EQ(gGetImageIdFromFilename("x.bmp"), 1);

    // Re-registering slot 2 under another name moves the name with it.
    ASSERT_EQ(easydrawLoadBMP(2, "b.bmp"), 1);
    EXPECT_EQ(gGetImageIdFromFilename("b.bmp"), 2);
    EXPECT_EQ(gGetImageIdFromFilename("a.bmp"), 3);

    // Reserving up to 12 brings slot 10 into view; the lower slot still wins
    // until it is renamed.
    EXPECT_EQ(gReserveIdRange(11, 12), 1);
    EXPECT_EQ(gGetImageIdFromFilename("x.bmp"), 1);
    ASSERT_EQ(easydrawLoadBMP(1, "y.bmp"), 1);
    EXPECT_EQ(gGetImageIdFromFilename("x.bmp"), 10);
    EXPECT_EQ(gGetImageIdFromFilename("y.bmp"), 1);
    EXPECT_EQ(gGetImageIdFromFilename("new.bmp"), 4);

    // A fresh registry forgets every name.
    easydraw_internal_resetRegistryForTests();
    EXPECT_EQ(gGetImageIdFromFilename("y.bmp"), 1);
    EXPECT_EQ(gGetImageIdFromFilename("x.bmp"), 2);
}
