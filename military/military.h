// The primitives that create, fill, hand over and disband militaries, and the
// consistency checks of the owners' lists. The records are in
// military/military_records.h.
#pragma once

#include "military/military_records.h"

#include <unordered_map>
#include <utility>
#include <vector>

extern int SELECTED_FLEET; // the fleet shown on the Fleet page

void internal_militaryAttachToOwner(int id);
void internal_militaryUnattachFromOwner(int id);
// The stacks of the militaries' chains by design: what a walk of the chain
// would find, for a pass that asks once a ship or once a squadron. A short
// chain is walked; a longer one is walked once, into a block of every design. It holds while the chains change only
// through the internal_militaryAddForces given it (a new stack goes to the
// end of its chain), as in a single pass over the ships or the squadrons.
class CStackIndex {
public:
    CStackIndex();
    // The stack internal_militaryAddForces adds ships of `design` to: the
    // first of the design in the chain of military `id` that is its own and
    // not free; 0 when there is none.
    int added(int id, int design) { return asked(id, design, 0) ? last[3] : first(id, design, 0); }
    // The first of the design in that chain that is its own and live
    // (status above 0); 0 when there is none.
    int live(int id, int design) { return asked(id, design, 1) ? last[3] : first(id, design, 1); }
    // A new live stack of `design` was linked at the end of `id`'s chain.
    void linked(int id, int design, int stack);

private:
    // Chains up to this long are walked for each question.
    static constexpr int SHORT_CHAIN = 16;
    int first(int id, int design, int which);
    // Ships come in runs of one squadron and design: the last question
    // that found a stack is asked again. A stack found stays the first
    // while the index holds.
    bool asked(int id, int design, int which) const { return id == last[0] && design == last[1] && which == last[2]; }
    void block(int id);
    int designs;
    std::vector<int> slot;      // per military: its block of firsts, -1 while it has none
    std::vector<int> firsts;    // per walked military and design: added, live
    int last[4] = {0, 0, 0, 0}; // the last question that found a stack: id, design, which, stack
};

void internal_militaryAddForces(int id, int design, int num, int mode, int order);
// The same, finding the stack through `index` instead of walking the chain.
void internal_militaryAddForces(int id, int design, int num, int mode, int order, CStackIndex& index);
void militaryAddForces(int id, int design, int num, int order);
int militaryCreate(int fleet, int planet, int owner);
int militaryCreateEx(int fleet, int planet, int status, int type, int owner);
void militaryTakeover(int id, int newowner);
void militaryDisband(int id);
// The ships of each military and the reserve of each fleet, each list read
// once when first asked: for a pass that disbands many squadrons, where a
// search of every ship and every military for each would cost their
// product. It holds while, between the disbands given it, no ship joins a
// military and no reserve is made: a disband sends ships only to reserves,
// which are never disbanded.
class CDisbandIndex {
public:
    // The ships in military `id` when the index was made, lowest first:
    // [first, last) of ships().
    std::pair<const int*, const int*> shipsOf(int id);
    // The reserve of `fleet`: the last military of that fleet with status -1.
    int reserveOf(int fleet);

private:
    bool built = false;
    std::vector<int> start; // per military: where its ships begin in `ships`
    std::vector<int> ships;
    std::unordered_map<int, int> reserves;
};
// The same, finding the ships and the reserve through `index`.
void militaryDisband(int id, CDisbandIndex& index);
// Forgets the free slots of Military and MilitaryStack: the lists were
// replaced, and the next creation reads them again from their records.
void militaryForgetFreeSlots();
void militaryUpdateAll();

// Consistency checks that only write to the log.
void devTestMilitaryStacksIntegrity();
void devENDTURNTestOwnerMilitaryIntegrity();
int devTestOwnerMilitaryIntegrity(int oid);
