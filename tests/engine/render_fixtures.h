// Test helpers for the renderer: a recording backend that stands in for
// OpenGL, and small fixture pictures written into the test's temp folder.
#pragma once

#include "engine/easydraw.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace renderfake {

struct Quad {
    CDrawVertex c[4];
    int textured;
    unsigned int boundTexture;
    int texturing;
};

// A texture's pixels as uploaded (kept only when State::keepPixels is set).
struct Texture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgba; // row 0 first, as OpenGL takes them
};

struct State {
    std::vector<Quad> quads;
    std::vector<unsigned int> binds;
    std::vector<unsigned int> deleted;
    std::vector<CDrawVertex> lines;
    int texturingSwitches = 0;
    int texturing = 0;
    unsigned int bound = 0;
    unsigned int nextTexture = 1;
    int created = 0;
    int updates = 0;
    // Every backend call in order: q quad, f flush (end of a batch), b bind,
    // e texturing switch, c create, u update, d delete, l line.
    std::string calls;
    bool keepPixels = false;
    std::map<unsigned int, Texture> textures;
};

inline State& state() {
    static State s;
    return s;
}

inline unsigned int createTexture(int w, int h, const unsigned char* rgba, int) {
    State& s = state();
    s.created++;
    s.calls += 'c';
    s.bound = s.nextTexture;
    if (s.keepPixels) {
        Texture& t = s.textures[s.nextTexture];
        t.w = w;
        t.h = h;
        // OpenGL leaves a texture made without pixels undefined: noise here,
        // so a reader of texels nobody wrote shows up.
        t.rgba.assign((size_t)w * h * 4, 0xA5);
        if (rgba) t.rgba.assign(rgba, rgba + (size_t)w * h * 4);
    }
    return s.nextTexture++;
}
inline void updateTexture(unsigned int tex, int x, int y, int w, int h, const unsigned char* rgba) {
    State& s = state();
    s.updates++;
    s.calls += 'u';
    s.bound = tex;
    auto it = s.textures.find(tex);
    if (it == s.textures.end()) return;
    Texture& t = it->second;
    for (int r = 0; r < h; r++)
        for (int c = 0; c < w; c++)
            if (x + c >= 0 && x + c < t.w && y + r >= 0 && y + r < t.h)
                for (int k = 0; k < 4; k++)
                    t.rgba[((size_t)(y + r) * t.w + x + c) * 4 + k] = rgba[((size_t)r * w + c) * 4 + k];
}
inline void deleteTexture(unsigned int t) {
    state().deleted.push_back(t);
    state().calls += 'd';
}
inline void bindTexture(unsigned int t) {
    state().binds.push_back(t);
    state().bound = t;
    state().calls += 'b';
}
inline void enableTexture(int on) {
    state().texturingSwitches++;
    state().texturing = on;
    state().calls += 'e';
}
inline void flush() { state().calls += 'f'; }
inline void quad(const CDrawVertex* c, int textured) {
    state().calls += 'q';
    Quad q;
    for (int i = 0; i < 4; i++) q.c[i] = c[i];
    q.textured = textured;
    q.boundTexture = state().bound;
    q.texturing = state().texturing;
    state().quads.push_back(q);
}
inline void line(const CDrawVertex* e) {
    state().calls += 'l';
    state().lines.push_back(e[0]);
    state().lines.push_back(e[1]);
}

inline void lines(const CDrawVertex* e, int count) {
    for (int i = 0; i + 1 < count; i += 2) line(e + i);
}

// Installs the recording backend with a fresh record and a fresh registry.
inline void install() {
    static const CEasyDrawBackend fake = {createTexture, deleteTexture, bindTexture, enableTexture, quad,
                                          line,          updateTexture, flush,       lines};
    easydrawSetBackend(&fake); // closes a batch left open by the previous backend
    state() = State();
    easydraw_internal_resetRegistryForTests();
    EasyDrawSystem.newFrame();
    EasyDrawSystem.setColor(255, 255, 255, 255);
    EasyDrawSystem.setColor2(255, 255, 255, 255);
    for (int& m : EasyDrawSystem.mode) m = 0;
}

inline void uninstall() {
    easydraw_internal_resetRegistryForTests();
    easydrawSetBackend(nullptr);
}

// A quad as the rectangle it covers on screen: x, y, w, h from its corners.
struct Rect {
    int x, y, w, h, r, g, b, a;
    bool operator==(const Rect& o) const {
        return x == o.x && y == o.y && w == o.w && h == o.h && r == o.r && g == o.g && b == o.b && a == o.a;
    }
};
inline Rect rectOf(const Quad& q) {
    // Corners come as (x, y+h), (x+w, y+h), (x+w, y), (x, y).
    const CDrawVertex* c = q.c;
    return Rect{(int)c[3].x, (int)c[3].y, (int)(c[1].x - c[0].x), (int)(c[0].y - c[3].y), c[3].r, c[3].g,
                c[3].b,      c[3].a};
}
inline std::vector<Rect> rects() {
    std::vector<Rect> out;
    for (const Quad& q : state().quads) out.push_back(rectOf(q));
    return out;
}

} // namespace renderfake

