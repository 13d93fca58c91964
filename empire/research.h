// Research: the science fields and technologies of a new game, the
// accelerated start and the recomputation of the empire's modifiers.
#pragma once

extern int SELECTED_RESEARCHFIELD; // science field shown by the Research page, 0 the list
extern int SELECTED_OWNER;         // owner shown by the intelligence page

void newgameResearch();
void researchAcceleratedStart(int levelresearchall);
void researchUpdateAll();
