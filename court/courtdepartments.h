// The court's departments and factions derived from the seated courtiers.
#pragma once

void courtRecalculateFactionsAndDepartments();
