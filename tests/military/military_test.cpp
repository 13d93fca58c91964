// Military records and owner lists: a property test over random sequences of
// the list operations, plus the cases the random walk reaches only by luck.
#include "model/screenstate.h"
#include "tests/military/military_fixture.h"
#include "tests/support/childrun.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <tuple>

namespace {

int designTonnage(int d) { return ShipDesign[d].tonnage; }

// The bytes of a list of records, to compare two games' lists whole.
template <class T>
std::vector<unsigned char> bytesOf(const std::vector<T>& list) {
    const unsigned char* b = (const unsigned char*)list.data();
    return std::vector<unsigned char>(b, b + list.size() * sizeof(T));
}

// Every invariant of the military lists; returns "" when all hold, else the
// first broken one. With recount the counts are rebuilt first and compared
// with the ship records as well.
std::string checkInvariants() {
    std::ostringstream err;
    if (Military.empty() || Military[0].status != -99 || Military[0].owner != 0 || Military[0].ships != 0 ||
        Military[0].firststack != 0 || Military[0].nextownermilitary != 0)
        return "military dummy changed";
    if (MilitaryStack.empty() || MilitaryStack[0].status != -99 || MilitaryStack[0].num != 0 ||
        MilitaryStack[0].nextstack != 0)
        return "stack dummy changed";

    // Owner lists: exactly the records of each owner, tail last, no repeats.
    for (int o = 0; o < OWNER_NUM; o++) {
        std::set<int> members;
        int last = 0, steps = 0;
        for (int k = Owner[o].firstownermilitary; k != 0; k = Military[k].nextownermilitary) {
            if (k < 0 || k >= (int)Military.size() || ++steps > (int)Military.size()) return "owner list broken";
            if (!members.insert(k).second) return "owner list repeats a member";
            if (Military[k].owner != o) return "owner list holds a foreign military";
            last = k;
        }
        if (Owner[o].lastownermilitary != last) {
            err << "owner " << o << " tail " << Owner[o].lastownermilitary << " != " << last;
            return err.str();
        }
        std::set<int> records;
        for (int k = 1; k < (int)Military.size(); k++)
            if (Military[k].owner == o && o != 0) records.insert(k);
        if (o != 0 && records != members) return "owner list differs from the owner's records";
    }

    // Militaries, their stack chains and the physical-ship flag.
    std::map<int, int> stackOwnerCount;
    int numsquadron[FLEET_MAX + 1] = {0};
    int reserves[FLEET_MAX + 1] = {0};
    for (int k = 1; k < (int)Military.size(); k++) {
        const CMilitary& m = Military[k];
        if (m.status == 0) {
            if (m.owner != 0 || m.firststack != 0 || m.laststack != 0) return "free military keeps data";
            continue;
        }
        bool physical = m.owner == PLAYEROWNERID && m.type == MILTYPE_SQUADRON;
        if ((m.hasphysicalships != 0) != physical) {
            err << "hasphysicalships wrong on " << k;
            return err.str();
        }
        if (m.status == 1 && m.fleet > 0) numsquadron[m.fleet]++;
        if (m.status == -1) reserves[m.fleet]++;
        std::set<int> designs;
        int last = 0, steps = 0, ships = 0, plus = 0, tonnage = 0;
        for (int s = m.firststack; s != 0; s = MilitaryStack[s].nextstack) {
            if (s < 0 || s >= (int)MilitaryStack.size() || ++steps > (int)MilitaryStack.size()) return "chain broken";
            const CMilitaryStack& st = MilitaryStack[s];
            if (st.status != 1 || st.squadron != k || st.owner != m.owner || st.fleet != m.fleet) {
                err << "stack " << s << " of military " << k << " inconsistent";
                return err.str();
            }
            if (!designs.insert(st.design).second) return "two stacks of one design";
            stackOwnerCount[s]++;
            ships += st.num;
            plus += st.numplus;
            tonnage += st.num * designTonnage(st.design);
            last = s;
        }
        if (m.laststack != last) return "laststack is not the chain end";
        // Plain counts always agree with the stacks; a reserve's counts wait
        // for the next recount after a disband.
        if (m.status != -1 && (m.ships != ships || m.shipsplus != plus || m.tonnage != tonnage)) {
            err << "counts of military " << k << " differ from its stacks";
            return err.str();
        }
    }
    for (int s = 1; s < (int)MilitaryStack.size(); s++) {
        const CMilitaryStack& st = MilitaryStack[s];
        if (st.status == 1 && stackOwnerCount[s] != 1) return "live stack in no chain";
        if (st.status == 0 && (st.owner != 0 || st.squadron != 0)) return "free stack keeps data";
    }
    for (int f = 1; f <= FLEET_MAX; f++) {
        if (Fleet[f].numsquadron != numsquadron[f]) {
            err << "numsquadron of fleet " << f << " is " << Fleet[f].numsquadron << ", counted " << numsquadron[f];
            return err.str();
        }
        const CMilitary& r = Military[Fleet[f].reservemilitaryid];
        if (reserves[f] != 1 || Fleet[f].reservemilitaryid != f || r.status != -1 || r.owner != PLAYEROWNERID ||
            r.fleet != f || r.planet != 0 || !r.hasphysicalships)
            return "fleet reserve broken";
    }

    // Ship records point at physical militaries of their fleet.
    for (const CShip& sh : Ship) {
        if (sh.status == 0) continue;
        if (sh.squadron <= 0 || sh.squadron >= (int)Military.size()) return "ship names no military";
        const CMilitary& m = Military[sh.squadron];
        if (!m.hasphysicalships || m.status == 0 || m.fleet != sh.fleet) return "ship in a wrong military";
    }
    return "";
}

// Counts expected from the ship records by the counting rule.
std::string checkCountsAgainstShips(bool squadronsOnly) {
    std::map<int, int> ships, plus, tonnage;
    for (const CShip& sh : Ship) {
        if (sh.status == 0) continue;
        if (sh.order == SHIPORDER_MOVETOSQUADRON) {
            plus[sh.squadron]++;
        } else {
            ships[sh.squadron]++;
            tonnage[sh.squadron] += designTonnage(sh.design);
        }
    }
    for (int k = 1; k < (int)Military.size(); k++) {
        const CMilitary& m = Military[k];
        if (m.status == 0 || !m.hasphysicalships || (squadronsOnly && m.status != 1)) continue;
        if (m.ships != ships[k] || m.shipsplus != plus[k] || m.tonnage != tonnage[k]) {
            std::ostringstream err;
            err << "military " << k << " counts " << m.ships << "/" << m.shipsplus << "/" << m.tonnage
                << " but ships say " << ships[k] << "/" << plus[k] << "/" << tonnage[k];
            return err.str();
        }
    }
    int fleetTonnage[FLEET_MAX + 1] = {0};
    for (const CShip& sh : Ship)
        if (sh.status > 0) fleetTonnage[sh.fleet] += designTonnage(sh.design);
    if (!squadronsOnly)
        for (int f = 1; f <= FLEET_MAX; f++)
            if (Fleet[f].tonnage != fleetTonnage[f]) return "fleet tonnage differs from its ships";
    return "";
}

int lowestFreeMilitary() {
    for (int k = 1; k < (int)Military.size(); k++)
        if (Military[k].status == 0) return k;
    return (int)Military.size();
}

// The slot a new stack takes: the first free one from the front, none when
// the record at index 0 is free (a damaged list).
int lowestFreeStack() {
    if (MilitaryStack[0].status == 0) return (int)MilitaryStack.size();
    for (int k = 1; k < (int)MilitaryStack.size(); k++)
        if (MilitaryStack[k].status == 0) return k;
    return (int)MilitaryStack.size();
}

// The list of an owner as text, for a message.
std::string listText(const std::vector<int>& list) {
    std::ostringstream s;
    for (size_t i = 0; i < list.size(); i++) s << (i ? " " : "") << list[i];
    return "{" + s.str() + "}";
}

// Where the owners' lists differ from `model`: each list holds exactly its
// owner's militaries in the model's order, none freed, and ends at its last with
// no next; "" when all agree.
std::string listsDifferFrom(const std::vector<std::vector<int>>& model) {
    std::ostringstream err;
    for (int o = 0; o < OWNER_NUM; o++) {
        const std::vector<int> list = militaryOwnerList(o);
        const std::vector<int>& want = model[(size_t)o];
        const int last = want.empty() ? 0 : want.back();
        if (list != want)
            err << "owner " << o << " holds " << listText(list) << " where it should hold " << listText(want);
        else if (Owner[o].lastownermilitary != last)
            err << "owner " << o << " ends at " << Owner[o].lastownermilitary << ", its last is " << last;
        else if (last && Military[(size_t)last].nextownermilitary != 0)
            err << "owner " << o << "'s last " << last << " goes on to " << Military[(size_t)last].nextownermilitary;
        else
            for (int k : list)
                if (Military[(size_t)k].owner != o || Military[(size_t)k].status == 0) {
                    err << "owner " << o << " holds " << k << " of owner " << Military[(size_t)k].owner << ", status "
                        << Military[(size_t)k].status;
                    break;
                }
        if (!err.str().empty()) return err.str();
    }
    return "";
}

} // namespace

