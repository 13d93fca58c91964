// Storylines: progress, stage advance and queueing, the stages of "Threat
// from another dimension" and of the conspiracy.
#include "court/audience.h"
#include "court/audienceday.h"
#include "tests/court/court_fixture.h"

#include <string>

namespace {

using StorylineTest = CourtTest;

// Collects the option numbers, from 1 to AUDIENCE_OPTION_MAX, that the displayed audience offers
// with status 1.
std::vector<int> offeredIds() {
    std::vector<int> ids;
    for (int i = 1; i <= AUDIENCE_OPTION_MAX; i++)
        if (AudienceTmp.AudienceOption[i].status == 1) ids.push_back(i);
    return ids;
}

// Defines a stage event of storyline `sl` at `stage` and chooses `option` (0: keep the default).
int defineStage(int sl, int stage, int option = 0) {
    Audience.clear();
    audienceAddToQueue(AUDIENCETYPE_STORYLINE, sl, stage, audienceFindSpecialOfficial(OFFICE_GUARD));
    audienceDefineForScheduling(1);
    if (option) audienceChooseOption(1, option);
    audienceDefineForDisplay(1);
    return Audience[1].selectedoption;
}

// Lists the non-zero effect codes in the three effect slots of audience 1. An empty list means the
// chosen option has no effects.
std::vector<int> optionCodes() {
    std::vector<int> v;
    for (int s = 0; s < 3; s++)
        if (Audience[1].effectoption[s]) v.push_back(Audience[1].effectoption[s]);
    return v;
}

// One end of turn takes storylines 1 and 2 from their starting progress to 5.0. Storyline 1 at 400
// gains only 2.5. Storyline 3 is inactive but still reaches 20.0. A new game with the
// annihilators' start turn at 0 leaves storyline 1 inactive.
TEST_F(StorylineTest, NewGameNamesAndProgress) {
    EXPECT_EQ(Storyline.size(), 6u);
    EXPECT_EQ(Storyline[1].status, 1);
    EXPECT_EQ(Storyline[2].status, 1);
    EXPECT_EQ(Storyline[3].status, 0);
    EXPECT_FLOAT_EQ(Storyline[1].progressspeed, 2.5f);
    EXPECT_FLOAT_EQ(Storyline[4].progressspeed, 5.0f);
    EXPECT_STREQ(audienceGetStorylineName(2), "Conspiracy to overthrow the Emperor");
    EXPECT_STREQ(audienceGetStorylineName(9), "???UNKNOWN???");
    audienceStorylineProgressEndTurn();
    EXPECT_FLOAT_EQ(Storyline[1].progress, 5.0f);
    EXPECT_FLOAT_EQ(Storyline[2].progress, 5.0f);
    Storyline[1].progress = 400;
    Storyline[3].status = 0;
    audienceStorylineProgressEndTurn();
    EXPECT_FLOAT_EQ(Storyline[1].progress, 402.5f);
    EXPECT_FLOAT_EQ(Storyline[3].progress, 20.0f); // inactive ones progress too
    Gamerules.annihilatorsstartturn = 0;
    audienceStorylineNewGame();
    EXPECT_EQ(Storyline[1].status, 0);
}

// At 950 progress, storyline 2 is past several stage thresholds but advances only one stage per
// fill, so two fills give stages 1 and 2. The stage's branch is drawn in 1 to 10. Filling creates
// exactly one scientist to act as visitor and queues exactly one storyline audience.
TEST_F(StorylineTest, OneStagePerDayAndTheVisitorsAreAlwaysLookedUp) {
    Storyline[1].status = 0;
    Storyline[2].progress = 950;
    audiencestoryline_fillqueue();
    EXPECT_EQ(Storyline[2].stage, 1);
    EXPECT_EQ(Storyline[1].stage, 0);
    EXPECT_GE(Storyline[2].stagebranch, 1);
    EXPECT_LE(Storyline[2].stagebranch, 10);
    int scientists = 0, storyaudiences = 0;
    for (const CPersonnel& p : Personnel) scientists += p.office == OFFICE_SCIENTIST;
    for (const CAudience& a : Audience) storyaudiences += a.status > 0 && a.type == AUDIENCETYPE_STORYLINE;
    EXPECT_EQ(scientists, 1);
    EXPECT_EQ(storyaudiences, 1);
    audiencestoryline_fillqueue();
    EXPECT_EQ(Storyline[2].stage, 2);
    Storyline[2].progress = 150;
    // At 150 progress, stage 3 is not yet due, so the stage stays 2 and oldstage also records 2.
    audiencestoryline_fillqueue(); // stage 3 is due at 200
    EXPECT_EQ(Storyline[2].stage, 2);
    EXPECT_EQ(Storyline[2].oldstage, 2);
}

// Each row lists a stage, its branch, the offered option ids, the default option, the option to
// choose and the effect codes of that choice. The annihilators start at turn 300 and the current
// turn is 320, so the arrival note reads 300 - 320 = -20 turns.
TEST_F(StorylineTest, ThreatStageTable) {
    Gamerules.annihilatorsstartturn = 300;
    Game.turn = 320;
    struct Row {
        int stage, branch;
        std::vector<int> ids;
        int def;
        int choose;
        std::vector<int> fx;
    } rows[] = {
        {1, 3, {1, 2}, 1, 2, {44, 4}},
        {1, 8, {1, 2, 3}, 1, 2, {44, 25, 26}},
        {2, 1, {1}, 1, 1, {36}},
        {3, 2, {1, 2, 3}, 3, 2, {44, 5}},
        {3, 9, {1, 2, 3}, 1, 2, {29}},
        {6, 1, {1}, 1, 1, {36}},
        {8, 1, {1, 2, 3}, 1, 2, {44, 25, 26}},
        {11, 1, {1, 2}, 2, 1, {46, 4}},
        {12, 1, {1, 2, 3}, 1, 3, {44, 53, 4}},
        {17, 5, {1, 2}, 1, 2, {30}},
        {25, 5, {1}, 1, 1, {}},
    };
    for (const Row& r : rows) {
        // The trace encodes stage and branch as one number, for example 1705 for stage 17, branch
        // 5.
        SCOPED_TRACE(r.stage * 100 + r.branch);
        Storyline[1].stagebranch = (int8_t)r.branch;
        EXPECT_EQ(defineStage(1, r.stage), r.def);
        EXPECT_EQ(offeredIds(), r.ids);
        defineStage(1, r.stage, r.choose);
        EXPECT_EQ(optionCodes(), r.fx);
    }
    // Audience 1 still holds the last row, stage 25, whose first effect ends the storyline.
    EXPECT_EQ(Audience[1].effect[0], AUDIENCEEFFECT_STORYLINEEND); // the last stage ends the storyline
    EXPECT_EQ(AudienceTmp.note, "Estimated arrival of transdimensional aliens in -20 turn. ");
    Storyline[1].stagebranch = 1;
    defineStage(1, 17, 2);
    // Stage 17, branch 1, option 2 puts 200 into the first parameter of the first effect slot.
    EXPECT_EQ(Audience[1].effectoptionparam[0][0], 200);
    Owner[PLAYEROWNERID].nexusfieldnegation = 20;
    defineStage(1, 5);
    EXPECT_NE(AudienceTmp.note.find("Alien's nexus field negation 20%. "), std::string::npos);
    SELECTED_AUDIENCE = 0;
}

// The variant is fixed at 1 so that branches and options do not depend on a draw. A default of 0
// means the stage has no default option.
TEST_F(StorylineTest, ConspiracyStageTable) {
    CStoryline& s = Storyline[2];
    s.variant = 1;
    struct Row {
        int stage, branch;
        std::vector<int> ids;
        int def;
        int choose;
        std::vector<int> fx;
    } rows[] = {
        {1, 1, {1, 2}, 2, 2, {44, 45}},          {2, 1, {1, 2}, 1, 2, {45, 5}},
        {4, 1, {1, 2, 3}, 1, 2, {45, 53}},       {6, 1, {1, 2}, 1, 2, {45, 53}},
        {7, 1, {1, 2, 3, 4}, 1, 4, {45, 4}},     {8, 1, {1, 2, 3, 4}, 1, 1, {53, 53}},
        {9, 1, {1, 2, 3, 4}, 0, 4, {45, 53, 4}}, {10, 2, {1, 2}, 2, 1, {45, 4}},
        {13, 6, {1, 2}, 2, 1, {44, 4}},          {16, 9, {1, 2, 3}, 0, 3, {45, 53}},
        {17, 1, {1}, 1, 1, {43, 3, 5}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.stage * 100 + r.branch);
        s.stagebranch = (int8_t)r.branch;
        EXPECT_EQ(defineStage(2, r.stage), r.def);
        EXPECT_EQ(offeredIds(), r.ids);
        defineStage(2, r.stage, r.choose);
        EXPECT_EQ(optionCodes(), r.fx);
    }
    // The last row, stage 17 with option 1, puts 25 into the first parameter of the third effect
    // slot.
    EXPECT_EQ(Audience[1].effectoptionparam[2][0], 25);
    // Branch texts of the informants.
    const char* expect[] = {"letter", "letter", "maid", "casino"};
    // Stage 12 branches 1 to 4 each name their informant in the text, and branches 1 and 2 share
    // the letter.
    for (int b = 1; b <= 4; b++) {
        s.stagebranch = (int8_t)b;
        defineStage(2, 12);
        EXPECT_NE(AudienceTmp.text.find(expect[b - 1]), std::string::npos) << b;
    }
    SELECTED_AUDIENCE = 0;
}

// The variant starts at 0, is drawn as 1 or 2 on the first define, and stays the same through 20
// more defines.
TEST_F(StorylineTest, VariantIsDrawnOnceAndStageFiveFollowsTheInvestigation) {
    CStoryline& s = Storyline[2];
    EXPECT_EQ(s.variant, 0);
    defineStage(2, 1);
    const int v = s.variant;
    EXPECT_TRUE(v == 1 || v == 2);
    for (int i = 0; i < 20; i++) defineStage(2, 2);
    EXPECT_EQ(s.variant, v);

    struct Row {
        int variant, informed, investigation;
        std::vector<int> fx;
        int traitorsadded;
    } rows[] = {
        {1, 1, 0, {44, 5}, 0}, {1, 0, 3, {}, 0}, {2, 0, 1, {44}, 0}, {2, 0, 2, {45}, 1}, {2, 1, 3, {45}, 2},
    };
    // Rows vary the variant, variable 4 (informed) and variable 5 (investigation), starting from 4
    // traitors in variable 1. The third parameter of the first slot counts the traitors after the
    // additions, for example 4 + 2 = 6 for variant 2, informed, investigation 3.
    for (const Row& r : rows) {
        s.variant = r.variant;
        s.variable[4] = r.informed;
        s.variable[5] = r.investigation;
        s.variable[1] = 4;
        defineStage(2, 5);
        EXPECT_EQ(optionCodes(), r.fx) << r.variant << r.informed << r.investigation;
        if (r.traitorsadded) {
            EXPECT_EQ(Audience[1].effectoptionparam[0][2], 4 + r.traitorsadded);
        }
    }
    s.variant = 2;
    s.variable[5] = 0;
    defineStage(2, 5);
    EXPECT_TRUE(offeredIds().empty()); // no investigation was ordered: nothing to answer
    SELECTED_AUDIENCE = 0;
}

// With 12 traitors, option 1 at stage 2 adds one, and resolving makes 13. At 13, stage 3 offers
// only option 1. Resolving it ends the storyline, marks its victory point and raises prestige from
// 0 to 50.
TEST_F(StorylineTest, TheThirteenthTraitorBringsTheArrest) {
    CStoryline& s = Storyline[2];
    s.variable[1] = 12;
    s.stagebranch = 1;
    defineStage(2, 2, 1); // +1 traitor
    audienceRessolve();
    EXPECT_EQ(s.variable[1], 13);
    Game.prestige = 0;
    defineStage(2, 3);
    EXPECT_EQ(AudienceTmp.note, "Traitors uncovered 13/13.");
    EXPECT_EQ(offeredIds(), std::vector<int>{1});
    audienceRessolve();
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(Game.victorypoint[AUDIENCE_VICTORYPOINT_STORYLINE2].done, 1);
    EXPECT_FLOAT_EQ(Game.prestige, 50.0f);
    // Even with 20 traitors, the note still reads 13/13.
    s.variable[1] = 20;
    defineStage(2, 4);
    EXPECT_EQ(AudienceTmp.note, "Traitors uncovered 13/13.");
    SELECTED_AUDIENCE = 0;
}

// Two storyline audiences on one day both change variable 1 and their changes add up. The stage 2
// default adds 1 and option 2 at stage 6 adds 2, so 2 + 1 + 2 = 5.
TEST_F(StorylineTest, TwoTraitorEventsOnOneDayAddUp) {
    Storyline[2].variable[1] = 2;
    const int guard = audienceFindSpecialOfficial(OFFICE_GUARD);
    Audience.clear();
    audienceAddToQueue(AUDIENCETYPE_STORYLINE, 2, 2, guard); // default: +1
    audienceAddToQueue(AUDIENCETYPE_STORYLINE, 2, 6, guard); // default: +1
    for (int i = 0; i < (int)Audience.size(); i++) audienceDefineForScheduling(i);
    audienceChooseOption(2, 2); // +2
    audienceRessolve();
    EXPECT_EQ(Storyline[2].variable[1], 5);
}

} // namespace
