// The front-end globals and the UI rescale switch.
#include "engine/audio.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"

#include "engine/nameddata.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "model/globals.h"
#include "model/newgamekeys.h"
#include "model/owner.h"

#include <cstdio>

// Holds a front-end flag and switches the UI scale between 1.0 and 1.4 to match the rescaled-UI
// setting, then updates the window and unloads cached drawings and fonts.
int LOADSAVE_JUSTCALLED = 0;

void mainmenuSwitchRescaleUI() {
    if (Settings.rescaledui140 && Config.screenscale == 1.0f)
        Config.screenscale = 1.4f;
    else if (!Settings.rescaledui140 && Config.screenscale != 1.0f)
        Config.screenscale = 1.0f;
    // Runs even when the scale was left unchanged.
    easydrawUpdateWindow();
    easydrawUnloadAll();
    tUnloadAll();
}
