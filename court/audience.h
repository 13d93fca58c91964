// Audience days: scheduling, the events of the day and their resolution.
#pragma once

// Applies the decisions of the last audience day.
void audienceRessolve();
void audienceEventEndTurn();
// Fills the coming audience day.
void audienceScheduledEndTurn();
// The last official of `office` in Personnel, whatever its status; when there
// is none one is created and looked up again; -1 when there is still none.
// The fixed visitors of audience days and the help hub's advisor are found so.
int audienceFindSpecialOfficial(int office);
