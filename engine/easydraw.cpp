// The 2D renderer: window and OpenGL context life cycle, per-frame 2D set-up,
// the state cache, colours, modes, fills, outlines, lines, scissor clip and
// screenshot, and the batching of quads into open glBegin/glEnd runs. Every
// OpenGL call is guarded by the context check (a failed start-up leaves
// every drawing call harmless) and comes after the open batch is closed.
#include "engine/easydraw.h"

#include "engine/atlas.h"
#include "engine/drawrecord.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "engine/text.h"

#include <GL/glu.h>
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_opengl.h>

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

CEasyDrawSystem EasyDrawSystem;
SDL_Window* sdlWindow = nullptr;

namespace {
char g_windowTitle[256] = "";
SDL_GLContext g_context = nullptr;
int g_windowFullscreen = 0; // the mode the live window was made with
const char* WINDOW_ICON = "data/images/system/icon.png";

bool hasContext() { return g_context != nullptr && sdlWindow != nullptr; }

// ---- OpenGL backend ----
// The quads of the open run, kept in client-side arrays and sent with one
// glDrawArrays when the run ends: one call per run instead of several per
// vertex, which is most of what a software renderer's command intake costs.
struct CGlVertex {
    float x, y, u, v;
    unsigned char r, g, b, a;
};
std::vector<CGlVertex> g_glRun;
int g_glRunTextured = 0;
// Quads after which the driver is told to start drawing what it has: a
// software renderer then rasterises one part of the frame while the next
// part is still being sent, instead of all of it at the swap.
const int GL_QUADS_PER_SUBMIT = 8192;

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
        EasyDrawSystem.cnt_drawcall++;
        if (g_glRunTextured) glDisableClientState(GL_TEXTURE_COORD_ARRAY);
        glDisableClientState(GL_COLOR_ARRAY);
        glDisableClientState(GL_VERTEX_ARRAY);
        // Immediate-mode callers after us get white, as after glColor(1,1,1,1).
        glColor4ub(255, 255, 255, 255);
    }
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
    glTexImage2D(GL_TEXTURE_2D, 0, 4, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return tex;
}

