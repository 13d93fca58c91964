// The shared picture atlas: pages filled shelf by shelf, a shelf holding
// boxes of one kind and one height class; label shelves are recycled least
// recently drawn first, and a generation per shelf tells a holder that its
// box is gone.
#include "engine/atlas.h"

#include "engine/easydraw.h"
#include "engine/ini.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Texels kept around each box: one ring repeating its edge, one transparent.
const int PAD = 2;
// Shelf heights grow in steps of this many texels: a box takes a shelf of its
// own height class, so labels of one font size share shelves.
const int SHELF_STEP = 4;

struct CShelf {
    int y = 0, h = 0, x = 0;
    int kind = ATLAS_PICTURE;
    unsigned int generation = 1;
    long lastused = 0; // frame of the last draw from it
};

struct CPage {
    unsigned int texture = 0;
    int filtered = 0; // made with linear filtering (the enlarged interface)
    int freey = 0;    // first row no shelf has
    std::vector<CShelf> shelves;
};

std::vector<CPage> g_pages;
long g_frame = 1;
// Bumped when every page goes, so a spot of a dropped atlas never matches a new one.
unsigned int g_epoch = 0;

unsigned int shelfGeneration(const CShelf& s) { return s.generation + (g_epoch << 20); }

// The box with a ring of its own edge texels and a transparent ring around it.
std::vector<unsigned char> padded(int w, int h, const unsigned char* rgba) {
    const int pw = w + 2 * PAD, ph = h + 2 * PAD;
    std::vector<unsigned char> out((size_t)pw * ph * 4, 0);
    for (int y = 1; y < ph - 1; y++) {
        const int sy = y - PAD < 0 ? 0 : (y - PAD >= h ? h - 1 : y - PAD);
        for (int x = 1; x < pw - 1; x++) {
            const int sx = x - PAD < 0 ? 0 : (x - PAD >= w ? w - 1 : x - PAD);
            memcpy(&out[((size_t)y * pw + x) * 4], rgba + ((size_t)sy * w + sx) * 4, 4);
        }
    }
    return out;
}

// A shelf of `kind` and height class `h` with room for `w` texels, opening
// or recycling one where needed; false when there is none.
bool findShelf(int w, int h, int kind, int& page, int& shelf) {
    // Boxes go only to pages filtered the way the interface's scale wants.
    const int filtered = Config.screenscale != 1.0f ? 1 : 0;
    for (int p = 0; p < (int)g_pages.size(); p++)
        for (int s = 0; s < (int)g_pages[p].shelves.size() && g_pages[p].filtered == filtered; s++) {
            const CShelf& sh = g_pages[p].shelves[s];
            if (sh.kind == kind && sh.h == h && sh.x + w <= ATLAS_PAGE) {
                page = p;
                shelf = s;
                return true;
            }
        }
    for (int p = 0; p < (int)g_pages.size(); p++) {
        CPage& pg = g_pages[p];
        if (pg.filtered != filtered || pg.freey + h > ATLAS_PAGE) continue;
        CShelf sh;
        sh.y = pg.freey;
        sh.h = h;
        sh.kind = kind;
        pg.freey += h;
        pg.shelves.push_back(sh);
        page = p;
        shelf = (int)pg.shelves.size() - 1;
        return true;
    }
    // Labels: a shelf of their height not drawn from for a frame, the least
    // recently drawn first; one drawn in the last frame only when no new page
    // can be made (it would be filled again at once).
    auto oldest = [&](long before) {
        int bp = -1, bs = -1;
        for (int p = 0; p < (int)g_pages.size(); p++)
            for (int s = 0; s < (int)g_pages[p].shelves.size(); s++) {
                const CShelf& sh = g_pages[p].shelves[s];
                if (g_pages[p].filtered != filtered || sh.kind != ATLAS_LABEL || sh.h != h || sh.lastused >= before)
                    continue;
                if (bp < 0 || sh.lastused < g_pages[bp].shelves[bs].lastused) {
                    bp = p;
                    bs = s;
                }
            }
        page = bp;
        shelf = bs;
        return bp >= 0;
    };
    if (kind == ATLAS_LABEL && oldest(g_frame - 1)) return true;
    if ((int)g_pages.size() < ATLAS_MAX_PAGES) {
        CPage pg;
        // Left undefined: every box is written with its transparent ring.
        pg.texture = easydrawCreateTexture(ATLAS_PAGE, ATLAS_PAGE, nullptr);
        if (pg.texture == 0) return false;
        pg.filtered = filtered; // as easydrawCreateTexture chose
        g_pages.push_back(pg);
        return findShelf(w, h, kind, page, shelf);
    }
    return kind == ATLAS_LABEL && oldest(g_frame);
}

} // namespace

int atlasPlace(int w, int h, const unsigned char* rgba, int kind, CAtlasSpot& spot) {
    spot.clear();
    if (w <= 0 || h <= 0 || !rgba || w + 2 * PAD > ATLAS_PAGE || h + 2 * PAD > ATLAS_PAGE) return 0;
    const int bw = w + 2 * PAD;
    const int bh = (h + 2 * PAD + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    int p = -1, s = -1;
    if (!findShelf(bw, bh, kind, p, s)) return 0;
    CShelf& sh = g_pages[p].shelves[s];
    if (sh.kind == ATLAS_LABEL && sh.x + bw > ATLAS_PAGE) { // a recycled shelf starts empty
        sh.x = 0;
        sh.generation++;
    }
    const std::vector<unsigned char> box = padded(w, h, rgba);
    easydrawUpdateTexture(g_pages[p].texture, sh.x, sh.y, bw, h + 2 * PAD, box.data());
    spot.texture = g_pages[p].texture;
    spot.page = p;
    spot.shelf = s;
    spot.generation = shelfGeneration(sh);
    spot.x = sh.x + PAD;
    spot.y = sh.y + PAD;
    spot.w = w;
    spot.h = h;
    const float size = (float)ATLAS_PAGE;
    spot.u0 = spot.x / size;
    spot.u1 = (spot.x + w) / size;
    spot.v0 = spot.y / size;
    spot.v1 = (spot.y + h) / size;
    sh.x += bw;
    sh.lastused = g_frame;
    return 1;
}

namespace {
CShelf* shelfOf(const CAtlasSpot& spot) {
    if (spot.texture == 0 || spot.page < 0 || spot.page >= (int)g_pages.size()) return nullptr;
    CPage& pg = g_pages[spot.page];
    if (pg.texture != spot.texture || spot.shelf < 0 || spot.shelf >= (int)pg.shelves.size()) return nullptr;
    CShelf& sh = pg.shelves[spot.shelf];
    return shelfGeneration(sh) == spot.generation ? &sh : nullptr;
}
} // namespace

int atlasHolds(const CAtlasSpot& spot) { return shelfOf(spot) ? 1 : 0; }

int atlasUse(const CAtlasSpot& spot) {
    CShelf* sh = shelfOf(spot);
    if (!sh) return 0;
    sh->lastused = g_frame;
    return 1;
}

void atlasNewFrame() { g_frame++; }

void atlasDrop() {
    for (const CPage& pg : g_pages) easydrawDeleteTexture(pg.texture);
    atlasForget();
}

void atlasForget() {
    g_pages.clear();
    g_epoch++;
}

int atlasPages() { return (int)g_pages.size(); }
