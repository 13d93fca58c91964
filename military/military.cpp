// Military records and owner lists: the four record types, their global lists,
// the owner-list links, the stack chains and the primitives every other part
// of the game uses to create, fill, hand over and disband militaries.
#include "military/military.h"
#include "model/textcopy.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <queue>

#include "court/personnel_records.h"
#include "engine/log.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "military/upkeep.h"
#include "model/globals.h"
#include "model/reset.h"
#include "model/savefields.h"
#include "model/screenstate.h"

int SELECTED_FLEET = 1;

[[maybe_unused]] static const int SELECTION_RESET = resetGameStateAdd([] { SELECTED_FLEET = 1; });

namespace {

int ownerIsValid(int oid) { return oid > 0 && oid < OWNER_NUM; }
int stackIsValid(int sid) { return sid > 0 && sid < (int)MilitaryStack.size(); }

// An owner's military list is never longer than the military list; the bound
// stops a walk over a corrupted (cyclic) list instead of spinning forever.
int maxListSteps() { return (int)Military.size() + 1; }

void releaseOfficer(CMilitary& m) {
    if (m.officerid > 0) {
        if (m.officerid < (int)Personnel.size()) Personnel[m.officerid].squadron = 0;
        m.officerid = 0;
    }
}

// A ship record leaves play; compaction reuses the slot at the end of the turn.
void freeShip(CShip& sh) {
    sh.status = 0;
    sh.squadron = 0;
    sh.fleet = 0;
}

// A ship whose squadron is gone travels back to its fleet's reserve.
void returnShipToReserve(CShip& sh, int reserve, int traveltime) {
    sh.squadron = reserve;
    sh.order = SHIPORDER_MOVETOSHIPYARD;
    sh.eta = Game.turn + traveltime;
}

// The reserve of a fleet: the last military of that fleet with status -1.
int findFleetReserve(int fleet) {
    int found = 0;
    for (int i = 1; i < (int)Military.size(); i++)
        if (Military[i].fleet == fleet && Military[i].status == -1) found = i;
    return found;
}

// The free records (status 0) of Military or MilitaryStack from index 1 on,
// lowest first, so that a new record takes the slot a walk from the front
// would take and a seeded game keeps its ids. Slots come back where the game
// frees them (militaryDisband); records the list gained since the last look
// are looked at once; after a reset, a new game's lists or a load the whole
// list is read again from its records, so a damaged file cannot leave a wrong
// slot behind. A slot that is no longer free when it comes up is dropped.
template <class T>
class CFreeSlots {
public:
    void forget() {
        slots = {};
        known = 0;
    }
    void release(int i) {
        if (i > 0) slots.push(i);
    }
    // The lowest free slot from index 1 on; 0 when there is none.
    int take(const std::vector<T>& list) {
        if (list.size() < known) forget();
        for (size_t i = known > 1 ? known : 1; i < list.size(); i++)
            if (list[i].status == 0) slots.push((int)i);
        known = list.size();
        while (!slots.empty()) {
            const int i = slots.top();
            slots.pop();
            if ((size_t)i < list.size() && list[(size_t)i].status == 0) return i;
        }
        return 0;
    }

private:
    std::priority_queue<int, std::vector<int>, std::greater<int>> slots;
    size_t known = 0;
};

CFreeSlots<CMilitary> FreeMilitary;
CFreeSlots<CMilitaryStack> FreeStack;

[[maybe_unused]] const int FREESLOTS_RESET = resetGameStateAdd(militaryForgetFreeSlots);

} // namespace

void militaryForgetFreeSlots() {
    FreeMilitary.forget();
    FreeStack.forget();
}

void CMilitary::clear() {
    memset(this, 0, sizeof(*this));
    hasphysicalships = 1;
    type = MILTYPE_DEFENCE;
    unitsize = 1;
}

void CMilitary::setName(const char* s) { modelCopyText(name, sizeof(name), s); }

void CMilitaryStack::clear() { memset(this, 0, sizeof(*this)); }

void CFleet::clear() {
    memset(this, 0, sizeof(*this));
    status = 1;
    priority = 3;
    modernizationslots = 2;
}

void CFleet::setName(const char* s) { modelCopyText(name, sizeof(name), s); }

void CShip::clear() { memset(this, 0, sizeof(*this)); }

