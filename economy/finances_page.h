// The Finances screen (L_MODE 21): taxes, the budget and contracts. Its rules
// are plain functions so the tests can read them without a window.
#pragma once

#include <string>

// 1 while the budget buttons act (set by the Budget tab every frame).
extern char FINANCESBUDGET_ALLOWCHANGE;

// Budget rows: opened with a title, one button per level, closed by the end
// call, which applies a clicked level while changes are allowed.
void finacesBeginBudget(const char* title, const char* tooltip);
void finacesAddBudgetItem(int line, int levels, int level, int points, const char* tooltip);
void finacesEndBudget(int line, int levels);

// Left edge of the button of a level in a row of levels buttons.
int financesBudgetButtonX(int level, int levels);
// Tooltip of a level of a budget line, with the figures it depends on.
std::string financesBudgetLevelTooltip(int line, int level);
// The level a row keeps: the last clicked level (-1 when none) while changes
// are allowed and the level exists, else the current one.
int financesBudgetPick(int current, int clicked, int levels, int allowed);
// Tooltip of tax button i (1..5).
std::string financesTaxButtonTooltip(int i);

// The context-help page of the screen back at its first value (the screens'
// reset).
void financesPageReset();
