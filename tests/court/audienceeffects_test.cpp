// Every audience effect code applied to a small model.
#include "court/audienceday.h"
#include "court/audienceeffects.h"
#include "military/military.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "tests/court/court_fixture.h"
#include "tests/support/childrun.h"

#include <functional>

namespace {

using AudienceEffectsTest = CourtTest;

// The player's owner id; the diplomacy checks read both Diplomacy[RACE][ME] and
// Diplomacy[ME][RACE] because several codes set both directions.
const int ME = PLAYEROWNERID;
const int RACE = 7; // a civilized major race
// Marked as an active minor by setUpRaces, so the codes aimed at minors or primitives have an
// owner to reach.
const int MINOR = 12;
// Made a civilized major by setUpRaces, so the "last owner too" rows show that loops over majors
// reach owner 30.
const int LAST = 30; // the last owner in use

// Gives the major-race and minor-race codes their targets: RACE and LAST become active civilized
// majors, MINOR an active minor.
void setUpRaces() {
    for (int o : {RACE, LAST}) {
        Owner[o].status = Owner[o].isactive = 1;
        Owner[o].major = Owner[o].civilized = 1;
    }
    Owner[MINOR].status = Owner[MINOR].isactive = 1;
    Owner[MINOR].minor = 1;
}

// Runs one effect as the only unconditional effect of an audience of `official`.
void run(int code, int p1 = 0, int p2 = 0, int p3 = 0, int official = 0) {
    // A default audience with only its visitor set; codes that act on the visiting official read
    // officialid, and 0 stands for no visitor.
    CAudience a;
    a.officialid = official;
    // Effects take five parameters; only the first three are used here, and the last two stay
    // zero.
    const int p[5] = {p1, p2, p3, 0, 0};
    // No extended effect is passed; only the AUDIENCEEFFECTEX_MODIFYOFFICIALS calls below hand in
    // a CAudienceEffectEx.
    audienceExecuteEffect(a, code, p, nullptr);
}

// One effect code, its three parameters and the check run right after it.
struct Row {
    const char* name;
    int code, p1, p2, p3;
    std::function<void()> check;
};

// Rows run in order on one shared model, so later checks build on earlier rows: code 16 expects
// RACE's bonus toward ME still 20 from the code 15 row, and code 23 expects RACE's influence at 7,
// the 5 from code 21 plus 2.
TEST_F(AudienceEffectsTest, GameWideCodes) {
    setUpRaces();
    // Timed effects store turn plus duration: code 37 with 5 gives 105, code 41 with 20 gives 120,
    // code 42 with 10 gives 110.
    Game.turn = 100;
    // Starts at zero so the code 7 row reads exactly the 40 it adds.
    Game.projectpts = 0;
    Gamerules.costofnextprojectincrease = 25;
    const Row rows[] = {
        {"ceremony needs availability", 1, 0, 0, 0, [] { EXPECT_EQ(Game.victoryceremonyprogress, 0); }},
        {"cancel ceremony", 2, 0, 0, 0, [] { EXPECT_EQ(Game.victoryceremonyprogress, 0); }},
        {"victory point", 3, 23, 0, 0, [] { EXPECT_EQ(Game.victorypoint[23].done, 1); }},
        {"victory point out of range", 3, 5000, 0, 0, [] {}},
        {"money", 4, -250, 0, 0, [] { EXPECT_EQ(Game.money, -250); }},
        {"prestige", 5, 3, 0, 0, [] { EXPECT_FLOAT_EQ(Game.prestige, 3.0f); }},
        {"project points", 7, 40, 0, 0, [] { EXPECT_FLOAT_EQ(Game.projectpts, 40.0f); }},
        {"contract", 8, 12, 20, 0,
         [] {
             // Code 8 marks contract p1 as taken and stores p2 as its upkeep; 256 in the next row
             // lies outside the contract table and must change nothing.
             EXPECT_EQ(Game.contract[12], 1);
             EXPECT_FLOAT_EQ(Game.contractupkeep[12], 20.0f);
         }},
        {"contract out of range", 8, 256, 20, 0, [] {}},
        {"institution", 9, 3, 0, 0, [] { EXPECT_EQ(Game.institution[3], 1); }},
        {"institution out of range", 9, 17, 0, 0, [] {}},
        {"primary friend", 10, RACE, 0, 0, [] { EXPECT_EQ(Game.primaryfriend, RACE); }},
        {"primary enemy", 11, RACE, 0, 0, [] { EXPECT_EQ(Game.primaryenemy, RACE); }},
        {"strategic weapon", 12, 1, 4, 0, [] { EXPECT_EQ(Owner[ME].strategicweapon[1], 4); }},
        {"strategic weapons past the saved range", 12, 1, SAVE_AMOUNT_MAX, 0,
         [] { EXPECT_EQ(Owner[ME].strategicweapon[1], SAVE_AMOUNT_MAX); }},
        {"strategic weapon out of range", 12, 9, 4, 0, [] {}},
        {"governors' review", 13, 0, 0, 0, [] { EXPECT_EQ(Game.lastaudience_managementgovernor, -999); }},
        {"officers' review", 14, 0, 0, 0, [] { EXPECT_EQ(Game.lastaudience_managementofficer, -999); }},
        {"relations with the empire", 15, RACE, 100, 20,
         [] {
             // Code 15 sets the bonus in both directions between RACE and the empire.
             EXPECT_EQ(Diplomacy[RACE][ME].relationsbonus, 20);
             EXPECT_EQ(Diplomacy[ME][RACE].relationsbonus, 20);
         }},
        {"relations, bad race", 15, 31, 100, 20, [] {}},
        {"relations with civilized others", 16, RACE, 100, -10,
         [] {
             // Code 16 reaches only the other civilized races: LAST gets -10, the empire keeps its
             // 20 and the minor its 0.
             EXPECT_EQ(Diplomacy[RACE][LAST].relationsbonus, -10);
             EXPECT_EQ(Diplomacy[RACE][ME].relationsbonus, 20); // not the empire
             EXPECT_EQ(Diplomacy[RACE][MINOR].relationsbonus, 0);
         }},
        {"relations with primitives", 17, RACE, 100, -20,
         [] {
             // Code 17 reaches the minor, while LAST keeps the -10 from the previous row.
             EXPECT_EQ(Diplomacy[RACE][MINOR].relationsbonus, -20);
             EXPECT_EQ(Diplomacy[RACE][LAST].relationsbonus, -10);
         }},
        {"truce", 18, RACE, 1, 0,
         [] {
             EXPECT_EQ(Diplomacy[RACE][ME].truce, 1);
             EXPECT_EQ(Diplomacy[ME][RACE].truce, 1);
         }},
        {"anger", 19, RACE, 7, 0, [] { EXPECT_EQ(Diplomacy[RACE][ME].recentanger >= 0, true); }},
        {"cancel all truces", 20, 0, 0, 0, [] { EXPECT_EQ(Diplomacy[RACE][ME].truce, 0); }},
        {"influence", 21, RACE, 5, 0, [] { EXPECT_FLOAT_EQ(Owner[RACE].diplomaticinfluence, 5.0f); }},
        {"unused 22", 22, RACE, 5, 0, [] { EXPECT_FLOAT_EQ(Owner[RACE].diplomaticinfluence, 5.0f); }},
        {"influence over majors, the last owner too", 23, 2, 0, 0,
         [] {
             // 5 from the code 21 row plus 2; LAST had nothing before, so it shows exactly 2.
             EXPECT_FLOAT_EQ(Owner[RACE].diplomaticinfluence, 7.0f);
             EXPECT_FLOAT_EQ(Owner[LAST].diplomaticinfluence, 2.0f);
         }},
        {"influence over minors", 24, 3, 0, 0, [] { EXPECT_FLOAT_EQ(Owner[MINOR].diplomaticinfluence, 3.0f); }},
        {"relations with majors", 25, 10, 0, 0,
         [] {
             // Code 25 has no race parameter: it changes every major's relations with the empire,
             // LAST included, in both directions.
             EXPECT_EQ(Diplomacy[LAST][ME].relationsbonus, 10);
             EXPECT_EQ(Diplomacy[ME][LAST].relationsbonus, 10);
         }},
        {"relations with minors", 26, -4, 0, 0, [] { EXPECT_EQ(Diplomacy[MINOR][ME].relationsbonus, -4); }},
        {"espionage", 27, RACE, 3, 0, [] { EXPECT_EQ(Owner[RACE].espionageeffect[3], 1); }},
        {"espionage kind out of range", 27, RACE, 16, 0, [] {}},
        {"rebel readiness", 28, 2, 0, 0, [] { EXPECT_FLOAT_EQ(Game.rebellionreadiness, 2.0f); }},
        {"rebel power", 29, -3, 0, 0, [] { EXPECT_FLOAT_EQ(Game.rebellionpower, -3.0f); }},
        {"research, random field", 30, 100, 0, 0,
         [] {
             // Code 30 puts all its points into one of fields 1 to 5, so only the sum is checked.
             int total = 0;
             for (int f = 1; f <= 5; f++) total += ResearchField[f].respoints;
             EXPECT_EQ(total, 100);
         }},
        {"research, energy", 32, 50, 0, 0,
         [] {
             // The 100 from the random-field row plus these 50; field 2 may also hold the earlier
             // 100, hence at least 50.
             int total = 0;
             for (int f = 1; f <= 5; f++) total += ResearchField[f].respoints;
             EXPECT_EQ(total, 150);
             EXPECT_GE(ResearchField[2].respoints, 50);
         }},
        {"perk", 36, 12, 0, 0, [] { EXPECT_EQ(Game.empireperk[12], 1); }},
        {"timed effect", 37, 7, 5, 0, [] { EXPECT_EQ(Game.empireeffect[7], 105); }},
        {"guard", 38, 10, 0, 0, [] { EXPECT_EQ(Game.perma_imperialguardbonus, 10); }},
        {"food tester", 39, 10, 0, 0, [] { EXPECT_EQ(Game.perma_imperialfoodtesterbonus, 10); }},
        {"poison resistance", 41, 20, 0, 0, [] { EXPECT_EQ(Game.empireeffect[3], 120); }},
        {"palace bombed", 42, 10, 0, 0, [] { EXPECT_EQ(Game.empireeffect[2], 110); }},
        {"storyline progress", 44, 2, 25, 0, [] { EXPECT_FLOAT_EQ(Storyline[2].progress, 25.0f); }},
        {"storyline progress, bad id", 44, 6, 25, 0, [] {}},
        {"storyline variable", 45, 2, 1, 9, [] { EXPECT_EQ(Storyline[2].variable[1], 9); }},
        {"storyline variable, bad index", 45, 2, 8, 9, [] {}},
        {"nexus", 46, 10, 0, 0, [] { EXPECT_EQ(Owner[ME].nexusfieldnegation, 10); }},
        {"assassins", 47, 4, 0, 0, [] { EXPECT_EQ(Storyline[2].badeffect, 4); }},
        {"storyline end", 43, 2, 0, 0, [] { EXPECT_EQ(Storyline[2].status, 0); }},
        {"storyline end, bad id", 43, -1, 0, 0, [] {}},
        {"political officer", 52, 3, 1, 0, [] { EXPECT_EQ(Fleet[3].haspoliticalofficer, 1); }},
        {"political officer, bad fleet", 52, 10, 1, 0, [] {}},
        {"test", 70, 1, 2, 0, [] {}},
        {"beyond the table", 71, 1, 2, 0, [] {}},
    };
    // Each row runs before its trace is set, so only failures of the check carry the row's name.
    for (const Row& r : rows) {
        run(r.code, r.p1, r.p2, r.p3);
        SCOPED_TRACE(r.name);
        r.check();
    }
    // The first row showed code 1 does nothing without availability; with it, progress becomes 1
    // and code 2 sets it back to 0.
    Game.victoryceremonyavailable = 1;
    run(1);
    EXPECT_EQ(Game.victoryceremonyprogress, 1);
    run(2);
    EXPECT_EQ(Game.victoryceremonyprogress, 0);
}

// A queued audience of a file may carry any parameter of the saved range:
// what an effect stores stays where the loader takes it, so the game's next
// save loads. A race no owner holds changes nothing; a sum at the top of the
// saved range stays at the top.
TEST_F(AudienceEffectsTest, ParametersAcrossTheirSavedRangeStoreWhatTheLoaderTakes) {
    setUpRaces();
    // The top of the saved amount range; the rows push values to this edge.
    static const int M = SAVE_AMOUNT_MAX;
    // With the turn at its saved top, turn plus duration would pass the range; the timed-effect
    // rows expect exactly M.
    Game.turn = SAVE_TURN_MAX;
    // An increase of M keeps the price of the next project at M after the code 6 row approves one.
    Gamerules.costofnextprojectincrease = M;
    // Fields start at the top of their range, so each row adds to a value already at the limit and
    // must leave it there.
    Game.primaryfriend = Game.primaryenemy = RACE;
    Owner[ME].nexusfieldnegation = M;
    Storyline[2].badeffect = M;
    Storyline[2].progress = (float)M;
    Diplomacy[RACE][ME].recentanger = M;
    Owner[RACE].diplomaticinfluence = (float)M;
    Game.numadmiralfiredthisera = M;
    // Code 9 on an institution already at the top of its 8-bit range must leave it there.
    Game.institution[3] = INT8_MAX;
    const Row rows[] = {
        {"an institution at its top", 9, 3, 0, 0, [] { EXPECT_EQ(Game.institution[3], INT8_MAX); }},
        {"a friend no owner is", 10, -7900, 0, 0, [] { EXPECT_EQ(Game.primaryfriend, RACE); }},
        {"a friend past the last owner", 10, OWNER_NUM, 0, 0, [] { EXPECT_EQ(Game.primaryfriend, RACE); }},
        {"an enemy no owner is", 11, -1, 0, 0, [] { EXPECT_EQ(Game.primaryenemy, RACE); }},
        {"an enemy past the last owner", 11, M, 0, 0, [] { EXPECT_EQ(Game.primaryenemy, RACE); }},
        {"no friend", 10, 0, 0, 0, [] { EXPECT_EQ(Game.primaryfriend, 0); }},
        {"the last owner as the enemy", 11, LAST, 0, 0, [] { EXPECT_EQ(Game.primaryenemy, LAST); }},
        {"the nexus field's negation", 46, M, 0, 0, [] { EXPECT_EQ(Owner[ME].nexusfieldnegation, M); }},
        {"the assassins", 47, M, 0, 0, [] { EXPECT_EQ(Storyline[2].badeffect, M); }},
        {"a project at the top of the price", 6, 4, 0, 0, [] { EXPECT_EQ(Game.costofnextproject, M); }},
        {"anger", 19, RACE, M, 0, [] { EXPECT_EQ(Diplomacy[RACE][ME].recentanger, M); }},
        {"influence", 21, RACE, M, 0, [] { EXPECT_EQ(Owner[RACE].diplomaticinfluence, (float)M); }},
        {"a timed effect", 37, 7, M, 0, [] { EXPECT_EQ(Game.empireeffect[7], M); }},
        {"poison", 40, M, 0, 0, [] { EXPECT_EQ(Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONED], M); }},
        {"poison resistance", 41, M, 0, 0,
         [] { EXPECT_EQ(Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONEDRESISTANCE], M); }},
        {"the palace bombed", 42, M, 0, 0, [] { EXPECT_EQ(Game.empireeffect[EMPIREEFFECT_PALACEWASBOMBED], M); }},
        {"storyline progress", 44, 2, M, 0, [] { EXPECT_EQ(Storyline[2].progress, (float)M); }},
        {"an admiral fired", 51, 0, 0, 0, [] { EXPECT_EQ(Game.numadmiralfiredthisera, M); }},
    };
    // Every row is followed by a full check of the game's saved fields against the loader's
    // ranges.
    for (const Row& r : rows) {
        run(r.code, r.p1, r.p2, r.p3);
        SCOPED_TRACE(r.name);
        r.check();
        int record = 0, index = 0, entry = 0;
        // A non-null result is a field the loader would not take; the out-parameters receive its
        // record, index and entry.
        const CSaveField* f = saveFieldsCheckGame(&record, &index, &entry);
        // Comparing the name with an empty string makes a failure print which field is out of
        // range.
        EXPECT_EQ(f ? f->name : "", std::string());
    }
}