void internal_militaryAttachToOwner(int id) {
    if (!militaryIsValidId(id)) {
        Log.e("internal_militaryAttachToOwner - invalid military id %d. SKIPPED.\n", id);
        return;
    }
    CMilitary& m = Military[id];
    if (m.owner == 0) {
        Log.w("internal_militaryAttachToOwner - tried to attach to owner #0, which makes no sense. SKIPPED.\n");
        return;
    }
    if (!ownerIsValid(m.owner)) {
        Log.e("internal_militaryAttachToOwner - invalid owner #%d. SKIPPED.\n", m.owner);
        return;
    }
    COwner& o = Owner[m.owner];
    if (o.firstownermilitary == 0 || !militaryIsValidId(o.lastownermilitary)) {
        o.firstownermilitary = id;
        o.lastownermilitary = id;
    } else {
        CMilitary& last = Military[o.lastownermilitary];
        if (last.nextownermilitary != 0)
            Log.e("internal_militaryAttachToOwner - last m has next! impossible and broken! (owner #%d)\n", m.owner);
        last.nextownermilitary = id;
        o.lastownermilitary = id;
    }
    m.nextownermilitary = 0;
}

namespace {

// Lists up to this long are walked from their first for each unlink of a
// pass: it costs less than the index.
const int SHORT_LIST = 16;

// The military before `id` in the owner's list that begins at `first`: the
// first one whose next is `id`; 0 when the list ends without one, -1 when
// `limit` steps found none.
int walkBefore(int id, int first, int limit) {
    int k = first;
    int steps = 0;
    while (militaryIsValidId(k) && Military[k].nextownermilitary != id && steps++ < limit)
        k = Military[k].nextownermilitary;
    if (militaryIsValidId(k) && Military[k].nextownermilitary == id) return k;
    return steps > limit ? -1 : 0;
}

void unattach(int id, CDisbandIndex* index) {
    if (!militaryIsValidId(id)) {
        Log.e("internal_militaryUnattachFromOwner - invalid military id %d. SKIPPED.\n", id);
        return;
    }
    CMilitary& m = Military[id];
    if (m.owner == 0) {
        Log.w("internal_militaryUnattachFromOwner - tried to unattach from owner #0, which makes no sense. SKIPPED.\n");
        return;
    }
    if (!ownerIsValid(m.owner)) {
        Log.e("internal_militaryUnattachFromOwner - invalid owner #%d. SKIPPED.\n", m.owner);
        return;
    }
    COwner& o = Owner[m.owner];
    int pred = 0;
    if (o.firstownermilitary != 0 && o.firstownermilitary != id) {
        pred = index ? index->before(id, m.owner) : std::max(0, walkBefore(id, o.firstownermilitary, maxListSteps()));
        if (!pred)
            Log.e(
                "internal_militaryUnattachFromOwner - not found??? impossible, something is broken (owner:#%d, mID:%d, "
                "k:%d) (FirstOM %d, LastOM %d)\n",
                m.owner, id, 0, o.firstownermilitary, o.lastownermilitary);
    }
    const int next = m.nextownermilitary;
    // Only a military of the list names its place there.
    if (index && (pred || o.firstownermilitary == id)) index->unlinked(id, m.owner, pred, next);
    if (pred) Military[pred].nextownermilitary = next;
    if (o.firstownermilitary == id) o.firstownermilitary = next;
    if (o.lastownermilitary == id) o.lastownermilitary = pred;
    m.nextownermilitary = 0;
}

} // namespace

void internal_militaryUnattachFromOwner(int id) { unattach(id, nullptr); }

int CDisbandIndex::before(int id, int owner) {
    if ((size_t)id < prev.size() && militaryIsValidId(prev[(size_t)id]) &&
        Military[(size_t)prev[(size_t)id]].nextownermilitary == id)
        return prev[(size_t)id];
    if (reached.empty()) reached.assign(OWNER_HARD_NUM, 0);
    int& at = reached[(size_t)owner];
    const int first = Owner[owner].firstownermilitary;
    if (at == 0) {
        const int found = walkBefore(id, first, SHORT_LIST);
        if (found >= 0) return found;
    }
    // Every military up to `at` has its place: the one asked for stands
    // further on.
    if (prev.size() < Military.size()) prev.resize(Military.size(), 0);
    int k = at ? at : first;
    for (int steps = 0; militaryIsValidId(k) && steps < maxListSteps(); steps++) {
        at = k;
        const int n = Military[(size_t)k].nextownermilitary;
        if (!militaryIsValidId(n)) break;
        prev[(size_t)n] = k;
        if (n == id) return k;
        k = n;
    }
    return 0;
}

