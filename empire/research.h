// Research: the science fields and technologies of a new game, the
// accelerated start and the recomputation of the empire's modifiers.
#pragma once

void newgameResearch();
void researchAcceleratedStart(int levelresearchall);
void researchUpdateAll();
// Research points of the turn spent on the queue; completed technologies.
void researchEndTurn();
