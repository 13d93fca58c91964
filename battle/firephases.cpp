// The fire phases of a space battle: tractor beams and shield dampening,
// fighters dropping bombs, every stack firing at a random enemy stack, the
// damage rule, then the losses counted into the sides and the winner decided.
#include "battle/firephases.h"

#include "battle/combat.h"
#include "battle/combattargets.h"

#include <algorithm>

#include "battle/battle.h"
#include "battle/combatlog.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/savefields.h"

namespace {

// Precondition: cs.design must index ShipDesign, since nothing is checked here.
const CShipDesign& designOf(const CCombatStack& cs) { return ShipDesign[(size_t)cs.design]; }

// Reads the side through the stack's combat group, so combatgroupid must index CombatGroup. The
// side id returned may still be invalid, which callers test with battleSideIsValid.
int sideOfStack(const CCombatStack& cs) { return CombatGroup[(size_t)cs.combatgroupid].battlesideid; }

// An enemy stack that still has hit points: the search starts after stack
// `k` and wraps round, `tries` stacks at most; -1 when there is none.
int walkToTarget(int owner, int n, int k, int tries) {
    // k is advanced before the test, so the starting stack is checked last. With tries == n, every
    // stack is checked once: n=4 and k=3 visit 0, 1, 2, 3.
    for (int t = 0; t < tries; t++) {
        k++;
        // random(0, n) may give n itself: wrap at n or beyond, never read past the list.
        if (k >= n) k = 0;
        const CCombatStack& cs = CombatStack[(size_t)k];
        if (cs.owner != owner && cs.totalhp > 0) return k;
    }
    return -1;
}

// The same after a random stack.
int pickTarget(int owner, int n, int tries) {
    // An empty list returns before any random roll is made.
    if (n <= 0) return -1;
    return walkToTarget(owner, n, random(0, n), tries);
}

// A shooter walks this far before its target is looked up in the tree.
const int SHORTWALK = 32;

} // namespace

// Luck 1..6 scales accuracy by 0.5, 0.7, 0.8, 1.0, 1.5 or 2.0. Any other value leaves it
// unchanged.
float battleLuckFactor(int luck) {
    static const float FACTOR[6] = {0.5f, 0.7f, 0.8f, 1.0f, 1.5f, 2.0f};
    return (luck >= 1 && luck <= 6) ? FACTOR[luck - 1] : 1.0f;
}

int battleDealDamageToCombatStack(CCombatStack* tcs, int totaldamage) {
    if (tcs == nullptr || tcs->unitmaxhp <= 0) return 0;
    // The subtraction is done in 64 bits so a huge hit cannot wrap, and hit points stop at 0.
    long long hp = (long long)tcs->totalhp - totaldamage;
    tcs->totalhp = hp < 0 ? 0 : (int)hp;
    // A partly damaged ship still counts as alive, because left rounds up. Example: unitmaxhp 100,
    // num 5, 500 hp and 250 damage leave 250 hp, so left = (250+99)/100 = 3 and lost = 2.
    int left = tcs->totalhp == 0 ? 0 : (tcs->totalhp + tcs->unitmaxhp - 1) / tcs->unitmaxhp;
    int lost = tcs->num - left;
    if (lost > tcs->num) {
        Log.e("[battle] loses>num ??? - Auto fixed\n");
        lost = tcs->num;
    }
    // A negative loss comes from hit points above what num units can hold. Example: num 2,
    // unitmaxhp 100 and 350 hp give left 4 and lost -2, which is taken as 0.
    if (lost < 0) {
        Log.e("[battle] stupid loses (%d) startnum:%d/%d left:%d TotalDamage:%d (totalStackHP:%d/unitMaxHP:%d "
              "calcleft=%d) Design[Target:%d]\n",
              lost, tcs->num, left, left, totaldamage, tcs->totalhp, tcs->unitmaxhp, tcs->totalhp / tcs->unitmaxhp,
              tcs->design);
        lost = 0;
    }
    // loses counts this phase and is consumed and reset by executeSpaceBattleNextPhase; totalloses
    // keeps counting for the whole battle.
    tcs->num -= lost;
    tcs->loses += lost;
    tcs->totalloses += lost;
    // A group's stacks may lose more than the group holds (a file's figures at
    // the ends of their ranges): it stops at the range's floor.
    if (tcs->combatgroupid >= 0 && tcs->combatgroupid < (int)CombatGroup.size()) {
        int& group = CombatGroup[(size_t)tcs->combatgroupid].num;
        group = (int)std::max((long long)group - lost, (long long)-SAVE_AMOUNT_MAX);
    }
    return lost;
}

