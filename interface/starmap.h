// The star map: the view (centre and zoom, transforms, navigation, the
// minimap), its drawing (nebula sky, lanes, planets, overlays, labels), the
// squadron markers with their per-planet lists, and the hover and selection
// hand-over between frames. The small rules behind them are plain functions
// over their inputs so they can be checked without a window.
#pragma once

class CMilitary;

// --- View state (not saved; a new game or a load keeps the view) ---------
extern float MAPZOOM;    // screen pixels per world unit, kept within 0.1 .. 3.0
extern float MAPCENTERX; // world units (map units x 3) at the screen centre
extern float MAPCENTERY;
extern int INTERFACE_MAPDRAGMODE;     // 1 while the map is dragged
extern int INTERFACE_MINIMAPDRAGMODE; // 1 while the left button is held in minimap mode
// The view as a fresh program has it (part of the screens' reset).
void starmapViewReset();

const float MAPZOOM_MIN = 0.1f;
const float MAPZOOM_MAX = 3.0f;
const float MINIMAPZOOM = 0.035f;

// --- Hover state (current frame and the frame before) --------------------
extern int MAPMOUSEX, MAPMOUSEY; // mouse in map units, main map only
extern int MAPMOUSEOVERPLANET;
extern int MAPMOUSEOVERFLOTILLA;
extern int MAPPREVMOUSEOVERPLANET;
extern int MAPPREVMOUSEOVERFLOTILLA;

// --- View and navigation --------------------------------------------------
void drawMap();
void mapZoomChangeByOneStepEx(int dir, int centeronmouse);
void mapZoomChangeByOneStep(int dir);
void mapCenterOnPlanet(int id);
void drawMiniMap();

// Transforms with the current view (MAPZOOM, MAPCENTERX/Y, logical screen size).
// A map point may carry a fractional offset; the truncation order is fixed.
int mapToScreenX(float mapx);
int mapToScreenY(float mapy);
int screenToMapX(int sx);
int screenToMapY(int sy);
int minimapToScreenX(int mapx);
int minimapToScreenY(int mapy);

// The zoom speed that a step uses: config value limited so no step can
// reach zero or below.
int mapZoomSpeedClamped(int zoomspeed);
// The zoom limited to MAPZOOM_MIN .. MAPZOOM_MAX (NaN becomes 1.0).
float mapZoomClamp(float zoom);
// Zoom direction of a frame: keys (ignored while text is typed) plus the
// wheel's sign (inverted on request); -2 .. 2.
int mapZoomDirFromInput(int key, int wheel, int textinput, int invertwheel);
// One frame of the map drag: starts when the map has focus and the left or
// right button is held outside minimap mode, ends when no button is held.
void mapDragStep(int infocus, int mousebutton, int minimapdrag, int& dragmode);
// One frame of the minimap mode (after the main map): returns 1 when the
// view centre should jump to the mouse (inside the inner 200 x 200 area).
int minimapDragStep(int mousebutton, int mapdrag, int mousex, int mousey, int screenwidth, int& minimapdrag);

// --- Drawing ------------------------------------------------------------------
// minimapmode: 0 main map, 1 minimap, 2 minimap with SELECTED_OWNER larger.
void starmapDisplay(int minimapmode);
void drawStarlane(int sx, int sy, int ex, int ey, int r1, int g1, int b1, int r2, int g2, int b2, int a, int linemode,
                  int setupmode);
void drawStarmapBackground();
// Forgets the cached nebula picture (window or context changes).
void starmapBackgroundInvalidate();

// The lane between planet p and its slot k: colours at both ends, alpha,
// dashed or solid, drawn or not, for the map mode and map kind (main/minimap).
class CLaneLook {
public:
    int r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0, a = 0;
    int dashed = 0;
    int draw = 0;
    void clear() { *this = CLaneLook(); }
};
CLaneLook starmapLaneLook(int p, int k, int mapmode, int minimap);
// 1 when a planet at pixel distance d beats the best so far (bestd < 0: none yet).
int starmapHoverBetter(int d, int bestd, float zoom);
// The hovered planet of the current view for the mouse (phase-1 search over
// every planet, committed only when the best lies in the drawn window);
// 0 while the map has no focus.
int starmapFindHoverPlanet();
// x offsets (map units) of the order icons drawn for the set marks
// (colonise, explore, terraform); returns how many were drawn.
int starmapOrderIconOffsets(int colonize, int explore, int terraform, int offsets[3]);
// An owner id that may index Owner; spaceowner/owner outside it read as none.
int starmapValidOwner(int id);
// The owner the developer map modes show: the focused owner while owner
// focus is on and names a valid owner, else the player.
int starmapFocusOwner();
// 1 when the player sees what is at planet p: its recon, or the developer's
// infinite recon.
int starmapHasRecon(int p);

// --- Squadrons on the map -------------------------------------------------
// Rebuilds planet p's list of squadrons when it is stale.
void mapBuildMilitaryList(int p);

// Marker groups beside a planet.
enum enum_mapgroup {
    MAPGROUP_NONE = 0,
    MAPGROUP_PLAYER = 1,     // the player's squadrons without a destination
    MAPGROUP_MOVEMARKER = 2, // squadrons with a destination
    MAPGROUP_FOREIGN = 3,    // everybody else's
};

// One owner's stack at one planet while that planet is drawn.
class SMapUnit {
public:
    CMilitary* basef = nullptr;
    int sum = 0;
    int status = 0;
    void clear() { *this = SMapUnit(); }
};
const int MAPUNIT_NUM = 50;
extern SMapUnit TmpMapUnit[MAPUNIT_NUM];

// The grouping of the squadrons of planet p (phase 4 without drawing).
class CMapSquadronGroups {
public:
    int countP = 0, countE = 0, sumP = 0;
    int lowest = 999, highest = 0;
    int frontowner = 0, bestsum = 0;
    int playerfleet = 0;
    CMilitary* playerrep = nullptr;
    void clear() { *this = CMapSquadronGroups(); }
};
// Counts the stationary squadrons of p into TmpMapUnit and the result.
void mapCountSquadrons(int p, CMapSquadronGroups& g);
// Group of squadron index m shown at planet p (0 when it is not shown there).
int mapSquadronGroup(int p, int m);
// Marker mode of squadron m at planet p: 0 plain, 1 arriving or in transit, 2 leaving.
int mapSquadronMarkerMode(int p, int m);
// Phase 4 for planet p (main map).
void starmapDrawSquadrons(int p);

// --- Hover and selection -----------------------------------------------------
void processMap();
// 1 when a release more than sensitivity pixels (in x or y) from its press was a drag.
int mapClickWasDrag(int mousex, int mousey, int startx, int starty, int sensitivity);
// Sound of a click on planet p: 8, 9 for the player's, 10 unexplored (wins).
int mapPlanetClickSound(int p);
// The click part of processMap: selection globals; returns the sound to play (0 none).
int processMapClick();
