// The imperial court: factions, the seat matrix and what derives from it
// (department statistics, faction power and rank, unbalance), and the court
// moves of the management dialog. The court page draws from these.
#include "court/court.h"

#include "court/audience.h"
#include "court/courtdepartments.h"
#include "court/personnel.h"
#include "engine/log.h"
#include "model/globals.h"
#include "model/reset.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

// Indexed by faction number 1 to 5. Entry 0 is never written by courtDefineFaction nor read by
// courtGetFactionName.
CCourtFaction CourtFaction[6];
// Personnel id of the courtier the management dialog works on. courtDefineDecision and
// courtProcessDecision both read it, so it must name the same courtier from defining the options
// to processing the choice.
int SELECTED_COURTIER = 0;

// An id into the last game's officials means nothing in the next one.
[[maybe_unused]] static const int COURTIER_RESET = resetGameStateAdd([] { SELECTED_COURTIER = 0; });

// Out-of-range ids are logged and ignored, leaving every entry unchanged.
void courtDefineFaction(int n, const char* name, const char* descorigin, const char* desc) {
    if (n < 1 || n > 5) {
        Log.fe("courtDefineFaction wrong faction ID\n");
        return;
    }
    CourtFaction[n].name = name;
    CourtFaction[n].descorigin = descorigin;
    CourtFaction[n].desc = desc;
}

// The returned pointer points into the stored name and stays valid until that name is reassigned.
const char* courtGetFactionName(int n) {
    if (n < 1 || n > 5) {
        Log.fe("getFactionName wrong faction ID %d\n", n);
        return "ERROR";
    }
    return CourtFaction[n].name.c_str();
}

void initCourt() {
    courtDefineFaction(1, "Warlords", "Descendants of the proud warrior class,\nthey believe in a strong Empire.",
                       "Effect if this faction is the most influential:\n * +25% army morale\n * +5% HP of all hulls");
    courtDefineFaction(2, "Economists", "Economists, bankers and finansists,\nthey pursue a stable economy & commerce.",
                       "Effect if this faction is the most influential:\n * tax income increased by +10%");
    courtDefineFaction(3, "Traditionalists", "Descendants of the old aristocracy,\nthey value the tradition and order.",
                       "Effect if this faction is the most influential:\n * +10% army morale\n * happiness +5");
    courtDefineFaction(4, "Cancellists",
                       "A boring class of clerks and bureaucrats,\nthey just want everything to go smoothly and "
                       "orderly without any unexpected events (like wars).",
                       "Effect if this faction is the most influential:\n * tax income increased by +5%\n * Imperial "
                       "communication range +10%");
    courtDefineFaction(5, "Genetechnologists",
                       "Somewhat xenophobic group of biologist and social engineers,\nthey believe in enhancing the "
                       "Terran genome.",
                       "Effect if this faction is the most influential:\n * food usage decreased by -10%");
}

const char* courtGetDepartmentName(int n) {
    static const char* const NAMES[7] = {
        "???", "Defense", "Treasury", "Justice", "Internal affairs", "Foreign affairs", "Protocol"};
    return (n >= 1 && n <= 6) ? NAMES[n] : "???";
}

// Head, mid and low seats weigh 5, 3 and 2, which add to 10 per department. That sum is the
// divisor that turns weighted totals into averages below.
int courtRankWeight(int rank) {
    static const int W[4] = {0, 5, 3, 2};
    return (rank >= 1 && rank <= 3) ? W[rank] : 0;
}

// Rebuilds all derived court state from the seat matrix and personnel, so it must run after any
// change to either.
void courtRecalculateFactionsAndDepartments() {
    int w[6] = {0, 0, 0, 0, 0, 0};
    for (int f = 1; f <= 5; f++) Game.factionpower[f] = 0;
    int unbalance = 0;
    for (int d = 1; d <= 6; d++) {
        CDepartment& dep = Game.department[d];
        dep.competence = dep.loyalty = dep.corruption = 0.0f;
        for (int r = 1; r <= 3; r++) {
            // Seats come from saved games: an id outside the list is nobody.
            const int id = Game.courtmatrix[d][r];
            // Vacant, invalid or inactive seats add nothing, yet the department still divides by
            // 10. A department holding only a head of competence 8 therefore scores 5*8/10 = 4.0.
            if (!personnelIsActive(id) || Personnel[id].status != 1) continue;
            const CPersonnel& p = Personnel[id];
            const int weight = courtRankWeight(r);
            if (p.faction >= 1 && p.faction <= 5) w[p.faction] += weight;
            dep.competence += (float)(weight * p.competence);
            dep.loyalty += (float)(weight * p.loyalty);
            dep.corruption += (float)(weight * p.corruption);
        }
        dep.competence /= 10.0f;
        dep.loyalty /= 10.0f;
        dep.corruption /= 10.0f;
    }
    // Power is each faction's share of all seated weight as a truncated percentage, so the five
    // can sum below 100. Weights 15, 10 and 5 (total 30) give 50, 33 and 16. With no faction
    // member seated, all powers stay 0.
    const int total = w[1] + w[2] + w[3] + w[4] + w[5];
    if (total != 0)
        for (int f = 1; f <= 5; f++) Game.factionpower[f] = w[f] * 100 / total;
    int ranked[6] = {0, 0, 0, 0, 0, 0};
    for (int f = 1; f <= 5; f++) Game.factionrank[f] = 0;
    // Selection ranking: each pass picks the heaviest faction not yet ranked, and the strict
    // comparison sends ties to the lower faction number. Every faction 1 to 5 thus gets a distinct
    // rank.
    for (int k = 1; k <= 5; k++) {
        int best = 0;
        for (int f = 1; f <= 5; f++)
            if (!ranked[f] && (best == 0 || w[f] > w[best])) best = f;
        ranked[best] = 1;
        Game.factionrank[best] = k;
        // Here k counts 1 to 5 and serves as the faction number, so the sum is the total deviation
        // from an even 20% share, whatever the ranking. Powers 50, 30, 20, 0, 0 give 30+10+0+20+20
        // = 80; an empty court gives 100.
        unbalance += std::abs(Game.factionpower[k] - 20);
    }
    Game.courtfactionunbalance = unbalance;
    Game.stabilitypenaltyfromcourtfactionunbalance = courtStabilityPenalty(unbalance);
}

