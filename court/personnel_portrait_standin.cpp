// Stand-ins for the official portraits and the full official box.
#include "court/personnel_portrait.h"

#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/standin.h"

STANDIN void personnelDrawPortrait(int officialid, int x, int y)
{
    // A portrait draw consumes one value of the game's sequence and reseeds
    // with it; the placeholder keeps that so the sequence does not depend on
    // which portrait code is in place.
    int newseed = random(0, 32767);
    setRandomSeed(newseed);
    if (officialid <= 0 || officialid >= (int)Personnel.size()) return;
    int alpha = gGetVariable(GRAPHICS_CURRENTCOLOR_A, 0);
    gFillRect(x, y, 96, 96, 18, 32, 58, alpha);
    gFillRect(x + 33, y + 18, 30, 34, 120, 140, 170, alpha);
    gFillRect(x + 18, y + 58, 60, 38, 30, 60, 110, alpha);
    gSetColor(255, 255, 255, alpha);
}

STANDIN void personnelDrawFull(int id, int x, int y) { (void)id, (void)x, (void)y; }
