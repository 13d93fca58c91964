// Tooltips registered by rectangle during a frame; the last one holding the
// mouse wins and is drawn beside the pointer when the frame ends.
// A minimal version until the in-game interface brings the full one.
#include "interface/tooltip.h"

#include "engine/easydraw.h"
#include "engine/input.h"
#include "engine/ini.h"
#include "engine/text.h"

#include <vector>

namespace {
// One registration: a screen rectangle with its own copy of the text.
struct CTip {
    int x, y, w, h;
    std::string text;
};
std::vector<CTip> g_tips;
} // namespace

void addTooltip(int x, int y, int w, int h, const char* text) {
    // Null and empty texts are dropped, so they cannot override an earlier registration under the
    // mouse.
    if (!text || !*text) return;
    g_tips.push_back(CTip{x, y, w, h, text});
}

void addTooltip(int x, int y, int w, int h, const std::string& text) { addTooltip(x, y, w, h, text.c_str()); }

void internal_invalidateAllTooltips() { g_tips.clear(); }

// Later matches replace earlier ones, with half-open bounds; the result is "" when nothing holds
// the mouse.
const char* tooltipGetPending() {
    const char* found = "";
    for (const CTip& t : g_tips)
        if (t.x <= MOUSEX && MOUSEX < t.x + t.w && t.y <= MOUSEY && MOUSEY < t.y + t.h) found = t.text.c_str();
    return found;
}

void tooltipDrawAndClear() {
    // The text is copied before the clear, because the pointer points into g_tips.
    std::string text = tooltipGetPending();
    g_tips.clear();
    if (text.empty()) return;

    tSetFontSize(14);
    int lines = 1, widest = 0;
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int w = tStrlen(line.c_str());
        if (w > widest) widest = w;
        if (end == std::string::npos) break;
        lines++;
        start = end + 1;
    }
    int w = widest + 16, h = lines * FontEngine.fontheight + 12;
    int x = MOUSEX + 16, y = MOUSEY + 20;
    // Overflowing the right edge shifts the box left, and overflowing the bottom flips it above
    // the pointer; both are then kept at 0 or more.
    if (x + w > Config.screenwidth) x = Config.screenwidth - w;
    if (y + h > Config.screenheight) y = MOUSEY - h - 4;
    if (x < 0) x = 0;
    if (y < 0) y = 0;
    gFillRect(x, y, w, h, 12, 18, 30, 235);
    gRect(x, y, w, h, 90, 120, 150, 255);
    tSetShadowMode(0);
    tSetColor(230, 230, 230);
    tSetPosition(x + 8, y + 6);
    tPrintRaw(text.c_str());
    tSetFontSize(16);
}
