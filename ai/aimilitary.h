// The computer players' toolbox for their units: create a squadron of a given
// power, fill it from the owner's production template, order a move, rank the
// planets most in need of a mobile defender.
#pragma once

// A squadron of `owner` on `planet`, filled with `power` (0 = empty). Returns
// its id, 0 when it could not be created.
int aiCreateMilitary(int owner, int planet, float power);
// Adds a random mix of the owner's five template designs scaled by `power`.
void aiReinforceMilitary(int id, float power);
// Orders unit `id` to `dst`; an unreachable destination gives no order.
void aiMoveMilitary(int id, int dst);
// The planet of `o` that most needs a mobile defender, 0 when none scores.
int aiFindNextPlanetToDefend(int o);

// Ships drawn for one template slot (1..5) at a given power: the count lies
// between the truncated products of the power and the slot's two factors.
struct CAiSlotBounds {
    int lo, hi;
};
CAiSlotBounds aiReinforceSlotBounds(int slot, float power);

// Switches an owner off and disbands its active units.
void aiDeactivateOwner(int oid);
