// The image registry: file-name lookup, slot registration, decoding into
// bottom-up RGBA buffers (colour key, whole-factor enlargement), textures
// through the renderer's backend, blits, pixel queries and unloading.
#include "engine/image.h"

#include "engine/drawrecord.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

// Slot 0 is never handed out; ids run from 1 to IMAGE_SLOTS-1.
CEasyDrawObject Draw[IMAGE_SLOTS];

namespace {
const int FIRST_ID = 1;
const int LAST_ID = IMAGE_SLOTS - 1;

// Slots 1..highestimageidused by the hash of their file name. Screens blit
// by file name every frame; the index keeps that lookup from comparing the
// name with every registered slot, and still returns the lowest id that
// holds the name, as a scan from id 1 would.
std::unordered_multimap<size_t, int> g_nameIndex;
// Highest slot id already entered in g_nameIndex.
int g_indexedUpTo = 0;

// Bumped whenever a slot's file name or retry state changes, and by the test reset, so callers can
// tell the registry changed.
unsigned int g_generation = 1;

size_t nameHash(const char* name) { return std::hash<std::string_view>()(std::string_view(name)); }

void indexSlot(int id) { g_nameIndex.emplace(nameHash(Draw[id].filename.c_str()), id); }

// Removes only this id's entry, because several slots holding the same name share one hash.
void unindexSlot(int id) {
    if (id > g_indexedUpTo) return;
    auto range = g_nameIndex.equal_range(nameHash(Draw[id].filename.c_str()));
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == id) {
            g_nameIndex.erase(it);
            return;
        }
}

// Brings the index up to highestimageidused (it only grows in a run).
void syncNameIndex() {
    int highest = EasyDrawSystem.highestimageidused;
    // highestimageidused shrinking (the test reset) makes the index start again from nothing.
    if (highest < g_indexedUpTo) {
        g_nameIndex.clear();
        g_indexedUpTo = 0;
    }
    for (int id = g_indexedUpTo + 1; id <= highest; id++) indexSlot(id);
    g_indexedUpTo = highest;
}

// Gives slot id a new file name, keeping the index in step.
void renameSlot(int id, const char* name) {
    // Registering a first name, or the same name again, leaves the generation alone.
    if (!Draw[id].filename.empty() && Draw[id].filename != name) g_generation++;
    unindexSlot(id);
    Draw[id].filename = name;
    // Slots above the indexed range are added by the next syncNameIndex.
    if (id <= g_indexedUpTo) indexSlot(id);
}

int lookupName(const char* filename) {
    syncNameIndex();
    int found = 0;
    auto range = g_nameIndex.equal_range(nameHash(filename));
    for (auto it = range.first; it != range.second; ++it) {
        int id = it->second;
        // The strcmp weeds out hash collisions, and the id comparison keeps the lowest matching
        // slot.
        if ((found == 0 || id < found) && strcmp(Draw[id].filename.c_str(), filename) == 0) found = id;
    }
    return found;
}

// Case-sensitive check of the last three characters: "a.BMP" is not treated as BMP.
bool endsWithBmp(const std::string& s) { return s.size() >= 3 && s.compare(s.size() - 3, 3, "bmp") == 0; }

// Whether the decoded picture carries transparency of its own (an alpha
// channel, a colour key, or translucent palette entries).
bool surfaceHasOwnAlpha(SDL_Surface* s) {
    if (s->format->Amask != 0) return true;
    if (SDL_HasColorKey(s)) return true;
    const SDL_Palette* pal = s->format->palette;
    if (pal) {
        for (int i = 0; i < pal->ncolors; i++)
            if (pal->colors[i].a != 255) return true;
    }
    return false;
}

// Copies one row of 3-byte pixels whose red, green and blue sit at byte
// offsets ro, go, bo, applying the slot's colour key.
void copyKeyedRow(const unsigned char* src, unsigned char* dst, int w, int ro, int go, int bo,
                  const CEasyDrawObject& o) {
    for (int x = 0; x < w; x++) {
        const unsigned char* p = src + x * 3;
        unsigned char r = p[ro], g = p[go], b = p[bo];
        unsigned char* d = dst + x * 4;
        // A pixel matching the key becomes fully transparent black.
        if (r == o.r && g == o.g && b == o.b) {
            d[0] = d[1] = d[2] = d[3] = 0;
        } else {
            d[0] = r;
            d[1] = g;
            d[2] = b;
            d[3] = 255;
        }
    }
}

