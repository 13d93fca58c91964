// The page a front-end stand-in shows: its title, a line saying the page is
// not built yet, and a way back, so every menu entry is safe.
#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "model/globals.h"

#include <SDL2/SDL_keycode.h>

int frontendPlaceholderPage(const char* title) {
    const int sw = Config.screenwidth, sh = Config.screenheight;
    const int w = 560, h = 230;
    const int sx = (sw - w) / 2, sy = (sh - h) / 2;
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(sx, sy, sx + w, sy + h);
    GUI.drawLayoutExtrude(sx + 6, sy + 6, sx + w - 6, sy + 52);
    GUI.drawLayoutFill(sx + 6, sy + 58, sx + w - 6, sy + h - 6, 0.8f);

    tSetShadowMode(1);
    tSetShadowColor(0, 0, 0);
    tSetColor(235, 235, 235);
    tSetFontSize(24);
    tSetPosition(sx + (w - tStrlen(title)) / 2, sy + 16);
    tPrint("%s", title);
    tSetFontSize(16);
    tSetShadowMode(0);
    tSetColor(210, 215, 225);
    const char* msg = "This page is not built yet.";
    tSetPosition(sx + (w - tStrlen(msg)) / 2, sy + 100);
    tPrint("%s", msg);
    tSetColor(255, 255, 255);

    tSetFontSize(20);
    GUI.addButton(1, sx + (w - 200) / 2, sy + h - 62, 200, 40, "Back");
    tSetFontSize(16);
    if (!GUI.checkEvent(1) && SIMPLEKEY != SDLK_BACKSPACE) return 0;
    // The menu comes back within this frame; its buttons must not take
    // the same click.
    MOUSECLICKED = 0;
    return 1;
}