// A new military and a new stack take the lowest free slot, the one a walk
// from the front finds, however the slots were freed: the ids of a seeded
// game, and so its saves, depend on it.
TEST_F(MilitaryTest, NewRecordsTakeTheLowestFreeSlot) {
    struct Case {
        const char* what;
        void (*change)(const std::vector<int>& made);
    };
    const Case CASES[] = {
        {"nothing freed: both appended", [](const std::vector<int>&) {}},
        {"three disbanded, the lowest last",
         [](const std::vector<int>& m) {
             militaryDisband(m[4]);
             militaryDisband(m[2]);
             militaryDisband(m[1]);
         }},
        {"a freed slot taken again, then a higher one freed",
         [](const std::vector<int>& m) {
             militaryDisband(m[1]);
             const int again = militaryCreate(0, 1, 7);
             EXPECT_EQ(again, m[1]);
             internal_militaryAddForces(again, 3, 1, 0, 0);
             militaryDisband(m[3]);
         }},
        {"records appended beside the primitives, one of them free",
         [](const std::vector<int>& m) {
             militaryDisband(m[4]);
             CMilitary live;
             live.status = 1;
             Military.push_back(live);
             Military.push_back(CMilitary()); // free, above the disbanded one
             CMilitaryStack stack;
             stack.status = 1;
             MilitaryStack.push_back(stack);
             MilitaryStack.push_back(CMilitaryStack());
         }},
        {"the lists shrunk and refilled by hand",
         [](const std::vector<int>& m) {
             militaryDisband(m[0]);
             Military.resize((size_t)m[2]);
             Military.back().status = 0;
             MilitaryStack.resize(6);
             MilitaryStack[5].status = 0;
         }},
        {"a free record at index 0 of the stacks (a damaged list)",
         [](const std::vector<int>& m) {
             militaryDisband(m[2]);
             MilitaryStack[0].status = 0;
         }},
    };
    for (const Case& c : CASES) {
        militaryResetModel();
        std::vector<int> made;
        for (int i = 0; i < 5; i++) {
            made.push_back(militaryCreate(0, 1, 7));
            for (int d = 1; d <= 3; d++) militaryAddForces(made.back(), d, 1, SHIPORDER_ACTIVE);
        }
        c.change(made);
        for (int round = 0; round < 3; round++) {
            const int expectedMilitary = lowestFreeMilitary();
            const int id = militaryCreate(0, 1, 7);
            EXPECT_EQ(id, expectedMilitary) << c.what << ", round " << round;
            const int expectedStack = lowestFreeStack();
            internal_militaryAddForces(id, 2, 1, 0, 0);
            EXPECT_EQ(Military[id].laststack, expectedStack) << c.what << ", round " << round;
        }
    }
}