// Decoded picture to a bottom-up RGBA buffer of its own size. Pictures of
// any layout are first converted by SDL into one of the three layouts read
// here, so no row is ever read past its pitch. Returns nullptr on failure.
unsigned char* convertToRGBA(SDL_Surface* decoded, bool isbmp, const CEasyDrawObject& o) {
    // Layouts: 0 BGR keyed (BMP), 1 RGB keyed, 2 RGBA as is.
    int layout;
    Uint32 want;
    // BMP files are always read as keyed BGR. RGB24 pictures and pictures without transparency of
    // their own are keyed. Pictures with their own alpha are copied as they are, without the
    // colour key.
    if (isbmp) {
        layout = 0;
        want = SDL_PIXELFORMAT_BGR24;
    } else if (decoded->format->format == SDL_PIXELFORMAT_RGB24) {
        layout = 1;
        want = SDL_PIXELFORMAT_RGB24;
    } else if (decoded->format->format == SDL_PIXELFORMAT_RGBA32 || surfaceHasOwnAlpha(decoded)) {
        layout = 2;
        want = SDL_PIXELFORMAT_RGBA32;
    } else {
        layout = 1; // palette or greyscale without transparency: keyed like RGB
        want = SDL_PIXELFORMAT_RGB24;
    }
    SDL_Surface* s = decoded;
    if (decoded->format->format != want) {
        if (Config.logeasydraw)
            Debug("[notice] easydrawLoad: converting '%s' from %s to %s\n", o.filename.c_str(),
                  SDL_GetPixelFormatName(decoded->format->format), SDL_GetPixelFormatName(want));
        s = SDL_ConvertSurfaceFormat(decoded, want, 0);
        if (!s) {
            Debug("[error] easydrawLoad: cannot convert '%s': %s\n", o.filename.c_str(), SDL_GetError());
            return nullptr;
        }
    }
    int w = s->w, h = s->h;
    // If the allocation fails, nothing is copied and nullptr is returned, after any converted
    // surface is freed.
    unsigned char* buf = (unsigned char*)malloc((size_t)w * (size_t)h * 4);
    if (buf) {
        if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
        const unsigned char* pixels = (const unsigned char*)s->pixels;
        for (int y = 0; y < h; y++) {
            const unsigned char* src = pixels + (size_t)y * s->pitch;
            // Source row y goes to row h-1-y, so the picture's top row ends up last in the buffer.
            unsigned char* dst = buf + (size_t)(h - 1 - y) * w * 4;
            if (layout == 0)
                copyKeyedRow(src, dst, w, 2, 1, 0, o);
            else if (layout == 1)
                copyKeyedRow(src, dst, w, 0, 1, 2, o);
            else
                memcpy(dst, src, (size_t)w * 4);
        }
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    }
    if (s != decoded) SDL_FreeSurface(s);
    return buf;
}

int wholeFactor(int have, int want) {
    // Only the factors 1, 2, 4, 8, 16 and 32 are tried: 16 to 64 gives 4, 16 to 48 gives 0.
    for (int f = 1; f <= 32; f *= 2)
        if (have * f == want) return f;
    return 0;
}

// A picture that failed to load, or was refused for its size, is read again
// on its next use (it is tried once otherwise, not once a frame).
void retryOnNextUse(CEasyDrawObject& o) {
    // Either state change bumps the generation, since the slot will be read again.
    if (o.status == IMAGESTATUS_FAILED && !o.filename.empty()) {
        o.status = IMAGESTATUS_DEFINED;
        g_generation++;
    }
    if (o.status == IMAGESTATUS_DEFINED && o.sizerejected) {
        o.sizerejected = 0;
        g_generation++;
    }
}

// Status 1 -> load, status 3 -> ready; 1 when the slot can be drawn.
bool ensureLoaded(int id) {
    CEasyDrawObject& o = Draw[id];
    if (o.status == IMAGESTATUS_LOADED) return true;
    if (o.status != IMAGESTATUS_DEFINED) return false;
    // Leaves LOADED on success; otherwise FAILED, or DEFINED with sizerejected set.
    easydraw_internal_preloadIMG(id);
    return o.status == IMAGESTATUS_LOADED;
}

// Id 0 draws nothing; an id past the table is traced; a defined slot is
// loaded on its first use. 1 when the slot can be drawn.
bool readyToBlit(int id, int x, int y) {
    if (id <= 0) return false;
    if (id > LAST_ID) {
        Debug("[error] easydrawBlit - invalid id #%d (%d,%d)\n", id, x, y);
        return false;
    }
    return ensureLoaded(id);
}

