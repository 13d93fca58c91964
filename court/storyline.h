// Storylines: the long-running story threads that the audiences advance,
// their progress, the queueing of their stages and their events.
#pragma once

#include "court/audience_records.h"

// Six fresh storylines; 2 always active, 1 when the invaders come at all.
void audienceStorylineNewGame();
// "Threat from another dimension", "Conspiracy to overthrow the Emperor", "???UNKNOWN???".
const char* audienceGetStorylineName(int id);
// Every turn: progress of every storyline.
void audienceStorylineProgressEndTurn();
// On an audience day: at most one new stage per storyline, queued as an audience.
void audiencestoryline_fillqueue();
// Stage events of storylines 1 and 2, through the recording interface.
void audiencestoryline1(CAudience& aud);
void audiencestoryline2(CAudience& aud);

const int CONSPIRACY_TRAITORS = 13; // traitors to uncover for the arrest