TEST_F(MilitaryTest, RandomOperationSequencesKeepEveryInvariant) {
    const int owners[] = {PLAYEROWNERID, REBELOWNERID, PIRATEOWNERID, 7, 30};
    for (unsigned seed = 1; seed <= 12; seed++) {
        militaryResetModel();
        std::mt19937 rng(seed);
        auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        ASSERT_EQ(checkInvariants(), "");
        for (int step = 0; step < 400; step++) {
            int op = pick(0, 9);
            std::string what;
            if (op <= 2) {
                int owner = owners[pick(0, 4)];
                int type = pick(0, 3) == 0 ? MILTYPE_DEFENCE : MILTYPE_SQUADRON;
                int fleet = (owner == PLAYEROWNERID && type == MILTYPE_SQUADRON) ? pick(1, FLEET_MAX) : 0;
                int expected = lowestFreeMilitary();
                int id = militaryCreateEx(fleet, pick(1, 50), 1, type, owner);
                ASSERT_EQ(id, expected) << "seed " << seed << " step " << step << ": lowest free id reused";
                const CMilitary& m = Military[id];
                ASSERT_TRUE(m.name[0] == 0 && m.ships == 0 && m.officerid == 0 && m.displayorder == 0);
                what = "create";
            } else if (op <= 5) {
                int id = pick(0, (int)Military.size() - 1);
                int design = pick(0, (int)ShipDesign.size() - 1);
                int num = pick(0, 4);
                const CMilitary& m = Military[id];
                if (m.status == 0) continue;
                if (m.hasphysicalships) {
                    int order =
                        m.status == -1 ? (pick(0, 1) ? SHIPORDER_INPRODUCTION : SHIPORDER_INREPAIR) : SHIPORDER_ACTIVE;
                    militaryAddForces(id, design, num, order);
                } else {
                    internal_militaryAddForces(id, design, num, pick(-1, 1), 0);
                }
                what = "add forces";
            } else if (op == 6) {
                militaryDisband(pick(0, (int)Military.size() - 1));
                what = "disband";
            } else if (op == 7) {
                int id = pick(1, (int)Military.size() - 1);
                if (Military[id].status != 1) continue;
                int owner = owners[pick(1, 4)];
                if (Military[id].type == MILTYPE_DEFENCE && pick(0, 1)) owner = PLAYEROWNERID;
                militaryTakeover(id, owner);
                what = "takeover";
            } else if (op == 8) {
                // The shipyard hand-out: an idle ship of a reserve sets off for a squadron of its fleet.
                std::vector<int> idle;
                for (int i = 0; i < (int)Ship.size(); i++)
                    if (Ship[i].status && Ship[i].squadron == Ship[i].fleet) idle.push_back(i);
                if (idle.empty()) continue;
                CShip& sh = Ship[idle[pick(0, (int)idle.size() - 1)]];
                for (int k = 1; k < (int)Military.size(); k++) {
                    if (Military[k].status == 1 && Military[k].fleet == sh.fleet) {
                        sh.squadron = k;
                        sh.order = SHIPORDER_MOVETOSQUADRON;
                        break;
                    }
                }
                militaryUpdateAll();
                what = "send ship";
            } else {
                militaryUpdateAll();
                what = "recount";
            }
            std::string broken = checkInvariants();
            // Reserves are exact right after a recount; squadrons always.
            if (broken.empty()) broken = checkCountsAgainstShips(op < 8);
            ASSERT_EQ(broken, "") << "seed " << seed << " step " << step << " after " << what;
        }
        militaryUpdateAll();
        ASSERT_EQ(checkInvariants(), "");
        ASSERT_EQ(checkCountsAgainstShips(false), "") << "seed " << seed;
    }
}