void emitTexturedQuad(const CEasyDrawObject& o, int x, int y, int w, int h, float u0, float u1, float vb, float vt) {
    if (o.spot.texture) { // the picture's coordinates within its atlas box
        const CAtlasSpot& a = o.spot;
        // Maps the 0..1 picture coordinates into the atlas box: with u0 .25 and u1 .5, a u of 1
        // becomes .5.
        u0 = a.u0 + u0 * (a.u1 - a.u0);
        u1 = a.u0 + u1 * (a.u1 - a.u0);
        vb = a.v0 + vb * (a.v1 - a.v0);
        vt = a.v0 + vt * (a.v1 - a.v0);
    }
    EasyDrawSystem.enableTexture2D();
    EasyDrawSystem.bindTexture2D((int)o.texture);
    const CEasyDrawSystem& s = EasyDrawSystem;
    CDrawVertex c[4];
    const float xs[4] = {(float)x, (float)(x + w), (float)(x + w), (float)x};
    const float ys[4] = {(float)(y + h), (float)(y + h), (float)y, (float)y};
    const float us[4] = {u0, u1, u1, u0};
    const float vs[4] = {vb, vb, vt, vt};
    for (int i = 0; i < 4; i++) {
        c[i].x = xs[i];
        c[i].y = ys[i];
        c[i].u = us[i];
        c[i].v = vs[i];
        // Every corner takes the current draw colour, which tints and fades the picture.
        c[i].r = (unsigned char)s.r;
        c[i].g = (unsigned char)s.g;
        c[i].b = (unsigned char)s.b;
        c[i].a = (unsigned char)s.a;
    }
    easydrawEmitQuad(c, 1);
}
} // namespace

// Frees the pixel buffer but does not delete the texture; the test reset deletes it before calling
// clear.
void CEasyDrawObject::clear() {
    filename.clear();
    status = IMAGESTATUS_FREE;
    w = h = 0;
    resizeifneeded = 0;
    surface = nullptr;
    free(image);
    image = nullptr;
    texture = 0;
    spot.clear();
    istransparent = 0;
    transparentcolor = 0;
    r = g = b = 0;
    sizerejected = 0;
}

// The slot keeps its name and returns to DEFINED, so its next use loads it again.
int CEasyDrawObject::unload() {
    if (status != IMAGESTATUS_LOADED) {
        Log.e("[graphics] unload image invalid status.\n");
        return 0;
    }
    // A box in the atlas stays taken until the atlas goes: pictures are
    // unloaded only when the window or the whole registry goes.
    if (!spot.texture) easydrawDeleteTexture(texture);
    texture = 0;
    spot.clear();
    free(image);
    image = nullptr;
    status = IMAGESTATUS_DEFINED;
    return 1;
}

// Unknown names take the lowest free slot and are registered with the magenta key at the file's
// own size. Loading waits for first use unless preload mode is on. After a failed preload the slot
// keeps the name, so later calls find it through lookupName and return its id.
int gGetImageIdFromFilename(const char* filename) {
    if (!filename) return 0;
    CEasyDrawSystem& s = EasyDrawSystem;
    if (s.highestimageidused > LAST_ID) {
        Log.fe("easydrawGetIdFromFilename: broken ID system! Check the graphics engine code. TERMINATED.\n");
        return 0;
    }
    if (int known = lookupName(filename)) return known;
    int id = FIRST_ID;
    while (id <= LAST_ID && Draw[id].status != IMAGESTATUS_FREE) id++;
    if (id > LAST_ID) {
        Log.fe("easydrawGetIdFromFilename out of free IDs.\n");
        return 0;
    }
    if (id > s.highestimageidused) s.highestimageidused = id;
    int result = easydrawLoadBMP(id, filename);
    if (Config.logeasydraw) Debug("[notice] easydrawGetIdFromFilename: '%s', assigned ID #%d.\n", filename, id);
    if (result == 1) return id;
    Debug("[error] [autoload] easydrawGetIdFromFilename: '%s'. Result %d (should be 1).\n", filename, result);
    return 0;
}

