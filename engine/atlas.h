// The shared picture atlas: a few large textures that hold the small
// pictures of the image registry and the cached outlined text labels side by
// side, so a screen that draws many of them (the star map: discs, planet
// pictures, crests, markers, names) draws from one texture in one batch and
// keeps its drawing order. Pictures stay for good; labels sit on shelves
// that are emptied, least recently used first, when room runs out.
#pragma once

// Pictures of at most this many texels a side go to the atlas.
const int ATLAS_MAX_PICTURE = 128;
// Side of a page and the most pages made (each page is side x side RGBA).
const int ATLAS_PAGE = 2048;
const int ATLAS_MAX_PAGES = 3;

// A place in the atlas: the page's texture and the box's texels, bottom-left
// (x, y), w x h, with the texture coordinates of its edges (v0 its bottom).
class CAtlasSpot {
public:
    unsigned int texture = 0; // 0: not placed
    int page = -1, shelf = -1;
    unsigned int generation = 0; // of the shelf when placed
    int x = 0, y = 0, w = 0, h = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    void clear() { *this = CAtlasSpot(); }
};

enum atlaskind_enum {
    ATLAS_PICTURE = 0, // stays until the atlas is dropped
    ATLAS_LABEL = 1,   // may be recycled once not drawn for a frame
};

// Places a w x h RGBA picture (bottom row first) with a ring of its own edge
// texels around it, so filtering at its edge reads what a texture of its own
// would clamp to. 1 placed (spot set), 0 no room or no context.
int atlasPlace(int w, int h, const unsigned char* rgba, int kind, CAtlasSpot& spot);
// 1 while the spot still holds what was placed there (its shelf was not
// recycled, the atlas not dropped).
int atlasHolds(const CAtlasSpot& spot);
// The same, and marks its shelf as drawn in this frame.
int atlasUse(const CAtlasSpot& spot);
// A new frame: shelves drawn in an earlier frame may be recycled.
void atlasNewFrame();
// Deletes every page (the context goes, or tests start anew); every spot
// handed out becomes stale.
void atlasDrop();
// Forgets the pages without touching OpenGL (their context is gone).
void atlasForget();
// Pages in use (tests and the benchmark).
int atlasPages();
