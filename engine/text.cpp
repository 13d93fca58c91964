// The text engine: font slots and their selection, the glyph cache (SDL_ttf
// renders each character once into a white RGBA bitmap, packed into a few
// atlas textures per font so that a whole line draws from one texture in one
// batch of quads), drawing and measuring lines in the three shadow styles,
// the text cursor, text windows and the t* functions every screen calls.
// The outline style draws a line as one label, composed once from its glyphs
// and their eight one-pixel shifts and kept in the shared atlas; where no
// label can be placed, each character twice: a cached outline glyph (the
// glyph's eight one-pixel shifts merged into one bitmap) and the glyph.
// Textures and quads go through the renderer's backend seam, so everything
// here except the pixels themselves also runs without a window.
#include "engine/text.h"

#include "engine/atlas.h"
#include "engine/drawrecord.h"
#include "engine/easydraw.h"
#include "engine/filerw.h"
#include "engine/ini.h"
#include "engine/inikeys.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"

#include <SDL2/SDL.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

CFontEngine FontEngine;

namespace {
const char* FONTS_INI = "data/fonts/fonts.ini";
const char* FONTS_DIR = "data/fonts/";
// The face the game ships, then the system's copy of the same face: text
// stays readable (error messages included) whatever fonts.ini names.
const char* GAME_DEFAULT_FACE = "DejaVuSans";
const char* const SYSTEM_FACE_PATH = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* SYSTEM_FACE = SYSTEM_FACE_PATH;
const CIniKey FONTS_KEYS[] = {
    {"default", "size", "16", 6, 128},
};
const CIniKeyTable FONTS_TABLE = iniKeyTable(FONTS_INI, FONTS_KEYS);

// Once-per-run notices.
bool g_loggedPrintQuotes = false;
bool g_loggedMeasureQuotes = false;
bool g_loggedFirstFont = false;

// The typographic quotes of the Windows code page print as straight quotes.
inline unsigned char substituteQuote(unsigned char c, bool& substituted) {
    if (c == 145 || c == 146) {
        substituted = true;
        return 39;
    }
    if (c == 147 || c == 148) {
        substituted = true;
        return 34;
    }
    return c;
}

void boundedCopy(char* dst, const char* src, int size) {
    if (!src) src = "";
    int i = 0;
    for (; i < size - 1 && src[i]; i++) dst[i] = src[i];
    dst[i] = 0;
}

void traceTtfError() {
    const char* err = SDL_GetError();
    if (err && err[0]) Debug("%s\n", err);
    SDL_ClearError();
}

TTF_Font* openFace(const char* name, int h) {
    // A face name comes from fonts.ini or from code: it may only name a file inside data/fonts/.
    if (!fNameStaysInside(name)) {
        Log.e("[font] face name '%s' is not a file under data/fonts/.\n", name ? name : "");
        return nullptr;
    }
    if (h <= 0) {
        Log.e("[font] face '%s': invalid height %d.\n", name, h);
        return nullptr;
    }
    char path[FONT_NAMESIZE + 32];
    snprintf(path, sizeof path, "%s%s", FONTS_DIR, name);
    if (!strchr(path, '.')) snprintf(path, sizeof path, "%s%s.ttf", FONTS_DIR, name);
    TTF_Font* f = TTF_OpenFont(path, h);
    if (Config.logfont) Debug("[notice] LoadFont: \"%s\" (%d)\n", path, h);
    traceTtfError();
    return f;
}

void forgetLabels();

void releaseFont(CFont& f) {
    forgetLabels(); // labels are known by font slot, and the slot changes face
    f.fontcache.releaseAll();
    if (f.ttf_font) TTF_CloseFont(f.ttf_font);
    f.ttf_font = nullptr;
    f.status = 0;
    f.height = 0;
    f.name[0] = 0;
    f.adjusty = 0;
    f.antialiasingmode = 1;
    f.fontcache.curx = 0;
}

// The outline of a w x h glyph bitmap: a (w + 2) x (h + 2) white bitmap
// whose alpha is what the bitmap drawn in one colour at its eight one-pixel
// neighbours leaves covered: each shift lets 1 - a of what lies below show
// through, so together they cover 1 - the product of those. The glyph's own
// place is not one of the shifts. Rows keep the glyph's order (the shifts
// are symmetric). nullptr when out of memory.
unsigned char* outlineBitmap(const unsigned char* img, int w, int h) {
    const int ow = w + 2, oh = h + 2;
    unsigned char* out = (unsigned char*)malloc((size_t)ow * (size_t)oh * 4);
    if (!out) return nullptr;
    auto alpha = [&](int x, int y) -> int {
        return (x < 0 || y < 0 || x >= w || y >= h) ? 0 : img[((size_t)y * w + x) * 4 + 3];
    };
    for (int y = 0; y < oh; y++)
        for (int x = 0; x < ow; x++) {
            // Output texel (x, y) lies over bitmap texel (x - 1, y - 1).
            double through = 1.0;
            for (int dy = -1; dy <= 1; dy++)
                for (int dx = -1; dx <= 1; dx++)
                    if (dx || dy) through *= 1.0 - alpha(x - 1 - dx, y - 1 - dy) / 255.0;
            unsigned char* p = out + ((size_t)y * ow + x) * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = (unsigned char)(255.0 * (1.0 - through) + 0.5);
        }
    return out;
}
} // namespace