// Start: price 100, 300 points. Project 4 costs 100 (200 left, price 125); project 9 then costs
// 125 (75 left, price 150).
TEST_F(AudienceEffectsTest, ProjectApprovalChargesThePriceInForceEachTime) {
    Gamerules.costofnextprojectincrease = 25;
    Game.costofnextproject = 100;
    Game.projectpts = 300;
    run(6, 4);
    EXPECT_FLOAT_EQ(Game.projectpts, 200.0f);
    EXPECT_EQ(Game.costofnextproject, 125);
    run(6, 9);
    EXPECT_FLOAT_EQ(Game.projectpts, 75.0f);
    EXPECT_EQ(Game.costofnextproject, 150);
    // The prestige after the two approvals.
    EXPECT_FLOAT_EQ(Game.prestige, 20.0f);
    // An unknown project is neither charged nor approved, so the price stays at 150.
    run(6, 300); // a project id no table holds
    EXPECT_EQ(Game.costofnextproject, 150);
}

// Code 40 sets the poison's end to turn plus p1 only if that is later: 150 + 20 = 170; at turn
// 160, 160 + 10 is 170 again, and the value stays 170.
TEST_F(AudienceEffectsTest, PoisonNeverShortens) {
    Game.turn = 150;
    run(40, 20);
    EXPECT_EQ(Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONED], 170);
    Game.turn = 160;
    run(40, 10);
    EXPECT_EQ(Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONED], 170);
}

