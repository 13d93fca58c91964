// Screen modes and selections that the game's rules also set, so they sit
// below the turn logic: the end of turn switches to the game-over or victory
// screen, refuses to run while a battle is shown and clears the turn's
// highlights; a new game resets the pages and selections; a finished battle
// shows its summary; the reports open the report list; a disbanded squadron
// is unselected; the computer players' tester log follows the focused owner.
// The modes only the screens read are in interface/screenmodes.h.
#pragma once

extern int MAIN_MODE;            // 1 logo, 2 intro, 3 main menu, 4 game, 5 game over, 6 victory
extern int MAINMODE_JUSTCHANGED; // set by every writer of MAIN_MODE; the next screen clears it
extern int L_MODE, H_MODE, HS_MODE;
extern int B_MODE, BS_MODE;
extern int OWNERFOCUS_ID;
extern int SELECTED_PLANET, HIGHLIGHTED_PLANET, SELECTED_SQUADRON;
extern int SELECTED_OWNER;         // owner shown by the intelligence page
extern int SELECTED_RESEARCHFIELD; // science field shown by the Research page, 0 the list
extern int SELECTED_BATTLE;        // the battle shown on the battle screen
