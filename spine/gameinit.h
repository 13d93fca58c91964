// The game's definitions at start-up: the content kinds with their settings,
// the resource colours read from a picture, and the court.
#pragma once

// Start-up: settings, difficulty tables, content kinds, resource colours and the court.
void initGame();
// Reads the resource colours from the colour-table picture (pixel i of the
// bottom row is resource i); called by initGame.
void resourceLoadColorTable(const char* filename);
