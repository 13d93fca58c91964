// The 2D renderer: window and OpenGL context life cycle, per-frame 2D set-up,
// the state cache, colours, modes, fills, outlines, lines, scissor clip and
// screenshot, and the batching of quads into open glBegin/glEnd runs. Every
// OpenGL call is guarded by the context check (a failed start-up leaves
// every drawing call harmless) and comes after the open batch is closed.
#include "engine/easydraw.h"

#include "engine/atlas.h"
#include "engine/displaylook.h"
#include "engine/drawrecord.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "engine/text.h"

#include <GL/glu.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_opengl.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// The one renderer state object: the colours, modes, texture cache and per-frame counters that
// every drawing function below reads and writes.
CEasyDrawSystem EasyDrawSystem;
// The live window, or null while none is open; hasContext needs both this and g_context before any
// OpenGL call is made.
SDL_Window* sdlWindow = nullptr;

namespace {
// Kept here and applied by easydrawUpdateWindow, so a title set before the window exists still
// reaches it; snprintf cuts titles longer than 255 bytes.
char g_windowTitle[256] = "";
SDL_GLContext g_context = nullptr;
// Can differ from Config.fullscreen, which callers may change before asking for a new window;
// easydrawChangeResolution falls back to this one.
int g_windowFullscreen = 0; // the mode the live window was made with
const char* WINDOW_ICON = "data/images/system/icon.png";

// Both must be there: releaseWindow clears the context before the window, and attachContext sets
// both at once.
bool hasContext() { return g_context != nullptr && sdlWindow != nullptr; }

// ---- OpenGL backend ----
// The quads of the open run, kept in client-side arrays and sent with one
// glDrawArrays when the run ends: one call per run instead of several per
// vertex, which is most of what a software renderer's command intake costs.
struct CGlVertex {
    // Position, texture coordinates and colour of one vertex, interleaved so that one stride
    // serves all three array pointers in glSendRun.
    float x, y, u, v;
    unsigned char r, g, b, a;
};
std::vector<CGlVertex> g_glRun;
// Whether the run's quads use their u and v; a run never mixes textured and untextured quads,
// because glQuadImpl sends the run when this changes.
int g_glRunTextured = 0;
// Quads after which the driver is told to start drawing what it has: a
// software renderer then rasterises one part of the frame while the next
// part is still being sent, instead of all of it at the swap.
const int GL_QUADS_PER_SUBMIT = 8192;

// Draws the whole run with one glDrawArrays and empties it; an empty run costs nothing. Without a
// context the quads are dropped, so later quads do not pile up.
void glSendRun() {
    if (g_glRun.empty()) return;
    if (hasContext()) {
        const GLsizei stride = (GLsizei)sizeof(CGlVertex);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glVertexPointer(2, GL_FLOAT, stride, &g_glRun[0].x);
        glColorPointer(4, GL_UNSIGNED_BYTE, stride, &g_glRun[0].r);
        if (g_glRunTextured) {
            glEnableClientState(GL_TEXTURE_COORD_ARRAY);
            glTexCoordPointer(2, GL_FLOAT, stride, &g_glRun[0].u);
        }
        glDrawArrays(GL_QUADS, 0, (GLsizei)g_glRun.size());
        // Counted once per run, not per quad: this is the draw-call figure gGetVariable reports.
        EasyDrawSystem.cnt_drawcall++;
        if (g_glRunTextured) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        // Immediate-mode callers after us get white, as after glColor(1,1,1,1).
        glColor4ub(255, 255, 255, 255);
    }
    // Cleared even when nothing was drawn, so a run never outlives a lost context.
    g_glRun.clear();
}

// Ends the open run. Every other backend call starts with it, so the quads
// are drawn before any texture or state change that follows them.
void glEndQuads() { glSendRun(); }

// Without pixels the texture's storage is left as OpenGL makes it: the
// atlases that ask for such a texture write every texel they later draw
// from (each box with its own transparent ring), so zeroing megabytes of it
// first would be work nobody sees.
unsigned int glCreateTextureImpl(int w, int h, const unsigned char* rgba, int linear) {
    // The open run is sent first, because the texture bind below would otherwise change what its
    // quads are drawn with.
    glEndQuads();
    if (!hasContext() || w <= 0 || h <= 0) return 0;
    GLuint tex = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The internal format 4 is the old component count for RGBA. A null rgba leaves the storage as
    // the driver gives it, as the comment above explains.
    glTexImage2D(GL_TEXTURE_2D, 0, 4, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return tex;
}

void glUpdateTextureImpl(unsigned int tex, int x, int y, int w, int h, const unsigned char* rgba) {
    glEndQuads();
    // Silently does nothing for texture 0, an empty box or missing pixels.
    if (!hasContext() || tex == 0 || w <= 0 || h <= 0 || !rgba) return;
    glBindTexture(GL_TEXTURE_2D, tex);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

void glDeleteTextureImpl(unsigned int tex) {
    glEndQuads();
    if (!hasContext() || tex == 0) return;
    GLuint t = tex;
    glDeleteTextures(1, &t);
}

void glBindTextureImpl(unsigned int tex) {
    glEndQuads();
    if (hasContext()) glBindTexture(GL_TEXTURE_2D, tex);
}

void glEnableTextureImpl(int on) {
    glEndQuads();
    if (!hasContext()) return;
    if (on)
        glEnable(GL_TEXTURE_2D);
    else
        glDisable(GL_TEXTURE_2D);
}

// Adds one quad to the run. The run is sent first when the quad's texturing differs, or when it
// already holds 4 x 8192 = 32768 vertices. Only the second case adds glFlush, so a frame that
// switches texturing often is not cut into many flushes.
void glQuadImpl(const CDrawVertex* c, int textured) {
    if (!hasContext()) return;
    if (!g_glRun.empty() && (g_glRunTextured != textured || (int)g_glRun.size() >= 4 * GL_QUADS_PER_SUBMIT)) {
        const bool full = g_glRunTextured == textured;
        glSendRun();
        if (full) glFlush();
    }
    g_glRunTextured = textured;
    // The corners are copied, so the caller's array may be reused at once.
    for (int i = 0; i < 4; i++) g_glRun.push_back({c[i].x, c[i].y, c[i].u, c[i].v, c[i].r, c[i].g, c[i].b, c[i].a});
}

// Lines are drawn at once in immediate mode, after the open run, so their colours and order stay
// as the caller gave them.
void glLineImpl(const CDrawVertex* e) {
    glEndQuads();
    if (!hasContext()) return;
    EasyDrawSystem.cnt_drawcall++;
    glBegin(GL_LINES);
    for (int i = 0; i < 2; i++) {
        glColor4ub(e[i].r, e[i].g, e[i].b, e[i].a);
        glVertex2f(e[i].x, e[i].y);
    }
    glEnd();
}

// Ends are taken in pairs; an odd last end is dropped, and fewer than two draw nothing.
void glLinesImpl(const CDrawVertex* e, int count) {
    glEndQuads();
    if (!hasContext() || count < 2) return;
    EasyDrawSystem.cnt_drawcall++;
    glBegin(GL_LINES);
    for (int i = 0; i + 1 < count; i += 2)
        for (int k = i; k < i + 2; k++) {
            glColor4ub(e[k].r, e[k].g, e[k].b, e[k].a);
            glVertex2f(e[k].x, e[k].y);
        }
    glEnd();
}

// Positional aggregate initialisation: these entries must follow the order in which
// CEasyDrawBackend declares its members.
const CEasyDrawBackend GL_BACKEND = {glCreateTextureImpl, glDeleteTextureImpl, glBindTextureImpl,
                                     glEnableTextureImpl, glQuadImpl,          glLineImpl,
                                     glUpdateTextureImpl, glEndQuads,          glLinesImpl};

// The renderer's view of the batch: open since the first quad after the
// last flush, with the texturing state of its quads.
bool g_batchOpen = false;
// Only meaningful while g_batchOpen is true; easydrawEmitQuad uses it to close the batch when
// texturing changes.
int g_batchTextured = 0;

// Every state change below calls this before touching OpenGL. It is a no-op when no quad was
// emitted since the last flush, so calling it often costs little.
inline void flushBatch() {
    if (!g_batchOpen) return;
    g_batchOpen = false;
    if (EasyDrawBackend.flush) EasyDrawBackend.flush();
}

// Logs SDL's pending error, if any, with a printf format that has one %s. The clear afterwards
// keeps a later trace from repeating the same error.
void traceSdlError(const char* format) {
    const char* err = SDL_GetError();
    if (err && err[0]) Debug(format, err);
    SDL_ClearError();
}

// Window flags for a window mode; mode 1 replaces w, h by the desktop size.
// A size of 0 never reaches the window system: the request, then the minimum
// size, stand in for an unreadable desktop mode.
Uint32 windowFlags(int fullscreen, int& w, int& h, const char* caller) {
    // Every mode gets an OpenGL window. Mode 0 is a resizable window, 2 is exclusive fullscreen,
    // and 1 is a borderless window at the desktop size. Any other mode is logged and keeps the
    // plain OpenGL flag.
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (fullscreen == 0) {
        flags |= SDL_WINDOW_RESIZABLE;
    } else if (fullscreen == 2) {
        flags |= SDL_WINDOW_FULLSCREEN;
    } else if (fullscreen == 1) {
        flags |= SDL_WINDOW_BORDERLESS;
        SDL_DisplayMode dm;
        if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0 && dm.h > 0) {
            w = dm.w;
            h = dm.h;
        } else {
            Log.e("%s  SDL_GetDesktopDisplayMode failed: %s", caller, SDL_GetError());
        }
    } else {
        Log.fe("%s invalid 'fullscreen' param.\n", caller);
    }
    // The window system would enlarge a smaller window anyway (its minimum
    // size); ask for what will be there.
    if (w < Config.minscreenwidth || w <= 0) w = Config.minscreenwidth > 0 ? Config.minscreenwidth : 1024;
    if (h < Config.minscreenheight || h <= 0) h = Config.minscreenheight > 0 ? Config.minscreenheight : 768;
    return flags;
}

// Drops every texture of the live context (while it is still current), then
// the context and the window.
void releaseWindow() {
    // The open batch is drawn while its context still exists.
    flushBatch();
    if (g_context) {
        // The textures go while the context is still current, before the context is released, so
        // the names are freed in the context that owns them.
        easydrawUnloadAll();
        tUnloadAll(); // glyph textures belong to the same context
        atlasDrop();
        SDL_GL_MakeCurrent(sdlWindow, nullptr);
        SDL_GL_DeleteContext(g_context);
        g_context = nullptr;
    }
    // Forgotten even when there was no context, so no texture name from before can be taken for a
    // live one.
    easydraw_internal_forgetTextures();
    EasyDrawSystem.invalidateGLSettings();
    EasyDrawSystem.enabled_texture2d = 0;
    if (sdlWindow) {
        SDL_DestroyWindow(sdlWindow);
        sdlWindow = nullptr;
    }
}

// Writes the window and OpenGL facts to the debug log once the context is current. Without a
// current context the glGetString calls may return null, which is why each is printed with a "?"
// fallback.
void traceDiagnostics() {
    int w = 0, h = 0;
    SDL_GetWindowSize(sdlWindow, &w, &h);
    Debug("Screen Opened %dx%d Fullscreen:%d Flags:%u\n", w, h, (int)Config.fullscreen,
          (unsigned)SDL_GetWindowFlags(sdlWindow));
    Debug("Platform: %s\n", SDL_GetPlatform());
    const char* vendor = (const char*)glGetString(GL_VENDOR);
    const char* renderer = (const char*)glGetString(GL_RENDERER);
    const char* version = (const char*)glGetString(GL_VERSION);
    Debug("OpenGL vendor: %s\n", vendor ? vendor : "?");
    Debug("OpenGL renderer: %s\n", renderer ? renderer : "?");
    Debug("OpenGL version: %s\n", version ? version : "?");
    int accel = -1;
    SDL_GL_GetAttribute(SDL_GL_ACCELERATED_VISUAL, &accel);
    Debug("Accelerated visual: %d\n", accel);
    Debug("GL_ARB_texture_non_power_of_two: %d\n",
          easydraw_internal_glQueryExtension("GL_ARB_texture_non_power_of_two"));
    Debug("GL_EXT_bgra: %d\n", easydraw_internal_glQueryExtension("GL_EXT_bgra"));
    GLint maxtex = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxtex);
    Debug("Max texture size: %d\n", (int)maxtex);
    const char* driver = SDL_GetCurrentVideoDriver();
    Debug("Video driver: %s\n", driver ? driver : "?");
    Debug("Video drivers: %d, displays: %d, display modes: %d\n", SDL_GetNumVideoDrivers(), SDL_GetNumVideoDisplays(),
          SDL_GetNumDisplayModes(0));
    Debug("CPU count: %d, system RAM: %d MB\n", SDL_GetCPUCount(), SDL_GetSystemRAM());
    if (!Config.logeasydraw) Debug("Disabled log easydraw.\n");
    if (!Config.logfont) Debug("Disabled log font.\n");
}

// Never reset, so callers can see whether the context was made again since they last looked
// (easydrawContextCount).
unsigned int g_contextCount = 0; // OpenGL contexts made so far

// Gives a fresh window its OpenGL context and makes it the live window; on
// failure the window is destroyed and nothing is left behind.
int attachContext(SDL_Window* win, int fullscreen, const char* caller) {
    // The minimum size is set before the context so the window system keeps later resizes at or
    // above it.
    SDL_SetWindowMinimumSize(win, Config.minscreenwidth, Config.minscreenheight);
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
        Log.e("%s could not create the OpenGL context: %s\n", caller, SDL_GetError());
        // The window was never made live, so on failure the previous sdlWindow and g_context stay
        // as they were.
        SDL_DestroyWindow(win);
        return 0;
    }
    sdlWindow = win;
    g_context = ctx;
    g_contextCount++;
    g_windowFullscreen = fullscreen;
    // Drawing follows the window that exists, not the one asked for.
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(win, &dw, &dh);
    // Only a real drawable size overrides the asked size. On a high-DPI display, for example, an
    // asked 1280 x 720 may come back as 2560 x 1440, and Config then takes the latter.
    if (dw > 0 && dh > 0 && (dw != Config.realscreenwidth || dh != Config.realscreenheight)) {
        Debug("%s drawable is %dx%d (asked %dx%d)\n", caller, dw, dh, Config.realscreenwidth, Config.realscreenheight);
        Config.realscreenwidth = dw;
        Config.realscreenheight = dh;
    }
    if (SDL_GL_SetSwapInterval(Config.vsync ? 1 : 0) != 0)
        Debug("Swap interval %d refused: %s\n", (int)Config.vsync, SDL_GetError());
    // A refused swap interval is logged above but not kept as an error for later traces.
    SDL_ClearError();
    return 1;
}

