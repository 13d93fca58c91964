// A small hand-made galaxy for the turn-step tests on the shared model
// fixture: nine planets in a row, live owners, seeded generator, no officials.
#pragma once

#include "engine/engine.h"
#include "model/planet.h"
#include "tests/support/model_fixture.h"

#include <string>

// Planets 1..9 in a row, in use, land 50, development 1, life quality 4, in
// the nearest communication band; owners 1..30 live and active with racial
// multipliers 1 and full food; the player civilized; turn 10, tax 10, era 1.
class EconomyTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        modelfixture::galaxy(9);
        for (int p = 1; p < PLANET_NUM; p++) {
            CPlanet& pl = Planet[p];
            pl.land = 50;
            pl.developmentlevel = 1.0f;
            pl.qualitylife = 4;
            pl.commrange = 1;
        }
        for (int o = 1; o < OWNER_NUM; o++) {
            Owner[o].status = 1;
            Owner[o].isactive = 1;
            Owner[o].racepopmultiplier = 1.0f;
            Owner[o].racebirthratemultiplier = 1.0f;
            Owner[o].foodcoverage = 100;
        }
        Owner[PLAYEROWNERID].civilized = 1;
        // A new game keeps the set-up choices; the tests start without them, in play.
        for (int32_t& perk : Game.setup.perk) perk = 0;
        Game.setupmode = 0;
        Game.turn = 10;
        Game.poptax = 10;
        Game.capitalplanetid = 1;
        Personnel.assign(1, CPersonnel());
        setRandomSeed(1);
    }

    static void own(int p, int owner, int pop) {
        Planet[p].owner = Planet[p].spaceowner = owner;
        PlanetOwner[p][owner == REBELOWNERID ? PLAYEROWNERID : owner].pop = pop;
    }
    static void lane(int a, int b) { modelfixture::lane(a, b); }
    static int governor(int p, int competence, int loyalty, int appointed) {
        CPersonnel o;
        o.status = 1;
        o.office = OFFICE_GOVERNOR;
        o.planet = p;
        o.competence = competence;
        o.loyalty = loyalty;
        o.turnappointed = appointed;
        Personnel.push_back(o);
        Planet[p].governorid = (int)Personnel.size() - 1;
        return Planet[p].governorid;
    }
    // Number of reports with this title.
    static int reports(const std::string& title) {
        int n = 0;
        for (int i = 1; i <= ReportPage.numReport; i++) n += ReportPage.rep[i].title == title;
        return n;
    }
};
