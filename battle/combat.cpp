// The space combat engine's working set: the preparation of a battle (sides,
// combat militaries with officer skill, stacks with hit points, groups,
// casualty lines, side totals, enemy bonuses, the planet's graviton gun) and
// the side bonuses recomputed after every phase.
#include "battle/combat.h"
#include "battle/firephases.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "battle/battle.h"
#include "battle/combatlog.h"
#include "court/personnel_records.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/reset.h"
#include "model/savefields.h"

// The working set of the one battle being fought, shared by preparation and the phases;
// CombatSystem.battleid says which battle it belongs to.
CCombatSystem CombatSystem;
std::vector<CCombatGroup> CombatGroup;
std::vector<CCombatMilitary> CombatMilitary;
std::vector<CCombatStack> CombatStack;

void battleCombatReset() {
    CombatSystem.clear();
    CombatGroup.clear();
    CombatMilitary.clear();
    CombatStack.clear();
    CombatLog.clear();
}

// The battle being fought belongs to the game it was fought in.
[[maybe_unused]] static const int COMBAT_RESET = resetGameStateAdd(battleCombatReset);

// A cleared system holds battleid -1, so it never counts as prepared for any battle.
int battleCombatIsPrepared(int battleid) { return battleid >= 0 && CombatSystem.battleid == battleid; }

void CCombatSystem::clear() {
    memset(sideslist, 0, sizeof(sideslist));
    sidesnum = 0;
    phasedisplayed = 0;
    cinematicmode = 1;
    cinematicstage = 0;
    t = 0;
    cinematicspeed = 1.0f;
    battleid = -1;
}

namespace {

// Design 0 is not valid, so ids start at 1.
int designIsValid(int d) { return d > 0 && d < (int)ShipDesign.size(); }

// Id 0 and ids outside the personnel table count as competence 0.
int competenceOf(int personnel) {
    return (personnel > 0 && personnel < (int)Personnel.size()) ? Personnel[(size_t)personnel].competence : 0;
}

// Non-player militaries draw a new random(1, 12) each time they are prepared. A player squadron
// takes the mean of its officer and its fleet's admirals; for example, 6 and 4 give 5. A player
// defence with a governor uses the governor's competence; anything else gets 1.
float officerSkill(const CMilitary& m) {
    if (m.owner != PLAYEROWNERID) return (float)random(1, 12);
    if (m.type == MILTYPE_SQUADRON) {
        // The fleet number comes from saved data: a fleet outside the table has no admirals.
        float admirals = fleetIsValidId(m.fleet) ? Fleet[(size_t)m.fleet].avghighofficercompetence : 0;
        return (competenceOf(m.officerid) + admirals) / 2.0f;
    }
    if (m.type == MILTYPE_DEFENCE && m.planet > 0 && m.planet < PLANET_NUM && Planet[m.planet].governorid > 0)
        return (float)competenceOf(Planet[m.planet].governorid);
    return 1;
}

// Every field the phases read starts from zero, so a preparation that stops
// half-way leaves nothing undefined behind.
void resetDerivedSideFields(CBattleSide& s) {
    // The tallies too: a battle prepared again (left unresolved on the battle
    // screen, then observed or resolved from the list) counts its ships once.
    s.units = 0;
    s.escortships = 0;
    s.capitalships = 0;
    s.tonnageships = 0;
    s.fighters = s.heavyfighters = 0;
    s.startfighters = s.startheavyfighters = 0;
    for (int& f : s.fleet) f = 0;
    for (int& b : s.bonusvsowner) b = 0;
    s.affectedbygravitongun = 0;
    s.winner = 0;
    s.affectedbyshielddampeningemitters = 0;
    s.highestsufferedtractorbeam = 0;
    s.evadepenalty_fromtractorbeam = 0;
    s.tractorbeampower = 0;
    s.tractorbeambasepower = 0;
    s.tacticalbonus = 0;
    s.tacticalnetcoverage = 0;
    s.commandbridgecoverage = 0;
    s.communicationarraycoverage = 0;
    s.escortcoverage = 0;
    s.accuracybonus_fromdistance = 0;
    s.accuracybonus_fromtechs = 0;
    s.accuracybonus_fromtacticalbonus = 0;
    s.accuracybonus_fromtacticalnet = 0;
    s.accuracybonus_fromcommandbridge = 0;
    s.accuracybonus_fromcommunicationarray = 0;
    for (int& b : s.bonustac) b = 0;
}

// Applies only when the planet's owner also holds its space and is a civilized owner in range.
// Each other side's stacks lose a share of their full hit points.
void gravitonGun(int battleid) {
    int p = Battle[(size_t)battleid].planet;
    if (p < 1 || p >= PLANET_NUM) return;
    int owner = Planet[p].owner;
    if (Planet[p].spaceowner != owner || owner <= 0 || owner >= OWNER_NUM || !Owner[owner].civilized) return;
    for (int k = 0; k < CombatSystem.sidesnum; k++) {
        int sid = CombatSystem.sideslist[k];
        CBattleSide& side = BattleSide[(size_t)sid];
        if (side.owner == owner) continue;
        int pct = 0;
        // The checks run in order and a later one overwrites an earlier one, so with A ≤ B ≤ C the
        // highest tier reached applies. The value is also stored when it is 0.
        if (side.tonnageships >= Gamerules.battletonnagepenaltyA) pct = 5;
        if (side.tonnageships >= Gamerules.battletonnagepenaltyB) pct = 10;
        if (side.tonnageships >= Gamerules.battletonnagepenaltyC) pct = 20;
        side.affectedbygravitongun = (int8_t)pct;
        if (pct == 0) continue;
        Debug("[battle] Graviton gun (%d%% damage) %d tonnage of ships\n", pct, side.tonnageships);
        for (int c = 0; c < (int)CombatStack.size(); c++) {
            CCombatStack& cs = CombatStack[(size_t)c];
            if (CombatGroup[(size_t)cs.combatgroupid].battlesideid != sid) continue;
            // For example, hp 50 at 10% on 4 ships gives 20 damage, computed in long double and
            // then truncated.
            int damage = truncToInt((long double)ShipDesign[(size_t)cs.design].hp * pct / 100.0L * cs.num);
            int lost = battleDealDamageToCombatStack(&cs, damage);
            battlelogStackDamage(COMBATLOG_GRAVITON, 0, c, damage, lost);
        }
    }
}

} // namespace

