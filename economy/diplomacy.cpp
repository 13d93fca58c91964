// The diplomacy turn. Relations are rebuilt from scratch by every call of
// diplomacyUpdate, which the audiences, the intelligence page and the
// computer players call whenever they change an input.
#include "economy/diplomacy.h"

#include <algorithm>
#include <iterator>

#include "economy/economyhelpers.h"
#include "empire/edict.h"
#include "empire/victory.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

// The era index is bounds-checked against Game.era, so an index outside the array counts as no
// coalition.
static bool coalitionEra() {
    const int era = Game.currentera;
    return era >= 0 && era < (int)std::size(Game.era) && Game.era[era].effect == ERAEFFECT_COALLITION;
}

// Every relation held by a live owner is first reset to its relationsbonus. Everything added below
// is therefore recomputed from the current inputs, and repeated calls with unchanged inputs do not
// pile up.
void diplomacyUpdate() {
    const int P = PLAYEROWNERID;
    for (int a = 1; a < OWNER_NUM; a++) {
        if (Owner[a].status == 0) continue;
        for (int b = 1; b < OWNER_NUM; b++) {
            Diplomacy[a][b].relations = Diplomacy[a][b].relationsbonus;
            Diplomacy[a][b].update();
        }
    }
    Game.treatytotalcost = 0;
    const bool coalition = coalitionEra();
    // The setup perk gives 20 and the edict adds 5, so both together give 25. This goodwill goes
    // only to pairs of civilized owners in which one side is the player.
    int goodwill = Game.setup.perk[SETUPPERK_DIPLOMAT] ? 20 : 0;
    if (isEdict(EDICT_SCHOOLS5)) goodwill += 5;

    for (int o = 1; o < OWNER_NUM; o++) {
        COwner& ow = Owner[o];
        if (ow.status == 0) continue;
        ow.updateTreaty();
        // updateTreaty runs first so that treatyrelations and treatytotalcost reflect the current
        // treaty flags before they are added.
        Diplomacy[o][P].relations += ow.treatyrelations;
        if (goodwill != 0)
            for (int k = 1; k < OWNER_NUM; k++)
                if (ow.civilized && Owner[k].civilized && (o == P || k == P)) {
                    Diplomacy[o][k].relations += goodwill;
                    Diplomacy[o][k].update();
                }
        // A bribed politician adds 20 to relations in both directions between this owner and the
        // player.
        if (ow.espionageeffect[ESPIONAGEEFFECT_BRIBEDPOLITICIAN]) {
            Diplomacy[o][P].relations += 20;
            Diplomacy[P][o].relations += 20;
            Diplomacy[o][P].update();
        }
        if (ow.civilized)
            for (int k = 1; k < OWNER_NUM; k++) {
                if (o != P && k != P) continue;
                if ((o == P && Owner[k].civilized) || (k == P && ow.civilized))
                    Diplomacy[o][k].relations += Game.budgetcivilizedrelationsmodifier;
                // A major race holding more planets than the player gains 30 both ways; with the
                // player at 10 planets, a major at 12 gets the bonus and a major at 10 does not.
                if (o == P && Owner[k].major && Owner[k].numplanet > Owner[P].numplanet) {
                    Diplomacy[o][k].relations += 30;
                    Diplomacy[k][o].relations += 30;
                }
            }
        // The primary friend gets +50 in both directions.
        if (o == Game.primaryfriend) {
            Diplomacy[o][P].relations += 50;
            Diplomacy[P][o].relations += 50;
        }
        // In the coalition era every major race loses 50 toward the player. A non-player major
        // also gains 25 toward each other major that is not the player.
        if (coalition && ow.major) {
            Diplomacy[o][P].relations -= 50;
            if (o != P)
                for (int k = 1; k < OWNER_NUM; k++)
                    if (k != P && Owner[k].major) {
                        Diplomacy[o][k].relations += 25;
                        Diplomacy[o][k].update();
                    }
        }
        // Refreshes the owner's relation with the player after all the additions above.
        Diplomacy[o][P].update();
        Game.treatytotalcost += ow.treatytotalcost;
    }
    // A relations bonus a file may hold reaches past the percentages the
    // relations are saved in.
    for (int a = 1; a < OWNER_NUM; a++)
        for (int b = 1; b < OWNER_NUM; b++) {
            CDiplomacy& d = Diplomacy[a][b];
            // Only values that exceed the saved range are clamped and refreshed; relations inside
            // the range are left untouched.
            if (d.relations > SAVE_PERCENT_MAX || d.relations < -SAVE_PERCENT_MAX) {
                d.relations = std::clamp(d.relations, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX);
                d.update();
            }
        }
}

// Skips dead owners and the player's own record; all changes are made from the other owners' side.
void diplomacyEndTurn() {
    const int P = PLAYEROWNERID;
    const bool coalition = coalitionEra();
    for (int a = 1; a < OWNER_NUM; a++) {
        COwner& ow = Owner[a];
        if (ow.status == 0 || a == P) continue;
        // The coalition's anger grows here, once a turn: diplomacyUpdate
        // runs any number of times a turn and must not add it.
        if (coalition && ow.major) {
            // This adds 60 anger per turn.
            addAmount(Diplomacy[a][P].baseanger, 60);
            Diplomacy[a][P].update();
        }
        if (Diplomacy[a][P].bordertension != 0 && (ow.major || ow.minor)) {
            // Influence on a neighbour with border tension grows by 0.1 × the competence of
            // department 5 each turn. At competence 30 that is 3, or 6 toward a minor race when
            // the colonial diplomacy perk is held.
            float gain = 0.1f * Game.department[5].competence;
            if (ow.minor && Game.empireperk[EMPIREPERK_COLONIALDIPLOMACY]) gain *= 2;
            addAmount(ow.diplomaticinfluence, gain);
            ow.espionageinfluence += 0.1f;
        }
        for (int b = 1; b < OWNER_NUM; b++) {
            CDiplomacy& d = Diplomacy[a][b];
            // A truce already flagged for cancellation is skipped, so a pending request is
            // reported only once.
            if (Owner[b].status == 0 || !d.truce || d.requestcanceltruce) continue;
            const int length = Game.turn - d.trucestartturn;
            Debug("diplomacyEndTurn #%d #%d  LengthOfTruce:%d \n", a, b, length);
            // A truce cannot end before 25 turns. After that it ends only when its length is at
            // least a fresh draw from random(25, 80), so the longer it runs the more likely it
            // ends.
            if (length < 25 || length < random(25, 80)) continue;
            // Between two computer owners the truce ends at once on both sides. With the player,
            // it is only flagged for the next audience.
            if (b != P) {
                Diplomacy[a][b].changetrucestatus(0);
                Diplomacy[b][a].changetrucestatus(0);
                addReport(REPORT_INTELLIGENCE, "Truce canceled", "%s canceled truce with %s", ow.name, Owner[b].name);
            } else {
                d.requestcanceltruce = 1;
                addReport(REPORT_INTELLIGENCE, "Truce canceled",
                          "%s wants to cancel truce with %s. It will be dealt with during the next audience.", ow.name,
                          Owner[b].name);
            }
        }
    }
}

// Clears the lasting bonuses and ambassador invitations, then rebuilds relations at once, so the
// bonuses vanish immediately rather than at the next update.
void diplomacyEraEnd() {
    for (int a = 1; a < OWNER_NUM; a++) {
        Owner[a].numaudienceinviteambassadorthisera = 0;
        for (int b = 1; b < OWNER_NUM; b++) Diplomacy[a][b].relationsbonus = 0;
    }
    diplomacyUpdate();
}