void CDisbandIndex::unlinked(int id, int owner, int pred, int next) {
    if ((size_t)id < prev.size()) prev[(size_t)id] = 0;
    if (next > 0 && (size_t)next < prev.size()) prev[(size_t)next] = pred;
    // The walk goes on from the one before: it reads the new next there.
    if (!reached.empty() && reached[(size_t)owner] == id) reached[(size_t)owner] = pred;
}

CStackIndex::CStackIndex() : designs(ShipDesign.empty() ? 1 : (int)ShipDesign.size()) {}

int CStackIndex::first(int id, int design, int which) {
    if (!militaryIsValidId(id) || design < 0 || design >= designs) return 0;
    int found = 0;
    if ((size_t)id < slot.size() && slot[(size_t)id] >= 0) {
        found = firsts[2 * ((size_t)slot[(size_t)id] + (size_t)design) + (size_t)which];
    } else {
        // A short chain is walked for each question: it costs less than a
        // block of every design. A longer one gets its block.
        int steps = 0;
        for (int s : militaryStackChain(Military[(size_t)id].firststack)) {
            if (++steps > SHORT_CHAIN) {
                block(id);
                found = firsts[2 * ((size_t)slot[(size_t)id] + (size_t)design) + (size_t)which];
                break;
            }
            const CMilitaryStack& st = MilitaryStack[(size_t)s];
            if (st.squadron == id && st.design == design && (which ? st.status > 0 : st.status != 0)) {
                found = s;
                break;
            }
        }
    }
    if (found) last[0] = id, last[1] = design, last[2] = which, last[3] = found;
    return found;
}

void CStackIndex::block(int id) {
    if ((size_t)id >= slot.size()) slot.resize(Military.size() > (size_t)id ? Military.size() : (size_t)id + 1, -1);
    const int b = (int)(firsts.size() / 2);
    slot[(size_t)id] = b;
    firsts.resize(firsts.size() + 2 * (size_t)designs, 0);
    for (int s : militaryStackChain(Military[(size_t)id].firststack)) {
        const CMilitaryStack& st = MilitaryStack[(size_t)s];
        if (st.squadron != id || st.status == 0 || st.design < 0 || st.design >= designs) continue;
        int* f = &firsts[2 * ((size_t)b + (size_t)st.design)];
        if (f[0] == 0) f[0] = s;
        if (f[1] == 0 && st.status > 0) f[1] = s;
    }
}

void CStackIndex::linked(int id, int design, int stack) {
    // A chain without a block is walked: it finds the new stack there.
    if (design < 0 || design >= designs || (size_t)id >= slot.size() || slot[(size_t)id] < 0) return;
    int* f = &firsts[2 * ((size_t)slot[(size_t)id] + (size_t)design)];
    if (f[0] == 0) f[0] = stack;
    if (f[1] == 0) f[1] = stack;
}

