// The event catalogue: for each kind of event, the options offered, the
// default, and the effects the chosen option records (texts are not pinned).
#include "tests/court/court_fixture.h"

#include "court/audience.h"
#include "engine/log.h"
#include "model/planet.h"

#include <functional>
#include <string>

namespace {

using AudienceEventsTest = CourtTest;

// The visiting race of the diplomacy, espionage and ambassador events.
const int RACE = 7;

// One event: type, subtype and number with aux are queued as they stand; ids is the list of
// offered option ids, def the option scheduling selects, choose the option then picked.
struct Case {
    const char* name;
    int type, subtype, number;
    int aux[5];
    // The check compares codes with zero slots left out, in slot order.
    std::function<int()> setup; // returns the visiting official
    std::vector<int> ids;
    int def;
    int choose;
    std::vector<int> fx;     // codes recorded for the chosen option
    std::vector<int> uncond; // unconditional codes
};

// The official of events that need no particular visitor.
int chancellor() { return audienceFindSpecialOfficial(OFFICE_CHANCELLOR); }

// Activates and names n major races from owner 4 on; the focus events list options for them.
int majors(int n) {
    for (int o = 4; o < 4 + n; o++) {
        Owner[o].status = Owner[o].isactive = Owner[o].major = 1;
        snprintf(Owner[o].name, sizeof(Owner[o].name), "Race %d", o);
    }
    return chancellor();
}

// An admiral of fleet 1 without a political officer; choosing option 2 records code 52, the
// political officer.
int admiral() {
    const int a = courtTestOfficial(OFFICE_ADMIRAL);
    Personnel[a].fleet = 1;
    Fleet[1].admiralid = a;
    Fleet[1].haspoliticalofficer = 0;
    return a;
}

// A governor of planet 3; when exiled, the planet belongs to owner 9. Corruption 6 drops option 2,
// corruption 7 keeps it.
int governor(int corruption, bool exiled) {
    const int g = personnelCreateRandomGovernor(3);
    Personnel[g].corruption = corruption;
    Planet[3].owner = exiled ? 9 : PLAYEROWNERID;
    return g;
}

// Activates project kinds 1 to n and marks project 2 approved; the designer is the visitor.
int projects(int n) {
    for (int p = 1; p <= n; p++) {
        ProjectKind[p].status = 1;
        ProjectKind[p].name = "Project " + std::to_string(p);
    }
    Game.project[2] = 1; // approved: never offered
    return audienceFindSpecialOfficial(OFFICE_DESIGNER);
}

// Offered option ids in ascending order, from the options whose status is 1.
std::vector<int> offeredIds() {
    std::vector<int> ids;
    for (int i = 1; i <= AUDIENCE_OPTION_MAX; i++)
        if (AudienceTmp.AudienceOption[i].status == 1) ids.push_back(i);
    return ids;
}

// The codes of three effect slots, in slot order, with empty slots (0) left out.
std::vector<int> codes(const int32_t* slots) {
    std::vector<int> v;
    for (int s = 0; s < 3; s++)
        if (slots[s]) v.push_back(slots[s]);
    return v;
}

const std::vector<Case>& cases() {
    // clang-format off
    static const std::vector<Case> C = {
        {"admiral", 1, 0, 0, {}, admiral, {1, 2, 3}, 1, 3, {51, 53}, {}},
        {"admiral installs a political officer", 1, 0, 0, {}, admiral, {1, 2, 3}, 1, 2, {52}, {}},
        {"summoned admiral", 14, 0, 0, {}, admiral, {1, 2, 3}, 1, 1, {49}, {}},
        {"honest governor in exile", 1, 0, 0, {}, [] { return governor(6, true); }, {1, 3}, 1, 3, {48}, {}},
        {"corrupt governor", 1, 0, 0, {}, [] { return governor(7, false); }, {1, 2, 3}, 1, 2, {49, 50}, {}},
        {"other official", 1, 0, 0, {}, chancellor, {1}, 1, 1, {49}, {}},
        {"coronation", 2, 1, 0, {}, chancellor, {1, 2}, 0, 1, {1}, {}},
        {"two factions", 6, 100, 0, {}, chancellor, {1, 2, 3}, 3, 3, {4, 5}, {}},
        {"faction stealing", 6, 101, 2, {}, chancellor, {1, 2, 3}, 1, 3, {57, 55, 60}, {}},
        {"speech", 6, 102, 0, {}, chancellor, {1, 2, 3}, 0, 2, {59}, {}},
        {"wisdom", 6, 103, 0, {}, chancellor, {1, 2, 3, 4, 5}, 1, 5, {54, 55}, {}},
        {"project", 9, 0, 0, {}, [] { return projects(10); }, {1, 2, 3, 4, 5, 6, 7, 8}, 0, 1, {6}, {}},
        {"contract", 10, 0, 5, {}, chancellor, {1, 2, 3}, 0, 3, {4, 8}, {}},
        {"diplomatic focus", 11, 1, 0, {}, [] { return majors(5); }, {1, 2, 3, 4, 5}, 0, 5, {10}, {}},
        {"military focus", 11, 2, 0, {}, [] { return majors(7); }, {1, 2, 3, 4, 5, 6}, 0, 6, {11}, {}},
        {"new era", 11, 3, 0, {}, chancellor, {1, 2, 9}, 0, 9, {20}, {}},
        {"strategic weapons", 11, 4, 0, {}, chancellor, {1, 2, 3}, 1, 3, {12, 12, 4}, {}},
        {"envoy, new truce affordable", 12, 250, RACE, {},
         [] {
             // Exactly the 50 the new truce costs, so option 3 appears; the next case, without it,
             // offers 1 and 2 only.
             Owner[RACE].diplomaticinfluence = 50;
             return chancellor();
         },
         {1, 2, 3}, 1, 3, {18, 21}, {18}},
        {"envoy, no influence", 12, 250, RACE, {}, chancellor, {1, 2}, 1, 2, {66}, {18}},
        {"opportunity, aux 7 under truce", 12, 100, RACE, {7, 1, 2, 0, 0},
         [] {
             // An existing truce takes options 6 and 7 away from aux 7.
             Diplomacy[RACE][PLAYEROWNERID].truce = 1;
             return chancellor();
         },
         {1, 2}, 0, 2, {15}, {}},
        {"opportunity, aux 7", 12, 100, RACE, {7, 1, 6, 0, 0}, chancellor, {1, 6, 7}, 0, 7, {18, 4}, {}},
        {"opportunity, consul", 12, 100, RACE, {3, 8, 6, 0, 0}, chancellor, {3, 6, 8}, 0, 6, {66, 15}, {}},
        {"espionage, all set", 13, 300, RACE, {},
         [] {
             // All four espionage kinds already set, so options 1 to 4 are gone.
             for (int k = 1; k <= 4; k++) Owner[RACE].espionageeffect[k] = 1;
             return chancellor();
         },
         {10, 11, 12}, 0, 10, {16, 4}, {}},
        {"espionage", 13, 300, RACE, {}, chancellor, {1, 2, 3, 4, 10, 11, 12}, 0, 2, {27, 4}, {}},
        {"governors' review", 15, 100, 0, {}, chancellor, {1, 2, 3, 5, 6}, 1, 6, {53}, {}},
        {"officers' review", 15, 200, 0, {}, chancellor, {1, 2, 3, 4, 5}, 1, 5, {53}, {}},
        {"ambassador, minor, rich", 21, 252, RACE, {},
         [] {
             // A minor with 60 influence is offered the truce as option 4.
             Owner[RACE].minor = 1;
             Owner[RACE].diplomaticinfluence = 60;
             return chancellor();
         },
         {1, 2, 3, 4}, 1, 4, {18, 21}, {}},
        {"ambassador, major, poor", 21, 251, RACE, {},
         [] {
             // A major with no influence gets options 1 and 2 only.
             Owner[RACE].major = 1;
             return chancellor();
         },
         {1, 2}, 1, 2, {21, 4}, {}},
        {"tip", 23, 0, 3, {}, chancellor, {1}, 1, 1, {}, {}},
        {"unknown tip", 22, 0, 9, {}, chancellor, {1}, 1, 1, {}, {}},
        {"archaeology", 24, 0, 2, {}, chancellor, {1, 2, 3}, 1, 2, {4}, {}},
        {"archaeology with the rifts", 24, 0, 3, {},
         [] {
             // The perk plus an active storyline 1 add option 9, which records code 44.
             Game.empireperk[EMPIREPERK_ARCHAEOLOGISTSCANPROGRESSSTORYLINE] = 1;
             Storyline[1].status = 1;
             return chancellor();
         },
         {1, 2, 3, 9}, 1, 9, {44}, {}},
        {"poisoned", 25, 1, 1, {}, chancellor, {1, 2, 3}, 1, 1, {68}, {40}},
        {"almost poisoned", 25, 1, 0, {}, chancellor, {1, 2, 3}, 3, 3, {41}, {}},
        {"bomb", 25, 2, 1, {}, chancellor, {1, 2}, 0, 2, {67}, {42}},
        {"bomb prevented", 25, 2, 0, {}, chancellor, {1}, 1, 1, {}, {}},
        {"assassin, cheap healing", 25, 10, 1, {1, 6, 0, 0, 0}, chancellor, {1, 2}, 1, 1, {4}, {}},
        {"assassin caught", 25, 10, 0, {}, chancellor, {1}, 1, 1, {}, {}},
        {"defense good", 16, 101, -1, {0, 0, 0, 0, 0}, chancellor, {1, 2, 3}, 0, 2, {53, 4}, {}},
        {"defense drunken", 16, 200, -2, {}, chancellor, {1, 2}, 1, 1, {53, 53}, {4}},
        {"defense missing equipment", 16, 202, -2, {}, chancellor, {1, 2, 3}, 1, 3, {53, 53}, {}},
        {"treasury good", 17, 100, -1, {}, chancellor, {1, 2, 3, 5}, 0, 2, {24}, {}},
        {"treasury good, other variants", 17, 102, -1, {1, 1, 1, 1, 1}, chancellor, {1, 2, 3, 5}, 0, 2, {28, 29}, {}},
        {"treasury bad", 17, 201, -2, {}, chancellor, {1, 2, 3}, 1, 2, {53, 4}, {4}},
        {"justice good", 18, 100, -1, {}, chancellor, {1, 2, 3, 4}, 0, 2, {53, 53, 53}, {}},
        {"justice good, merciful to the loyal", 18, 100, -1, {1, 1, 1, 0, 0}, chancellor, {1, 2, 3, 4, 5}, 0, 5,
         {53}, {}},
        {"justice bad", 18, 200, -2, {1, 0, 0, 0, 0}, chancellor, {1, 2, 5}, 1, 2, {53, 53, 67}, {}},
        {"internal good, conspiracy", 19, 100, -1, {0, 0, 0, 1, 0}, chancellor, {1, 2, 3, 4}, 0, 4, {44}, {}},
        {"internal good, conspiracy over", 19, 100, -1, {0, 0, 0, 1, 0},
         [] {
             // Stage 999 takes away option 4, the conspiracy one.
             Storyline[2].stage = 999;
             return chancellor();
         },
         {1, 2, 3}, 0, 3, {53, 53}, {}},
        {"internal bad", 19, 201, -2, {}, chancellor, {1, 2}, 2, 2, {53}, {}},
        {"foreign good", 20, 100, -1, {}, chancellor, {1, 2, 3, 4}, 0, 3, {25, 26}, {}},
        {"foreign good, every variant", 20, 100, -1, {1, 1, 1, 1, 1}, chancellor, {1, 2, 3, 4, 5, 6}, 0, 5,
         {5, 25, 26}, {}},
        {"foreign bad", 20, 202, -2, {1, 1, 0, 0, 0}, chancellor, {1, 2, 3, 4}, 2, 3, {5, 67}, {}},
        {"nothing: type 3", 3, 0, 0, {}, chancellor, {}, 0, 1, {}, {}},
        {"nothing: type 8", 8, 0, 0, {}, chancellor, {}, 0, 1, {}, {}},
        {"nothing: storyline 3", 5, 3, 1, {}, chancellor, {}, 0, 1, {}, {}},
        {"nothing: department subtype 150", 17, 150, 0, {}, chancellor, {}, 0, 1, {}, {}},
    };
    // clang-format on
    return C;
}

// The project table is content the other tests share: it is put back as it was.
class AudienceEventsTable : public AudienceEventsTest {
protected:
    // A copy of entries 0 to PROJECT_MAX, taken before projects() writes into the table.
    std::vector<CProjectKind> saved{ProjectKind, ProjectKind + PROJECT_MAX + 1};
    void TearDown() override { std::copy(saved.begin(), saved.end(), ProjectKind); }
};

// Scheduling only sets the default and the unconditional codes, with option slots empty; display
// then builds the offered list, and choosing records the option's codes.
TEST_F(AudienceEventsTable, CatalogueTable) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // A fresh model for each case, so the queued event is audience 1.
        courtResetModel();
        const int official = c.setup();
        audienceAddToQueueEx(c.type, c.subtype, c.number, official, c.aux[0], c.aux[1], c.aux[2], c.aux[3], c.aux[4]);
        audienceDefineForScheduling(1);
        CAudience& a = Audience[1];
        EXPECT_EQ(a.selectedoption, c.def);
        EXPECT_TRUE(codes(a.effectoption).empty());
        EXPECT_EQ(codes(a.effect), c.uncond);
        audienceDefineForDisplay(1);
        EXPECT_EQ(offeredIds(), c.ids);
        audienceChooseOption(1, c.choose);
        EXPECT_EQ(codes(a.effectoption), c.fx);
        // Clears the selection so the next case starts with none.
        SELECTED_AUDIENCE = 0;
    }
}

