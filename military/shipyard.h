// Shipyard production to the fleets' quotas, the hand-out of idle reserve
// ships to the squadrons, and the reorganisation that sends the surplus of
// over-strength squadrons back to the reserve.
#pragma once

// Ships the empire's shipyards lay down in one turn, over every fleet and
// design: a real game's run orders a few dozen.
const int SHIPYARD_SHIPS_PER_TURN_MAX = 10000;

// The production run of one end of turn: orders ships for the rows furthest
// below their quota while minerals and shipyard capacity last, up to the
// turn's limit of ships, and adds them to the fleets' reserves.
void militaryFleetProduceEndTurn();
// Hands idle ships of every fleet's reserve out to its squadrons, evening
// them out, then rebuilds the counts.
void militaryFleetReassignEndTurn();
// Sends the ships above the average of each design back to the fleet's reserve.
void militaryFleetReorganize(int fleetid);

// Mineral cost of one ship of a design for the player, after every modifier
// (cost bonuses, tritanium, ship-construction resource, capital-ship perk).
float shipyardShipCost(int design);
