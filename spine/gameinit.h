// The game's definitions at start-up: the content kinds with their settings,
// the resource colours read from a picture, and the court; and the reset of
// what lives for the program's run.
#pragma once

// Start-up: settings, difficulty tables, content kinds, resource colours and the court.
void initGame();
// Reads the resource colours from the colour-table picture (pixel i of the
// bottom row is resource i); called by initGame.
void resourceLoadColorTable(const char* filename);

// The program's run as start-up begins it, whatever ran before: the version,
// the new-game choices, the settings of a fresh install read over by config.ini, the difficulty
// tables, content kinds, resource colours and court (initGame), an empty hall
// of fame and the name lists (read again on first use), and no picture known
// to be missing (each is tried again). The engine's fonts and the pictures
// loaded are the window's start-up's.
// The tests that make a game start from it.
void resetProgramRun();
