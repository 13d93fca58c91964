// The audience queue, the recording protocol, the audience day's scheduling
// and the resolution.
#include "tests/court/court_fixture.h"

#include "court/audience.h"
#include "court/audienceday.h"
#include "economy/endturn.h"
#include "empire/victory.h"
#include "engine/log.h"
#include "model/savefields.h"
#include "model/savegame.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

using AudienceTest = CourtTest;

int queue(int type, int subtype, int number, int official, int aux1 = 0, int aux2 = 0, int aux3 = 0, int aux4 = 0,
          int aux5 = 0) {
    audienceAddToQueueEx(type, subtype, number, official, aux1, aux2, aux3, aux4, aux5);
    return (int)Audience.size() - 1;
}

int optionSlotsUsed(const CAudience& a) {
    int n = 0;
    for (int s = 0; s < 3; s++)
        if (a.effectoption[s]) n++;
    return n;
}

TEST_F(AudienceTest, QueueStartsWithTheDummyAndRefusesNegativeOfficials) {
    audienceAddToQueue(AUDIENCETYPE_TIP, 0, 1, -1);
    EXPECT_TRUE(Audience.empty());
    const int guard = courtTestOfficial(OFFICE_GUARD);
    EXPECT_EQ(queue(AUDIENCETYPE_TIP, 0, 1, guard), 1);
    EXPECT_EQ(Audience[0].status, 0);
    EXPECT_EQ(Audience[0].done, 1);
    EXPECT_EQ(Audience[0].officialid, 0);
    EXPECT_EQ(Audience[1].status, 1);
    EXPECT_EQ(Audience[1].owner, PLAYEROWNERID);
    EXPECT_EQ(Audience[1].look, 0);
    audienceAddToQueue(AUDIENCETYPE_TIP, 0, 1, 0);
    EXPECT_GE(Audience[2].look, 1); // a visitor without an official gets a portrait seed
}

// The protocol over the three runs of a definition, on a fixed event: the
// foiled poisoning (default 3) and the justice trial (option 2 records three effects).
TEST_F(AudienceTest, ProtocolTable) {
    const int guard = courtTestOfficial(OFFICE_GUARD);
    const int justice = courtTestOfficial(OFFICE_GOVERNOR);
    const int foiled = queue(AUDIENCETYPE_ASSASSINATION, 1, 0, guard);
    const int trial = queue(AUDIENCETYPE_DEPARTMENT3, 100, -1, justice);
    for (int i = 0; i < (int)Audience.size(); i++) audienceDefineForScheduling(i);
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    EXPECT_EQ(Audience[foiled].selectedoption, 3);
    EXPECT_EQ(Audience[foiled].defaultoption, 0);
    EXPECT_EQ(optionSlotsUsed(Audience[foiled]), 0);
    EXPECT_EQ(Audience[trial].selectedoption, 0); // no default

    audienceChooseOption(trial, 2);
    EXPECT_EQ(Audience[trial].done, 1);
    EXPECT_EQ(optionSlotsUsed(Audience[trial]), 3);
    audienceChooseOption(trial, 1);
    EXPECT_EQ(optionSlotsUsed(Audience[trial]), 1);
    EXPECT_EQ(Audience[trial].effectoptionex[0].action, AUDIENCEEFFECTACTION_REMOVE);

    // Display: options that are not selected fill only the scratch record.
    audienceDefineForDisplay(foiled);
    EXPECT_EQ(AudienceTmp.AudienceOption[1].effect, AUDIENCEEFFECT_COURTIEROFLOYALTYXORLOWER_REMOVE);
    EXPECT_EQ(AudienceTmp.AudienceOption[1].effectparam1, 4);
    EXPECT_EQ(Audience[foiled].effectoption[0], AUDIENCEEFFECT_EMPERORWASPOISONEDRESISTANCE);
    EXPECT_EQ(optionSlotsUsed(Audience[foiled]), 1);
    EXPECT_EQ(AudienceTmp.defaultoption, 3);
    EXPECT_EQ(AudienceTmp.headline, "Emperor was almost poisoned");
}

