// Stand-in for the edicts: the six default edicts of a new game and the query.
// The real module adds the edict and category tables and the edict page.
#include "empire/edict.h"
#include "engine/standin.h"

#include "model/globals.h"

STANDIN int isEdict(int id) {
    if (id <= 0) return 0;
    for (int i = 0; i < 6; i++)
        if (Game.edict[i] == id) return 1;
    return 0;
}

STANDIN void newgameEdict() {
    static const int DEFAULTS[6] = {1, 11, 21, 31, 41, 51};
    for (int i = 0; i < 6; i++) Game.edict[i] = (int8_t)DEFAULTS[i];
}
