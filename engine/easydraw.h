// The 2D renderer: the program's one window and OpenGL context, the state
// cache that skips redundant texture enables and binds, the current and
// secondary colours, numbered drawing modes, fills, outlines, lines, the
// scissor clip and the screenshot. Images live in engine/image.h (included
// at the end, so one include gives a screen every drawing call).
#pragma once

struct SDL_Window;

// Drawing modes (1..99) and query codes of gGetVariable / gGetImageVariable.
enum graphics_modeandvariable_enum {
    GRAPHICSMODE_FLIPHORIZONTAL = 1,
    GRAPHICSMODE_GRADIENTHORIZONTAL = 2,
    GRAPHICSMODE_MULTICOLORLINE = 3,
    GRAPHICSMODE_CLIPPING = 4,
    GRAPHICS_COUNTBINDTEXTURE = 1000,
    GRAPHICS_CURRENTCOLOR_R = 1001,
    GRAPHICS_CURRENTCOLOR_G = 1002,
    GRAPHICS_CURRENTCOLOR_B = 1003,
    GRAPHICS_CURRENTCOLOR_A = 1004,
    GRAPHICS_COUNTDRAWCALLS = 1005,
    GRAPHICS_IMAGE_WIDTH = 2000,
    GRAPHICS_IMAGE_HEIGHT = 2001,
    GRAPHICS_IMAGE_R = 2002,
    GRAPHICS_IMAGE_G = 2003,
    GRAPHICS_IMAGE_B = 2004,
    GRAPHICS_IMAGE_A = 2005,
};

// The renderer's state cache and current drawing state.
class CEasyDrawSystem {
public:
    int enabled_texture2d = 0;
    int bind_texture2d = 0;
    int highestimageidused = 0;
    int cnt_bindtexture = 0;
    int cnt_bindtexturetracker[10] = {0};
    int cnt_drawcall = 0; // runs of quads or lines handed to OpenGL since the frame began
    int linewidth = 0;
    int r = 255, g = 255, b = 255, a = 255;
    int r2 = 255, g2 = 255, b2 = 255, a2 = 255;
    int mode[100] = {0};
    char gldrawpixelsmode = 0;
    char glfliporthomode = 0;
    char preloadmode = 0;
    char loadautoresizemode = 0;

    void enableTexture2D();
    void disableTexture2D();
    void bindTexture2D(int tex);
    void bindTexture2DTrack(int tex, int tracker);
    void invalidateGLSettings();
    void clear();
    void newFrame();
    void setColor(int ar, int ag, int ab, int aa);
    void setColor2(int ar, int ag, int ab, int aa);
    void setMode(int m, int v);
};

extern CEasyDrawSystem EasyDrawSystem;
extern SDL_Window* sdlWindow;

// --- Seam between the drawing logic and OpenGL --------------------------
// Every texture creation, bind, texturing switch and emitted quad or line
// goes through EasyDrawBackend. The default one talks to OpenGL and does
// nothing while no context exists; tests install a recording one so image
// and drawing logic runs without a window.
//
// Quads are batched: consecutive quads with the same texturing state share
// one glBegin(GL_QUADS) ... glEnd, which stays open between drawing calls.
// Every other OpenGL call must come after easydrawFlush(): the renderer's
// own state changes (binds, texturing, uploads, lines, scissor, line width,
// frame set-up, clear, swap, read-back, context changes) flush by
// themselves; code that calls OpenGL directly calls easydrawFlush() first
// (easydrawBeginDirectOpenGLMode does).
class CDrawVertex {
public:
    float x, y; // logical pixels
    float u, v; // texture coordinates (ignored when untextured)
    unsigned char r, g, b, a;
};

class CEasyDrawBackend {
public:
    // Returns the new texture name, 0 on failure. linear: GL_LINEAR filtering, else GL_NEAREST.
    unsigned int (*createTexture)(int w, int h, const unsigned char* rgba, int linear);
    void (*deleteTexture)(unsigned int tex);
    void (*bindTexture)(unsigned int tex);
    void (*enableTexture2D)(int on);
    void (*quad)(const CDrawVertex* corners, int textured); // 4 corners, bottom-left first, counter-clockwise on screen
    void (*line)(const CDrawVertex* ends);                  // 2 ends
    // Replaces a w x h rectangle of tex at texel (x, y) (row 0 first).
    void (*updateTexture)(unsigned int tex, int x, int y, int w, int h, const unsigned char* rgba);
    // Closes the open batch of quads (glEnd).
    void (*flush)();
    // count / 2 lines in one run (ends in pairs); when absent, `line` draws each.
    void (*lines)(const CDrawVertex* ends, int count);
};

