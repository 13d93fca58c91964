// Replays the saved-game fuzz corpus (inputs that found new paths in the
// reader, and any that once failed): each is refused with the game
// untouched, or loaded (perhaps without its damaged reports), and never faults.
#include "fuzz/fuzz_gameload_input.h"
#include "newgame/newgame.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

class SaveGameCorpus : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void SetUp() override { fuzzgameload::disableLoadHooks(); }
    void TearDown() override {
        // Restored whatever the test's outcome: later tests load with the rebuild.
        SAVEGAME_CLEARHOOK = newgameClearOnGameLoad;
        SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad;
        savefixture::reset();
    }
};

TEST_F(SaveGameCorpus, FuzzInputsAreRefusedOrLoadedCleanly) {
    std::vector<unsigned char> base = fuzzgameload::makeBase(dir.path());
    ASSERT_FALSE(base.empty());
    int inputs = 0;
    std::vector<unsigned char> before, after;
    savefixture::modelBytes(before);
    for (const auto& e :
         std::filesystem::directory_iterator(std::string(VELKARAN_SOURCE_DIR) + "/tests/model/gameload_corpus")) {
        if (!e.is_regular_file()) continue;
        std::string in = TempWorkDir::readFile(e.path().string());
        std::vector<unsigned char> file = fuzzgameload::decode((const uint8_t*)in.data(), in.size(), base);
        int r = gameLoadFromMemory(file.data(), file.size(), "corpus");
        EXPECT_TRUE(r == 0 || r == SAVEGAME_REPORTFAILED || (r >= -4 && r <= -1)) << e.path() << " gave " << r;
        savefixture::modelBytes(after);
        if (r != 0 && r != SAVEGAME_REPORTFAILED) {
            EXPECT_TRUE(before == after) << e.path();
        }
        before.swap(after);
        inputs++;
    }
    EXPECT_GT(inputs, 0);
}

} // namespace
