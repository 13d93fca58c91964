// The star map's no-focus zones (panels over the map block its mouse in the
// next frame).
#include "interface/mapnofocus.h"

#include "engine/input.h"
#include "interface/screenmodes.h"

CInterfaceMapNoFocusZone InterfaceMapNoFocusZone;

namespace {
// Frames ended so far (interfaceReset counts them); a zone remembers the
// frame it was added in so that zones nobody evaluated can be retired.
int g_zoneFrame = 0;
} // namespace

void mapNoFocusZoneFrameEnded() { g_zoneFrame++; }

void CInterfaceMapNoFocusZone::addzone(int sx, int sy, int ex, int ey, int mode) {
    // Zones that no map frame evaluated (main menu, battle screen) would pile
    // up forever: whatever is older than this frame has had its one chance.
    CMNFZ z;
    z.sx = sx;
    z.sy = sy;
    z.ex = ex;
    z.ey = ey;
    z.mode = mode;
    z.status = 1;
    z.cycle = cycle;
    z.frame = g_zoneFrame;
    CMNFZ* slot = nullptr;
    for (CMNFZ& o : zone) {
        if (o.status == 1 && o.frame < g_zoneFrame) o.status = 0;
        if (!slot && o.status == 0) slot = &o;
    }
    if (slot)
        *slot = z;
    else
        zone.push_back(z);
}

void CInterfaceMapNoFocusZone::startnewcycle() {
    cycle = cycle ? 0 : 1;
    for (CMNFZ& o : zone) {
        if (o.status != 1) continue;
        if (MOUSEX >= o.sx && MOUSEX <= o.ex && MOUSEY >= o.sy && MOUSEY <= o.ey) {
            MAPINFOCUS = 0;
            if (o.mode == 2) MAPNOZOOM = 1;
        }
        if (o.cycle != cycle) o.status = 0;
    }
}

void CInterfaceMapNoFocusZone::clear() {
    zone.clear();
    cycle = 0;
}

void mapNoFocusZone(int sx, int sy, int ex, int ey) { InterfaceMapNoFocusZone.addzone(sx, sy, ex, ey, 1); }
void mapNoFocusNoZoomZone(int sx, int sy, int ex, int ey) { InterfaceMapNoFocusZone.addzone(sx, sy, ex, ey, 2); }

void mapNoFocusZoneNewFrame() {
    MAPINFOCUS = 1;
    MAPNOZOOM = 0;
    InterfaceMapNoFocusZone.startnewcycle();
}

void mapNoFocusReset() {
    MAPINFOCUS = MAPNOZOOM = 0;
    InterfaceMapNoFocusZone.clear();
}