int easydraw_internal_LoadIMG(int id, const char* s, int w, int h, int r, int g, int b, int resizeifneeded) {
    if (id < FIRST_ID || id > LAST_ID) {
        Debug("[error] easydrawLoad - invalid id #%d\n", id);
        return 0;
    }
    CEasyDrawObject& o = Draw[id];
    // Unloaded first, so re-registration does not leak the old texture.
    if (o.status == IMAGESTATUS_LOADED) o.unload(); // re-registration must not leak the old texture
    renameSlot(id, s ? s : "");
    o.w = w;
    o.h = h;
    o.istransparent = 1;
    o.r = (unsigned char)r;
    o.g = (unsigned char)g;
    o.b = (unsigned char)b;
    // Automatic resize mode forces every registration to accept whole-factor enlargement.
    o.resizeifneeded = (char)(EasyDrawSystem.loadautoresizemode ? 1 : resizeifneeded);
    o.status = IMAGESTATUS_DEFINED;
    o.sizerejected = 0;
    if (EasyDrawSystem.preloadmode) return easydraw_internal_preloadIMG(id);
    return 1;
}

int easydraw_internal_preloadIMG(int id) {
    if (id < FIRST_ID || id > LAST_ID) {
        Debug("[error] easydrawLoad - invalid id #%d\n", id);
        return 0;
    }
    CEasyDrawObject& o = Draw[id];
    if (o.status != IMAGESTATUS_DEFINED) {
        Debug("[error] easydraw_internal_preloadPNG invalid status %d\n", id);
        return 0;
    }
    // Refused once for its size: the same file gives the same answer.
    if (o.sizerejected) return 0;

    bool isbmp = endsWithBmp(o.filename);
    o.surface = o.filename.empty() ? nullptr : IMG_Load(o.filename.c_str());
    if (!o.surface) {
        Debug("[error] easydrawLoad: unknown error, probably missing file (%s)\n", o.filename.c_str());
        o.status = IMAGESTATUS_FAILED;
        return 0;
    }
    SDL_Surface* surf = o.surface;
    int pw = surf->w, ph = surf->h;
    // -1 for both sizes means "take the file's own size".
    if (o.w == -1 && o.h == -1) {
        o.w = pw;
        o.h = ph;
    }
    // The key in the decoded surface's own pixel format, stored on the slot.
    o.transparentcolor = (int)SDL_MapRGB(surf->format, o.r, o.g, o.b);

    int fx = 1, fy = 1;
    // Without resize the file must match the registered size exactly; with resize each axis needs
    // a whole factor.
    if (!o.resizeifneeded) {
        if (pw != o.w || ph != o.h) {
            Debug("[error] [LoadIMG] Invalid width or height provided (if you reloaded the image and it has different "
                  "resolution it won't work), loading terminated '%s'\n",
                  o.filename.c_str());
            o.sizerejected = 1;
        }
    } else {
        fx = wholeFactor(pw, o.w);
        fy = wholeFactor(ph, o.h);
        if (fx == 0 || fy == 0) {
            Debug("[error] [LoadIMG] Invalid resize parameters (only x2 and x4 supported (NOTE: maybe also x8,x16,x32 "
                  "but needs testing)), loading terminated '%s'\n",
                  o.filename.c_str());
            o.sizerejected = 1;
        }
    }
    if (o.sizerejected) {
        SDL_FreeSurface(o.surface);
        o.surface = nullptr;
        return 0;
    }

    unsigned char* buf = convertToRGBA(surf, isbmp, o);
    SDL_FreeSurface(o.surface);
    o.surface = nullptr;
    if (!buf) {
        o.status = IMAGESTATUS_FAILED;
        return 0;
    }
    // Each source pixel fills an fx by fy block. Enlarging 16x16 to 32x32, pixel (3,5) fills x
    // 6..7 and y 10..11. Whole factors cover every byte of the white pre-fill.
    if (fx > 1 || fy > 1) {
        unsigned char* big = (unsigned char*)malloc((size_t)o.w * (size_t)o.h * 4);
        if (!big) {
            free(buf);
            o.status = IMAGESTATUS_FAILED;
            return 0;
        }
        memset(big, 255, (size_t)o.w * (size_t)o.h * 4);
        for (int y = 0; y < ph; y++)
            for (int x = 0; x < pw; x++) {
                const unsigned char* p = buf + ((size_t)y * pw + x) * 4;
                for (int by = 0; by < fy; by++)
                    for (int bx = 0; bx < fx; bx++)
                        memcpy(big + ((size_t)(y * fy + by) * o.w + (size_t)(x * fx + bx)) * 4, p, 4);
            }
        free(buf);
        buf = big;
    }
    o.image = buf;
    o.spot.clear();
    // Pictures up to ATLAS_MAX_PICTURE on both sides go into a shared atlas box when one is free.
    // Larger ones, or those that do not fit, get a texture of their own.
    if (o.w <= ATLAS_MAX_PICTURE && o.h <= ATLAS_MAX_PICTURE && atlasPlace(o.w, o.h, o.image, ATLAS_PICTURE, o.spot))
        o.texture = o.spot.texture;
    else
        o.texture = easydrawCreateTexture(o.w, o.h, o.image);
    o.status = IMAGESTATUS_LOADED;
    if (Config.logeasydraw) Debug("[notice] easydrawLoad: #%d '%s' (%dx%d)\n", id, o.filename.c_str(), o.w, o.h);
    return 1;
}

