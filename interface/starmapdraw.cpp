// Drawing of the star map: the nebula sky, the lanes, the planets with their
// rings, owner colours, pictures, crests, marks and names, the overlays of
// the map modes, the no-recon marks and the labels under the hovered planet;
// the same function draws the minimap (lanes and discs only). While drawing
// the main map it finds the planet under the mouse.
#include "interface/starmap.h"

#include "economy/planettype.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "engine/text.h"
#include "interface/screenmodes.h"
#include "interface/starmap_internal.h"
#include "military/military.h"
#include "military/squadron_maplabel_draw.h"
#include "military/squadrontravel.h"
#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <SDL2/SDL_keycode.h>

#include <cstdio>
#include <cstring>
#include <vector>

// Set from the mouse by each main-map starmapDisplay call; drawing the minimap leaves them as they
// were.
int MAPMOUSEX = 0, MAPMOUSEY = 0;

namespace {

// MAPZOOM as it was when starmapDisplay began. The minimap drawing replaces MAPZOOM with
// MINIMAPZOOM so the transforms use it, and every return path restores the zoom from here.
float g_savedZoom = 1.0f;
// The planet found under the mouse for this drawing, or 0; always 0 while the minimap is drawn.
// The body, hover outline and no-recon mark of that planet read it.
int g_hoverCommitted = 0;

// Ids of the pictures the map draws every frame, resolved once.
struct CMapImages {
    // Each member is one cache slot for internal_starmapImage. The arrays are indexed by number
    // through numberedImage, and their sizes bound that number.
    CMapImage circle, warning, rift, outline, infantry;
    CMapImage colonize, explore, terraform, adm9, adm8;
    CMapImage norecons, noreconb;
    CMapImage planetmap[10];
    CMapImage spec[6];
    CMapImage ruins[10];
    CMapImage nebula[7];
};
CMapImages g_img;

// A crest id per owner, remembered with the file name it came from.
struct CCrestCache {
    char name[256] = {0};
    CMapImage image;
};
// One big (0) and one small (1) crest cache per owner.
CCrestCache g_crest[OWNER_HARD_NUM][2];

// An empty file name gives 0 without a lookup. When the owner's file name changed, the new name is
// copied and the slot is reset, so the next lookup resolves the new file.
int crestImage(int oid, int small) {
    const char* name = small ? Owner[oid].crestfilename32 : Owner[oid].crestfilename;
    if (!name[0]) return 0;
    CCrestCache& c = g_crest[oid][small ? 1 : 0];
    if (strncmp(c.name, name, sizeof(c.name)) != 0) {
        snprintf(c.name, sizeof(c.name), "%s", name);
        c.image = CMapImage();
    }
    return internal_starmapImage(c.image, c.name);
}

// n outside 0 .. size-1 gives 0. Otherwise the name is built from format, for example planet type
// 3 gives "data/images/planet/planet3map.png", and it is cached in table[n].
int numberedImage(CMapImage* table, int size, const char* format, int n) {
    if (n < 0 || n >= size) return 0;
    char name[96];
    snprintf(name, sizeof(name), format, n);
    return internal_starmapImage(table[n], name);
}

// A square picture of side f centred on a screen point.
void blitCentered(int id, int cx, int cy, long double f) {
    // Ids of 0 or below draw nothing. The corner is truncated after subtracting half the side:
    // centre 100 and side 45 put the left edge at 77.
    if (id <= 0) return;
    gBlit(id, (int)(cx - f / 2), (int)(cy - f / 2), (int)f, (int)f);
}

// The same, centred on a map point (which may carry a fractional offset).
void blitAtMap(int id, float mx, float my, long double f) { blitCentered(id, mapToScreenX(mx), mapToScreenY(my), f); }

// The caller must pass an owner that may index Owner.
void ownerColor(int oid, int& r, int& g, int& b) {
    r = Owner[oid].r;
    g = Owner[oid].g;
    b = Owner[oid].b;
}

void printCentered(const char* text, int cx, int y) {
    tSetPosition(cx - tStrlen(text) / 2, y);
    tPrintRaw(text);
}

// Screen centres of the planets for the drawing in progress (main map or
// minimap): every phase and every lane end reads them instead of running
// the transform again.
int g_screenX[PLANET_HARD_NUM], g_screenY[PLANET_HARD_NUM];

// Fills every slot 1 .. PLANET_NUM-1, whatever the planet's status, with the main map's or the
// minimap's transform.
void placePlanets(int main) {
    for (int p = 1; p < PLANET_NUM; p++) {
        g_screenX[p] = main ? mapToScreenX((float)Planet[p].x) : minimapToScreenX(Planet[p].x);
        g_screenY[p] = main ? mapToScreenY((float)Planet[p].y) : minimapToScreenY(Planet[p].y);
    }
}

// -1 matches no width, so the first laneWidth call after drawStarlane's setup always reaches
// gSetLineWidthF.
float lastlinewidth = -1.0f;

void laneWidth(float w) {
    if (w == lastlinewidth) return;
    lastlinewidth = w;
    gSetLineWidthF(w);
}

// Lanes waiting to be sent: OpenGL takes every lane of one stroke and dash
// style in one run of lines, instead of one run (and one draw) per lane.
struct CQueuedLane {
    float sx, sy, ex, ey;
    unsigned char r1, g1, b1, r2, g2, b2, a;
};
std::vector<CQueuedLane> g_lanes[2]; // solid, dashed

// A linemode of exactly 1 goes to the dashed queue; any other value goes to the solid one.
void queueLane(int sx, int sy, int ex, int ey, int r1, int g1, int b1, int r2, int g2, int b2, int a, int dashed) {
    g_lanes[dashed == 1 ? 1 : 0].push_back({(float)sx, (float)sy, (float)ex, (float)ey, (unsigned char)r1,
                                            (unsigned char)g1, (unsigned char)b1, (unsigned char)r2, (unsigned char)g2,
                                            (unsigned char)b2, (unsigned char)a});
}

// Draws the queued lanes and empties the queue: first every black outline
// (zoom above 0.6), then every lane in its colours, solid and dashed runs
// apart (the dash pattern is OpenGL state; it restarts with each lane).
void flushLanes() {
    // Without a context the queue is emptied and nothing is drawn, so the lanes do not pile up
    // across frames.
    if (!easydrawHasContext()) {
        g_lanes[0].clear();
        g_lanes[1].clear();
        return;
    }
    // Width factor: 1 at zoom 1 or more, 0.75 from 0.6 up to 1, and 0.5 below 0.6. At zoom 0.8 the
    // outline is 3.375 pixels and the lane 1.5.
    float t = 1.0f;
    if (MAPZOOM < 1.0f) t = 0.75f;
    if (MAPZOOM < 0.6f) t = 0.5f;
    // Kept between calls so its capacity is reused each flush.
    static std::vector<CDrawVertex> ends;
    // The black outline pass runs only above zoom 0.6. At exactly 0.6 the factor is 0.75 but no
    // outline is drawn.
    for (int stroke = MAPZOOM > 0.6f ? 0 : 1; stroke < 2; stroke++) {
        for (int dashed = 0; dashed < 2; dashed++) {
            const std::vector<CQueuedLane>& lanes = g_lanes[dashed];
            if (lanes.empty()) continue;
            laneWidth(stroke == 0 ? 4.5f * t : 2.0f * t);
            ends.clear();
            for (const CQueuedLane& l : lanes) {
                if (stroke == 0) {
                    // Outline ends are black and keep the lane's alpha.
                    ends.push_back({l.sx, l.sy, 0, 0, 0, 0, 0, l.a});
                    ends.push_back({l.ex, l.ey, 0, 0, 0, 0, 0, l.a});
                } else {
                    ends.push_back({l.sx, l.sy, 0, 0, l.r1, l.g1, l.b1, l.a});
                    ends.push_back({l.ex, l.ey, 0, 0, l.r2, l.g2, l.b2, l.a});
                }
            }
            // The stipple is set only for the dashed run and set back to 0 right after it, so the
            // solid runs and later lines are not dashed.
            if (dashed) gSetLineStipple(1, 0x00FF);
            gLines(ends.data(), (int)ends.size());
            if (dashed) gSetLineStipple(1, 0);
        }
    }
    g_lanes[0].clear();
    g_lanes[1].clear();
}

// The sky with the queued lanes over it (main map), from the cached picture
// when neither the view nor the lanes changed.
void drawSkyAndLanes();
// Both are defined after starmapDisplay and called from its lane step.
void drawMinimapLanes();

// Indexed by a planet's commrange in map mode 3; drawPlanetBody reads only rows 1 .. 5.
const float kCommColor[6][3] = {{0, 0, 0},      {147, 234, 249}, {110, 255, 81},
                                {255, 223, 43}, {228, 106, 33},  {255, 29, 25}};

} // namespace

