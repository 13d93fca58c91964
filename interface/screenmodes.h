// Modes and flags of the interface and the front end that only the screens
// read: the tabs and sub-pages of the in-game pages, the map's modes, the
// combo boxes, the owner focus's mode and the end of the program. The modes
// the turn also sets are in model/screenstate.h.
#pragma once

extern int REQUEST_QUITAPP; // non-zero ends the program after the current frame
extern int LS_MODE, LSS_MODE, MAP_MODE;
extern int BSS_MODE, MM_MODE, QM_MODE, QMS_MODE;
extern int CB_MODE, CBTYPE;
extern const char* CB_STRING;
extern int OWNERFOCUS_MODE;
extern int INTERFACEPLANETORFLOTILLA_JUSTCHANGED;
extern int MAPINFOCUS, MAPNOSCROLL, MAPNOZOOM;
