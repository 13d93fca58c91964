// Text output: up to 256 TrueType fonts (one per face and pixel height)
// loaded on demand from data/fonts/, a glyph cache per font (each character
// rendered once into a white bitmap, packed into the font's atlas textures
// and drawn as one tinted quad; an outlined line is composed once into a
// label in the shared atlas and then drawn as one quad, with one cached
// outline glyph per character where no label can be placed),
// the text colours, alpha and shadow styles, and the text cursor that the
// immediate-mode screens place their buttons by.
#pragma once

#include <SDL2/SDL_pixels.h>
#include <SDL2/SDL_ttf.h>

#include <string>
#include <vector>

const int FONT_SLOTS = 256;
const int FONT_NAMESIZE = 256; // face names keep at most 255 characters
const int TEXT_WINDOWS = 10;
const int TEXT_PRINTBUFFERSIZE = 65536; // formatted output of tPrint, with its terminating zero

enum textparam_enum {
    TEXT_CURRENTCOLOR_R = 1,
    TEXT_CURRENTCOLOR_G = 2,
    TEXT_CURRENTCOLOR_B = 3,
    TEXT_CURRENTCOLOR_A = 4,
};

// Glyph states.
enum glyphstatus_enum {
    GLYPH_NONE = 0,    // not made
    GLYPH_BITMAP = 1,  // bitmap and metrics made (enough to compose an outlined label)
    GLYPH_TEXTURE = 2, // placed in the font's atlas as well (enough to draw)
    GLYPH_METRICS = 3, // metrics only (enough to measure; nothing rendered yet)
};

// Atlas geometry: each glyph's place in a page keeps GLYPH_ATLAS_PAD texels
// around its bitmap. The inner ring repeats the bitmap's edge (so filtering
// at the edge reads what a texture of its own would clamp to), the outer
// ring stays transparent, so neighbours never bleed into each other.
const int GLYPH_ATLAS_PAD = 2;
const int GLYPH_ATLAS_MAXPAGE = 1024;
const int GLYPH_ATLAS_MINPAGE = 256;

class CGlyph {
public:
    int status = 0;
    int w = 0, h = 0;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    char iscentred = 0;
    unsigned char* image = nullptr; // RGBA, w x h, bottom row first
    char hasink = 0;                // some pixel of the bitmap is not transparent
    unsigned int texture = 0;       // the atlas page holding it; 0: nothing to draw
    int page = -1;                  // index of that page in the font's cache
    int ax = 0, ay = 0;             // its bitmap's bottom-left texel in the page
    // The part of the bitmap that is drawn: its ink (and, when the UI is
    // scaled, one texel around it that filtering reaches), as an offset from
    // the bitmap's top-left corner on screen and a size; the rest of the
    // bitmap is transparent and would blend nothing.
    int qx = 0, qy = 0, qw = 0, qh = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0; // texture coordinates of that part (v0 its bottom row)

    // Makes bitmap and metrics. Returns 1 when the glyph can be measured.
    int create(int c, TTF_Font* font, int aamode, int debugcalledby);
    // Metrics alone, for a glyph not made yet: a width needs no rendering.
    // Returns 1 when the glyph can be measured.
    int measure(int c, TTF_Font* font);
    // Drops bitmap and atlas place of a glyph that has them (the pages go
    // with the cache).
    void unload();
    // Drops whatever the glyph holds, whatever its state (fonts closed for good).
    void release();
    // Finds the drawn box (qx, qy, qw, qh), margin texels around the ink;
    // 0 when every pixel is transparent (a space): nothing to draw.
    int findInk(int margin);
};

// One atlas texture: a square filled shelf by shelf, left to right.
class CGlyphPage {
public:
    unsigned int texture = 0;
    int size = 0;
    int filtered = 0; // made with linear filtering (the enlarged interface)
    int x = 0, y = 0; // next free texel on the open shelf
    int shelfh = 0;   // height of the open shelf (padding included)
};

class CFontCache {
public:
    int status = 0;
    int curx = 0;
    int maxcharallowed = 127;
    CGlyph Glyph[256];
    // The outline shadow of each glyph (made from its bitmap on first use;
    // empty until the font prints outlined text), in the same atlas pages.
    std::vector<CGlyph> Outline;
    std::vector<CGlyphPage> pages; // only the last one takes new glyphs

