// Audience effects: what each effect code does to the game when an audience
// day is resolved. Parameters come from saved records, so every index they
// name is checked before it is used.
#include "court/audienceeffects.h"

#include "court/audience.h"
#include "court/personnel.h"
#include "court/storyline_records.h"
#include "economy/diplomacy.h"
#include "empire/research_records.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/savefields.h"

#include <algorithm>

namespace {

// A percent check: a chance of 25 passes when the draw from random(1, 100) is 25 or less, so a
// chance of 0 or below never passes and 100 or above passes for any draw in that range.
bool roll(int chance) { return random(1, 100) <= chance; }

// Owner indices that Owner and Diplomacy can be indexed with: 1 up to OWNER_NUM - 1. Index 0 is
// excluded, so a race parameter of 0 is rejected by every effect that checks with this.
bool isOwner(int o) { return o >= 1 && o < OWNER_NUM; }
// A race the game records as its primary friend or enemy: an owner in use,
// or 0 for none.
bool isOwnerOrNone(int o) { return o == 0 || isOwner(o); }
// Both ends are inclusive: inRange(p1, 0, VICTORYPOINT_MAX) accepts VICTORYPOINT_MAX itself, so
// the arrays checked this way are indexed up to their MAX constant.
bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// Only active personnel (status 1) in the courtier office count. The callers pass indices taken
// from their own loops over Personnel.
bool isCourtier(int id) { return Personnel[id].status == 1 && Personnel[id].office == OFFICE_COURTIER; }

// Returns void so a case can write `return badParameter(code);`, which logs and leaves the game
// state untouched.
void badParameter(int code) { Log.e("[audience] effect %d with an invalid parameter - ignored\n", code); }

// The last turn of a timed effect lasting `turns` from now: a parameter at
// the top of its range ends at the top of the saved range, not past it.
int lastTurnAfter(int turns) { return clampAmount((long long)Game.turn + turns); }

// Adds `amount` to one statistic (0 competence, 1 loyalty, 2 corruption).
void modifyStat(int id, int stat, int amount) {
    // Puts `amount` in the argument picked by `stat` and 0 in the other two; modifyStat(id, 2, -1)
    // calls personnelModifyStats(id, 0, 0, -1). Callers compute `stat` as the offset of a code
    // from the first of three consecutive codes, so those codes must stay in the order competence,
    // loyalty, corruption.
    personnelModifyStats(id, stat == 0 ? amount : 0, stat == 1 ? amount : 0, stat == 2 ? amount : 0);
}

// The bounds match the seats read from Game.courtmatrix below: departments 1..6 and ranks 1..3. On
// failure the code is logged and the caller skips the effect.
bool courtSeatsInRange(int code, int department, int rank) {
    if (inRange(department, 1, 6) && inRange(rank, 1, 3)) return true;
    Log.e("audience - audience effect #%d crash detected (illegal CourtMatrix) - ABORTED!\n", code);
    return false;
}

// An empty seat holds 0 and is skipped, so removing an unfilled seat does nothing.
void removeSeat(int department, int rank) {
    const int id = Game.courtmatrix[department][rank];
    if (id != 0) personnelRemoveOfficial(id);
}

// One filter of a modify-officials effect. A chance filter draws a new roll each time it is
// tested, so the order of filters decides who uses a roll. An unknown condition is logged and
// fails the official, so nobody is changed by that effect.
bool passesFilter(const CPersonnel& p, int cond, int param) {
    switch (cond) {
    case AUDIENCEEFFECTCOND_NONE: return true;
    case AUDIENCEEFFECTCOND_RANDOMCHANCE: return roll(param);
    case AUDIENCEEFFECTCOND_GOVERNOR: return p.office == OFFICE_GOVERNOR;
    case AUDIENCEEFFECTCOND_COURTIER: return p.office == OFFICE_COURTIER;
    case AUDIENCEEFFECTCOND_ANYREGULAROFFICER:
        return p.office == OFFICE_ADMIRAL || p.office == OFFICE_VICEADMIRAL || p.office == OFFICE_COMMODORE;
    case AUDIENCEEFFECTCOND_ADMIRAL: return p.office == OFFICE_ADMIRAL;
    case AUDIENCEEFFECTCOND_VICEADMIRAL: return p.office == OFFICE_VICEADMIRAL;
    case AUDIENCEEFFECTCOND_COMMODORE: return p.office == OFFICE_COMMODORE;
    case AUDIENCEEFFECTCOND_OFCOMPETENCEXORLOWER: return p.competence <= param;
    case AUDIENCEEFFECTCOND_OFLOYALTYXORLOWER: return p.loyalty <= param;
    case AUDIENCEEFFECTCOND_OFCORRUPTIONXORHIGHER: return p.corruption >= param;
    // The EXCEPT filters are strict: with param 8, loyalty 7 passes and loyalty 8 does not.
    case AUDIENCEEFFECTCOND_EXCEPT_OFCOMPETENCEXORHIGHER: return p.competence < param;
    case AUDIENCEEFFECTCOND_EXCEPT_OFLOYALTYXORHIGHER: return p.loyalty < param;
    default: Log.e("[audience] EX invalid condition (%d)\n", cond); return false;
    }
}

// Applies one action to every active official who passes all five filters, each action using
// actionparam[0]. An unknown action leaves everyone unchanged. `posts` is shared by all removals
// in this walk.
void modifyOfficials(const CAudienceEffectEx& ex) {
    // Many may be removed at once: the posts each held are found once, not by
    // a search of every military or fleet for each.
    COfficialPosts posts;
    for (size_t i = 0; i < Personnel.size(); i++) {
        if (Personnel[i].status != 1) continue;
        bool pass = true;
        // Testing stops at the first failing filter: with an office filter before a 50% chance
        // filter, only officials in that office roll.
        for (int c = 0; c < 5 && pass; c++) pass = passesFilter(Personnel[i], ex.cond[c], ex.condparam[c]);
        if (!pass) continue;
        const int id = (int)i;
        switch (ex.action) {
        case AUDIENCEEFFECTACTION_REMOVE: personnelRemoveOfficial(id, posts); break;
        case AUDIENCEEFFECTACTION_COMPETENCECHANGE: modifyStat(id, 0, ex.actionparam[0]); break;
        case AUDIENCEEFFECTACTION_LOYALTYCHANGE: modifyStat(id, 1, ex.actionparam[0]); break;
        case AUDIENCEEFFECTACTION_CORRUPTIONCHANGE: modifyStat(id, 2, ex.actionparam[0]); break;
        default: break;
        }
    }
}

// The race the chosen option signs a truce with, 0 for none.
int truceRace(const CAudience& aud) {
    // Looks through the three option slots for a truce option whose second parameter is non-zero.
    // The race of the first such slot is returned.
    for (int s = 0; s < 3; s++)
        if (aud.effectoption[s] == AUDIENCEEFFECT_DIPLOMACY_SETTRUCE_THISRACE && aud.effectoptionparam[s][1] != 0)
            return aud.effectoptionparam[s][0];
    return 0;
}

// An envoy's new truce and an invited ambassador's truce with one race can
// both be chosen on one audience day: the first signs and pays, the second
// finds the truce signed this turn and its option (the truce and its price)
// does nothing. An older truce is renewed and paid for, as ever.
bool signsATruceSignedToday(const CAudience& aud) {
    // False when there is no such option, or its race is not an owner in use. True only if the
    // truce holds in both directions and its start turn is the current turn.
    const int r = truceRace(aud);
    if (!isOwner(r)) return false;
    const CDiplomacy& d = Diplomacy[PLAYEROWNERID][r];
    return d.truce && Diplomacy[r][PLAYEROWNERID].truce && d.trucestartturn == Game.turn;
}

} // namespace

