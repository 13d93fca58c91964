// Stand-ins for the shipyards: nothing is built or reassigned.
#include "engine/standin.h"
#include "military/shipyard.h"

STANDIN void militaryFleetProduceEndTurn() {}
STANDIN void militaryFleetReassignEndTurn() {}
