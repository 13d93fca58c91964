// Input globals, the held-key table and the window-to-logical mouse factor.
#include "engine/input.h"

#include "engine/engine.h"
#include "engine/numeric.h"
#include "engine/syswmtime.h"

#include <SDL2/SDL.h>

#include <cstring>

int MOUSEX = 0, MOUSEY = 0;
int LASTMOUSEX = 0, LASTMOUSEY = 0;
int MOUSEBUTTON = 0;
int MOUSECLICKED = 0;
int MOUSECLICKEDSTARTX = 0, MOUSECLICKEDSTARTY = 0;
int MOUSEWHEEL = 0;
int MOUSE_FOCUS = 0;
int SIMPLEKEY = 0;
int SIMPLERAWKEY = 0;
int SIMPLEKEYMOD = 0;
std::vector<CTypedKey> TYPEDKEYS;

CENGINEKEY EngineKeyboard;

namespace {
CENGINEKEY::CKeyStatus& keyRecord(std::vector<CENGINEKEY::CKeyStatus>& table, int key) {
    for (auto& k : table)
        if (k.key == key) return k;
    CENGINEKEY::CKeyStatus k;
    k.key = key;
    table.push_back(k);
    return table.back();
}
} // namespace

void CENGINEKEY::setKey(int key) { keyRecord(keystatus, key).status = 1; }
void CENGINEKEY::unsetKey(int key, unsigned int tick) {
    CKeyStatus& k = keyRecord(keystatus, key);
    k.status = 0;
    k.letGoAt = tick;
}

int CENGINEKEY::checkKey(int key) {
    for (const auto& k : keystatus)
        if (k.key == key) return k.status;
    return 0;
}

unsigned int CENGINEKEY::letGoAt(int key) {
    for (const auto& k : keystatus)
        if (k.key == key) return k.letGoAt;
    return 0;
}

int checkKey(int key) { return EngineKeyboard.checkKey(key); }

void inputAddTypedText(const char* utf8) {
    const unsigned char* p = (const unsigned char*)(utf8 ? utf8 : "");
    const unsigned int BAD = 0xFFFD;
    while (*p) {
        unsigned int c = *p++;
        int more = 0;
        if ((c & 0xE0) == 0xC0) {
            c &= 0x1F;
            more = 1;
        } else if ((c & 0xF0) == 0xE0) {
            c &= 0x0F;
            more = 2;
        } else if ((c & 0xF8) == 0xF0) {
            c &= 0x07;
            more = 3;
        } else if (c >= 0x80) {
            c = BAD; // a continuation byte without its lead, or no UTF-8 lead at all
        }
        for (; more > 0; more--) {
            if ((*p & 0xC0) != 0x80) {
                c = BAD; // cut short: the next byte starts a character of its own
                break;
            }
            c = (c << 6) | (*p++ & 0x3F);
        }
        CTypedKey k;
        k.ch = c ? c : BAD;
        TYPEDKEYS.push_back(k);
    }
}

