// The end of turn: the set-up turn's consistency pass and the turn itself.
#pragma once

void newgameEndTurn();
void endTurn();
// Kept for the call sites; does nothing.
void updateAdministrationStatus();
