// Bevelled layout panels: backgrounds, raised panels, fills and outlines,
// all in shades of one base colour.
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/nameddata.h"

void CGUILayout::getcolor(float m, int& r, int& g, int& b) const {
    // With a base of 200, a factor of 1.5 gives 300, clamped to 255; a factor of 0.4 gives 80.
    r = CGUISystem::safeColor((int)((float)baser * m));
    g = CGUISystem::safeColor((int)((float)baseg * m));
    b = CGUISystem::safeColor((int)((float)baseb * m));
}

namespace {
void fillShade(float m, int x, int y, int w, int h) {
    int r, g, b;
    GUILayout.getcolor(m, r, g, b);
    gFillRect(x, y, w, h, r, g, b, 255);
}
} // namespace

void CGUILayout::drawLayoutExtrude(int sx, int sy, int ex, int ey, int mode) {
    const int w = ex - sx, h = ey - sy;
    const float centre = mode == 0 ? 0.8f : (mode == 1 ? 1.1f : 1.35f);
    // Each later rectangle covers the one before except for one-pixel strips. The 0.8 strip is
    // left on the near x and y edges at offset 0, the 0.4 strip on those edges at offset 1. The
    // 1.5 and then 1.35 strips are left on the far edges, and the centre shade fills what remains.
    fillShade(0.8f, sx, sy, w, h);
    fillShade(0.4f, sx + 1, sy + 1, w - 1, h - 1);
    fillShade(1.5f, sx + 2, sy + 2, w - 2, h - 2);
    fillShade(1.35f, sx + 2, sy + 2, w - 3, h - 3);
    fillShade(centre, sx + 2, sy + 2, w - 4, h - 4);
}

void CGUIInterface::setLayoutColor(const char* colorname) {
    colorSelect(colorname);
    // Keeps the low byte of each named component.
    GUILayout.baser = colorGetR() & 0xFF;
    GUILayout.baseg = colorGetG() & 0xFF;
    GUILayout.baseb = colorGetB() & 0xFF;
}

void CGUIInterface::setLayoutColor(int ar, int ag, int ab) {
    GUILayout.baser = ar;
    GUILayout.baseg = ag;
    GUILayout.baseb = ab;
}

void CGUIInterface::drawLayoutBackground(int sx, int sy, int ex, int ey) {
    gFillRect(sx, sy, ex - sx, ey - sy, GUILayout.baser, GUILayout.baseg, GUILayout.baseb, 255);
    // The outline is black at alpha 200, over the full base-colour fill.
    gRect(sx, sy, ex - sx, ey - sy, 0, 0, 0, 200);
}

void CGUIInterface::drawLayoutExtrude(int sx, int sy, int ex, int ey) {
    GUILayout.drawLayoutExtrude(sx, sy, ex, ey, 0);
}
void CGUIInterface::drawLayoutExtrude2(int sx, int sy, int ex, int ey) {
    GUILayout.drawLayoutExtrude(sx, sy, ex, ey, 1);
}

// A plain fill in shade m of the base colour.
void CGUIInterface::drawLayoutFill(int sx, int sy, int ex, int ey, float m) { fillShade(m, sx, sy, ex - sx, ey - sy); }

void CGUIInterface::drawLayoutRect(int sx, int sy, int ex, int ey, float m) {
    int r, g, b;
    GUILayout.getcolor(m, r, g, b);
    gRect(sx, sy, ex - sx, ey - sy, r, g, b, 255);
}