void glUpdateTextureImpl(unsigned int tex, int x, int y, int w, int h, const unsigned char* rgba) {
    glEndQuads();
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

void glQuadImpl(const CDrawVertex* c, int textured) {
    if (!hasContext()) return;
    if (!g_glRun.empty() && (g_glRunTextured != textured || (int)g_glRun.size() >= 4 * GL_QUADS_PER_SUBMIT)) {
        const bool full = g_glRunTextured == textured;
        glSendRun();
        if (full) glFlush();
    }
    g_glRunTextured = textured;
    for (int i = 0; i < 4; i++) g_glRun.push_back({c[i].x, c[i].y, c[i].u, c[i].v, c[i].r, c[i].g, c[i].b, c[i].a});
}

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

const CEasyDrawBackend GL_BACKEND = {glCreateTextureImpl, glDeleteTextureImpl, glBindTextureImpl,
                                     glEnableTextureImpl, glQuadImpl,          glLineImpl,
                                     glUpdateTextureImpl, glEndQuads,          glLinesImpl};

// The renderer's view of the batch: open since the first quad after the
// last flush, with the texturing state of its quads.
bool g_batchOpen = false;
int g_batchTextured = 0;

inline void flushBatch() {
    if (!g_batchOpen) return;
    g_batchOpen = false;
    if (EasyDrawBackend.flush) EasyDrawBackend.flush();
}

void traceSdlError(const char* format) {
    const char* err = SDL_GetError();
    if (err && err[0]) Debug(format, err);
    SDL_ClearError();
}

// Window flags for a window mode; mode 1 replaces w, h by the desktop size.
// A size of 0 never reaches the window system: the request, then the minimum
// size, stand in for an unreadable desktop mode.
Uint32 windowFlags(int fullscreen, int& w, int& h, const char* caller) {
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
    flushBatch();
    if (g_context) {
        easydrawUnloadAll();
        tUnloadAll(); // glyph textures belong to the same context
        atlasDrop();
        SDL_GL_MakeCurrent(sdlWindow, nullptr);
        SDL_GL_DeleteContext(g_context);
        g_context = nullptr;
    }
    easydraw_internal_forgetTextures();
    EasyDrawSystem.invalidateGLSettings();
    EasyDrawSystem.enabled_texture2d = 0;
    if (sdlWindow) {
        SDL_DestroyWindow(sdlWindow);
        sdlWindow = nullptr;
    }
}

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

unsigned int g_contextCount = 0; // OpenGL contexts made so far

// Gives a fresh window its OpenGL context and makes it the live window; on
// failure the window is destroyed and nothing is left behind.
int attachContext(SDL_Window* win, int fullscreen, const char* caller) {
    SDL_SetWindowMinimumSize(win, Config.minscreenwidth, Config.minscreenheight);
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
        Log.e("%s could not create the OpenGL context: %s\n", caller, SDL_GetError());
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
    if (dw > 0 && dh > 0 && (dw != Config.realscreenwidth || dh != Config.realscreenheight)) {
        Debug("%s drawable is %dx%d (asked %dx%d)\n", caller, dw, dh, Config.realscreenwidth, Config.realscreenheight);
        Config.realscreenwidth = dw;
        Config.realscreenheight = dh;
    }
    if (SDL_GL_SetSwapInterval(Config.vsync ? 1 : 0) != 0)
        Debug("Swap interval %d refused: %s\n", (int)Config.vsync, SDL_GetError());
    SDL_ClearError();
    return 1;
}

SDL_Window* makeWindow(int& w, int& h, int fullscreen, const char* title, const char* caller) {
    Uint32 flags = windowFlags(fullscreen, w, h, caller);
    // A window beyond the desktop cannot be shown whole, and its buffers may
    // be more than the driver can give: it is refused here, not half-made
    // (safe mode takes its 1024 x 768 window whatever the desktop).
    SDL_DisplayMode dm;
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
    int prevw = -1, prevh = -1;
    int feed(int w, int h, int rr, int bpp, int minw, int minh, int minrr) {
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
    CModeFilter f;
    int counted = 0;
    for (int i = 0; i < n; i++) {
        int mw, mh, mrr, bpp;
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
    if (id < 0) return counted;
    w = h = rr = 0;
    return -2;
}
} // namespace

CEasyDrawBackend EasyDrawBackend = GL_BACKEND;

void easydrawSetBackend(const CEasyDrawBackend* backend) {
    flushBatch(); // the batch belongs to the backend that opened it
    EasyDrawBackend = backend ? *backend : GL_BACKEND;
}

int easydrawHasContext() { return hasContext() ? 1 : 0; }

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
    unsigned int tex = EasyDrawBackend.createTexture(w, h, rgba, Config.screenscale != 1.0f ? 1 : 0);
    // The upload bound the new texture behind the cache's back.
    EasyDrawSystem.invalidateGLSettings();
    return tex;
}

void easydrawUpdateTexture(unsigned int tex, int x, int y, int w, int h, const unsigned char* rgba) {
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
    if (tracker < 0 || tracker > 9) {
        Log.e("easydraw::bindtexture2dtracker invalid tracker id %d\n", tracker);
        return;
    }
    cnt_bindtexturetracker[tracker]++;
}

void CEasyDrawSystem::invalidateGLSettings() { bind_texture2d = 0; }

void CEasyDrawSystem::clear() {
    enabled_texture2d = 0;
    bind_texture2d = 0;
    preloadmode = 1;
    loadautoresizemode = 0;
    glfliporthomode = 1;
    linewidth = 1;
}

void CEasyDrawSystem::newFrame() {
    flushBatch(); // the cache forgets what the open batch was drawn with
    clear();
    cnt_bindtexture = 0;
    cnt_drawcall = 0;
    for (int& c : cnt_bindtexturetracker) c = 0;
    atlasNewFrame();
}

void CEasyDrawSystem::setColor(int ar, int ag, int ab, int aa) {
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
    if (m < 1 || m > 99) {
        Log.w("EasyDraw::CDrawSystem(internal)::setMode(%d,%d) Invalid mode\n", m, v);
        return;
    }
    mode[m] = v;
}

// ---------------------------------------------------------------- window

namespace {
int g_noDisplay = EASYDRAW_DISPLAY_USABLE;
std::string g_displayReason;
const Uint32 DISPLAY_RETRY_PAUSE_MS = 50;
// A look at the display made when the whole wait is over still gives the
// server this long: an answer on its way is not taken for silence.
const long long DISPLAY_LOOK_LEAST_MS = 200;
// An X server resets when its last client leaves and drops the connections
// that arrive meanwhile: a connection of SDL's that came in that moment fails
// though the server answers the look a moment later. The drivers are tried
// this many times in all while the server answers; then what was found is
// told.
const int DISPLAY_ANSWERED_TRIES = 3;
const char* const MIT_COOKIE = "MIT-MAGIC-COOKIE-1";
const char* const XDM_AUTHORIZATION = "XDM-AUTHORIZATION-1";

long long monotonicMs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (long long)now.tv_sec * 1000 + now.tv_nsec / 1000000;
}

int videoDriverAskedFor() {
    const char* asked = getenv("SDL_VIDEODRIVER");
    return asked && asked[0];
}

int absolutePath(const char* path) { return path && path[0] == '/'; }

// The SDL video drivers worth trying for a window a player sees. Those that
// draw where nobody sees it are not: SDL falls back to one where no display
// answers, and the game would run unseen and without end. Nor is Wayland
// when its library has no folder to find a compositor in: it says so on the
// terminal each time it is asked.
int driverMayShow(const char* driver) {
    if (!driver) return 0;
    for (const char* none : {"offscreen", "dummy", "evdev"})
        if (strcmp(driver, none) == 0) return 0;
    if (strcmp(driver, "wayland") == 0)
        return getenv("WAYLAND_SOCKET") || absolutePath(getenv("WAYLAND_DISPLAY")) ||
               absolutePath(getenv("XDG_RUNTIME_DIR"));
    return 1;
}

// What the X server of a display on this machine made of the game's look.
enum CXAnswer {
    X_ABSENT,   // nothing listens there (or the display is not one of this machine)
    X_STALE,    // a socket file nobody listens on: what a server that crashed leaves
    X_MAY_PASS, // busy, dropped the look unanswered or kept silent: it may take the game in a moment
    X_REFUSES,  // answered with a refusal: asking again changes nothing
    X_ANSWERED, // answered, and not with a refusal
};

struct CXLook {
    CXAnswer answer = X_ABSENT;
    std::string seen;         // for the log: what the server did, or its refusal's reason
    std::string sent;         // the credentials the look sent
    std::string librarySends; // the kind the X client library sends ("" none)
};

// Reads up to `size` bytes of a server's answer until `deadline`: fewer when
// it closes the connection, or stays silent (`silent` set).
int readUpTo(int fd, unsigned char* bytes, size_t size, long long deadline, bool& silent) {
    size_t got = 0;
    silent = false;
    while (got < size) {
        const long long left = deadline - monotonicMs();
        pollfd p = {fd, POLLIN, 0};
        const int ready = poll(&p, 1, left > 0 ? (int)left : 0);
        if (ready < 0 && errno == EINTR) continue;
        if (ready == 0) silent = true;
        if (ready <= 0) break;
        const ssize_t n = read(fd, bytes + got, size - got);
        if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (n <= 0) break;
        got += (size_t)n;
    }
    return (int)got;
}

std::string authorityFile() {
    if (const char* file = getenv("XAUTHORITY")) return file;
    if (const char* home = getenv("HOME")) return std::string(home) + "/.Xauthority";
    return "";
}

// Asks the X server listening on the connected socket `fd` to take a client
// of local display `number`, as the X client library does (its byte order
// and, where it can, its credentials), and tells what it answered by
// `deadline`.
CXLook xSetupAnswer(int fd, int number, long long deadline) {
    CXLook look;
    char host[256] = "";
    gethostname(host, sizeof host - 1);
    std::string cookie;
    look.librarySends = easydraw_internal_xAuthority(authorityFile().c_str(), host, number, cookie);
    const std::string kind = MIT_COOKIE;
    look.sent = cookie.empty() ? "no credentials" : kind;
    auto pad = [](std::string s) { return s.append((4 - s.size() % 4) % 4, '\0'); };
    // The byte order mark, then protocol 11.0 and the two credential
    // lengths in that (this machine's) order; the server answers in it too.
    const uint16_t one = 1;
    unsigned char head[12] = {(unsigned char)(*(const unsigned char*)&one == 1 ? 'l' : 'B'), 0};
    const uint16_t fields[5] = {11, 0, (uint16_t)(cookie.empty() ? 0 : kind.size()), (uint16_t)cookie.size(), 0};
    memcpy(head + 2, fields, sizeof fields);
    std::string request((const char*)head, sizeof head);
    if (!cookie.empty()) request += pad(kind) + pad(cookie);
    look.answer = X_MAY_PASS;
    if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != (ssize_t)request.size()) {
        look.seen = "it closed the connection before taking the request";
        return look;
    }
    // Failed (0) and Authenticate (2) refuse; Success (1) takes the client.
    unsigned char answer[8 + 1024];
    bool silent = false;
    if (readUpTo(fd, answer, 8, deadline, silent) < 8) {
        look.seen = silent ? "it did not answer" : "it closed the connection unanswered";
        return look;
    }
    if (answer[0] != 0 && answer[0] != 2) {
        look.answer = X_ANSWERED;
        look.seen = answer[0] == 1 ? "Success" : "an answer no X server gives";
        return look;
    }
    // The reason follows in 4-byte units; a Failed answer also gives its
    // exact length.
    uint16_t units = 0;
    memcpy(&units, answer + 6, sizeof units);
    size_t length = (size_t)units * 4 < sizeof answer - 8 ? (size_t)units * 4 : sizeof answer - 8;
    length = (size_t)readUpTo(fd, answer + 8, length, deadline, silent);
    if (answer[0] == 0 && answer[1] < length) length = answer[1];
    look.answer = X_REFUSES;
    look.seen.assign((const char*)answer + 8, length);
    while (!look.seen.empty() && (look.seen.back() == '\0' || look.seen.back() == '\n')) look.seen.pop_back();
    return look;
}

