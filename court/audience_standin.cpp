// Stand-ins for the audience days: no petitions arrive.
#include "court/audience.h"
#include "court/personnel_records.h"
#include "engine/standin.h"

STANDIN void audienceRessolve() {}
STANDIN void audienceEventEndTurn() {}
STANDIN void audienceScheduledEndTurn() {}

// Finds only: creating the official comes with the audiences.
STANDIN int audienceFindSpecialOfficial(int office) {
    for (int i = (int)Personnel.size() - 1; i > 0; i--)
        if (Personnel[i].office == office) return i;
    return -1;
}