// May change w and h: windowFlags puts in the desktop size for mode 1 and raises both to the
// minimum. Callers read them back as the size actually asked.
SDL_Window* makeWindow(int& w, int& h, int fullscreen, const char* title, const char* caller) {
    Uint32 flags = windowFlags(fullscreen, w, h, caller);
    // A window beyond the desktop cannot be shown whole, and its buffers may
    // be more than the driver can give: it is refused here, not half-made
    // (safe mode takes its 1024 x 768 window whatever the desktop).
    SDL_DisplayMode dm;
    // Only windowed mode is checked; in modes 1 and 2 the size already follows the desktop or the
    // display mode.
    if (fullscreen == 0 && !Config.safemode && SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0 && dm.h > 0 &&
        (w > dm.w || h > dm.h)) {
        Log.w("%s a %dx%d window does not fit the %dx%d desktop\n", caller, w, h, dm.w, dm.h);
        return nullptr;
    }
    SDL_Window* win = SDL_CreateWindow(title, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, w, h, flags);
    if (!win) Debug("Could not create window: %s\n", SDL_GetError());
    return win;
}

// Streaming form of the display-mode filter: feeds one mode, returns 1 when it counts.
struct CModeFilter {
    // The size of the last mode accepted, so only a repeat directly after an accepted mode of the
    // same size is dropped.
    int prevw = -1, prevh = -1;
    int feed(int w, int h, int rr, int bpp, int minw, int minh, int minrr) {
        // A mode counts only with at least 24 bits per pixel and at least the given width, height
        // and refresh rate. For example, 1920x1080@60, 1920x1080@50 and 1280x720@60 with a 60 Hz
        // minimum count 2; 1920x1080@50 fails the rate test.
        if (bpp < 24 || w < minw || h < minh || rr < minrr) return 0;
        if (w == prevw && h == prevh) return 0;
        prevw = w;
        prevh = h;
        return 1;
    }
};

