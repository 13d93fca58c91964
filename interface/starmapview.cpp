// The star map's view: centre and zoom, the map/screen and minimap
// transforms, zoom steps, key, edge and drag scrolling, centring on a planet
// and the minimap with its drag and view rectangle.
#include "interface/starmap.h"

#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/starmap_internal.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

#include <cmath>

// Zoom factor of the main map, in screen pixels per world unit; drawMap clamps it every frame, and
// mapZoomClamp turns a NaN into 1.
float MAPZOOM = 1.0f;
// World point drawn at the screen centre. There are three world units per map unit, since
// mapToScreen multiplies by 3 and screenToMap divides by 3, so 3000 is map coordinate 1000.
float MAPCENTERX = 3000.0f;
float MAPCENTERY = 3000.0f;
// Each drag flag refuses to start while the other is 1, so the main map drag and the minimap drag
// exclude each other.
int INTERFACE_MAPDRAGMODE = 0;
int INTERFACE_MINIMAPDRAGMODE = 0;

void starmapViewReset() {
    MAPZOOM = 1.0f;
    MAPCENTERX = MAPCENTERY = 3000.0f;
    INTERFACE_MAPDRAGMODE = INTERFACE_MINIMAPDRAGMODE = 0;
}

// Every conversion below truncates toward zero, in the order the drawing
// layers and the hit tests share, so that both agree to the pixel.
int internal_worldToScreenX(long double wx) {
    // Example with centre 3000, zoom 2 and width 1024: wx 3100 gives d = 100, 2 * 100 = 200, and
    // 200 + 512 = 712.
    int d = (int)(wx - (long double)MAPCENTERX);
    return (int)((long double)MAPZOOM * d) + Config.screenwidth / 2;
}

int internal_worldToScreenY(long double wy) {
    int d = (int)(wy - (long double)MAPCENTERY);
    return (int)((long double)MAPZOOM * d) + Config.screenheight / 2;
}

int mapToScreenX(float mapx) { return internal_worldToScreenX((long double)(int)(3.0L * mapx)); }
int mapToScreenY(float mapy) { return internal_worldToScreenY((long double)(int)(3.0L * mapy)); }

// Inverse of mapToScreenX, truncating twice. With the same numbers, sx 712 gives d = 100 and world
// 3100, and integer division gives map 1033.
int screenToMapX(int sx) {
    int d = (int)((long double)(sx - Config.screenwidth / 2) / (long double)MAPZOOM);
    return (int)((long double)MAPCENTERX + d) / 3;
}

int screenToMapY(int sy) {
    int d = (int)((long double)(sy - Config.screenheight / 2) / (long double)MAPZOOM);
    return (int)((long double)MAPCENTERY + d) / 3;
}

// The minimap centre is (screenwidth - 105, 105), the middle of the top menu's 200-pixel box. Map
// 1000 (world 3000) lands there at any MINIMAPZOOM.
int minimapToScreenX(int mapx) {
    return (int)((long double)MINIMAPZOOM * (3 * mapx - 3000)) + Config.screenwidth - 105;
}

int minimapToScreenY(int mapy) { return (int)((long double)MINIMAPZOOM * (3 * mapy - 3000)) + 105; }

// Above 166 one zoom-out step would take the zoom to zero or below.
int mapZoomSpeedClamped(int zoomspeed) {
    // A negative speed becomes 0, which makes every step a no-op. At the cap of 160, one zoom-out
    // step multiplies the zoom by 1 - 0.96 = 0.04.
    if (zoomspeed < 0) return 0;
    if (zoomspeed > 160) return 160;
    return zoomspeed;
}

float mapZoomClamp(float zoom) {
    // A NaN fails both comparisons below and would pass through, so it is caught first.
    if (std::isnan(zoom)) return 1.0f;
    if (zoom < MAPZOOM_MIN) return MAPZOOM_MIN;
    if (zoom > MAPZOOM_MAX) return MAPZOOM_MAX;
    return zoom;
}

int mapZoomDirFromInput(int key, int wheel, int textinput, int invertwheel) {
    // Keys count only outside text input, and the wheel adds to the key. Key and wheel in the same
    // direction give 2, opposite directions give 0.
    int dir = 0;
    if (!textinput && (key == '-' || key == SDLK_KP_MINUS || key == SDLK_PAGEDOWN)) dir = -1;
    if (!textinput && (key == '=' || key == SDLK_KP_PLUS || key == SDLK_PAGEUP)) dir = 1;
    if (wheel < 0) dir += invertwheel ? 1 : -1;
    if (wheel > 0) dir += invertwheel ? -1 : 1;
    return dir;
}

