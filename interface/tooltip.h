// Tooltips and the star map's no-focus zones: two per-frame registries that
// let immediate-mode screens cooperate. A screen registers a hint for a
// rectangle while it draws (the last registration holding the mouse wins and
// is drawn when the frame ends); a panel over the star map registers its
// rectangle so that the map ignores the mouse there in the next frame.
#pragma once

#include <string>
#include <vector>

class CTooltip {
public:
    int tmpx = 0, tmpy = 0; // text cursor remembered by beginTooltip
    int status = 0;         // 1 while a tooltip is pending this frame
    int x = 0, y = 0;       // anchor: left edge and bottom edge of the registered rectangle
    std::string s;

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

class CInterfaceMapNoFocusZone {
public:
    class CMNFZ {
    public:
        int sx = 0, sy = 0, ex = 0, ey = 0;
        int mode = 0;   // 1 no map focus, 2 no map focus and no zoom
        int status = 0; // 1 in use, 0 free slot
        int cycle = 0;  // the registry's cycle when added
        int frame = 0;  // the frame it was added in (see mapNoFocusZoneFrameEnded)
    };
    std::vector<CMNFZ> zone;
    int cycle = 0;

    void addzone(int sx, int sy, int ex, int ey, int mode);
    void startnewcycle();
    void clear();
};

extern CInterfaceMapNoFocusZone InterfaceMapNoFocusZone;

void mapNoFocusZone(int sx, int sy, int ex, int ey);
void mapNoFocusNoZoomZone(int sx, int sy, int ex, int ey);
// Start of an in-game map frame: MAPINFOCUS 1, MAPNOZOOM 0, then the zones of
// the previous frame decide both.
void mapNoFocusZoneNewFrame();
// End of every frame (interfaceReset): zones of older frames retire on the next add.
void mapNoFocusZoneFrameEnded();
