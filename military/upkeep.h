// Figures derived from the forces: every owner's ship and defence totals, the
// player's crew, fuel, tonnage and upkeep, the imperial fleets' actual and
// requested tonnage.
#pragma once

void militaryUpdateSummary();
void militaryUpdateCrewAndFuelAndUpkeep();
void militaryUpdateFleetTonnage();

// The tiered upkeep of `tonnage` with `tierspan` tons per tier; the number of
// tiers that cost something goes to *tiers when given.
int militaryUpkeepForTonnage(int tonnage, int tierspan, int* tiers);
// The same tonnage split into the Free, Low, Mid and High tiers, with the
// credits each tier costs (their sum is the upkeep above).
void militaryUpkeepTiers(int tonnage, int tierspan, int tons[4], int credits[4]);