// ---------------------------------------------------------------- glyphs

int CGlyph::create(int c, TTF_Font* font, int aamode, int debugcalledby) {
    if (c <= 31) {
        Log.e("[font][CFontCache::CGlyph::create] Invalid char (%d), calledby:%d\n", c, debugcalledby);
        return 0;
    }
    // The font's own creation already said why it has no face.
    if (!font) return 0;
    char str[2] = {(char)c, 0};
    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* surf = TTF_RenderText_Blended(font, str, white);
    if (surf && !aamode) {
        SDL_Surface* solid = TTF_RenderText_Solid(font, str, white);
        SDL_Surface* conv = solid ? SDL_ConvertSurface(solid, surf->format, 0) : nullptr;
        if (solid) SDL_FreeSurface(solid);
        SDL_FreeSurface(surf);
        surf = conv;
    }
    if (!surf) {
        Log.e("[font][CFontCache::CGlyph::create] could not render char (%d): %s\n", c, SDL_GetError());
        SDL_ClearError();
        return 0;
    }
    if (surf->format->BytesPerPixel != 4) {
        Log.e("[font][CFontCache::CGlyph::create] invalid BPP (%d).\n", (int)surf->format->BytesPerPixel);
        SDL_FreeSurface(surf);
        return 0;
    }

    int sw = surf->w, sh = surf->h;
    unsigned char* buf = nullptr;
    if (sw > 0 && sh > 0) {
        buf = (unsigned char*)malloc((size_t)sw * (size_t)sh * 4);
        if (!buf) {
            Log.e("[font][CFontCache::CGlyph::create] out of memory (%d).\n", c);
            SDL_FreeSurface(surf);
            return 0;
        }
        if (SDL_MUSTLOCK(surf)) SDL_LockSurface(surf);
        // Rows are addressed by the surface's pitch: SDL_ttf pads them, and
        // taking width x 4 as the row length shears every glyph.
        for (int y = 0; y < sh; y++) {
            const Uint32* src = (const Uint32*)((const Uint8*)surf->pixels + (size_t)y * surf->pitch);
            unsigned char* dst = buf + (size_t)(sh - 1 - y) * sw * 4;
            for (int x = 0; x < sw; x++) {
                Uint8 r, g, b, a;
                SDL_GetRGBA(src[x], surf->format, &r, &g, &b, &a);
                dst[x * 4 + 0] = r;
                dst[x * 4 + 1] = g;
                dst[x * 4 + 2] = b;
                dst[x * 4 + 3] = a;
            }
        }
        if (SDL_MUSTLOCK(surf)) SDL_UnlockSurface(surf);
    }
    SDL_FreeSurface(surf);

    free(image);
    image = buf;
    w = buf ? sw : 0;
    h = buf ? sh : 0;
    hasink = 0;
    for (size_t i = 3; buf && i < (size_t)w * h * 4 && !hasink; i += 4) hasink = buf[i] != 0;
    TTF_GlyphMetrics(font, (Uint16)c, &minx, &maxx, &miny, &maxy, &advance);
    status = GLYPH_BITMAP;
    return 1;
}