// The envoy's unconditional truce code ends the truce, and the chosen option signs a new one; the
// truce holds at the end only because the unconditional code runs before the option's.
TEST_F(AudienceEffectsTest, UnconditionalEffectsRunFirst) {
    setUpRaces();
    Diplomacy[RACE][ME].truce = Diplomacy[ME][RACE].truce = 1;
    Owner[RACE].diplomaticinfluence = 60;
    const int chancellor = audienceFindSpecialOfficial(OFFICE_CHANCELLOR);
    // A diplomacy audience of subtype 250 from RACE, the envoy case of the catalogue with the
    // unconditional code 18.
    audienceAddToQueueExOwner(AUDIENCETYPE_DIPLOMACY, 250, RACE, chancellor, RACE, 1, 0, 0, 0, 0, 0);
    // Scheduling records the unconditional effects and the default option; an option can be chosen
    // only after that.
    audienceDefineForScheduling(1);
    audienceChooseOption(1, 3); // a new truce for 50 influence
    // Resolves the audience day, running the recorded effects.
    audienceRessolve();
    EXPECT_EQ(Diplomacy[RACE][ME].truce, 1);
    // 60 less the 50 for the new truce.
    EXPECT_FLOAT_EQ(Owner[RACE].diplomaticinfluence, 10.0f);
}