namespace {

// The stack internal_militaryAddForces adds to: the first of the design in
// the military's chain that is its own and not free; 0 when there is none.
int chainStackToAdd(int id, int design) {
    for (int s : militaryStackChain(Military[(size_t)id].firststack)) {
        const CMilitaryStack& st = MilitaryStack[(size_t)s];
        if (st.squadron == id && st.design == design && st.status != 0) return s;
    }
    return 0;
}

void addForces(int id, int design, int num, int mode, int order, CStackIndex* index) {
    if (design == 0) return;
    // The dummy at index 0 stands for "no military": filling it would give
    // every "none" reference ships, so the call is refused.
    if (id == 0) {
        Log.e("internal_militaryAddForces - Attempted to add forces to military #0 "
              "(id:%d,design:%d,num:%d,mode:%d,order:%d).\n",
              id, design, num, mode, order);
        return;
    }
    if (!militaryIsValidId(id) || design < 0 || design >= (int)ShipDesign.size()) {
        Log.e("internal_militaryAddForces - invalid military or design (id:%d,design:%d). SKIPPED.\n", id, design);
        return;
    }
    {
        CMilitary& m = Military[id];
        // Counts and tonnages stay inside the saved range however many ships come.
        if (mode >= 0) {
            m.ships = clampAmount((long long)m.ships + num);
            m.tonnage = clampAmount(m.tonnage + (long long)num * ShipDesign[design].tonnage);
        } else {
            m.shipsplus = clampAmount((long long)m.shipsplus + num);
        }
        if (mode == 1 && m.hasphysicalships) internal_shipAddShip(num, design, m.owner, m.fleet, id, order);
    }
    const CMilitary& m = Military[id];

    if (const int s = index ? index->added(id, design) : chainStackToAdd(id, design)) {
        CMilitaryStack& st = MilitaryStack[(size_t)s];
        if (st.owner != m.owner)
            Log.w("military::internal_militaryAddForces - (military:#%d stack:%d) inconsistent stack owner %d/%d  "
                  "(status:%d)\n",
                  id, s, st.owner, m.owner, m.status);
        if (mode >= 0)
            st.num = clampAmount((long long)st.num + num);
        else
            st.numplus = clampAmount((long long)st.numplus + num);
        return;
    }

    // A free record at index 0 (a damaged list) is never reused: the new
    // stack is appended, as it is when no slot is free.
    const int freeslot = MilitaryStack.empty() || MilitaryStack[0].status == 0 ? 0 : FreeStack.take(MilitaryStack);

    CMilitaryStack ns;
    ns.status = 1;
    ns.fleet = m.fleet;
    ns.owner = m.owner;
    ns.squadron = id;
    ns.design = design;
    if (mode >= 0)
        ns.num = num;
    else
        ns.numplus = num;
    int sid;
    if (freeslot > 0) {
        MilitaryStack[freeslot] = ns;
        sid = freeslot;
    } else {
        MilitaryStack.push_back(ns);
        sid = (int)MilitaryStack.size() - 1;
    }

    CMilitary& mm = Military[id];
    if (mm.laststack != 0 && stackIsValid(mm.laststack)) {
        MilitaryStack[mm.laststack].nextstack = sid;
        mm.laststack = sid;
    } else {
        mm.firststack = sid;
        mm.laststack = sid;
    }
    // The chain had no stack of the design: the new last one is its first.
    if (index) index->linked(id, design, sid);
}

} // namespace

void internal_militaryAddForces(int id, int design, int num, int mode, int order) {
    addForces(id, design, num, mode, order, nullptr);
}

void internal_militaryAddForces(int id, int design, int num, int mode, int order, CStackIndex& index) {
    addForces(id, design, num, mode, order, &index);
}

void militaryAddForces(int id, int design, int num, int order) {
    internal_militaryAddForces(id, design, num, 1, order);
}

int militaryCreate(int fleet, int planet, int owner) {
    return militaryCreateEx(fleet, planet, 1, MILTYPE_SQUADRON, owner);
}

namespace {
unsigned g_militariesMade = 0;
}

unsigned militaryMadeCount() { return g_militariesMade; }

int militaryCreateEx(int fleet, int planet, int status, int type, int owner) {
    // Without the dummy the new record would become #0, the id that means
    // "no military": report it and create nothing.
    if (Military.empty()) {
        Log.e("militaryCreate - it's #0. Are you sure newgameMilitary() was called first? Or maybe it was "
              "cleared?\n");
        return 0;
    }
    if (!ownerIsValid(owner) || fleet < 0 || fleet >= (int)Fleet.size()) {
        Log.e("militaryCreate - invalid parameters (fleet:%d owner:%d). ABORTED.\n", fleet, owner);
        return 0;
    }
    g_militariesMade++;
    CMilitary n;
    n.status = status;
    n.owner = owner;
    n.type = type;
    n.planet = planet;
    n.fleet = fleet;
    n.officerid = 0;
    n.hasphysicalships = (owner == PLAYEROWNERID && type == MILTYPE_SQUADRON) ? 1 : 0;

    if (status == 1 && fleet > 0) Fleet[fleet].numsquadron++;

    // The dummy must never become a military: "none" would then name it.
    if (Military[0].status == 0) Log.e("militaryCreateFlotillaEx - ID is #0\n");
    int id = FreeMilitary.take(Military);
    if (id > 0) {
        Military[id] = n;
    } else {
        Military.push_back(n);
        id = (int)Military.size() - 1;
    }
    if (status == 0) FreeMilitary.release(id); // created free: still the first slot to reuse
    internal_militaryAttachToOwner(id);

    if (owner == PLAYEROWNERID && type == MILTYPE_SQUADRON) {
        int reserve = Fleet[fleet].reservemilitaryid;
        if (reserve == 0 || !militaryIsValidId(reserve)) {
            Log.i("militaryCreate : createstack : skipped because reservemilitaryid not declared for fleet %d "
                  "(probably reservemilitary is created now)\n",
                  fleet);
        } else {
            // Collect first: adding stacks may grow the stack list.
            std::vector<int> designs;
            for (int s : militaryStackChain(Military[reserve].firststack))
                if (MilitaryStack[s].status == 1) designs.push_back(MilitaryStack[s].design);
            for (int d : designs) internal_militaryAddForces(id, d, 0, -1, 0);
        }
    }
    return id;
}