// What the X server of `display` (DISPLAY's value) answers a client, when
// the display is one of this machine, by `deadline`. The socket tried first
// is the abstract one Linux servers open, then the file. A display of
// another host gives X_ABSENT without waiting on the network.
CXLook xDisplayLook(const char* display, long long deadline) {
    CXLook look;
    if (!display) return look;
    if (strncmp(display, "unix:", 5) == 0) display += 4;
    if (display[0] != ':' || display[1] < '0' || display[1] > '9') return look;
    const int number = atoi(display + 1);
    char path[64];
    snprintf(path, sizeof path, "/tmp/.X11-unix/X%d", number);
    const size_t length = strlen(path);
    for (int abstract = 1; abstract >= 0; abstract--) {
        sockaddr_un address;
        memset(&address, 0, sizeof address);
        address.sun_family = AF_UNIX;
        memcpy(address.sun_path + abstract, path, length); // abstract: a leading 0 byte
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0) return look;
        const int connected =
            connect(fd, (sockaddr*)&address, (socklen_t)(offsetof(sockaddr_un, sun_path) + abstract + length));
        const int err = errno;
        if (connected == 0) look = xSetupAnswer(fd, number, deadline);
        close(fd);
        if (connected == 0) return look;
        if (err == EAGAIN) {
            look.answer = X_MAY_PASS;
            look.seen = "its queue of new connections is full";
            return look;
        }
        // An abstract socket nobody opened refuses as well: only the file's
        // refusal tells of a socket left behind.
        if (!abstract && err == ECONNREFUSED) {
            look.answer = X_STALE;
            look.seen = std::string("nobody listens on its socket file ") + path;
            return look;
        }
    }
    return look;
}

