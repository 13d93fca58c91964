// Shipyard production to the fleets' quotas, the hand-out of idle reserve
// ships to the squadrons, and the reorganisation that sends the surplus of
// over-strength squadrons back to the reserve.
#pragma once

// Ships the empire's shipyards lay down in one turn, over every fleet and
// design: a real game's run orders a few dozen.
const int SHIPYARD_SHIPS_PER_TURN_MAX = 10000;
// Ship records the player's fleets hold at most: the shipyards lay down no
// ship past it, whatever the quotas. A real game's fleets hold a few
// thousand ships; a save with this many stays far inside the size a saved
// game may have, so a file's quotas of millions cannot add ships turn after
// turn until the game writes a save it refuses.
const int SHIPYARD_SHIPS_MAX = 1000000;

// The production run of one end of turn: orders ships for the rows furthest
// below their quota while minerals and shipyard capacity last, up to the
// turn's limit of ships and the fleets' limit, and adds them to the fleets'
// reserves.
void militaryFleetProduceEndTurn();
// Hands idle ships of every fleet's reserve out to its squadrons, evening
// them out, then rebuilds the counts.
void militaryFleetReassignEndTurn();
// Sends the ships above the average of each design back to the fleet's reserve.
void militaryFleetReorganize(int fleetid);

// Mineral cost of one ship of a design for the player, after every modifier
// (cost bonuses, tritanium, ship-construction resource, capital-ship perk).
float shipyardShipCost(int design);
