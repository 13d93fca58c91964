// The in-game frame's modal confirmation box and the end-of-frame work the
// game and the front end share (tooltips, screenshots, text-field and
// scroller resets).
#include "interface/interface.h"

#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/text.h"
#include "interface/mapnofocus.h"
#include "interface/page.h"
#include "interface/screenmodes.h"
#include "interface/topmenu.h"
#include "model/globals.h"

#include <SDL2/SDL_keycode.h>

int INTERFACE_PING = 0;

void runConfirmationBox() {
    const int sx = (Config.screenwidth - 400) / 2, sy = (Config.screenheight - 150) / 2;
    tSetShadowMode(0);
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(sx, sy, sx + 400, sy + 150);
    GUI.drawLayoutExtrude(sx + 5, sy + 5, sx + 395, sy + 145);
    auto centred = [&](const char* s, int y) {
        tSetPosition(sx + 200 - tStrlen(s) / 2, y);
        tPrint("%s", s);
    };
    centred("Confirmation box", sy + 10);
    tNewline();
    tNewline();
    centred("Are you sure?", tGetY());
    tNewline();
    if (CB_STRING) {
        tSetFontSize(12);
        centred(CB_STRING, tGetY());
    }
    tSetFontSize(16);
    tNewline();
    tNewline();
    const int by = tGetY();
    GUI.addButton(1, sx + 150, by, GUI_AUTO, GUI_AUTO, "Yes");
    GUI.addButton(2, sx + 200, by, GUI_AUTO, GUI_AUTO, "No");
    if (GUI.checkEvent(1)) {
        CB_MODE = -9;
        CB_STRING = "";
    }
    if (GUI.checkEvent(2) || SIMPLEKEY == SDLK_ESCAPE) confirmationBoxClose();
}

// The asker acts only on a Yes to its own question: a question answered No
// or closed keeps no code that a later frame could take for a choice.
void confirmationBoxClose() {
    CB_MODE = 0;
    CBTYPE = 0;
    CB_STRING = "";
}

void interfaceReset() {
    Tooltip.showbounds = Settings.devshowtooltipboundbox;
    internal_interfaceDrawTooltip();
    if (interfaceScreenshotKey(SIMPLEKEY)) {
        gTakeScreenshot(interfaceScreenshotFileName().c_str());
        Debug("Screenshot taken\n");
    }
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    INTERFACE_MINIHELP_HEIGHT = 0;
    if (INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR) INTERFACE_INPUTTEXT_MODE = 0;
    INTERFACE_INPUTTEXT_MODE_PREPARETOCLEAR = 1;
    if (INTERFACE_PING == 2) INTERFACE_PING = 0;
    if (INTERFACE_PING == 1) INTERFACE_PING = 2;
    interfaceScroller(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1024);
    mapNoFocusZoneFrameEnded();
}