// The envoy cancels the truce and offers a new one for 50 influence; the
// invited ambassador of the same race offers one for 50 too. Chosen both on
// one audience day, one truce is signed and paid for.
TEST_F(AudienceEffectsTest, TwoTrucesWithOneRaceOnOneDayArePaidOnce) {
    // Both the envoy's option and the ambassador's sign a truce for 50; with 60 influence one
    // price leaves 10, and with 120 still only one price is taken, leaving 70.
    setUpRaces();
    const int chancellor = audienceFindSpecialOfficial(OFFICE_CHANCELLOR);
    const struct { float influence, after; } cases[] = {{60, 10}, {120, 70}};
    for (const auto& c : cases) {
        Game.turn = 40;
        // An empty queue for each case, so the envoy is audience 1 and the ambassador 2.
        Audience.clear();
        Diplomacy[RACE][ME].truce = Diplomacy[ME][RACE].truce = 1;
        // An older truce from turn 10; the signed one must restart at the current turn, 40.
        Diplomacy[RACE][ME].trucestartturn = Diplomacy[ME][RACE].trucestartturn = 10;
        Owner[RACE].diplomaticinfluence = c.influence;
        audienceAddToQueueExOwner(AUDIENCETYPE_DIPLOMACY, 250, RACE, chancellor, RACE, 1, 0, 0, 0, 0, 0);
        audienceAddToQueueExOwner(AUDIENCETYPE_AMBASSADOR, 251, RACE, chancellor, RACE, 1, 0, 0, 0, 0, 0);
        audienceDefineForScheduling(1);
        audienceDefineForScheduling(2);
        audienceChooseOption(1, 3); // "Let's just make a new truce then (50 influence)."
        audienceChooseOption(2, 4); // "Let's sign a truce (50 influence)."
        audienceRessolve();
        EXPECT_EQ(Diplomacy[RACE][ME].truce, 1);
        EXPECT_EQ(Diplomacy[ME][RACE].truce, 1);
        EXPECT_EQ(Diplomacy[ME][RACE].trucestartturn, 40);
        EXPECT_FLOAT_EQ(Owner[RACE].diplomaticinfluence, c.after) << c.influence;
    }
    // An ambassador alone renews an older truce and is paid, as the option says.
    Game.turn = 41;
    Owner[RACE].diplomaticinfluence = 55;
    audienceAddToQueueExOwner(AUDIENCETYPE_AMBASSADOR, 252, RACE, chancellor, RACE, 1, 0, 0, 0, 0, 0);
    audienceDefineForScheduling(1);
    audienceChooseOption(1, 4);
    audienceRessolve();
    EXPECT_EQ(Diplomacy[ME][RACE].trucestartturn, 41);
    // 55 less the 50 the option names.
    EXPECT_FLOAT_EQ(Owner[RACE].diplomaticinfluence, 5.0f);
}

