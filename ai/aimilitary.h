// The computer players' military utilities: creating, reinforcing and moving
// their units.
#pragma once

// A squadron of `owner` at `planet` in no fleet, filled to `power` (0: empty);
// returns its id, 0 when none could be made.
int aiCreateMilitary(int owner, int planet, float power);