int CGlyph::measure(int c, TTF_Font* font) {
    if (status != GLYPH_NONE) return 1;
    // The font's own creation already said why it has no face.
    if (c <= 31 || !font) return 0;
    if (TTF_GlyphMetrics(font, (Uint16)c, &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    status = GLYPH_METRICS;
    return 1;
}

void CGlyph::unload() {
    if (status != GLYPH_TEXTURE) return;
    release();
}

void CGlyph::release() {
    texture = 0; // the page belongs to the cache
    page = -1;
    free(image);
    image = nullptr;
    hasink = 0;
    status = GLYPH_NONE;
}

int CGlyph::findInk(int margin) {
    qx = qy = qw = qh = 0;
    if (!image || w <= 0 || h <= 0) return 0;
    int x0 = w, x1 = -1, r0 = h, r1 = -1; // rows counted from the bottom, as stored
    for (int r = 0; r < h; r++)
        for (int x = 0; x < w; x++) {
            if (image[((size_t)r * w + x) * 4 + 3] == 0) continue;
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
            if (r < r0) r0 = r;
            if (r > r1) r1 = r;
        }
    if (x1 < 0) return 0;
    x0 = x0 - margin > 0 ? x0 - margin : 0;
    r0 = r0 - margin > 0 ? r0 - margin : 0;
    x1 = x1 + 1 + margin < w ? x1 + 1 + margin : w; // exclusive
    r1 = r1 + 1 + margin < h ? r1 + 1 + margin : h;
    qx = x0;
    qw = x1 - x0;
    qy = h - r1; // screen rows run downwards from the bitmap's top
    qh = r1 - r0;
    return 1;
}

// ---------------------------------------------------------------- atlas

int CFontCache::pageSizeFor(int w, int h) {
    // Room for the 96 printable characters and their outlines: glyphs of one
    // font share their height, and their widths average about three fifths
    // of it. Outlines beside their glyphs keep an outlined line on one page.
    int avgw = (h - 2 * GLYPH_ATLAS_PAD) * 3 / 5 + 2 * GLYPH_ATLAS_PAD;
    long want = 2 * 96L * (h + 2) * (avgw + 2);
    int size = GLYPH_ATLAS_MINPAGE;
    while (size < GLYPH_ATLAS_MAXPAGE && (long)size * size < want) size *= 2;
    int need = w > h ? w : h;
    return need > size ? need : size; // a glyph larger than a page gets a page of its own size
}

int CFontCache::place(int w, int h, int& x, int& y) {
    if (!pages.empty()) {
        CGlyphPage& pg = pages.back();
        if (pg.x + w > pg.size) { // next shelf
            pg.y += pg.shelfh;
            pg.x = 0;
            pg.shelfh = 0;
        }
        if (pg.x + w <= pg.size && pg.y + h <= pg.size) {
            x = pg.x;
            y = pg.y;
            pg.x += w;
            if (h > pg.shelfh) pg.shelfh = h;
            return (int)pages.size() - 1;
        }
    }
    CGlyphPage pg;
    pg.size = pageSizeFor(w, h);
    pg.texture = easydrawCreateTexture(pg.size, pg.size, nullptr); // each box writes its own texels
    if (pg.texture == 0) return -1;                   // no context yet: measurable, drawn once a page can be made
    pg.filtered = Config.screenscale != 1.0f ? 1 : 0; // as easydrawCreateTexture chose
    pg.x = w;
    pg.shelfh = h;
    pages.push_back(pg);
    x = y = 0;
    return (int)pages.size() - 1;
}

int CFontCache::makeTexture(CGlyph& g) {
    if (g.status == GLYPH_TEXTURE) return 1;
    if (g.status != GLYPH_BITMAP) return 0;
    g.texture = 0;
    g.page = -1;
    if (!g.findInk(0)) { // a space: measured, never drawn
        g.status = GLYPH_TEXTURE;
        return 1;
    }
    const int P = GLYPH_ATLAS_PAD;
    int bx, by;
    int p = place(g.w + 2 * P, g.h + 2 * P, bx, by);
    if (p < 0) return 0;
    // A filtered page blends one texel beyond the ink into the picture.
    g.findInk(pages[p].filtered);
    // The whole box: the bitmap, one ring of its own edge pixels, and
    // transparency out to the box's edge (a new page's texels are undefined).
    const int pw = g.w + 2 * P, ph = g.h + 2 * P;
    unsigned char* buf = (unsigned char*)calloc((size_t)pw * (size_t)ph, 4);
    if (!buf) {
        Log.e("[font] out of memory placing a glyph.\n");
        return 0;
    }
    for (int y = P - 1; y < ph - P + 1; y++) {
        int sy = y - P < 0 ? 0 : (y - P >= g.h ? g.h - 1 : y - P);
        for (int x = P - 1; x < pw - P + 1; x++) {
            int sx = x - P < 0 ? 0 : (x - P >= g.w ? g.w - 1 : x - P);
            memcpy(buf + ((size_t)y * pw + x) * 4, g.image + ((size_t)sy * g.w + sx) * 4, 4);
        }
    }
    const CGlyphPage& pg = pages[p];
    easydrawUpdateTexture(pg.texture, bx, by, pw, ph, buf);
    free(buf);
    g.page = p;
    g.texture = pg.texture;
    g.ax = bx + P;
    g.ay = by + P;
    float size = (float)pg.size;
    int bottom = g.h - g.qy - g.qh; // first drawn row, counted from the bottom
    g.u0 = (float)(g.ax + g.qx) / size;
    g.u1 = (float)(g.ax + g.qx + g.qw) / size;
    g.v0 = (float)(g.ay + bottom) / size;
    g.v1 = (float)(g.ay + bottom + g.qh) / size;
    g.status = GLYPH_TEXTURE;
    return 1;
}

void CFontCache::unloadAll() {
    for (CGlyph& g : Glyph) g.unload();
    for (CGlyph& g : Outline) g.unload();
    for (const CGlyphPage& pg : pages) easydrawDeleteTexture(pg.texture);
    pages.clear();
}

void CFontCache::releaseAll() {
    for (CGlyph& g : Glyph) g.release();
    for (CGlyph& g : Outline) g.release();
    Outline.clear();
    Outline.shrink_to_fit();
    for (const CGlyphPage& pg : pages) easydrawDeleteTexture(pg.texture);
    pages.clear();
}

// ---------------------------------------------------------------- glyph cache

CGlyph* CFontCache::printable(unsigned char c, TTF_Font* font, int aamode) {
    CGlyph* g = rendered(c, font, aamode);
    if (g && g->status == GLYPH_BITMAP) makeTexture(*g);
    return g;
}

CGlyph* CFontCache::rendered(unsigned char c, TTF_Font* font, int aamode) {
    bool substituted = false;
    c = substituteQuote(c, substituted);
    if (substituted && !g_loggedPrintQuotes) {
        g_loggedPrintQuotes = true;
        Log.i("[CFontCache::printChar] Used extended ASCII simulator ('\"), assumed the font does not have those "
              "implemented.\n");
    }
    if (c == 0 || c > maxcharallowed) {
        Log.fe("[error] fontCache: printChar invalid character! (%d)\n", (int)c);
        return nullptr;
    }
    CGlyph& g = Glyph[c];
    if (g.status == GLYPH_NONE || g.status == GLYPH_METRICS) g.create(c, font, aamode, 1);
    return &g;
}

namespace {
// The drawn part of glyph (or outline) g whose bitmap's top-left corner is at (x, y).
void emitGlyph(const CGlyph& g, int x, int y, SDL_Color col) {
    x += g.qx;
    int top = y + g.qy, bottom = top + g.qh;
    EasyDrawSystem.enableTexture2D();
    EasyDrawSystem.bindTexture2DTrack((int)g.texture, 2);
    CDrawVertex v[4] = {
        {(float)x, (float)bottom, g.u0, g.v0, col.r, col.g, col.b, col.a},
        {(float)(x + g.qw), (float)bottom, g.u1, g.v0, col.r, col.g, col.b, col.a},
        {(float)(x + g.qw), (float)top, g.u1, g.v1, col.r, col.g, col.b, col.a},
        {(float)x, (float)top, g.u0, g.v1, col.r, col.g, col.b, col.a},
    };
    easydrawEmitQuad(v, 1);
}
} // namespace

void CFontCache::printChar(unsigned char c, int y, SDL_Color col, TTF_Font* font, int aamode) {
    CGlyph* g = printable(c, font, aamode);
    if (!g) return;
    if (g->status == GLYPH_TEXTURE && g->texture) emitGlyph(*g, g->iscentred ? curx - g->w / 2 : curx, y, col);
    if (g->status != GLYPH_NONE) curx += g->advance;
}

const CGlyph* CFontCache::outlineGlyph(unsigned char c) {
    const CGlyph& g = Glyph[c];
    if (g.status != GLYPH_TEXTURE) return nullptr;
    if (Outline.empty()) Outline.resize(256);
    CGlyph& o = Outline[c];
    if (o.status == GLYPH_NONE) {
        if (g.image) {
            o.image = outlineBitmap(g.image, g.w, g.h);
            if (!o.image) {
                Log.e("[font] out of memory making an outline glyph.\n");
                return nullptr;
            }
            o.w = g.w + 2;
            o.h = g.h + 2;
        }
        o.status = GLYPH_BITMAP; // a glyph without a bitmap (a space) has an empty outline
    }
    if (o.status == GLYPH_BITMAP) makeTexture(o);
    return o.status == GLYPH_TEXTURE ? &o : nullptr;
}

void CFontCache::printOutlineChar(unsigned char c, int y, SDL_Color col, TTF_Font* font, int aamode) {
    CGlyph* g = printable(c, font, aamode);
    if (!g) return;
    if (g->status == GLYPH_TEXTURE) {
        const CGlyph* o = outlineGlyph((unsigned char)(g - Glyph));
        // The outline's bitmap starts one pixel left of and above the glyph's.
        if (o && o->texture) emitGlyph(*o, (g->iscentred ? curx - g->w / 2 : curx) - 1, y - 1, col);
    }
    if (g->status != GLYPH_NONE) curx += g->advance;
}

void CFontCache::printString(const unsigned char* s, int len, int x, int y, SDL_Color c, TTF_Font* font, int aamode) {
    curx = x;
    for (int i = 0; i < len; i++) printChar(s[i], y, c, font, aamode);
}

void CFontCache::printOutlineString(const unsigned char* s, int len, int x, int y, SDL_Color c, TTF_Font* font,
                                    int aamode) {
    curx = x;
    for (int i = 0; i < len; i++) printOutlineChar(s[i], y, c, font, aamode);
}

int CFontCache::getStringLen(const unsigned char* s, int len, TTF_Font* font) {
    curx = 0;
    for (int i = 0; i < len; i++) {
        bool substituted = false;
        unsigned char c = substituteQuote(s[i], substituted);
        if (substituted && !g_loggedMeasureQuotes) {
            g_loggedMeasureQuotes = true;
            Log.i("[CFontCache::getStringLen] Used extended ASCII simulator ('\"), assumed the font does not have "
                  "those implemented.\n");
        }
        if (c < 32) continue;
        if (c > maxcharallowed) {
            Log.fe("[error] fontCache: getStringLen invalid character! (%d)\n", (int)c);
            return 0;
        }
        CGlyph& g = Glyph[c];
        if (g.status == GLYPH_NONE) g.measure(c, font);
        if (g.status != GLYPH_NONE) curx += g.advance;
    }
    return curx;
}

// ---------------------------------------------------------------- labels

namespace {

// An outlined line as drawn: its picture in the atlas (outline and fill
// composed, in their colours) and the box's top-left corner from the pen's
// start.
struct CLabel {
    CAtlasSpot spot;
    int dx = 0, dy = 0;
};
std::unordered_map<std::string, CLabel> g_labels;
// Past this many entries the stale ones (their shelf recycled) are swept.
const size_t LABELS_SWEEP = 4096;
std::string g_labelKey;                         // reused: a warm frame allocates nothing
std::vector<float> g_fillThrough, g_outThrough; // reused while composing
std::vector<unsigned char> g_labelPixels;

void forgetLabels() { g_labels.clear(); }

void sweepLabels() {
    for (auto it = g_labels.begin(); it != g_labels.end();) {
        if (!atlasHolds(it->second.spot))
            it = g_labels.erase(it);
        else
            ++it;
    }
}

// The line composed as the outline style draws it, glyph by glyph: every
// shift of every glyph in the shadow colour, then every glyph in the text
// colour, each covering what lies below by its alpha times the colour's.
// Several passes of one colour cover together 1 - the product of what each
// lets through, so below full alpha the outline stays as dense as eight
// passes leave it; the fill then lies over the outline. One picture, one
// quad: the fewest pixels for the renderer to blend. 0 when there is no ink
// or no room (the caller draws the line glyph by glyph).
int composeLabel(CFontCache& fc, const unsigned char* s, int len, TTF_Font* font, int aamode, SDL_Color fill,
                 SDL_Color shadow, CLabel& out) {
    struct CPlaced {
        const CGlyph* g;
        int x;
    };
    static std::vector<CPlaced> placed;
    placed.clear();
    int pen = 0, minx = 0, maxx = 0, maxh = 0;
    for (int i = 0; i < len; i++) {
        // The label is drawn from its own picture: its glyphs need their
        // bitmaps, not places in the font's pages.
        CGlyph* g = fc.rendered(s[i], font, aamode);
        if (!g) continue;
        if ((g->status == GLYPH_BITMAP || g->status == GLYPH_TEXTURE) && g->image && g->hasink) {
            const int x = g->iscentred ? pen - g->w / 2 : pen;
            if (placed.empty() || x - 1 < minx) minx = x - 1;
            if (placed.empty() || x + g->w + 1 > maxx) maxx = x + g->w + 1;
            if (g->h > maxh) maxh = g->h;
            placed.push_back({g, x});
        }
        if (g->status != GLYPH_NONE) pen += g->advance;
    }
    if (placed.empty()) return 0;
    const int W = maxx - minx, H = maxh + 2;
    g_fillThrough.assign((size_t)W * H, 1.0f);
    g_outThrough.assign((size_t)W * H, 1.0f);
    const float af = fill.a / 255.0f / 255.0f, as = shadow.a / 255.0f / 255.0f;
    for (const CPlaced& p : placed) {
        const CGlyph& g = *p.g;
        for (int r = 0; r < g.h; r++) {
            const int py = g.h - 1 - r + 1; // rows are stored bottom first; the box starts a row above
            for (int c = 0; c < g.w; c++) {
                const int a = g.image[((size_t)r * g.w + c) * 4 + 3];
                if (!a) continue;
                const int px = p.x + c - minx;
                g_fillThrough[(size_t)py * W + px] *= 1.0f - af * a;
                for (int dy = -1; dy <= 1; dy++)
                    for (int dx = -1; dx <= 1; dx++)
                        if (dx || dy) g_outThrough[(size_t)(py + dy) * W + px + dx] *= 1.0f - as * a;
            }
        }
    }
    // The picture keeps the ink and one transparent texel around it: the rows
    // and columns of the glyphs' bitmaps that nothing covers would only cost
    // the renderer blends of nothing.
    int x0 = W, x1 = -1, y0 = H, y1 = -1;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            if (g_fillThrough[(size_t)y * W + x] * g_outThrough[(size_t)y * W + x] >= 1.0f) continue;
            if (x < x0) x0 = x;
            if (x > x1) x1 = x;
            if (y < y0) y0 = y;
            if (y > y1) y1 = y;
        }
    if (x1 < 0) return 0;
    x0 = x0 > 0 ? x0 - 1 : 0;
    y0 = y0 > 0 ? y0 - 1 : 0;
    x1 = x1 + 1 < W ? x1 + 1 : W - 1;
    y1 = y1 + 1 < H ? y1 + 1 : H - 1;
    const int CW = x1 - x0 + 1, CH = y1 - y0 + 1;
    g_labelPixels.assign((size_t)CW * CH * 4, 0);
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            const float ft = g_fillThrough[(size_t)y * W + x], ot = g_outThrough[(size_t)y * W + x];
            const float A = 1.0f - ft * ot;
            unsigned char* d = &g_labelPixels[((size_t)(y1 - y) * CW + (x - x0)) * 4];
            if (A <= 0) { // the outline's colour, so filtering at its edge blends no black in
                d[0] = shadow.r;
                d[1] = shadow.g;
                d[2] = shadow.b;
                continue;
            }
            const float wf = 1.0f - ft, ws = (1.0f - ot) * ft; // fill over outline
            d[0] = (unsigned char)((fill.r * wf + shadow.r * ws) / A + 0.5f);
            d[1] = (unsigned char)((fill.g * wf + shadow.g * ws) / A + 0.5f);
            d[2] = (unsigned char)((fill.b * wf + shadow.b * ws) / A + 0.5f);
            d[3] = (unsigned char)(255.0f * A + 0.5f);
        }
    if (!atlasPlace(CW, CH, g_labelPixels.data(), ATLAS_LABEL, out.spot)) return 0;
    out.dx = minx + x0;
    out.dy = -1 + y0;
    return 1;
}

// Draws the outlined line from its label, composing it when needed; 0 when
// it cannot (the caller draws it glyph by glyph).
int printOutlinedLabel(int slot, CFont& f, const unsigned char* s, int len, int x, int y, SDL_Color fill,
                       SDL_Color shadow) {
    if (len <= 0) return 1;
    g_labelKey.clear();
    const unsigned char head[10] = {(unsigned char)slot,
                                    (unsigned char)f.antialiasingmode,
                                    fill.r,
                                    fill.g,
                                    fill.b,
                                    fill.a,
                                    shadow.r,
                                    shadow.g,
                                    shadow.b,
                                    shadow.a};
    g_labelKey.append((const char*)head, sizeof head);
    g_labelKey.append((const char*)s, (size_t)len);
    auto it = g_labels.find(g_labelKey);
    if (it == g_labels.end() || !atlasUse(it->second.spot)) {
        CLabel made;
        if (!composeLabel(f.fontcache, s, len, f.ttf_font, f.antialiasingmode, fill, shadow, made)) return 0;
        if (it == g_labels.end()) {
            if (g_labels.size() >= LABELS_SWEEP) sweepLabels();
            it = g_labels.emplace(g_labelKey, made).first;
        } else {
            it->second = made;
        }
    }
    const CAtlasSpot& a = it->second.spot;
    const float x0 = (float)(x + it->second.dx), top = (float)(y + it->second.dy);
    const float x1 = x0 + a.w, bottom = top + a.h;
    EasyDrawSystem.enableTexture2D();
    EasyDrawSystem.bindTexture2DTrack((int)a.texture, 2);
    CDrawVertex v[4] = {
        {x0, bottom, a.u0, a.v0, 255, 255, 255, 255},
        {x1, bottom, a.u1, a.v0, 255, 255, 255, 255},
        {x1, top, a.u1, a.v1, 255, 255, 255, 255},
        {x0, top, a.u0, a.v1, 255, 255, 255, 255},
    };
    easydrawEmitQuad(v, 1);
    return 1;
}

} // namespace