// Every option of every event recorded within its three slots.
TEST_F(AudienceEventsTable, EveryOptionFitsItsSlots) {
    // Each offered option is chosen in turn on one audience, so every one must fit its three
    // slots.
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        courtResetModel();
        const int official = c.setup();
        audienceAddToQueueEx(c.type, c.subtype, c.number, official, c.aux[0], c.aux[1], c.aux[2], c.aux[3], c.aux[4]);
        audienceDefineForDisplay(1);
        const std::vector<int> ids = offeredIds();
        // Zeroed before the choices, so any status they set fails the check at the end.
        Log.status = 0;
        for (int id : ids) {
            audienceChooseOption(1, id);
            EXPECT_FALSE(AudienceTmp.AudienceOption[id].text.empty());
            EXPECT_FALSE(AudienceTmp.AudienceOption[id].tooltip.empty()) << id;
        }
        // An empty headline is allowed only when nothing is offered, as in the "nothing" cases.
        EXPECT_FALSE(AudienceTmp.headline.empty() && !ids.empty());
        EXPECT_EQ(Log.status, 0);
        SELECTED_AUDIENCE = 0;
    }
}

TEST_F(AudienceEventsTest, TextsFollowTheState) {
    const int g = governor(6, true);
    // An exiled governor's visit, an unknown tip and tip 3 are audiences 1 to 3.
    audienceAddToQueue(AUDIENCETYPE_VISIT, 0, 0, g);
    audienceAddToQueue(AUDIENCETYPE_TIP, 0, 9, chancellor());
    audienceAddToQueue(AUDIENCETYPE_TIP, 0, 3, chancellor());
    audienceDefineForDisplay(1);
    EXPECT_NE(AudienceTmp.text.find("exile"), std::string::npos);
    audienceDefineForDisplay(2);
    // Tip 9 has no entry and shows this fixed text.
    EXPECT_EQ(AudienceTmp.text, "No tip found (#9).");
    audienceDefineForDisplay(3);
    EXPECT_NE(AudienceTmp.text.find("20% influence"), std::string::npos);
    // The percent sign is shown once; no "%%" from the format string may remain.
    EXPECT_EQ(AudienceTmp.text.find("%%"), std::string::npos);
    // With the immunity setup perk, the assassination is queued as audience 4.
    Game.setup.perk[SETUPPERK_IMMUNITY_ID] = 1;
    audienceAddToQueue(AUDIENCETYPE_ASSASSINATION, 1, 1, chancellor());
    audienceDefineForScheduling(4);
    // The first parameter of its first unconditional effect is 10.
    EXPECT_EQ(Audience[4].effectparam[0][0], 10);
    SELECTED_AUDIENCE = 0;
}

} // namespace
