// Rows of storyline stage events: a stage (or range of stages), the branch or
// state it needs, the text, an unconditional effect and the options.
#pragma once

#include "court/audienceevent_table.h"

#include <climits>

// What a row needs beyond its stage and branch.
enum enum_storystagecond {
    STAGECOND_NONE = 0,
    STAGECOND_INNOCENT_INFORMED,   // conspiracy: the Council is innocent and was told
    STAGECOND_INNOCENT_UNINFORMED, // the Council is innocent and was not told
    STAGECOND_GUILTY_PARTIAL,      // some of the Council are traitors; partial investigation
    STAGECOND_GUILTY_FULL,
    STAGECOND_GUILTY_PUBLIC,
    STAGECOND_GUILTY_NOINVESTIGATION,
};

struct CStoryStage {
    int stagelo, stagehi;
    int branchlo, branchhi;
    int cond;
    const char* text;
    CEventEffect uncond;
    CEventOption opt[5];
};

const int STAGE_ANY_LO = INT_MIN;
const int STAGE_ANY_HI = INT_MAX;