// Up to 30 of unbalance costs nothing; beyond that the penalty is one plus one per further full 5.
// So 31 gives 1, 35 gives 2, 80 gives 11 and 100 gives 15.
int courtStabilityPenalty(int unbalance) { return unbalance <= 30 ? 0 : 1 + (unbalance - 30) / 5; }

// Both outputs are 0 when the id is not positive or holds no seat. An id found in several seats
// reports the last one scanned.
void courtFindSeat(int id, int* department, int* rank) {
    *department = *rank = 0;
    if (id <= 0) return;
    for (int d = 1; d <= 6; d++)
        for (int r = 1; r <= 3; r++)
            if (Game.courtmatrix[d][r] == id) {
                *department = d;
                *rank = r;
            }
}

// Competence 6 is neutral at 50, and each point moves the chance by 5: 8.0 gives 60 and 4.0 gives
// 40.
int courtDepartmentGoodEventChance(int department) {
    if (department < 1 || department > 6) return 50;
    return (int)((Game.department[department].competence - 6) * 5 + 50);
}

// Scales the distance from competence 6 by a per-department factor, then truncates toward zero.
// Defense at 8.5 gives 2.5*4 = 10, while Justice at 5.5 gives -0.5, hence 0. Only department 5
// puts a nonzero value, a tenth of its competence, into second.
int courtDepartmentBonus(int department, float* second) {
    const float v = (department >= 1 && department <= 6) ? Game.department[department].competence : 0.0f;
    if (second) *second = department == 5 ? v * 0.1f : 0.0f;
    switch (department) {
    case 1: return (int)((v - 6) * 4);
    case 2: return (int)((v - 6) * 2);
    case 3:
    case 4: return (int)(v - 6);
    case 5: return (int)((v - 6) * 5);
    default: return 0;
    }
}

namespace {

// text is a format string whose one %d receives the cost. The move, its parameter and the cost
// become the option's effect values, which courtProcessDecision reads back as effect, effectparam1
// and effectparam2.
void courtMoveOption(int id, const char* text, int move, int param, int cost, const char* tooltip) {
    char buf[512];
    snprintf(buf, sizeof(buf), text, cost);
    audienceAddOption(id, buf, 0);
    audienceOptionTooltip(tooltip);
    audienceOptionEffect(move, param, cost, 0, 0, 0);
}

const char* const MOVE_TOOLTIP = "Move this courtier to another department.\nEach court move costs a certain number of "
                                 "political points.";

} // namespace

