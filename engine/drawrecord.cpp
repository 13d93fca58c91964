// The draw recorder: a list that the drawing functions append to while a
// recording is on.
#include "engine/drawrecord.h"

namespace {
bool g_on = false;
std::vector<CDrawnRect> g_drawn;
} // namespace

void drawRecordStart() {
    g_drawn.clear();
    g_on = true;
}

void drawRecordStop() { g_on = false; }

int drawRecordOn() { return g_on ? 1 : 0; }

const std::vector<CDrawnRect>& drawRecorded() { return g_drawn; }

void drawRecordAdd(int kind, int x, int y, int w, int h, const char* what, int len) {
    if (!g_on) return;
    CDrawnRect r;
    r.kind = kind;
    r.x = x;
    r.y = y;
    r.w = w;
    r.h = h;
    if (what) r.what.assign(what, len < 0 ? std::char_traits<char>::length(what) : (size_t)len);
    g_drawn.push_back(r);
}