// Works in three passes: reset every side, let each side feel the strongest tractor beam of the
// other sides in the list, then turn that into an evade penalty. Each other side with the
// dampening perk rolls separately (random(0, 100) <= 25, 26 of 101 values), so several such sides
// raise the chance.
void battleSpecialEffectsAndTractorBeam() {
    const int n = CombatSystem.sidesnum;
    for (int k = 0; k < n; k++) {
        CBattleSide& s = BattleSide[(size_t)CombatSystem.sideslist[k]];
        s.highestsufferedtractorbeam = 0;
        s.affectedbyshielddampeningemitters = 0;
        s.evadepenalty_fromtractorbeam = 0;
    }
    for (int a = 0; a < n; a++) {
        const CBattleSide& A = BattleSide[(size_t)CombatSystem.sideslist[a]];
        for (int b = 0; b < n; b++) {
            if (a == b) continue;
            CBattleSide& B = BattleSide[(size_t)CombatSystem.sideslist[b]];
            if (A.tractorbeampower > B.highestsufferedtractorbeam) B.highestsufferedtractorbeam = A.tractorbeampower;
            if (Owner[A.owner].combatperk[COMBATPERK_SHIELDDAMPENINGEMITTERS] && random(0, 100) <= 25)
                B.affectedbyshielddampeningemitters = 1;
        }
    }
    for (int k = 0; k < n; k++) {
        int sid = CombatSystem.sideslist[k];
        CBattleSide& s = BattleSide[(size_t)sid];
        if (s.highestsufferedtractorbeam == 0) continue;
        float p = s.highestsufferedtractorbeam;
        float t = s.tonnageshipsvstractorbeam > 0 ? (float)s.tonnageshipsvstractorbeam : 1.0f;
        float relative = p / t;
        // Ten penalty points per unit of beam power over tonnage, capped at 20. Example: power 300
        // against 1000 tonnes gives 0.3, so 3; power 5000 gives 50, capped to 20. A tonnage of
        // zero is taken as 1.
        s.evadepenalty_fromtractorbeam = relative * 10 > 20 ? 20 : (int)(relative * 10);
        battlelogSpecial(sid, COMBATLOG_TRACTORBEAM, relative, (float)s.tonnageshipsvstractorbeam, p,
                         (float)s.evadepenalty_fromtractorbeam);
    }
    for (int k = 0; k < n; k++) {
        int sid = CombatSystem.sideslist[k];
        if (BattleSide[(size_t)sid].affectedbyshielddampeningemitters)
            battlelogSpecial(sid, COMBATLOG_DAMPENING, 0, 0, 0, 0);
    }
}

