// Battle records saved with the game (battles of the turn, their sides and
// casualty lines) and their lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// One battle of the turn, stored with a fixed byte layout that the asserts below pin down: 236
// bytes = 36 bytes of fields plus 50 reserved int32s.
class CBattle {
public:
    int32_t status; // 1 unresolved, -1 finished
    int32_t type;   // 2 space battle
    int32_t planet;
    // The three int8 flags sit at offsets 12 to 14; one padding byte follows, so numside starts at
    // 16.
    int8_t hasplayer;
    int8_t hasonlyoneside;
    int8_t reported;
    int32_t numside;
    int32_t winner;
    int32_t invasionowner;
    int32_t invasiondropamount;
    int32_t invasiondropunit;
    // The reserve block keeps the record at 236 bytes, so a field can be taken from it without
    // moving any other offset.
    int32_t reserve[50];

    CBattle();
};

// One side of a battle: counters first, then the float coverages and accuracy parts that the
// summary page reads. Its 496 bytes end with 48 reserved int32s starting at offset 304.
class CBattleSide {
public:
    int32_t battle;
    int32_t owner;
    // Three padding bytes follow this flag, which is why winner is at offset 12 and not 9.
    int8_t isnonempty;
    int32_t winner;
    int32_t loses;
    int32_t totalloses;
    int32_t units;
    int32_t escortships;
    int32_t capitalships;
    int32_t tonnageships;
    int32_t tonnageshipsvstractorbeam;
    int32_t fighters;
    int32_t heavyfighters;
    int32_t startfighters;
    int32_t startheavyfighters;
    int32_t fleet[10];
    // The two int8 flags at 100 and 101 are followed by two padding bytes, so the float after them
    // lands at offset 104.
    int8_t affectedbygravitongun;
    int8_t affectedbyshielddampeningemitters;
    float highestsufferedtractorbeam;
    int32_t evadepenalty_fromtractorbeam;
    // It has 31 entries, indexes 0 to 30. This matches the 1 to 30 owner range that
    // battleSummaryOwner accepts.
    int32_t bonusvsowner[31];
    float tractorbeampower;
    float tractorbeambasepower;
    float tacticalbonus;
    float tacticalnetcoverage;
    float commandbridgecoverage;
    float communicationarraycoverage;
    float escortcoverage;
    int32_t accuracybonus_fromdistance;
    int32_t accuracybonus_fromtechs;
    int32_t accuracybonus_fromtacticalbonus;
    int32_t accuracybonus_fromtacticalnet;
    int32_t accuracybonus_fromcommandbridge;
    int32_t accuracybonus_fromcommunicationarray;
    // The summary page reads indexes 1 to 3 as the number of units that get a +1, +2 or +3
    // tactical bonus. Index 0 is not shown.
    int32_t bonustac[4];
    int32_t reserve[48];

    CBattleSide();
    void clear();
};

// One casualty line: one owner's ships of one design in one battle, with start, remaining,
// destroyed and damaged counts. 28 bytes of fields plus 50 reserved int32s make 228.
class CBattleResult {
public:
    int32_t battle;
    int32_t owner;
    // The view code treats 0 and anything past the design list as no design and shows an empty
    // name.
    int32_t design;
    // The group view skips lines whose startnum is 0 or less.
    int32_t startnum;
    int32_t num;
    int32_t destroyed;
    int32_t damaged;
    int32_t reserve[50];

    CBattleResult();
    void clear();
};

// The sizes and offsets are checked at compile time. Reordering a field or changing its type then
// stops the build instead of silently shifting the saved byte layout.
static_assert(sizeof(CBattle) == 236);
static_assert(std::is_trivially_copyable<CBattle>::value);
static_assert(offsetof(CBattle, planet) == 8);
static_assert(offsetof(CBattle, hasplayer) == 12);
static_assert(offsetof(CBattle, reported) == 14);
static_assert(offsetof(CBattle, numside) == 16);
static_assert(offsetof(CBattle, winner) == 20);
static_assert(offsetof(CBattle, invasionowner) == 24);
static_assert(offsetof(CBattle, invasiondropamount) == 28);
static_assert(offsetof(CBattle, invasiondropunit) == 32);
static_assert(offsetof(CBattle, reserve) == 36);

static_assert(sizeof(CBattleSide) == 496);
static_assert(std::is_trivially_copyable<CBattleSide>::value);
static_assert(offsetof(CBattleSide, isnonempty) == 8);
static_assert(offsetof(CBattleSide, winner) == 12);
static_assert(offsetof(CBattleSide, units) == 24);
static_assert(offsetof(CBattleSide, tonnageships) == 36);
static_assert(offsetof(CBattleSide, fighters) == 44);
static_assert(offsetof(CBattleSide, startheavyfighters) == 56);
static_assert(offsetof(CBattleSide, fleet) == 60);
static_assert(offsetof(CBattleSide, affectedbygravitongun) == 100);
static_assert(offsetof(CBattleSide, affectedbyshielddampeningemitters) == 101);
static_assert(offsetof(CBattleSide, highestsufferedtractorbeam) == 104);
static_assert(offsetof(CBattleSide, evadepenalty_fromtractorbeam) == 108);
static_assert(offsetof(CBattleSide, bonusvsowner) == 112);
static_assert(offsetof(CBattleSide, tractorbeampower) == 236);
static_assert(offsetof(CBattleSide, escortcoverage) == 260);
static_assert(offsetof(CBattleSide, accuracybonus_fromdistance) == 264);
static_assert(offsetof(CBattleSide, accuracybonus_fromcommunicationarray) == 284);
static_assert(offsetof(CBattleSide, bonustac) == 288);
static_assert(offsetof(CBattleSide, reserve) == 304);

static_assert(sizeof(CBattleResult) == 228);
static_assert(std::is_trivially_copyable<CBattleResult>::value);
static_assert(offsetof(CBattleResult, damaged) == 24);
static_assert(offsetof(CBattleResult, reserve) == 28);

extern std::vector<CBattle> Battle;             // this turn's battles; index 0 is a real battle
extern std::vector<CBattleSide> BattleSide;     // index = side id
extern std::vector<CBattleResult> BattleResult; // index = result id