// Runs n modes through the filter: id < 0 counts them, else finds the id-th
// (1, outputs set; -2 past the end, outputs 0). get(i, w, h, rr, bpp) reads
// mode i; when it cannot, the walk stops with -1.
template <class GetMode>
int filterModes(int n, GetMode get, int id, int minw, int minh, int minrr, int& w, int& h, int& rr) {
    // Each walk starts a fresh filter, so counting and looking up by id accept the same modes in
    // the same order, and the ids stay stable between the two.
    CModeFilter f;
    int counted = 0;
    for (int i = 0; i < n; i++) {
        int mw, mh, mrr, bpp;
        // Stops at the first mode that cannot be read, whether counting or looking up.
        if (!get(i, mw, mh, mrr, bpp)) return -1;
        if (!f.feed(mw, mh, mrr, bpp, minw, minh, minrr)) continue;
        if (id >= 0 && counted == id) {
            w = mw;
            h = mh;
            rr = mrr;
            return 1;
        }
        counted++;
    }
    // Reached after the last mode: a count when counting, else the id was beyond the accepted
    // modes.
    if (id < 0) return counted;
    w = h = rr = 0;
    return -2;
}
} // namespace

// Starts as the OpenGL backend; easydrawSetBackend swaps it, which only tests need.
CEasyDrawBackend EasyDrawBackend = GL_BACKEND;

void easydrawSetBackend(const CEasyDrawBackend* backend) {
    // The open batch is flushed through the backend that holds its quads, before the swap.
    flushBatch(); // the batch belongs to the backend that opened it
    // A null backend puts the OpenGL one back.
    EasyDrawBackend = backend ? *backend : GL_BACKEND;
}

int easydrawHasContext() { return hasContext() ? 1 : 0; }

// The renderer's batch follows the backend's run: a texturing change flushes here, and the backend
// then starts a new run for the quad.
void easydrawEmitQuad(const CDrawVertex* corners, int textured) {
    if (g_batchOpen && g_batchTextured != textured) flushBatch();
    g_batchOpen = true;
    g_batchTextured = textured;
    EasyDrawBackend.quad(corners, textured);
}

void easydrawFlush() { flushBatch(); }

int easydrawBatchOpen() { return g_batchOpen ? 1 : 0; }

unsigned int easydrawCreateTexture(int w, int h, const unsigned char* rgba) {
    flushBatch();
    // Linear filtering only when the screen is scaled, so 1:1 drawing keeps sharp texels.
    unsigned int tex = EasyDrawBackend.createTexture(w, h, rgba, Config.screenscale != 1.0f ? 1 : 0);
    // The upload bound the new texture behind the cache's back.
    EasyDrawSystem.invalidateGLSettings();
    return tex;
}

void easydrawUpdateTexture(unsigned int tex, int x, int y, int w, int h, const unsigned char* rgba) {
    // Texture 0 and a backend without updates are ignored before any flush.
    if (tex == 0 || !EasyDrawBackend.updateTexture) return;
    flushBatch();
    EasyDrawBackend.updateTexture(tex, x, y, w, h, rgba);
    EasyDrawSystem.invalidateGLSettings(); // bound behind the cache's back, as above
}

