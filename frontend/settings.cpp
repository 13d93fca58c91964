// The front-end globals, the UI rescale switch and the developer reload
// services (named data, pictures).
#include "engine/audio.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/main.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "model/globals.h"
#include "model/owner.h"
#include "newgame/newgamekeys.h"

#include <cstdio>

int MAINMODE_JUSTCHANGED = 0;
int DEVMODE_AUTORELOAD = 0;
int LOADSAVE_JUSTCALLED = 0;

void mainmenuSwitchRescaleUI() {
    if (Settings.rescaledui140 && Config.screenscale == 1.0f) Config.screenscale = 1.4f;
    else if (!Settings.rescaledui140 && Config.screenscale != 1.0f) Config.screenscale = 1.0f;
    easydrawUpdateWindow();
    easydrawUnloadAll();
    tUnloadAll();
}

void devReloadOwner() {
    const char* f = "data/owner.ini";
    // OWNER_MAX is a run-time value; the table has a fixed size.
    const int last = OWNER_MAX < OWNER_HARD_MAX ? OWNER_MAX : OWNER_HARD_MAX;
    for (int id = 0; id <= last; id++) {
        char section[16];
        snprintf(section, sizeof(section), "%d", id);
        COwner& o = Owner[id];
        o.setCrestfilename(iniGetString(f, section, "crest", ""));
        o.crestfixedcolors = (int8_t)iniKeyGetInt(OWNER_KEYS, "crestfixedcolors", section);
        o.r = iniKeyGetInt(OWNER_KEYS, "r", section);
        o.g = iniKeyGetInt(OWNER_KEYS, "g", section);
        o.b = iniKeyGetInt(OWNER_KEYS, "b", section);
    }
}

void devReloadMisc() {
    mainReadDevVariables();
    colorUnloadAll();
    variableUnloadAll();
    devReloadOwner();
    textloaderUnloadAll();
}

int devReloadGFX() {
    Debug("devReloadGFX() - Reload all GFX.\n");
    sound(SOUND_DEV_NOTICE);
    return easydrawUnloadAll();
}
