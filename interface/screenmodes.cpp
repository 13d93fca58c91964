// Modes and flags that only the screens read.
#include "interface/screenmodes.h"

int REQUEST_QUITAPP = 0;
int LS_MODE = 0, LSS_MODE = 0, MAP_MODE = 0;
int BSS_MODE = 0, MM_MODE = 0, QM_MODE = 0, QMS_MODE = 0;
int CB_MODE = 0, CBTYPE = 0;
const char* CB_STRING = "";
int OWNERFOCUS_MODE = 0;
int INTERFACEPLANETORFLOTILLA_JUSTCHANGED = 0;
int MAPINFOCUS = 0, MAPNOSCROLL = 0, MAPNOZOOM = 0;
