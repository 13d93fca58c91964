// Shared set-up of the empire tests: a clean model with the ship catalogue,
// the edict tables and a fresh research table, inside a scratch folder.
#pragma once

#include "empire/edict.h"
#include "empire/research.h"
#include "empire/research_records.h"
#include "engine/engine.h"
#include "interface/report_records.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

inline void empireResetModel() {
    Game = CGame();
    Gamerules = CGamerules();
    Settings = CSettings();
    for (int o = 0; o < OWNER_HARD_NUM; o++) Owner[o] = COwner();
    for (int i = 0; i <= PROJECT_MAX; i++) ProjectKind[i] = CProjectKind();
    for (int i = 0; i <= CONTRACT_MAX; i++) ContractKind[i] = CContractKind();
    OWNER_MAX = 30;
    OWNER_NUM = 31;
    Gamerules.researchcostmultiplier = 10.0f;
    Owner[PLAYEROWNERID].armybasemorale = 100;
    Game.poptax = 5;
    for (int d = 1; d <= 6; d++) Game.department[d].competence = 6.0f; // a neutral court
    newgameShipDesign();
    newgameEdict();
    setRandomSeed(1);
    newgameResearch();
    reportsClearAll();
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
        if (Research[(size_t)id].available && Research[(size_t)id].field == field && Research[(size_t)id].level == level)
            return id;
    return 0;
}

class EmpireTest : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void SetUp() override { empireResetModel(); }
};
