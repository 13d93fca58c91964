// Colour mouse cursors loaded from pictures, and the shared progress bar
// (a percentage bar and a nine-segment bar) drawn with filled rectangles.
#include "engine/cursor.h"

#include "engine/easydraw.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

// The id table of cursors and the one shared progress bar; CURSOR_ACTIVE starts at 0, so selecting
// id 0 before any other selection does nothing.
CCursor Cursor[CURSOR_MAX];
int CURSOR_ACTIVE = 0;
CProgressBar ProgressBar;

void CCursor::clear() {
    if (cursor) SDL_FreeCursor(cursor);
    cursor = nullptr;
    status = 0;
}

void cursorInit() {}
void cursorQuit() {}

// Out-of-range ids are traced and ignored. The status becomes 1 whether or not loading works, and
// p1, p2 are handed to SDL_CreateColorCursor as the hot spot.
void cursorLoad(int id, const char* filename, int p1, int p2) {
    if (id < 0 || id >= CURSOR_MAX) {
        Debug("[error] Cursor ID out of range %d\n", id);
        return;
    }
    CCursor& c = Cursor[id];
    // The old cursor is held until its replacement has been tried, so the slot is never left
    // pointing at a freed cursor.
    SDL_Cursor* old = c.cursor;
    c.cursor = nullptr;
    c.status = 1;
    SDL_Surface* s = filename ? IMG_Load(filename) : nullptr;
    if (!s) {
        Debug("[error] cursorLoad: cannot load '%s'\n", filename ? filename : "");
    } else {
        c.cursor = SDL_CreateColorCursor(s, p1, p2);
        if (!c.cursor) Debug("[error] cursorLoad: cannot make cursor '%s': %s\n", filename, SDL_GetError());
        SDL_FreeSurface(s);
    }
    // SDL shows its default arrow when the freed cursor was on screen.
    if (old) SDL_FreeCursor(old);
    // Only a slot that held a cursor and is the active one is shown again, and only when the new
    // cursor was made.
    if (old && id == CURSOR_ACTIVE && c.cursor) SDL_SetCursor(c.cursor);
}

void cursorSelect(int id) {
    if (id < 0 || id >= CURSOR_MAX) {
        Debug("[error] Cursor ID out of range %d\n", id);
        return;
    }
    // A slot with no cursor still becomes active but leaves the shown cursor unchanged.
    if (id == CURSOR_ACTIVE) return;
    CURSOR_ACTIVE = id;
    if (Cursor[id].cursor) SDL_SetCursor(Cursor[id].cursor);
}

// ---------------------------------------------------------------- progress bar

namespace {
// A colour scaled by a factor, each component truncated and kept in 0..255.
void scaled(const CColor& c, float f, int& r, int& g, int& b) {
    // For example, a component of 220 scaled by 1.25 gives 275 and is kept at 255; 100 scaled by
    // 0.5 gives 50.
    r = clampToByte(truncMul(c.r, f));
    g = clampToByte(truncMul(c.g, f));
    b = clampToByte(truncMul(c.b, f));
}

void fill(int x, int y, int w, int h, const CColor& c) { gFillRect(x, y, w, h, c.r, c.g, c.b, 255); }

void fillScaled(int x, int y, int w, int h, const CColor& c, float f) {
    int r, g, b;
    scaled(c, f, r, g, b);
    gFillRect(x, y, w, h, r, g, b, 255);
}

// Reads back the colour selected by name and keeps the low 8 bits of each component.
void namedColor(const char* s, int& r, int& g, int& b) {
    colorSelect(s);
    r = colorGetR() & 0xFF;
    g = colorGetG() & 0xFF;
    b = colorGetB() & 0xFF;
}
} // namespace

void CProgressBar::setColor(int type, int r, int g, int b) {
    CColor* c = nullptr;
    if (type == 1) c = &colorfg;
    if (type == 2) c = &colorbg;
    if (type == 3) c = &colorborder;
    // Any type other than 1, 2 or 3 is ignored; the components are stored without clamping.
    if (!c) return;
    c->r = r;
    c->g = g;
    c->b = b;
}

