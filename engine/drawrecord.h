// What a frame drew, as rectangles: text lines, pictures, filled boxes and
// the areas its tooltips cover, kept only while a recording is on. Window
// tests read it to check that labels stay inside their panels and off each
// other without comparing pixels; the game never turns it on.
#pragma once

#include <string>
#include <vector>

enum drawnkind_enum {
    DRAWN_TEXT = 1,        // one line of text: the cursor's x and y, its advance and the font's line height
    DRAWN_IMAGE = 2,       // a blit, at its drawn size; `what` is the file name
    DRAWN_FILL = 3,        // a filled rectangle
    DRAWN_TOOLTIPAREA = 4, // a tooltip's area, registered wherever the mouse is; `what` is its text
};

struct CDrawnRect {
    int kind = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::string what;
};

// Starts a recording (dropping what an earlier one kept) or stops it.
void drawRecordStart();
void drawRecordStop();
int drawRecordOn();
const std::vector<CDrawnRect>& drawRecorded();

// The drawing functions call this; nothing happens while no recording is on.
void drawRecordAdd(int kind, int x, int y, int w, int h, const char* what, int len);
