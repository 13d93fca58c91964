// The in-game frame, the confirmation box and the end-of-frame reset.
// Minimal versions until the in-game interface arrives: the game page only
// says so and leads back to the main menu.
#include "interface/interface.h"

#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/main.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/tooltip.h"
#include "model/globals.h"

#include <SDL2/SDL_keycode.h>

void runGame() {
    const int sw = Config.screenwidth, sh = Config.screenheight;
    gFillRect(0, 0, sw, sh, 6, 10, 20, 255);
    const int w = 520, h = 200;
    const int sx = (sw - w) / 2, sy = (sh - h) / 2;
    GUI.drawLayoutBackground(sx, sy, sx + w, sy + h);
    GUI.drawLayoutExtrude(sx + 8, sy + 8, sx + w - 8, sy + 48);
    tSetShadowMode(1);
    tSetShadowColor(0, 0, 0);
    tSetColor(230, 230, 230);
    tSetFontSize(20);
    tSetPosition(sx + (w - tStrlen("Game")) / 2, sy + 17);
    tPrint("Game");
    tSetFontSize(16);
    const char* msg = "The game screen is not available yet.";
    tSetPosition(sx + (w - tStrlen(msg)) / 2, sy + 80);
    tPrint("%s", msg);
    GUI.addButton(1, sx + (w - 200) / 2, sy + h - 60, 200, 36, "Main Menu");
    if (GUI.checkEvent(1) || SIMPLEKEY == SDLK_ESCAPE) {
        MM_MODE = 1;
        MAIN_MODE = 3;
        MAINMODE_JUSTCHANGED = 1;
    }
    interfaceReset();
}

void runConfirmationBox() {
    if (CB_MODE != 1) return;
    const int sw = Config.screenwidth, sh = Config.screenheight;
    gFillRect(0, 0, sw, sh, 0, 0, 0, 120);
    const int w = 460, h = 170;
    const int sx = (sw - w) / 2, sy = (sh - h) / 2;
    GUI.drawLayoutBackground(sx, sy, sx + w, sy + h);
    GUI.drawLayoutExtrude2(sx + 6, sy + 6, sx + w - 6, sy + h - 6);
    tSetShadowMode(0);
    tSetColor(240, 240, 240);
    tSetFontSize(16);
    const char* q = (CB_STRING && *CB_STRING) ? CB_STRING : "Are you sure?";
    tSetPosition(sx + (w - tStrlen(q)) / 2, sy + 40);
    tPrint("%s", q);
    GUI.addButton(1, sx + 60, sy + h - 60, 140, 34, "Yes");
    if (GUI.checkEvent(1)) CB_MODE = -9;
    GUI.addButton(2, sx + w - 200, sy + h - 60, 140, 34, "No");
    if (GUI.checkEvent(2)) CB_MODE = 0;
}

void interfaceReset() {
    tooltipDrawAndClear();
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    tSetAlpha(255);
    tSetShadowMode(0);
    gSetColor(255, 255, 255, 255);
}