void mapZoomChangeByOneStepEx(int dir, int centeronmouse) {
    (void)centeronmouse; // the step always keeps the screen centre fixed
    // Only the sign of dir chooses the step, so 2 or -2 is logged and still zooms by one step.
    if (dir != -1 && dir != 1) Log.w("mapZoomChangeByOneStep invalid param %d\n", dir);
    long double change = 0.0L;
    if (dir < 0) change = -0.1L;
    if (dir > 0) change = 0.1L;
    if (change == 0.0L) return;
    long double zoom = MAPZOOM;
    // Each step is 0.6% per speed point. At speed 100 and zoom 1, zooming in gives 1.6 and zooming
    // out gives 0.4, before the clamp.
    zoom = zoom + zoom * 6 * mapZoomSpeedClamped(Config.zoomspeed) / 100 * change;
    MAPZOOM = mapZoomClamp((float)zoom);
}

void mapZoomChangeByOneStep(int dir) { mapZoomChangeByOneStepEx(dir, 0); }

void mapDragStep(int infocus, int mousebutton, int minimapdrag, int& dragmode) {
    if (infocus == 1 && (mousebutton == 1 || mousebutton == 3) && minimapdrag == 0) dragmode = 1;
    if (dragmode == 1 && mousebutton != 1 && mousebutton != 3) dragmode = 0;
}

int minimapDragStep(int mousebutton, int mapdrag, int mousex, int mousey, int screenwidth, int& minimapdrag) {
    // Holding button 1 with no map drag sets the flag wherever the mouse is. A 1 is returned only
    // inside the 200-pixel box at screenwidth - 205..screenwidth - 5, 5..205.
    if (minimapdrag == 1 && mousebutton != 1) minimapdrag = 0;
    if (mousebutton == 1 && mapdrag == 0) {
        minimapdrag = 1;
        if (mousex >= screenwidth - 205 && mousex <= screenwidth - 5 && mousey >= 5 && mousey <= 205) return 1;
    }
    return 0;
}

namespace {
void mapScissor(int sx, int sy, int w, int h) {
    // With a screen scale other than 1, no clip is set at all.
    if (Config.screenscale != 1.0f) return;
    // (sx, sy) is the box's bottom-left corner counted from the window's bottom.
    gClipping(sx, Config.screenheight - sy - h, w, h);
    gSetMode(GRAPHICSMODE_CLIPPING, 1);
}

void mapScissorOff() {
    if (Config.screenscale != 1.0f) return;
    gSetMode(GRAPHICSMODE_CLIPPING, 0);
}
} // namespace