float internal_starmapSavedZoom() { return g_savedZoom; }

// An id of 0 means the name was never looked up. A failed lookup is stored as -1, so it is not
// retried until the registry generation changes: the first call stores -1 and gives 0, and later
// calls in the same generation give 0 with no lookup.
int internal_starmapImage(CMapImage& cache, const char* filename) {
    const unsigned int now = easydrawRegistryGeneration();
    if (cache.id == 0 || cache.generation != now) {
        cache.id = gGetImageIdFromFilename(filename);
        if (!cache.id) cache.id = -1;
        cache.generation = now;
    }
    return cache.id > 0 ? cache.id : 0;
}

// 0 is no owner and is not valid.
int starmapValidOwner(int id) { return id > 0 && id <= OWNER_MAX && id < OWNER_HARD_NUM; }

int starmapFocusOwner() {
    if (OWNERFOCUS_MODE && OWNERFOCUS_ID && starmapValidOwner(OWNERFOCUS_ID)) return OWNERFOCUS_ID;
    return PLAYEROWNERID;
}

int starmapHasRecon(int p) { return Planet[p].recon != 0 || Settings.devinfiniterecon; }

// Lane look, traced: the default is grey 100 at alpha 255. Each end takes its planet's space-owner
// colour when that planet has both a valid space owner and an owner. In map modes up to 10, a lane
// with both ends unexplored becomes invisible (alpha 0). A lane of strength below 1 becomes 60 at
// alpha 50, overriding everything before it. Finally the colours are halved on the minimap or
// scaled by 0.8 on the main map, so 100 becomes 50 or 80.
CLaneLook starmapLaneLook(int p, int k, int mapmode, int minimap) {
    CLaneLook l;
    if (p < 1 || p >= PLANET_NUM || k < 0 || k >= CONNECT_NUM) return l;
    const CPlanet& a = Planet[p];
    int n = a.connect[k];
    // This also rejects n == 0, an empty slot, because p is at least 1.
    if (n < p || n >= PLANET_NUM) return l; // each lane once, from its lower id
    const CPlanet& b = Planet[n];
    l.r1 = l.g1 = l.b1 = l.r2 = l.g2 = l.b2 = 100;
    l.a = 255;
    if (a.spaceowner && a.owner && starmapValidOwner(a.spaceowner)) ownerColor(a.spaceowner, l.r1, l.g1, l.b1);
    if (b.spaceowner && b.owner && starmapValidOwner(b.spaceowner)) ownerColor(b.spaceowner, l.r2, l.g2, l.b2);
    if (mapmode <= 10 && a.exploration < 1 && b.exploration < 1) {
        l.r1 = l.g1 = l.b1 = l.r2 = l.g2 = l.b2 = 60;
        l.a = 0;
    }
    if (a.connectstrength[k] < 1) {
        l.r1 = l.g1 = l.b1 = l.r2 = l.g2 = l.b2 = 60;
        l.a = 50;
    }
    int* ch[6] = {&l.r1, &l.g1, &l.b1, &l.r2, &l.g2, &l.b2};
    for (int* c : ch) *c = minimap ? *c / 2 : truncMul(*c, 0.8);
    // One unexplored end is enough to dash the lane.
    l.dashed = (a.exploration < 1 || b.exploration < 1) ? 1 : 0;
    // Lanes of strength 0 or less are drawn only in map modes above 99.
    l.draw = (a.connectstrength[k] > 0 || mapmode > 99) ? 1 : 0;
    return l;
}

