// Shipyards: production to the fleets' quotas and fleet reorganisation.
#pragma once

void militaryFleetProduceEndTurn();
void militaryFleetReassignEndTurn();
