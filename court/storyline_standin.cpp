// New-game state of the storylines. (Their progress and stages come with the
// audiences.)
#include "court/storyline.h"

#include "court/storyline_records.h"
#include "engine/standin.h"
#include "model/globals.h"

STANDIN void audienceStorylineNewGame() {
    Storyline.assign(6, CStoryline());
    Storyline[2].status = 1;
    if (Gamerules.annihilatorsstartturn != 0) Storyline[1].status = 1;
    for (CStoryline& s : Storyline) s.progressspeed = (float)Gamerules.storylinespeed;
    Storyline[1].progressspeed /= 2;
    Storyline[2].progressspeed /= 2;
}
