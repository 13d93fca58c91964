// Shared set-up of the computer-player tests: a clean model in a scratch
// folder with the design catalogue, a line of planets 1..N at y 100 and
// helpers for lanes, owners, units and reports.
#pragma once

#include "ai/ai.h"
#include "ai/attackplan.h"
#include "engine/engine.h"
#include "interface/report_records.h"
#include "military/fleet.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/reset.h"
#include "tests/model/lane_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

class AiTest : public testing::Test {
protected:
    TempWorkDir dir{true};
    static constexpr int PLANETS = 12;

    void SetUp() override {
        modelResetForNewGame();
        Game.difficulty = 5;
        Game.relativedifficulty = 1.0f;
        Game.turn = 10;
        Game.currentera = 1;
        Game.setupmode = 0; // a running game
        PLANET_MAX = PLANETS;
        PLANET_NUM = PLANETS + 1;
        for (int p = 1; p < PLANET_NUM; p++) {
            Planet[p].status = 1;
            Planet[p].x = 100 * p;
            Planet[p].y = 100;
            snprintf(Planet[p].name, sizeof(Planet[p].name), "P%d", p);
        }
        newgameMilitary1();
        AIplan.clear();
        reportsClearAll();
        setRandomSeed(7);
    }
    void TearDown() override {
        AIplan.clear();
        Military.clear();
        MilitaryStack.clear();
        Fleet.clear();
        reportsClearAll();
    }

    static void lane(int a, int b) { EXPECT_TRUE(lanefixture::lane(a, b)) << "no free slot for " << a << "-" << b; }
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
