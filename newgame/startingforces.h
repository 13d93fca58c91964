// The starting forces of a new game: a planetary defence on every owned
// planet and the player's border, capital and colony squadrons with ships.
#pragma once

void newgameSetupMilitary2();

// Ships of the player's squadrons scale with the game mode's percentage.
int newgameScaledShips(int count, int percent);