// A candidate must be strictly closer than the best, so ties keep the lower planet id. Below zoom
// 1 it wins within 200 x zoom pixels, otherwise within 30 x zoom: zoom 0.5 accepts d < 100, zoom
// 1.5 accepts d < 45.
int starmapHoverBetter(int d, int bestd, float zoom) {
    if (bestd >= 0 && d >= bestd) return 0;
    if (zoom < 1.0f && d < 200.0L * zoom) return 1;
    return d < 30.0L * zoom ? 1 : 0;
}

// Offsets are filled in mark order: the first icon drawn gets 0 and each later one 9 x (its index
// - 1) map units. All three marks give 0, 0, 9; explore and terraform alone give 0, 0.
int starmapOrderIconOffsets(int colonize, int explore, int terraform, int offsets[3]) {
    int marks[3] = {colonize, explore, terraform};
    int drawn = 0;
    for (int i = 0; i < 3; i++) {
        if (!marks[i]) continue;
        offsets[drawn] = drawn == 0 ? 0 : 9 * (drawn - 1);
        drawn++;
    }
    return drawn;
}

// The drawn window of the main map in map units: the screen plus a margin of
// 60 x zoom pixels on every side.
static void clipWindow(int& sx, int& sy, int& ex, int& ey) {
    // At zoom 1 the window reaches 60 pixels beyond each screen edge, converted to map units
    // through the current view.
    long double m = MAPZOOM * 60.0L;
    sx = screenToMapX((int)(-m));
    sy = screenToMapY((int)(-m));
    ex = screenToMapX((int)(Config.screenwidth + m));
    ey = screenToMapY((int)(Config.screenheight + m));
}

// The search covers every active planet, on screen or not. When the nearest one lies outside the
// drawn window the result is 0, not the next nearest planet.
int starmapFindHoverPlanet() {
    if (MAPINFOCUS != 1) return 0;
    int best = 0, bestd = -1;
    for (int p = 1; p < PLANET_NUM; p++) {
        if (Planet[p].status < 1) continue;
        int d = getDistance(mapToScreenX((float)Planet[p].x), mapToScreenY((float)Planet[p].y), MOUSEX, MOUSEY);
        if (starmapHoverBetter(d, bestd, MAPZOOM)) {
            best = p;
            bestd = d;
        }
    }
    if (!best) return 0;
    int cx0, cy0, cx1, cy1;
    clipWindow(cx0, cy0, cx1, cy1);
    const CPlanet& b = Planet[best];
    if (b.x < cx0 || b.x > cx1 || b.y < cy0 || b.y > cy1) return 0;
    return best;
}

void drawStarlane(int sx, int sy, int ex, int ey, int r1, int g1, int b1, int r2, int g2, int b2, int a, int linemode,
                  int setupmode) {
    // The setup call draws nothing; it only forgets the last line width.
    if (setupmode == 1) {
        lastlinewidth = -1.0f;
        return;
    }
    // One lane alone: its outline, then its colours.
    queueLane(sx, sy, ex, ey, r1, g1, b1, r2, g2, b2, a, linemode);
    // The flush also draws any lanes already waiting in the queue.
    flushLanes();
}