TEST_F(MilitaryTest, AddingForcesToTheDummyWritesNothing) {
    CMilitary before = Military[0];
    size_t stacks = MilitaryStack.size(), ships = Ship.size();
    militaryAddForces(0, 1, 5, SHIPORDER_ACTIVE);
    internal_militaryAddForces(0, 2, 3, -1, 0);
    EXPECT_EQ(memcmp(&before, &Military[0], sizeof(CMilitary)), 0);
    EXPECT_EQ(MilitaryStack.size(), stacks);
    EXPECT_EQ(Ship.size(), ships);
}

TEST_F(MilitaryTest, CreateWithoutTheDummyCreatesNothing) {
    Military.clear();
    EXPECT_EQ(militaryCreate(1, 1, PLAYEROWNERID), 0);
    EXPECT_TRUE(Military.empty());
    EXPECT_NE(TempWorkDir::readFile("logs.txt")
                  .find("militaryCreate - it's #0. Are you sure newgameMilitary() was called first? Or maybe it "
                        "was cleared?\n"),
              std::string::npos);
}

TEST_F(MilitaryTest, PlayerSquadronKeepsShipRecordsOthersOnlyCounts) {
    int player = militaryCreate(2, 1, PLAYEROWNERID);
    int alien = militaryCreate(0, 1, 7);
    militaryAddForces(player, 3, 3, SHIPORDER_ACTIVE);
    militaryAddForces(alien, 3, 3, SHIPORDER_ACTIVE);
    ASSERT_EQ(Ship.size(), 3u);
    for (const CShip& sh : Ship) {
        EXPECT_EQ(sh.squadron, player);
        EXPECT_EQ(sh.fleet, 2);
        EXPECT_EQ(sh.order, SHIPORDER_ACTIVE);
    }
    EXPECT_EQ(Military[alien].ships, 3);
    EXPECT_EQ(Military[alien].tonnage, 15);
    // Zero incoming ships of a new design: an empty live stack, no count changes.
    size_t stacks = MilitaryStack.size();
    internal_militaryAddForces(alien, 5, 0, -1, 0);
    EXPECT_EQ(MilitaryStack.size(), stacks + 1);
    EXPECT_EQ(MilitaryStack.back().status, 1);
    EXPECT_EQ(Military[alien].laststack, (int)stacks);
    EXPECT_EQ(Military[alien].ships, 3);
    EXPECT_EQ(Military[alien].shipsplus, 0);
}

TEST_F(MilitaryTest, NewSquadronGetsEmptyStacksOfItsReserveInChainOrder) {
    militaryAddForces(4, 7, 1, SHIPORDER_INPRODUCTION);
    militaryAddForces(4, 2, 2, SHIPORDER_INPRODUCTION);
    int id = militaryCreate(4, 1, PLAYEROWNERID);
    std::vector<int> designs;
    for (int s = Military[id].firststack; s; s = MilitaryStack[s].nextstack) {
        designs.push_back(MilitaryStack[s].design);
        EXPECT_EQ(MilitaryStack[s].num + MilitaryStack[s].numplus, 0);
    }
    EXPECT_EQ(designs, (std::vector<int>{7, 2}));
    EXPECT_EQ(Fleet[4].numsquadron, 1);
}

