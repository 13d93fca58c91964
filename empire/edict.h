// Edicts: the six edicts in force and the new-game defaults.
#pragma once

// Edict ids read outside the edict page.
enum enum_edict {
    EDICT_COLONIZATION = 1,
    EDICT_EXPLORATION = 2,
    EDICT_COMMERCE = 3,
    EDICT_MILITARYTRANSPORT = 5,
    EDICT_ARMY5 = 15,
    EDICT_JUSTICE2 = 22,
    EDICT_JUSTICE4 = 24,
    EDICT_SCHOOLS1 = 41,
    EDICT_SCHOOLS5 = 45,
};

// 1 when edict `id` is one of the six in force.
int isEdict(int id);
void newgameEdict();
