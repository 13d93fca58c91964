// Shared set-up of the computer-player tests: the model fixture's clean model
// and row of planets, with the design catalogue and the fleets, and helpers
// for owners, units and reports.
#pragma once

#include "ai/ai.h"
#include "ai/attackplan.h"
#include "engine/engine.h"
#include "military/fleet.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

class AiTest : public ModelTest {
protected:
    static constexpr int PLANETS = 12;

    void SetUp() override {
        ModelTest::SetUp();
        Game.difficulty = 5;
        Game.relativedifficulty = 1.0f;
        Game.turn = 10;
        Game.setupmode = 0; // a running game
        modelfixture::galaxy(PLANETS);
        newgameMilitary1(); // the design catalogue, the fleets and the lists' dummies
        AIplan.clear();
        setRandomSeed(7);
    }
    void TearDown() override {
        AIplan.clear();
        ModelTest::TearDown();
    }

    static void lane(int a, int b) { modelfixture::lane(a, b); }
    // A chain of lanes a-b-c-...
    static void chain(std::initializer_list<int> ps) {
        int prev = 0;
        for (int p : ps) {
            if (prev) lane(prev, p);
            prev = p;
        }
    }
    static void own(int planet, int owner) {
        Planet[planet].owner = owner;
        Planet[planet].spaceowner = owner;
    }
    // A live, active, civilized race with reinforcements and the template of
    // the production designs.
    static void race(int o, int major = 1) {
        COwner& w = Owner[o];
        w.status = 1;
        w.isactive = 1;
        w.civilized = 1;
        w.hasreinforcements = 1;
        w.type = major ? OWNERTYPE_MAJORRACE : OWNERTYPE_MINORRACE;
        w.major = major ? 1 : 0;
        w.minor = major ? 0 : 1;
        snprintf(w.name, sizeof(w.name), "Race%d", o);
    }
    // A squadron of `owner` at `planet` with `ships` of the first race design.
    static int unit(int owner, int planet, int purpose = 0, int ships = 0) {
        int id = militaryCreate(0, planet, owner);
        Military[id].aiunitpurpose = (char)purpose;
        if (ships > 0) militaryAddForces(id, firstDesign(), ships, 0);
        return id;
    }
    static int firstDesign() { return shipdesignFind(-2, 10); }
    static int countReports(const std::string& title) {
        int n = 0;
        for (int i = 1; i <= ReportPage.numReport && i < CReportPage::REPORT_CAPACITY; i++)
            if (ReportPage.rep[i].title == title) n++;
        return n;
    }
    static int liveUnitsOf(int owner) {
        int n = 0;
        for (const CMilitary& m : Military)
            if (m.status > 0 && m.owner == owner) n++;
        return n;
    }
};
