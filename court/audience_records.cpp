// Defaults of the saved audience record and the audience list.
#include "court/audience_records.h"

#include <cstring>

std::vector<CAudience> Audience;

void CAudienceEffectEx::setme(int a, int ap1, int ap2, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4,
                              int cp4, int c5, int cp5) {
    action = a;
    actionparam[0] = ap1;
    actionparam[1] = ap2;
    cond[0] = c1;
    condparam[0] = cp1;
    cond[1] = c2;
    condparam[1] = cp2;
    cond[2] = c3;
    condparam[2] = cp3;
    cond[3] = c4;
    condparam[3] = cp4;
    cond[4] = c5;
    condparam[4] = cp5;
}

// Everything zero (parameters, filters and padding included) except the status.
CAudience::CAudience() {
    memset((void*)this, 0, sizeof(*this));
    status = 1;
}
