// The shared model fixture: a scratch working folder linked to the game's
// data, a clean model (every table as a new game starts it, every list empty
// but for its dummy), and a small galaxy of planets on a row, named, with the
// lanes a test lays.
#pragma once

#include "battle/battle_records.h"
#include "court/audience_records.h"
#include "court/personnel_records.h"
#include "court/storyline_records.h"
#include "empire/research_records.h"
#include "interface/screenmodes.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "model/textcopy.h"
#include "tests/model/lane_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace modelfixture {

// A clean model with no planets and the new-game choices of a fresh program;
// Military and MilitaryStack hold their dummy.
inline void reset() {
    resetGameState();
    resetNewGameChoices();
    PLANET_MAX = 0;
    PLANET_NUM = 1;
    Game.turn = 1;
    Game.currentera = 1;
    Military.assign(1, CMilitary());
    Military[0].status = -99;
    MilitaryStack.assign(1, CMilitaryStack());
    MilitaryStack[0].status = -99;
    B_MODE = BS_MODE = BSS_MODE = 0; // no battle on screen: the end of turn refuses to run under one
}

// Planets 1..n in use, in a row `spacing` map units apart from (x0, y0), named
// "Planet 1".. "Planet n"; unexplored and ownerless. No lanes: lay them with
// lane(a, b).
inline void galaxy(int n, int spacing = 100, int x0 = 1000, int y0 = 1000) {
    if (n < 1) n = 1;
    if (n > PLANET_HARD_MAX) n = PLANET_HARD_MAX;
    PLANET_MAX = n;
    PLANET_NUM = n + 1;
    for (int p = 1; p <= n; p++) {
        CPlanet& pl = Planet[p];
        pl.status = 1;
        pl.x = x0 + spacing * (p - 1);
        pl.y = y0;
        char name[32];
        snprintf(name, sizeof name, "Planet %d", p);
        modelCopyText(pl.name, sizeof pl.name, name);
    }
}

// The lane a-b on both sides (fails the test when a side is full).
inline void lane(int a, int b, int strength = 1) {
    EXPECT_TRUE(lanefixture::lane(a, b, strength)) << "no free slot for " << a << "-" << b;
}

} // namespace modelfixture

// Tests on the model: each starts in its own scratch folder with a clean model.
class ModelTest : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void SetUp() override { modelfixture::reset(); }
    void TearDown() override { modelfixture::reset(); }
};