// While on, what the process writes on stderr goes to a file of its own
// instead; end() puts stderr back and gives what was written.
class CStderrCapture {
public:
    explicit CStderrCapture(bool on) {
        if (!on || !(file_ = tmpfile())) return;
        fflush(stderr);
        saved_ = fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (saved_ < 0 || dup2(fileno(file_), 2) < 0) end();
    }
    ~CStderrCapture() { end(); }
    CStderrCapture(const CStderrCapture&) = delete;
    CStderrCapture& operator=(const CStderrCapture&) = delete;
    std::string end() {
        std::string written;
        if (saved_ >= 0) {
            fflush(stderr);
            dup2(saved_, 2);
            close(saved_);
            saved_ = -1;
            char bytes[1024];
            rewind(file_);
            written.assign(bytes, fread(bytes, 1, sizeof bytes, file_));
        }
        if (file_) fclose(file_);
        file_ = nullptr;
        return written;
    }

private:
    FILE* file_ = nullptr;
    int saved_ = -1;
};

// Starts SDL's video on `driver` alone, whatever SDL_VIDEODRIVER holds (an
// empty one is as good as none). 0 with the reason in `why` when it does
// not start, or starts on a driver that shows no window. Every SDL 2 takes
// its driver from the environment variable, so it names the driver for this
// start only and is then put back as it was: unset stays unset, and a driver
// named later (a restart, a test) is the one SDL takes. (A hint set over the
// environment could not be taken back before SDL 2.24.)
int startVideoDriver(const char* driver, std::string& why) {
    const char* before = getenv("SDL_VIDEODRIVER");
    const bool wasSet = before != nullptr;
    const std::string was = wasSet ? before : "";
    setenv("SDL_VIDEODRIVER", driver, 1);
    const int started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (wasSet)
        setenv("SDL_VIDEODRIVER", was.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    if (!started) {
        why = SDL_GetError();
        return 0;
    }
    const char* current = SDL_GetCurrentVideoDriver();
    if (driverMayShow(current)) return 1;
    why = std::string("started as ") + (current ? current : "?") + ", which shows no window";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}

// Tells logs.txt what the local X server was found doing when no driver
// started, and keeps it for the sentence the player reads.
void tellLook(const CXLook& look, const char* display, int tries, long long waited) {
    const std::string shown = logPrintable(display ? display : "");
    // Said when the look could not send what the X client library sends.
    const std::string note = look.librarySends == XDM_AUTHORIZATION
                                 ? std::string(" (the look sent ") + look.sent + "; the X client library sends the " +
                                       "authority file's " + XDM_AUTHORIZATION + " entry, which the look cannot make)"
                                 : "";
    switch (look.answer) {
    case X_ABSENT: g_noDisplay = EASYDRAW_DISPLAY_NONE; break;
    case X_STALE:
        g_noDisplay = EASYDRAW_DISPLAY_STALE;
        Log.e("easydrawInit() the display \"%s\" has no X server: %s, left by one that is gone.\n", shown.c_str(),
              look.seen.c_str());
        break;
    case X_MAY_PASS:
        g_noDisplay = EASYDRAW_DISPLAY_SILENT;
        Log.e("easydrawInit() the X server of \"%s\" did not take the game in %lld ms (tries: %d): %s.\n",
              shown.c_str(), waited, tries, look.seen.c_str());
        break;
    case X_REFUSES:
        g_noDisplay = EASYDRAW_DISPLAY_REFUSES;
        Log.e("easydrawInit() the X server of \"%s\" refuses the game%s: %s\n", shown.c_str(), note.c_str(),
              logPrintable(look.seen).c_str());
        break;
    case X_ANSWERED:
        g_noDisplay = EASYDRAW_DISPLAY_ANSWERED;
        Log.e("easydrawInit() the X server of \"%s\" answered the game's look with %s%s, yet no video driver "
              "started (tries: %d): %s\n",
              shown.c_str(), look.seen.c_str(), note.c_str(), tries, g_displayReason.c_str());
        break;
    }
}

// Starts SDL's video. SDL_VIDEODRIVER, when set, names the driver and SDL
// keeps to it (tests and benchmarks ask for off-screen ones). Otherwise the
// drivers that may show a window are tried in SDL's order; when none starts,
// a look at the local X server named by DISPLAY tells what is there. Only a
// server that may take the game in a moment (busy, restarting) has the
// drivers tried again, until EASYDRAW_DISPLAY_WAIT_MS have passed since the
// first try: one wait for the whole start. A server that answers the look
// gets DISPLAY_ANSWERED_TRIES in all, for the reset it may have just ended.
// The X client library tells the terminal a refusal's reason on the first
// try alone; what it says on a later one goes to logs.txt.
int startVideo() {
    g_displayReason.clear();
    if (videoDriverAskedFor()) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return 1;
        Debug("easydrawInit() SDL_Init failed: %s\n", SDL_GetError());
        g_noDisplay = EASYDRAW_DISPLAY_NONE;
        return 0;
    }
    const char* display = getenv("DISPLAY");
    const long long start = monotonicMs(), deadline = start + EASYDRAW_DISPLAY_WAIT_MS;
    std::string tried, x11Why;
    CXLook look;
    int tries = 0, answered = 0;
    std::string saidBefore; // what the last try told stderr, logged again only when it changes
    for (;;) {
        tried.clear();
        x11Why.clear();
        CStderrCapture again(++tries > 1);
        int started = 0;
        for (int i = 0; i < SDL_GetNumVideoDrivers() && !started; i++) {
            const char* driver = SDL_GetVideoDriver(i);
            if (!driverMayShow(driver)) continue;
            std::string why;
            started = startVideoDriver(driver, why);
            if (strcmp(driver, "x11") == 0) x11Why = why;
            tried += (tried.empty() ? "" : "; ") + std::string(driver) + ": " + why;
        }
        std::string said = again.end();
        while (!said.empty() && said.back() == '\n') said.pop_back();
        if (!said.empty() && said != saidBefore)
            Log.w("easydrawInit() told on try %d: %s\n", tries, logPrintable(said).c_str());
        saidBefore = said;
        if (started) return 1;
        const long long now = monotonicMs();
        look = xDisplayLook(display, deadline > now + DISPLAY_LOOK_LEAST_MS ? deadline : now + DISPLAY_LOOK_LEAST_MS);
        const bool mayPass =
            look.answer == X_MAY_PASS || (look.answer == X_ANSWERED && ++answered < DISPLAY_ANSWERED_TRIES);
        if (!mayPass || monotonicMs() + DISPLAY_RETRY_PAUSE_MS >= deadline) break;
        SDL_Delay(DISPLAY_RETRY_PAUSE_MS);
    }
    SDL_ClearError(); // each driver's reason is told by the lines below
    g_displayReason = logPrintable(x11Why.empty() ? tried : x11Why);
    tellLook(look, display, tries, monotonicMs() - start);
    Log.e("easydrawInit() no display: no video driver that shows a window could start (tried: %s).\n",
          tried.empty() ? "none" : logPrintable(tried).c_str());
    return 0;
}
} // namespace

