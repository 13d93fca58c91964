// The input the layers under the top window did not get, held for it.
#include "interface/inputowner.h"

#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/input.h"
#include "interface/page.h"

#include <vector>

namespace {
int g_top = INPUTLAYER_SCREEN;
int g_held = 0;
int g_button = 0, g_clicked = 0, g_wheel = 0, g_key = 0;
std::vector<CTypedKey> g_typed;

void hold() {
    if (g_held) return;
    g_button = MOUSEBUTTON;
    g_clicked = MOUSECLICKED;
    g_wheel = MOUSEWHEEL;
    g_key = SIMPLEKEY;
    g_typed.swap(TYPEDKEYS);
    TYPEDKEYS.clear();
    MOUSEBUTTON = MOUSECLICKED = MOUSEWHEEL = SIMPLEKEY = 0;
    interfaceInputTextHold(1);
    // Buttons under the window still show the hover but cannot be pressed.
    GUI.setFreezeMode(1);
    g_held = 1;
}

void release() {
    if (!g_held) return;
    MOUSEBUTTON = g_button;
    MOUSECLICKED = g_clicked;
    MOUSEWHEEL = g_wheel;
    SIMPLEKEY = g_key;
    TYPEDKEYS.swap(g_typed);
    g_typed.clear();
    interfaceInputTextHold(0);
    GUI.setFreezeMode(0);
    g_held = 0;
}
} // namespace

void inputownerFrameBegin() {
    release();
    g_top = INPUTLAYER_SCREEN;
    // A window that froze its buttons for the frame it opened in (the click
    // that opened it selects nothing) froze that frame only.
    GUI.setFreezeMode(0);
}

void inputownerClaim(int layer) {
    if (layer <= g_top) return;
    g_top = layer;
    hold();
}

void inputownerEnter(int layer) {
    if (layer != g_top || !g_held) return;
    release();
    // The hints of the screen under the window are not the window's.
    internal_invalidateAllTooltips();
}

int inputownerTop() { return g_top; }
int inputownerHeld() { return g_held; }

void inputownerFrameEnd() { inputownerReset(); }

void inputownerReset() {
    release();
    g_top = INPUTLAYER_SCREEN;
}
