// Map hover and selection: the hover state of this frame and the previous
// one, and the click on a planet or a squadron marker that opens its page.
#include "interface/starmap.h"

#include "engine/audio.h"
#include "engine/input.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <cstdlib>

// Turns a finished click on the star map into a selection of the hovered planet or squadron,
// switching the interface modes and returning a sound to play. After the click is handled each
// frame, processMap copies the hover state into the previous-frame globals, which the squadron
// drawing reads to enlarge and outline the marker hovered last frame.
int MAPMOUSEOVERPLANET = 0;
int MAPMOUSEOVERFLOTILLA = 0;
int MAPPREVMOUSEOVERPLANET = 0;
int MAPPREVMOUSEOVERFLOTILLA = 0;

// Each axis is tested on its own: with sensitivity 4, a move of (4, 4) is still a click, while (5,
// 0) is a drag.
int mapClickWasDrag(int mousex, int mousey, int startx, int starty, int sensitivity) {
    return (abs(mousex - startx) > sensitivity || abs(mousey - starty) > sensitivity) ? 1 : 0;
}

int mapPlanetClickSound(int p) {
    int snd = SOUND_PLANET;
    if (p >= 1 && p < PLANET_NUM) {
        if (Planet[p].owner == PLAYEROWNERID) snd = SOUND_PLANETMY;
        // Checked after ownership, so an unexplored planet gives the unexplored sound even when
        // the player owns it.
        if (Planet[p].exploration == 0) snd = SOUND_PLANETUNEXPLORED;
    }
    return snd;
}

int processMapClick() {
    const int drag =
        mapClickWasDrag(MOUSEX, MOUSEY, MOUSECLICKEDSTARTX, MOUSECLICKEDSTARTY, Settings.mapdragsensitivity);
    const int p = MAPMOUSEOVERPLANET;
    const int valid = p >= 1 && p < PLANET_NUM;
    const int recon = valid && starmapHasRecon(p);
    if (MAPINFOCUS != 1 || MOUSECLICKED != 1 || drag) return 0;
    // A hovered squadron wins only when the planet has recon; otherwise the click falls through to
    // the planet under it.
    if (p != 0 && (MAPMOUSEOVERFLOTILLA == 0 || !recon)) {
        // LS_MODE is reset only when entering mode 1, so clicking another planet while mode 1 is
        // open keeps it.
        if (L_MODE != 1) LS_MODE = 0;
        L_MODE = 1;
        H_MODE = 0;
        SELECTED_PLANET = p;
        return mapPlanetClickSound(p);
    }
    if (MAPMOUSEOVERFLOTILLA != 0 && recon) {
        L_MODE = 3;
        H_MODE = 0;
        INTERFACEPLANETORFLOTILLA_JUSTCHANGED = 1;
        SELECTED_PLANET = MAPMOUSEOVERPLANET;
        SELECTED_SQUADRON = MAPMOUSEOVERFLOTILLA;
        return SOUND_FLOTILLA;
    }
    return 0;
}

void processMap() {
    int snd = processMapClick();
    if (snd) sound(snd);
    MAPPREVMOUSEOVERFLOTILLA = MAPMOUSEOVERFLOTILLA;
    MAPPREVMOUSEOVERPLANET = MAPMOUSEOVERPLANET;
}
