// The player's gameplay settings from config.ini, the UI rescale switch and
// the developer reload services (named data, pictures).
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

#include <cstdio>

int MAINMODE_JUSTCHANGED = 0;
int DEVMODE_AUTORELOAD = 0;
int LOADSAVE_JUSTCALLED = 0;

void mainReloadSettings() {
    const char* f = "config.ini";
    Settings.devignorebattle = iniGetInt(f, "gameplay", "devignorebattle", "0");
    Settings.devshowdevreports = iniGetInt(f, "gameplay", "devshowdevreports", "0");
    Settings.devinfiniterecon = iniGetInt(f, "gameplay", "devinfiniterecon", "0");
    Settings.devexploreall = iniGetInt(f, "gameplay", "devexploreall", "0");
    Settings.showfps = iniGetInt(f, "gameplay", "showfps", "0");
    Settings.endturntriggersautobattle = iniGetInt(f, "gameplay", "endturntriggersautobattle", "0");
    Settings.audiencedonotclose = iniGetInt(f, "gameplay", "audiencedonotclose", "0");
    Settings.showmaptonnage = iniGetInt(f, "gameplay", "showmaptonnage", "0");
    Settings.bigsquadroninfo = iniGetInt(f, "gameplay", "bigsquadroninfo", "0");
    Settings.testermode = iniGetInt(f, "gameplay", "testermode", "0");
    Settings.disableresearchemptyqueuewarning = iniGetInt(f, "gameplay", "disableresearchemptyqueuewarning", "0");
    Settings.enableaudiencetip = iniGetInt(f, "gameplay", "enableaudiencetip", "0");
    Settings.enabletutorial = iniGetInt(f, "gameplay", "enabletutorial", "0");
    Settings.enableexperimentalfeatures = iniGetInt(f, "gameplay", "enableexperimentalfeatures", "0");
    Settings.quickexit = iniGetInt(f, "gameplay", "quickexit", "0");
    Settings.autosavefrequency = iniGetInt(f, "gameplay", "autosave", "5");
}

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
        o.crestfixedcolors = (int8_t)iniGetInt(f, section, "crestfixedcolors", nullptr);
        o.r = iniGetInt(f, section, "r", nullptr);
        o.g = iniGetInt(f, section, "g", nullptr);
        o.b = iniGetInt(f, section, "b", nullptr);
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
