// The conspiracy storyline's stage events.
#pragma once

#include "court/audience_records.h"

// Stage events of storyline 2, through the recording interface.
void audiencestoryline2(CAudience& aud);