// Built once per index. Side and result ids are listed per battle in ascending id order, and
// entries whose battle is out of range are dropped.
void CBattleIndex::build() {
    if (built) return;
    built = true;
    sides.assign(Battle.size(), {});
    results.assign(Battle.size(), {});
    for (int s = 0; s < (int)BattleSide.size(); s++) {
        const int b = BattleSide[(size_t)s].battle;
        if (b >= 0 && b < (int)Battle.size()) sides[(size_t)b].push_back(s);
    }
    for (int r = 0; r < (int)BattleResult.size(); r++) {
        const int b = BattleResult[(size_t)r].battle;
        if (b >= 0 && b < (int)Battle.size()) results[(size_t)b].push_back(r);
    }
}

// Out-of-range battles get the empty list none.
const std::vector<int>& CBattleIndex::sidesOf(int battleid) {
    build();
    return battleid >= 0 && battleid < (int)sides.size() ? sides[(size_t)battleid] : none;
}

const std::vector<int>& CBattleIndex::resultsOf(int battleid) {
    build();
    return battleid >= 0 && battleid < (int)results.size() ? results[(size_t)battleid] : none;
}

// Built once and never refreshed, and only from militaries with inbattle == 1. A military that
// changes later is not seen by this index.
const std::vector<int>& CBattleIndex::militariesAt(int planet) {
    // Read apart from the sides: a phase after the first asks only for those.
    if (!militariesbuilt) {
        militariesbuilt = true;
        militaries.assign((size_t)PLANET_NUM, {});
        for (int mid = 0; mid < (int)Military.size(); mid++) {
            const CMilitary& m = Military[(size_t)mid];
            if (m.inbattle == 1 && m.planet >= 0 && m.planet < PLANET_NUM) militaries[(size_t)m.planet].push_back(mid);
        }
    }
    return planet >= 0 && planet < (int)militaries.size() ? militaries[(size_t)planet] : none;
}