namespace {

// Calls `visit` on the ships that may be in military `id`: the index's, or
// every ship.
template <class F>
void forEachShipOf(int id, CDisbandIndex* index, F visit) {
    if (!index) {
        for (CShip& sh : Ship) visit(sh);
        return;
    }
    const auto range = index->shipsOf(id);
    for (const int* i = range.first; i != range.second; i++) visit(Ship[(size_t)*i]);
}

void takeover(int id, int newowner, CDisbandIndex* index) {
    // Only an active military changes hands: the dummy, free slots and fleet
    // reserves are part of the list structure, not forces.
    if (!militaryIsValidId(id) || Military[id].status != 1 || !ownerIsValid(newowner)) {
        Log.e("militaryTakeover - invalid military %d or owner #%d. SKIPPED.\n", id, newowner);
        return;
    }
    CMilitary& m = Military[id];
    if (m.fleet) {
        Log.w("militaryTakeover problematic fleet (should be 0), might cause problems with numsquadron (Fleet).\n");
        // The squadron leaves the fleet, so the fleet no longer counts it.
        if (fleetIsValidId(m.fleet) && Fleet[m.fleet].numsquadron > 0) Fleet[m.fleet].numsquadron--;
    }
    int oldfleet = m.fleet;
    m.fleet = 0;
    unattach(id, index);
    m.owner = newowner;
    internal_militaryAttachToOwner(id);
    releaseOfficer(m);

    auto handOver = [&](CMilitaryStack& st) {
        if (st.squadron == id && st.status > 0) {
            st.owner = newowner;
            st.fleet = 0;
        }
    };
    if (index) {
        const auto range = index->stacksOf(id);
        for (const int* s = range.first; s != range.second; s++) handOver(MilitaryStack[(size_t)*s]);
    } else {
        for (int s = 1; s < (int)MilitaryStack.size(); s++) handOver(MilitaryStack[s]);
    }

    // Individual ship records exist only for the player's squadrons. Ships
    // present change hands as plain counts (their records go); ships still on
    // their way turn back to their fleet's shipyard and leave the counts.
    if (m.hasphysicalships && newowner != PLAYEROWNERID) {
        m.hasphysicalships = 0;
        const int reserve = index ? index->reserveOf(oldfleet) : findFleetReserve(oldfleet);
        forEachShipOf(id, index, [&](CShip& sh) {
            if (sh.status <= 0 || sh.squadron != id) return;
            if (sh.order == SHIPORDER_MOVETOSQUADRON && reserve > 0)
                returnShipToReserve(sh, reserve, m.shipyardtraveltime);
            else
                freeShip(sh);
        });
        m.shipsplus = 0;
        for (int s : militaryStackChain(m.firststack)) MilitaryStack[s].numplus = 0;
    }
}

} // namespace

void militaryTakeover(int id, int newowner) { takeover(id, newowner, nullptr); }

void militaryTakeover(int id, int newowner, CDisbandIndex& index) { takeover(id, newowner, &index); }