// A price takes influence down to zero at most: 49 - 50 and 50 - 50 give 0, 0 - 5 stays 0, and -1
// - 5 leaves -1 as it was; gains apply in full, so -1 + 10 gives 9.
TEST_F(AudienceEffectsTest, AnInfluencePriceNeverLeavesLessThanNothing) {
    setUpRaces();
    const struct {
        float before;
        int change;
        float after;
    } cases[] = {{49, -50, 0}, {50, -50, 0}, {60, -5, 55}, {0, -5, 0}, {-1, -5, -1}, {-1, 10, 9}};
    for (const auto& c : cases) {
        Owner[RACE].diplomaticinfluence = c.before;
        run(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE, RACE, c.change);
        EXPECT_FLOAT_EQ(Owner[RACE].diplomaticinfluence, c.after) << c.before << " " << c.change;
    }
}

TEST_F(AudienceEffectsTest, SingleOfficialsAndFiredAdmirals) {
    // An official's competence, loyalty and corruption stay within 1 to 12, so +3 loyalty ends at
    // 12 and -3 corruption at 1.
    const int gov = courtTestOfficial(OFFICE_GOVERNOR, 6, 12, 1);
    run(49, 100, 3, 0, gov);
    EXPECT_EQ(Personnel[gov].loyalty, 12);
    run(50, 100, -3, 0, gov);
    EXPECT_EQ(Personnel[gov].corruption, 1);
    run(49, 100, 3, 0, 0); // no visitor: the dummy stays all zero
    EXPECT_EQ(Personnel[0].loyalty, 0);
    // Code 48 removes the visiting official.
    run(48, 0, 0, 0, gov);
    EXPECT_EQ(Personnel[gov].status, 0);
    const int admiral = courtTestOfficial(OFFICE_ADMIRAL);
    // The admiral commands fleet 4, so firing must also empty that fleet's admiral slot.
    Fleet[4].admiralid = admiral;
    // Code 51 removes the visitor, clears the fleet and counts one more admiral fired this era.
    run(51, 0, 0, 0, admiral);
    EXPECT_EQ(Personnel[admiral].status, 0);
    EXPECT_EQ(Fleet[4].admiralid, 0);
    EXPECT_EQ(Game.numadmiralfiredthisera, 1);
}

