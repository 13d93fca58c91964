// The star map's no-focus zones: a panel over the star map registers its
// rectangle so that the map ignores the mouse there in the next frame.
#pragma once

#include <vector>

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
// The map's focus as a fresh program has it: no focus, zoom allowed, no zone.
void mapNoFocusReset();