// Each side with any fighters makes one attack on a single random stack of another owner. With
// tries = n, the whole list is searched before the side gives up.
void battleIterateFightersToFindTargetAndDropBombs() {
    const int n = (int)CombatStack.size();
    for (int k = 0; k < CombatSystem.sidesnum; k++) {
        CBattleSide& side = BattleSide[(size_t)CombatSystem.sideslist[k]];
        if (side.fighters <= 0 && side.heavyfighters <= 0) continue;
        int t = pickTarget(side.owner, n, n);
        if (t < 0) continue;
        CCombatStack& target = CombatStack[(size_t)t];
        const CShipDesign& d = designOf(target);
        const COwner& attacker = Owner[side.owner];
        long long bombs = (long long)side.fighters + side.heavyfighters;
        // Stacks, guns and bonuses at the top of their saved ranges multiply
        // past 64 bits: the product is formed in extended precision.
        long long pdfire =
            truncToLong((long double)target.num * d.pd *
                        ((long double)Owner[target.owner].pdbonus + 100 - attacker.fighterpdresistancebonus) / 100);
        // Point defence fires before the bombs land, and each 10 points of it stop one bomb.
        // Example: 10 ships with pd 5, a pd bonus of 20 and no resistance give 10*5*120/100 = 60,
        // so 6 fewer bombs.
        bombs -= pdfire / 10;
        float penalty = 0;
        if (d.type == SHIPTYPE_CAPITALSHIP) {
            int ds = sideOfStack(target);
            // A side id outside BattleSide counts as full escort coverage, which gives no penalty.
            penalty = battleEscortBombPenalty(battleSideIsValid(ds) ? BattleSide[(size_t)ds].escortcoverage : 100);
        }
        float perbomb = (float)((attacker.fighterbombbonus + 100 + penalty) / 100);
        // Ten damage per bomb at no bonus. Example: 50 bombs with a bomb bonus of 20 and no
        // penalty give 50 * 12 = 600.
        perbomb = (float)(perbomb * 10);
        long long damage = truncToLong(bombs * (long double)perbomb);
        // Point defence larger than ten times the bombs leaves a negative count, which deals
        // nothing.
        if (damage < 0) damage = 0;
        // The counts are taken before the losses, so the log shows the fighters that flew.
        int f = side.fighters, hf = side.heavyfighters;
        int lost = battleDealDamageToCombatStack(&target, clampToInt(damage));
        battlelogFighterDamage(side.owner, f, hf, t, clampToInt(damage), lost, clampToInt(pdfire), clampToInt(bombs));
        // Ordinary fighters absorb all of the point defence. Heavy fighters are hit only when no
        // ordinary fighters remain, and then lose a third of it: pdfire 60 costs 60 fighters or 20
        // heavy fighters.
        if (side.fighters > 0)
            side.fighters = truncToAmount((long double)side.fighters - pdfire);
        else
            side.heavyfighters = clampAmount(side.heavyfighters - pdfire / 3);
        if (side.fighters < 0) side.fighters = 0;
        if (side.heavyfighters < 0) side.heavyfighters = 0;
    }
}

// Rolls luck 1..6. Accuracy is (officerskill - 6) * 3 plus the side's bonuses, times the luck
// factor, clamped to 10..100. Example: skill 8 and side bonuses of 40 give 46, and luck 5 makes it
// 69.
void battleNewSquadronAction(int cmid) {
    if (cmid < 0 || cmid >= (int)CombatMilitary.size()) return;
    CCombatMilitary& cm = CombatMilitary[(size_t)cmid];
    int sid = (cm.owner >= 0 && cm.owner < OWNER_NUM) ? Owner[cm.owner].battlesideid : -1;
    cm.luck = random(1, 6);
    float factor = battleLuckFactor(cm.luck);
    cm.bonusfromofficer.accuracy = (int)((cm.officerskill - 6) * 3);
    float raw = (float)cm.bonusfromofficer.accuracy;
    if (battleSideIsValid(sid)) {
        const CBattleSide& s = BattleSide[(size_t)sid];
        raw += (float)(s.accuracybonus_fromdistance + s.accuracybonus_fromtechs + s.accuracybonus_fromtacticalbonus +
                       s.accuracybonus_fromtacticalnet + s.accuracybonus_fromcommandbridge +
                       s.accuracybonus_fromcommunicationarray);
    }
    float value = raw * factor;
    cm.accuracy = value > 100 ? 100 : (value < 10 ? 10 : (int)value);
    // The critical hit is max(luck - 3, 0) + (skill - 6) / 2, truncated, then floored at 0. Luck 5
    // and skill 8 give 3; luck 1 and skill 4 give -1, so 0.
    int crit = (int)((cm.luck - 3 > 0 ? cm.luck - 3 : 0) + (cm.officerskill - 6) * 0.5f);
    cm.criticalhit = crit < 0 ? 0 : crit;
    battlelogNewSquadronAction(cmid);
}

