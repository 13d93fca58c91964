// data/balance.ini: every numeric key with its default and range, one table.
// Start-up reads the per-difficulty keys, a new game the rule multipliers.
#pragma once

#include "engine/inikeys.h"

extern const CIniKeyTable BALANCE_KEYS;