void inputStartTextInput() {
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

float inputMouseFactor(float screenscale) {
    // Tested in this order, the last match wins.
    float f = 1.0f;
    if (screenscale == 1.25f) f = 0.8f;
    if ((double)screenscale >= 1.39) f = 0.715f;
    if (screenscale == 2.0f) f = 0.5f;
    return f;
}

// The factor is the single-precision 0.715, just below 0.715: 1000 gives 714.
int inputScaleMouse(int windowpos, float screenscale) { return truncMul(windowpos, inputMouseFactor(screenscale)); }

namespace {
unsigned int g_simpleKeyTick = 0; // when the key-down of g_simpleKey arrived
int g_simpleKey = 0;

// The clocks' offset is the least gap seen in the current span of
// OFFSET_SPAN_MS and the one before it: at most two spans old, so a drift
// of 500 ppm moves it by 5 ms at most, whichever way it goes.
const unsigned int OFFSET_SPAN_MS = 5000;
struct COffsetSpan {
    bool seen = false;
    unsigned int start = 0; // the read tick it began at
    unsigned int least = 0; // readTick - serverMs, modulo 2^32
};
COffsetSpan g_span, g_spanBefore;

bool lessGap(unsigned int a, unsigned int b) { return (int)(a - b) < 0; }

// What the last window-system event said of the event SDL made of it.
bool g_keyDated = false;         // it was a key's, dated:
unsigned int g_keyTick = 0;      // the tick it happened at
bool g_lastDatedRelease = false; // the queue's last event is a key release dated so

void forgetDating() {
    g_span = g_spanBefore = COffsetSpan();
    g_keyDated = g_lastDatedRelease = false;
}
} // namespace

void inputSetSimpleKey(int key, unsigned int tick) {
    SIMPLEKEY = g_simpleKey = key;
    g_simpleKeyTick = tick;
}

unsigned int inputSimpleKeyTick() { return SIMPLEKEY == g_simpleKey ? g_simpleKeyTick : engineClockTicks(); }

unsigned int inputServerEventTick(unsigned int serverMs, unsigned int readTick) {
    const unsigned int gap = readTick - serverMs;
    if (!g_span.seen || readTick - g_span.start >= OFFSET_SPAN_MS) {
        // A span a whole span older than this one says nothing any more.
        g_spanBefore = g_span.seen && readTick - g_span.start < 2 * OFFSET_SPAN_MS ? g_span : COffsetSpan();
        g_span.seen = true;
        g_span.start = readTick;
        g_span.least = gap;
    } else if (lessGap(gap, g_span.least)) {
        g_span.least = gap;
    }
    const unsigned int offset =
        g_spanBefore.seen && lessGap(g_spanBefore.least, g_span.least) ? g_spanBefore.least : g_span.least;
    return serverMs + offset;
}

void inputTakeEvent(std::vector<SDL_Event>& queue, const SDL_Event& e) {
    if (e.type == SDL_SYSWMEVENT) {
        // Events another client sent carry whatever time it chose: not taken.
        g_keyDated = false;
        unsigned int serverMs = 0;
        int isKey = 0;
        if (!syswmInputTime(e, &serverMs, &isKey)) return;
        g_keyTick = inputServerEventTick(serverMs, e.syswm.timestamp);
        g_keyDated = isKey != 0;
        return;
    }
    SDL_Event taken = e;
    const bool key = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP;
    const bool dated = key && g_keyDated;
    if (dated) taken.key.timestamp = g_keyTick;
    g_keyDated = false;
    if (queue.empty()) g_lastDatedRelease = false;
    // No hand lets go and presses again within the same millisecond.
    const SDL_Event* last = queue.empty() ? nullptr : &queue.back();
    if (dated && taken.type == SDL_KEYDOWN && g_lastDatedRelease && last->key.keysym.sym == taken.key.keysym.sym &&
        last->key.timestamp == taken.key.timestamp) {
        taken.key.repeat = 1;
        queue.back() = taken;
        g_lastDatedRelease = false;
        return;
    }
    queue.push_back(taken);
    g_lastDatedRelease = dated && taken.type == SDL_KEYUP;
}

void inputWindowSystemStarted() {
    forgetDating();
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver && strcmp(driver, "x11") == 0) SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void inputReset() {
    forgetDating();
    inputSetSimpleKey(0, 0);
    MOUSEX = MOUSEY = LASTMOUSEX = LASTMOUSEY = 0;
    MOUSEBUTTON = MOUSECLICKED = 0;
    MOUSECLICKEDSTARTX = MOUSECLICKEDSTARTY = 0;
    MOUSEWHEEL = MOUSE_FOCUS = 0;
    SIMPLEKEY = SIMPLERAWKEY = SIMPLEKEYMOD = 0;
    TYPEDKEYS.clear();
    EngineKeyboard.keystatus.clear();
}