void drawMap() {
    // MAPZOOM is clamped on entry too, since mapCenterOnPlanet and the side strip's buttons write
    // it between frames.
    MAPZOOM = mapZoomClamp(MAPZOOM);
    if (MAPNOZOOM == 0) {
        int dir = mapZoomDirFromInput(SIMPLEKEY, MOUSEWHEEL, INTERFACE_INPUTTEXT_MODE, Config.invertmousewheel);
        if (dir != 0) mapZoomChangeByOneStepEx(dir, 0);
        MAPZOOM = mapZoomClamp(MAPZOOM);
    }

    // The same screen distance per second at every zoom, times the player's
    // scroll speed (percent; 100 is the game's own pace).
    const long double w = (long double)Timer.deltaTime * Config.scrollspeed / 100 / MAPZOOM;
    if (!INTERFACE_INPUTTEXT_MODE) {
        // Vertical key scrolling runs at 0.7 of the horizontal speed. An arrow key and its letter
        // held together double the speed.
        if (checkKey(SDLK_UP)) MAPCENTERY -= (float)(0.7L * w);
        if (checkKey('w')) MAPCENTERY -= (float)(0.7L * w);
        if (checkKey(SDLK_DOWN)) MAPCENTERY += (float)(0.7L * w);
        if (checkKey('s')) MAPCENTERY += (float)(0.7L * w);
        if (checkKey(SDLK_RIGHT)) MAPCENTERX += (float)w;
        if (checkKey('d')) MAPCENTERX += (float)w;
        if (checkKey(SDLK_LEFT)) MAPCENTERX -= (float)w;
        if (checkKey('a')) MAPCENTERX -= (float)w;
    }

    // Edge scrolling runs at 0.6 of key speed and is doubled at zoom 0.5 or less. Its vertical
    // part is scaled by 0.6 again.
    long double e = 0.6L * w;
    if (MAPZOOM <= 0.5f) e *= 2;
    if (MOUSEBUTTON == 0 && MAPNOSCROLL == 0 && (Config.fullscreen != 0 || MOUSE_FOCUS == 1)) {
        if (MOUSEX <= 5) MAPCENTERX -= (float)e;
        if (MOUSEX >= Config.screenwidth - 5) MAPCENTERX += (float)e;
        if (MOUSEY <= 5) MAPCENTERY -= (float)(0.6L * e);
        if (MOUSEY >= Config.screenheight - 5) MAPCENTERY += (float)(0.6L * e);
    }

    mapDragStep(MAPINFOCUS, MOUSEBUTTON, INTERFACE_MINIMAPDRAGMODE, INTERFACE_MAPDRAGMODE);
    if (INTERFACE_MAPDRAGMODE == 1) {
        // Dividing by the zoom keeps the grabbed point under the cursor. At zoom 2, a 10-pixel
        // move to the right shifts the centre 5 world units left.
        MAPCENTERX -= (float)((long double)(MOUSEX - LASTMOUSEX) / MAPZOOM);
        MAPCENTERY -= (float)((long double)(MOUSEY - LASTMOUSEY) / MAPZOOM);
    }

    MAPMOUSEOVERPLANET = 0;

    mapScissor(0, 0, Config.screenwidth, Config.screenheight);
    starmapDisplay(0);
    mapScissorOff();

    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetAlpha(255);
}

void mapCenterOnPlanet(int id) {
    if (id < 0 || id > PLANET_MAX) {
        Log.e("mapCenterOnPlanet(%d) ID out of range - aborted\n", id);
        return;
    }
    if (MAPZOOM < 1.2f) MAPZOOM = 1.2f;
    MAPCENTERX = (float)(3 * Planet[id].x);
    MAPCENTERY = (float)(3 * Planet[id].y);
    // Shifting the centre left puts the planet half a page width right of the screen centre. A
    // 600-pixel page at zoom 1.2 shifts 250 world units, which is 300 pixels.
    MAPCENTERX -= (float)((long double)(INTERFACE_PAGE_WIDTH / 2) / MAPZOOM);
    HIGHLIGHTED_PLANET = id;
}

void drawMiniMap() {
    const int sw = Config.screenwidth, sh = Config.screenheight;
    // The clip is the window's top-right 210-pixel square. With height 768, sy 558 and h 210 give
    // gClipping a y of 0.
    mapScissor(sw - 210, sh - 210, 210, 210);
    if (L_MODE == 12 && SELECTED_OWNER != 0)
        starmapDisplay(2);
    else
        starmapDisplay(1);
    mapScissorOff();
}

// The minimap's epilogue, run by starmapDisplay at the end of a minimap drawing.
void internal_minimapEpilogue() {
    const int sw = Config.screenwidth, sh = Config.screenheight;
    if (minimapDragStep(MOUSEBUTTON, INTERFACE_MAPDRAGMODE, MOUSEX, MOUSEY, sw, INTERFACE_MINIMAPDRAGMODE)) {
        // Each box pixel is 30 world units, so the box spans 0..6000 and its middle gives the
        // default centre of 3000.
        MAPCENTERX = (float)((MOUSEX - (sw - 205)) * 30);
        MAPCENTERY = (float)((MOUSEY - 5) * 30);
    }
    int cx = (int)((long double)MINIMAPZOOM * ((int)MAPCENTERX - 3000)) + sw - 105;
    int cy = (int)((long double)MINIMAPZOOM * ((int)MAPCENTERY - 3000)) + 105;
    // The view rectangle follows the main map's zoom, not the minimap's.
    int v = (int)(10.0L / internal_starmapSavedZoom());
    // Half-sizes scale with the window against 768 pixels. At zoom 1, v is 10 and a 1024 x 768
    // window gets a 26 x 20 rectangle; v truncates, so zoom 3 gives 3.
    int hw = sw * v / 768, hh = sh * v / 768;
    gRect(cx - hw, cy - hh, 2 * hw, 2 * hh, 255, 255, 255, 150);
}
