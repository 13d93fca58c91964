// Start-up and shutdown of the program (the frame loop arrives with the screens).
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"

#include <SDL2/SDL_main.h>
#include <cstring>

int SDL_main(int argc, char** argv) {
    Debug("INIT\n");
    if (argc > 1) Log.i("Main arguments=%d ", argc);
    for (int i = 1; i < argc; i++) {
        Log.i("arg%d=%s ", i, argv[i]);
        if (strcmp(argv[i], "safemode") == 0) Config.safemode = 1;
    }
    if (argc > 1) Log.i("\n");
    randomInit();
    Debug("CPU frequency: %.2f GHz\n", engineGetCPUSpeed());
    Debug("Windows version: %s\n", engineGetWindowsVersion());
    Debug("QUIT");
    return 0;
}
