// Small hand-made worlds for the fleet and battle tests: a clean model with
// the catalogue and the nine fleets, a line of planets joined by lanes, and
// helpers that put squadrons and defences on them.
#pragma once

#include "battle/battle.h"
#include "engine/engine.h"
#include "interface/report_records.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/reset.h"
#include "tests/military/military_fixture.h"

#include <string>

// Planets 1..n at (100 i, 1000), each joined to the next; planet 1 is the
// player's capital, the others are unowned and explored.
inline void forcesLaneLine(int n)
{
    PLANET_MAX = n;
    PLANET_NUM = n + 1;
    for (int p = 1; p <= n; p++) {
        CPlanet& pl = Planet[p];
        pl.status = 1;
        pl.x = 100 * p;
        pl.y = 1000;
        pl.exploration = 1;
        pl.shipyardtraveltime = 1;
        snprintf(pl.name, sizeof(pl.name), "P%d", p);
        int slot = 0;
        if (p > 1) {
            pl.connect[slot] = p - 1;
            pl.connectstrength[slot++] = 1;
        }
        if (p < n) {
            pl.connect[slot] = p + 1;
            pl.connectstrength[slot++] = 1;
        }
    }
    Planet[1].owner = Planet[1].spaceowner = PLAYEROWNERID;
    Game.capitalplanetid = 1;
}

// A clean model for the fleet and battle tests.
inline void forcesReset(int planets = 6)
{
    modelResetForNewGame();
    reportsClearAll();
    Settings = CSettings();
    militaryResetModel();
    for (int o = 1; o < OWNER_NUM; o++) {
        Owner[o].status = 1;
        snprintf(Owner[o].name, sizeof(Owner[o].name), "Owner%d", o);
        Owner[o].armymorale = 100;
    }
    Owner[PLAYEROWNERID].hasrepair = 1;
    Battle.clear();
    BattleSide.clear();
    BattleResult.clear();
    SELECTED_BATTLE = 0;
    forcesLaneLine(planets);
}

// A squadron of `owner` on `planet` holding `num` ships of `design`; the
// player's squadrons belong to fleet 1 and get ship records.
inline int forcesSquadron(int owner, int planet, int design, int num, int fleet = 1)
{
    int id = owner == PLAYEROWNERID ? militaryCreate(fleet, planet, owner)
                                    : militaryCreateEx(0, planet, 1, MILTYPE_SQUADRON, owner);
    if (num > 0) militaryAddForces(id, design, num, SHIPORDER_ACTIVE);
    return id;
}

inline int forcesDefence(int owner, int planet, int design, int num)
{
    int id = militaryCreateEx(0, planet, 1, MILTYPE_DEFENCE, owner);
    if (num > 0) militaryAddForces(id, design, num, SHIPORDER_ACTIVE);
    return id;
}

inline int forcesCountReports(const std::string& text)
{
    int n = 0;
    for (int i = 1; i <= ReportPage.numReport; i++)
        if (ReportPage.rep[i].text == text) n++;
    return n;
}

class ForcesTest : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void SetUp() override
    {
        setRandomSeed(12345);
        forcesReset();
    }
};
