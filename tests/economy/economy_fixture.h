// A small hand-made galaxy for the turn-step tests: a clean model with a few
// planets of the player and other owners, seeded generator, no officials, an
// empty military list with its dummy record.
#pragma once

#include "court/personnel_records.h"
#include "engine/engine.h"
#include "interface/report_records.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/reset.h"

#include <gtest/gtest.h>

#include <string>

class EconomyTest : public ::testing::Test {
protected:
    void SetUp() override {
        modelResetForNewGame();
        PLANET_MAX = 9;
        PLANET_NUM = 10;
        for (int p = 1; p < PLANET_NUM; p++) {
            CPlanet& pl = Planet[p];
            pl.status = 1;
            pl.land = 50;
            pl.developmentlevel = 1.0f;
            pl.qualitylife = 4;
            pl.commrange = 1;
            pl.x = p * 100;
            pl.y = 100;
        }
        for (int o = 1; o < OWNER_NUM; o++) {
            Owner[o].status = 1;
            Owner[o].isactive = 1;
            Owner[o].racepopmultiplier = 1.0f;
            Owner[o].racebirthratemultiplier = 1.0f;
            Owner[o].foodcoverage = 100;
        }
        Owner[PLAYEROWNERID].civilized = 1;
        Game.turn = 10;
        Game.poptax = 10;
        Game.currentera = 1;
        Game.capitalplanetid = 1;
        Personnel.assign(1, CPersonnel());
        Military.assign(1, CMilitary());
        Military[0].status = -99;
        Fleet.assign(1, CFleet());
        reportsClearAll();
        setRandomSeed(1);
    }
    void TearDown() override {
        Personnel.assign(1, CPersonnel());
        Military.clear();
        Fleet.clear();
        reportsClearAll();
        modelResetForNewGame();
        PLANET_MAX = 500;
        PLANET_NUM = 501;
    }

    static void own(int p, int owner, int pop) {
        Planet[p].owner = Planet[p].spaceowner = owner;
        PlanetOwner[p][owner == REBELOWNERID ? PLAYEROWNERID : owner].pop = pop;
    }
    static void lane(int a, int b) {
        int sa = 0, sb = 0;
        while (Planet[a].connect[sa]) sa++;
        while (Planet[b].connect[sb]) sb++;
        Planet[a].connect[sa] = b, Planet[a].connectstrength[sa] = 1;
        Planet[b].connect[sb] = a, Planet[b].connectstrength[sb] = 1;
    }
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
