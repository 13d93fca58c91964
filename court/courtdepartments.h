// The court's departments and factions derived from the seated courtiers.
#pragma once

extern int SELECTED_AUDIENCE; // the audience being shown, 0 none

void courtRecalculateFactionsAndDepartments();
