// Stand-ins for the computer players' military utilities until they are built.
#include "ai/aimilitary.h"

#include "engine/log.h"
#include "engine/standin.h"
#include "military/military.h"

// Creates the empty squadron only: filling it to a power comes with the
// reinforcement rules.
STANDIN int aiCreateMilitary(int owner, int planet, float power) {
    (void)power;
    const int id = militaryCreate(0, planet, owner);
    if (id == 0) Log.e("aiCreateMilitary - ID returned from militaryCreateFlotilla is #0!\n");
    return id;
}
