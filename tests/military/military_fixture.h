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

#include <vector>

inline void militaryResetModel(int playerplanets = 10) {
    modelfixture::reset();
    Owner[PLAYEROWNERID].numplanet = playerplanets;
    SELECTED_SQUADRON = 0;
    newgameMilitary1();
}

// Links militaries `order` as the whole list of `owner`, in that order, as a
// file may hold them.
inline void militaryRelinkOwner(int owner, const std::vector<int>& order) {
    COwner& w = Owner[owner];
    w.firstownermilitary = w.lastownermilitary = 0;
    for (int id : order) {
        Military[(size_t)id].nextownermilitary = 0;
        if (w.lastownermilitary)
            Military[(size_t)w.lastownermilitary].nextownermilitary = id;
        else
            w.firstownermilitary = id;
        w.lastownermilitary = id;
    }
}

// The list of `owner` as a walk from its first reads it.
inline std::vector<int> militaryOwnerList(int owner) {
    std::vector<int> list;
    for (int k = Owner[owner].firstownermilitary; militaryIsValidId(k) && list.size() < Military.size();
         k = Military[(size_t)k].nextownermilitary)
        list.push_back(k);
    return list;
}

class MilitaryTest : public ModelTest {
protected:
    void SetUp() override { militaryResetModel(); }
};
