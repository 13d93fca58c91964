// Edicts: the six edicts in force and the new-game defaults.
#pragma once

// 1 when edict `id` is one of the six in force.
int isEdict(int id);
void newgameEdict();
