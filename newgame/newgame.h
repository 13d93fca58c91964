// The new game: from the set-up choices and the data files to a playable
// first turn, plus the owner texts and the two hooks around loading a game.
#pragma once

// Results of newGame: 0, or why no game was made (the running game is untouched,
// the reason is logged and posted for the screen).
const int NEWGAME_OK = 0;
const int NEWGAME_NOGAMEMODE = -1;
const int NEWGAME_NOPLAYEROWNER = -2;

int newGame();
// The data a new game of that mode needs: NEWGAME_OK or the refusal (posted).
int newgameCheckData(int gamemode);
// Owner description texts from data/owner.ini (never saved).
void reloadOwnerCache();
// Code-defined tables a saved game does not hold, rebuilt before its records are read.
void newgameClearOnGameLoad();
// The caches and derived figures a load rebuilds from the records, in the
// end of turn's order; a save that kept a figure at its bound runs it too.
void newgameDeriveFigures();
// newgameDeriveFigures, the owners' texts and the victory check after a
// load; enters the in-game frame.
void newgameUpdateOnGameLoad();

// Owners 0..OWNER_MAX from data/owner.ini with their derived flags.
void newgameLoadOwners();
// The eras of the game from Gamerules.setuperalength (draws the era effects).
void newgameSetupEras();

// The game's integer rules for its fractional set-up factors.
// Starting planets: playerplanets x (1 + 0.1 k), k = galaxy size - 3.
int newgamePlayerStartingPlanets(int playerplanets, int galaxysize);
// Length of the first era: era length x 0.6.
int newgameFirstEraLength(int eralength);
// Planets of a galaxy size: (size - 3) x 100 + 500, trimmed to the capacity.
int newgamePlanetCount(int galaxysize);