void easydrawDeleteTexture(unsigned int tex) {
    if (tex == 0) return;
    flushBatch();
    EasyDrawBackend.deleteTexture(tex);
    // A deleted name may come back from the next upload; never trust a cached bind of it.
    EasyDrawSystem.invalidateGLSettings();
}

// ---------------------------------------------------------------- state cache

void CEasyDrawSystem::enableTexture2D() {
    // The cache skips the backend when the state is already as asked. The batch is flushed only
    // when the state really changes, since the change would otherwise apply to quads already
    // queued.
    if (enabled_texture2d == 1) return;
    flushBatch();
    EasyDrawBackend.enableTexture2D(1);
    enabled_texture2d = 1;
}

void CEasyDrawSystem::disableTexture2D() {
    if (enabled_texture2d == 0) return;
    flushBatch();
    EasyDrawBackend.enableTexture2D(0);
    enabled_texture2d = 0;
}

void CEasyDrawSystem::bindTexture2D(int tex) {
    // After invalidateGLSettings the cache holds 0, so the next bind of any nonzero name reaches
    // the backend.
    if (tex == bind_texture2d) return;
    flushBatch();
    EasyDrawBackend.bindTexture((unsigned int)tex);
    bind_texture2d = tex;
    cnt_bindtexture++;
}

void CEasyDrawSystem::bindTexture2DTrack(int tex, int tracker) {
    if (tex == bind_texture2d) return;
    flushBatch();
    EasyDrawBackend.bindTexture((unsigned int)tex);
    bind_texture2d = tex;
    cnt_bindtexture++;
    // Trackers 0 to 9 are counted; the bind itself has already happened even for a tracker out of
    // range.
    if (tracker < 0 || tracker > 9) {
        Log.e("easydraw::bindtexture2dtracker invalid tracker id %d\n", tracker);
        return;
    }
    cnt_bindtexturetracker[tracker]++;
}

void CEasyDrawSystem::invalidateGLSettings() { bind_texture2d = 0; }

// Resets the renderer's view of the state and its modes to their defaults, without telling OpenGL.
// easydrawSetup2DMode disables texturing in OpenGL just before calling this, so the two agree
// there.
void CEasyDrawSystem::clear() {
    enabled_texture2d = 0;
    bind_texture2d = 0;
    preloadmode = 1;
    loadautoresizemode = 0;
    glfliporthomode = 1;
    linewidth = 1;
}

void CEasyDrawSystem::newFrame() {
    // Flushed before clear, so queued quads are drawn with the state they were queued under, not
    // the reset one.
    flushBatch(); // the cache forgets what the open batch was drawn with
    clear();
    cnt_bindtexture = 0;
    cnt_drawcall = 0;
    for (int& c : cnt_bindtexturetracker) c = 0;
    atlasNewFrame();
}

void CEasyDrawSystem::setColor(int ar, int ag, int ab, int aa) {
    // Colours are clamped to 0..255 once here, so the drawing functions can cast them straight to
    // bytes.
    r = clampToByte(ar);
    g = clampToByte(ag);
    b = clampToByte(ab);
    a = clampToByte(aa);
}

void CEasyDrawSystem::setColor2(int ar, int ag, int ab, int aa) {
    r2 = clampToByte(ar);
    g2 = clampToByte(ag);
    b2 = clampToByte(ab);
    a2 = clampToByte(aa);
}

void CEasyDrawSystem::setMode(int m, int v) {
    // Mode 0 and anything above 99 are refused, so mode[m] stays inside the table.
    if (m < 1 || m > 99) {
        Log.w("EasyDraw::CDrawSystem(internal)::setMode(%d,%d) Invalid mode\n", m, v);
        return;
    }
    mode[m] = v;
}

// ---------------------------------------------------------------- window

int easydrawInit(int w, int h, int fullscreen, int enableaudio) {
    // Config holds the asked size first; makeWindow and attachContext may replace it with the size
    // actually made.
    Config.realscreenwidth = w;
    Config.realscreenheight = h;
    Config.fullscreen = (int8_t)fullscreen;
    EasyDrawSystem.gldrawpixelsmode = 0;
    if (Config.vsync == 0) Debug("Vsync disabled.\n");

    // A second start (tests, a restart) must not leave the first window behind.
    releaseWindow();

    // Ctrl-C ends a start that waits on the window system, until the window is there.
    CDisplayEndOnSignals endOnSignals;
    // On failure nothing has been made; displaylookFound and displaylookSentence tell the caller
    // why.
    if (!displaylookStartVideo()) return 0; // it tells what it found
    inputWindowSystemStarted();

    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);
    // Drops any error SDL kept from the attribute calls, logging it first.
    traceSdlError("easydrawInit() error: %s");

    float ddpi = 1, hdpi = 1, vdpi = 1;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) != 0) {
        // Normal on virtual displays and some drivers: a notice, not an error.
        Log.i("Get DisplayDPI failed! Assumed 1.00.\n");
        ddpi = hdpi = vdpi = 1.0f;
    } else {
        // SDL gives dots per inch; dividing by 96 gives a factor where 1.0 is a 96 dpi display, so
        // 144 dpi gives 1.5.
        ddpi /= 96.0f;
        hdpi /= 96.0f;
        vdpi /= 96.0f;
    }
    Config.dpi = hdpi;
    Debug("DPI %.2f  (DDPI:%.2f HDPI:%.2f VDPI:%.2f)\n", hdpi, ddpi, hdpi, vdpi);

    SDL_Window* win = makeWindow(w, h, fullscreen, "Unnamed window", "easydrawInit()");
    if (!win) return 0;
    // Written back, because makeWindow may have raised the size or put in the desktop size.
    Config.realscreenwidth = w;
    Config.realscreenheight = h;
    // Textures of any earlier context were forgotten by releaseWindow above.
    if (!attachContext(win, fullscreen, "easydrawInit()")) return 0;
    // Sound starts with the window, never without one; a machine without a
    // sound device still gets its window.
    if (enableaudio && !SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        Debug("easydrawInit() SDL audio could not start: %s\n", SDL_GetError());

    // Sets up the new context's OpenGL state, viewport, title and icon before the first clear.
    easydrawUpdateWindow();
    easydrawClearScreenAndDepthBuffer();

    int rw = 0, rh = 0;
    SDL_GetWindowSize(sdlWindow, &rw, &rh);
    Debug("Window size %dx%d\n", rw, rh);
    // The pending settings start equal to the live ones, so a settings screen sees nothing changed
    // yet.
    Config.newscreenwidth = Config.realscreenwidth;
    Config.newscreenheight = Config.realscreenheight;
    Config.newfullscreen = Config.fullscreen;
    Config.newvsync = Config.vsync;
    Config.newconfinemousetowindow = Config.confinemousetowindow;
    Config.newlowqualitymode = Config.lowqualitymode;

    traceDiagnostics();

    // The load modes are switched off here for the game, after clear set preloading on during
    // start-up.
    EasyDrawSystem.preloadmode = 0;
    EasyDrawSystem.loadautoresizemode = 0;
    Debug("Disable easydrawPreloadMode(0) and easydrawLoadAutoResizeMode(0) (default setting)\n");

    SDL_version compiled, linked;
    SDL_VERSION(&compiled);
    SDL_GetVersion(&linked);
    Debug("SDL compiled %d.%d.%d, linked %d.%d.%d\n", compiled.major, compiled.minor, compiled.patch, linked.major,
          linked.minor, linked.patch);
    // PNG support is asked for after the window; a failure is logged but does not end the start.
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Debug("SDL_image could not initialize! SDL_image Error: %s\n", IMG_GetError());
    SDL_version imgc;
    SDL_IMAGE_VERSION(&imgc);
    const SDL_version* imgl = IMG_Linked_Version();
    Debug("SDL_image compiled %d.%d.%d, linked %d.%d.%d\n", imgc.major, imgc.minor, imgc.patch, imgl->major,
          imgl->minor, imgl->patch);
    traceSdlError("easydrawInit() SDL error: %s\n");
    return 1;
}

