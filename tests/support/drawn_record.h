// Test helper for window tests that check where a screen put its parts:
// while a CDrawnRecord lives, every line of text the frame draws and every
// tooltip area it registers (each marker, bar and box of a page registers
// the rectangle it covers) are kept with their rectangles, and the fit
// checks compare them: inside a panel, clear of each other, on the screen.
#pragma once

#include "engine/drawrecord.h"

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
    return "\"" + t + "\" at " + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

// Records for as long as it lives (the engine's draw recorder underneath).
class CDrawnRecord {
public:
    CDrawnRecord() { drawRecordStart(); }
    ~CDrawnRecord() { drawRecordStop(); }
    CDrawnRecord(const CDrawnRecord&) = delete;
    CDrawnRecord& operator=(const CDrawnRecord&) = delete;

    void clear() { drawRecordStart(); }
    // Every non-empty line of text, and every tooltip area, drawn so far.
    std::vector<SDrawnRect> text() const { return of(DRAWN_TEXT, ""); }
    std::vector<SDrawnRect> areas() const { return of(DRAWN_TOOLTIPAREA, ""); }
    std::vector<SDrawnRect> textStarting(const std::string& prefix) const { return of(DRAWN_TEXT, prefix); }
    std::vector<SDrawnRect> areasStarting(const std::string& prefix) const { return of(DRAWN_TOOLTIPAREA, prefix); }

private:
    static std::vector<SDrawnRect> of(int kind, const std::string& prefix) {
        std::vector<SDrawnRect> out;
        for (const CDrawnRect& r : drawRecorded()) {
            if (r.kind != kind || (kind == DRAWN_TEXT && (r.w <= 0 || r.what.empty()))) continue;
            SDrawnRect d{r.x, r.y, r.w, r.h, r.what};
            if (drawnStartsWith(d, prefix)) out.push_back(d);
        }
        return out;
    }
};
