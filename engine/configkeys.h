// The player's settings file, config.ini: every numeric key with its default
// and the range the game honours, in one table. Start-up, the gameplay
// settings and the new game all read their numbers through it.
#pragma once

#include "engine/inikeys.h"

extern const CIniKeyTable CONFIG_KEYS;

// A number of config.ini, clamped to its row of CONFIG_KEYS.
int configGetInt(const char* section, const char* name);
