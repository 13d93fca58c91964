// Finishing a space battle: losses booked as destroyed or damaged, the
// player's ship records sent to repair or freed, surviving counts written
// back, the winner taking the orbit and invading.
#include "battle/finish.h"

#include "battle/combat.h"
#include "battle/invasion.h"

#include "battle/battle.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "military/military.h"
#include "military/ship.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/savefields.h"
#include "model/screenstate.h"

namespace {

int repairTurns() {
    int damaged = random(1, 3);
    if (Game.quickershiprepairchance != 0 && damaged > 1 && random(1, 100) <= Game.quickershiprepairchance) damaged--;
    if (Game.electricityeffect[ELECTRICITYEFFECT_80_SHIPCONSTRUCTION]) damaged--;
    return damaged;
}

void bookCasualties(CCombatStack& cs, CDisbandIndex& ships, bool& walked) {
    if (cs.battleresultid < 0 || cs.battleresultid >= (int)BattleResult.size()) {
        Log.fe("battle out of range battleresultid CRASH PROTECTION! ABORTED\n");
        return;
    }
    CBattleResult& br = BattleResult[(size_t)cs.battleresultid];
    int lost = cs.startnum - cs.num;
    addAmount(br.num, -(long long)lost);
    const CMilitary* m = militaryIsValidId(cs.squadron) ? &Military[(size_t)cs.squadron] : nullptr;
    bool physical = m != nullptr && m->hasphysicalships;
    bool repairable = cs.owner >= 0 && cs.owner < OWNER_NUM && Owner[cs.owner].hasrepair && physical && cs.fleet != 0;
    int chance = ShipDesign[(size_t)cs.design].bonus[SHIPBONUS_INCREASEDREPAIRCHANCE] ? 85 : 70;
    cs.losesdamaged = 0;
    cs.losesdestroyed = 0;
    // Only ships that can be repaired are rolled for; the others are all
    // destroyed at once (a stack may hold a hundred million).
    if (repairable) {
        for (int i = 0; i < lost; i++) {
            if (random(1, 100) <= chance)
                cs.losesdamaged++;
            else
                cs.losesdestroyed++;
        }
    } else if (lost > 0) {
        cs.losesdestroyed = lost;
    }
    addAmount(br.damaged, cs.losesdamaged);
    addAmount(br.destroyed, cs.losesdestroyed);
    if (lost <= 0 || !physical) return;

    // The split follows this stack's own rolls: the casualty line is shared
    // by every stack of the owner and design, so its totals would misassign
    // the ships of a second squadron of the same design.
    int torepair = cs.losesdamaged;
    int taken = 0;
    int reserve = fleetIsValidId(cs.fleet) ? Fleet[(size_t)cs.fleet].reservemilitaryid : 0;
    int travel = m->shipyardtraveltime;
    // The first stack walks every ship; the others read the squadron's ships
    // as they were then, lowest first (a ship taken for another stack no
    // longer names the squadron and is passed over).
    const bool indexed = walked && cs.squadron > 0;
    walked = true;
    const auto range = indexed ? ships.shipsOf(cs.squadron) : std::pair<const int*, const int*>{};
    const int count = indexed ? (int)(range.second - range.first) : (int)Ship.size();
    for (int k = 0; k < count; k++) {
        CShip& sh = Ship[indexed ? (size_t)range.first[k] : (size_t)k];
        if (taken >= lost) break;
        // Ships still on their way were not in the battle.
        if (sh.status <= 0 || sh.fleet != cs.fleet || sh.squadron != cs.squadron || sh.design != cs.design ||
            sh.order == SHIPORDER_MOVETOSQUADRON)
            continue;
        taken++;
        if (torepair > 0 && reserve > 0) {
            torepair--;
            sh.order = SHIPORDER_MOVETOSHIPYARD;
            sh.eta = Game.turn + (travel > 1 ? travel / 2 : 1);
            sh.damaged = (signed char)repairTurns();
            sh.squadron = reserve;
        } else {
            sh.status = 0;
            sh.fleet = 0;
            sh.squadron = 0;
        }
    }
}

} // namespace

void executeSpaceBattleFinish(int battleid) {
    CBattleIndex index;
    executeSpaceBattleFinish(battleid, index);
}

void executeSpaceBattleFinish(int battleid, CBattleIndex& index) {
    if (battleid < 0 || battleid >= (int)Battle.size()) return;
    CBattle& battle = Battle[(size_t)battleid];
    int w = battle.winner;

    bool playerships = false;
    // Many squadrons may lose ships: each one's are found through an index
    // read once, not by a search of every ship for each stack.
    CDisbandIndex ships;
    bool walked = false;
    for (CCombatStack& cs : CombatStack) {
        bookCasualties(cs, ships, walked);
        if (cs.startnum != cs.num && militaryIsValidId(cs.squadron) && Military[(size_t)cs.squadron].hasphysicalships)
            playerships = true;
    }
    for (const CCombatStack& cs : CombatStack)
        if (cs.militarystackid > 0 && cs.militarystackid < (int)MilitaryStack.size())
            MilitaryStack[(size_t)cs.militarystackid].num = cs.num;

    for (const int mid : index.stationedAt(battle.planet)) {
        CMilitary& m = Military[(size_t)mid];
        if (mid == 0 || m.planet != battle.planet || m.status <= 0) continue;
        // A chain of stacks at the top of the saved range sums beyond an int.
        long long ships = 0, tonnage = 0;
        // Logged once a squadron: every battle at the planet walks every
        // chain there, and a damaged chain may hold every stack of the game.
        bool logged = false;
        for (int s : militaryStackChain(m.firststack)) {
            const CMilitaryStack& st = MilitaryStack[(size_t)s];
            if ((st.squadron != mid || st.status <= 0) && !logged) {
                Log.e("battle executeSpaceBattleFinish() impossible stack params (ID:%d=%d) (status:%d) Owner:%d "
                      "Fleet:%d Design:%d!\n",
                      st.squadron, mid, st.status, st.owner, st.fleet, st.design);
                logged = true;
            }
            ships += st.num;
            if (st.design >= 0 && st.design < (int)ShipDesign.size())
                tonnage += clampAmount((long long)ShipDesign[(size_t)st.design].tonnage * st.num);
        }
        m.ships = clampAmount(ships);
        m.tonnage = clampAmount(tonnage);
        // A squadron passing through in warp took no part in the battle.
        if (!m.intransit) m.inbattle = (char)255;
    }

    // Ships sent to repair belong to their reserve from now on: its counts
    // are rebuilt before the fleets' design summaries read them.
    if (playerships) militaryUpdateAll();
    if (battle.hasplayer)
        for (int f = 1; f <= FLEET_MAX && f < (int)Fleet.size(); f++)
            if (Fleet[(size_t)f].owner == PLAYEROWNERID) updateShipDesignFleet(f);

    int p = battle.planet;
    // A winner that names no owner (only a damaged save holds one) takes nothing.
    if (w > 0 && w <= OWNER_MAX && p > 0 && p < PLANET_NUM) {
        battle.winner = w;
        Planet[p].spaceowner = w;
        if (Planet[p].owner != w) battleGroundInvasion(p, w, battleid);
    }
    if (p > 0 && p < PLANET_NUM) battleGroundInvasionUpdate(p);
    BS_MODE = 9;
}
