// Storylines: the long-running story threads that the audiences advance,
// their progress, the queueing of their stages and their events.
#pragma once

#include "court/audience_records.h"
#include "court/storyline_table.h"

// Six fresh storylines; 2 always active, 1 when the invaders come at all.
void audienceStorylineNewGame();
// "Threat from another dimension", "Conspiracy to overthrow the Emperor", "???UNKNOWN???".
const char* audienceGetStorylineName(int id);
// Every turn: progress of every storyline.
void audienceStorylineProgressEndTurn();
// On an audience day: at most one new stage per storyline, queued as an audience.
void audiencestoryline_fillqueue();
// Stage events of storyline 1, through the recording interface.
void audiencestoryline1(CAudience& aud);

const int CONSPIRACY_TRAITORS = 13; // traitors to uncover for the arrest

// The first row that fits; rows are ordered so that the catch-all comes last.
const CStoryStage* storylineFindStage(const CStoryStage* rows, int count, int stage, int branch, int cond);
// Announces the text, unconditional effect and options of a row.
void storylineAnnounceStage(const CStoryStage& row, const CAudience& aud);