inline void PrintTo(const renderfake::Rect& r, std::ostream* os) {
    *os << "(" << r.x << "," << r.y << " " << r.w << "x" << r.h << " rgba " << r.r << "," << r.g << "," << r.b << ","
        << r.a << ")";
}

namespace fixture {

// RGBA pixel, top row first, as the picture is seen.
struct Px {
    unsigned char r, g, b, a;
};

// 24-bit BMP (the game's BMP layout), alpha ignored.
inline bool saveBmp24(const char* name, int w, int h, const std::vector<Px>& px) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    if (!s) return false;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            unsigned char* p = (unsigned char*)s->pixels + y * s->pitch + x * 3;
            const Px& c = px[y * w + x];
            p[0] = c.b;
            p[1] = c.g;
            p[2] = c.r;
        }
    bool ok = SDL_SaveBMP(s, name) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// 32-bit RGBA PNG.
inline bool savePngRGBA(const char* name, int w, int h, const std::vector<Px>& px) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            unsigned char* p = (unsigned char*)s->pixels + y * s->pitch + x * 4;
            const Px& c = px[y * w + x];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    bool ok = IMG_SavePNG(s, name) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// 24-bit RGB PNG.
inline bool savePngRGB(const char* name, int w, int h, const std::vector<Px>& px) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
    if (!s) return false;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            unsigned char* p = (unsigned char*)s->pixels + y * s->pitch + x * 3;
            const Px& c = px[y * w + x];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
        }
    bool ok = IMG_SavePNG(s, name) == 0;
    SDL_FreeSurface(s);
    return ok;
}

// A PNG written by hand (stored deflate blocks), for the layouts SDL cannot
// save: colour type 0 (grey, 8 bit) or 3 (palette, 8 bit, optional tRNS).
inline uint32_t crc32(const unsigned char* d, size_t n, uint32_t c = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; i++) {
        c ^= d[i];
        for (int k = 0; k < 8; k++) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c;
}
inline void put32(std::vector<unsigned char>& v, uint32_t x) {
    v.push_back((unsigned char)(x >> 24));
    v.push_back((unsigned char)(x >> 16));
    v.push_back((unsigned char)(x >> 8));
    v.push_back((unsigned char)x);
}
inline void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
    put32(out, (uint32_t)data.size());
    std::vector<unsigned char> td(type, type + 4);
    td.insert(td.end(), data.begin(), data.end());
    out.insert(out.end(), td.begin(), td.end());
    put32(out, crc32(td.data(), td.size()) ^ 0xFFFFFFFFu);
}
inline bool savePng8(const char* name, int w, int h, int colortype, const std::vector<unsigned char>& index,
                     const std::vector<Px>& palette = {}, bool withTrns = false) {
    std::vector<unsigned char> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<unsigned char> ihdr;
    put32(ihdr, (uint32_t)w);
    put32(ihdr, (uint32_t)h);
    ihdr.insert(ihdr.end(), {8, (unsigned char)colortype, 0, 0, 0});
    chunk(out, "IHDR", ihdr);
    if (colortype == 3) {
        std::vector<unsigned char> plte, trns;
        for (const Px& p : palette) {
            plte.insert(plte.end(), {p.r, p.g, p.b});
            trns.push_back(p.a);
        }
        chunk(out, "PLTE", plte);
        if (withTrns) chunk(out, "tRNS", trns);
    }
    std::vector<unsigned char> raw;
    for (int y = 0; y < h; y++) {
        raw.push_back(0);
        raw.insert(raw.end(), index.begin() + y * w, index.begin() + (y + 1) * w);
    }
    std::vector<unsigned char> z = {0x78, 0x01, 1}; // one final stored block
    uint16_t len = (uint16_t)raw.size();
    z.insert(z.end(), {(unsigned char)len, (unsigned char)(len >> 8), (unsigned char)~len, (unsigned char)(~len >> 8)});
    z.insert(z.end(), raw.begin(), raw.end());
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    chunk(out, "IDAT", z);
    chunk(out, "IEND", {});
    FILE* f = fopen(name, "wb");
    if (!f) return false;
    bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
    fclose(f);
    return ok;
}

inline int countInFile(const char* name, const std::string& needle) {
    FILE* f = fopen(name, "rb");
    if (!f) return 0;
    std::string s;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) s.append(buf, n);
    fclose(f);
    int count = 0;
    for (size_t p = s.find(needle); p != std::string::npos; p = s.find(needle, p + 1)) count++;
    return count;
}

inline int countLines(const char* name) { return countInFile(name, "\n"); }

} // namespace fixture
