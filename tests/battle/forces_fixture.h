// Small hand-made worlds for the fleet and battle tests: a clean model with
// the catalogue and the nine fleets, a line of planets joined by lanes, and
// helpers that put squadrons and defences on them.
#pragma once

#include "battle/battle.h"
#include "engine/engine.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/screenstate.h"
#include "tests/military/military_fixture.h"
#include "tests/support/model_fixture.h"

#include <string>

// Planets 1..n of the shared fixture's row, each joined to the next,
// explored and one turn from the shipyard; planet 1 is the player's capital.
inline void forcesLaneLine(int n) {
    for (int p = 1; p <= PLANET_MAX; p++) Planet[p] = CPlanet();
    modelfixture::galaxy(n, 100, 100);
    for (int p = 1; p <= n; p++) {
        Planet[p].exploration = 1;
        Planet[p].shipyardtraveltime = 1;
        if (p < n) modelfixture::lane(p, p + 1);
    }
    Planet[1].owner = Planet[1].spaceowner = PLAYEROWNERID;
    Game.capitalplanetid = 1;
}

// A clean model for the fleet and battle tests.
inline void forcesReset(int planets = 6) {
    Settings = CSettings();
    militaryResetModel();
    for (int o = 1; o < OWNER_NUM; o++) {
        Owner[o].status = 1;
        snprintf(Owner[o].name, sizeof(Owner[o].name), "Owner%d", o);
        Owner[o].armymorale = 100;
    }
    Owner[PLAYEROWNERID].hasrepair = 1;
    SELECTED_BATTLE = 0;
    forcesLaneLine(planets);
}

// A squadron of `owner` on `planet` holding `num` ships of `design`; the
// player's squadrons belong to fleet 1 and get ship records.
inline int forcesSquadron(int owner, int planet, int design, int num, int fleet = 1) {
    int id = owner == PLAYEROWNERID ? militaryCreate(fleet, planet, owner)
                                    : militaryCreateEx(0, planet, 1, MILTYPE_SQUADRON, owner);
    if (num > 0) militaryAddForces(id, design, num, SHIPORDER_ACTIVE);
    return id;
}

inline int forcesDefence(int owner, int planet, int design, int num) {
    int id = militaryCreateEx(0, planet, 1, MILTYPE_DEFENCE, owner);
    if (num > 0) militaryAddForces(id, design, num, SHIPORDER_ACTIVE);
    return id;
}

inline int forcesCountReports(const std::string& text) {
    int n = 0;
    for (int i = 1; i <= ReportPage.numReport; i++)
        if (ReportPage.rep[i].text == text) n++;
    return n;
}

class ForcesTest : public ModelTest {
protected:
    void SetUp() override {
        setRandomSeed(12345);
        forcesReset();
    }
};
