// The computer players' turn.
#pragma once

// Plays every computer owner's turn; setupmode 1 in the new game's set-up turn.
void aiEndTurn(int setupmode);
// Takes an owner with no planet left out of the game.
void aiDeactivateOwner(int oid);
