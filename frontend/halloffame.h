// The hall of fame of finished games.
#pragma once

// Records the game that ended in this turn.
void highscoreAdd();
