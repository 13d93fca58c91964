// Battles of the turn: the lists' upkeep, detection at the end of turn, the
// automatic resolution of the battles nobody needs to watch, and
// executeSpaceBattle, the one way any caller drives a battle.
#include "battle/battle.h"

#include "battle/combat.h"
#include "battle/finish.h"
#include "battle/firephases.h"
#include "engine/log.h"
#include "military/military.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"

#include <vector>

int BATTLE_PHASE = 0;
int BATTLE_FORCEAUTOBATTLE = 0;

[[maybe_unused]] static const int BATTLE_RESET = resetGameStateAdd([] { BATTLE_PHASE = BATTLE_FORCEAUTOBATTLE = 0; });

namespace {

int battleIsValid(int id) { return id >= 0 && id < (int)Battle.size(); }

} // namespace

void battleCreateNew(int type, int planet) {
    if (planet == 0) {
        Log.e("battleCreateNew - planet #0\n");
        return;
    }
    for (const CBattle& b : Battle)
        if (b.type == type && b.planet == planet) return;
    CBattle b;
    b.type = type;
    b.planet = planet;
    Battle.push_back(b);
    Game.unressolvedbattle = 1;
    Game.playerhasbattle = 1;
}

namespace {

// `sideof`, where given, holds the side of each battle and owner (battle *
// OWNER_NUM + owner) for a list that only this function adds to: the first
// one, as the walk of the list finds.
void addToBattle(int battleid, CMilitary* m, std::vector<int>* sideof) {
    if (!battleIsValid(battleid) || m == nullptr) return;
    int* known = nullptr;
    if (sideof && m->owner >= 0 && m->owner < OWNER_NUM) {
        const size_t at = (size_t)battleid * (size_t)OWNER_NUM + (size_t)m->owner;
        if (at < sideof->size()) known = &(*sideof)[at];
    }
    int side = known ? *known : -1;
    if (!known)
        for (int s = 0; s < (int)BattleSide.size(); s++)
            if (BattleSide[(size_t)s].battle == battleid && BattleSide[(size_t)s].owner == m->owner) {
                side = s;
                break;
            }
    if (side < 0) {
        CBattleSide ns;
        ns.battle = battleid;
        ns.owner = m->owner;
        BattleSide.push_back(ns);
        side = (int)BattleSide.size() - 1;
        if (known) *known = side;
    }
    m->inbattle = 1;
    if (m->ships > 0) {
        BattleSide[(size_t)side].isnonempty = 1;
        if (m->planet > 0 && m->planet < PLANET_NUM) Planet[m->planet].battleinprogress = 1;
    }
    CBattle& b = Battle[(size_t)battleid];
    int planet = b.planet;
    bool playerplanet = planet > 0 && planet < PLANET_NUM && Planet[planet].owner == PLAYEROWNERID;
    if (((m->owner == PLAYEROWNERID && m->tonnage > 0) || playerplanet) && !b.reported) {
        b.reported = 1;
        addReportPlanet(REPORT_BATTLE, m->planet, "Battle", "Battle initiated");
    }
}

} // namespace

void battleAddSideToBattle(int battleid, int mid, CMilitary* m) {
    (void)mid;
    addToBattle(battleid, m, nullptr);
}

void clearBattle() {
    battleCombatReset();
    Battle.clear();
    BattleSide.clear();
    BattleResult.clear();
    Game.playerhasbattle = 0;
    for (int p = 0; p <= PLANET_MAX && p < PLANET_HARD_NUM; p++) Planet[p].battleinprogress = 0;
}