    // Draws len bytes of s (no newlines) with the pen starting at (x, y).
    void printString(const unsigned char* s, int len, int x, int y, SDL_Color c, TTF_Font* font, int aamode);
    // Draws the outline shadow of the same text: one quad per character,
    // what the text drawn at its eight one-pixel neighbours would cover.
    void printOutlineString(const unsigned char* s, int len, int x, int y, SDL_Color c, TTF_Font* font, int aamode);
    // The outline glyph of c, made and placed in the atlas when needed;
    // nullptr while c's own glyph cannot be drawn.
    const CGlyph* outlineGlyph(unsigned char c);
    // Width of len bytes of s: the sum of the advances; 0 when a byte is out of range.
    int getStringLen(const unsigned char* s, int len, TTF_Font* font);
    // Puts a rendered glyph into the atlas; 1 when it can be drawn.
    int makeTexture(CGlyph& g);
    // Unloads every glyph that has its texture and deletes the pages.
    void unloadAll();
    // Releases every glyph and deletes the pages.
    void releaseAll();
    // The glyph byte c prints with (typographic quotes substituted), made
    // and placed when needed; nullptr for a byte that never prints (logged).
    CGlyph* printable(unsigned char c, TTF_Font* font, int aamode);
    // The same with its bitmap made but not placed: enough for an outlined
    // label, which draws from a picture of its own.
    CGlyph* rendered(unsigned char c, TTF_Font* font, int aamode);

private:
    void printChar(unsigned char c, int y, SDL_Color col, TTF_Font* font, int aamode);
    void printOutlineChar(unsigned char c, int y, SDL_Color col, TTF_Font* font, int aamode);
    // Page side for a font whose glyph bitmaps are h high: room for the
    // printable set in one page, a power of two up to GLYPH_ATLAS_MAXPAGE.
    static int pageSizeFor(int w, int h);
    // Finds room for a w x h box (padding included); -1 when no page can be made.
    int place(int w, int h, int& x, int& y);
};

class CFontSdlTtf {};

class CFont {
public:
    int height = 0;
    int status = 0;
    TTF_Font* ttf_font = nullptr;
    char name[FONT_NAMESIZE] = {0};
    CFontSdlTtf fontsdlttf;
    CFontCache fontcache;
    int antialiasingmode = 1;
    int adjusty = 0;
};

class CWindow {
public:
    int sx = 0, sy = 0, ex = 0, ey = 0;
    int status = 0;
};

class CFontEngine {
public:
    CFont Font[FONT_SLOTS];
    int currentfont = 0;
    int cachemode = 1;
    SDL_Color fColor = {255, 255, 255, 255};
    SDL_Color fShadowColor = {0, 0, 0, 255};
    int startx = 0, starty = 0;
    int fontheight = 0;
    int currentx = 0, currenty = 0;
    CWindow Window[TEXT_WINDOWS];
    int currentWindow = 0;
    int shadowmode = 0;
    int select_antialiasingmode = 1;
    // Face that stands in for one whose file cannot be opened (fonts.ini's default).
    char defaultface[FONT_NAMESIZE] = {0};

    CFontEngine();
    void selectFont(const char* s, int h);
    void setFont(int n);
    int createFont(int n, const char* s, int h);
    // Draws one line (no newlines) at the cursor in the current shadow style
    // and moves the cursor right by its width.
    void printLine(const unsigned char* s, int len);
    void printStringColor(const unsigned char* s, int len, int x, int y, SDL_Color c);
    // Prints a whole text: lines split at newlines, tNewline after each but the last.
    void printText(const char* s);
    int stringLen(const char* s);
    void createWindow(int n, int x, int y, int ex, int ey);
    void selectWindow(int n);
    void unloadAll();
};

extern CFontEngine FontEngine;

// --- Set-up and fonts ---
void tInit();
void ttQuit();
void tSetFont(const char* s, int h);
void tSetFontSize(int h);
int tGetFontSize();
void tUnloadAll();
void tSetAntiAliasingMode(int aa);

// --- Colours and shadow ---
void tSetColor(int r, int g, int b);
void tSetColor(const char* s);
void tSetShadowColor(int r, int g, int b);
void tSetShadowColor(const char* s);
void tSetAlpha(int a);
void tSetShadowMode(int mode);
void ttSetShadowModeAndColor(int mode, int r, int g, int b);
void tSetSmartColor(int r, int g, int b, float mod);
void tSetSmartColor(const char* s, float mod);
int tGetParam(int param, int subparam);

// --- Printing, measuring and the cursor ---
void tSetPosition(int x, int y);
void tSetPositionCurrentOnly(int x, int y);
int tGetX();
int tGetY();
void tNewline();
// str is a format: data text goes through tPrintRaw or "%s", never here alone.
void tPrint(const char* str, ...) __attribute__((format(printf, 1, 2)));
void tPrintRaw(const char* s);
void tPrint(std::string const* s);
void tPrint(const std::string& s);
int tStrlen(const char* s);
int tStrlen(const std::string& s);
void tDrawImage(int img, int si);
void tDrawImage(const char* simg, int si);
void ttCreateWindow(int n, int x, int y, int ex, int ey);
void ttSelectWindow(int n);

// Outlined lines are drawn from a cache of whole labels: the first time a
// line is drawn in its font, colours and alpha, its outline and fill are
// composed into one picture in the shared atlas; while it stays in use the
// line costs one quad. Labels not drawn for a while give their room to new
// ones. The number of labels the cache knows (tests).
int ttLabelsCached();

// Closes every font and returns the engine to its start-up state (tests:
// a fresh engine per case; also what ttQuit leaves behind).
void ttResetForTests();
// The last fallback face (the system's DejaVu); nullptr restores it.
void ttSetSystemFaceForTests(const char* path);