// A scaled screen draws on a logical area 0.715 times the real one: a 1920 x 1080 window gives
// about 1372 x 772 units. Any scale other than 1 uses this factor, whatever its value.
void easydraw_internal_logicalSize(int realw, int realh, float scale, int& w, int& h) {
    w = realw;
    h = realh;
    if (scale != 1.0f) {
        w = truncMul(realw, 0.715f);
        h = truncMul(realh, 0.715f);
    }
}

void easydrawUpdateWindow() {
    flushBatch();
    easydraw_internal_logicalSize(Config.realscreenwidth, Config.realscreenheight, Config.screenscale,
                                  Config.screenwidth, Config.screenheight);
    Debug("easydrawUpdateWindow(%dx%d) (scale:%.2f %dx%d)\n", Config.realscreenwidth, Config.realscreenheight,
          Config.screenscale, Config.screenwidth, Config.screenheight);
    // Config.screenwidth and screenheight are updated even without a context, so layout code still
    // sees the logical size.
    if (!hasContext()) return;

    glClearColor(0, 0, 0, 0);
    glDepthFunc(GL_LEQUAL);
    glClearDepth(1.0);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glEnable(GL_LINE_SMOOTH);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glViewport(0, 0, Config.realscreenwidth, Config.realscreenheight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    int rh = Config.realscreenheight > 0 ? Config.realscreenheight : 1;
    // This 3D projection is replaced by easydrawSetup2DMode before 2D drawing; the guard on the
    // height avoids dividing by zero.
    gluPerspective(60.0, (double)Config.realscreenwidth / (double)rh, 1.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);

    // Title, icon and mouse grab are put back on each update, so they also reach a window made
    // again by easydrawChangeResolution.
    SDL_SetWindowTitle(sdlWindow, g_windowTitle);
    SDL_Surface* icon = IMG_Load(WINDOW_ICON);
    if (icon) {
        SDL_SetWindowIcon(sdlWindow, icon);
        SDL_FreeSurface(icon);
    }
    // The mouse is confined only in fullscreen, and only when the player asked for it.
    SDL_SetWindowGrab(sdlWindow, (Config.confinemousetowindow && Config.fullscreen) ? SDL_TRUE : SDL_FALSE);
    traceSdlError("easydrawUpdateWindow() '%s'");
}

void easydrawWindowResized(int w, int h) {
    const int minw = Config.minscreenwidth, minh = Config.minscreenheight;
    // A window made smaller than the minimum is resized back, and the clamped size becomes the
    // drawing size. For example, 700 x 500 with an 800 x 600 minimum becomes 800 x 600.
    if (w < minw || h < minh) {
        Debug("[main] Window of %dx%d is below the smallest supported size; set to %dx%d\n", w, h, w < minw ? minw : w,
              h < minh ? minh : h);
        if (w < minw) w = minw;
        if (h < minh) h = minh;
        if (sdlWindow) SDL_SetWindowSize(sdlWindow, w, h);
    }
    Config.realscreenwidth = w;
    Config.realscreenheight = h;
    easydrawUpdateWindow();
}

void easydrawSetWindowTitle(const char* title) {
    // Only stored; it reaches the window at the next easydrawUpdateWindow.
    snprintf(g_windowTitle, sizeof g_windowTitle, "%s", title ? title : "");
}

int easydrawChangeResolution(int w, int h) {
    flushBatch();
    Debug("Change resolution %d x %d\n", w, h);
    if (!hasContext()) {
        Log.e("easydrawChangeResolution() no window to change.\n");
        return 0;
    }
    int oldw = Config.realscreenwidth, oldh = Config.realscreenheight;
    // The mode of the live window, not Config.fullscreen, is what a failure falls back to.
    int oldmode = g_windowFullscreen;
    int mode = Config.fullscreen;
    int nw = w, nh = h;

    // The new window is made before the old one goes, so a refusal leaves
    // the game with the window it had.
    SDL_Window* win = makeWindow(nw, nh, mode, "Unnamed(res.changed) window", "easydrawChangeResolution()");
    // A refused window leaves the old window and context as they were; only the fullscreen setting
    // is put back.
    if (!win) {
        SDL_ClearError();
        Config.fullscreen = (int8_t)oldmode;
        return 0;
    }
    // The old context and every texture in it go before the new context is attached, so textures
    // must be loaded again afterwards.
    releaseWindow();
    Config.realscreenwidth = nw;
    Config.realscreenheight = nh;
    if (!attachContext(win, mode, "easydrawChangeResolution()")) {
        // Give the player back a window of the mode and size that worked before.
        Config.fullscreen = (int8_t)oldmode;
        int rw = oldw, rh = oldh;
        SDL_Window* back = makeWindow(rw, rh, oldmode, "Unnamed window", "easydrawChangeResolution()");
        // Nothing is left to draw in, so the game is asked to quit through SDL's event queue, not
        // ended on the spot.
        if (!back || !attachContext(back, oldmode, "easydrawChangeResolution()")) {
            Log.fe("easydrawChangeResolution() no window could be restored. Quit App requested.\n");
            SDL_Event quit;
            SDL_zero(quit);
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            return 0;
        }
        Config.realscreenwidth = rw;
        Config.realscreenheight = rh;
        easydrawUpdateWindow();
        // The old window is back, but the change itself failed, so 0 is still returned.
        return 0;
    }
    easydrawUpdateWindow();
    // Relative mouse mode is switched off and on again so it takes hold on the new window.
    if (SDL_GetRelativeMouseMode()) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_SetRelativeMouseMode(SDL_TRUE);
    }
    traceSdlError("easydrawChangeResolution() '%s'\n");
    return 1;
}

