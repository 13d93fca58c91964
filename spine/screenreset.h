// The reset of the screens: which screen is up and every mode under it, the
// map's view, the pages' tabs and scroll positions, open windows and pending choices, back
// to what a freshly started program shows. The game's own state has its
// reset in model/reset.h.
#pragma once

// The screens as a fresh program has them. The window tests start with it
// whatever ran before them; the screens' own reset functions are called
// from here alone.
void resetScreens();

// The screens of a game as a fresh program has them: the star map's focus
// and its no-focus zones, and what the in-game pages remember (tabs, rows,
// selections). Part of resetScreens; resetGameState (a new game, the loader)
// runs it too, and so does every entry into the main menu, a game left for
// it among them.
void resetGameScreens();
