// The developer switches and read-outs: edit mode, the tuning variables of
// data/dev_variable.ini, the values the overlays track and the F11 reload.
// They sit at the bottom so any screen or turn step may read or track them.
#pragma once

extern float DEV_VAR1, DEV_VAR2, DEV_VAR3, DEV_VAR4, DEV_VAR5, DEV_VAR6, DEV_VAR7, DEV_VAR8;
extern float DEV_COLR, DEV_COLG, DEV_COLB, DEV_COLA;
extern int DEV_SWITCH1, DEV_SWITCH2, DEV_SWITCH3;
// Developer read-outs of the overlays: any code may track a value in them.
extern float DEV_TRACK_FLOAT_1, DEV_TRACK_FLOAT_2, DEV_TRACK_FLOAT_3, DEV_TRACK_FLOAT_4;
extern int EDIT_MODE, ENABLE_EDIT;
extern int DEVMODE_AUTORELOAD; // F11: reload the named data every frame

// Reads the developer variables of data/dev_variable.ini.
void mainReadDevVariables();