void battleEndTurn() {
    for (CMilitary& m : Military) m.inbattle = 0;
    clearBattle();
    if (Settings.devignorebattle) return;

    // One pass over the militaries, grouped by planet, instead of one walk
    // of the whole list per planet.
    std::vector<int> localowner((size_t)PLANET_NUM, 0);
    for (const CMilitary& m : Military) {
        int n = m.planet;
        if (n < 1 || n >= PLANET_NUM || m.status <= 0) continue;
        if (m.ships <= 0 && m.owner != Planet[n].owner) continue;
        if (localowner[(size_t)n] == 0)
            localowner[(size_t)n] = m.owner;
        else if (m.owner != localowner[(size_t)n])
            localowner[(size_t)n] = -1;
    }
    for (int n = 1; n < PLANET_NUM; n++)
        if (localowner[(size_t)n] == -1) battleCreateNew(2, n);

    std::vector<int> battleofplanet((size_t)PLANET_NUM, -1);
    for (int b = 0; b < (int)Battle.size(); b++) battleofplanet[(size_t)Battle[(size_t)b].planet] = b;
    // Each military finds its owner's side in a table, not by a walk of every
    // side made so far: the militaries times the sides.
    std::vector<int> sideof(Battle.size() * (size_t)OWNER_NUM, -1);
    for (int i = 0; i < (int)Military.size(); i++) {
        CMilitary& m = Military[(size_t)i];
        if (m.status <= 0 || m.planet < 1 || m.planet >= PLANET_NUM || m.ships <= 0 || m.intransit) continue;
        int b = battleofplanet[(size_t)m.planet];
        if (b >= 0) addToBattle(b, &m, &sideof);
    }

    std::vector<int> sides((size_t)Battle.size(), 0), nonempty((size_t)Battle.size(), 0);
    for (const CBattleSide& s : BattleSide) {
        if (s.owner < 0 || s.owner >= OWNER_NUM) {
            Log.fe("BattleList OwnerID in BattleSide is invalid! (%d) CRASH PROTECTION TERMINATED!\n", s.owner);
            return;
        }
        if (!battleIsValid(s.battle)) continue;
        if (s.owner == PLAYEROWNERID) Battle[(size_t)s.battle].hasplayer = 1;
        sides[(size_t)s.battle]++;
        if (s.isnonempty) nonempty[(size_t)s.battle]++;
    }
    for (int b = 0; b < (int)Battle.size(); b++) {
        if (nonempty[(size_t)b] <= 1) Battle[(size_t)b].hasonlyoneside = 1;
        Battle[(size_t)b].numside = sides[(size_t)b];
    }
}

void battleFightToTheEnd(int battleid) {
    CBattleIndex index;
    battleFightToTheEnd(battleid, index);
}

void battleFightToTheEnd(int battleid, CBattleIndex& index) {
    // The phase counter advances as on the battle screen, so a battle fought
    // at once ends as it would have when watched phase by phase (the distance
    // bonus grows with it).
    for (int p = 0; p <= 9; p++) {
        if (p >= 2) BATTLE_PHASE = p;
        executeSpaceBattle(battleid, p, index);
    }
}

void battleAutoRessolveNonPlayerAndOnesideonly() {
    if (Settings.devignorebattle) return;
    // Every battle of the turn may be fought here: their sides and lines are
    // found once, not by a search of both lists for each.
    CBattleIndex index;
    for (int n = 0; n < (int)Battle.size(); n++) {
        const CBattle& b = Battle[(size_t)n];
        if (b.status == 0) continue;
        if (!b.hasplayer || b.hasonlyoneside) battleFightToTheEnd(n, index);
    }
    for (const CBattle& b : Battle)
        if (b.status > 0) return;
    Game.unressolvedbattle = 0;
}

int executeSpaceBattle(int battleid, int phase) {
    CBattleIndex index;
    return executeSpaceBattle(battleid, phase, index);
}

int executeSpaceBattle(int battleid, int phase, CBattleIndex& index) {
    if (!battleIsValid(battleid)) return 0;
    if (Battle[(size_t)battleid].status <= 0) return 1;
    const int nsides = (int)index.sidesOf(battleid).size();
    if (nsides < 2) {
        // A battle with one side (or none) is fought all the same: it ends
        // with that side holding the orbit, or with nobody.
        int p = Battle[(size_t)battleid].planet;
        Log.i("Battle-execute: BattleSide.size()=%d (should be 2+) '%s' hasplayer=%d \n", nsides,
              (p > 0 && p < PLANET_NUM) ? Planet[p].name : "", Battle[(size_t)battleid].hasplayer);
    }
    // A phase of a battle that is not the one in the working set (after a
    // load, or called out of order) starts with the preparation.
    if (phase == 0 || !battleCombatIsPrepared(battleid)) {
        if (phase != 0) Log.w("executeSpaceBattle(%d, %d) - battle not prepared, prepared now\n", battleid, phase);
        BATTLE_PHASE = 1;
        executeSpaceBattlePrepare(battleid, index);
    }
    if (phase >= 2) {
        executeSpaceBattleNextPhase(battleid, phase);
    }
    if (phase == 9 || Battle[(size_t)battleid].winner != 0) {
        executeSpaceBattleFinish(battleid, index);
        Battle[(size_t)battleid].status = -1;
        if (Settings.devEnableTestMilitaryStacksIntegrity) devTestMilitaryStacksIntegrity();
        return 1;
    }
    return 0;
}