// The BMP loaders key out magenta. easydrawLoadIMG keys out black, which also clears black pixels
// from keyed PNGs.
int easydrawLoadBMP(int id, const char* s) { return easydraw_internal_LoadIMG(id, s, -1, -1, 255, 0, 255, 0); }
int easydrawLoadBMP(int id, const char* s, int w, int h) {
    return easydraw_internal_LoadIMG(id, s, w, h, 255, 0, 255, 0);
}
int easydrawLoadBMPResize(int id, const char* s, int w, int h) {
    return easydraw_internal_LoadIMG(id, s, w, h, 255, 0, 255, 1);
}
int easydrawLoadTransparentBMP(int id, const char* s, int w, int h, int r, int g, int b) {
    return easydraw_internal_LoadIMG(id, s, w, h, r, g, b, 0);
}
int easydrawLoadIMG(int id, const char* s) { return easydraw_internal_LoadIMG(id, s, -1, -1, 0, 0, 0, 0); }

int gBlit(int id, int x, int y, int w, int h) {
    if (!readyToBlit(id, x, y)) return 0;
    // Flipping swaps the left and right texture coordinates.
    bool flip = EasyDrawSystem.mode[GRAPHICSMODE_FLIPHORIZONTAL] != 0;
    emitTexturedQuad(Draw[id], x, y, w, h, flip ? 1.0f : 0.0f, flip ? 0.0f : 1.0f, 0.0f, 1.0f);
    if (drawRecordOn()) drawRecordAdd(DRAWN_IMAGE, x, y, w, h, Draw[id].filename.c_str(), -1);
    return 1;
}

int gBlit(int id, int x, int y) {
    if (!readyToBlit(id, x, y)) return 0;
    // Drawn at the picture's registered size.
    return gBlit(id, x, y, Draw[id].w, Draw[id].h);
}

// Blitting by name registers an unknown name on first use.
int gBlit(const char* filename, int x, int y) { return gBlit(gGetImageIdFromFilename(filename), x, y); }
int gBlit(const char* filename, int x, int y, int w, int h) {
    return gBlit(gGetImageIdFromFilename(filename), x, y, w, h);
}

int gBlitPart(int id, int x, int y, int w, int h, int sx, int sy, int ex, int ey) {
    if (!readyToBlit(id, x, y)) return 0;
    if (EasyDrawSystem.mode[GRAPHICSMODE_FLIPHORIZONTAL])
        Log.e("easydraw::BlitPart FLIP not implemented. Rendered incorrectly (no flip).\n");
    const CEasyDrawObject& o = Draw[id];
    float fw = (float)o.w, fh = (float)o.h;
    // Source pixels are counted from the picture's top, and v is flipped because the buffer is
    // bottom-up. On a 64-high picture, sy 0 and ey 16 give v from .75 to 1.
    emitTexturedQuad(o, x, y, w, h, (float)sx / fw, (float)ex / fw, 1.0f - (float)ey / fh, 1.0f - (float)sy / fh);
    return 1;
}

