// Shared set-up of the empire tests: a clean model with the ship catalogue,
// the edict tables and a fresh research table, inside a scratch folder.
#pragma once

#include "empire/edict.h"
#include "empire/research.h"
#include "empire/research_records.h"
#include "engine/engine.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/report_records.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

inline void empireResetModel() {
    modelfixture::reset();
    Settings = CSettings();
    Game.setup = CGameSetup(); // no set-up perks unless a test chooses them
    Gamerules.researchcostmultiplier = 10.0f;
    Owner[PLAYEROWNERID].armybasemorale = 100;
    Game.poptax = 5;
    for (int d = 1; d <= 6; d++) Game.department[d].competence = 6.0f; // a neutral court
    newgameShipDesign();
    newgameEdict();
    setRandomSeed(1);
    newgameResearch();
}

// Index of the last report whose title is `title`, 0 when none.
inline int empireFindReport(const char* title) {
    int found = 0;
    for (int i = 1; i <= ReportPage.numReport; i++)
        if (ReportPage.rep[i].title == title) found = i;
    return found;
}

// The technology of a field at a level with the lowest id.
inline int empireTech(int field, int level) {
    for (int id = 1; id < (int)Research.size(); id++)
        if (Research[(size_t)id].available && Research[(size_t)id].field == field &&
            Research[(size_t)id].level == level)
            return id;
    return 0;
}

class EmpireTest : public ModelTest {
protected:
    // Tests define projects and contracts of their own; the kinds the game
    // defined are given back afterwards.
    std::vector<CProjectKind> projects{ProjectKind, ProjectKind + PROJECT_MAX + 1};
    std::vector<CContractKind> contracts{ContractKind, ContractKind + CONTRACT_MAX + 1};
    void SetUp() override { empireResetModel(); }
    void TearDown() override {
        std::copy(projects.begin(), projects.end(), ProjectKind);
        std::copy(contracts.begin(), contracts.end(), ContractKind);
        ModelTest::TearDown();
    }
};
