// Defaults of the saved storyline record and the storyline list.
#include "court/storyline_records.h"

#include <cstring>

std::vector<CStoryline> Storyline;

CStoryline::CStoryline() {
    memset((void*)this, 0, sizeof(*this));
    progressspeed = 1.0f;
}
