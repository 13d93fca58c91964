// Stand-in: the real recomputation derives the six departments' competence,
// loyalty and corruption and the factions' power and rank from the seated
// courtiers; until courtiers are appointed there is nothing to derive.
// Definitions are weak: the real module replaces them when it is linked in.
#include "court/courtdepartments.h"

__attribute__((weak)) int SELECTED_AUDIENCE = 0;

__attribute__((weak)) void courtRecalculateFactionsAndDepartments() {}
