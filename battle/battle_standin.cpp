// Stand-in: only the selection variable; battle detection, combat and the
// battle screen come with the battles module.
// Definitions are weak: the real module replaces them when it is linked in.
#include "battle/battle.h"

__attribute__((weak)) int SELECTED_BATTLE = 0;