namespace {

// Phase 1 for planet p: its lanes towards higher ids.
void drawPlanetLanes(int p, int minimap, int ox, int oy) {
    const int W = Config.screenwidth, H = Config.screenheight;
    for (int k = 0; k < CONNECT_NUM; k++) {
        int n = Planet[p].connect[k];
        if (n == 0) continue;
        CLaneLook l = starmapLaneLook(p, k, MAP_MODE, minimap);
        // starmapLaneLook returns draw 0 for a lane towards a lower id, so each lane is queued
        // only from its lower end.
        if (!l.draw || l.a == 0) continue; // an invisible lane leaves no trace
        const int ex = g_screenX[n], ey = g_screenY[n];
        // A lane whose bounding box misses the screen cannot show.
        if ((ox < 0 && ex < 0) || (oy < 0 && ey < 0) || (ox > W && ex > W) || (oy > H && ey > H)) continue;
        queueLane(ox, oy, ex, ey, l.r1, l.g1, l.b1, l.r2, l.g2, l.b2, l.a, l.dashed);
    }
}

// Phase 2 for planet p.
void drawPlanetBody(int p, int minimapmode, int ctrl, int ox, int oy) {
    const CPlanet& pl = Planet[p];
    const float zoom = MAPZOOM;
    const int main = minimapmode == 0;
    // Body size in pixels, truncated: zoom 1 gives 30, zoom 0.5 gives 15. sx, sy is its top-left
    // corner.
    int s = (int)((long double)zoom * 30);
    int sx = ox - s / 2, sy = oy - s / 2;
    const int circle = internal_starmapImage(g_img.circle, "data/images/circle.png");

    // Only a found planet is written here; a drawing that finds none leaves MAPMOUSEOVERPLANET as
    // this function found it.
    if (main && g_hoverCommitted) MAPMOUSEOVERPLANET = g_hoverCommitted;

    int enlarged = 0;
    // Mode 2 draws the selected owner's discs one pixel larger; the pixel is taken back after the
    // ring.
    if (minimapmode == 2 && pl.owner == SELECTED_OWNER) {
        s += 1;
        enlarged = 1;
    }
    // A white ring zoom x 5 pixels wide, then a black disc inside it whose margin is halved below
    // zoom 1. At zoom 1 and s 30, the white disc is 42 pixels from sx - 6 and the black one 35
    // pixels from sx - 2.
    if (main && p == SELECTED_PLANET) {
        int r = (int)((long double)zoom * 5);
        gSetColor(255, 255, 255, 205);
        gBlit(circle, sx - 1 - r, sy - 1 - r, s + 2 + 2 * r, s + 2 + 2 * r);
        if (zoom < 1.0f) r = (int)(r * 0.5L);
        gSetColor(0, 0, 0, 205);
        gBlit(circle, sx - r / 2, sy - r / 2, s + r, s + r);
    }
    if (main && p == HIGHLIGHTED_PLANET) {
        int r = (int)((long double)zoom * 10);
        gSetColor(255, 255, 155, 205);
        gBlit(circle, sx - 1 - r, sy - 1 - r, s + 2 + 2 * r, s + 2 + 2 * r);
        if (zoom < 1.0f) r = (int)(r * 0.5L);
        gBlit(circle, sx - r / 2, sy - r / 2, s + r, s + r);
    }

    int r = 55, g = 55, b = 55;
    if (pl.spaceowner != 0 && starmapValidOwner(pl.spaceowner)) ownerColor(pl.spaceowner, r, g, b);
    // In map mode 3 the communication-range colour replaces the owner's for ranges 1 .. 5.
    if (MAP_MODE == 3 && pl.commrange >= 1 && pl.commrange <= 5) {
        r = (int)kCommColor[pl.commrange][0];
        g = (int)kCommColor[pl.commrange][1];
        b = (int)kCommColor[pl.commrange][2];
    }
    int alpha = 205;
    // Without recon the main map shows the ring at 40 percent alpha; map mode 3 draws it opaque
    // either way.
    if (main && !starmapHasRecon(p)) alpha = 102;
    if (MAP_MODE == 3) alpha = 255;
    gSetColor(r, g, b, alpha);
    // At zoom 1 or more the ring extends 3 + zoom pixels on each side: zoom 2 with s 60 draws 70
    // pixels from sx - 5.
    if (zoom >= 1.0f)
        gBlit(circle, (int)(sx - 3 - (long double)zoom), (int)(sy - 3 - (long double)zoom), (int)(s + 6 + 2.0L * zoom),
              (int)(s + 6 + 2.0L * zoom));
    else
        gBlit(circle, sx - 1, sy - 1, s + 2, s + 2);
    if (enlarged) s -= 1;
    // The minimap draws only the ring.
    if (!main) return;

    // A planet type outside 0 .. 9 gives image id 0.
    if (pl.exploration > 0) {
        gSetColor(255, 255, 255, 255);
        gBlit(numberedImage(g_img.planetmap, 10, "data/images/planet/planet%dmap.png", pl.type), sx + 1, sy + 1, s - 2,
              s - 2);
    }
    if (pl.invasionprogress != 0) {
        gSetColor(250, 216, 54, 255);
        blitCentered(internal_starmapImage(g_img.warning, "data/images/outline_warning.png"), ox, oy, 2.0L * s);
    }
    if (pl.battleinprogress != 0) {
        gSetColor(255, 0, 0, 255);
        // The battle mark uses the same picture as the invasion mark, larger and red, drawn over
        // it.
        blitCentered(internal_starmapImage(g_img.warning, "data/images/outline_warning.png"), ox, oy, (int)(s * 2.5L));
    }
    if (MAP_MODE == 4 && pl.rift != 0) {
        const char* c = "green";
        // Rift levels up to 8 are green; above 8 they are red during a rift invasion and yellow
        // otherwise.
        if (pl.rift > 8) c = Game.riftinvasioninprogress ? "red" : "yellow";
        gSetColor(c);
        blitCentered(internal_starmapImage(g_img.rift, "data/images/outline_rift.png"), ox, oy, 2.0L * s);
    }
    // The outline is skipped while a squadron was hovered in the previous frame. sx, sy and s stay
    // enlarged for the crest, icons and labels drawn after it.
    if (p == g_hoverCommitted && MAPPREVMOUSEOVERFLOTILLA == 0) {
        sx -= 3;
        sy -= 3;
        s += 6;
        if (zoom >= 1.0f) {
            sx = (int)(sx - 2.0L * zoom);
            sy = (int)(sy - 2.0L * zoom);
            s = (int)(s + 4.0L * zoom);
        }
        gSetColor(255, 255, 255, 200);
        gBlit(circle, sx + 1, sy + 1, s - 2, s - 2);
        gSetColor(255, 255, 255, 205);
        blitCentered(internal_starmapImage(g_img.outline, "data/images/outline_planet.png"), ox, oy, (int)(s * 1.4L));
    }
    const int owner = starmapValidOwner(pl.owner) ? pl.owner : 0;
    if (owner && pl.exploration != 0 && !ctrl && MAP_MODE != 4 && MAP_MODE != 5) {
        // Without recon the crest tint is halved; a crest with fixed colours is drawn white-tinted
        // either way. Bodies under 33 pixels use the small crest.
        long double f = starmapHasRecon(p) ? 1.0L : 0.5L;
        if (Owner[owner].crestfixedcolors)
            gSetColor(255, 255, 255, 255);
        else
            gSetColor((int)(Owner[owner].r * f), (int)(Owner[owner].g * f), (int)(Owner[owner].b * f), 255);
        int id = crestImage(owner, s < 33);
        if (id) gBlit(id, sx, sy, s, s);
    }
    gSetColor(255, 255, 255, 255);
    const int X = pl.x, Y = pl.y;
    if (zoom >= 0.7f && pl.markdeployarmy && !ctrl)
        blitAtMap(internal_starmapImage(g_img.infantry, "data/images/infantry.bmp"), X + 5.0f, Y + 2.0f, s);
    // The developer values of modes 101 .. 103 are printed at this position, 10 pixels left of the
    // body.
    tSetPosition(sx - 10, sy);
    if (MAP_MODE == 4 && pl.exploration > 0 && pl.resource > 0 && pl.resource < RESOURCE_NUM) {
        const CResource& res = Resource[pl.resource];
        long double f = zoom * 30 * 0.8L;
        // The resource icon is never smaller than 15 pixels.
        if (f < 15) f = 15;
        gSetColor(res.r, res.g, res.b, 255);
        if (!res.image.empty()) blitAtMap(gGetImageIdFromFilename(res.image.c_str()), (float)X, Y + 12.0f, f);
        gSetColor(255, 255, 255, 255);
    }
    if (MAP_MODE == 4 && pl.exploration > 0 && pl.ruins != 0)
        blitAtMap(numberedImage(g_img.ruins, 10, "data/images/ruins%d.png", pl.ruins), (float)X, Y - 8.0f,
                  zoom * 30 * 0.8L);
    if (MAP_MODE == 5 && pl.exploration > 0 && pl.owner == PLAYEROWNERID)
        blitAtMap(numberedImage(g_img.spec, 6, "data/images/interface/planet-spec%d.png", pl.specialization), (float)X,
                  (float)Y, zoom * 30 * 1.2L);
    if (MAP_MODE < 100 && zoom >= 0.35f) {
        long double f = zoom * 30 * 0.8L;
        int offsets[3];
        int drawn = starmapOrderIconOffsets(pl.markcolonize, pl.markexplore, pl.markterraform, offsets);
        // ids are collected in the same mark order as the offsets, so ids[i] pairs with
        // offsets[i].
        int ids[3], n = 0;
        if (pl.markcolonize) ids[n++] = internal_starmapImage(g_img.colonize, "data/images/a-colonize.bmp");
        if (pl.markexplore) ids[n++] = internal_starmapImage(g_img.explore, "data/images/a-explore.bmp");
        if (pl.markterraform) ids[n++] = internal_starmapImage(g_img.terraform, "data/images/a-terraform.bmp");
        for (int i = 0; i < drawn; i++) blitAtMap(ids[i], (float)(X + offsets[i]), Y + 12.0f, f);
        // owner is 0 for an unowned planet, so this reads column 0. Importance 10 shows for any
        // owner, importance 9 only for the player.
        int imp = PlanetOwner[p][owner].importance;
        if (imp == 10)
            blitAtMap(internal_starmapImage(g_img.adm9, "data/images/adm9.png"), (float)X, Y - 8.0f, zoom * 16.0L);
        else if (imp == 9 && owner == PLAYEROWNERID)
            blitAtMap(internal_starmapImage(g_img.adm8, "data/images/adm8.png"), (float)X, Y - 8.0f, zoom * 16.0L);
    }
    if (zoom >= 0.35f) {
        if (owner)
            tSetColor(Owner[owner].r, Owner[owner].g, Owner[owner].b);
        else
            tSetColor(155, 155, 155);
        // The shadow stays off for the planets drawn after this one; starmapDisplay turns it back
        // on at its end.
        if (Config.lowqualitymode) tSetShadowMode(0);
        if (pl.exploration > 0) {
            int fs = (int)((long double)zoom * 14);
            // Font size zoom x 14, at least 9: zoom 0.5 gives 7, raised to 9.
            tSetFontSize(fs < 9 ? 9 : fs);
            char name[sizeof(pl.name) + 1];
            // Copied into a buffer one byte longer and terminated, so a name that fills the whole
            // array still ends.
            memcpy(name, pl.name, sizeof(pl.name));
            name[sizeof(pl.name)] = 0;
            printCentered(name, ox, mapToScreenY(Y + 4.0f));
        }
    }
    tSetFontSize(16);
    if (MAP_MODE >= 101 && MAP_MODE <= 103) {
        const int f = starmapFocusOwner();
        int v = 0;
        if (MAP_MODE == 101) {
            v = pl.pathfinding;
            if (pl.pathfindingmark)
                tSetColor(255, 0, 0);
            else
                tSetColor(200, 255, 200);
        } else if (MAP_MODE == 102) {
            v = PlanetOwner[p][f].desirescore;
            tSetColor(200, 255, 200);
            if (v > 10) tSetColor(255, 250, 0);
            if (v > 49) tSetColor(255, 150, 0);
            // Checked last, so a planet not owned by the focus owner is red whatever its score.
            if (pl.owner != f) tSetColor(255, 0, 0);
        } else {
            v = PlanetOwner[p][f].borderdistance;
            tSetFontSize(10);
            tSetColor(200, 255, 200);
            if (v == 2) {
                tSetFontSize(13);
                tSetColor(255, 50, 50);
            }
            if (v == 1) {
                tSetFontSize(17);
                tSetColor(255, 250, 0);
            }
            // Distances 1 and 2 keep their size, but their colour is then chosen by ownership:
            // yellow when the focus owner holds the planet, red otherwise.
            if (v == 1 || v == 2) {
                if (pl.owner == f)
                    tSetColor(255, 250, 0);
                else
                    tSetColor(255, 50, 50);
            }
            if (v > 2) tSetColor(200, 255, 200);
        }
        // A value of 0 is not printed.
        if (v != 0) tPrint("%d", v);
        tSetFontSize(16);
    }
}

// Phase 3 for planet p.
void drawNoReconMark(int p, int ctrl) {
    const CPlanet& pl = Planet[p];
    if (starmapHasRecon(p) || ctrl) return;
    const long double zoom = MAPZOOM;
    long double big = zoom * 30, alt = zoom * 10 + 10;
    // The side is the larger of zoom x 30 and zoom x 10 + 10, truncated, times 0.9: zoom 0.5 gives
    // 13.5 and zoom 2 gives 54. A hovered planet's mark is 1.2 times larger.
    long double f = (int)(big > alt ? big : alt) * 0.9L;
    if (p == g_hoverCommitted) f *= 1.2L;
    int cx = mapToScreenX(pl.x - 4.0f), cy = mapToScreenY(pl.y - 4.0f);
    gSetColor(255, 255, 255, 255);
    if (zoom <= 0.6L)
        blitCentered(internal_starmapImage(g_img.norecons, "data/images/norecons.png"), cx, cy, f);
    else
        blitCentered(internal_starmapImage(g_img.noreconb, "data/images/noreconb.png"), cx, cy, f);
    // At exactly zoom 0.6 the small picture is drawn and still gets the tooltip.
    if (zoom >= 0.6L && MAPINFOCUS)
        addTooltip((int)(cx - f / 2), (int)(cy - f / 2), (int)f, (int)f,
                   pl.exploration == 0 ? "No recon\nNo explored" : "No recon");
}

// Phase 5 for planet p: the labels under the planet hovered in the previous frame.
void drawHoverLabels(int p, int ox, int oy) {
    const CPlanet& pl = Planet[p];
    // With a squadron selected at the selected planet on page 3, only the route labels are shown.
    // They need at least one active player squadron at that planet whose fleet exists and is not
    // AI-controlled; without one nothing is printed.
    if (L_MODE == 3 && SELECTED_SQUADRON != 0 && Military[SELECTED_SQUADRON].planet == SELECTED_PLANET) {
        const CMilitary& sel = Military[SELECTED_SQUADRON];
        // A squadron in transit counts from its destination.
        int src = sel.intransit ? sel.planetdst : sel.planet;
        int direct = 0;
        for (size_t i = 1; i < Military.size() && !direct; i++) {
            const CMilitary& m = Military[i];
            if (m.type != MILTYPE_SQUADRON || m.owner != PLAYEROWNERID || m.status != 1 || m.planet != SELECTED_PLANET)
                continue;
            if (m.fleet >= 0 && m.fleet < (int)Fleet.size() && Fleet[m.fleet].aicontrol == 0) direct = 1;
        }
        if (!direct) return;
        tSetShadowMode(1);
        tSetFontSize(12);
        printCentered(flotillaGetMapETAString(src, p), ox, oy + 32);
        // An invalid owner reads as column 0 of Diplomacy.
        int owner = starmapValidOwner(pl.owner) ? pl.owner : 0;
        if (pl.exploration > 0 && Diplomacy[PLAYEROWNERID][owner].truce == 0) {
            tSetColor(255, 255, 255);
            tSetFontSize(10);
            printCentered(src == p ? "You are here" : "Click 'Right Mouse Button' to move", ox, oy + 44);
        }
        return;
    }
    if (MAP_MODE == 4) {
        tSetColor("orange");
        tSetShadowMode(1);
        tSetFontSize(12);
        int y = oy + 8;
        // Each label sits 12 pixels below the one before it. The rift label is shown whether or
        // not the planet is explored.
        if (pl.exploration < 1) {
            tSetColor("red");
            printCentered("Unexplored", ox, y);
            y += 12;
            tSetColor("orange");
        } else {
            if (pl.ruins) {
                printCentered("Ruins", ox, y);
                y += 12;
            }
            if (pl.resource > 0 && pl.resource < RESOURCE_NUM) {
                char line[300];
                snprintf(line, sizeof(line), "Rare resource: %s", Resource[pl.resource].name.c_str());
                printCentered(line, ox, y);
                y += 12;
            }
        }
        if (pl.rift) printCentered("Transdimensional Rift", ox, y);
        return;
    }
    if (MAP_MODE == 5 && pl.exploration > 0) {
        tSetColor("orange");
        tSetShadowMode(1);
        tSetFontSize(14);
        printCentered(pl.owner == PLAYEROWNERID ? planetGetSpecString(pl.specialization) : "", ox, oy + 8);
        tSetFontSize(12);
        const char* labels[3] = {"Food %d", "Minerals %d", "Gas %d"};
        const int values[3] = {pl.qualityfood, pl.qualitymineral, pl.qualitygas};
        for (int i = 0; i < 3; i++) {
            char line[40];
            snprintf(line, sizeof(line), labels[i], values[i]);
            // A quality below 1 is grey.
            tSetColor(values[i] < 1 ? "grey" : "yellow");
            printCentered(line, ox, oy + 24 + 12 * i);
        }
    }
}

} // namespace