// Uses a counting layout: the militaries of planet p are stationed[stationedfrom[p] ..
// stationedfrom[p+1]), in ascending id order. It is rebuilt whenever militaryMadeCount changes.
// For example, counts 2 and 1 on planets 0 and 1 make stationedfrom [0,2,3], so planet 1 gets slot
// 2.
CBattleIndex::CIds CBattleIndex::stationedAt(int planet) {
    if (!stationedbuilt || stationedmade != militaryMadeCount()) {
        stationedbuilt = true;
        stationedmade = militaryMadeCount();
        stationedfrom.assign((size_t)PLANET_NUM + 1, 0);
        for (const CMilitary& m : Military)
            if (m.planet >= 0 && m.planet < PLANET_NUM) stationedfrom[(size_t)m.planet + 1]++;
        for (int p = 0; p < PLANET_NUM; p++) stationedfrom[(size_t)p + 1] += stationedfrom[(size_t)p];
        stationed.resize((size_t)stationedfrom[(size_t)PLANET_NUM]);
        // next starts at each planet's offset and moves forward as ids are placed.
        std::vector<int> next(stationedfrom.begin(), stationedfrom.end() - 1);
        for (int mid = 0; mid < (int)Military.size(); mid++) {
            const int p = Military[(size_t)mid].planet;
            if (p >= 0 && p < PLANET_NUM) stationed[(size_t)next[(size_t)p]++] = mid;
        }
    }
    // Out-of-range planets get an empty range.
    if (planet < 0 || planet >= PLANET_NUM || planet + 1 >= (int)stationedfrom.size()) return {nullptr, nullptr};
    const int* at = stationed.data();
    return {at + stationedfrom[(size_t)planet], at + stationedfrom[(size_t)planet + 1]};
}

// Keeps the index in step with lines appended to BattleResult during preparation.
void CBattleIndex::addResult(int battleid, int r) {
    build();
    if (battleid >= 0 && battleid < (int)results.size()) results[(size_t)battleid].push_back(r);
}

// Uses a fresh index for preparing a single battle.
void executeSpaceBattlePrepare(int battleid) {
    CBattleIndex index;
    executeSpaceBattlePrepare(battleid, index);
}

