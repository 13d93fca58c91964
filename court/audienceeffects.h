// Audience effects: what each effect code does to the game when an audience
// day is resolved.
#pragma once

#include "court/audience_records.h"

// Runs the recorded effects of `aud`: unconditional slots, then option slots.
void audienceexecute_all(CAudience& aud);
// One effect code with its parameters (`ex` only for the modify-officials effect).
void audienceExecuteEffect(const CAudience& aud, int code, const int* p, const CAudienceEffectEx* ex);
