// The reset of the screens: which screen is up and every mode under it, the
// map's view, the pages' tabs and scroll positions, open windows and pending choices, back
// to what a freshly started program shows. The game's own state has its
// reset in model/reset.h.
#pragma once

// The screens as a fresh program has them. The window tests start with it
// whatever ran before them; the screens' own reset functions are called
// from here alone (the in-game pages' also from resetGameState, which a new
// game and the loader run).
void resetScreens();