// The steps run in order: clearing, resetting casualty lines, sides, militaries and stacks,
// fighters and player bonuses, the graviton gun, and finally the bonus recalculation. Each step
// reads the tallies left by the one before.
void executeSpaceBattlePrepare(int battleid, CBattleIndex& index) {
    CombatSystem.sidesnum = 0;
    CombatSystem.battleid = battleid;
    // Every owner's side mapping is cleared, so owners from an earlier battle map to no side here.
    for (int o = 0; o < OWNER_NUM; o++) Owner[o].battlesideid = -1;
    CombatGroup.clear();
    CombatMilitary.clear();
    CombatStack.clear();
    CombatLog.clear();
    if (battleid < 0 || battleid >= (int)Battle.size()) return;
    // The casualty lines start from zero: a battle whose working set was lost
    // (a game loaded in the middle of it) is prepared again without counting
    // its ships twice.
    for (int r : index.resultsOf(battleid)) {
        CBattleResult& br = BattleResult[(size_t)r];
        br.startnum = br.num = br.destroyed = br.damaged = 0;
    }

    // Each owner's first side: its stacks' tallies go there.
    int firstside[OWNER_HARD_NUM];
    for (int& f : firstside) f = -1;
    for (int s : index.sidesOf(battleid)) {
        CBattleSide& side = BattleSide[(size_t)s];
        if (side.owner < 0 || side.owner >= OWNER_NUM) {
            Log.fe("Battle (%d) OwnerID in BattleSide is invalid! (owner:%d/%d(%d)) CRASH PROTECTION TERMINATED!\n",
                   battleid, side.owner, OWNER_MAX, OWNER_NUM);
            return;
        }
        resetDerivedSideFields(side);
        // battlesideid ends as the owner's last side in list order and is what the militaries are
        // checked against (see the side lookup below), while tallies go to firstside.
        Owner[side.owner].battlesideid = s;
        if (firstside[side.owner] < 0) firstside[side.owner] = s;
        // One side per owner keeps the list within its 31 owners.
        if (CombatSystem.sidesnum < (int)(sizeof(CombatSystem.sideslist) / sizeof(int)))
            CombatSystem.sideslist[CombatSystem.sidesnum++] = s;
    }

    // The groups and the battle's casualty lines by owner and design, the
    // first of each in list order: a search of either for each stack would
    // cost the stacks times the lines.
    std::unordered_map<long long, int> groupof, resultof;
    // The owner goes in the high 32 bits and the design, as unsigned, in the low 32 bits, so two
    // different pairs never share a key; for example, owner 2 with design 5 gives 2<<32 | 5.
    const auto key = [](int owner, int design) { return (long long)owner << 32 | (uint32_t)design; };
    for (int r : index.resultsOf(battleid)) {
        const CBattleResult& br = BattleResult[(size_t)r];
        // emplace keeps the first line for a pair that appears twice.
        resultof.emplace(key(br.owner, br.design), r);
    }

    const CBattle& battle = Battle[(size_t)battleid];
    for (int mid : index.militariesAt(battle.planet)) {
        const CMilitary& m = Military[(size_t)mid];
        // Skips militaries that are inactive, elsewhere, in transit or not in battle, since
        // militariesAt was filled earlier.
        if (m.status <= 0 || m.planet != battle.planet || m.intransit != 0 || m.inbattle != 1) continue;
        if (m.ships <= 0) {
            Log.w("battleExecute - zero ships military (O:%d) in battle on planet #%d '%s' - skipped\n", m.owner,
                  m.planet, (m.planet > 0 && m.planet < PLANET_NUM) ? Planet[m.planet].name : "");
            continue;
        }
        int sid = (m.owner >= 0 && m.owner < OWNER_NUM) ? Owner[m.owner].battlesideid : -1;
        if (!battleSideIsValid(sid)) {
            Log.fe("Battle (%d) SideID(A)=%d is invalid! (owner:%d) [possible cause: impossible for this owner to be "
                   "part of the battle, if -1 then no side assigned] CRASH PROTECTION TERMINATED!\n",
                   battleid, sid, m.owner);
            return;
        }
        addAmount(BattleSide[(size_t)sid].units, m.ships);
        // Only fleet numbers 0..9 are counted; the others are logged and not counted.
        if (m.fleet >= 0 && m.fleet <= 9)
            BattleSide[(size_t)sid].fleet[m.fleet]++;
        else
            Log.e("battle Fleet ID out of range SKIPPED - CTD protect\n");

        CCombatMilitary cm;
        cm.owner = m.owner;
        cm.fleet = m.fleet;
        cm.squadron = mid;
        cm.officerskill = officerSkill(m);
        CombatMilitary.push_back(cm);
        int cmid = (int)CombatMilitary.size() - 1;

        // The military's stacks in list order, found through its chain.
        std::vector<int> stacks;
        // The chain may repeat ids; sorting and unique leave each stack once, in ascending order.
        for (int s : militaryStackChain(m.firststack)) stacks.push_back(s);
        std::sort(stacks.begin(), stacks.end());
        stacks.erase(std::unique(stacks.begin(), stacks.end()), stacks.end());
        for (int s : stacks) {
            const CMilitaryStack& st = MilitaryStack[(size_t)s];
            if (st.squadron != mid || st.status <= 0 || st.num <= 0) continue;
            // A bad design stops the whole preparation, with the stacks and groups made so far
            // left in place.
            if (!designIsValid(st.design) || ShipDesign[(size_t)st.design].hp <= 0) {
                Log.fe("battle unitmaxhp impossible (design:%d) - ABORTED\n", st.design);
                return;
            }
            const CShipDesign& d = ShipDesign[(size_t)st.design];
            CCombatStack cs;
            cs.combatmilitaryid = cmid;
            cs.militarystackid = s;
            cs.squadron = mid;
            cs.fleet = st.fleet;
            cs.owner = st.owner;
            cs.design = st.design;
            cs.activenum = cs.num = cs.startnum = st.num;
            cs.unitmaxhp = d.hp;
            // The total is capped at 2,000,000,000; for example, 1,000,000 ships of 5000 hp would
            // be 5e9.
            cs.totalhp = (int)((long long)st.num * d.hp > 2000000000LL ? 2000000000LL : (long long)st.num * d.hp);

            // emplace with -1 inserts a placeholder for a new pair; the reference then receives
            // the id of the group made for it.
            int& gid = groupof.emplace(key(cs.owner, cs.design), -1).first->second;
            if (gid < 0) {
                CCombatGroup g;
                g.owner = cs.owner;
                g.design = cs.design;
                CombatGroup.push_back(g);
                gid = (int)CombatGroup.size() - 1;
            }
            // Stacks at the top of the saved range add up beyond an int.
            addAmount(CombatGroup[(size_t)gid].startnum, st.num);
            addAmount(CombatGroup[(size_t)gid].num, st.num);
            cs.combatgroupid = gid;

            // A line made here is also registered with the index, so a later resultsOf for this
            // battle includes it.
            int& rid = resultof.emplace(key(cs.owner, cs.design), -1).first->second;
            if (rid < 0) {
                CBattleResult br;
                br.battle = battleid;
                br.owner = cs.owner;
                br.design = cs.design;
                BattleResult.push_back(br);
                rid = (int)BattleResult.size() - 1;
                index.addResult(battleid, rid);
            }
            addAmount(BattleResult[(size_t)rid].startnum, st.num);
            addAmount(BattleResult[(size_t)rid].num, st.num);

            // Tallies go to the owner's first side, even when the owner has several.
            const int side = cs.owner >= 0 && cs.owner < OWNER_NUM ? firstside[cs.owner] : -1;
            if (side < 0) {
                Log.fe("battle - something went really wrong - BattleSide not found - ABORTED\n");
                return;
            }
            CBattleSide& bs = BattleSide[(size_t)side];
            if (d.type == SHIPTYPE_ESCORTSHIP) addAmount(bs.escortships, st.num);
            if (d.type == SHIPTYPE_CAPITALSHIP) addAmount(bs.capitalships, st.num);
            // Tonnage counts every ship type except installations, weighted by design tonnage; the
            // graviton gun reads it.
            if (d.type != SHIPTYPE_INSTALLATION) addAmount(bs.tonnageships, (long long)st.num * d.tonnage);
            CombatGroup[(size_t)gid].battlesideid = side;
            cs.battleresultid = rid;
            addAmount(bs.startheavyfighters, (long long)d.heavyfighterquantity * st.num);
            addAmount(bs.startfighters, (long long)d.fighterquantity * st.num);
            CombatStack.push_back(cs);
        }
    }

    // Second pass over the sides: fighters start at their full counts, and the player's side gets
    // its enemy bonuses.
    for (int k = 0; k < CombatSystem.sidesnum; k++) {
        CBattleSide& side = BattleSide[(size_t)CombatSystem.sideslist[k]];
        if (side.battle != battleid) {
            Log.e("[battle] Impossible battle id in battleside, CombatSystem.sidesnum must be broken!\n");
            continue;
        }
        side.heavyfighters = side.startheavyfighters;
        side.fighters = side.startfighters;
        if (side.owner != PLAYEROWNERID) continue;
        int enemy = Game.primaryenemy;
        // The primary enemy counts only when it is an owner from 1 to 30.
        if (enemy > 0 && enemy < 31) addAmount(side.bonusvsowner[enemy], Gamerules.primaryenemybonus);
        // The fleet bonus applies only when every player military here carries the same fleet
        // number. For example, if only fleet[3] is set, fleet 3's two vsowner bonuses are added.
        int fleets = 0, onlyfleet = -1;
        for (int f = 0; f <= 9; f++)
            if (side.fleet[f]) {
                fleets++;
                onlyfleet = f;
            }
        if (fleets == 1 && fleetIsValidId(onlyfleet)) {
            const CFleet& fl = Fleet[(size_t)onlyfleet];
            for (int j = 0; j < 2; j++) {
                // The owner id comes from saved data: only the table's owners get a bonus.
                int vs = fl.vsowner[j];
                if (vs < 0 || vs >= 31) continue;
                side.bonusvsowner[vs] = truncToAmount(side.bonusvsowner[vs] + fl.vsvalue[j]);
            }
        }
    }

    // Runs after the tallies because it reads tonnageships. The recalculation follows because it
    // reads stack counts the gun may have lowered.
    gravitonGun(battleid);
    battleRecalculateBattleSideBonuses(battleid);
}