int easydraw_internal_filterVideoModes(const int* modes, int nmodes, int id, int minw, int minh, int minrefreshrate,
                                       int& w, int& h, int& refreshrate) {
    // Each mode is four ints in a row (width, height, refresh rate, bits per pixel), so mode i
    // starts at modes[4 * i].
    auto get = [modes](int i, int& mw, int& mh, int& mrr, int& bpp) {
        const int* m = modes + i * 4;
        mw = m[0];
        mh = m[1];
        mrr = m[2];
        bpp = m[3];
        return true;
    };
    return filterModes(nmodes, get, id, minw, minh, minrefreshrate, w, h, refreshrate);
}

namespace {
int walkDisplayModes(int id, int minw, int minh, int minrr, int& w, int& h, int& rr, const char* errorline) {
    int n = SDL_GetNumDisplayModes(0);
    // A negative count means SDL could not list display 0's modes; -1 is returned, as for an
    // unreadable mode.
    if (n < 0) {
        Log.e(errorline, SDL_GetError());
        return -1;
    }
    auto get = [errorline](int i, int& mw, int& mh, int& mrr, int& bpp) {
        SDL_DisplayMode m;
        if (SDL_GetDisplayMode(0, i, &m) != 0) {
            Log.e(errorline, SDL_GetError());
            return false;
        }
        mw = m.w;
        mh = m.h;
        mrr = m.refresh_rate;
        // SDL_BITSPERPIXEL takes the depth from the pixel format, so formats below 24 bits are
        // dropped by the filter.
        bpp = (int)SDL_BITSPERPIXEL(m.format);
        return true;
    };
    return filterModes(n, get, id, minw, minh, minrr, w, h, rr);
}
} // namespace

int easydrawCountCompatibleVideoModes(int minw, int minh, int minrefreshrate) {
    int w, h, rr;
    return walkDisplayModes(-1, minw, minh, minrefreshrate, w, h, rr,
                            "easydrawCountCompatibleVideoModes : SDL_GetDisplayMode failed: %s\n");
}

int easydrawGetCompatibleVideoMode(int id, int minw, int minh, int minrefreshrate, int& w, int& h, int& refreshrate) {
    w = h = refreshrate = 0;
    // A negative id would mean counting in filterModes, so it is refused here as past the end.
    if (id < 0) return -2;
    return walkDisplayModes(id, minw, minh, minrefreshrate, w, h, refreshrate,
                            "easydrawGetCompatibleVideoMode : SDL_GetDisplayMode failed: %s\n");
}

void easydrawSetup2DMode() {
    flushBatch();
    if (hasContext()) {
        GLint vp[4];
        glGetIntegerv(GL_VIEWPORT, vp);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // The projection is one unit per pixel of the viewport, so it follows the real size, not
        // the logical one.
        glOrtho(0, vp[2], 0, vp[3], -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // The 0.375 shift moves integer coordinates onto pixel centres, so lines and edges fall on
        // whole pixels.
        glTranslatef(0.375f, 0.375f, 0);
        // The flip about x and the shift by the height put 0,0 at the top left with y going down.
        // The scale then maps logical units back to real pixels; with 0.715 for the logical size,
        // 1.4 gives about the real size again.
        glRotatef(180, 1, 0, 0);
        glTranslatef(0, -(float)Config.realscreenheight, 0);
        glScalef(Config.screenscale, Config.screenscale, Config.screenscale);
        glColor4ub(255, 255, 255, 255);
        glLineWidth((float)EasyDrawSystem.linewidth);
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_FOG);
        glDisable(GL_LIGHTING);
        glDisable(GL_INDEX_LOGIC_OP);
        glDisable(GL_STENCIL_TEST);
        glDisable(GL_TEXTURE_1D);
        glDisable(GL_TEXTURE_2D);
    }
    // Texturing was just disabled in OpenGL, so the cache's reset to 0 matches it.
    EasyDrawSystem.clear();
}

void easydrawNewFrame() { EasyDrawSystem.newFrame(); }

void easydrawSwapBuffers() {
    flushBatch();
    // The frame's last quads are drawn before the swap shows it.
    if (hasContext()) SDL_GL_SwapWindow(sdlWindow);
}

void easydrawClearScreenAndDepthBuffer() {
    flushBatch();
    if (hasContext()) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void easydrawQuit() {
    // Releases the window and context before SDL_image shuts down.
    releaseWindow();
    IMG_Quit();
    traceSdlError("%s");
}

void easydrawBeginDirectOpenGLMode() {
    flushBatch();
    // Goes through the cache so OpenGL and the cache agree that texturing is off for the caller's
    // own OpenGL.
    EasyDrawSystem.disableTexture2D();
    if (hasContext()) glColor4ub(255, 255, 255, 255);
}

void easydrawEndDirectOpenGLMode() {
    flushBatch();
    if (hasContext()) {
        glDisable(GL_TEXTURE_2D);
        glColor4ub(255, 255, 255, 255);
        glLineWidth((float)EasyDrawSystem.linewidth);
    }
    // The caller's OpenGL may have bound and enabled anything, so the cache assumes nothing
    // afterwards.
    EasyDrawSystem.enabled_texture2d = 0;
    EasyDrawSystem.invalidateGLSettings();
}

void easydrawPreloadMode(int mode) { EasyDrawSystem.preloadmode = (char)mode; }
void easydrawLoadAutoResizeMode(int mode) { EasyDrawSystem.loadautoresizemode = (char)mode; }

int easydrawSwitchFullscreen() {
    flushBatch();
    if (sdlWindow) {
        if (Config.fullscreen == 0) {
            // Switches between windowed mode and exclusive fullscreen (2) only; Config.fullscreen
            // changes only when SDL accepts the switch.
            if (SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN) == 0) Config.fullscreen = 2;
        } else {
            if (SDL_SetWindowFullscreen(sdlWindow, 0) == 0) Config.fullscreen = 0;
        }
        g_windowFullscreen = Config.fullscreen;
    }
    Log.w("easydrawSwitchFullscreen is obsolete! Use not recommended (does not support FULLSCREEN_DESKTOP for "
          "example).\n");
    // Returns 0 whatever the switch did.
    return 0;
}

