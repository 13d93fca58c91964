// Figures derived from the forces: owner totals and fleet tonnages, all
// recomputed from scratch from the military lists on every call.
#include "military/upkeep.h"

#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"

void militaryUpdateSummary()
{
    for (int o = 0; o < OWNER_NUM; o++) {
        Owner[o].numship = 0;
        Owner[o].shiptonnage = 0;
        Owner[o].numdefence = 0;
    }
    for (const CMilitary& m : Military) {
        if (m.status <= 0 || m.owner < 0 || m.owner >= OWNER_NUM) continue;
        COwner& o = Owner[m.owner];
        if (m.type == MILTYPE_DEFENCE) {
            o.numdefence += m.ships + m.shipsplus;
        } else {
            o.numship += m.ships + m.shipsplus;
            o.shiptonnage += m.tonnage;
        }
    }
}

void militaryUpdateFleetTonnage()
{
    int n = (int)Fleet.size() < FLEET_MAX + 1 ? (int)Fleet.size() : FLEET_MAX + 1;
    for (int f = 0; f < n; f++) {
        Fleet[f].tonnage = 0;
        Fleet[f].projectedtonnage = 0;
    }
    auto tonnageOf = [](int design) {
        return (design >= 0 && design < (int)ShipDesign.size()) ? ShipDesign[design].tonnage : 0;
    };
    for (const CShip& sh : Ship)
        if (sh.status > 0 && sh.fleet >= 0 && sh.fleet < n) Fleet[sh.fleet].tonnage += tonnageOf(sh.design);
    for (const CFleetShipDesign& row : FleetShipDesign)
        if (row.fleet >= 0 && row.fleet < n)
            Fleet[row.fleet].projectedtonnage +=
                row.reqpersquadron * tonnageOf(row.design) * Fleet[row.fleet].numsquadron;
}
