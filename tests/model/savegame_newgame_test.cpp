// A real 700-planet new game survives a save and a load, with the rebuild
// that follows a load, to the same bytes of every saved record.
#include "engine/engine.h"
#include "model/savegame.h"
#include "newgame/newgame.h"
#include "tests/model/savegame_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveGameNewGame, FullGalaxyLoadsBackToTheSameModel) {
    TempWorkDir dir(true); // data/ is the repository's: save elsewhere
    Game.difficulty = 4;
    Game.gamemode = 1;
    Settings.setup_galaxysize = 6;
    for (int i = 0; i < 5; i++) Gamerules.setup[i] = 0;
    setRandomSeed(31);
    newGame();
    ASSERT_EQ(PLANET_MAX, 700);

    ASSERT_EQ(gameSave("saves/full.sav"), 0);
    std::vector<unsigned char> saved = savefixture::modelBytes();
    const int lastmusic = Game.lastmusictype;
    // Scramble what a load must replace, so a missed section shows. The load
    // keeps the running game's music type as the last one played.
    savefixture::fill(120, 5);
    Game.musictype = lastmusic;
    ASSERT_EQ(gameLoad("saves/full.sav"), 0);
    std::vector<unsigned char> loaded = savefixture::modelBytes();
    ASSERT_EQ(saved.size(), loaded.size());
    int shown = 0;
    for (size_t i = 0; i < saved.size() && shown < 10; i++)
        if (saved[i] != loaded[i]) {
            ADD_FAILURE() << "model byte " << i << " differs";
            shown++;
            while (i + 1 < saved.size() && saved[i + 1] != loaded[i + 1]) i++;
        }
    savefixture::reset();
}

} // namespace