// Called again after each phase. It reads the current stack counts, so losses shrink the coverages
// and bonuses.
void battleRecalculateBattleSideBonuses(int battleid) {
    for (int k = 0; k < CombatSystem.sidesnum; k++) {
        int sid = CombatSystem.sideslist[k];
        if (!battleSideIsValid(sid)) continue;
        CBattleSide& side = BattleSide[(size_t)sid];
        if (side.battle != battleid) {
            Log.e("[battle] Impossible battle id in battleside, CombatSystem.sidesnum must be broken!\n");
            continue;
        }
        // These accumulate through addAmount, so they start from zero each time.
        for (int& b : side.bonustac) b = 0;
        side.tractorbeambasepower = 0;
        float bridges = 0, arrays = 0;
        long long escorts = 0, tacticalnet = 0;
        for (const CCombatStack& cs : CombatStack) {
            // Stacks are matched by owner, not by side, so every stack of that owner in the
            // working set counts.
            if (cs.owner != side.owner || !designIsValid(cs.design)) continue;
            const CShipDesign& d = ShipDesign[(size_t)cs.design];
            for (int j = 0; j < 30; j++) {
                int v = d.bonus[j];
                if (v == 0) continue;
                // Each bonus is weighted by the ships left; for example, bonus 2 on 5 ships gives
                // 10.
                long long w = (long long)v * cs.num;
                switch (j) {
                case SHIPBONUS_COMMANDBRIDGE: bridges += (float)w; break;
                case SHIPBONUS_COMMUNICATIONARRAY: arrays += (float)w; break;
                case SHIPBONUS_TACTICALBONUS1: addAmount(side.bonustac[1], w); break;
                case SHIPBONUS_TACTICALBONUS2: addAmount(side.bonustac[2], w); break;
                case SHIPBONUS_TACTICALBONUS3: addAmount(side.bonustac[3], w); break;
                case SHIPBONUS_TACTICALNET: tacticalnet += w; break;
                case SHIPBONUS_TRACTORBEAM: addAmount(side.tractorbeambasepower, (float)w); break;
                case SHIPBONUS_PROTECT: escorts += w; break;
                default: break;
                }
            }
        }
        const COwner& o = Owner[side.owner];
        // Scaled by the owner's percent bonus; for example, base 40 with a bonus of 25 gives 50.
        side.tractorbeampower = clampAmountFloat(side.tractorbeambasepower * (o.tractorbeambonus + 100) / 100);
        side.tonnageshipsvstractorbeam =
            clampAmount((long long)side.tonnageships * ((long long)o.maneuveringbonus + 100) / 100);

        // At least one unit keeps the divisions finite. Each unit counts once, at the best level
        // available, level 3 first. For example, with 10 units, b3=4, b2=3 and b1=5: 12, then +6,
        // then +3 gives 21, so the bonus is 2.1.
        float u = (float)side.units;
        if (u < 1) u = 1;
        int r = (int)u;
        int b1 = side.bonustac[1], b2 = side.bonustac[2], b3 = side.bonustac[3];
        int total = 3 * (b3 < r ? b3 : r);
        r = r - b3 > 0 ? r - b3 : 0;
        total += 2 * (b2 < r ? b2 : r);
        r = r - b2 > 0 ? r - b2 : 0;
        total += b1 < r ? b1 : r;
        side.tacticalbonus = total / u;

        // Bonus counts of fleets at the top of the saved range outgrow it.
        side.tacticalnetcoverage = clampAmountFloat(tacticalnet / u * 100);
        // 100% coverage needs ten bonus points per unit; for example, 50 bridge points over 5
        // units gives 50/10/5 = 1, which is 100%.
        float q = bridges / 10 / u;
        side.commandbridgecoverage = clampAmountFloat(q * 100);
        q = arrays / 10 / u;
        side.communicationarraycoverage = clampAmountFloat(q * 100);
        // Integer division of escort points by capital ships; for example, 7 over 2 gives 3. With
        // no capital ships the coverage is 100.
        side.escortcoverage = side.capitalships > 0 ? clampAmountFloat((float)(escorts / side.capitalships)) : 100.0f;

        // Accuracy grows with the phase: phase 0 gives 10 and phase 2 gives 30.
        side.accuracybonus_fromdistance = (BATTLE_PHASE + 1) * 10;
        side.accuracybonus_fromtechs = o.accuracybonus;
        side.accuracybonus_fromtacticalbonus = (int)(side.tacticalbonus * 10);
        side.accuracybonus_fromtacticalnet = (int)(side.tacticalnetcoverage / 2);
        // Only a shortage costs accuracy: 60% coverage gives -40/5 = -8, while 100% or more gives
        // 0.
        float cb = side.commandbridgecoverage - 100;
        side.accuracybonus_fromcommandbridge = cb <= 0 ? (int)(cb / 5) : 0;
        float ca = side.communicationarraycoverage - 100;
        side.accuracybonus_fromcommunicationarray = ca <= 0 ? (int)(ca / 5) : 0;
        if (side.owner == PLAYEROWNERID &&
            o.combatperk[COMBATPERK_HALVEDPENALTYFORCOMMANDBRIDGEANDCOMMUNICATIONARRAYSHORTAGE]) {
            // Integer halving rounds toward zero, so -8 becomes -4 and -7 becomes -3.
            if (side.accuracybonus_fromcommandbridge < 0) side.accuracybonus_fromcommandbridge /= 2;
            if (side.accuracybonus_fromcommunicationarray < 0) side.accuracybonus_fromcommunicationarray /= 2;
        }
    }
}