// Each stack fires once, in list order. A squadron's rolls are made again whenever the firing
// stack's squadron differs from the previous firing stack's.
void battleIterateUnitsToFindTargetAndDealDamage() {
    const int n = (int)CombatStack.size();
    int lastmilitary = 0;
    // The damage's range and parts are worked out for the detailed log
    // alone, kept or not for the whole battle.
    const bool detailed = battlelogDetailedEnabled();
    CCombatTargets targets;
    bool built = false, indexed = false;
    for (int si = 0; si < n; si++) {
        // The test uses activenum, which counts units at phase start, so a stack destroyed earlier
        // in this phase still fires with its full count.
        if (CombatStack[(size_t)si].activenum <= 0) continue;
        if (CombatStack[(size_t)si].squadron != lastmilitary) {
            lastmilitary = CombatStack[(size_t)si].squadron;
            battleNewSquadronAction(CombatStack[(size_t)si].combatmilitaryid);
        }
        const CCombatStack& S = CombatStack[(size_t)si];
        // A short walk finds most targets; past it, the first one round the
        // list is looked up in the tree, made once a phase when first needed.
        const int k = random(0, n);
        // With n <= 16, 2n tries cover the list twice, so -1 is final and no tree is built.
        // Example: n=10 gives 20 tries. With n=100, 32 tries are made before the tree is used.
        int ti = walkToTarget(S.owner, n, k, std::min(2 * n, SHORTWALK));
        if (ti < 0 && 2 * n > SHORTWALK) {
            if (!built) {
                built = true;
                // build fails for an owner outside 0..31; the shooter then falls back to a walk of
                // 2n.
                indexed = targets.build();
            }
            ti = indexed ? targets.pick(S.owner, k) : walkToTarget(S.owner, n, k, 2 * n);
        }
        if (ti < 0) continue;
        CCombatStack& T = CombatStack[(size_t)ti];
        const CShipDesign& A = designOf(S);
        const CShipDesign& D = designOf(T);
        int asid = sideOfStack(S), dsid = sideOfStack(T);
        // A shooter or target whose side is invalid is skipped and deals no damage.
        if (!battleSideIsValid(asid) || !battleSideIsValid(dsid)) continue;
        const CBattleSide& AS = BattleSide[(size_t)asid];
        const CBattleSide& DS = BattleSide[(size_t)dsid];
        const CCombatMilitary& CM = CombatMilitary[(size_t)S.combatmilitaryid];
        const COwner& so = Owner[S.owner];
        const COwner& to = Owner[T.owner];

        float m = 1;
        // bonusvsowner is read only for owners 0..30.
        int vsbonus = (T.owner >= 0 && T.owner < 31) ? AS.bonusvsowner[T.owner] : 0;
        if (vsbonus != 0) m *= (vsbonus + 100) / 100.0f;
        if (S.owner == PLAYEROWNERID && to.espionageeffect[ESPIONAGEEFFECT_MILITARYBONUS] && !D.isstationary) m *= 1.2f;
        // The hull kind indexes a table of twelve: anything else has no bonus.
        int hullbonus = (D.hull >= 0 && D.hull < 12) ? so.damagevshullbonus[D.hull] : 0;
        m *= (hullbonus + 100) / 100.0f;
        if (A.gun1class == SHIPWEAPONCLASS_ION && D.hull == SHIPHULL_BIO) m *= 1.25f;
        if (A.gun1class == SHIPWEAPONCLASS_PLASMA && (D.sizeclass == 4 || D.sizeclass == 5)) m *= 1.05f;
        static const int VSSIZE[5] = {SHIPBONUS_DAMAGEVSCORVETTES, SHIPBONUS_DAMAGEVSFRIGATES,
                                      SHIPBONUS_DAMAGEVSDESTROYERS, SHIPBONUS_DAMAGEVSCRUISERS,
                                      SHIPBONUS_DAMAGEVSBATTLESHIPS};
        for (int c = 0; c < 5; c++)
            if (A.bonus[VSSIZE[c]] != 0 && D.sizeclass == c + 1) m *= (A.bonus[VSSIZE[c]] + 100) / 100.0f;
        // A multiplier of zero or below is logged and reset to 1, except under the testing setting
        // for the old rules.
        if (m <= 0) {
            Log.w("[battle] moddamage<=0 (%f) for owner #%d (vsODamBonus:%f)\n", m, S.owner, (double)vsbonus);
            if (!Settings.oldbattlerules_fortesting) {
                m = 1;
                Log.w("[battle] moddamage auto fixed\n");
            }
        }

        int resistance = 0;
        if (A.isstationary) resistance += D.bonus[SHIPBONUS_PLANETARYINSTALLATIONSRESISTANCE];
        if (D.bonus[SHIPBONUS_NEXUSFIELD]) {
            int nf = D.bonus[SHIPBONUS_NEXUSFIELD] - so.nexusfieldnegation;
            resistance += nf > 0 ? nf : 0;
        }
        switch (A.gun1class) {
        case SHIPWEAPONCLASS_LASER: resistance += to.laserresistance; break;
        case SHIPWEAPONCLASS_ION: resistance += to.ionresistance; break;
        case SHIPWEAPONCLASS_PLASMA: resistance += to.plasmaresistance; break;
        case SHIPWEAPONCLASS_SINGULAR: resistance += to.singularresistance; break;
        default: break;
        }
        // The cap means at least a tenth of the damage always passes resistance.
        if (resistance > 90) resistance = 90;

        float critpenalty = 0;
        if (D.type == SHIPTYPE_CAPITALSHIP) {
            critpenalty = battleEscortCritPenalty(DS.escortcoverage);
        }
        // Accuracy starts from the squadron's roll plus the attacker's bonus minus the target's
        // evade. A tractor-beamed side is easier to hit unless the target moves freely, is immune
        // or is stationary.
        float acc = (float)(CM.accuracy + A.bonus[SHIPBONUS_ACCURACY] - D.bonus[SHIPBONUS_EVADE]);
        float chc = CM.criticalhit + critpenalty;
        // The critical chance is doubled before the cap of 100.
        if (A.bonus[SHIPBONUS_DOUBLECRITICALHIT]) chc *= 2;
        if (DS.evadepenalty_fromtractorbeam && !D.bonus[SHIPBONUS_FREEMOVEMENT] &&
            !D.bonus[SHIPBONUS_TRACTORBEAMIMMUNITY] && !D.isstationary)
            acc += DS.evadepenalty_fromtractorbeam;
        if (acc < 10) acc = 10;
        if (acc > 100) acc = 100;
        if (chc > 100) chc = 100;

        int salvo = A.gun1quantity;
        if (A.isstationary && so.espionageeffect[ESPIONAGEEFFECT_VIRUSINDEFENSIVEINSTALLATIONS]) salvo /= 2;
        // Huge stacks of the computer players overflow 32 bits here.
        long long hits = (long long)((long double)S.activenum * salvo * acc / 100);
        long long crits = (long long)(hits * (long double)chc / 100);
        long long normal = hits - crits;

        int armor = D.armor, shield = D.shield;
        // Dampening and the bypass rolls are decided once per firing stack, not per hit, and
        // shield immunity blocks both shield losses.
        if (DS.affectedbyshielddampeningemitters && !D.bonus[SHIPBONUS_SHIELDSIMMUNITY]) shield = 0;
        if (A.bonus[SHIPBONUS_BYPASSSHIELD] && !D.bonus[SHIPBONUS_SHIELDSIMMUNITY] &&
            random(1, 100) <= A.bonus[SHIPBONUS_BYPASSSHIELD])
            shield = 0;
        if (A.bonus[SHIPBONUS_BYPASSARMOR] && random(1, 100) <= A.bonus[SHIPBONUS_BYPASSARMOR]) armor = 0;
        int protection = armor + shield;

        // Guns, bonuses and armour at the ends of their saved ranges: a hit
        // passes an int and the hits' total 64 bits. The damage saturates.
        int rolled = random(A.gun1mindamage, A.gun1maxdamage);
        // One damage roll serves every hit of this stack. Example: base 30 against armour 10 and
        // shield 5 gives 15 per normal hit and 45 per critical; 18*15 + 2*45 = 360, and resistance
        // 20 makes it 288.
        int base = truncToInt(rolled * m);
        long long pernormal = std::max((long long)base - protection, 0LL);
        long long percrit = std::max(2LL * base - protection, 0LL);
        long long damage = mulToLong(normal, pernormal);
        if (damage < 0) damage = 0;
        if (crits > 0) damage = addToLong(damage, mulToLong(crits, percrit));
        if (resistance > 0) damage = mulToLong(100 - resistance, damage) / 100;
        if (S.owner == PLAYEROWNERID && S.squadron > 0 && S.squadron < (int)Military.size() &&
            Military[(size_t)S.squadron].type == MILTYPE_DEFENCE &&
            Game.electricityeffect[ELECTRICITYEFFECT_50_PLANETDEFHALVED])
            damage /= 2;

        int dealt = clampToInt(damage);
        int lost = battleDealDamageToCombatStack(&T, dealt);
        // The tree is kept current only when it was built successfully, so later lookups see the
        // stacks left at zero hp.
        if (indexed) targets.update(ti);
        // detailed was read once before the loop, so the extra figures are worked out only while
        // the detailed log records.
        if (detailed)
            battlelogStackDamageEx(COMBATLOG_SHIPFIRE, si, ti, dealt, lost, (int)DS.escortcoverage, acc, chc, base,
                                   truncToInt(A.gun1mindamage * m), truncToInt(A.gun1maxdamage * m), clampToInt(normal),
                                   clampToInt(pernormal), clampToInt(crits), clampToInt(percrit), armor, shield,
                                   resistance, 0, 0, 0, 0);
    }
}