TEST_F(MilitaryTest, DisbandSendsEveryShipBackToTheReserve) {
    Game.turn = 20;
    int a = militaryCreate(3, 1, PLAYEROWNERID);
    int b = militaryCreate(3, 1, PLAYEROWNERID);
    Military[a].shipyardtraveltime = 4;
    militaryAddForces(a, 1, 2, SHIPORDER_ACTIVE);
    militaryAddForces(3, 2, 1, SHIPORDER_ACTIVE);
    Ship[2].squadron = a; // on its way from the shipyard
    Ship[2].order = SHIPORDER_MOVETOSQUADRON;
    militaryUpdateAll();
    EXPECT_EQ(Military[a].shipsplus, 1);
    SELECTED_SQUADRON = a;

    militaryDisband(a);
    for (const CShip& sh : Ship) {
        EXPECT_EQ(sh.squadron, 3);
        EXPECT_EQ(sh.order, SHIPORDER_MOVETOSHIPYARD);
        EXPECT_EQ(sh.eta, 24);
    }
    EXPECT_EQ(SELECTED_SQUADRON, 0);
    EXPECT_EQ(Fleet[3].numsquadron, 1);
    EXPECT_EQ(Owner[PLAYEROWNERID].lastownermilitary, b);
    // The next creation reuses the slot, with nothing of the old squadron.
    Military[a].setName("old");
    int c = militaryCreateEx(0, 9, 1, MILTYPE_DEFENCE, 7);
    EXPECT_EQ(c, a);
    EXPECT_EQ(Military[c].name[0], 0);
    EXPECT_EQ(Military[c].shipyardtraveltime, 0);
    EXPECT_EQ(Owner[7].firstownermilitary, c);
    militaryDisband(c);
    EXPECT_EQ(Owner[7].firstownermilitary, 0);
    EXPECT_EQ(Owner[7].lastownermilitary, 0);
}

TEST_F(MilitaryTest, TakeoverOfAPlayerSquadronLeavesNoPlayerShipsBehind) {
    int a = militaryCreate(5, 1, PLAYEROWNERID);
    militaryAddForces(a, 1, 2, SHIPORDER_ACTIVE);
    militaryAddForces(5, 2, 1, SHIPORDER_ACTIVE);
    Ship[2].squadron = a;
    Ship[2].order = SHIPORDER_MOVETOSQUADRON;
    militaryUpdateAll();
    Personnel.resize(3);
    Personnel[2].squadron = a;
    Military[a].officerid = 2;

    militaryTakeover(a, REBELOWNERID);
    const CMilitary& m = Military[a];
    EXPECT_EQ(m.owner, REBELOWNERID);
    EXPECT_EQ(m.fleet, 0);
    EXPECT_EQ(m.hasphysicalships, 0);
    EXPECT_EQ(m.ships, 2);
    EXPECT_EQ(m.shipsplus, 0);
    EXPECT_EQ(Fleet[5].numsquadron, 0);
    EXPECT_EQ(Personnel[2].squadron, 0);
    EXPECT_EQ(m.officerid, 0);
    EXPECT_EQ(Ship[0].status, 0);
    EXPECT_EQ(Ship[1].status, 0);
    EXPECT_EQ(Ship[2].squadron, 5); // the incoming ship turned back
    EXPECT_EQ(Ship[2].order, SHIPORDER_MOVETOSHIPYARD);
    EXPECT_EQ(checkInvariants(), "");
}

// A damaged chain (a loop back, a stack pointing at itself, an id past the
// list) ends the same way wherever the game walks it: after the chain's own
// stacks, never more steps than the stack list has ids. Each case runs in a
// child: a walk without the bound ends there within seconds, not after
// taking the machine's memory.
TEST_F(MilitaryTest, EveryWalkOfADamagedStackChainEndsAtTheSameBound) {
    const struct {
        const char* what;
        int from, to; // the stack (0..2 of the chain) whose next id is damaged; to 0..2: that stack, else that id
    } cases[] = {
        {"last loops back to the first", 2, 0},
        {"middle points at itself", 1, 1},
        {"last points past the list", 2, 100000},
        {"first points below zero", 0, -5},
    };
    for (const auto& c : cases) {
        expectInChild(
            [&] {
                militaryResetModel();
                const int a = militaryCreate(0, 1, 7);
                for (int d = 1; d <= 3; d++) militaryAddForces(a, d, d, SHIPORDER_ACTIVE);
                std::vector<int> chain;
                for (int s : militaryStackChain(Military[a].firststack)) chain.push_back(s);
                ASSERT_EQ(chain.size(), 3u) << c.what;
                const int target = c.to >= 0 && c.to <= 2 ? chain[(size_t)c.to] : c.to;
                MilitaryStack[(size_t)chain[(size_t)c.from]].nextstack = target;

                std::vector<int> walked;
                for (int s : militaryStackChain(Military[a].firststack)) walked.push_back(s);
                const bool loops = target > 0 && target < (int)MilitaryStack.size();
                const size_t bound = MilitaryStack.size() - 1;
                if (loops)
                    EXPECT_EQ(walked.size(), bound) << c.what;
                else
                    EXPECT_EQ(walked, std::vector<int>(chain.begin(), chain.begin() + c.from + 1)) << c.what;
                for (size_t i = 0; i < walked.size() && i <= (size_t)c.from; i++)
                    EXPECT_EQ(walked[i], chain[i]) << c.what;

                // The walks of the turn end too: adding to the last design the chain
                // reaches adds once, and disbanding frees every stack it reaches.
                int reached = 0;
                while (reached < 3 && std::find(walked.begin(), walked.end(), chain[(size_t)reached]) != walked.end())
                    reached++;
                EXPECT_EQ(reached, c.from + 1) << c.what;
                militaryAddForces(a, reached, 4, SHIPORDER_ACTIVE);
                EXPECT_EQ(MilitaryStack[(size_t)chain[(size_t)reached - 1]].num, reached + 4) << c.what;
                militaryDisband(a);
                for (int i = 0; i < reached; i++)
                    EXPECT_EQ(MilitaryStack[(size_t)chain[(size_t)i]].status, 0) << c.what;
            },
            CHILD_UNIT_LIMITS);
    }
}

