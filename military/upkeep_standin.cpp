// Stand-ins for the ships' turn and their upkeep: nothing moves or is paid.
#include "engine/standin.h"
#include "military/upkeep.h"

STANDIN void militaryShipMovementProductionRepairEndTurn() {}
STANDIN void militaryUpdateCrewAndFuelAndUpkeep() {}
