// Defaults of the saved battle records and their lists.
#include "battle/battle_records.h"

#include <cstring>
#include <iterator>

std::vector<CBattle> Battle;
std::vector<CBattleSide> BattleSide;
std::vector<CBattleResult> BattleResult;

// Every byte is zeroed first, including padding and the reserve block, so a new battle saves with
// known bytes; the header's trivially-copyable assert is what makes the memset allowed. Status 1
// then marks it unresolved.
CBattle::CBattle() {
    memset((void*)this, 0, sizeof(*this));
    status = 1;
}

// The memset covers the float coverages and accuracy parts that clear() leaves alone, so a freshly
// built side starts with all fields at zero.
CBattleSide::CBattleSide() {
    memset((void*)this, 0, sizeof(*this));
    clear();
}

// The combat engine computes the remaining fields before it reads them.
void CBattleSide::clear() {
    battle = 0;
    owner = 0;
    isnonempty = 0;
    winner = 0;
    loses = 0;
    totalloses = 0;
    units = 0;
    escortships = 0;
    capitalships = 0;
    tonnageships = 0;
    tonnageshipsvstractorbeam = 0;
    fighters = 0;
    heavyfighters = 0;
    startfighters = 0;
    startheavyfighters = 0;
    affectedbygravitongun = 0;
    evadepenalty_fromtractorbeam = 0;
    // std::size takes the length from the array declarations, 10 and 31, so resizing an array in
    // the header needs no change here.
    for (size_t i = 0; i < std::size(fleet); i++) fleet[i] = 0;
    for (size_t i = 0; i < std::size(bonusvsowner); i++) bonusvsowner[i] = 0;
}

CBattleResult::CBattleResult() {
    memset((void*)this, 0, sizeof(*this));
    clear();
}

void CBattleResult::clear() {
    battle = 0;
    owner = 0;
    design = 0;
    startnum = 0;
    num = 0;
    destroyed = 0;
    damaged = 0;
}
