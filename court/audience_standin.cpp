// Stand-ins for the audience days: no petitions arrive.
#include "court/audience.h"
#include "engine/standin.h"

STANDIN void audienceRessolve() {}
STANDIN void audienceEventEndTurn() {}
STANDIN void audienceScheduledEndTurn() {}