int ttLabelsCached() { return (int)g_labels.size(); }

// ---------------------------------------------------------------- engine

CFontEngine::CFontEngine() {
    Window[0].sx = 0;
    Window[0].sy = 0;
    Window[0].ex = 10000;
    Window[0].ey = 10000;
    Window[0].status = 1;
}

void CFontEngine::setFont(int n) {
    if (n < 0 || n >= FONT_SLOTS) {
        Debug("[error][font] setFont - invalid id\n");
        return;
    }
    fontheight = Font[n].height;
    currentfont = n;
}

void CFontEngine::selectFont(const char* s, int h) {
    char want[FONT_NAMESIZE];
    boundedCopy(want, s, FONT_NAMESIZE);
    if (!want[0]) boundedCopy(want, Font[currentfont].name, FONT_NAMESIZE);
    for (int n = 0; n < FONT_SLOTS; n++) {
        if (Font[n].status != 0 && Font[n].height == h && strcmp(Font[n].name, want) == 0) {
            setFont(n);
            return;
        }
    }
    for (int n = 0; n < FONT_SLOTS; n++) {
        if (Font[n].status == 0) {
            createFont(n, want, h);
            setFont(n);
            return;
        }
    }
    // Every slot taken: the current font stays.
}

int CFontEngine::createFont(int n, const char* s, int h) {
    if (n < 0 || n >= FONT_SLOTS) {
        Debug("[error][font] createFont - invalid id\n");
        return 0;
    }
    if (!s) s = "";
    Debug("[font][createFont] #%d '%s' Size:%d\n", n, s, h);
    CFont& f = Font[n];
    releaseFont(f); // a slot made twice (a second tInit) must not keep the old face open
    boundedCopy(f.name, s, FONT_NAMESIZE);
    f.ttf_font = openFace(f.name, h);
    if (!f.ttf_font) {
        // A face that is missing or damaged is drawn in the default face, then
        // in the game's own face, then in the system's, rather than not at all.
        const char* fallbacks[] = {defaultface, GAME_DEFAULT_FACE};
        for (const char* face : fallbacks) {
            if (f.ttf_font || !face[0] || strcmp(face, f.name) == 0) continue;
            Log.e("[font] could not open face '%s' (%d), using '%s' instead.\n", f.name, h, face);
            f.ttf_font = openFace(face, h);
        }
        if (!f.ttf_font && h > 0) {
            Log.e("[font] could not open face '%s' (%d), using '%s' instead.\n", f.name, h, SYSTEM_FACE);
            f.ttf_font = TTF_OpenFont(SYSTEM_FACE, h);
            traceTtfError();
        }
        if (!f.ttf_font) Log.e("[font] no usable face for '%s' (%d): its text stays blank.\n", f.name, h);
    }

    f.adjusty = 0;
    if (f.ttf_font) {
        int d = h - TTF_FontAscent(f.ttf_font) + TTF_FontDescent(f.ttf_font) + 1;
        int step = (h * 0.1 > 1) ? 1 : (int)(h * 0.1);
        f.adjusty = d > 0 ? step : (d < 0 ? -step : 0);
    }
    if (!g_loggedFirstFont) {
        g_loggedFirstFont = true;
        Debug("[notice] Font: letter correction (kering) 'j' mode is ON.\n");
    }
    f.fontcache.Glyph[(unsigned char)'j'].iscentred = 1;
    f.height = h;
    f.status = 1;
    f.antialiasingmode = select_antialiasingmode;
    return 1;
}

