// What the battle pages show and do, without drawing: the list's filter and
// its Observe/Auto actions, the battle screen's phase controls, the groups
// and side-box counts read from the combat working set (or from the
// casualty lines once it belongs to another battle), the summary's figures
// and the texts of the casualties tooltip and the combat log.
#include "battle/battle_view.h"

#include "battle/battle.h"
#include "battle/combat.h"
#include "battle/combatlog.h"
#include "battle/firephases.h"
#include "engine/strformat.h"
#include "military/military.h"
#include "military/shipdesign.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"

#include <cstdio>

namespace {

int battleValid(int b) { return b >= 0 && b < (int)Battle.size(); }
// Design 0 counts as no design, so designName returns an empty string for it.
int designValid(int d) { return d > 0 && d < (int)ShipDesign.size(); }
int ownerValid(int o) { return o >= 0 && o < OWNER_NUM; }
const char* ownerName(int o) { return ownerValid(o) ? Owner[o].name : ""; }
const char* designName(int d) { return designValid(d) ? ShipDesign[(size_t)d].name : ""; }

// Owner 0 and any id outside the owner range give crest 0. A size of 0 is passed as is for the
// squadron head.
SBattleLogPiece crest(int owner, int size) {
    SBattleLogPiece p;
    p.crest = ownerValid(owner) && owner > 0 ? owner : 0;
    p.crestsize = size;
    return p;
}

SBattleLogPiece text(const std::string& s) {
    SBattleLogPiece p;
    p.text = s;
    return p;
}

// A stack id outside the working set gives nullptr. The callers then show an empty design name and
// crest 0.
const CCombatStack* stackOf(int s) { return s >= 0 && s < (int)CombatStack.size() ? &CombatStack[(size_t)s] : nullptr; }

} // namespace

// --- The list and its actions ---

int battleIsListed(int b) {
    // Battles with status 0 are never listed. Otherwise a battle is listed when its planet is the
    // player's, the settings ask for all battles, or the player takes part. Planet 0 never counts
    // as the player's.
    if (!battleValid(b)) return 0;
    const CBattle& bt = Battle[(size_t)b];
    if (bt.status == 0) return 0;
    int p = bt.planet;
    int playerplanet = p > 0 && p < PLANET_NUM && Planet[p].owner == PLAYEROWNERID;
    return playerplanet || Settings.showallbattles || bt.hasplayer ? 1 : 0;
}

// Only listed battles are counted, and only those with status above 0 count as unresolved
// (finished ones are −1). The pointer may be null when the caller needs just the total.
int battleListCount(int* unresolved) {
    int n = 0, u = 0;
    for (int b = 0; b < (int)Battle.size(); b++)
        if (battleIsListed(b)) {
            n++;
            if (Battle[(size_t)b].status > 0) u++;
        }
    if (unresolved) *unresolved = u;
    return n;
}

// All battles are scanned, listed or not, so an unresolved battle hidden from the list still keeps
// the flag set.
int battleAnyUnresolved() {
    for (const CBattle& b : Battle)
        if (b.status > 0) return 1;
    return 0;
}

// The flag is only ever cleared here; it is never set.
void battleUpdateUnresolvedFlag() {
    if (!battleAnyUnresolved()) Game.unressolvedbattle = 0;
}

// B_MODE 2 opens the battle screen. Phase 0 makes battlePrepareIfNeeded run the preparation phase
// when the screen is next drawn.
void battleObserve(int b) {
    if (!battleValid(b)) return;
    SELECTED_BATTLE = b;
    BATTLE_PHASE = 0;
    B_MODE = 2;
}

void battleAutoResolve(int b) {
    if (!battleValid(b)) return;
    SELECTED_BATTLE = b;
    BATTLE_PHASE = 0;
    // The whole battle is fought here without opening the screen; the flag is then rechecked.
    battleFightToTheEnd(b);
    battleUpdateUnresolvedFlag();
}

void battleAutoResolveAll() {
    // The forced auto-battle request is cleared first, since this call answers it.
    BATTLE_FORCEAUTOBATTLE = 0;
    // Their sides and lines are found once, not by a search of both lists for each battle.
    CBattleIndex index;
    // The phase is reset before each battle so each one is fought from its start.
    for (int b = 0; b < (int)Battle.size(); b++) {
        BATTLE_PHASE = 0;
        battleFightToTheEnd(b, index);
    }
    battleUpdateUnresolvedFlag();
}