// Links a new stack of the player's fleet 1 at the end of military
// `chain`'s chain, held by military `squadron`.
static int appendStack(int chain, int squadron, int design, int status) {
    CMilitaryStack st;
    st.status = status;
    st.owner = PLAYEROWNERID;
    st.fleet = 1;
    st.squadron = squadron;
    st.design = design;
    MilitaryStack.push_back(st);
    const int s = (int)MilitaryStack.size() - 1;
    CMilitary& m = Military[(size_t)chain];
    if (m.laststack)
        MilitaryStack[(size_t)m.laststack].nextstack = s;
    else
        m.firststack = s;
    m.laststack = s;
    return s;
}

// A squadron whose many ships sit behind a long chain of stacks: the recount
// finds each ship's stack without walking the chain again for it, so it
// costs the ships plus the chain, never their product (which takes minutes
// here, in the child that stops it within seconds). The stacks it picks are
// the ones a walk finds: the first own, not free stack of the design, a new
// one at the chain's end for a design the chain lacks.
TEST_F(MilitaryTest, TheRecountWalksEachChainOnce) {
    const int CHAIN = 100000, SHIPS = 100000;
    expectInChild(
        [&] {
            const int sq = militaryCreate(1, 1, PLAYEROWNERID);
            auto append = [&](int design, int status) { return appendStack(sq, sq, design, status); };
            const int firstOfOne = append(1, 1);
            for (int i = 1; i < CHAIN; i++) append(1, 1);
            const int negative = append(2, -3); // not free: the recount adds to it
            const int behind = append(2, 1);
            CShip sh;
            sh.status = 1;
            sh.fleet = 1;
            sh.squadron = sq;
            for (int i = 0; i < SHIPS; i++) {
                sh.design = 2;
                sh.order = i % 2 ? SHIPORDER_MOVETOSQUADRON : SHIPORDER_ACTIVE;
                Ship.push_back(sh);
            }
            sh.design = 3; // no stack yet: one is linked at the end, then used
            for (int i = 0; i < 3; i++) Ship.push_back(sh);
            const size_t stacks = MilitaryStack.size();
            militaryUpdateAll();
            EXPECT_EQ(MilitaryStack[(size_t)negative].num, SHIPS / 2);
            EXPECT_EQ(MilitaryStack[(size_t)negative].numplus, SHIPS / 2);
            EXPECT_EQ(MilitaryStack[(size_t)behind].num + MilitaryStack[(size_t)behind].numplus, 0);
            EXPECT_EQ(MilitaryStack[(size_t)firstOfOne].num, 0);
            ASSERT_EQ(MilitaryStack.size(), stacks + 1);
            EXPECT_EQ(Military[(size_t)sq].laststack, (int)stacks);
            EXPECT_EQ(MilitaryStack[stacks].design, 3);
            EXPECT_EQ(MilitaryStack[stacks].numplus, 3);
            EXPECT_EQ(Military[(size_t)sq].ships, SHIPS / 2);
            EXPECT_EQ(Military[(size_t)sq].shipsplus, SHIPS / 2 + 3);
        },
        {10, (size_t)512 << 20, 600, "child"});
}

// The index answers what a walk of the chain finds, for a chain it walks
// each time and for one it reads into a block, asked in any order and
// again: the first own, not free stack of a design, and the first live one.
TEST_F(MilitaryTest, TheStackIndexFindsWhatAWalkFinds) {
    for (const int length : {5, 40}) {
        SCOPED_TRACE(length);
        const int sq = militaryCreate(1, 1, PLAYEROWNERID);
        const int statuses[] = {1, -3, 0, 1, 2};
        for (int i = 0; i < length; i++) // another's stack now and then
            appendStack(sq, i % 7 == 6 ? sq + 1 : sq, 1 + (i * 3) % 4, statuses[i % 5]);
        auto walk = [&](int design, bool live) {
            for (int s : militaryStackChain(Military[(size_t)sq].firststack)) {
                const CMilitaryStack& st = MilitaryStack[(size_t)s];
                if (st.squadron == sq && st.design == design && (live ? st.status > 0 : st.status != 0)) return s;
            }
            return 0;
        };
        CStackIndex index;
        for (int round = 0; round < 2; round++)
            for (int design = 0; design < 6; design++)
                for (int again = 0; again < 2; again++) {
                    EXPECT_EQ(index.live(sq, design), walk(design, true)) << design;
                    EXPECT_EQ(index.added(sq, design), walk(design, false)) << design;
                }
    }
}