void CFontEngine::printStringColor(const unsigned char* s, int len, int x, int y, SDL_Color c) {
    CFont& f = Font[currentfont];
    f.fontcache.printString(s, len, x, y, c, f.ttf_font, f.antialiasingmode);
}

void CFontEngine::printLine(const unsigned char* s, int len) {
    int x = currentx, y = currenty + Font[currentfont].adjusty;
    switch (shadowmode) {
    case 0: printStringColor(s, len, x, y, fColor); break;
    case 1: {
        CFont& f = Font[currentfont];
        if (printOutlinedLabel(currentfont, f, s, len, x, y, fColor, fShadowColor)) break;
        // The whole outline first, so no character's outline covers its neighbour's fill.
        f.fontcache.printOutlineString(s, len, x, y, fShadowColor, f.ttf_font, f.antialiasingmode);
        printStringColor(s, len, x, y, fColor);
        break;
    }
    case 2:
        printStringColor(s, len, x + 1, y + 1, fShadowColor);
        printStringColor(s, len, x, y, fColor);
        break;
    default: break;
    }
    CFont& f = Font[currentfont];
    currentx += f.fontcache.getStringLen(s, len, f.ttf_font);
}

void CFontEngine::printText(const char* s) {
    if (!s || !s[0]) return;
    const unsigned char* p = (const unsigned char*)s;
    for (;;) {
        const unsigned char* nl = (const unsigned char*)strchr((const char*)p, '\n');
        const int len = nl ? (int)(nl - p) : (int)strlen((const char*)p);
        const int x = currentx, y = currenty;
        printLine(p, len);
        if (drawRecordOn()) drawRecordAdd(DRAWN_TEXT, x, y, currentx - x, fontheight, (const char*)p, len);
        if (!nl) return;
        tNewline();
        p = nl + 1;
    }
}

