// Audience days: scheduling, the events of the day and their resolution.
#pragma once

// Applies the decisions of the last audience day.
void audienceRessolve();
void audienceEventEndTurn();
// Fills the coming audience day.
void audienceScheduledEndTurn();