void starmapDisplay(int minimapmode) {
    // Ctrl held hides the crests, infantry marks, no-recon marks and squadrons, and prints "CTRL
    // mode".
    const int ctrl = (SIMPLERAWKEY == SDLK_LCTRL || SIMPLERAWKEY == SDLK_RCTRL) ? 1 : 0;
    const int main = minimapmode == 0;
    g_savedZoom = MAPZOOM;
    if (!main) MAPZOOM = MINIMAPZOOM;
    if (main) MAPMOUSEOVERFLOTILLA = 0;
    // Cleared here so a minimap drawing commits no hover planet.
    g_hoverCommitted = 0;

    tSetShadowMode(1);
    tSetFontSize(MAPZOOM < 0.75f ? 12 : (MAPZOOM < 1.0f ? 14 : 16));
    // Setup call: the first lane width of this drawing is always sent.
    drawStarlane(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1);

    int clipsx = 0, clipsy = 0, clipex = 0, clipey = 0;
    if (main) {
        MAPMOUSEX = screenToMapX(MOUSEX);
        MAPMOUSEY = screenToMapY(MOUSEY);
        if (Settings.devshowmapmousecircle) {
            gSetColor(255, 25, 255, 105);
            blitAtMap(internal_starmapImage(g_img.circle, "data/images/circle.png"), (float)MAPMOUSEX, (float)MAPMOUSEY,
                      (int)((long double)MAPZOOM * 16));
        }
        // The clip window is set only for the main map; the minimap's zeros are never tested.
        clipWindow(clipsx, clipsy, clipex, clipey);
        g_hoverCommitted = starmapFindHoverPlanet();
    }

    // Placed before the phases, because phase 1 needs the far end of every lane.
    placePlanets(main);
    const int phases = main ? 5 : 2;
    // Phase 1 only queues the lanes: the main map draws them with its sky.
    auto drawLanes = [main]() {
        if (main) {
            drawSkyAndLanes();
            return;
        }
        drawMinimapLanes();
    };
    // Each phase runs over all planets before the next one starts, so every lane lies under every
    // body, and marks, squadrons and labels stack in phase order.
    for (int phase = 1; phase <= phases; phase++) {
        for (int p = 1; p < PLANET_NUM; p++) {
            const CPlanet& pl = Planet[p];
            if (pl.status < 1) continue;
            // An out-of-range owner stops the whole drawing. Lanes queued in phase 1 are drawn
            // first so the queue is emptied; the zoom is restored, and the minimap's epilogue is
            // skipped.
            if (pl.owner < 0 || pl.owner > OWNER_MAX || pl.owner >= OWNER_HARD_NUM) {
                if (phase == 1) drawLanes();
                Log.fe("[error] map:Owner %d\n", pl.owner);
                MAPZOOM = g_savedZoom;
                return;
            }
            const int ox = g_screenX[p], oy = g_screenY[p];
            // Phases 2 and later skip planets outside the drawn window; phase 1 culls each lane by
            // its own box instead.
            if (main && phase >= 2 && (pl.x < clipsx || pl.x > clipex || pl.y < clipsy || pl.y > clipey)) continue;
            switch (phase) {
            case 1: drawPlanetLanes(p, !main, ox, oy); break;
            case 2: drawPlanetBody(p, minimapmode, ctrl, ox, oy); break;
            case 3: drawNoReconMark(p, ctrl); break;
            case 4:
                if (!ctrl) starmapDrawSquadrons(p);
                gSetColor(255, 255, 255, 255);
                break;
            case 5:
                // Checked once per drawn planet; the first drawn planet of phase 5 already aborts
                // the drawing when the selection is out of range.
                if (SELECTED_SQUADRON < 0 || SELECTED_SQUADRON >= (int)Military.size()) {
                    Log.e("Map - flotilla ID out of range.\n");
                    MAPZOOM = g_savedZoom;
                    return;
                }
                if (p == MAPPREVMOUSEOVERPLANET) drawHoverLabels(p, ox, oy);
                break;
            }
        }
        if (phase == 1) drawLanes();
    }

    if (ctrl) {
        tSetColor("orange");
        tSetFontSize(16);
        tSetPosition(Config.screenwidth / 2, Config.screenheight - 70);
        tPrint("CTRL mode");
    }
    tSetShadowMode(1);
    tSetShadowColor(0, 0, 0);
    tSetColor(200, 0, 0);
    tSetAlpha(255);
    // The minimap ends with its drag and view rectangle, drawn while MAPZOOM is still the
    // minimap's zoom.
    if (!main) internal_minimapEpilogue();
    gSetColor(255, 255, 255, 255);
    MAPZOOM = g_savedZoom;
}

