// Screen modes and selections that the game's rules also set.
#include "model/screenstate.h"

int MAIN_MODE = 1;
int MAINMODE_JUSTCHANGED = 0;
int L_MODE = 0, H_MODE = 0, HS_MODE = 0;
int B_MODE = 0, BS_MODE = 0;
int OWNERFOCUS_ID = 0;
int SELECTED_PLANET = 0, HIGHLIGHTED_PLANET = 0, SELECTED_SQUADRON = 0;
int SELECTED_OWNER = 0, SELECTED_RESEARCHFIELD = 0, SELECTED_BATTLE = 0;
