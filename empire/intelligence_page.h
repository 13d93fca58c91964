// The Intelligence page of the Empire screen (L_MODE 12): the galaxy's races
// (SELECTED_OWNER 0) or one race's page, its sub-page in LS_MODE (0/1
// overview, 8 military, 9 history, 10 and 11 the testers' views). Drawn
// inside the Empire screen's frame.
#pragma once

void runIntelligence();
// The race portrait block with its top-left corner at (x, y); nothing for a
// diplomat (isdiplomat non-zero).
void intelligenceDrawAlienOrDiplomatPortrait(int x, int y, int oid, int isdiplomat);
// " * txt" in 14 point with its tooltip, a new line, then 16 point.
void intelligencePrintRaceDesc(const char* txt, const char* tooltip);
// The portrait and the sub-page buttons on the right of a race page.
void intelligenceDisplayRightArea(int sy);
// The message of the last refused diplomatic action ("" when none).
const char* intelligencePageRefusal();
// Forgets the refusal (the screens' reset).
void intelligencePageReset();