TEST_F(AudienceTest, RecordingWithoutARecordOrBeyondThreeSlots) {
    SELECTED_AUDIENCE = 0;
    audienceClear();
    audienceAddEffect(AUDIENCEEFFECT_MONEY, 5, 0, 0, 0, 0); // no list at all: nothing to write
    EXPECT_TRUE(Audience.empty());
    const int id = queue(AUDIENCETYPE_TIP, 0, 1, courtTestOfficial(OFFICE_ADVISOR));
    SELECTED_AUDIENCE = id;
    audienceClear();
    for (int i = 0; i < 4; i++) audienceAddEffect(AUDIENCEEFFECT_MONEY, i + 1, 0, 0, 0, 0);
    for (int s = 0; s < 3; s++) EXPECT_EQ(Audience[id].effectparam[s][0], s + 1);
    EXPECT_EQ(Audience[0].effect[0], 0); // the dummy is never written
    audienceAddOption(13, "beyond", 1);
    EXPECT_EQ(AudienceTmp.defaultoption, 0);
    SELECTED_AUDIENCE = 0;
}

TEST_F(AudienceTest, NavigationWrapsAndSkipsDoneAndDead) {
    EXPECT_EQ(audienceFindNextPending(1), 0);
    const int a = courtTestOfficial(OFFICE_GOVERNOR), b = courtTestOfficial(OFFICE_GOVERNOR);
    audienceAddToQueue(AUDIENCETYPE_VISIT, 0, 0, a); // 1
    audienceAddToQueue(AUDIENCETYPE_VISIT, 0, 0, b); // 2
    audienceAddToQueue(AUDIENCETYPE_VISIT, 0, 0, a); // 3
    Audience[2].done = 1;
    SELECTED_AUDIENCE = 3;
    EXPECT_EQ(audienceFindNextPending(1), 1);
    EXPECT_EQ(audienceFindNextPending(-1), 1);
    SELECTED_AUDIENCE = 1;
    EXPECT_EQ(audienceFindNextPending(1), 3);
    personnelRemoveOfficial(a);
    EXPECT_EQ(audienceFindNextPending(1), 0); // the one shown is never "next"
    Audience.resize(1);
    SELECTED_AUDIENCE = 0;
    EXPECT_EQ(audienceFindNextPending(1), 0); // only the dummy
}

TEST_F(AudienceTest, SpecialOfficialsAreCreatedOnceAndMustBeAlive) {
    const size_t before = Personnel.size();
    const int s = audienceFindSpecialOfficial(OFFICE_SCIENTIST);
    EXPECT_EQ(Personnel.size(), before + (before == 0 ? 2 : 1));
    EXPECT_EQ(audienceFindSpecialOfficial(OFFICE_SCIENTIST), s);
    personnelRemoveOfficial(s);
    const int again = audienceFindSpecialOfficial(OFFICE_SCIENTIST);
    EXPECT_NE(again, s);
    EXPECT_EQ(Personnel[again].status, 1);
}

// Runs audience days one after another, resolving each by its defaults.
std::vector<CAudience> scheduleDay() {
    Audience.clear();
    audienceScheduledEndTurn();
    return Audience;
}

int countType(const std::vector<CAudience>& day, int type) {
    int n = 0;
    for (const CAudience& a : day)
        if (a.status > 0 && a.type == type) n++;
    return n;
}

TEST_F(AudienceTest, TipsAndCourtEventsNeverRepeat) {
    Settings.enableaudiencetip = 1;
    std::set<int> tips;
    int lastcourt = 0;
    for (int day = 0; day < 10; day++) {
        Game.turn += 12;
        const std::vector<CAudience> d = scheduleDay();
        EXPECT_EQ(Game.courtmovepts, 8);
        int court = 0;
        for (const CAudience& a : d) {
            if (a.status <= 0) continue;
            if (a.type == AUDIENCETYPE_TIP) {
                EXPECT_TRUE(tips.insert(a.number).second) << a.number;
            }
            if (a.type == AUDIENCETYPE_EVENT) court = a.subtype;
        }
        EXPECT_NE(court, 0);
        EXPECT_NE(court, lastcourt);
        lastcourt = court;
        EXPECT_EQ(countType(d, AUDIENCETYPE_TIP), day < 6 ? 1 : 0);
    }
    EXPECT_EQ(tips.size(), 6u);
}

