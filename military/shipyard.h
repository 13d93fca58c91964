// Shipyard production to the fleets' quotas, the hand-out of idle reserve
// ships to the squadrons, and the reorganisation that sends the surplus of
// over-strength squadrons back to the reserve.
#pragma once

// The production run of one end of turn: orders ships for the rows furthest
// below their quota while minerals and shipyard capacity last.
void militaryFleetProduceEndTurn();
// Hands idle ships of every fleet's reserve out to its squadrons, evening
// them out, then rebuilds the counts.
void militaryFleetReassignEndTurn();
// Sends the ships above the average of each design back to the fleet's reserve.
void militaryFleetReorganize(int fleetid);

// Mineral cost of one ship of a design for the player, after every modifier
// (cost bonuses, tritanium, ship-construction resource, capital-ship perk).
float shipyardShipCost(int design);