extern CEasyDrawBackend EasyDrawBackend;
// Installs another backend (tests); nullptr restores the OpenGL one.
void easydrawSetBackend(const CEasyDrawBackend* backend);
// 1 while a window with a current OpenGL context exists.
int easydrawHasContext();
// One quad into the open batch (used by the glyph cache as well as here).
void easydrawEmitQuad(const CDrawVertex* corners, int textured);
// Closes the open batch, if any. Call before any direct OpenGL call.
void easydrawFlush();
// 1 while a batch of quads is open.
int easydrawBatchOpen();
// Texture helpers for other texture owners (glyphs): filtering follows the UI
// scale, and the bind cache is kept consistent with the direct binds they do.
// A null rgba leaves the texels undefined: the caller writes each one it draws from.
unsigned int easydrawCreateTexture(int w, int h, const unsigned char* rgba);
void easydrawUpdateTexture(unsigned int tex, int x, int y, int w, int h, const unsigned char* rgba);
void easydrawDeleteTexture(unsigned int tex);

// --- Window and frame -----------------------------------------------------
int easydrawInit(int w, int h, int fullscreen, int enableaudio);
// The window's title, kept for every window the renderer makes (set it
// before easydrawInit).
void easydrawSetWindowTitle(const char* title);
void easydrawUpdateWindow();
// The window was resized to w x h: the drawing follows it, except below the
// smallest supported size, where the window is set back to that size (a
// window manager may ignore the minimum the window asks for).
void easydrawWindowResized(int w, int h);
int easydrawChangeResolution(int w, int h);
int easydrawCountCompatibleVideoModes(int minw, int minh, int minrefreshrate);
int easydrawGetCompatibleVideoMode(int id, int minw, int minh, int minrefreshrate, int& w, int& h, int& refreshrate);
void easydrawSetup2DMode();
void easydrawNewFrame();
void easydrawSwapBuffers();
void easydrawClearScreenAndDepthBuffer();
void easydrawQuit();
void easydrawBeginDirectOpenGLMode();
void easydrawEndDirectOpenGLMode();
void easydrawPreloadMode(int mode);
void easydrawLoadAutoResizeMode(int mode);
int easydrawSwitchFullscreen();
int easydraw_internal_glQueryExtension(const char* extName);

// The display-mode filter behind the two video-mode functions, over a plain
// list of (w, h, refresh, bits per pixel) so it can be checked without a display.
// id < 0: returns the count; else 1 found (outputs set), -2 past the end (outputs 0).
int easydraw_internal_filterVideoModes(const int* modes, int nmodes, int id, int minw, int minh, int minrefreshrate,
                                       int& w, int& h, int& refreshrate);
// Logical size for a window size and UI scale (0.715 in single precision).
void easydraw_internal_logicalSize(int realw, int realh, float scale, int& w, int& h);
// Scissor box in window pixels for a logical clip rectangle.
void easydraw_internal_clipBox(int sx, int sy, int w, int h, int out[4]);

// --- Colours, modes and queries ----------------------------------------
void gSetColor(int r, int g, int b);
void gSetColor(int r, int g, int b, int a);
void gSetColor(const char* s);
void gSetSecondaryColor(int r, int g, int b);
void gSetSecondaryColor(int r, int g, int b, int a);
void gSetSecondaryColor(const char* s);
void gSetMode(int mode, int v);
int gGetVariable(int param, int subparam);

// --- Primitives (logical pixels) ---------------------------------------
void gFillRect(int x, int y, int w, int h, int r, int g, int b, int a);
void gFillRect(int x, int y, int w, int h);
void gRect(int x, int y, int w, int h, int r, int g, int b, int a);
void gRect(int x, int y, int w, int h);
void gSetLineWidth(int width);
// A fractional width (the thin lanes of a zoomed-out map) for the lines that
// follow, until gSetLineWidth, the frame's set-up or the end of a direct
// OpenGL mode restores the width set by gSetLineWidth.
void gSetLineWidthF(float width);
// Dashes for the lines that follow: each bit of pattern (lowest first) is
// factor pixels drawn or left out; pattern 0 draws solid lines again.
void gSetLineStipple(int factor, int pattern);
void gLine(int sx, int sy, int ex, int ey);
// count / 2 lines in one run, ends in pairs, each end with its own colour.
void gLines(const CDrawVertex* ends, int count);
// Blending of what is drawn next with what lies below (on by default); an
// opaque picture drawn without it costs the renderer no read of the screen.
void gSetBlending(int on);
// Copies the window's picture into texture tex (made, or made anew larger,
// as needed: power-of-two sides in texw x texh, the window's rows bottom
// first from texel 0). 1 copied, 0 on failure.
int easydrawCopyScreenToTexture(unsigned int& tex, int& texw, int& texh);
// 1 while tex names a texture of the live context.
int easydrawIsTexture(unsigned int tex);
// Counts the OpenGL contexts made so far: a texture name kept from an earlier
// context may name another texture of the new one.
unsigned int easydrawContextCount();
void gClipping(int sx, int sy, int w, int h);
// 1 written, 0 on failure (logged).
int gTakeScreenshot(const char* filename);

#include "engine/image.h"