TEST_F(AudienceTest, TwoDifferentDepartmentsAndArchaeologyWithinBounds) {
    // A bonus at the top of the saved range gives the rarest finds, never more.
    for (int bonus : {200, SAVE_AMOUNT_MAX}) {
        Game.archaeologybonus = bonus;
        int archaeology = 0;
        for (int day = 0; day < 30; day++) {
            Game.turn += 12;
            const std::vector<CAudience> d = scheduleDay();
            std::set<int> deps;
            for (const CAudience& a : d) {
                if (a.type >= AUDIENCETYPE_DEPARTMENT1 && a.type <= AUDIENCETYPE_DEPARTMENT5) {
                    deps.insert(a.type);
                    EXPECT_TRUE((a.subtype >= 100 && a.subtype <= 102) || (a.subtype >= 200 && a.subtype <= 202));
                    for (int v : {a.aux1, a.aux2, a.aux3, a.aux4, a.aux5}) EXPECT_TRUE(v == 0 || v == 1);
                }
                if (a.type == AUDIENCETYPE_ARCHAEOLOGY) {
                    archaeology++;
                    EXPECT_GE(a.number, 1);
                    EXPECT_LE(a.number, 3);
                }
            }
            EXPECT_EQ(deps.size(), 2u);
        }
        EXPECT_GT(archaeology, 0);
    }
}

TEST_F(AudienceTest, EmptyHeadSeatSendsTheChancellor) {
    const int chancellor = audienceFindSpecialOfficial(OFFICE_CHANCELLOR);
    const std::vector<CAudience> d = scheduleDay();
    for (const CAudience& a : d)
        if (a.type >= AUDIENCETYPE_DEPARTMENT1 && a.type <= AUDIENCETYPE_DEPARTMENT5) {
            EXPECT_EQ(a.officialid, chancellor);
        }
}

TEST_F(AudienceTest, ContractsOfferedLessTheMoreAreOpen) {
    const std::vector<CContractKind> saved(ContractKind, ContractKind + CONTRACT_MAX + 1);
    for (int k = 0; k <= CONTRACT_MAX; k++) ContractKind[k].status = 0;
    for (int k = 10; k < 15; k++) {
        ContractKind[k].status = 1;
        ContractKind[k].company = 2;
    }
    ContractKind[20].status = 1;
    ContractKind[20].company = 3;
    int company2 = 0, company3 = 0;
    for (int day = 0; day < 30; day++) {
        for (const CAudience& a : scheduleDay()) {
            if (a.type != AUDIENCETYPE_CONTRACT) continue;
            const int company = ContractKind[a.number].company;
            company2 += company == 2;
            company3 += company == 3;
        }
    }
    EXPECT_EQ(company2, 0);  // five open kinds: 100 - 5 x 20 = 0 %
    EXPECT_GT(company3, 15); // one open kind: 80 %
    std::copy(saved.begin(), saved.end(), ContractKind);
}

TEST_F(AudienceTest, SummonedAdmiralAlwaysComesElseTheLeastRecent) {
    const int a1 = courtTestOfficial(OFFICE_ADMIRAL), a2 = courtTestOfficial(OFFICE_ADMIRAL);
    Fleet[1].admiralid = a1;
    Fleet[2].admiralid = a2;
    Fleet[1].status = Fleet[2].status = 1;
    Fleet[1].tonnage = Fleet[2].tonnage = 100;
    Personnel[a1].lastaudience = 5;
    Personnel[a2].lastaudience = 3;
    Game.audiencesummonadmiral = a1;
    Personnel[a1].summoned = 1;
    Game.eraaudience = 5; // not the first day of an era: no officials' visits
    std::vector<CAudience> d = scheduleDay();
    EXPECT_EQ(countType(d, AUDIENCETYPE_SUMMONED), 1);
    EXPECT_EQ(countType(d, AUDIENCETYPE_VISIT), 0);
    EXPECT_EQ(Game.audiencesummonadmiral, 0);
    EXPECT_EQ(Personnel[a1].summoned, 0);
    d = scheduleDay();
    ASSERT_EQ(countType(d, AUDIENCETYPE_VISIT), 1);
    for (const CAudience& a : d)
        if (a.type == AUDIENCETYPE_VISIT) {
            EXPECT_EQ(a.officialid, a2);
        }
}