int gGetImageVariable(int variable, int imageid, int param1, int param2) {
    // Zero or a negative id returns 0 silently; only ids past the table are traced.
    if (imageid < FIRST_ID || imageid > LAST_ID) {
        if (imageid > LAST_ID) Debug("[error] gGetImageVariable(%d) - invalid id #%d\n", variable, imageid);
        return 0;
    }
    if (!ensureLoaded(imageid)) return 0;
    const CEasyDrawObject& o = Draw[imageid];
    switch (variable) {
    case GRAPHICS_IMAGE_WIDTH: return o.w;
    case GRAPHICS_IMAGE_HEIGHT: return o.h;
    case GRAPHICS_IMAGE_R:
    case GRAPHICS_IMAGE_G:
    case GRAPHICS_IMAGE_B:
    case GRAPHICS_IMAGE_A:
        if (param1 < 0 || param1 >= o.w || param2 < 0 || param2 >= o.h || !o.image) {
            Log.e("gGetImageVariable invalid x,y (%d,%d)\n", param1, param2);
            return 0;
        }
        // Rows follow the buffer, which is bottom-up, so param2 0 is the picture's bottom row.
        return o.image[((size_t)param2 * o.w + param1) * 4 + (variable - GRAPHICS_IMAGE_R)];
    default: Log.e("gGetImageVariable: invalid command (%d)\n", variable); return 0;
    }
}

int easydrawUnload(int id) {
    if (id < FIRST_ID || id > LAST_ID) {
        Debug("[error] easydrawUnload - invalid id #%d\n", id);
        return 0;
    }
    CEasyDrawObject& o = Draw[id];
    if (o.status == IMAGESTATUS_LOADED)
        o.unload();
    else
        retryOnNextUse(o); // a file added or replaced gets its chance
    return 1;
}

void easydrawRetryFailed() {
    for (int id = FIRST_ID; id <= LAST_ID; id++) retryOnNextUse(Draw[id]);
}

int easydrawUnloadAll() {
    Debug("easydrawUnloadAll() called.\n");
    for (int id = FIRST_ID; id <= LAST_ID; id++) easydrawUnload(id);
    // No picture is left in the atlas: its pages go too (and come back
    // filtered as the interface's scale now wants).
    atlasDrop();
    return 1;
}

// Drops texture handles without deleting them and frees pixel buffers; every picture reloads on
// its next use.
void easydraw_internal_forgetTextures() {
    for (int id = FIRST_ID; id <= LAST_ID; id++) {
        CEasyDrawObject& o = Draw[id];
        if (o.status != IMAGESTATUS_LOADED) continue;
        o.texture = 0;
        o.spot.clear();
        free(o.image);
        o.image = nullptr;
        o.status = IMAGESTATUS_DEFINED;
    }
    atlasForget();
    EasyDrawSystem.invalidateGLSettings();
}

unsigned int easydrawRegistryGeneration() { return g_generation; }

void easydraw_internal_resetRegistryForTests() {
    g_generation++;
    for (int id = 0; id < IMAGE_SLOTS; id++) {
        // Textures of their own are deleted; atlas boxes go with atlasDrop.
        if (Draw[id].status == IMAGESTATUS_LOADED && !Draw[id].spot.texture) easydrawDeleteTexture(Draw[id].texture);
        Draw[id].clear();
    }
    atlasDrop();
    g_nameIndex.clear();
    g_indexedUpTo = 0;
    EasyDrawSystem.highestimageidused = 0;
    EasyDrawSystem.invalidateGLSettings();
}

// Free slots in the range get an empty name and DEFINED status, so gGetImageIdFromFilename never
// hands them out. Returns 0 when any slot was already taken, though the free ones are still
// reserved.
int gReserveIdRange(int fromid, int toid) {
    if (fromid < FIRST_ID || fromid > LAST_ID || toid < FIRST_ID || toid > LAST_ID) {
        Log.e("[error] easydrawReserveIdRange(%d,%d) - id out of range\n", fromid, toid);
        return 0;
    }
    if (toid < fromid) {
        Log.e("[error] easydrawReserveIdRange(%d,%d) - idiotic range\n", fromid, toid);
        return 0;
    }
    int taken = 0;
    for (int id = fromid; id <= toid; id++) {
        CEasyDrawObject& o = Draw[id];
        if (o.status == IMAGESTATUS_FREE) {
            renameSlot(id, "");
            o.status = IMAGESTATUS_DEFINED;
        } else {
            taken++;
        }
    }
    if (EasyDrawSystem.highestimageidused < toid) EasyDrawSystem.highestimageidused = toid;
    Log.i("[notice] easydrawReserveIdRange(%d,%d) reserved image IDs range (errors: %d)\n", fromid, toid, taken);
    if (taken) {
        Log.e("[error] easydrawReserveIdRange(%d,%d) - %d of those image ID slots are already taken. Reserved all "
              "possible slots, those taken were skipped.\n",
              fromid, toid, taken);
        return 0;
    }
    return 1;
}