// --- Phase controls ---

int battleSelectedIsValid() { return battleValid(SELECTED_BATTLE); }

// Phase 9 is the last: past it (the screen's way out of a battle without the
// player) Next would only run phases that never finish the battle.
int battleShowsNextPhase() {
    return battleSelectedIsValid() && Battle[(size_t)SELECTED_BATTLE].status > 0 && BATTLE_PHASE < 9;
}

// Continue shows from phase 9 on, or whenever Next is hidden. An unresolved battle at phase 5
// shows only Next; a finished one shows Continue.
int battleShowsContinue() { return BATTLE_PHASE > 8 || !battleShowsNextPhase(); }

void battleNextPhase() {
    if (!battleShowsNextPhase()) return;
    // The phase is raised before running it, so Next runs phases 1 to 9. Phase 0 is only the
    // preparation.
    BATTLE_PHASE++;
    executeSpaceBattle(SELECTED_BATTLE, BATTLE_PHASE);
    battleUpdateUnresolvedFlag();
}

// Each step runs one phase. The loop ends when the battle finishes (status no longer above 0) or
// phase 9 has run.
void battleAutoRemainingPhases() {
    while (battleShowsNextPhase() && BATTLE_PHASE < 9) battleNextPhase();
}

void battlePrepareIfNeeded() {
    // Preparation runs only while the phase is still 0, so redrawing the screen does not prepare
    // the battle again.
    if (BATTLE_PHASE != 0 || !battleSelectedIsValid()) return;
    executeSpaceBattle(SELECTED_BATTLE, 0);
    // A finished battle is not prepared again; its page still starts at phase 1.
    if (BATTLE_PHASE == 0) BATTLE_PHASE = 1;
}

// --- The central picture ---

std::vector<int> battleSidesOf(int battleid) {
    // Every side record is scanned, and sides come out in ascending id order. The crest buttons
    // and the casualties tooltip follow this order.
    std::vector<int> sides;
    for (int s = 0; s < (int)BattleSide.size(); s++)
        if (BattleSide[(size_t)s].battle == battleid) sides.push_back(s);
    return sides;
}

// The first matching side wins; −1 means the owner has no side in this battle.
int battleSideOfOwner(int battleid, int owner) {
    for (int s : battleSidesOf(battleid))
        if (BattleSide[(size_t)s].owner == owner) return s;
    return -1;
}

std::vector<SBattleViewGroup> battleViewGroups(int battleid) {
    std::vector<SBattleViewGroup> out;
    if (!battleValid(battleid)) return out;
    // While the working set belongs to this battle, every group in it is copied unfiltered.
    // Otherwise the battle's casualty lines stand in, and their side is looked up by owner, which
    // can give −1.
    if (battleCombatIsPrepared(battleid)) {
        for (const CCombatGroup& g : CombatGroup) {
            SBattleViewGroup v;
            v.owner = g.owner;
            v.side = g.battlesideid;
            v.design = g.design;
            v.num = g.num;
            v.startnum = g.startnum;
            out.push_back(v);
        }
        return out;
    }
    for (const CBattleResult& r : BattleResult) {
        if (r.battle != battleid || r.startnum <= 0) continue;
        SBattleViewGroup v;
        v.owner = r.owner;
        v.side = battleSideOfOwner(battleid, r.owner);
        v.design = r.design;
        v.num = r.num;
        v.startnum = r.startnum;
        out.push_back(v);
    }
    return out;
}

// More groups pack closer: 8 groups are 70 pixels apart, 10 are 56 and 13 are 35.
int battleGroupSpacing(int groups) {
    if (groups > 12) return 35;
    if (groups > 8) return 56;
    return 70;
}

// Outside the overview the spread is fixed. In the overview it shrinks by 20 per phase, so phase 5
// gives 300, while a destroyed group stays at 400.
int battleGroupSpread(int overview, int phase, int destroyed) {
    if (!overview) return 200;
    if (destroyed) return 400;
    return 400 - 20 * phase;
}

// --- The side boxes ---