// Unknown modes are ignored.
void CProgressBar::setMode(int mode, int value) {
    if (mode == PROGRESSBAR_FANCY) fancymode = value;
    if (mode == PROGRESSBAR_TWOVALUES) twovaluesmode = value;
}

// A percentage strictly between 0 and 1 is raised to 1, so a tiny start still shows. The border
// fills the whole box and the background the box inset one pixel on each side.
void CProgressBar::render(float per, int sx, int sy, int w, int h) {
    if (per > 0 && per < 1) per = 1;
    if (per > 100) per = 100;
    fill(sx, sy, w, h, colorborder);
    int x = sx + 1, y = sy + 1, iw = w - 2, ih = h - 2;
    fill(x, y, iw, ih, colorbg);
    // The background gets a lighter top row and a darker bottom row only when both modes are on.
    if (fancymode && twovaluesmode) {
        fillScaled(x, y, iw, 1, colorbg, 1.25f);
        fillScaled(x, y + ih - 1, iw, 1, colorbg, 0.5f);
    }
    // Negative percentages draw no fill at all.
    int fw = per > 0 ? truncToInt((long double)iw * (long double)per / 100.0L) : 0;
    if (fw <= 0) return;
    fill(x, y, fw, ih, colorfg);
    if (fancymode) {
        fillScaled(x, y, fw, 1, colorfg, 1.25f);
        fillScaled(x, y + ih - 1, fw, 1, colorfg, 0.5f);
    }
}

// Nine 3-pixel segments step 2 pixels apart, so neighbours share a column and the bar spans 19
// pixels whatever w is. All nine are drawn in the background first; the first v1_9 are then
// redrawn in the fill colour, with a darker centre column inset one pixel top and bottom.
void CProgressBar::renderGraphicalTmp(int v1_9, int sx, int sy, int /*w*/, int h) {
    for (int n = 1; n <= 9; n++) {
        int x = sx + 2 * (n - 1);
        fill(x, sy, 3, h, colorbg);
        fillScaled(x + 1, sy + 1, 1, h - 2, colorbg, 0.8f);
    }
    for (int n = 1; n <= v1_9; n++) {
        int x = sx + 2 * (n - 1);
        fill(x, sy, 3, h, colorfg);
        fillScaled(x + 1, sy + 1, 1, h - 2, colorfg, 0.8f);
    }
}

// These forward to the shared bar with setColor's type numbers.
void progressbarSetForegroundColor(int r, int g, int b) { ProgressBar.setColor(1, r, g, b); }
void progressbarSetBackgroundColor(int r, int g, int b) { ProgressBar.setColor(2, r, g, b); }
void progressbarSetBorderColor(int r, int g, int b) { ProgressBar.setColor(3, r, g, b); }

// The named overloads look the colour up by name first.
void progressbarSetForegroundColor(const char* colorstring) {
    int r, g, b;
    namedColor(colorstring, r, g, b);
    ProgressBar.setColor(1, r, g, b);
}
void progressbarSetBackgroundColor(const char* colorstring) {
    int r, g, b;
    namedColor(colorstring, r, g, b);
    ProgressBar.setColor(2, r, g, b);
}
void progressbarSetBorderColor(const char* colorstring) {
    int r, g, b;
    namedColor(colorstring, r, g, b);
    ProgressBar.setColor(3, r, g, b);
}

void progressbarSetMode(int mode, int value) { ProgressBar.setMode(mode, value); }
void progressbarRender(float per, int sx, int sy, int w, int h) { ProgressBar.render(per, sx, sy, w, h); }
void progressbarRenderGraphicalTmp(int v1_9, int sx, int sy, int w, int h) {
    ProgressBar.renderGraphicalTmp(v1_9, sx, sy, w, h);
}