int CFontEngine::stringLen(const char* s) {
    if (!s) return 0;
    CFont& f = Font[currentfont];
    return f.fontcache.getStringLen((const unsigned char*)s, (int)strlen(s), f.ttf_font);
}

void CFontEngine::createWindow(int n, int x, int y, int ex, int ey) {
    if (n < 0 || n >= TEXT_WINDOWS) {
        Debug("[error][font] createWindow - invalid id\n");
        return;
    }
    Window[n].sx = x;
    Window[n].sy = y;
    Window[n].ex = ex;
    Window[n].ey = ey;
    Window[n].status = 1;
}

void CFontEngine::selectWindow(int n) {
    if (n < 0 || n >= TEXT_WINDOWS) {
        Debug("[error][font] selectWindow - invalid id\n");
        return;
    }
    currentWindow = n;
    tSetPosition(Window[n].sx, Window[n].sy);
}

void CFontEngine::unloadAll() {
    for (CFont& f : Font) f.fontcache.unloadAll();
}

// ---------------------------------------------------------------- set-up and fonts

void tInit() {
    if (TTF_Init() != 0) Log.e("[font] TTF_Init failed: %s\n", SDL_GetError());
    SDL_version compiled;
    SDL_TTF_VERSION(&compiled);
    const SDL_version* linked = TTF_Linked_Version();
    Debug("SDL_TTF_version - CompiledVersion: %d.%d.%d  LinkedVersion: %d.%d.%d\n", compiled.major, compiled.minor,
          compiled.patch, linked->major, linked->minor, linked->patch);
    boundedCopy(FontEngine.defaultface, iniGetString(FONTS_INI, "default", "font", "arial"), FONT_NAMESIZE);
    int size = iniKeyGetInt(FONTS_TABLE, "size", "default");
    FontEngine.createFont(1, FontEngine.defaultface, size);
    FontEngine.setFont(1);
}

