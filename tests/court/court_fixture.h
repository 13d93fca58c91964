// Set-up of the court tests: the shared clean model with a row of 20 planets,
// the nine fleets, the court's factions and fresh storylines; no officials and
// no audiences (officials' names come from the name lists under data/).
#pragma once

#include "court/audience.h"
#include "court/court.h"
#include "court/courtdepartments.h"
#include "court/personnel.h"
#include "court/storyline.h"
#include "court/storyline_records.h"
#include "empire/research_records.h"
#include "engine/engine.h"
#include "military/fleet.h"
#include "military/military.h"
#include "model/globals.h"
#include "tests/support/model_fixture.h"

#include <gtest/gtest.h>

inline void courtResetModel() {
    modelfixture::reset();
    modelfixture::galaxy(20);
    Settings = CSettings();
    OWNER_MAX = 30;
    OWNER_NUM = 31;
    Owner[PLAYEROWNERID].status = 1;
    Owner[PLAYEROWNERID].isactive = 1;
    SELECTED_AUDIENCE = 0;
    SELECTED_COURTIER = 0;
    AudienceTmp.clear();
    ResearchField.assign(6, CResearchField());
    initCourt();
    newgameMilitary1();
    audienceStorylineNewGame();
    setRandomSeed(7);
}

// A courtier of given statistics and faction, seated at [d][r] when d is not 0.
inline int courtTestCourtier(int d, int r, int faction, int competence = 6, int loyalty = 6, int corruption = 6) {
    const int id = personnelCreateRandomOfficial(OFFICE_COURTIER);
    CPersonnel& p = Personnel[id];
    p.faction = (uint8_t)faction;
    p.competence = competence;
    p.loyalty = loyalty;
    p.corruption = corruption;
    if (d) Game.courtmatrix[d][r] = Game.courtmatrixold[d][r] = id;
    return id;
}

// A living official of an office with given statistics.
inline int courtTestOfficial(int office, int competence = 6, int loyalty = 6, int corruption = 6) {
    const int id = personnelCreateRandomOfficial(office);
    Personnel[id].competence = competence;
    Personnel[id].loyalty = loyalty;
    Personnel[id].corruption = corruption;
    return id;
}

class CourtTest : public ::testing::Test {
protected:
    TempWorkDir dir{true};
    void SetUp() override { courtResetModel(); }
    void TearDown() override { modelfixture::reset(); }
};

// `records` of the player's squadrons (commodores) or fleets (admirals) after
// the dummy, record i naming official named(i): what a file of many posts holds.
template <class F>
void courtRecordsNaming(int office, int records, F named) {
    if (office == OFFICE_COMMODORE) {
        Military.resize(1);
        CMilitary m;
        m.status = 1, m.owner = PLAYEROWNERID, m.type = MILTYPE_SQUADRON;
        Military.insert(Military.end(), (size_t)records, m);
        for (int i = 1; i <= records; i++) Military[(size_t)i].officerid = named(i);
    } else {
        Fleet.resize(1);
        Fleet.insert(Fleet.end(), (size_t)records, CFleet());
        for (int i = 1; i <= records; i++) Fleet[(size_t)i].admiralid = named(i);
    }
}

// How many of those records name other than they should once every official
// but `kept` has left his post: named(i) where that is `kept`, else none.
template <class F>
int courtRecordsNamingOthersThan(int office, int records, F named, int kept) {
    int wrong = 0;
    for (int i = 1; i <= records; i++) {
        const int now = office == OFFICE_COMMODORE ? Military[(size_t)i].officerid : Fleet[(size_t)i].admiralid;
        wrong += now != (named(i) == kept ? kept : 0);
    }
    return wrong;
}