SBattleClassCount battleSideClassCount(int battleid, const CBattleSide& bs, int type) {
    SBattleClassCount c;
    // Fighters come from the side's own counters, both kinds added together, not from stacks.
    if (type == 2) {
        c.num = bs.fighters + bs.heavyfighters;
        c.start = bs.startfighters + bs.startheavyfighters;
        return c;
    }
    // Other types map to size class type − 2, so type 5 (Destroyers) reads size class 3. Types
    // outside 2 to 8 return the count untouched.
    if (type < 3 || type > 8) return c;
    int sizeclass = type - 2;
    // Live stacks are counted by owner while the working set is this battle's; otherwise the
    // battle's casualty lines are counted the same way.
    if (battleCombatIsPrepared(battleid)) {
        for (const CCombatStack& cs : CombatStack) {
            if (cs.owner != bs.owner || !designValid(cs.design)) continue;
            if (ShipDesign[(size_t)cs.design].sizeclass != sizeclass) continue;
            c.stacks++;
            c.start += cs.startnum;
            c.num += cs.num;
        }
        return c;
    }
    for (const CBattleResult& r : BattleResult) {
        if (r.battle != battleid || r.owner != bs.owner || !designValid(r.design)) continue;
        if (ShipDesign[(size_t)r.design].sizeclass != sizeclass) continue;
        c.stacks++;
        c.start += r.startnum;
        c.num += r.num;
    }
    return c;
}

int battleSideBoxCount(int battleid, const CBattleSide& bs) {
    if (!battleValid(battleid)) return 7;
    int p = Battle[(size_t)battleid].planet;
    // The side owning the battle's planet gets an eighth box, type 8 for planetary installations;
    // every other side gets 7.
    return p > 0 && p < PLANET_NUM && Planet[p].owner == bs.owner ? 8 : 7;
}

const char* battleClassBoxName(int type) {
    // Indexed by box type; types 0 and 1 have no box and no name.
    static const char* const NAMES[] = {"",
                                        "",
                                        "Fighters & Heavy Fighters",
                                        "Corvettes",
                                        "Frigates",
                                        "Destroyers",
                                        "Cruisers",
                                        "Battleships",
                                        "Planetary installations"};
    return type >= 0 && type <= 8 ? NAMES[type] : "";
}

const char* battleClassBoxImage(int type) {
    // Corvettes, frigates and destroyers share one image, as do cruisers and battleships.
    switch (type) {
    case 2: return "data/images/unit/fighters.png";
    case 3:
    case 4:
    case 5: return "data/images/unit/ship1.png";
    case 6:
    case 7: return "data/images/unit/ship5.png";
    case 8: return "data/images/unit/gun1.png";
    default: return "";
    }
}

// --- The summary ---

SBattleSummaryFigures battleSummaryFigures(const CBattleSide& bs) {
    SBattleSummaryFigures f;
    f.installations = bs.units - bs.escortships - bs.capitalships;
    f.critpenalty = (int)battleEscortCritPenalty(bs.escortcoverage);
    f.bombpenalty = (int)battleEscortBombPenalty(bs.escortcoverage);
    f.totalaccuracy = (float)(bs.accuracybonus_fromdistance + bs.accuracybonus_fromtechs +
                              bs.accuracybonus_fromtacticalbonus + bs.accuracybonus_fromtacticalnet +
                              bs.accuracybonus_fromcommandbridge + bs.accuracybonus_fromcommunicationarray);
    return f;
}

int battleSummaryOwner(int bssmode) {
    // Only ids 1 to 30 are taken as owners; 0, negatives and anything larger fall back to the
    // player.
    if (bssmode <= 0 || bssmode > 30) return PLAYEROWNERID;
    return bssmode;
}

// --- The battle entry ---