// Each missing point of escort coverage adds the game rule's rate. Full coverage gives 0, and
// coverage above 100 is floored at 0.
float battleEscortCritPenalty(float escortcoverage) {
    float p = (100 - escortcoverage) * Gamerules.battleCapitalshipsSufferCriticalHitPerMissingEscort;
    return p < 0 ? 0 : p;
}

float battleEscortBombPenalty(float escortcoverage) {
    float p = (100 - escortcoverage) * Gamerules.battleCapitalshipsSufferBombDamagePerMissingEscort;
    return p < 0 ? 0 : p;
}

// Runs one phase in order: clear the log, special effects, fighters, then ship fire. Then
// survivors become next phase's active units, losses come off the sides, bonuses are recomputed
// and a winner is checked. phase is not used.
void executeSpaceBattleNextPhase(int battleid, int phase) {
    (void)phase;
    CombatLog.clear();
    battleSpecialEffectsAndTractorBeam();
    battleIterateFightersToFindTargetAndDropBombs();
    battleIterateUnitsToFindTargetAndDealDamage();

    for (CCombatStack& cs : CombatStack) {
        // Survivors become the units that fire in the next phase.
        cs.activenum = cs.num;
        int sid = (cs.owner >= 0 && cs.owner < OWNER_NUM) ? Owner[cs.owner].battlesideid : -1;
        if (!battleSideIsValid(sid)) {
            Log.fe("Battle (%d) SideID(B) is invalid! (owner:%d) CRASH PROTECTION TERMINATED!\n", battleid, cs.owner);
            // Returns without handling the remaining stacks, recomputing the bonuses or checking
            // for a winner.
            return;
        }
        CBattleSide& side = BattleSide[(size_t)sid];
        // A side's counts saturate at the top of the saved range; its losses
        // may then take them below the range's floor.
        addAmount(side.units, -(long long)cs.loses);
        const CShipDesign& d = designOf(cs);
        if (d.type == SHIPTYPE_ESCORTSHIP) addAmount(side.escortships, -(long long)cs.loses);
        if (d.type == SHIPTYPE_CAPITALSHIP) addAmount(side.capitalships, -(long long)cs.loses);
        cs.loses = 0;
    }
    battleRecalculateBattleSideBonuses(battleid);

    // Counts the sides with units left. Exactly one such side wins; with none left, last stays -1
    // and no winner is set.
    int alive = 0, last = -1;
    for (int k = 0; k < CombatSystem.sidesnum; k++) {
        int sid = CombatSystem.sideslist[k];
        if (BattleSide[(size_t)sid].units > 0) {
            alive++;
            last = sid;
        }
    }
    if (alive > 1 || battleid < 0 || battleid >= (int)Battle.size()) return;
    if (last >= 0) {
        BattleSide[(size_t)last].winner = 1;
        Battle[(size_t)battleid].winner = BattleSide[(size_t)last].owner;
    }
}
