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
// Militaries made since the program started. Outside the turn's moves only
// a making puts a military at a planet, so a list of where they stand holds
// while this stays the same.
unsigned militaryMadeCount();
void militaryTakeover(int id, int newowner);
void militaryDisband(int id);
// For a pass that disbands or takes over many militaries: their ships and
// stacks, their fleets' reserves and their places in their owners' lists,
// each list read once when first asked, where a search of every ship, stack
// and military or a walk of the owner's whole list for each would cost their
// product. It holds while, between the calls given it, no ship or stack
// joins a military, no reserve is made, and the owners' lists change only
// through those calls and new militaries linked at their ends: a disband or
// a takeover sends ships only to reserves, which are never disbanded or
// taken over.
class CDisbandIndex {
public:
    // The ships in military `id` when first asked, lowest first.
    std::pair<const int*, const int*> shipsOf(int id);
    // The stacks from index 1 on that named military `id` when first asked,
    // lowest first.
    std::pair<const int*, const int*> stacksOf(int id);
    // The reserve of `fleet`: the last military of that fleet with status -1.
    int reserveOf(int fleet);
    // The military before `id` in the list of `owner`, which does not begin
    // with it: the one a walk of the list from its first finds; 0 when none
    // does. The walks of one list go on from where the last one stopped.
    int before(int id, int owner);
    // `id` left the list of `owner`, where it stood between `pred` (0: it
    // was the first) and `next`.
    void unlinked(int id, int owner, int pred, int next);

private:
    // The records of a list grouped by the military each names, lowest
    // first: group m is [start[m], start[m + 1]) of items.
    struct CGroups {
        bool built = false;
        std::vector<int> start, items;
        std::pair<const int*, const int*> of(int id) const;
    };
    CGroups ships, stacks;
    bool reservesRead = false;
    std::unordered_map<int, int> reserves;
    // Per military: the one before it in its owner's list, 0 while unknown.
    std::vector<int> prev;
    // Per owner: the last military of its list whose next the walks have
    // read, 0 before the first.
    std::vector<int> reached;
};
// The same, finding the ships, the stacks, the reserve and the place in the
// owner's list through `index`.
void militaryDisband(int id, CDisbandIndex& index);
void militaryTakeover(int id, int newowner, CDisbandIndex& index);
// Forgets the free slots of Military and MilitaryStack: the lists were
// replaced, and the next creation reads them again from their records.
void militaryForgetFreeSlots();
void militaryUpdateAll();

// Consistency checks that only write to the log.
void devTestMilitaryStacksIntegrity();
void devENDTURNTestOwnerMilitaryIntegrity();
int devTestOwnerMilitaryIntegrity(int oid);