std::string battleCasualtiesTooltip(int battleid) {
    std::string s = "Casualties";
    for (int sid : battleSidesOf(battleid)) {
        int o = BattleSide[(size_t)sid].owner;
        strAppendf(s, "\n\n%s ", ownerName(o));
        // The repair flag decides whether each line shows the "Need repairs" count.
        int repair = ownerValid(o) && Owner[o].hasrepair;
        for (const CBattleResult& r : BattleResult) {
            if (r.battle != battleid || r.owner != o) continue;
            // An invalid design passes size class 0 to the name lookup.
            int sc = designValid(r.design) ? ShipDesign[(size_t)r.design].sizeclass : 0;
            strAppendf(s, "\n * (%s)  %s:   Destroyed %d,  ", getShipDesignSizeclassName(sc), designName(r.design),
                       r.destroyed);
            if (repair) strAppendf(s, "Need repairs %d,  ", r.damaged);
            strAppendf(s, "Remaining %d", r.num);
        }
    }
    // The closing note is appended even when the battle has no sides.
    s += "\n\nNeed repairs means the ship was sent to the imperial shipyards on Terra.\nStupid aliens don't repair "
         "ships, we do because we are smarter.";
    return s;
}

// --- The combat log ---

SBattleLogRow battlelogDescribe(const CCombatLog& l) {
    SBattleLogRow row;
    // Each log type fills a head, an optional detail line and a tooltip. An unknown type returns
    // an empty row.
    switch (l.type) {
    case COMBATLOG_SQUADRON: {
        // For squadron entries, i holds the military id, then luck, accuracy and critical-hit
        // chance.
        int mid = l.i[0];
        const CMilitary* m = militaryIsValidId(mid) ? &Military[(size_t)mid] : nullptr;
        row.head.push_back(crest(l.owner1, 0));
        // Fleet 0 counts as no fleet, so only the owner's name is shown.
        if (m && fleetIsValidId(m->fleet) && m->fleet > 0)
            row.head.push_back(text(strFormat("%s (%s)", Fleet[(size_t)m->fleet].name, ownerName(l.owner1))));
        else
            row.head.push_back(text(strFormat("%s", ownerName(l.owner1))));
        row.head.push_back(text(strFormat("  Squadron %s attack!", m ? m->name : "")));
        // Only squadron and fighter rows set a detail size; the other types keep the row's
        // default.
        row.detailsize = 12;
        row.detail.push_back(text(strFormat("  Luck %d/6  Officer's skill %.2f  Accuracy %d%%  CriticalHit %d%%",
                                            l.i[1], l.officerskill, l.i[2], l.i[3])));
        row.tooltip =
            "Squadron\n\nEach squadron attacks targeting a random enemy stack.\nThe order of attacks is unimportant "
            "since all damage is simultaneous and resolved at the end of combat phase.\n\n Luck means how fortunate or "
            "unfortunate the commander was (ambush, etc). It's rerolled each combat phase.\n Officer's skill is the "
            "competence the squadron leader and his fleet admiral's.\n Planetary defensive installations are commanded "
            "by planetary governors.\n\n Based on officer's skill and his luck the squadron gets bonus and penalties "
            "to "
            "accuracy and critical hit chance.";
        break;
    }
    case COMBATLOG_FIGHTERS: {
        // target2 is the attacked stack. i holds damage, units disabled, PD fire, bombs dropped
        // and damage per bomb.
        const CCombatStack* t = stackOf(l.target2);
        row.head.push_back(crest(l.owner1, 18));
        row.head.push_back(text(strFormat("%d Fighters and %d Heavy fighters ", l.fighters, l.heavyfighters)));
        row.head.push_back(text("attacked "));
        row.head.push_back(crest(t ? t->owner : 0, 18));
        row.head.push_back(text(strFormat("%s x%d ", designName(t ? t->design : 0), l.num2)));
        row.detailsize = 12;
        row.detail.push_back(text(strFormat(" dealt %d damage disabling %d units.", l.i[0], l.i[1])));
        row.detail.push_back(text(strFormat(" Suffered %d PD fire.", l.i[2])));
        row.tooltip =
            "Fighters attack (fighters vs ships)\n\nFighters and Heavy fighters select a random enemy stack and engage "
            "it with intent to drop bombs.\nShips use PD (Point Defense) weapons to fend off attackers (reduce number "
            "of bombs delivered).\nEach fighters carriers one bomb, each bomb does a fixed amount of damage (by "
            "default "
            "10 damage) regardless of armor and shield of the target.\nShips use PD (Point Defense) fire to inflict "
            "casualties on the retreating fighters (after they dropped bombs).";
        strAppendf(row.tooltip, "\n\nPD fire %d\nBombs dropped %d\nDamage per bomb %d", l.i[2], l.i[3], l.i[4]);
        break;
    }
    case COMBATLOG_SHIPFIRE: {
        const CCombatStack* a = stackOf(l.target1);
        const CCombatStack* t = stackOf(l.target2);
        row.head.push_back(crest(a ? a->owner : 0, 18));
        row.head.push_back(text(strFormat("%s x%d ", designName(a ? a->design : 0), l.num1)));
        row.head.push_back(text("attacked "));
        row.head.push_back(crest(t ? t->owner : 0, 18));
        row.head.push_back(text(strFormat("%s x%d ", designName(t ? t->design : 0), l.num2)));
        row.detail.push_back(text(strFormat(" dealt %d damage disabling %d units.", l.i[0], l.i[1])));
        row.tooltip = "Beam attack (ship vs ship)\n\nA stack of ships (of the same type from the same squadron) "
                      "target random enemy stack.\nThey fire all beam weapons dealing damage.\nEach weapon does "
                      "damage which is reduced by armor and shields of the target.\n";
        // The escort line appears only for size classes 4 and 5, which are Cruisers and
        // Battleships in the class-box names.
        int sc = t && designValid(t->design) ? ShipDesign[(size_t)t->design].sizeclass : 0;
        if (sc == 4 || sc == 5) strAppendf(row.tooltip, "\nEscort coverage %d%%\n", l.escortcoverage);
        strAppendf(
            row.tooltip,
            "\nDEFENDER\n Armor %d  Shield %d\n Resistances %d%%\n\nATTACKER\n Accuracy %d%%  Critical Hit Chance "
            "%.2f%%\n Rolled damage %d (%d-%d)\n NormalHits x%d (%d damage per hit)\n CriticalHits x%d (%d damage "
            "per hit)\n\n RESULT\n Total Damage %d (hit*damage-resistance)\n Loses %d units",
            l.armor, l.shield, l.resistance, (int)l.accuracy, l.criticalhitchance, l.randomdamage, l.mindamage,
            l.maxdamage, l.normalhits, l.normaldamage, l.criticalhits, l.criticaldamage, l.i[0], l.i[1]);
        break;
    }
    case COMBATLOG_GRAVITON: {
        const CCombatStack* t = stackOf(l.target2);
        // The writer names the planet's owner: the gun is the planet's, not stack 0's.
        row.head.push_back(crest(l.owner1, 18));
        row.head.push_back(text("Graviton gun caused ships to crash with each other "));
        row.head.push_back(crest(t ? t->owner : 0, 18));
        row.head.push_back(text(strFormat("%s x%d ", designName(t ? t->design : 0), l.num2)));
        row.detail.push_back(text(strFormat(" suffered %d damage %d units were disabled.", l.i[0], l.i[1])));
        row.tooltip = "Graviton gun attack (planet vs ship)\n\nHaving too many ships (tonnage) in a battle allows the "
                      "planet to use graviton gun.";
        break;
    }
    // f holds the relative beam power, the tonnage, the beam power and the evade penalty, in that
    // order. The penalty is truncated to an int for display.
    case COMBATLOG_TRACTORBEAM:
        row.head.push_back(crest(l.owner1, 18));
        row.head.push_back(text(strFormat("Affected by Tractor beam of power %.2f", l.f[0])));
        row.detail.push_back(text(strFormat(" All ships easier to hit by %+d%%", (int)l.f[3])));
        row.tooltip = "Tractor beam\n\nSlows ships making them easier to be targeted.\nInvesting in Maneuvering "
                      "technologies makes enemy tractor beams less effective.";
        strAppendf(
            row.tooltip,
            "\n\nTonnage of ships %dk, tractor beam power %dk\nRelative tractor beam power %.2f\n Penalty to evade "
            "-%d%% (enemies can hit easier)\n\nPlanetary installations are immune.",
            (int)l.f[1], (int)l.f[2], l.f[0], (int)l.f[3]);
        break;
    case COMBATLOG_DAMPENING:
        row.head.push_back(crest(l.owner1, 18));
        row.head.push_back(text("Affected by Shield dampening emitters "));
        row.detail.push_back(text(" all shields shut down (this combat phase only)."));
        row.tooltip = "Shield dampening emitters\n\nAll ships that do not have immune shields have shields nullified "
                      "(for this combat phase only).";
        break;
    default: break;
    }
    return row;
}