// A pass that disbands and takes over many militaries through one index,
// with new ones linked on the way, leaves every list, military, stack and
// ship as the same calls without the index leave them: lists shorter and
// longer than the ones walked from their first, in the order of the ids,
// the reverse or shuffled, and a military its owner's list lacks (a file
// may hold one) whose next names one of the list.
TEST_F(MilitaryTest, APassThroughTheIndexLeavesWhatThePlainCallsLeave) {
    const int A = 7, B = 9;
    enum { IDS, REVERSED, SHUFFLED };
    enum { EVERY_THIRD, ALL_BACKWARDS, TAKEOVERS_AND_NEW, UNLISTED };
    const struct {
        const char* what;
        int count, order, pass;
    } cases[] = {
        {"short list, every third", 10, REVERSED, EVERY_THIRD},
        {"every third in id order", 60, IDS, EVERY_THIRD},
        {"every third, reversed list", 60, REVERSED, EVERY_THIRD},
        {"every third, shuffled list", 60, SHUFFLED, EVERY_THIRD},
        {"all, backwards", 60, IDS, ALL_BACKWARDS},
        {"all, backwards, shuffled list", 60, SHUFFLED, ALL_BACKWARDS},
        {"takeovers with new ones on the way", 60, SHUFFLED, TAKEOVERS_AND_NEW},
        {"short list, takeovers with new ones", 12, REVERSED, TAKEOVERS_AND_NEW},
        {"one outside its owner's list", 60, REVERSED, UNLISTED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto run = [&](bool indexed) {
            militaryResetModel();
            std::vector<int> mine;
            for (int i = 0; i < c.count; i++) {
                const int id = militaryCreateEx(0, 1 + i % 5, 1, i % 4 ? MILTYPE_SQUADRON : MILTYPE_DEFENCE, A);
                internal_militaryAddForces(id, 1 + i % 3, 1 + i, 0, 0);
                mine.push_back(id);
                if (i % 3 == 0) internal_militaryAddForces(militaryCreateEx(0, 2, 1, MILTYPE_SQUADRON, B), 2, 1, 0, 0);
            }
            if (c.order == REVERSED) std::reverse(mine.begin(), mine.end());
            if (c.order == SHUFFLED) std::shuffle(mine.begin(), mine.end(), std::mt19937((unsigned)c.count));
            if (c.pass == UNLISTED) {
                const int outside = mine[(size_t)c.count / 2];
                mine.erase(mine.begin() + c.count / 2);
                militaryRelinkOwner(A, mine);
                Military[(size_t)outside].nextownermilitary = mine[(size_t)c.count / 4];
            } else {
                militaryRelinkOwner(A, mine);
            }
            militaryForgetFreeSlots();
            CDisbandIndex index;
            auto disband = [&](int id) { indexed ? militaryDisband(id, index) : militaryDisband(id); };
            auto takeover = [&](int id, int o) { indexed ? militaryTakeover(id, o, index) : militaryTakeover(id, o); };
            const int n = (int)Military.size();
            switch (c.pass) {
            case EVERY_THIRD:
                for (int i = 1; i < n; i++)
                    if (Military[(size_t)i].owner == A && i % 3 == 0) disband(i);
                break;
            case ALL_BACKWARDS:
                for (int i = n - 1; i >= 1; i--)
                    if (Military[(size_t)i].owner == A) disband(i);
                break;
            case TAKEOVERS_AND_NEW:
                for (int i = 1; i < (int)Military.size(); i++) {
                    if (Military[(size_t)i].owner != A || Military[(size_t)i].status != 1) continue;
                    if (i % 2)
                        takeover(i, B);
                    else if (i % 5 == 0)
                        disband(i);
                    if (i % 7 == 0) militaryCreateEx(0, 3, 1, MILTYPE_DEFENCE, A);
                }
                break;
            case UNLISTED:
                for (int i = 1; i < n; i++)
                    if (Military[(size_t)i].owner == A) disband(i);
                break;
            }
            std::vector<std::vector<int>> lists;
            for (int o = 0; o < OWNER_NUM; o++) {
                lists.push_back(militaryOwnerList(o));
                lists.back().push_back(Owner[o].lastownermilitary);
            }
            return std::make_tuple(lists, bytesOf(Military), bytesOf(MilitaryStack), bytesOf(Ship));
        };
        const auto plain = run(false);
        const auto indexed = run(true);
        EXPECT_EQ(std::get<0>(indexed), std::get<0>(plain));
        EXPECT_TRUE(std::get<1>(indexed) == std::get<1>(plain)) << "the militaries differ";
        EXPECT_TRUE(std::get<2>(indexed) == std::get<2>(plain)) << "the stacks differ";
        EXPECT_TRUE(std::get<3>(indexed) == std::get<3>(plain)) << "the ships differ";
        if (c.pass != UNLISTED) {
            EXPECT_EQ(checkInvariants(), "");
        }
    }
}

// Passes of random disbands, takeovers and new militaries through one index
// keep every owner's list as a model of the lists has it, as the same calls
// without the index do, checked after every call: several owners' lists,
// made interleaved, some shorter than the lists walked from their first and
// some longer, some in the order they were made and some shuffled as a file
// may hold them, edited in a random order or in the order of the ids, as the
// turn's passes go. An index that keeps reading a list from a military that
// left it loses the rest of the list.
TEST_F(MilitaryTest, RandomPassesThroughTheIndexKeepEveryOwnersList) {
    const int owners[] = {REBELOWNERID, PIRATEOWNERID, 7, 12, 30};
    enum { DISBANDS, TAKEOVERS, ALL };
    const char* kinds[] = {"disbands", "takeovers", "disbands, takeovers and new ones"};
    for (unsigned seed = 1; seed <= 36; seed++) {
        const int kind = (int)(seed % 3);
        const bool byIds = seed % 4 == 0;
        for (const bool indexed : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "seed " << seed << ", " << kinds[kind] << (byIds ? " by ids" : "")
                                              << (indexed ? ", through the index" : ", plain calls"));
            militaryResetModel();
            std::mt19937 rng(seed);
            auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
            std::vector<int> makes;
            for (int o : owners) {
                const int length = pick(0, 2) == 0 ? pick(0, 16) : pick(17, 70);
                makes.insert(makes.end(), (size_t)length, o);
            }
            std::shuffle(makes.begin(), makes.end(), rng);
            for (int o : makes) militaryCreateEx(0, pick(1, 9), 1, pick(0, 3) ? MILTYPE_SQUADRON : MILTYPE_DEFENCE, o);
            std::vector<std::vector<int>> model;
            for (int o = 0; o < OWNER_NUM; o++) model.push_back(militaryOwnerList(o));
            for (int o : owners)
                if (pick(0, 1)) {
                    std::shuffle(model[(size_t)o].begin(), model[(size_t)o].end(), rng);
                    militaryRelinkOwner(o, model[(size_t)o]);
                }
            ASSERT_EQ(listsDifferFrom(model), "");

            CDisbandIndex index;
            std::vector<std::string> calls; // for the message
            std::string broken;
            auto call = [&](int id) {
                const int from = Military[(size_t)id].owner;
                std::vector<int>& list = model[(size_t)from];
                const auto at = std::find(list.begin(), list.end(), id);
                std::ostringstream what;
                what << id << " (" << (at - list.begin()) + 1 << " of " << list.size() << ", owner " << from << ")";
                list.erase(at);
                const int op = kind == ALL ? pick(0, 1) : kind;
                if (op == DISBANDS) {
                    indexed ? militaryDisband(id, index) : militaryDisband(id);
                    calls.push_back("disband " + what.str());
                } else {
                    int to = owners[pick(0, 4)];
                    if (to == from) to = owners[(std::find(owners, owners + 5, to) - owners + 1) % 5];
                    indexed ? militaryTakeover(id, to, index) : militaryTakeover(id, to);
                    model[(size_t)to].push_back(id);
                    calls.push_back("takeover " + what.str() + " to " + std::to_string(to));
                }
                if (kind == ALL && pick(0, 4) == 0) {
                    const int o = owners[pick(0, 4)];
                    const int made = militaryCreateEx(0, pick(1, 9), 1, MILTYPE_SQUADRON, o);
                    model[(size_t)o].push_back(made);
                    calls.push_back("new " + std::to_string(made) + " of owner " + std::to_string(o));
                }
                broken = listsDifferFrom(model);
            };
            auto ours = [&](int id) {
                return militaryIsValidId(id) && Military[(size_t)id].status == 1 &&
                       std::find(owners, owners + 5, Military[(size_t)id].owner) != owners + 5;
            };
            if (byIds) {
                // The new ones and those taken over are met again further on.
                for (int id = 1; id < (int)Military.size() && broken.empty(); id++)
                    if (ours(id) && pick(0, 2)) call(id);
            } else {
                for (int step = 0; step < 150 && broken.empty(); step++) {
                    std::vector<int> live;
                    for (int o : owners) live.insert(live.end(), model[(size_t)o].begin(), model[(size_t)o].end());
                    if (live.empty()) break;
                    call(live[(size_t)pick(0, (int)live.size() - 1)]);
                }
            }
            std::string last;
            for (size_t i = calls.size() > 4 ? calls.size() - 4 : 0; i < calls.size(); i++) last += "\n  " + calls[i];
            EXPECT_EQ(broken, "") << "after " << calls.size() << " calls, the last:" << last;
            if (!broken.empty()) continue;
            EXPECT_EQ(checkInvariants(), "");
        }
    }
}
