// Shared set-up of the military tests: a fresh model with the catalogue, the
// nine fleets and their reserves, inside a temporary working directory.
#pragma once

#include "court/personnel_records.h"
#include "military/fleet.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/screenstate.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

inline void militaryResetModel(int playerplanets = 10) {
    modelfixture::reset();
    Owner[PLAYEROWNERID].numplanet = playerplanets;
    SELECTED_SQUADRON = 0;
    newgameMilitary1();
}

class MilitaryTest : public ModelTest {
protected:
    void SetUp() override { militaryResetModel(); }
};