namespace {

void disband(int id, CDisbandIndex* index) {
    if (!militaryIsValidId(id)) return;
    if (Military[id].status != 1) return;
    CMilitary& m = Military[id];
    if (m.owner == 0) {
        Log.w("militaryDisband(%d) - suspicious parameters Status:%d Owner:#%d. SKIPPED.\n", id, m.status, m.owner);
        return;
    }
    if (m.owner == PLAYEROWNERID && m.type != MILTYPE_DEFENCE && m.fleet == 0) {
        Log.e("militaryDisband - no fleet / defence for player??? something is wrong... (illegal). DENIED.\n");
        return;
    }
    if (m.fleet > 0 && fleetIsValidId(m.fleet)) Fleet[m.fleet].numsquadron--;
    releaseOfficer(m);

    if (m.hasphysicalships && m.owner == PLAYEROWNERID) {
        const int reserve = index ? index->reserveOf(m.fleet) : findFleetReserve(m.fleet);
        forEachShipOf(id, index, [&](CShip& sh) {
            if (sh.status <= 0 || sh.fleet != m.fleet || sh.squadron != id) return;
            if (sh.order == SHIPORDER_INPRODUCTION || sh.order == SHIPORDER_INREPAIR)
                Log.e("militaryDisband - invalid order! critical error suspected.\n");
            if (reserve == 0) {
                // No reserve to return to: pointing the ship at a freed slot
                // would hand it to whatever reuses the slot.
                Log.e("militaryDisband - no reserve for fleet %d, ship record freed.\n", m.fleet);
                freeShip(sh);
                return;
            }
            returnShipToReserve(sh, reserve, m.shipyardtraveltime);
        });
    } else if (m.hasphysicalships) {
        forEachShipOf(id, index, [&](CShip& sh) {
            if (sh.status > 0 && sh.squadron == id) freeShip(sh);
        });
    }

    for (int s : militaryStackChain(m.firststack)) {
        CMilitaryStack& st = MilitaryStack[s];
        if (st.squadron == id) {
            FreeStack.release(s);
            st.status = 0;
            st.owner = 0;
            st.squadron = 0;
            st.fleet = 0;
        }
        st.nextstack = 0;
    }

    unattach(id, index);
    m.status = 0;
    FreeMilitary.release(id);
    m.owner = 0;
    m.fleet = 0;
    m.firststack = 0;
    m.laststack = 0;
    if (SELECTED_SQUADRON == id) SELECTED_SQUADRON = 0;
}

} // namespace

void militaryDisband(int id) { disband(id, nullptr); }

void militaryDisband(int id, CDisbandIndex& index) { disband(id, &index); }

namespace {

// Groups the records of `list` from index `from` on by the military `of`
// names (0 for none), lowest first in each group.
template <class T, class F>
void groupByMilitary(const std::vector<T>& list, size_t from, F of, std::vector<int>& start, std::vector<int>& items) {
    start.assign(Military.size() + 1, 0);
    for (size_t i = from; i < list.size(); i++) {
        const int m = of(list[i]);
        if (m > 0 && m < (int)Military.size()) start[(size_t)m + 1]++;
    }
    for (size_t i = 1; i < start.size(); i++) start[i] += start[i - 1];
    items.resize((size_t)start.back());
    std::vector<int> at(start.begin(), start.end() - 1);
    for (size_t i = from; i < list.size(); i++) {
        const int m = of(list[i]);
        if (m > 0 && m < (int)Military.size()) items[(size_t)at[(size_t)m]++] = (int)i;
    }
}

} // namespace

std::pair<const int*, const int*> CDisbandIndex::CGroups::of(int id) const {
    if (id <= 0 || (size_t)id + 1 >= start.size()) return {nullptr, nullptr};
    return {items.data() + start[(size_t)id], items.data() + start[(size_t)id + 1]};
}

std::pair<const int*, const int*> CDisbandIndex::shipsOf(int id) {
    if (!ships.built) {
        ships.built = true;
        groupByMilitary(
            Ship, 0, [](const CShip& sh) { return sh.status > 0 ? sh.squadron : 0; }, ships.start, ships.items);
    }
    return ships.of(id);
}

std::pair<const int*, const int*> CDisbandIndex::stacksOf(int id) {
    if (!stacks.built) {
        stacks.built = true;
        groupByMilitary(
            MilitaryStack, 1, [](const CMilitaryStack& st) { return st.squadron; }, stacks.start, stacks.items);
    }
    return stacks.of(id);
}

int CDisbandIndex::reserveOf(int fleet) {
    if (!reservesRead) {
        reservesRead = true;
        for (int i = 1; i < (int)Military.size(); i++)
            if (Military[(size_t)i].status == -1) reserves[Military[(size_t)i].fleet] = i;
    }
    const auto found = reserves.find(fleet);
    return found == reserves.end() ? 0 : found->second;
}