// --- Nebula sky -------------------------------------------------------------

namespace {

// The sky is the same picture for a given view, so it is drawn once into a
// texture and reused while the view stays put. The generator is advanced
// exactly as a full drawing would advance it. The main map's lanes go into
// the same picture: they lie right over the sky, under everything else, and
// change only with the game (owners, exploration, map mode), while a late
// game's thousands of smoothed lines cost the renderer more than the rest
// of the map together.
struct CSkyCache {
    unsigned int texture = 0;
    int texw = 0, texh = 0;
    // A zoom of -1 matches no view; valid = 0 keeps the first lookup a miss either way.
    float zoom = -1, cx = 0, cy = 0;
    int w = 0, h = 0;
    float scale = 0;
    int valid = 0;
    unsigned int context = 0;          // the OpenGL context the texture belongs to
    std::vector<CQueuedLane> lanes[2]; // the lanes in the picture
};
CSkyCache g_sky;

// Exact comparison, used by the vector comparisons of the cache checks: a lane that moves by any
// fraction of a pixel or changes any colour redraws the cached picture.
bool operator==(const CQueuedLane& a, const CQueuedLane& b) {
    return a.sx == b.sx && a.sy == b.sy && a.ex == b.ex && a.ey == b.ey && a.r1 == b.r1 && a.g1 == b.g1 &&
           a.b1 == b.b1 && a.r2 == b.r2 && a.g2 == b.g2 && a.b2 == b.b2 && a.a == b.a;
}

// Two passes: 25 large faint clouds, then 250 smaller brighter ones, each placed around map point
// (1000, 1000) in steps of 10. A draw farther than 800 from the centre is dropped without a
// replacement, after its two position numbers were taken. Size is (base + 500) x zoom: 1500 ..
// 1800 units in the first pass and 400 .. 800 in the second.
void drawClouds() {
    const int count[2] = {25, 250};
    for (int pass = 0; pass < 2; pass++) {
        for (int n = 0; n < count[pass]; n++) {
            int x = random(-100, 100) * 10 + 1000;
            int y = random(-100, 100) * 10 + 1000;
            if (getDistance(x, y, 1000, 1000) > 800) continue;
            int base = pass == 0 ? random(1000, 1300) : random(-100, 300);
            int side = (int)((base + 500) * (long double)MAPZOOM);
            int pic = random(1, 6);
            int b = 255 - random(1, 100);
            int g = random(1, 150) + 25;
            gSetColor(255, g, b, pass == 0 ? 52 : 105);
            int id = numberedImage(g_img.nebula, 7, "data/images/nebula/nebula%d.png", pic);
            gBlit(id, mapToScreenX((float)x) - side / 2, mapToScreenY((float)y) - side / 2, side, side);
        }
    }
    gSetColor(255, 255, 255, 255);
}

// A box of the logical screen drawn from a copy of the screen.
void drawScreenCopy(unsigned int texture, int texw, int texh, float x0, float y0, float x1, float y1) {
    const float W = (float)Config.screenwidth, H = (float)Config.screenheight;
    // Converts a logical coordinate into a texture coordinate. With a logical width of 1280, a
    // real width of 2560 and a texture 4096 wide, x = 640 maps to u = 0.3125.
    const float su = (float)Config.realscreenwidth / texw / W, sv = (float)Config.realscreenheight / texh / H;
    // The copy holds window rows bottom first: v 0 is the screen's bottom.
    CDrawVertex c[4] = {{x0, y1, x0 * su, (H - y1) * sv, 255, 255, 255, 255},
                        {x1, y1, x1 * su, (H - y1) * sv, 255, 255, 255, 255},
                        {x1, y0, x1 * su, (H - y0) * sv, 255, 255, 255, 255},
                        {x0, y0, x0 * su, (H - y0) * sv, 255, 255, 255, 255}};
    EasyDrawSystem.enableTexture2D();
    EasyDrawSystem.bindTexture2D((int)texture);
    // The copy is opaque: blending it would only cost the renderer a read of
    // every pixel below for the same picture.
    gSetBlending(0);
    easydrawEmitQuad(c, 1);
    gSetBlending(1);
}

// The quad of the cached sky over the logical screen.
void drawSkyTexture() {
    drawScreenCopy(g_sky.texture, g_sky.texw, g_sky.texh, 0, 0, (float)Config.screenwidth, (float)Config.screenheight);
}

// The minimap's lanes cost as much as the main map's, so its panel (the
// opaque frame and black square under them, and the lanes) is kept the same
// way and redrawn only when a lane, its colours or the screen's size change.
// The discs and the view rectangle are drawn over it every frame.
struct CMinimapCache {
    unsigned int texture = 0;
    int texw = 0, texh = 0;
    // sw is kept because the panel's position follows the logical width.
    int w = 0, h = 0, sw = 0;
    float scale = 0;
    int valid = 0;
    unsigned int context = 0;
    std::vector<CQueuedLane> lanes[2];
};
CMinimapCache g_minimap;

} // namespace

