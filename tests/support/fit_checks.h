// Checks on what a frame drew, for window tests of layout: the rectangles the
// draw recorder kept (text lines, pictures, fills) and the buttons the frame
// declared, tested for lying inside a box or off one another. They say which
// labels collide instead of comparing pictures.
#pragma once

#include "engine/drawrecord.h"
#include "engine/gui/gui.h"

#include <string>
#include <vector>

struct CFitRect {
    int x = 0, y = 0, w = 0, h = 0;
};

inline CFitRect fitRect(const CDrawnRect& d) { return {d.x, d.y, d.w, d.h}; }
inline CFitRect fitRect(const CGUISystem::OButton& b) { return {b.x, b.y, b.w, b.h}; }

// Overlap of more than touching edges.
inline bool fitIntersects(const CFitRect& a, const CFitRect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

inline bool fitInside(const CFitRect& in, const CFitRect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w && in.y + in.h <= out.y + out.h;
}

inline std::string fitDescribe(const CFitRect& r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h) + ")";
}

inline std::string fitDescribe(const CDrawnRect& d) { return "\"" + d.what + "\" " + fitDescribe(fitRect(d)); }

// The drawn text lines holding `text` (an empty text matches every line).
inline std::vector<CDrawnRect> fitTexts(const std::vector<CDrawnRect>& drawn, const std::string& text = "") {
    std::vector<CDrawnRect> out;
    for (const CDrawnRect& d : drawn)
        if (d.kind == DRAWN_TEXT && d.w > 0 && d.what.find(text) != std::string::npos) out.push_back(d);
    return out;
}

// The pictures drawn from a file whose name holds `file`.
inline std::vector<CDrawnRect> fitImages(const std::vector<CDrawnRect>& drawn, const std::string& file) {
    std::vector<CDrawnRect> out;
    for (const CDrawnRect& d : drawn)
        if (d.kind == DRAWN_IMAGE && d.what.find(file) != std::string::npos) out.push_back(d);
    return out;
}

inline bool fitIsBlank(const CDrawnRect& d) { return d.what.find_first_not_of(' ') == std::string::npos; }

// Text lines that run into each other, from the entry `from` on: one line
// per colliding pair. A text printed twice at the same place (a label over
// its own shadow) is no collision.
inline std::vector<std::string> fitTextCollisions(const std::vector<CDrawnRect>& drawn, size_t from = 0) {
    std::vector<CDrawnRect> texts;
    for (size_t i = from; i < drawn.size(); i++)
        if (drawn[i].kind == DRAWN_TEXT && drawn[i].w > 0 && !fitIsBlank(drawn[i])) texts.push_back(drawn[i]);
    std::vector<std::string> out;
    for (size_t i = 0; i < texts.size(); i++)
        for (size_t j = i + 1; j < texts.size(); j++) {
            const CDrawnRect &a = texts[i], &b = texts[j];
            if (a.x == b.x && a.y == b.y && a.what == b.what) continue;
            if (fitIntersects(fitRect(a), fitRect(b))) out.push_back(fitDescribe(a) + " x " + fitDescribe(b));
        }
    return out;
}

// Labels and pictures from the entry `from` on that lie partly over a
// declared button: a button's own label and icon lie wholly inside it.
inline std::vector<std::string> fitHalfOverButtons(const std::vector<CDrawnRect>& drawn,
                                                   const std::vector<CGUISystem::OButton>& buttons, size_t from = 0) {
    std::vector<std::string> out;
    for (size_t i = from; i < drawn.size(); i++) {
        const CDrawnRect& d = drawn[i];
        if ((d.kind != DRAWN_TEXT && d.kind != DRAWN_IMAGE) || (d.kind == DRAWN_TEXT && fitIsBlank(d))) continue;
        for (const CGUISystem::OButton& b : buttons)
            if (b.type != 0 && fitIntersects(fitRect(d), fitRect(b)) && !fitInside(fitRect(d), fitRect(b)))
                out.push_back(fitDescribe(d) + " x button " + std::to_string(b.oid) + " \"" + b.text + "\" " +
                              fitDescribe(fitRect(b)));
    }
    return out;
}

// Text lines from the entry `from` on that lie partly over a picture drawn
// before them: a label over a picture lies wholly on it, one beside it keeps off.
inline std::vector<std::string> fitTextsHalfOverPictures(const std::vector<CDrawnRect>& drawn, size_t from = 0) {
    std::vector<std::string> out;
    for (size_t i = from; i < drawn.size(); i++) {
        const CDrawnRect& t = drawn[i];
        if (t.kind != DRAWN_TEXT || fitIsBlank(t)) continue;
        for (size_t j = from; j < i; j++)
            if (drawn[j].kind == DRAWN_IMAGE && fitIntersects(fitRect(t), fitRect(drawn[j])) &&
                !fitInside(fitRect(t), fitRect(drawn[j])))
                out.push_back(fitDescribe(t) + " x " + fitDescribe(drawn[j]));
    }
    return out;
}

// Text lines not wholly inside `box`, from the entry `from` on.
inline std::vector<std::string> fitTextsOutside(const std::vector<CDrawnRect>& drawn, const CFitRect& box,
                                                size_t from = 0) {
    std::vector<std::string> out;
    for (size_t i = from; i < drawn.size(); i++)
        if (drawn[i].kind == DRAWN_TEXT && drawn[i].w > 0 && !fitIsBlank(drawn[i]) &&
            !fitInside(fitRect(drawn[i]), box))
            out.push_back(fitDescribe(drawn[i]));
    return out;
}

// Index of the first fill of exactly this rectangle, or drawn.size().
inline size_t fitFindFill(const std::vector<CDrawnRect>& drawn, const CFitRect& r) {
    for (size_t i = 0; i < drawn.size(); i++)
        if (drawn[i].kind == DRAWN_FILL && drawn[i].x == r.x && drawn[i].y == r.y && drawn[i].w == r.w &&
            drawn[i].h == r.h)
            return i;
    return drawn.size();
}

// Official cards (the 122 x 170 portrait frame): each card's name, the first
// line drawn after the frame's picture below its portrait, lies wholly in the
// frame's light panel (7 pixels in from either side, from 114 to 167 pixels
// down), off the portrait and its rim. One line per name that does not;
// `cards` counts the names met.
inline std::vector<std::string> fitCardNamesOffTheirPanel(const std::vector<CDrawnRect>& drawn, int* cards = nullptr) {
    std::vector<std::string> out;
    int met = 0;
    for (size_t i = 0; i < drawn.size(); i++) {
        const CDrawnRect& f = drawn[i];
        if (f.kind != DRAWN_IMAGE || f.what.find("portrait/portraitframe.png") == std::string::npos) continue;
        for (size_t j = i + 1; j < drawn.size(); j++) {
            const CDrawnRect& t = drawn[j];
            if (t.kind == DRAWN_IMAGE && t.what.find("portrait/portraitframe.png") != std::string::npos) break;
            if (t.kind != DRAWN_TEXT || t.w <= 0 || fitIsBlank(t) || t.y < f.y + 100 || t.y >= f.y + f.h || t.x < f.x ||
                t.x >= f.x + f.w)
                continue;
            met++;
            if (!fitInside(fitRect(t), {f.x + 7, f.y + 114, f.w - 14, 53}))
                out.push_back(fitDescribe(t) + " on the card " + fitDescribe(fitRect(f)));
            break;
        }
    }
    if (cards) *cards = met;
    return out;
}