std::string easydraw_internal_xAuthority(const char* path, const char* host, int number, std::string& cookie) {
    cookie.clear();
    FILE* f = path && path[0] ? fopen(path, "rb") : nullptr;
    if (!f) return "";
    const std::string display = std::to_string(number);
    // The kinds the library sends, the one it prefers first.
    const char* const kinds[] = {XDM_AUTHORIZATION, MIT_COOKIE};
    int best = 2; // none yet
    while (best > 0 || cookie.empty()) {
        unsigned char family[2];
        std::string field[4]; // address, display number, kind, data
        bool whole = fread(family, 1, 2, f) == 2;
        for (std::string& s : field) {
            unsigned char length[2];
            whole = whole && fread(length, 1, 2, f) == 2;
            if (!whole) break;
            s.resize((size_t)(length[0] << 8 | length[1]));
            whole = s.empty() || fread(&s[0], 1, s.size(), f) == s.size();
        }
        if (!whole) break;
        const int kind = family[0] << 8 | family[1];
        const bool thisHost = kind == 65535 || (kind == 256 && field[0] == host); // any host; local
        if (!thisHost || !(field[1].empty() || field[1] == display)) continue;
        for (int k = 0; k < best; k++)
            if (field[2] == kinds[k]) best = k;
        if (field[2] == MIT_COOKIE && cookie.empty()) cookie = field[3];
    }
    fclose(f);
    return best < 2 ? kinds[best] : "";
}