int easydraw_internal_glQueryExtension(const char* extName) {
    flushBatch();
    // A name with a space could match across two entries of the list, so it is refused.
    if (!hasContext() || !extName || !extName[0] || strchr(extName, ' ')) return 0;
    const char* all = (const char*)glGetString(GL_EXTENSIONS);
    if (!all) return 0;
    size_t n = strlen(extName);
    const char* p = all;
    while ((p = strstr(p, extName)) != nullptr) {
        // Only a whole entry counts: "GL_EXT_bgra" inside a longer name fails endok, since the
        // next character is neither a space nor the end.
        bool startok = (p == all) || p[-1] == ' ';
        bool endok = p[n] == ' ' || p[n] == '\0';
        if (startok && endok) return 1;
        // The search goes on past a partial match, since the same text may later stand as a whole
        // entry.
        p += n;
    }
    return 0;
}

// ---------------------------------------------------------------- colours and modes

void gSetColor(int r, int g, int b) { EasyDrawSystem.setColor(r, g, b, 255); }
void gSetColor(int r, int g, int b, int a) { EasyDrawSystem.setColor(r, g, b, a); }
void gSetColor(const char* s) {
    colorSelect(s);
    // colorSelect picks the named colour; its parts are masked to 0..255 before being stored.
    EasyDrawSystem.setColor(colorGetR() & 0xFF, colorGetG() & 0xFF, colorGetB() & 0xFF, 255);
}

void gSetSecondaryColor(int r, int g, int b) { EasyDrawSystem.setColor2(r, g, b, 255); }
void gSetSecondaryColor(int r, int g, int b, int a) { EasyDrawSystem.setColor2(r, g, b, a); }
void gSetSecondaryColor(const char* s) {
    colorSelect(s);
    EasyDrawSystem.setColor2(colorGetR() & 0xFF, colorGetG() & 0xFF, colorGetB() & 0xFF, 255);
}

void gSetMode(int mode, int v) {
    EasyDrawSystem.setMode(mode, v); // refuses (and logs) modes outside 1..99
    // The other modes only shape the quads still to come; the clip is OpenGL state.
    if (mode == GRAPHICSMODE_CLIPPING) flushBatch();
    if (mode == GRAPHICSMODE_CLIPPING && hasContext()) {
        // Values other than 0 and 1 are stored but leave the scissor test as it was.
        if (v == 1) glEnable(GL_SCISSOR_TEST);
        if (v == 0) glDisable(GL_SCISSOR_TEST);
    }
}

int gGetVariable(int param, int subparam) {
    switch (param) {
    case GRAPHICS_COUNTBINDTEXTURE:
        if (subparam == 0) return EasyDrawSystem.cnt_bindtexture;
        // Subparam 0 is the total bind count; 1 to 9 are trackers, and tracker 0 is counted but
        // not readable here.
        if (subparam >= 1 && subparam <= 9) return EasyDrawSystem.cnt_bindtexturetracker[subparam];
        return -1;
    case GRAPHICS_COUNTDRAWCALLS: return EasyDrawSystem.cnt_drawcall;
    case GRAPHICS_CURRENTCOLOR_R: return EasyDrawSystem.r;
    case GRAPHICS_CURRENTCOLOR_G: return EasyDrawSystem.g;
    case GRAPHICS_CURRENTCOLOR_B: return EasyDrawSystem.b;
    case GRAPHICS_CURRENTCOLOR_A: return EasyDrawSystem.a;
    // An unknown request is logged and reads as 0; an unknown subparam of the bind count reads as
    // -1.
    default: Log.e("gGetVariable: invalid command (%d)\n", param); return 0;
    }
}

// ---------------------------------------------------------------- primitives

namespace {
// Untextured vertices get u and v of 0. Colours are cast straight to bytes, so callers pass
// 0..255.
inline void setVertex(CDrawVertex& v, int x, int y, int r, int g, int b, int a) {
    v.x = (float)x;
    v.y = (float)y;
    v.u = 0;
    v.v = 0;
    v.r = (unsigned char)r;
    v.g = (unsigned char)g;
    v.b = (unsigned char)b;
    v.a = (unsigned char)a;
}
} // namespace

void gFillRect(int x, int y, int w, int h, int r, int g, int b, int a) {
    EasyDrawSystem.disableTexture2D();
    const CEasyDrawSystem& s = EasyDrawSystem;
    CDrawVertex c[4];
    // With the gradient mode on, the edge at y + h takes the secondary colour and the edge at y
    // takes the given one, so the fill blends between them across its height.
    if (s.mode[GRAPHICSMODE_GRADIENTHORIZONTAL]) {
        setVertex(c[0], x, y + h, s.r2, s.g2, s.b2, s.a2);
        setVertex(c[1], x + w, y + h, s.r2, s.g2, s.b2, s.a2);
    } else {
        setVertex(c[0], x, y + h, r, g, b, a);
        setVertex(c[1], x + w, y + h, r, g, b, a);
    }
    setVertex(c[2], x + w, y, r, g, b, a);
    setVertex(c[3], x, y, r, g, b, a);
    easydrawEmitQuad(c, 0);
    // Recorded only while a recording is on, at the position and size the caller passed.
    if (drawRecordOn()) drawRecordAdd(DRAWN_FILL, x, y, w, h, nullptr, 0);
}

void gFillRect(int x, int y, int w, int h) {
    const CEasyDrawSystem& s = EasyDrawSystem;
    gFillRect(x, y, w, h, s.r, s.g, s.b, s.a);
}

void gRect(int x, int y, int w, int h, int r, int g, int b, int a) {
    // Four fills one pixel thick, so the corners are drawn twice. For example, gRect(0, 0, 10, 5)
    // fills rows 0 and 4 and columns 0 and 9.
    gFillRect(x, y, w, 1, r, g, b, a);
    gFillRect(x, y + h - 1, w, 1, r, g, b, a);
    gFillRect(x, y, 1, h, r, g, b, a);
    gFillRect(x + w - 1, y, 1, h, r, g, b, a);
}

void gRect(int x, int y, int w, int h) {
    const CEasyDrawSystem& s = EasyDrawSystem;
    gRect(x, y, w, h, s.r, s.g, s.b, s.a);
}

void gSetLineWidth(int width) {
    flushBatch();
    // The width is kept in the cache, where easydrawSetup2DMode and easydrawEndDirectOpenGLMode
    // restore it.
    EasyDrawSystem.linewidth = width;
    if (hasContext()) glLineWidth((float)width);
}

// Unlike gSetLineWidth, the cache keeps its width, so the next 2D set-up goes back to it.
void gSetLineWidthF(float width) {
    flushBatch();
    if (hasContext()) glLineWidth(width);
}