TEST_F(AudienceEffectsTest, FactionCourtierAndSeatCodes) {
    // seat[d][r] is the courtier in department d, rank r; index 0 is unused.
    int seat[7][4] = {};
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++) seat[d][r] = courtTestCourtier(d, r, 1 + (d + r) % 5, 5, 4 + r, 6);
    // A courtier with no seat, in faction 2, at competence 1 and loyalty and corruption 12.
    const int loose = courtTestCourtier(0, 0, 2, 1, 12, 12);
    const int f = Personnel[seat[1][1]].faction;
    // Codes 54 to 57 act on faction f: seat[1][1] goes 5 + 2 = 7 competence, 5 - 20 floored to 1
    // loyalty, 6 + 1 = 7 corruption, then code 57 removes it and empties its seat.
    run(54, f, 100, 2);
    EXPECT_EQ(Personnel[seat[1][1]].competence, 7);
    run(55, f, 100, -20);
    EXPECT_EQ(Personnel[seat[1][1]].loyalty, 1);
    run(56, f, 100, 1);
    EXPECT_EQ(Personnel[seat[1][1]].corruption, 7);
    run(57, f, 7);
    EXPECT_EQ(Personnel[seat[1][1]].status, 0);
    EXPECT_EQ(Game.courtmatrix[1][1], 0);
    // Codes 58 to 60 reach every courtier: the loose one goes from competence 1 to 2, loyalty 12
    // to 11, and corruption 12 + 5 capped at 12.
    run(58, 100, 1);
    EXPECT_EQ(Personnel[loose].competence, 2);
    run(59, 100, -1);
    EXPECT_EQ(Personnel[loose].loyalty, 11);
    run(60, 100, 5);
    EXPECT_EQ(Personnel[loose].corruption, 12);
    run(61, 11, 100, -3);
    EXPECT_EQ(Personnel[loose].corruption, 9);
    // Codes 62 to 64 take a rank as p1: rank 3 gains competence, rank 2 loyalty.
    run(62, 3, 100, 1);
    EXPECT_EQ(Personnel[seat[6][3]].competence, 7); // 5, +1 from 58, +1 here
    run(63, 2, 100, 12);
    EXPECT_EQ(Personnel[seat[2][2]].loyalty, 12);
    run(64, 4, 100, 1); // a rank outside 1..3: nothing happens
    run(65, 100, 1);
    // Counts removed officials from index 1 on, leaving out the dummy at 0.
    auto removed = [] {
        int n = 0;
        for (size_t i = 1; i < Personnel.size(); i++) n += Personnel[i].status == 0;
        return n;
    };
    const int before = removed();
    // The head of department 5 by the court matrix, 0 if the seat is empty.
    const int head5 = Game.courtmatrix[5][1];
    run(66, 1, 5);
    if (head5) {
        EXPECT_EQ(Personnel[head5].status, 0);
    }
    // When the seat is empty, code 66 removes no one.
    EXPECT_EQ(removed(), before + (head5 ? 1 : 0)); // the head of Foreign affairs and no one else
    run(66, 1, 7);                                  // no seventh department
    // Code 67 removes all three ranks of department 4; with 0 there is no department and nothing
    // happens.
    run(67, 4);
    for (int r = 1; r <= 3; r++) EXPECT_EQ(Personnel[seat[4][r]].status, 0);
    run(67, 0);
    run(69, 2);
    EXPECT_EQ(Personnel[loose].competence, 3);
    run(68, 5);
    // After code 68 with 5, every courtier still seated has loyalty above 5.
    for (const CPersonnel& p : Personnel)
        if (p.status == 1 && p.office == OFFICE_COURTIER) {
            EXPECT_GT(p.loyalty, 5);
        }
}