// A spy's weight is the race's priority x 10, x 3 for a major race: a major
// race at the top of the saved range outweighs every other and the draw holds.
TEST_F(AudienceTest, EspionageTargetsThePriorityAtTheTopOfItsRange) {
    Owner[PLAYEROWNERID].spyattack = 150; // every day
    const struct { int owner, major, priority; } races[] = {{11, 1, SAVE_AMOUNT_MAX}, {12, 0, 5}};
    for (const auto& r : races) {
        COwner& w = Owner[r.owner];
        w.status = w.isactive = 1;
        w.major = (int8_t)r.major;
        w.minor = (int8_t)!r.major;
        w.espionagepriority = r.priority;
        w.lastespionage = -100;
        Diplomacy[r.owner][PLAYEROWNERID].bordertension = 1;
    }
    Game.eraaudience = 5;
    const std::vector<CAudience> d = scheduleDay();
    ASSERT_EQ(countType(d, AUDIENCETYPE_ESPIONAGE), 1);
    EXPECT_EQ(Owner[11].lastespionage, Game.turn);
    EXPECT_EQ(Owner[12].lastespionage, -100);
}

TEST_F(AudienceTest, FirstDayOfAnEraIsCappedAtTwelve) {
    for (int i = 0; i < 30; i++) courtTestOfficial(OFFICE_GOVERNOR);
    const std::vector<CAudience> d = scheduleDay();
    EXPECT_EQ(Game.eraaudience, 1);
    EXPECT_EQ(countType(d, AUDIENCETYPE_ERADECISION), 2); // no major race: the review and the weapons
    int queued = 0;
    for (const CAudience& a : d) queued += a.status > 0;
    EXPECT_EQ(queued, 12);
    const std::vector<CAudience> next = scheduleDay();
    EXPECT_EQ(countType(next, AUDIENCETYPE_ERADECISION), 0);
}

TEST_F(AudienceTest, ResolutionRunsDefaultsStampsVisitorsAndEmptiesTheList) {
    Game.turn = 30;
    Game.money = 10000;
    const int guard = courtTestOfficial(OFFICE_GUARD);
    queue(AUDIENCETYPE_ASSASSINATION, 2, 1, guard);                 // bomb: unconditional effect, no default
    queue(AUDIENCETYPE_ASSASSINATION, 1, 0, guard);                 // foiled poison: default resistance 20 turns
    queue(AUDIENCETYPE_DEPARTMENT2, 200, -2, guard, 0, 0, 0, 0, 0); // poor accounting: -2000 whatever is chosen
    for (int i = 0; i < (int)Audience.size(); i++) audienceDefineForScheduling(i);
    audienceChooseOption(3, 3); // fix it properly: -5000
    audienceRessolve();
    EXPECT_TRUE(Audience.empty());
    EXPECT_EQ(SELECTED_AUDIENCE, 0);
    EXPECT_EQ(Game.empireeffect[EMPIREEFFECT_PALACEWASBOMBED], 40);
    EXPECT_EQ(Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONEDRESISTANCE], 50);
    EXPECT_EQ(Game.money, 10000 - 2000 - 5000);
    EXPECT_EQ(Personnel[guard].lastaudience, 30);
}