void courtDefineDecision() {
    audienceClear();
    SELECTED_AUDIENCE = 0; // court moves are never recorded into a queued audience
    const int id = SELECTED_COURTIER;
    // An inactive or unset selection leaves the audience cleared, with no headline or options.
    if (!personnelIsActive(id)) return;
    const CPersonnel& p = Personnel[id];
    int d, r;
    courtFindSeat(id, &d, &r);
    char buf[512];
    audienceHeadline("Courtier management");
    if (r == 1)
        snprintf(buf, sizeof(buf),
                 "I'm %s %s and I'm the head of the %s department. The overall statistics of officials in the "
                 "department are Competence:%.2f Loyalty:%.2f Corruption:%.2f.",
                 p.firstname, p.lastname, courtGetDepartmentName(d), Game.department[d].competence,
                 Game.department[d].loyalty, Game.department[d].corruption);
    else if (r == 2)
        snprintf(buf, sizeof(buf),
                 "My name is %s %s and I'm a mid rank official in the %s department. What shall be my new position "
                 "in the imperial court o marvelous, all knowing and my personally most favorite liege?",
                 p.firstname, p.lastname, courtGetDepartmentName(d));
    else if (r == 3)
        snprintf(buf, sizeof(buf),
                 "I'm %s %s and I'm a low rank official in the %s department. What shall be my new position in the "
                 "imperial court o marvelous, all knowing and my personally most favorite liege?",
                 p.firstname, p.lastname, courtGetDepartmentName(d));
    else
        snprintf(buf, sizeof(buf),
                 "I'm %s %s, my rank in the court is %d and I'm assigned to %s department. What shall be my new "
                 "position in the imperial court o marvelous, all knowing and my personally most favorite liege?",
                 p.firstname, p.lastname, r, courtGetDepartmentName(d));
    audienceText(buf);
    // A courtier who sits nowhere has no seat to move from: only the cancel is offered.
    if (d >= 1 && r >= 1) {
        // Promotion needs a seat above and demotion a seat below. Both swap with that seat's
        // holder, so promoting the mid official makes the head mid rank.
        if (r > 1)
            courtMoveOption(1, "Promote this courtier  (cost %d political points)", COURTMOVE_PROMOTE, 0, 1,
                            "Promote this courtier one rank up in the department hierarchy.\nEach court move costs "
                            "a certain number of political points.");
        if (r <= 2)
            courtMoveOption(2, "Demote this courtier  (cost %d political points)", COURTMOVE_DEMOTE, 0, 1,
                            "Demote this courtier one rank down in the department hierarchy.\nEach court move costs "
                            "a certain number of political points.");
        // Only neighbouring departments within 1 to 6 are offered, as options 3 and 4. A courtier
        // in Defense is offered Treasury alone.
        for (int k = 0; k < 2; k++) {
            const int target = k == 0 ? d - 1 : d + 1;
            if (target < 1 || target > 6) continue;
            char text[256];
            // The doubled %% leaves a %d in the text for courtMoveOption to fill with the cost
            // once the name is inserted here.
            snprintf(text, sizeof(text), "Move this courtier to %s department  (cost %%d political points)",
                     courtGetDepartmentName(target));
            courtMoveOption(3 + k, text, COURTMOVE_MOVE, target, 1, MOVE_TOOLTIP);
        }
        // Banishing only sets the fire flag and costs 3 points. It is not offered while the flag
        // is already set.
        if (!p.fire)
            courtMoveOption(9, "Banish this courtier from the imperial court  (cost %d political points)",
                            COURTMOVE_BANISH, 0, 3,
                            "Fire this courtier from the court.\nEach court move costs a certain number of political "
                            "points.");
    }
    // Cancel appears only when the current points differ from those saved at the start of the
    // turn.
    if (Game.courtmovepts != Game.courtmoveptsold) {
        audienceAddOption(10, "Cancel all court moves done this turn (regain all political points)", 0);
        audienceOptionTooltip("All changes done this turn are canceled.\nYou get back all political points.");
        audienceOptionEffect(COURTMOVE_CANCEL, 0, 0, 0, 0, 0);
    }
}

// Returns -1 for an unknown option or a move that cannot apply, 0 when the points do not cover the
// cost, and 1 once the move is applied and the court is recomputed.
int courtProcessDecision(int option) {
    if (option < 1 || option > AUDIENCE_OPTION_MAX || AudienceTmp.AudienceOption[option].status != 1) return -1;
    const CAudienceOption& o = AudienceTmp.AudienceOption[option];
    const int move = o.effect, param = o.effectparam1;
    int cost = o.effectparam2;
    int d, r;
    courtFindSeat(SELECTED_COURTIER, &d, &r);
    // Cancel restores the matrix and points saved at turn start, clears every active courtier's
    // fire flag, and costs nothing.
    if (move == COURTMOVE_CANCEL) {
        cost = 0;
        Game.courtmovepts = Game.courtmoveptsold;
        for (int dd = 1; dd <= 6; dd++)
            for (int rr = 1; rr <= 3; rr++) Game.courtmatrix[dd][rr] = Game.courtmatrixold[dd][rr];
        for (CPersonnel& p : Personnel)
            if (p.status == 1 && p.office == OFFICE_COURTIER) p.fire = 0;
    } else {
        // Affordability is checked before the seat, so an unaffordable move by a seatless courtier
        // returns 0 rather than -1.
        if (Game.courtmovepts < cost) return 0;
        // The seat is searched again: every move must stay inside the matrix.
        if (d < 1 || r < 1) return -1;
        // Every move is a swap, so no id ever occupies two seats. Moving exchanges places with the
        // target department's official of the same rank, or with that empty seat.
        int* seat = &Game.courtmatrix[d][r];
        if (move == COURTMOVE_PROMOTE && r > 1)
            std::swap(*seat, Game.courtmatrix[d][r - 1]);
        else if (move == COURTMOVE_DEMOTE && r < 3)
            std::swap(*seat, Game.courtmatrix[d][r + 1]);
        else if (move == COURTMOVE_MOVE && param >= 1 && param <= 6)
            std::swap(*seat, Game.courtmatrix[param][r]);
        else if (move == COURTMOVE_BANISH)
            Personnel[SELECTED_COURTIER].fire = 1;
        else
            return -1;
    }
    if (Game.courtmovepts >= cost) Game.courtmovepts -= cost;
    courtRecalculateFactionsAndDepartments();
    return 1;
}