namespace {

void drawSkyAndLanes() {
    // Both paths take one number from the generator and then seed with it, so the game's random
    // numbers afterwards do not depend on whether the cached picture was used.
    const int reseed = random(0, 32767);
    const int canCache = easydrawHasContext() && Config.realscreenwidth > 0 && Config.realscreenheight > 0;
    // The picture is reused only in the same context, with the texture still alive, the same zoom
    // and centre, the same real size and scale, and identical lane lists.
    if (canCache && g_sky.valid && g_sky.context == easydrawContextCount() && easydrawIsTexture(g_sky.texture) &&
        g_sky.zoom == MAPZOOM && g_sky.cx == MAPCENTERX && g_sky.cy == MAPCENTERY &&
        g_sky.w == Config.realscreenwidth && g_sky.h == Config.realscreenheight && g_sky.scale == Config.screenscale &&
        g_sky.lanes[0] == g_lanes[0] && g_sky.lanes[1] == g_lanes[1]) {
        drawSkyTexture();
        setRandomSeed(reseed);
        g_lanes[0].clear();
        g_lanes[1].clear();
        // The empty direct-mode bracket matches the one the full path runs around flushLanes.
        easydrawBeginDirectOpenGLMode();
        easydrawEndDirectOpenGLMode();
        return;
    }
    // Seed 1 makes every redraw of the sky the same picture.
    setRandomSeed(1);
    if (canCache) {
        // Captured from a cleared screen: the sky is the first thing under the map.
        gFillRect(0, 0, Config.screenwidth, Config.screenheight, 0, 0, 0, 255);
    }
    drawClouds();
    setRandomSeed(reseed);
    // The lanes are copied before flushLanes empties the queue; they are the key for the next
    // comparison.
    g_sky.lanes[0] = g_lanes[0];
    g_sky.lanes[1] = g_lanes[1];
    easydrawBeginDirectOpenGLMode();
    flushLanes();
    easydrawEndDirectOpenGLMode();
    if (!canCache) return;
    const int rw = Config.realscreenwidth, rh = Config.realscreenheight;
    // A texture name from an older context is dropped, so the copy creates a new texture.
    if (g_sky.context != easydrawContextCount()) g_sky.texture = 0; // a name of the old context
    // valid holds whatever the copy reports, so a failed copy makes the next drawing rebuild the
    // picture.
    g_sky.valid = easydrawCopyScreenToTexture(g_sky.texture, g_sky.texw, g_sky.texh);
    g_sky.context = easydrawContextCount();
    g_sky.zoom = MAPZOOM;
    g_sky.cx = MAPCENTERX;
    g_sky.cy = MAPCENTERY;
    g_sky.w = rw;
    g_sky.h = rh;
    g_sky.scale = Config.screenscale;
}

void drawMinimapLanes() {
    // The panel covers the logical screen's right 210 pixels and its top 210 rows.
    const float x0 = (float)(Config.screenwidth - 210), x1 = (float)Config.screenwidth;
    const int canCache = easydrawHasContext() && Config.realscreenwidth > 0 && Config.realscreenheight > 0;
    CMinimapCache& m = g_minimap;
    // Zoom and centre are not part of the key, because the minimap's view is fixed.
    if (canCache && m.valid && m.context == easydrawContextCount() && easydrawIsTexture(m.texture) &&
        m.w == Config.realscreenwidth && m.h == Config.realscreenheight && m.sw == Config.screenwidth &&
        m.scale == Config.screenscale && m.lanes[0] == g_lanes[0] && m.lanes[1] == g_lanes[1]) {
        drawScreenCopy(m.texture, m.texw, m.texh, x0, 0, x1, 210);
        g_lanes[0].clear();
        g_lanes[1].clear();
        easydrawBeginDirectOpenGLMode();
        easydrawEndDirectOpenGLMode();
        return;
    }
    m.lanes[0] = g_lanes[0];
    m.lanes[1] = g_lanes[1];
    easydrawBeginDirectOpenGLMode();
    flushLanes();
    easydrawEndDirectOpenGLMode();
    if (!canCache) return;
    if (m.context != easydrawContextCount()) m.texture = 0;
    // The screen copy also holds the panel frame drawn before the lanes, which the cached picture
    // replaces on later frames.
    m.valid = easydrawCopyScreenToTexture(m.texture, m.texw, m.texh);
    m.context = easydrawContextCount();
    m.w = Config.realscreenwidth;
    m.h = Config.realscreenheight;
    m.sw = Config.screenwidth;
    m.scale = Config.screenscale;
}

} // namespace

void starmapBackgroundInvalidate() {
    // Only the flags are cleared; the next drawing of each picture rebuilds it in the texture it
    // already has.
    g_sky.valid = 0;
    g_minimap.valid = 0;
}

// The sky alone (the battle screen's backdrop): the same picture with no lanes.
void drawStarmapBackground() {
    // With the queue empty, the cache key holds no lanes, so a later main map with lanes misses
    // the cache and redraws the picture.
    g_lanes[0].clear();
    g_lanes[1].clear();
    drawSkyAndLanes();
}