int easydrawFoundNoDisplay() { return g_noDisplay; }

const char* easydrawDisplayReason() { return g_displayReason.c_str(); }

int easydrawInit(int w, int h, int fullscreen, int enableaudio) {
    g_noDisplay = EASYDRAW_DISPLAY_USABLE;
    Config.realscreenwidth = w;
    Config.realscreenheight = h;
    Config.fullscreen = (int8_t)fullscreen;
    EasyDrawSystem.gldrawpixelsmode = 0;
    if (Config.vsync == 0) Debug("Vsync disabled.\n");

    // A second start (tests, a restart) must not leave the first window behind.
    releaseWindow();

    if (!SDL_WasInit(SDL_INIT_VIDEO) && !startVideo()) return 0; // startVideo tells what it found

    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);
    traceSdlError("easydrawInit() error: %s");

    float ddpi = 1, hdpi = 1, vdpi = 1;
    if (SDL_GetDisplayDPI(0, &ddpi, &hdpi, &vdpi) != 0) {
        // Normal on virtual displays and some drivers: a notice, not an error.
        Log.i("Get DisplayDPI failed! Assumed 1.00.\n");
        ddpi = hdpi = vdpi = 1.0f;
    } else {
        ddpi /= 96.0f;
        hdpi /= 96.0f;
        vdpi /= 96.0f;
    }
    Config.dpi = hdpi;
    Debug("DPI %.2f  (DDPI:%.2f HDPI:%.2f VDPI:%.2f)\n", hdpi, ddpi, hdpi, vdpi);

    SDL_Window* win = makeWindow(w, h, fullscreen, "Unnamed window", "easydrawInit()");
    if (!win) return 0;
    Config.realscreenwidth = w;
    Config.realscreenheight = h;
    // Textures of any earlier context were forgotten by releaseWindow above.
    if (!attachContext(win, fullscreen, "easydrawInit()")) return 0;
    // Sound starts with the window, never without one; a machine without a
    // sound device still gets its window.
    if (enableaudio && !SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        Debug("easydrawInit() SDL audio could not start: %s\n", SDL_GetError());

    easydrawUpdateWindow();
    easydrawClearScreenAndDepthBuffer();

    int rw = 0, rh = 0;
    SDL_GetWindowSize(sdlWindow, &rw, &rh);
    Debug("Window size %dx%d\n", rw, rh);
    Config.newscreenwidth = Config.realscreenwidth;
    Config.newscreenheight = Config.realscreenheight;
    Config.newfullscreen = Config.fullscreen;
    Config.newvsync = Config.vsync;
    Config.newconfinemousetowindow = Config.confinemousetowindow;
    Config.newlowqualitymode = Config.lowqualitymode;

    traceDiagnostics();

    EasyDrawSystem.preloadmode = 0;
    EasyDrawSystem.loadautoresizemode = 0;
    Debug("Disable easydrawPreloadMode(0) and easydrawLoadAutoResizeMode(0) (default setting)\n");

    SDL_version compiled, linked;
    SDL_VERSION(&compiled);
    SDL_GetVersion(&linked);
    Debug("SDL compiled %d.%d.%d, linked %d.%d.%d\n", compiled.major, compiled.minor, compiled.patch, linked.major,
          linked.minor, linked.patch);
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
    gluPerspective(60.0, (double)Config.realscreenwidth / (double)rh, 1.0, 1024.0);
    glMatrixMode(GL_MODELVIEW);

    SDL_SetWindowTitle(sdlWindow, g_windowTitle);
    SDL_Surface* icon = IMG_Load(WINDOW_ICON);
    if (icon) {
        SDL_SetWindowIcon(sdlWindow, icon);
        SDL_FreeSurface(icon);
    }
    SDL_SetWindowGrab(sdlWindow, (Config.confinemousetowindow && Config.fullscreen) ? SDL_TRUE : SDL_FALSE);
    traceSdlError("easydrawUpdateWindow() '%s'");
}

