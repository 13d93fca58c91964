// Test helper for window tests that check where a screen put its parts:
// while a CDrawnRecord lives, every line of text the frame draws and every
// tooltip area it registers (each marker, bar and box of a page registers
// the rectangle it covers) are kept with their rectangles, and the fit
// checks compare them: inside a panel, clear of each other, on the screen.
#pragma once

#include "engine/gui/tooltip.h"
#include "engine/text.h"

#include <string>
#include <vector>

struct SDrawnRect {
    int x = 0, y = 0, w = 0, h = 0;
    std::string text;
};

inline bool drawnOverlap(const SDrawnRect& a, const SDrawnRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
inline bool drawnInside(const SDrawnRect& in, int sx, int sy, int ex, int ey) {
    return in.x >= sx && in.y >= sy && in.x + in.w <= ex + 1 && in.y + in.h <= ey + 1;
}
inline bool drawnStartsWith(const SDrawnRect& r, const std::string& prefix) {
    return r.text.compare(0, prefix.size(), prefix) == 0;
}
inline std::string drawnDescribe(const SDrawnRect& r) {
    std::string t = r.text.substr(0, 40);
    for (char& c : t)
        if (c == '\n') c = '|';
    return "\"" + t + "\" at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " +
           std::to_string(r.w) + "x" + std::to_string(r.h);
}

class CDrawnRecord {
public:
    std::vector<SDrawnRect> text, areas;

    CDrawnRecord() {
        current() = this;
        TEXT_DRAWN_HOOK = [](int x, int y, int w, int h, const char* s, int len) {
            if (current() && len > 0 && w > 0) current()->text.push_back({x, y, w, h, std::string(s, (size_t)len)});
        };
        TOOLTIP_AREA_HOOK = [](int x, int y, int w, int h, const char* s) {
            if (current()) current()->areas.push_back({x, y, w, h, s ? s : ""});
        };
    }
    ~CDrawnRecord() {
        TEXT_DRAWN_HOOK = nullptr;
        TOOLTIP_AREA_HOOK = nullptr;
        current() = nullptr;
    }
    CDrawnRecord(const CDrawnRecord&) = delete;
    CDrawnRecord& operator=(const CDrawnRecord&) = delete;

    void clear() {
        text.clear();
        areas.clear();
    }
    std::vector<SDrawnRect> textStarting(const std::string& prefix) const { return starting(text, prefix); }
    std::vector<SDrawnRect> areasStarting(const std::string& prefix) const { return starting(areas, prefix); }

private:
    static CDrawnRecord*& current() {
        static CDrawnRecord* c = nullptr;
        return c;
    }
    static std::vector<SDrawnRect> starting(const std::vector<SDrawnRect>& all, const std::string& prefix) {
        std::vector<SDrawnRect> out;
        for (const SDrawnRect& r : all)
            if (drawnStartsWith(r, prefix)) out.push_back(r);
        return out;
    }
};
