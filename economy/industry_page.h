// The Industry screen (L_MODE 30): investment priorities, products and rare
// resources. Its rules are plain functions so the tests can read them.
#pragma once

// The priority a button id stands for (ids 198..202 are -2..+2), and whether
// an id is one the priority rows answer to.
int industryPriorityOfButton(int id);
int industryIsPriorityButton(int id);
// Stores the priority of a clicked button id in entry industry - 1 only.
void industrySetPriority(int industry, int id);
// Planets carrying a resource kind: all, explored and the player's.
struct CResourceCount {
    int total = 0, explored = 0, owned = 0;
};
CResourceCount industryResourceCount(int resource);
// Group heading of a resource type.
const char* industryResourceTypeHeading(int type);
// Recomputes the happiness from luxuries the way the end of turn does.
void industryUpdateLuxuryHappiness();

// The context-help page of the screen back at its first value (the screens'
// reset).
void industryPageReset();