// `p` must point at three ints. Effects that index a table return through badParameter when their
// index is out of range. Effects with a chance draw their roll here, at resolution.
void audienceExecuteEffect(const CAudience& aud, int code, const int* p, const CAudienceEffectEx* ex) {
    const int p1 = p[0], p2 = p[1], p3 = p[2];
    const int me = PLAYEROWNERID;
    switch (code) {
    case AUDIENCEEFFECT_STARTVICTORYCEREMONY:
        // The ceremony is started only while it is available and not running, so choosing it again
        // during a ceremony keeps the current progress.
        if (Game.victoryceremonyavailable && Game.victoryceremonyprogress == 0) Game.victoryceremonyprogress = 1;
        break;
    case AUDIENCEEFFECT_CANCELVICTORYCEREMONY: Game.victoryceremonyprogress = 0; break;
    case AUDIENCEEFFECT_VICTORYPOINTDONE:
        if (!inRange(p1, 0, VICTORYPOINT_MAX)) return badParameter(code);
        Game.victorypoint[p1].done = 1;
        break;
    case AUDIENCEEFFECT_MONEY: addAmount(Game.money, p1); break;
    case AUDIENCEEFFECT_PRESTIGE: addAmount(Game.prestige, (float)p1); break;
    case AUDIENCEEFFECT_APPROVEPROJECT: {
        if (!inRange(p1, 0, PROJECT_MAX)) return badParameter(code);
        // Approving marks the project, pays the current cost in project points and grants 10
        // prestige. The cost is then recomputed from the count of approved projects, including
        // this one. With an increase of 50 and 3 approved, the next cost is 50 * 3 + 100 = 250.
        Game.project[p1] = 1;
        addAmount(Game.projectpts, -(float)Game.costofnextproject);
        addAmount(Game.prestige, 10.0f);
        int approved = 0;
        for (int i = 0; i <= PROJECT_MAX; i++)
            if (Game.project[i]) approved++;
        // The product is formed in long long before clampAmount, so a large rule value cannot
        // overflow int here.
        Game.costofnextproject = clampAmount((long long)Gamerules.costofnextprojectincrease * approved + 100);
        break;
    }
    case AUDIENCEEFFECT_PROJECTPOINTS: addAmount(Game.projectpts, (float)p1); break;
    case AUDIENCEEFFECT_SIGNCONTRACT:
        if (!inRange(p1, 0, CONTRACT_MAX)) return badParameter(code);
        Game.contract[p1] = 1;
        Game.contractupkeep[p1] = (float)p2;
        Debug("[audience] signed contract #%d UP:%dcr/turn\n", p1, p2);
        break;
    case AUDIENCEEFFECT_UPGRADEINSTITUTION:
        if (!inRange(p1, 0, INSTITUTION_MAX)) return badParameter(code);
        // A level of one byte: at its top it stays there rather than wrap.
        if (Game.institution[p1] < INT8_MAX) Game.institution[p1]++;
        break;
    case AUDIENCEEFFECT_CHOOSEPRIMARYFRIEND:
        // 0 clears the primary friend. The diplomacy update follows so relations reflect the new
        // friend at once; choosing an enemy runs no update.
        if (!isOwnerOrNone(p1)) return badParameter(code);
        Game.primaryfriend = p1;
        diplomacyUpdate();
        break;
    case AUDIENCEEFFECT_CHOOSEPRIMARYENEMY:
        if (!isOwnerOrNone(p1)) return badParameter(code);
        Game.primaryenemy = p1;
        break;
    case AUDIENCEEFFECT_STRATEGICWEAPON:
        // Slot 0 holds nuclear and slot 1 chemical bombs in the texts of the era decision; indices
        // up to 4 are accepted.
        if (!inRange(p1, 0, 4)) return badParameter(code);
        addAmount(Owner[me].strategicweapon[p1], p2);
        break;
    // Puts the turn of the last review far in the past. The era event's tooltips say this brings
    // the review at the next audience.
    case AUDIENCEEFFECT_TRIGGEREVENT_MANAGEGOVERNORS: Game.lastaudience_managementgovernor = -999; break;
    case AUDIENCEEFFECT_TRIGGEREVENT_MANAGEOFFICERS: Game.lastaudience_managementofficer = -999; break;
    case AUDIENCEEFFECT_RELATIONSCHANGECHANCE_EMPIRE_THISRACE:
        if (!isOwner(p1)) return badParameter(code);
        // A failed roll changes nothing and runs no diplomacy update.
        if (!roll(p2)) break;
        addAmount(Diplomacy[p1][me].relationsbonus, p3);
        addAmount(Diplomacy[me][p1].relationsbonus, p3);
        diplomacyUpdate();
        Debug("Audience: #%d relationsbonus %+d\n", p1, p3);
        break;
    case AUDIENCEEFFECT_RELATIONSCHANGECHANCE_ALLCIVILIZEDEXCEPTEMPIRE_THISRACE:
    case AUDIENCEEFFECT_RELATIONSCHANGECHANCE_ALLPRIMITIVE_THISRACE: {
        if (!isOwner(p1)) return badParameter(code);
        if (!roll(p2)) break;
        // Only race p1's view of the others changes, one direction. Civilized: every other
        // civilized race except the player. Primitive: every race whose civilized flag is 0.
        const bool civilized = code == AUDIENCEEFFECT_RELATIONSCHANGECHANCE_ALLCIVILIZEDEXCEPTEMPIRE_THISRACE;
        for (int n = 1; n < OWNER_NUM; n++) {
            if (n == p1) continue;
            if (civilized ? (!Owner[n].civilized || n == me) : Owner[n].civilized != 0) continue;
            addAmount(Diplomacy[p1][n].relationsbonus, p3);
        }
        diplomacyUpdate();
        break;
    }
    case AUDIENCEEFFECT_DIPLOMACY_SETTRUCE_THISRACE:
        // Both directions are set. The events pass 1 to sign and 0 to cancel.
        if (!isOwner(p1)) return badParameter(code);
        Diplomacy[p1][me].changetrucestatus(p2);
        Diplomacy[me][p1].changetrucestatus(p2);
        diplomacyUpdate();
        break;
    case AUDIENCEEFFECT_DIPLOMACY_ANGERCHANGE_THISRACE:
        if (!isOwner(p1)) return badParameter(code);
        // Raises only that race's anger at the player and updates just that one pair.
        addAmount(Diplomacy[p1][me].recentanger, p2);
        Diplomacy[p1][me].update();
        Debug("Audience: DIPLOMATIC #%d anger %+d\n", p1, p2);
        break;
    case AUDIENCEEFFECT_DIPLOMACY_EMPIRECANCELALLTRUCES:
        for (int n = 1; n < OWNER_NUM; n++) {
            if (n == me) continue;
            Diplomacy[me][n].changetrucestatus(0);
            Diplomacy[n][me].changetrucestatus(0);
        }
        diplomacyUpdate();
        break;
    case AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE: {
        if (!isOwner(p1)) return badParameter(code);
        // A price in influence takes what there is and no more.
        float& influence = Owner[p1].diplomaticinfluence;
        // When the sum is formed in long double and clamped, a price cannot wrap. A price larger
        // than the influence leaves 0. Influence 30 with a price of -50 gives 0. Influence already
        // at -5 stays -5, because min(-5, 0) is -5. A gain always takes the clamped sum.
        const float after = clampAmountFloat((long double)influence + (float)p2);
        influence = p2 < 0 && after < 0 ? std::min(influence, 0.0f) : after;
        break;
    }
    // All owners in use, the last one included.
    case AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMAJORRACES:
    // Only active owners flagged as the chosen kind gain influence.
    case AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMINORRACES:
        for (int n = 1; n < OWNER_NUM; n++) {
            const bool kind =
                code == AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMAJORRACES ? Owner[n].major : Owner[n].minor;
            if (kind && Owner[n].isactive) addAmount(Owner[n].diplomaticinfluence, (float)p1);
        }
        break;
    case AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMAJORRACES:
    case AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMINORRACES:
        for (int n = 1; n < OWNER_NUM; n++) {
            const bool kind = code == AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMAJORRACES ? Owner[n].major : Owner[n].minor;
            if (!kind || !Owner[n].isactive) continue;
            // Both directions get the same bonus, then one diplomacy update covers every race
            // changed.
            addAmount(Diplomacy[n][me].relationsbonus, p1);
            addAmount(Diplomacy[me][n].relationsbonus, p1);
        }
        diplomacyUpdate();
        break;
    case AUDIENCEEFFECT_ESPIONAGEEFFECT:
        // Espionage effect slots 0..15 are accepted; the espionage event uses kinds 1 to 4.
        if (!isOwner(p1) || !inRange(p2, 0, 15)) return badParameter(code);
        Owner[p1].espionageeffect[p2] = 1;
        break;
    case AUDIENCEEFFECT_REBELREADINESS: addAmount(Game.rebellionreadiness, (float)p1); break;
    case AUDIENCEEFFECT_REBELPOWER: addAmount(Game.rebellionpower, (float)p1); break;
    case AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD:
    case AUDIENCEEFFECT_RESEARCHPOINTS_CONSTRUCTION:
    case AUDIENCEEFFECT_RESEARCHPOINTS_ENERGY:
    case AUDIENCEEFFECT_RESEARCHPOINTS_ELECTRONICS:
    case AUDIENCEEFFECT_RESEARCHPOINTS_BIOCHEMISTRY:
    case AUDIENCEEFFECT_RESEARCHPOINTS_SOCIOLOGY: {
        // The random field is 1..5. A fixed field is its code's offset from the construction code
        // plus 1, so construction gives 1 and sociology gives 5, and these codes must stay
        // consecutive. A field past the end of ResearchField is skipped.
        const int field = code == AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD
                              ? random(1, 5)
                              : code - AUDIENCEEFFECT_RESEARCHPOINTS_CONSTRUCTION + 1;
        if (field < (int)ResearchField.size()) addAmount(ResearchField[field].respoints, p1);
        break;
    }
    case AUDIENCEEFFECT_EMPIREPERK:
        // Empire perks 0..255 are accepted.
        if (!inRange(p1, 0, 255)) return badParameter(code);
        Game.empireperk[p1] = 1;
        break;
    // p1 names the empire effect and p2 its length in turns. The end turn comes from
    // lastTurnAfter.
    case AUDIENCEEFFECT_EMPIREEFFECT: Game.addEmpireEffect(p1, lastTurnAfter(p2)); break;
    case AUDIENCEEFFECT_BONUS_IMPERIALGUARD: addAmount(Game.perma_imperialguardbonus, p1); break;
    case AUDIENCEEFFECT_BONUS_FOODTESTER: addAmount(Game.perma_imperialfoodtesterbonus, p1); break;
    case AUDIENCEEFFECT_EMPERORWASPOISONED:
        Game.addEmpireEffect(EMPIREEFFECT_EMPERORWASPOISONED, lastTurnAfter(p1));
        break;
    case AUDIENCEEFFECT_EMPERORWASPOISONEDRESISTANCE:
        Game.addEmpireEffect(EMPIREEFFECT_EMPERORWASPOISONEDRESISTANCE, lastTurnAfter(p1));
        break;
    case AUDIENCEEFFECT_PALACEBOMBED: Game.addEmpireEffect(EMPIREEFFECT_PALACEWASBOMBED, lastTurnAfter(p1)); break;
    case AUDIENCEEFFECT_STORYLINEEND:
        // Storyline indices run from 0 to size - 1. An index out of range is logged and the effect
        // skipped.
        if (!inRange(p1, 0, (int)Storyline.size() - 1)) {
            Log.e("[audience] AUDIENCEEFFECT_STORYLINEEND invalid value - CTD protect, ABORTED.\n");
            break;
        }
        Storyline[p1].status = 0;
        break;
    case AUDIENCEEFFECT_STORYLINEPROGRESS:
        if (!inRange(p1, 0, (int)Storyline.size() - 1)) {
            Log.e("[audience] AUDIENCEEFFECT_STORYLINEPROGRESS invalid value - CTD protect, ABORTED.\n");
            break;
        }
        addAmount(Storyline[p1].progress, (float)p2);
        break;
    case AUDIENCEEFFECT_STORYLINESETVARIABLE:
        // Besides the storyline index, the variable index must be 0..7.
        if (!inRange(p1, 0, (int)Storyline.size() - 1) || !inRange(p2, 0, 7)) {
            Log.e("[audience] AUDIENCEEFFECT_STORYLINESETVARIABLE invalid value (Storyline:#%d, Variable[%d]=%d) - "
                  "CTD protect, ABORTED.\n",
                  p1, p2, p3);
            break;
        }
        Storyline[p1].variable[p2] = p3;
        break;
    case AUDIENCEEFFECT_STORYLINE1_NEXUSFIELDNEGATION: addAmount(Owner[me].nexusfieldnegation, p1); break;
    case AUDIENCEEFFECT_STORYLINE2_ASSASSINSACTIVITY:
        // Storyline 2 is used only when the table has more than two storylines.
        if (Storyline.size() > 2) addAmount(Storyline[2].badeffect, p1);
        break;
    case AUDIENCEEFFECT_THISOFFICIAL_REMOVE:
        // An officialid of 0 or below means no visiting official, and the effect does nothing.
        if (aud.officialid > 0) personnelRemoveOfficial(aud.officialid);
        break;
    case AUDIENCEEFFECT_THISOFFICIAL_LOYALTYCHANGECHANCE:
        if (roll(p1) && aud.officialid > 0) modifyStat(aud.officialid, 1, p2);
        break;
    case AUDIENCEEFFECT_THISOFFICIAL_CORRUPTIONCHANGECHANCE:
        if (roll(p1) && aud.officialid > 0) modifyStat(aud.officialid, 2, p2);
        break;
    // The fired-this-era counter rises even when no official is removed. The admiral visit bases
    // its loyalty chance on this counter.
    case AUDIENCEEFFECT_THISADMIRAL_REMOVEANDINCREASEFIREDMARKER:
        if (aud.officialid > 0) personnelRemoveOfficial(aud.officialid);
        addAmount(Game.numadmiralfiredthisera, 1);
        break;
    case AUDIENCEEFFECT_FLEET_SETPOLITICALOFFICER:
        // Records p2 as the fleet's political-officer flag. The admiral visit passes 1 to install
        // an officer and 0 to remove one.
        if (!fleetIsValidId(p1)) return badParameter(code);
        Fleet[p1].haspoliticalofficer = (char)p2;
        break;
    case AUDIENCEEFFECTEX_MODIFYOFFICIALS:
        // Only option slots carry `ex`. This code in an unconditional slot arrives with nullptr
        // and does nothing.
        if (ex) modifyOfficials(*ex);
        break;
    case AUDIENCEEFFECT_FACTIONCOMPETENCECHANGECHANCE:
    case AUDIENCEEFFECT_FACTIONLOYALTYCHANGECHANCE:
    case AUDIENCEEFFECT_FACTIONCORRUPTIONCHANGECHANCE:
        // Each courtier of faction p1 rolls separately. The stat is the code's offset from the
        // competence code. With p2 100 every member changes, as in the faction events.
        for (size_t i = 0; i < Personnel.size(); i++)
            if (isCourtier((int)i) && Personnel[i].faction == p1 && roll(p2))
                modifyStat((int)i, code - AUDIENCEEFFECT_FACTIONCOMPETENCECHANGECHANCE, p3);
        break;
    case AUDIENCEEFFECT_FACTIONFIRECORRUPTED:
        // Fires every courtier of faction p1 whose corruption is p2 or higher; p2 7 fires
        // corruption 7, 8, 9 and 10.
        for (size_t i = 0; i < Personnel.size(); i++)
            if (isCourtier((int)i) && Personnel[i].faction == p1 && Personnel[i].corruption >= p2)
                personnelRemoveOfficial((int)i);
        break;
    case AUDIENCEEFFECT_COURTIER_COMPETENCECHANGECHANCE:
    case AUDIENCEEFFECT_COURTIER_LOYALTYCHANGECHANCE:
    case AUDIENCEEFFECT_COURTIER_CORRUPTIONCHANGECHANCE:
        // p1 is the chance and p2 the amount. Every courtier rolls on its own.
        for (size_t i = 0; i < Personnel.size(); i++)
            if (isCourtier((int)i) && roll(p1))
                modifyStat((int)i, code - AUDIENCEEFFECT_COURTIER_COMPETENCECHANGECHANCE, p2);
        break;
    case AUDIENCEEFFECT_COURTIEROFLOYALTYXORHIGHER_CORRUPTIONCHANGECHANCE:
        for (size_t i = 0; i < Personnel.size(); i++)
            if (isCourtier((int)i) && Personnel[i].loyalty >= p1 && roll(p2)) modifyStat((int)i, 2, p3);
        break;
    case AUDIENCEEFFECT_COURTIEROFRANKX_COMPETENCECHANGECHANCE:
    case AUDIENCEEFFECT_COURTIEROFRANKX_LOYALTYCHANGECHANCE:
    case AUDIENCEEFFECT_COURTIEROFRANKX_CORRUPTIONCHANGECHANCE:
        // Only the rank is checked here; department 1 stands in. The loop then visits that rank in
        // all six departments, and each filled seat rolls separately.
        if (!courtSeatsInRange(code, 1, p1)) break;
        for (int d = 1; d <= 6; d++) {
            const int id = Game.courtmatrix[d][p1];
            if (id != 0 && roll(p2)) modifyStat(id, code - AUDIENCEEFFECT_COURTIEROFRANKX_COMPETENCECHANGECHANCE, p3);
        }
        break;
    case AUDIENCEEFFECT_COURTIERRANDOM_COMPETENCECHANGECHANCE:
        // One roll decides whether anything happens. Then a random seat is drawn, and an empty
        // seat changes nobody.
        if (roll(p1)) {
            const int d = random(1, 6), r = random(1, 3);
            const int id = Game.courtmatrix[d][r];
            if (id != 0) modifyStat(id, 0, p2);
        }
        break;
    case AUDIENCEEFFECT_COURTIEROFRANKXANDDEPARTMENTY_REMOVE:
        // p1 is the rank and p2 the department. The events pass (1, 5), the rank-1 seat of
        // department 5.
        if (courtSeatsInRange(code, p2, p1)) removeSeat(p2, p1);
        break;
    case AUDIENCEEFFECT_COURTIEROFDEPARTMENTX_REMOVE:
        // Only the department is checked; rank 1 stands in. All three seats of it are then
        // cleared.
        if (!courtSeatsInRange(code, p1, 1)) break;
        for (int r = 1; r <= 3; r++) removeSeat(p1, r);
        break;
    case AUDIENCEEFFECT_COURTIEROFLOYALTYXORLOWER_REMOVE:
        for (size_t i = 0; i < Personnel.size(); i++)
            if (isCourtier((int)i) && Personnel[i].loyalty <= p1) personnelRemoveOfficial((int)i);
        break;
    case AUDIENCEEFFECT_COURTIERINCOMPETENTGETCOMPETENT:
        for (size_t i = 0; i < Personnel.size(); i++)
            if (isCourtier((int)i) && Personnel[i].competence <= p1) modifyStat((int)i, 0, 1);
        break;
    case AUDIENCEEFFECT_TEST: Debug("[audience] test effect %d %d\n", p1, p2); break;
    default: break; // 0, the unused 22 and unknown codes do nothing
    }
}

// The unconditional slots run first. An envoy's truce cancel therefore lands before the option
// that may sign a new truce.
void audienceexecute_all(CAudience& aud) {
    for (int s = 0; s < 3; s++) audienceExecuteEffect(aud, aud.effect[s], aud.effectparam[s], nullptr);
    // The check runs after the unconditional slots. When the option's truce race already signed a
    // truce this turn, all three option slots are skipped. The price paid in the same option is
    // skipped with it.
    if (signsATruceSignedToday(aud)) {
        Debug("[audience] the truce with #%d was signed today already - not signed or paid again\n", truceRace(aud));
        return;
    }
    for (int s = 0; s < 3; s++)
        audienceExecuteEffect(aud, aud.effectoption[s], aud.effectoptionparam[s], &aud.effectoptionex[s]);
}