void gSetLineStipple(int factor, int pattern) {
    flushBatch();
    if (!hasContext()) return;
    // A pattern of 0 turns stippling off; a factor below 1 is raised to 1.
    if (pattern == 0) {
        glDisable(GL_LINE_STIPPLE);
        return;
    }
    glLineStipple(factor < 1 ? 1 : factor, (GLushort)pattern);
    glEnable(GL_LINE_STIPPLE);
}

void gLines(const CDrawVertex* ends, int count) {
    if (!ends || count < 2) return;
    EasyDrawSystem.disableTexture2D();
    // Lines go straight to OpenGL, so queued quads are drawn first to keep the drawing order.
    flushBatch();
    if (EasyDrawBackend.lines) {
        EasyDrawBackend.lines(ends, count);
        return;
    }
    // A backend without a lines entry gets one call per pair; an odd last end is dropped, as in
    // glLinesImpl.
    for (int i = 0; i + 1 < count; i += 2) EasyDrawBackend.line(ends + i);
}

void gSetBlending(int on) {
    flushBatch();
    if (!hasContext()) return;
    if (on)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
}

unsigned int easydrawContextCount() { return g_contextCount; }

int easydrawIsTexture(unsigned int tex) {
    flushBatch();
    // glIsTexture is asked only with a context and a nonzero name.
    return hasContext() && tex != 0 && glIsTexture(tex) ? 1 : 0;
}

int easydrawCopyScreenToTexture(unsigned int& tex, int& texw, int& texh) {
    flushBatch();
    const int rw = Config.realscreenwidth, rh = Config.realscreenheight;
    if (!hasContext() || rw <= 0 || rh <= 0) return 0;
    auto pot = [](int v) {
        int p = 1;
        while (p < v) p <<= 1;
        return p;
    };
    GLuint t = tex;
    // The texture is made again when there is none, when the name is no longer a texture, or when
    // it is smaller than the screen. For example, 1366 x 768 gives 2048 x 1024.
    if (!t || !glIsTexture(t) || texw < rw || texh < rh) {
        if (t && glIsTexture(t)) glDeleteTextures(1, &t);
        t = 0;
        texw = pot(rw);
        texh = pot(rh);
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // Storage only, with no pixels; the copy below fills the part the screen covers.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, texw, texh, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glBindTexture(GL_TEXTURE_2D, t);
    }
    tex = t;
    // Copies the real screen size into the texture's corner. Rows come bottom first, as OpenGL
    // reads the framebuffer.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, rw, rh);
    EasyDrawSystem.invalidateGLSettings(); // bound behind the cache's back
    // 1 only when OpenGL reported no error, including any left pending before this call.
    return glGetError() == GL_NO_ERROR ? 1 : 0;
}

void gLine(int sx, int sy, int ex, int ey) {
    EasyDrawSystem.disableTexture2D();
    const CEasyDrawSystem& s = EasyDrawSystem;
    CDrawVertex e[2];
    setVertex(e[0], sx, sy, s.r, s.g, s.b, s.a);
    // In multicolour mode the line blends from the primary colour at its start to the secondary at
    // its end.
    if (s.mode[GRAPHICSMODE_MULTICOLORLINE])
        setVertex(e[1], ex, ey, s.r2, s.g2, s.b2, s.a2);
    else
        setVertex(e[1], ex, ey, s.r, s.g, s.b, s.a);
    flushBatch();
    EasyDrawBackend.line(e);
}

void easydraw_internal_clipBox(int sx, int sy, int w, int h, int out[4]) {
    // The scissor works in real pixels, so logical coordinates are scaled up by 1.4, close to the
    // inverse of 0.715, whenever the screen is scaled.
    if (Config.screenscale != 1.0f) {
        sx = truncMul(sx, 1.4f);
        sy = truncMul(sy, 1.4f);
        w = truncMul(w, 1.4f);
        h = truncMul(h, 1.4f);
    }
    out[0] = sx;
    // OpenGL counts scissor rows from the bottom. For example, with a 768-high screen, sy 100 and
    // h 50 give 768 - 100 - 50 = 618.
    out[1] = Config.realscreenheight - sy - h;
    out[2] = w;
    out[3] = h;
}

void gClipping(int sx, int sy, int w, int h) {
    flushBatch();
    int box[4];
    easydraw_internal_clipBox(sx, sy, w, h, box);
    // Negative sizes are raised to 0, which clips everything.
    if (hasContext()) glScissor(box[0], box[1], box[2] < 0 ? 0 : box[2], box[3] < 0 ? 0 : box[3]);
}

int gTakeScreenshot(const char* filename) {
    flushBatch();
    if (!filename || !hasContext()) {
        Log.e("gTakeScreenshot: no window to read.\n");
        return 0;
    }
    int w = Config.realscreenwidth, h = Config.realscreenheight;
    // An empty screen writes nothing and returns 0.
    if (w <= 0 || h <= 0) return 0;
    size_t size = (size_t)w * (size_t)h * 4;
    unsigned char* raw = (unsigned char*)malloc(size);
    unsigned char* out = (unsigned char*)malloc(size);
    if (!raw || !out) {
        free(raw);
        free(out);
        Log.e("gTakeScreenshot: out of memory.\n");
        return 0;
    }
    // Reads the back buffer, so the screenshot holds the frame being drawn, before the swap shows
    // it.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw);
    for (int y = 0; y < h; y++) {
        // OpenGL rows run bottom to top, so rows are taken in reverse. Red and blue are swapped
        // for the surface format below.
        const unsigned char* src = raw + (size_t)(h - 1 - y) * w * 4;
        unsigned char* dst = out + (size_t)y * w * 4;
        for (int x = 0; x < w; x++) {
            dst[x * 4 + 0] = src[x * 4 + 2];
            dst[x * 4 + 1] = src[x * 4 + 1];
            dst[x * 4 + 2] = src[x * 4 + 0];
            dst[x * 4 + 3] = src[x * 4 + 3];
        }
    }
    int ok = 0;
    // Blue, green, red, alpha in memory under the default 32-bit masks, which
    // have no alpha: SDL writes the frame as a plain 24-bit file.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(out, w, h, 32, w * 4, SDL_PIXELFORMAT_RGB888);
    SDL_RWops* rw = SDL_RWFromFile(filename, "wb");
    if (surf && rw) {
        // SDL_SaveBMP_RW closes rw itself when its last argument is 1, so the pointer is dropped
        // here and not closed a second time below.
        ok = SDL_SaveBMP_RW(surf, rw, 1) == 0 ? 1 : 0;
        rw = nullptr;
    }
    if (rw) SDL_RWclose(rw);
    if (!ok) Log.e("gTakeScreenshot: could not write '%s': %s\n", filename, SDL_GetError());
    if (surf) SDL_FreeSurface(surf);
    free(raw);
    free(out);
    return ok;
}
