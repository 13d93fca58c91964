// The end-of-turn step that completes the due orders of the player's ships.
#pragma once

// Completes the due orders of the player's ships: arrival in a squadron or
// at the shipyard, end of production, repair.
void militaryShipMovementProductionRepairEndTurn();