void ttQuit() {
    // Faces belong to the library being shut down: close them first, so a
    // later tInit starts from free slots instead of dangling handles.
    for (CFont& f : FontEngine.Font) releaseFont(f);
    TTF_Quit();
}

void ttSetSystemFaceForTests(const char* path) { SYSTEM_FACE = path ? path : SYSTEM_FACE_PATH; }

void ttResetForTests() {
    CFontEngine& e = FontEngine;
    for (CFont& f : e.Font) {
        releaseFont(f);
        for (CGlyph& g : f.fontcache.Glyph) g.iscentred = 0;
    }
    e.currentfont = 0;
    e.cachemode = 1;
    e.fColor = {255, 255, 255, 255};
    e.fShadowColor = {0, 0, 0, 255};
    e.startx = e.starty = e.currentx = e.currenty = 0;
    e.fontheight = 0;
    for (CWindow& w : e.Window) w = CWindow();
    e.Window[0].ex = 10000;
    e.Window[0].ey = 10000;
    e.Window[0].status = 1;
    e.currentWindow = 0;
    e.shadowmode = 0;
    e.select_antialiasingmode = 1;
    e.defaultface[0] = 0;
    g_loggedPrintQuotes = g_loggedMeasureQuotes = g_loggedFirstFont = false;
}

