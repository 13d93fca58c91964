// libFuzzer target for the saved-game reader: any bytes, loaded as a saved
// game, must be refused, or loaded, rebuilt and played for a few turns
// without a fault (built with `make fuzz`).
#include "fuzz/fuzz_gameload_input.h"
#include "tests/support/testenv.h"
#include "tests/support/wholegame.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

static std::vector<unsigned char> BASE;
// End turns played after each load that succeeds.
static const int FUZZ_TURNS = 3;
static char SCRATCH[] = "/tmp/velkaran-fuzz-XXXXXX";

// A run that ends normally takes its scratch folder with it; a crash keeps
// it for a look.
static void removeScratch() {
    std::error_code ec;
    std::filesystem::remove_all(SCRATCH, ec);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Work in a scratch folder: the load writes logs.txt and reads data/.
    const char* dir = mkdtemp(SCRATCH);
    if (!dir || chdir(dir) != 0) abort();
    atexit(removeScratch);
    // Every refused file writes a trace line; keep millions of them off the disk.
    if (symlink("/dev/null", "logs.txt") != 0) abort();
    TempWorkDir::linkRepositoryData();
    BASE = fuzzgameload::makeBase(dir);
    if (BASE.empty()) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<unsigned char> file = fuzzgameload::decode(data, size, BASE);
    int r = gameLoadFromMemory(file.data(), file.size(), "fuzz");
    if (r != 0 && r != -1 && r != -2 && r != -3 && r != -4 && r != -9) abort();
    // A game that loaded is a game the player can play on.
    if (r == 0 || r == -9)
        for (int t = 0; t < FUZZ_TURNS; t++)
            if (wholegame::playTurn() != 0) break;
    return 0;
}
