// Stand-in for the court's departments and factions: with no seated
// courtiers there is nothing to derive.
#include "court/courtdepartments.h"
#include "engine/standin.h"

STANDIN void courtRecalculateFactionsAndDepartments() {}