void easydrawWindowResized(int w, int h) {
    const int minw = Config.minscreenwidth, minh = Config.minscreenheight;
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
    int oldmode = g_windowFullscreen;
    int mode = Config.fullscreen;
    int nw = w, nh = h;

    // The new window is made before the old one goes, so a refusal leaves
    // the game with the window it had.
    SDL_Window* win = makeWindow(nw, nh, mode, "Unnamed(res.changed) window", "easydrawChangeResolution()");
    if (!win) {
        SDL_ClearError();
        Config.fullscreen = (int8_t)oldmode;
        return 0;
    }
    releaseWindow();
    Config.realscreenwidth = nw;
    Config.realscreenheight = nh;
    if (!attachContext(win, mode, "easydrawChangeResolution()")) {
        // Give the player back a window of the mode and size that worked before.
        Config.fullscreen = (int8_t)oldmode;
        int rw = oldw, rh = oldh;
        SDL_Window* back = makeWindow(rw, rh, oldmode, "Unnamed window", "easydrawChangeResolution()");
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
        return 0;
    }
    easydrawUpdateWindow();
    if (SDL_GetRelativeMouseMode()) {
        SDL_SetRelativeMouseMode(SDL_FALSE);
        SDL_SetRelativeMouseMode(SDL_TRUE);
    }
    traceSdlError("easydrawChangeResolution() '%s'\n");
    return 1;
}

int easydraw_internal_filterVideoModes(const int* modes, int nmodes, int id, int minw, int minh, int minrefreshrate,
                                       int& w, int& h, int& refreshrate) {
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
        glOrtho(0, vp[2], 0, vp[3], -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0.375f, 0.375f, 0);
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
    EasyDrawSystem.clear();
}

void easydrawNewFrame() { EasyDrawSystem.newFrame(); }

void easydrawSwapBuffers() {
    flushBatch();
    if (hasContext()) SDL_GL_SwapWindow(sdlWindow);
}

void easydrawClearScreenAndDepthBuffer() {
    flushBatch();
    if (hasContext()) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void easydrawQuit() {
    releaseWindow();
    IMG_Quit();
    traceSdlError("%s");
}

void easydrawBeginDirectOpenGLMode() {
    flushBatch();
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
    EasyDrawSystem.enabled_texture2d = 0;
    EasyDrawSystem.invalidateGLSettings();
}

void easydrawPreloadMode(int mode) { EasyDrawSystem.preloadmode = (char)mode; }
void easydrawLoadAutoResizeMode(int mode) { EasyDrawSystem.loadautoresizemode = (char)mode; }

int easydrawSwitchFullscreen() {
    flushBatch();
    if (sdlWindow) {
        if (Config.fullscreen == 0) {
            if (SDL_SetWindowFullscreen(sdlWindow, SDL_WINDOW_FULLSCREEN) == 0) Config.fullscreen = 2;
        } else {
            if (SDL_SetWindowFullscreen(sdlWindow, 0) == 0) Config.fullscreen = 0;
        }
        g_windowFullscreen = Config.fullscreen;
    }
    Log.w("easydrawSwitchFullscreen is obsolete! Use not recommended (does not support FULLSCREEN_DESKTOP for "
          "example).\n");
    return 0;
}

int easydraw_internal_glQueryExtension(const char* extName) {
    flushBatch();
    if (!hasContext() || !extName || !extName[0] || strchr(extName, ' ')) return 0;
    const char* all = (const char*)glGetString(GL_EXTENSIONS);
    if (!all) return 0;
    size_t n = strlen(extName);
    const char* p = all;
    while ((p = strstr(p, extName)) != nullptr) {
        bool startok = (p == all) || p[-1] == ' ';
        bool endok = p[n] == ' ' || p[n] == '\0';
        if (startok && endok) return 1;
        p += n;
    }
    return 0;
}

// ---------------------------------------------------------------- colours and modes

void gSetColor(int r, int g, int b) { EasyDrawSystem.setColor(r, g, b, 255); }
void gSetColor(int r, int g, int b, int a) { EasyDrawSystem.setColor(r, g, b, a); }
void gSetColor(const char* s) {
    colorSelect(s);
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
        if (v == 1) glEnable(GL_SCISSOR_TEST);
        if (v == 0) glDisable(GL_SCISSOR_TEST);
    }
}

