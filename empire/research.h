// Research: the science fields and technologies of a new game, research
// points and costs, the research step of the end of turn, the field ranking,
// the accelerated start, the queue and focus rules the Research page applies,
// and the recomputation of the empire's modifiers.
#pragma once

#include <vector>

// Builds the fields, the technology table and its effects; draws one random
// number (the field with the primary focus).
void newgameResearch();
// Marks every defined technology of that level or lower researched.
void researchAcceleratedStart(int levelresearchall);

// Base cost of every technology.
void updateResearchCost();
// Research points of the empire and each field's share and gain.
void updateResearchField();
// Ranks the five fields by level (1 the highest, ties to the lower field).
void researchRecalculateFieldRankAndInventionLevel();
// The research step of the end of turn: points, at most one completion per
// field, reports and the empty-queue notice.
void researchEndTurn();

// --- Rules shared by the turn and the Research page ---
// Research points of a turn for a planet count and a population with the
// given modifiers (percent).
int researchPointsFor(int numplanet, int pop, int modifier, int budgetmodifier);
// Price actually paid for a technology: its cost times its field's cost modifier.
int researchPrice(int id);
// 1 for an id of a defined technology of a field 1..5.
int researchIsTechnology(int id);
// Technologies of a field ordered by level, then id.
std::vector<int> researchFieldTechnologies(int field);
// Technology at queue position 1 of a field, 0 when none.
int researchQueueHead(int field);
// The field's queuedlevel raised to its level (the page does it for every row).
void researchRaiseQueuedLevel(int field);
// 1 when the technology may not be queued yet: more than one level above what
// the field has researched or queued.
int researchIsIllegal(int id);
// Appends a technology to its field's queue; 0 (nothing changed) for one that
// is researched, queued, illegal or not a technology.
int researchQueueAdd(int id);
// Drops a queued technology and every one after it from its field's queue.
int researchQueueCancel(int id);
// Gives (or takes back) focus 2 (primary) or 1 (secondary) to a field and
// recomputes the shares.
void researchToggleFocus(int field, int focus);
