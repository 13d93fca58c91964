// The military's saved lists.
#include "military/military_records.h"

// The storage behind the header's extern declarations; every list here starts out empty.
std::vector<CMilitary> Military;
std::vector<CMilitaryStack> MilitaryStack;
std::vector<CFleet> Fleet;
std::vector<CShip> Ship;
std::vector<CShipDesign> ShipDesign;
std::vector<CFleetShipDesign> FleetShipDesign;
