// The image registry: 1499 slots addressed by file name or id, loaded lazily
// into RGBA buffers and OpenGL textures (through the renderer's backend seam;
// pictures of up to ATLAS_MAX_PICTURE texels a side share the atlas pages),
// and the blits that draw them modulated by the current drawing colour.
#pragma once

#include "engine/atlas.h"

#include <string>

struct SDL_Surface;

const int IMAGE_SLOTS = 1500; // ids 1..1499; 0 means no image

enum easydraw_imagestatus_enum {
    IMAGESTATUS_FREE = 0,
    IMAGESTATUS_DEFINED = 1,
    IMAGESTATUS_LOADED = 3,
    IMAGESTATUS_FAILED = 255,
};

class CEasyDrawObject {
public:
    std::string filename;
    unsigned char status = 0; // easydraw_imagestatus_enum
    int w = 0, h = 0;
    char resizeifneeded = 0;
    SDL_Surface* surface = nullptr;
    unsigned char* image = nullptr; // RGBA, w x h, bottom row first
    unsigned int texture = 0;
    // Set while a small picture lives in the shared atlas (texture is then
    // the atlas page's, not the slot's own).
    CAtlasSpot spot;
    char istransparent = 0;
    int transparentcolor = 0;
    unsigned char r = 0, g = 0, b = 0;
    // Set when a load was refused for the picture's size: no new attempt
    // (and no new decode) until the slot is unloaded or re-registered.
    char sizerejected = 0;

    void clear();
    int unload(); // 1 when a loaded slot was unloaded, 0 otherwise (logged)
};

extern CEasyDrawObject Draw[IMAGE_SLOTS];

int gGetImageIdFromFilename(const char* filename);
int gBlit(int id, int x, int y);
int gBlit(int id, int x, int y, int w, int h);
int gBlit(const char* filename, int x, int y);
int gBlit(const char* filename, int x, int y, int w, int h);
int gBlitPart(int id, int x, int y, int w, int h, int sx, int sy, int ex, int ey);
int gGetImageVariable(int variable, int imageid, int param1, int param2);
// Unloads a loaded picture; one that failed to load is tried again on its
// next use (the developer's reload of every picture runs it on all).
int easydrawUnload(int id);
int easydrawUnloadAll();
// Every picture that failed to load, or was refused for its size, is tried
// again on its next use, as in a freshly started program.
void easydrawRetryFailed();
// Counts the changes after which an id handed out earlier may name another
// picture (a slot given a new file, the registry emptied) or a picture that
// failed may now load (its retry): a cache of ids is good while it is unchanged.
unsigned int easydrawRegistryGeneration();
int gReserveIdRange(int fromid, int toid);
int easydraw_internal_LoadIMG(int id, const char* s, int w, int h, int r, int g, int b, int resizeifneeded);
int easydraw_internal_preloadIMG(int id);

int easydrawLoadBMP(int id, const char* s);
int easydrawLoadBMP(int id, const char* s, int w, int h);
int easydrawLoadBMPResize(int id, const char* s, int w, int h);
int easydrawLoadTransparentBMP(int id, const char* s, int w, int h, int r, int g, int b);
int easydrawLoadIMG(int id, const char* s);

// Forgets every texture without touching OpenGL (the context that owned them
// is gone): loaded slots go back to defined and reload on their next use.
void easydraw_internal_forgetTextures();
// Returns every slot to free and highestimageidused to 0 (tests only; the
// game never frees a slot).
void easydraw_internal_resetRegistryForTests();
