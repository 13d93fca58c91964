// Figures derived from the forces: every owner's ship and defence totals and
// the imperial fleets' actual and requested tonnage. (Crew, fuel, upkeep and
// the ship-order step are still to come here.)
#pragma once

void militaryUpdateSummary();
void militaryUpdateFleetTonnage();