TEST_F(AudienceEffectsTest, ModifyOfficialsFiltersShortCircuit) {
    // Competence 5 and 6: only the first passes "competence 5 or lower".
    const int weak = courtTestOfficial(OFFICE_GOVERNOR, 5);
    const int able = courtTestOfficial(OFFICE_GOVERNOR, 6);
    const int courtier = courtTestOfficial(OFFICE_COURTIER, 1);
    CAudienceEffectEx ex;
    ex.setme(AUDIENCEEFFECTACTION_REMOVE, 0, 0, AUDIENCEEFFECTCOND_GOVERNOR, 0, AUDIENCEEFFECTCOND_OFCOMPETENCEXORLOWER,
             5, 0, 0, 0, 0, 0, 0);
    CAudience a;
    const int none[5] = {0, 0, 0, 0, 0};
    audienceExecuteEffect(a, AUDIENCEEFFECTEX_MODIFYOFFICIALS, none, &ex);
    EXPECT_EQ(Personnel[weak].status, 0);
    EXPECT_EQ(Personnel[able].status, 1);
    EXPECT_EQ(Personnel[courtier].status, 1);

    // A chance placed after an office filter draws nothing for the others.
    for (int i = 0; i < 5; i++) courtTestOfficial(OFFICE_GOVERNOR);
    // Filters run in order and stop at the first one that fails: only the courtier passes the
    // office filter, so only one chance of 50 is drawn, though five more governors exist.
    ex.setme(AUDIENCEEFFECTACTION_LOYALTYCHANGE, 1, 0, AUDIENCEEFFECTCOND_COURTIER, 0, AUDIENCEEFFECTCOND_RANDOMCHANCE,
             50, 0, 0, 0, 0, 0, 0);
    setRandomSeed(99);
    audienceExecuteEffect(a, AUDIENCEEFFECTEX_MODIFYOFFICIALS, none, &ex);
    // The number the generator gives after the effect.
    const int next = random(0, 32767);
    // Replaying the same seed with one draw of 1 to 100 must reach that number; a draw for each
    // governor would shift the stream.
    setRandomSeed(99);
    random(1, 100); // the courtier's one roll
    EXPECT_EQ(random(0, 32767), next);

    // No filter reaches every active official: competence -20 floors at 1 and corruption +20 caps
    // at 12.
    ex.setme(AUDIENCEEFFECTACTION_COMPETENCECHANGE, -20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    audienceExecuteEffect(a, AUDIENCEEFFECTEX_MODIFYOFFICIALS, none, &ex);
    ex.setme(AUDIENCEEFFECTACTION_CORRUPTIONCHANGE, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    audienceExecuteEffect(a, AUDIENCEEFFECTEX_MODIFYOFFICIALS, none, &ex);
    for (const CPersonnel& p : Personnel)
        if (p.status == 1) {
            EXPECT_EQ(p.competence, 1);
            EXPECT_EQ(p.corruption, 12);
        }
    ex.setme(AUDIENCEEFFECTACTION_REMOVE, 0, 0, 4242, 0, 0, 0, 0, 0, 0, 0, 0, 0); // unknown filter: nobody
    audienceExecuteEffect(a, AUDIENCEEFFECTEX_MODIFYOFFICIALS, none, &ex);
    EXPECT_EQ(Personnel[able].status, 1);
}

// An audience that removes many officials at once, each named by some of
// many records: the posts each held are found without a search of every
// military or fleet for each removal, so the effect costs the records plus
// the officials, not their product (minutes here, in the child that stops
// it within seconds).
TEST_F(AudienceEffectsTest, ManyOfficialsRemovedAtOnceCostTheRecords) {
    // Officials removed at once; the records below name them many times over.
    const int REMOVED = 20000;
    const struct {
        const char* name;
        int office, cond, records;
    } cases[] = {{"commodores, militaries", OFFICE_COMMODORE, AUDIENCEEFFECTCOND_COMMODORE, 200000},
                 {"admirals, fleets", OFFICE_ADMIRAL, AUDIENCEEFFECTCOND_ADMIRAL, 50000}};
    // Runs in a child under the limits in the last argument, so a slow removal ends the child
    // instead of stalling the run.
    expectInChild(
        [&] {
            int step = 0;
            for (const auto& c : cases) {
                SCOPED_TRACE(c.name);
                childStep(step++);
                // A fresh model for each case.
                courtResetModel();
                CPersonnel o;
                o.status = 1, o.office = c.office;
                const int first = (int)Personnel.size();
                // REMOVED active officials of the tested office, from index first on.
                Personnel.insert(Personnel.end(), (size_t)REMOVED, o);
                o.office = OFFICE_GOVERNOR;
                const int kept = (int)Personnel.size();
                // A governor, which the office filter never removes: the records that name it must
                // stay.
                Personnel.push_back(o);
                // Record i names removed official i % REMOVED; every tenth names the kept one.
                auto named = [&](int i) { return i % 10 == 0 ? kept : first + i % REMOVED; };
                courtRecordsNaming(c.office, c.records, named);
                CAudienceEffectEx ex;
                ex.setme(AUDIENCEEFFECTACTION_REMOVE, 0, 0, c.cond, 0, 0, 0, 0, 0, 0, 0, 0, 0);
                CAudience a;
                const int none[5] = {0, 0, 0, 0, 0};
                audienceExecuteEffect(a, AUDIENCEEFFECTEX_MODIFYOFFICIALS, none, &ex);
                // No record may still name a removed official; only the records that name the kept
                // governor remain.
                EXPECT_EQ(courtRecordsNamingOthersThan(c.office, c.records, named, kept), 0);
                // The last removed official as a sample of the removed ones.
                EXPECT_EQ(Personnel[(size_t)first + REMOVED - 1].status, 0);
                EXPECT_EQ(Personnel[(size_t)kept].status, 1);
            }
        },
        {10, (size_t)512 << 20, 600, "child"});
}

} // namespace