// What each scheduler of an audience day adds at its most, as the count of
// the longest day beside AUDIENCE_QUEUE_MAX has it: the kinds of type
// `type`..`last` (and of `subtype`, unless -1).
const struct {
    const char* what;
    int type, last, subtype;
    int most;
} FULLEST_DAY[] = {
    {"tip", AUDIENCETYPE_TIP, AUDIENCETYPE_TIP, -1, 1},
    {"victory ceremony", AUDIENCETYPE_VICTORY, AUDIENCETYPE_VICTORY, -1, 1},
    {"storylines", AUDIENCETYPE_STORYLINE, AUDIENCETYPE_STORYLINE, -1, 2},
    {"attempts", AUDIENCETYPE_ASSASSINATION, AUDIENCETYPE_ASSASSINATION, -1, 3},
    {"court event", AUDIENCETYPE_EVENT, AUDIENCETYPE_EVENT, -1, 1},
    {"departments", AUDIENCETYPE_DEPARTMENT1, AUDIENCETYPE_DEPARTMENT5, -1, 2},
    {"find", AUDIENCETYPE_ARCHAEOLOGY, AUDIENCETYPE_ARCHAEOLOGY, -1, 1},
    {"envoys ending a truce", AUDIENCETYPE_DIPLOMACY, AUDIENCETYPE_DIPLOMACY, 250, 30},
    {"ambassadors", AUDIENCETYPE_AMBASSADOR, AUDIENCETYPE_AMBASSADOR, -1, 30},
    {"opportunities", AUDIENCETYPE_DIPLOMACY, AUDIENCETYPE_DIPLOMACY, 100, 2},
    {"spy", AUDIENCETYPE_ESPIONAGE, AUDIENCETYPE_ESPIONAGE, -1, 1},
    {"era decisions", AUDIENCETYPE_ERADECISION, AUDIENCETYPE_ERADECISION, -1, 4},
    {"project", AUDIENCETYPE_PROJECT, AUDIENCETYPE_PROJECT, -1, 1},
    {"contracts, one a company", AUDIENCETYPE_CONTRACT, AUDIENCETYPE_CONTRACT, -1, 4},
    {"reviews", AUDIENCETYPE_MANAGEMENT, AUDIENCETYPE_MANAGEMENT, -1, 2},
    {"summoned admiral", AUDIENCETYPE_SUMMONED, AUDIENCETYPE_SUMMONED, -1, 1},
    // Officials visit only while the day holds fewer than twelve.
    {"visitors", AUDIENCETYPE_VISIT, AUDIENCETYPE_VISIT, -1, 0},
};

// How many audiences of each kind of FULLEST_DAY the queue holds; the last
// count is of those of no kind there.
std::vector<int> countByKind() {
    const size_t kinds = sizeof FULLEST_DAY / sizeof FULLEST_DAY[0];
    std::vector<int> n(kinds + 1, 0);
    for (const CAudience& a : Audience) {
        if (a.status <= 0) continue;
        size_t k = 0;
        while (k < kinds && !(a.type >= FULLEST_DAY[k].type && a.type <= FULLEST_DAY[k].last &&
                              (FULLEST_DAY[k].subtype < 0 || a.subtype == FULLEST_DAY[k].subtype)))
            k++;
        n[k]++;
    }
    return n;
}

// A court where every condition of every scheduler of the day holds: 30
// owners, each a race at odds with the empire and sending two envoys, both
// storylines due, every chance the game can raise raised, one contract kind
// open to each of the four companies, an admiral summoned, the first day of
// an era with many officials waiting; the day is due and the last one's
// queue was resolved. The empire's own envoy flags are set too: a file may
// hold them.
void courtBeforeTheFullestDay() {
    courtResetModel();
    Game.turn = 200;
    Game.nextaudience = 200;
    Game.eraaudience = 0;
    Settings.enableaudiencetip = 1;
    Game.victoryceremonyavailable = 1;
    for (int id = 1; id <= 2; id++) {
        Storyline[(size_t)id].status = 1;
        Storyline[(size_t)id].progress = 1000.0f;
    }
    Storyline[2].badeffect = -100; // the conspiracy's attempt comes whatever the draw
    Game.archaeologybonus = 50;
    Game.empireperk[EMPIREPERK_AMBASSADORS] = 1;
    Owner[PLAYEROWNERID].spyattack = 150;
    for (int o = 1; o < OWNER_NUM; o++) {
        COwner& w = Owner[o];
        w.status = w.isactive = 1;
        if (o != PLAYEROWNERID) {
            w.major = (int8_t)(o % 2);
            w.minor = (int8_t)!w.major;
        }
        w.espionagepriority = 5;
        w.lastespionage = -100;
        w.audienceinviteambassador = 1;
        Diplomacy[o][PLAYEROWNERID].bordertension = 1;
        Diplomacy[o][PLAYEROWNERID].requestcanceltruce = 1;
    }
    Game.costofnextproject = 100;
    Game.projectpts = 100.0f;
    for (int k = 0; k <= PROJECT_MAX; k++) ProjectKind[k] = CProjectKind();
    ProjectKind[1].status = 1;
    // One kind open to each company: the more a company has open, the less
    // often it comes.
    for (int k = 0; k <= CONTRACT_MAX; k++) ContractKind[k] = CContractKind();
    for (int c = 1; c <= 4; c++) {
        ContractKind[c].status = 1;
        ContractKind[c].company = c;
    }
    const int admiral = courtTestOfficial(OFFICE_ADMIRAL);
    Game.audiencesummonadmiral = admiral;
    Personnel[(size_t)admiral].summoned = 1;
    for (int i = 0; i < 20; i++) courtTestOfficial(OFFICE_GOVERNOR);
    Audience.clear();
}

