// The end-of-turn step that completes the due orders of the player's ships:
// arrival in a squadron or at the shipyard, end of production, repair.
#include "military/movement.h"

#include "military/military.h"
#include "military/upkeep.h"
#include "model/globals.h"

void militaryShipMovementProductionRepairEndTurn() {
    for (CShip& sh : Ship) {
        if (sh.status <= 0 || sh.order == SHIPORDER_ACTIVE || sh.eta > Game.turn) continue;
        if (sh.order == SHIPORDER_INREPAIR && sh.damaged > 0) sh.damaged--;
        if (sh.order == SHIPORDER_MOVETOSHIPYARD && sh.damaged != 0) {
            sh.order = SHIPORDER_INREPAIR;
            sh.eta = Game.turn + sh.damaged;
        }
        if (sh.order == SHIPORDER_MOVETOSQUADRON || sh.order == SHIPORDER_MOVETOSHIPYARD ||
            sh.order == SHIPORDER_INPRODUCTION)
            sh.order = SHIPORDER_ACTIVE;
        if (sh.order == SHIPORDER_INREPAIR && sh.damaged <= 0) sh.order = SHIPORDER_ACTIVE;
    }
}
