// Input globals, the held-key table and the window-to-logical mouse factor.
#include "engine/input.h"

#include "engine/numeric.h"

#include <SDL2/SDL.h>

int MOUSEX = 0, MOUSEY = 0;
int LASTMOUSEX = 0, LASTMOUSEY = 0;
int MOUSEBUTTON = 0;
int MOUSECLICKED = 0;
int MOUSECLICKEDSTARTX = 0, MOUSECLICKEDSTARTY = 0;
int MOUSEWHEEL = 0;
int MOUSE_FOCUS = 0;
int SIMPLEKEY = 0;
unsigned int SIMPLEKEYTICK = 0;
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
bool g_serverOffsetKnown = false;
unsigned int g_serverOffset = 0; // readTick - serverMs at the least gap seen, modulo 2^32
} // namespace

unsigned int inputServerEventTick(unsigned int serverMs, unsigned int readTick) {
    const unsigned int gap = readTick - serverMs;
    if (!g_serverOffsetKnown || (int)(gap - g_serverOffset) < 0) g_serverOffset = gap;
    g_serverOffsetKnown = true;
    return serverMs + g_serverOffset;
}

void inputReset() {
    g_serverOffsetKnown = false;
    g_serverOffset = 0;
    MOUSEX = MOUSEY = LASTMOUSEX = LASTMOUSEY = 0;
    MOUSEBUTTON = MOUSECLICKED = 0;
    MOUSECLICKEDSTARTX = MOUSECLICKEDSTARTY = 0;
    MOUSEWHEEL = MOUSE_FOCUS = 0;
    SIMPLEKEY = SIMPLERAWKEY = SIMPLEKEYMOD = 0;
    SIMPLEKEYTICK = 0;
    TYPEDKEYS.clear();
    EngineKeyboard.keystatus.clear();
}
