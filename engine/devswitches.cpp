// The developer switches' storage; everything starts off.
#include "engine/devswitches.h"

#include "engine/ini.h"

#include <cstdio>

// Every value stays zero until mainReadDevVariables runs.
float DEV_VAR1 = 0, DEV_VAR2 = 0, DEV_VAR3 = 0, DEV_VAR4 = 0, DEV_VAR5 = 0, DEV_VAR6 = 0, DEV_VAR7 = 0, DEV_VAR8 = 0;
float DEV_COLR = 0, DEV_COLG = 0, DEV_COLB = 0, DEV_COLA = 0;
int DEV_SWITCH1 = 0, DEV_SWITCH2 = 0, DEV_SWITCH3 = 0;
float DEV_TRACK_FLOAT_1 = 0, DEV_TRACK_FLOAT_2 = 0, DEV_TRACK_FLOAT_3 = 0, DEV_TRACK_FLOAT_4 = 0;
int EDIT_MODE = 0, ENABLE_EDIT = 0;
int DEVMODE_AUTORELOAD = 0;

namespace {
const char* DEVVARIABLE_FILE = "data/dev_variable.ini";
}

// The eight floats come from section variables_float, the colour from color and the switches from
// switch. The tracked floats, the edit flags and DEVMODE_AUTORELOAD are not read here.
void mainReadDevVariables() {
    float* vars[8] = {&DEV_VAR1, &DEV_VAR2, &DEV_VAR3, &DEV_VAR4, &DEV_VAR5, &DEV_VAR6, &DEV_VAR7, &DEV_VAR8};
    char key[16];
    // The keys var1 to var8 are built in the order of the vars array, and they fit the 16-byte
    // buffer.
    for (int i = 0; i < 8; i++) {
        snprintf(key, sizeof(key), "var%d", i + 1);
        *vars[i] = iniGetFloat(DEVVARIABLE_FILE, "variables_float", key, nullptr);
    }
    DEV_COLR = iniGetFloat(DEVVARIABLE_FILE, "color", "colr", nullptr);
    DEV_COLG = iniGetFloat(DEVVARIABLE_FILE, "color", "colg", nullptr);
    DEV_COLB = iniGetFloat(DEVVARIABLE_FILE, "color", "colb", nullptr);
    DEV_COLA = iniGetFloat(DEVVARIABLE_FILE, "color", "cola", nullptr);
    DEV_SWITCH1 = iniGetInt(DEVVARIABLE_FILE, "switch", "switch1", nullptr);
    DEV_SWITCH2 = iniGetInt(DEVVARIABLE_FILE, "switch", "switch2", nullptr);
    DEV_SWITCH3 = iniGetInt(DEVVARIABLE_FILE, "switch", "switch3", nullptr);
}