void militaryUpdateAll() {
    // Fleet reserves (status -1) are recounted too: their ships are added
    // below, so keeping the old counts would add them a second time.
    for (CMilitary& m : Military) {
        if (m.hasphysicalships && (m.status > 0 || m.status == -1)) {
            m.ships = 0;
            m.shipsplus = 0;
            m.tonnage = 0;
        }
    }
    for (CMilitaryStack& st : MilitaryStack) {
        if (st.status > 0 && st.squadron >= 0 && st.squadron < (int)Military.size() &&
            Military[st.squadron].hasphysicalships) {
            st.num = 0;
            st.numplus = 0;
        }
    }
    // Each chain is walked once, not once a ship: a squadron of many ships
    // behind a long chain would cost their product.
    CStackIndex index;
    for (size_t i = 0; i < Ship.size(); i++) {
        const CShip sh = Ship[i];
        if (sh.status <= 0) continue;
        if (militaryIsValidId(sh.squadron) && Military[sh.squadron].hasphysicalships) {
            addForces(sh.squadron, sh.design, 1, sh.order == SHIPORDER_MOVETOSQUADRON ? -1 : 0, 0, &index);
        } else {
            int owner = militaryIsValidId(sh.squadron) ? Military[sh.squadron].owner : 0;
            Log.fe("militaryUpdateAll() Ship found in a no 'hasphysicalships' military (O:%d: F:%d M:%d) - SKIPPED\n",
                   owner, sh.fleet, sh.squadron);
        }
    }
    militaryUpdateFleetTonnage();
}

void devTestMilitaryStacksIntegrity() {
    for (int s = 0; s < (int)MilitaryStack.size(); s++) {
        const CMilitaryStack& st = MilitaryStack[s];
        if (st.squadron < 0 || st.squadron >= (int)Military.size()) {
            Log.w("devTestMilitaryStacksIntegrity - (military:#%d stack:%d) names no military\n", st.squadron, s);
            continue;
        }
        const CMilitary& m = Military[st.squadron];
        if (st.owner != m.owner)
            Log.w("devTestMilitaryStacksIntegrity - (military:#%d stack:%d) inconsistent stack owner %d/%d  "
                  "(status:%d)\n",
                  st.squadron, s, st.owner, m.owner, m.status);
    }
}

void devENDTURNTestOwnerMilitaryIntegrity() {
    for (int o = 0; o < OWNER_NUM; o++) {
        if (Owner[o].status == 0) continue;
        int listcount = 0;
        int steps = 0;
        for (int k = Owner[o].firstownermilitary; militaryIsValidId(k) && steps++ < maxListSteps();
             k = Military[k].nextownermilitary) {
            listcount++;
            if (Military[k].owner != o)
                Log.e("[devENDTURNTestOwnerMilitaryIntegrity()]WRONG OWNER! %d-%d \n", o, Military[k].owner);
        }
        int recordcount = 0;
        for (const CMilitary& m : Military)
            if (m.owner == o) recordcount++;
        if (listcount == recordcount) continue;
        Log.e("[devENDTURNTestOwnerMilitaryIntegrity()] corrupted military list  O#%d %s (%d!=%d)\n", o, Owner[o].name,
              listcount, recordcount);
        Log.i("devENDTURNTestOwnerMilitaryIntegrity():\nDump military list (owner #%d) FOM:%d\n", o,
              Owner[o].firstownermilitary);
        int cnt = 0;
        steps = 0;
        for (int k = Owner[o].firstownermilitary; militaryIsValidId(k) && steps++ < maxListSteps();
             k = Military[k].nextownermilitary) {
            Log.i(" owner:#%d/%d, mID:%d Status:%d ", o, Military[k].owner, k, Military[k].status);
            cnt++;
        }
        Log.i("\ncount:%d\n", cnt);
        Log.i("Dump military physical (owner #%d) \n", o);
        cnt = 0;
        for (int k = 0; k < (int)Military.size(); k++) {
            if (Military[k].owner != o) continue;
            Log.i(" owner:#%d/%d, mID:%d Status:%d", o, Military[k].owner, k, Military[k].status);
            cnt++;
        }
        Log.i("\ncount:%d\n\n", cnt);
    }
}

int devTestOwnerMilitaryIntegrity(int oid) {
    if (oid < 0 || oid >= OWNER_NUM) return 0;
    int steps = 0;
    for (int k = Owner[oid].firstownermilitary; militaryIsValidId(k) && steps++ < maxListSteps();
         k = Military[k].nextownermilitary)
        if (Military[k].owner != oid)
            Log.e("devTestOwnerMilitaryIntegrity - wrong onwer in owner next military list (owner:#%d/%d, mID:%d)\n",
                  oid, Military[k].owner, k);
    return 0;
}
