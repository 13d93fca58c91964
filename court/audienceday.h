// The audience day: its scheduling at the end of the turn that opens it and
// the resolution of the chosen options at the next end of turn.
#pragma once

// The audience day.
void audienceEventEndTurn();
void audienceScheduledEndTurn();
void audienceRessolve();
