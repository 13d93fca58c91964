// The audience hall of the Empire screen: the throne room, the chancellor's
// button, the visitors of the day in pages of twelve, the decision dialog of
// one audience and the chancellor's and palace guard's dialogs.
#pragma once

#include <vector>

// One frame of the audience hall (the Empire screen's L_MODE 8).
void runAudience();
// One visitor box, 122 wide, 20 + portrait-frame high, at (x, y).
void displayAudienceVisitorBox(int x, int y, int aid, int selected);
// The decision dialog of SELECTED_AUDIENCE.
void showAndProcessAudienceDecision();
// type 1 the chancellor, 2 the palace guard.
void showAndProcessChancellorOrPalaceGuard(int type);

// --- The hall's rules, apart from drawing ---
// The audiences shown in the hall, in queue order: queued (status above 0)
// with a living official.
std::vector<int> audienceListPending();
// Pages of twelve needed for `count` visitors (at least 1).
int audiencePageCount(int count);
// Where the k-th (from 1) of `count` visitors stands: its page and its box
// for a grid whose zone starts at `sy`.
void audienceGridPlace(int k, int count, int sy, int* page, int* x, int* y);
// A visitor's label and its colour by audience type.
const char* audienceTypeLabel(int type, int* r, int* g, int* b);
// The dialog's transitions. Opening checks the id (an illegal one is logged
// and gives the hall); choosing answers the audience and closes the dialog
// unless "Do not auto close" is ticked; stepping moves to the next (dir >= 0)
// or previous pending audience, 0 (the hall) when there is none.
void audienceOpen(int aid);
// The dialog's headline and words as the audience definition protocol left
// them in AudienceTmp, from (x, y); the cursor ends below them.
void audiencePrintHeadlineAndText(int x, int y);
void audienceValidateSelected();
void audienceDecisionChoose(int option);
void audienceDecisionStep(int dir);
// Forgets the page's own state between frames (the screens' reset).
void audiencePageReset();
