// Squadron travel: move orders with their travel times, the autonomous
// fleets and the map's travel-time hint.
#pragma once

// Refreshes a military's travel time to its fleet's shipyard.
void squadronUpdateShipyardTravelTime(int id);
void fleetAutonomousEndTurn();
// End-of-turn reset of the fleet selections of the interface.
void flotillaInterfaceEndTurn();
// The hint under a hovered planet while a squadron is selected at `from`
// ("ETA n turns", "Unexplored", ...); may set the text colour.
const char* flotillaGetMapETAString(int from, int to);
