// The data files a new game reads besides balance.ini: data/gamemode.ini
// (one section per game mode) and data/owner.ini (one section per owner),
// each with one table of its numeric keys, defaults and ranges.
#pragma once

#include "engine/inikeys.h"

extern const CIniKeyTable GAMEMODE_KEYS;
extern const CIniKeyTable OWNER_KEYS;
