// Shared set-up of the military tests: a fresh model with the catalogue, the
// nine fleets and their reserves, inside a temporary working directory.
#pragma once

#include "court/personnel_records.h"
#include "military/fleet.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

inline void militaryResetModel(int playerplanets = 10)
{
    Game = CGame();
    Gamerules = CGamerules();
    for (int o = 0; o < OWNER_HARD_NUM; o++) Owner[o] = COwner();
    OWNER_MAX = 30;
    OWNER_NUM = 31;
    Game.turn = 1;
    Game.currentera = 1;
    Owner[PLAYEROWNERID].numplanet = playerplanets;
    Personnel.clear();
    SELECTED_SQUADRON = 0;
    newgameMilitary1();
}

class MilitaryTest : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void SetUp() override { militaryResetModel(); }
};
