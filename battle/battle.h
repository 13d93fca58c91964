// Battles of the turn: the selection shown by the battle screen.
#pragma once

extern int SELECTED_BATTLE; // the battle shown on the battle screen
