// Tooltips: a per-frame registry that lets immediate-mode screens cooperate.
// A screen registers a hint for a rectangle while it draws; the last
// registration holding the mouse wins and is drawn when the frame ends.
#pragma once

#include <string>
#include <vector>

class CTooltip {
public:
    int tmpx = 0, tmpy = 0; // text cursor remembered by beginTooltip
    int status = 0;         // 1 while a tooltip is pending this frame
    int x = 0, y = 0;       // anchor: left edge and bottom edge of the registered rectangle
    std::string s;
    int showbounds = 0; // developer aid: outline every registered rectangle

    void add(int sx, int sy, int w, int h, const char* text);
    void draw();
};

// 1 when the mouse is inside the w x h rectangle at (sx, sy): the hit test of
// every tooltip registration.
int tooltipContainsMouse(int sx, int sy, int w, int h);
// Where a tooltip box of w x h lands for an anchor, on a screen of sw x sh.
// Pure placement rule, shared by draw and the tests.
void tooltipPlaceBox(int anchorx, int anchory, int w, int h, int sw, int sh, int& outx, int& outy);
// Lines and widest-line measure of a tooltip text; returns 0 when a line was
// too long to measure (logged) and the lines before it give the size.
int tooltipMeasure(const char* s, int (*measure)(const char*), int& lines, int& widest);

extern CTooltip Tooltip;

void addTooltip(int sx, int sy, int w, int h, const char* s);
void addTooltip(int sx, int sy, int w, int h, const std::string& s);
void beginTooltip();
void endTooltip(const char* s);
void endTooltip(const std::string& s);
// Drops the tooltip registered so far in this frame.
void internal_invalidateAllTooltips();
// Draws the pending tooltip (end of every frame, through interfaceReset).
void internal_interfaceDrawTooltip();
