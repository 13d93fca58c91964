// Tooltips: one pending hint per frame, drawn last.
#include "engine/gui/tooltip.h"

#include "engine/drawrecord.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"

CTooltip Tooltip;

int tooltipContainsMouse(int sx, int sy, int w, int h) {
    // Half-open bounds: the pixel at sx+w is already outside.
    return MOUSEX >= sx && MOUSEX < sx + w && MOUSEY >= sy && MOUSEY < sy + h;
}

void CTooltip::add(int sx, int sy, int w, int h, const char* text) {
    // Every registration, wherever the mouse is: window tests check where a
    // page put its parts.
    if (drawRecordOn()) drawRecordAdd(DRAWN_TOOLTIPAREA, sx, sy, w, h, text, -1);
    // Only a rectangle under the mouse replaces the pending hint, so the last such registration of
    // the frame wins.
    if (!tooltipContainsMouse(sx, sy, w, h)) return;
    x = sx;
    // The anchor is the left edge and the last row of the rectangle.
    y = sy + h - 1;
    s = text ? text : "";
    status = 1;
    if (showbounds) gRect(sx, sy, w, h, 200, 50, 50, 255);
}

// Splits at newlines, so "ab\ncd" gives 2 lines and an empty string gives 1 line of width
// measure(""). A null text leaves 0 lines and returns 1.
int tooltipMeasure(const char* s, int (*measure)(const char*), int& lines, int& widest) {
    lines = 0;
    widest = 0;
    if (!s) return 1;
    char line[1024];
    int len = 0;
    for (const char* p = s;; p++) {
        if (*p == '\n' || *p == 0) {
            line[len] = 0;
            int w = measure(line);
            if (w > widest) widest = w;
            lines++;
            len = 0;
            if (*p == 0) break;
            continue;
        }
        // A line of more than 1022 characters stops the measure. The lines already counted, and at
        // least one, give the size.
        if (len >= 1022) {
            Log.fe("tooltip::draw buffer out of range!\n");
            if (lines == 0) lines = 1; // the clipped line still takes its row
            return 0;
        }
        line[len++] = *p;
    }
    return 1;
}

void tooltipPlaceBox(int anchorx, int anchory, int w, int h, int sw, int sh, int& outx, int& outy) {
    outx = anchorx;
    // The box goes 3 pixels below the anchor and is pushed left to fit the screen width. If its
    // bottom overflows, it moves above instead: an anchor at 590 with h 52 on a 600-high screen
    // gives 593, then 511.
    outy = anchory + 3;
    if (outx + w > sw) outx = sw - w;
    if (outy + h > sh) outy = outy - 30 - h;
}

void CTooltip::draw() {
    if (status != 1) return;
    // Cleared before drawing, so each registration is drawn in one frame only.
    status = 0;
    tSetShadowMode(0);
    tSetColor("tooltip-text");
    tSetFontSize(13);
    int lines = 0, widest = 0;
    tooltipMeasure(
        s.c_str(), [](const char* t) { return tStrlen(t); }, lines, widest);
    // One extra 13-pixel row and 13 pixels of width act as padding: 2 lines with a widest line of
    // 80 give a 93x39 box.
    const int h = (lines + 1) * 13, w = widest + 13;
    int bx, by;
    tooltipPlaceBox(x, y, w, h, Config.screenwidth, Config.screenheight, bx, by);
    colorSelect("tooltip-bg");
    const int r = colorGetR(), g = colorGetG(), b = colorGetB();
    // A black border, then a rim at half the background colour, then the fill, each inset by one
    // more pixel.
    gFillRect(bx, by, w, h, 0, 0, 0, 255);
    gFillRect(bx + 1, by + 1, w - 2, h - 2, (int)(r * 0.5f), (int)(g * 0.5f), (int)(b * 0.5f), 255);
    gFillRect(bx + 2, by + 2, w - 4, h - 4, r, g, b, 255);
    tSetPosition(bx + 6, by + 6);
    tPrint("%s", s.c_str());
}

void addTooltip(int sx, int sy, int w, int h, const char* s) { Tooltip.add(sx, sy, w, h, s); }
void addTooltip(int sx, int sy, int w, int h, const std::string& s) { Tooltip.add(sx, sy, w, h, s.c_str()); }

void beginTooltip() {
    Tooltip.tmpx = tGetX();
    Tooltip.tmpy = tGetY();
}

void endTooltip(const char* s) {
    // The area runs from the cursor at beginTooltip to the cursor now, with one font size added to
    // the height, so text printed on one row gets a box one row tall.
    Tooltip.add(Tooltip.tmpx, Tooltip.tmpy, tGetX() - Tooltip.tmpx, tGetY() + tGetFontSize() - Tooltip.tmpy, s);
}
void endTooltip(const std::string& s) { endTooltip(s.c_str()); }

// Makes the next draw do nothing unless a new registration follows.
void internal_invalidateAllTooltips() { Tooltip.status = 0; }
void internal_interfaceDrawTooltip() { Tooltip.draw(); }
