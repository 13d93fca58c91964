// Figures derived from the forces: every owner's ship and defence totals and
// the imperial fleets' actual and requested tonnage; the ships' orders,
// repair, crew, fuel and upkeep of each turn.
#pragma once

void militaryUpdateSummary();
void militaryUpdateFleetTonnage();

// The player's ships: orders, movement to their fleets, production and repair.
void militaryShipMovementProductionRepairEndTurn();
void militaryUpdateCrewAndFuelAndUpkeep();