int gGetVariable(int param, int subparam) {
    switch (param) {
    case GRAPHICS_COUNTBINDTEXTURE:
        if (subparam == 0) return EasyDrawSystem.cnt_bindtexture;
        if (subparam >= 1 && subparam <= 9) return EasyDrawSystem.cnt_bindtexturetracker[subparam];
        return -1;
    case GRAPHICS_COUNTDRAWCALLS: return EasyDrawSystem.cnt_drawcall;
    case GRAPHICS_CURRENTCOLOR_R: return EasyDrawSystem.r;
    case GRAPHICS_CURRENTCOLOR_G: return EasyDrawSystem.g;
    case GRAPHICS_CURRENTCOLOR_B: return EasyDrawSystem.b;
    case GRAPHICS_CURRENTCOLOR_A: return EasyDrawSystem.a;
    default: Log.e("gGetVariable: invalid command (%d)\n", param); return 0;
    }
}

// ---------------------------------------------------------------- primitives

namespace {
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
    if (drawRecordOn()) drawRecordAdd(DRAWN_FILL, x, y, w, h, nullptr, 0);
}

void gFillRect(int x, int y, int w, int h) {
    const CEasyDrawSystem& s = EasyDrawSystem;
    gFillRect(x, y, w, h, s.r, s.g, s.b, s.a);
}

void gRect(int x, int y, int w, int h, int r, int g, int b, int a) {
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
    EasyDrawSystem.linewidth = width;
    if (hasContext()) glLineWidth((float)width);
}

void gSetLineWidthF(float width) {
    flushBatch();
    if (hasContext()) glLineWidth(width);
}

void gSetLineStipple(int factor, int pattern) {
    flushBatch();
    if (!hasContext()) return;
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
    flushBatch();
    if (EasyDrawBackend.lines) {
        EasyDrawBackend.lines(ends, count);
        return;
    }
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
    if (!t || !glIsTexture(t) || texw < rw || texh < rh) {
        if (t && glIsTexture(t)) glDeleteTextures(1, &t);
        t = 0;
        texw = pot(rw);
        texh = pot(rh);
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, texw, texh, 0, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glBindTexture(GL_TEXTURE_2D, t);
    }
    tex = t;
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, rw, rh);
    EasyDrawSystem.invalidateGLSettings(); // bound behind the cache's back
    return glGetError() == GL_NO_ERROR ? 1 : 0;
}

void gLine(int sx, int sy, int ex, int ey) {
    EasyDrawSystem.disableTexture2D();
    const CEasyDrawSystem& s = EasyDrawSystem;
    CDrawVertex e[2];
    setVertex(e[0], sx, sy, s.r, s.g, s.b, s.a);
    if (s.mode[GRAPHICSMODE_MULTICOLORLINE])
        setVertex(e[1], ex, ey, s.r2, s.g2, s.b2, s.a2);
    else
        setVertex(e[1], ex, ey, s.r, s.g, s.b, s.a);
    flushBatch();
    EasyDrawBackend.line(e);
}

void easydraw_internal_clipBox(int sx, int sy, int w, int h, int out[4]) {
    if (Config.screenscale != 1.0f) {
        sx = truncMul(sx, 1.4f);
        sy = truncMul(sy, 1.4f);
        w = truncMul(w, 1.4f);
        h = truncMul(h, 1.4f);
    }
    out[0] = sx;
    out[1] = Config.realscreenheight - sy - h;
    out[2] = w;
    out[3] = h;
}

void gClipping(int sx, int sy, int w, int h) {
    flushBatch();
    int box[4];
    easydraw_internal_clipBox(sx, sy, w, h, box);
    if (hasContext()) glScissor(box[0], box[1], box[2] < 0 ? 0 : box[2], box[3] < 0 ? 0 : box[3]);
}

int gTakeScreenshot(const char* filename) {
    flushBatch();
    if (!filename || !hasContext()) {
        Log.e("gTakeScreenshot: no window to read.\n");
        return 0;
    }
    int w = Config.realscreenwidth, h = Config.realscreenheight;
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
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw);
    for (int y = 0; y < h; y++) {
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