void tSetFont(const char* s, int h) { FontEngine.selectFont(s, h); }
void tSetFontSize(int h) { FontEngine.selectFont("", h); }
int tGetFontSize() { return FontEngine.Font[FontEngine.currentfont].height; }

void tUnloadAll() {
    Debug("[font] Unload cache, all glyphs.\n");
    forgetLabels();
    FontEngine.unloadAll();
}

void tSetAntiAliasingMode(int aa) {
    FontEngine.select_antialiasingmode = aa;
    Debug("[warning] ttSetAntiAliasingMode() works only if defined before any font.\n");
}

// ---------------------------------------------------------------- colours

void tSetColor(int r, int g, int b) {
    FontEngine.fColor.r = (Uint8)clampToByte(r);
    FontEngine.fColor.g = (Uint8)clampToByte(g);
    FontEngine.fColor.b = (Uint8)clampToByte(b);
}

void tSetColor(const char* s) {
    colorSelect(s);
    tSetColor(colorGetR(), colorGetG(), colorGetB());
}

void tSetShadowColor(int r, int g, int b) {
    FontEngine.fShadowColor.r = (Uint8)r;
    FontEngine.fShadowColor.g = (Uint8)g;
    FontEngine.fShadowColor.b = (Uint8)b;
}

void tSetShadowColor(const char* s) {
    colorSelect(s);
    tSetShadowColor(colorGetR(), colorGetG(), colorGetB());
}

void tSetAlpha(int a) {
    FontEngine.fColor.a = (Uint8)a;
    FontEngine.fShadowColor.a = (Uint8)a;
}

void tSetShadowMode(int mode) { FontEngine.shadowmode = mode; }

void ttSetShadowModeAndColor(int mode, int r, int g, int b) {
    tSetShadowMode(mode);
    tSetShadowColor(r, g, b);
}

void tSetSmartColor(int r, int g, int b, float mod) {
    if (mod != 1.0f) {
        r = truncMul(r, mod);
        g = truncMul(g, mod);
        b = truncMul(b, mod);
        if (r > 255) r = 255;
        if (g > 255) g = 255;
        if (b > 255) b = 255;
    }
    tSetColor(r, g, b);
    tSetShadowColor(r / 3, g / 3, b / 3);
}

void tSetSmartColor(const char* s, float mod) {
    colorSelect(s);
    tSetSmartColor(colorGetR(), colorGetG(), colorGetB(), mod);
}

int tGetParam(int param, int /*subparam*/) {
    switch (param) {
    case TEXT_CURRENTCOLOR_R: return FontEngine.fColor.r;
    case TEXT_CURRENTCOLOR_G: return FontEngine.fColor.g;
    case TEXT_CURRENTCOLOR_B: return FontEngine.fColor.b;
    case TEXT_CURRENTCOLOR_A: return FontEngine.fColor.a;
    default: Log.e("ttGetParam: invalid param requested (%d)\n", param); return 0;
    }
}

// ---------------------------------------------------------------- cursor and printing

void tSetPosition(int x, int y) {
    FontEngine.startx = FontEngine.currentx = x;
    FontEngine.starty = FontEngine.currenty = y;
}

void tSetPositionCurrentOnly(int x, int y) {
    FontEngine.currentx = x;
    FontEngine.currenty = y;
}

int tGetX() { return FontEngine.currentx; }
int tGetY() { return FontEngine.currenty; }

void tNewline() {
    FontEngine.currentx = FontEngine.startx;
    FontEngine.currenty += FontEngine.fontheight;
}

void tPrint(const char* str, ...) {
    if (!str) return;
    static char buffer[TEXT_PRINTBUFFERSIZE];
    va_list args;
    va_start(args, str);
    vsnprintf(buffer, sizeof buffer, str, args);
    va_end(args);
    FontEngine.printText(buffer);
}

void tPrintRaw(const char* s) { FontEngine.printText(s); }

void tPrint(std::string const* s) {
    if (s) FontEngine.printText(s->c_str());
}

void tPrint(const std::string& s) { FontEngine.printText(s.c_str()); }

int tStrlen(const char* s) { return FontEngine.stringLen(s); }
int tStrlen(const std::string& s) { return FontEngine.stringLen(s.c_str()); }

void tDrawImage(int img, int si) {
    if (si != 0) {
        gBlit(img, FontEngine.currentx, FontEngine.currenty, si, si);
        FontEngine.currentx += si;
    } else {
        gBlit(img, FontEngine.currentx, FontEngine.currenty);
        FontEngine.currentx += gGetImageVariable(GRAPHICS_IMAGE_WIDTH, img, 0, 0);
    }
}

void tDrawImage(const char* simg, int si) { tDrawImage(gGetImageIdFromFilename(simg), si); }

void ttCreateWindow(int n, int x, int y, int ex, int ey) { FontEngine.createWindow(n, x, y, ex, ey); }
void ttSelectWindow(int n) { FontEngine.selectWindow(n); }
