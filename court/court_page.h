// The court page of the Empire screen: the seats of the six departments with
// their courtiers, the factions' influence, the departments view and the
// courtier management dialog.
#pragma once

// One frame of the court page (the Empire screen's sub-page 18).
void runCourt();
// The departments view of the court page: competence, bonuses and event chances.
void courtRunDepartments();
// A courtier's box: frame, office bar, portrait, faction crest and statistics.
void displayCourtierBox(int x, int y, int id, int selected);
// The management dialog of SELECTED_COURTIER.
void showAndProcessCourtDecision();
// Forgets the page's own state between frames (the screens' reset).
void courtPageReset();

// The courtiers' grid starts this far below the page's first line: right
// under the faction row and the unbalance line, so that its three rows keep
// above the hint box at the page's foot.
const int COURT_GRID_TOP = 44;

// Where the page draws a department's seats: the box of rank 1..3 of
// department 1..6 for a page whose seats start at `sy`.
void courtSeatBoxPosition(int department, int rank, int sy, int* x, int* y);
