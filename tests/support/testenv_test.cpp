// The test working folder itself: the game's data is readable, and what a
// test's run writes under data/tmp stays in the temporary folder.
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

TEST(TempWorkDir, LinkedDataKeepsTheScratchFolderOutOfTheRepository) {
    TempWorkDir dir(true);
    EXPECT_TRUE(fs::exists("data/owner.ini"));
    EXPECT_FALSE(fs::exists("data/tmp"));
    fs::create_directories("data/tmp"); // as the star-map generator's mirror does
    TempWorkDir::writeFile("data/tmp/probe.txt", "x");
    const std::string real = fs::canonical("data/tmp/probe.txt").string();
    EXPECT_EQ(real.rfind(fs::canonical(dir.path()).string() + "/", 0), 0u) << real;
}
