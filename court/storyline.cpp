// New-game state of the storylines. (Their progress and stages come with the
// audiences.)
// Definitions are weak: the real module replaces them when it is linked in.
#include "court/storyline.h"

#include "court/storyline_records.h"
#include "model/globals.h"

__attribute__((weak)) void audienceStorylineNewGame() {
    Storyline.assign(6, CStoryline());
    Storyline[2].status = 1;
    if (Gamerules.annihilatorsstartturn != 0) Storyline[1].status = 1;
    for (CStoryline& s : Storyline) s.progressspeed = (float)Gamerules.storylinespeed;
    Storyline[1].progressspeed /= 2;
    Storyline[2].progressspeed /= 2;
}