// Every scheduler of the day at its most, run by the end of turn's day: the
// queue holds what the count beside AUDIENCE_QUEUE_MAX names, kind by kind,
// within that bound, and the game saves it and loads it back. A scheduler
// that adds more, or a kind of audience the count lacks, shows here before
// a game's queue outgrows what the loader takes.
TEST_F(AudienceTest, TheFullestDayStaysWithinTheQueueTheLoaderTakes) {
    // The content kinds belong to the program's run: they go back as they were.
    struct CKindsKept {
        std::vector<CProjectKind> projects;
        std::vector<CContractKind> contracts;
        CKindsKept()
            : projects(ProjectKind, ProjectKind + PROJECT_MAX + 1),
              contracts(ContractKind, ContractKind + CONTRACT_MAX + 1) {}
        ~CKindsKept() {
            std::copy(projects.begin(), projects.end(), ProjectKind);
            std::copy(contracts.begin(), contracts.end(), ContractKind);
        }
    } kept;
    const size_t kinds = sizeof FULLEST_DAY / sizeof FULLEST_DAY[0];
    // The draws decide four of the kinds (the attempts, the find, the
    // opportunities and the contracts): this seed is the first from 1 that
    // brings every one of them. Were the day's draws to change, the search
    // goes on from it, which costs time, not the check.
    const int FIRST_FULL_SEED = 11076, TRIES = 25000;
    int seed = FIRST_FULL_SEED;
    std::vector<int> n;
    for (;; seed++) {
        courtBeforeTheFullestDay();
        setRandomSeed(seed);
        endturnAudienceDay();
        n = countByKind();
        bool full = true;
        for (size_t k = 0; k < kinds; k++) full = full && n[k] >= FULLEST_DAY[k].most;
        if (full || seed == FIRST_FULL_SEED + TRIES) break;
    }
    EXPECT_LT(seed, FIRST_FULL_SEED + TRIES) << "no seed brings every kind at its most; the last day's counts follow";
    for (size_t k = 0; k < kinds; k++) {
        EXPECT_EQ(n[k], FULLEST_DAY[k].most)
            << FULLEST_DAY[k].what << " (seed " << seed << "): count them in the longest day beside AUDIENCE_QUEUE_MAX";
    }
    EXPECT_EQ(n[kinds], 0) << "audiences of a kind the longest day beside AUDIENCE_QUEUE_MAX lacks";
    EXPECT_LE((int)Audience.size(), AUDIENCE_QUEUE_MAX) << "records, the placeholder with them";
    EXPECT_LE((int)Audience.size() - 1, AUDIENCE_DAY_MOST) << "audiences the day added";

    // The same day added to the longest queue a file may keep past its day
    // (the loader's bound): the save after it loads again, all of it.
    for (const int kept : {0, AUDIENCE_QUEUE_MAX - AUDIENCE_DAY_MOST}) {
        SCOPED_TRACE(std::to_string(kept) + " audiences kept from before");
        courtBeforeTheFullestDay();
        Audience.assign((size_t)kept, CAudience());
        ASSERT_EQ(gameSave("data/save/fullestday.sav"), SAVEGAME_OK);
        ASSERT_EQ(gameLoad("data/save/fullestday.sav"), SAVEGAME_OK);
        setRandomSeed(seed);
        endturnAudienceDay();
        EXPECT_LE((int)Audience.size(), AUDIENCE_QUEUE_MAX);
        ASSERT_EQ(gameSave("data/save/fullestday.sav"), SAVEGAME_OK);
        const std::vector<CAudience> day = Audience;
        Audience.clear();
        ASSERT_EQ(gameLoad("data/save/fullestday.sav"), SAVEGAME_OK);
        ASSERT_EQ(Audience.size(), day.size());
        EXPECT_EQ(memcmp(Audience.data(), day.data(), day.size() * sizeof(CAudience)), 0);
    }
}

} // namespace
