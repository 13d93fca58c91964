// Vacant posts filled at the end of turn.
#pragma once

// Fills vacant governorships, fleet posts and court seats; fleet officer
// averages, court and military loyalty.
void endturnAutoAssignPersonnelIfNeeded();
