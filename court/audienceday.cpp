// The audience day: who comes and with what (scheduling, at the end of the
// turn that opens the day) and the resolution of the chosen options at the
// next end of turn.
#include "court/audienceday.h"

#include "court/audience.h"
#include "court/audienceeffects.h"
#include "court/audienceevents.h"
#include "court/courtdepartments.h"
#include "court/personnel.h"
#include "court/storyline.h"
#include "court/storyline_records.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"

namespace {

// Fills the audience queue at the end of the turn that opens an audience day, and resolves the
// chosen options at the next end of turn. audienceScheduledEndTurn resets the court move points,
// counts the era's days, then runs each scheduler in a fixed order; each rolls its own chances and
// queues audiences with the official who brings them. After queuing, every audience is defined for
// scheduling and the selection returns to 0. audienceRessolve then defines and executes each
// audience in list order, stamps its visitor's lastaudience and empties the list. isRace accepts
// only a non-player owner that is active, has nonzero status and is major (or minor).
bool isRace(int o, bool major) {
    const COwner& w = Owner[o];
    return o != PLAYEROWNERID && (major ? w.major : w.minor) && w.isactive && w.status;
}

// Draws one of the six tips not yet given, with equal weights, and marks it given so it never
// comes twice; the advisor brings it.
void scheduleTip() {
    if (!Settings.enableaudiencetip) return;
    for (int t = 1; t <= 6; t++)
        if (!Game.tip[t]) chanceAdd(t, 1);
    const int tip = chanceGetResult();
    if (tip < 1 || tip > 6) return; // every tip already given
    Game.tip[tip] = 1;
    audienceAddToQueue(AUDIENCETYPE_TIP, 0, tip, audienceFindSpecialOfficial(OFFICE_ADVISOR));
}

void scheduleAttempts() {
    const int guard = audienceFindSpecialOfficial(OFFICE_GUARD);
    // Subtype 1 comes on a 10% roll; number 0 when a second roll falls within the food tester
    // bonus, else 1.
    if (random(1, 100) <= 10) {
        bool calledoff = false;
        // While the poisoning resistance lasts (up to its turn), 30% of these attempts are called
        // off.
        if (Game.turn <= Game.empireeffect[EMPIREEFFECT_EMPERORWASPOISONEDRESISTANCE]) calledoff = random(1, 100) <= 30;
        if (!calledoff) {
            const int n = random(1, 100) <= Game.imperialfoodtesterbonus ? 0 : 1;
            audienceAddToQueue(AUDIENCETYPE_ASSASSINATION, 1, n, guard);
        }
    }
    if (random(1, 100) <= 10) {
        const int n = random(1, 100) <= Game.imperialguardbonus ? 0 : 1;
        audienceAddToQueue(AUDIENCETYPE_ASSASSINATION, 2, n, guard);
    }
    if (Storyline.size() > 2 && Storyline[2].status) {
        // Turn 100 with badeffect 20 gives 90 - 10 - 20 = 60, so 60% plus a 25% retry on failure:
        // 70% in all.
        const double chance = 90.0 - 0.1 * Game.turn - Storyline[2].badeffect;
        bool comes = chance >= random(1, 100);
        if (!comes) comes = random(1, 100) <= 25;
        if (comes) {
            // With a guard bonus of 30, number is 0 when random(1,200) <= 130, i.e. 65% of the
            // time.
            const int n = random(1, 200) <= Game.imperialguardbonus + 100 ? 0 : 1;
            const int aux1 = random(1, 10), aux2 = random(1, 10);
            audienceAddToQueueEx(AUDIENCETYPE_ASSASSINATION, 10, n, guard, aux1, aux2, 0, 0, 0);
        }
    }
}

void scheduleCourtEvent(int chancellor) {
    // The redraw keeps the same court event from coming two days running; subtypes run 100 to 103,
    // and only event 2 carries a number (1 to 5).
    int e = random(1, 4);
    while (e == Game.lastcourtaudienceevent) e = random(1, 4);
    Game.lastcourtaudienceevent = e;
    const int number = e == 2 ? random(1, 5) : 0;
    audienceAddToQueue(AUDIENCETYPE_EVENT, 99 + e, number, chancellor);
}

// Two different departments of the five each send a visitor: the official at courtmatrix[d][1], or
// the chancellor when that one is not active.
void scheduleDepartments(int chancellor) {
    const int d1 = random(1, 5);
    int d2 = random(1, 5);
    while (d2 == d1) d2 = random(1, 5);
    for (int d : {d1, d2}) {
        const bool good = random(1, 100) <= courtDepartmentGoodEventChance(d);
        int visitor = Game.courtmatrix[d][1];
        if (!personnelIsActive(visitor)) visitor = chancellor;
        int aux[5];
        for (int& a : aux) a = random(0, 1);
        // Good events take subtypes 100 to 102 with number -1, bad ones 200 to 202 with -2; the
        // type offset maps d 1..5 to DEPARTMENT1..DEPARTMENT5.
        const int subtype = good ? random(100, 102) : random(200, 202);
        audienceAddToQueueEx(AUDIENCETYPE_DEPARTMENT1 + d - 1, subtype, good ? -1 : -2, visitor, aux[0], aux[1], aux[2],
                             aux[3], aux[4]);
    }
}

void scheduleArchaeology() {
    if (random(1, 100) > 33) return;
    // With bonus 0 this second gate passes on rolls up to 49 (49%), after the 33% first gate.
    if (random(1, 100) >= Game.archaeologybonus + 50) return;
    const int scientist = audienceFindSpecialOfficial(OFFICE_SCIENTIST);
    // Wide: a bonus at the top of its saved range passes the int range.
    long long rarity = random(100, 300) * (Game.archaeologybonus + 100LL) / 10000;
    // Bonus 0 with roll 250 gives 25000 / 10000 = 2; the clamp keeps rarity within 1 to 3.
    if (rarity < 1) rarity = 1;
    if (rarity > 3) rarity = 3;
    audienceAddToQueueEx(AUDIENCETYPE_ARCHAEOLOGY, 0, (int)rarity, scientist, random(1, 10), 0, 0, 0, 0);
}

// Each flagged request is queued once and its flag cleared; the owner goes both as owner and as
// aux1.
void scheduleEnvoys(int chancellor) {
    for (int o = 1; o < OWNER_NUM; o++) {
        if (!Owner[o].status) continue;
        CDiplomacy& d = Diplomacy[o][PLAYEROWNERID];
        if (d.requestcanceltruce) {
            d.requestcanceltruce = 0;
            audienceAddToQueueExOwner(AUDIENCETYPE_DIPLOMACY, 250, o, chancellor, o, 1, 0, 0, 0, 0, 0);
        }
        if (Owner[o].audienceinviteambassador) {
            Owner[o].audienceinviteambassador = 0;
            audienceAddToQueueExOwner(AUDIENCETYPE_AMBASSADOR, random(251, 253), o, chancellor, o, 1, 0, 0, 0, 0, 0);
        }
    }
}

void scheduleOpportunities(int chancellor, int majors, int minors) {
    const int chance = Game.empireperk[EMPIREPERK_AMBASSADORS] ? 40 : 30;
    // Majors are drawn on the first pass and minors on the second, each at 30% (40% with the
    // ambassadors perk) and only when such races exist.
    for (int pass = 0; pass < 2; pass++) {
        const bool major = pass == 0;
        if (random(1, 100) > chance || (major ? majors : minors) == 0) continue;
        for (int o = 1; o < OWNER_NUM; o++)
            if (isRace(o, major) && Diplomacy[o][PLAYEROWNERID].bordertension != 0) chanceAdd(o, 1);
        const int race = chanceGetResult();
        const int aux1 = random(1, 8);
        int aux2 = random(1, 8);
        while (aux2 == aux1) aux2 = random(1, 8);
        int aux3 = random(1, 8);
        while (aux3 == aux1 || aux3 == aux2) aux3 = random(1, 8);
        // When no race has border tension the draw yields no owner in range and nothing is queued.
        if (race > 0 && race < OWNER_NUM)
            audienceAddToQueueExOwner(AUDIENCETYPE_DIPLOMACY, 100, race, chancellor, race, 1, aux1, aux2, aux3, 0, 0);
    }
}

void scheduleEspionage(int chancellor) {
    // The whole day's espionage audience depends on random(1,150) falling within the player's
    // spyattack.
    if (random(1, 150) > Owner[PLAYEROWNERID].spyattack) return;
    for (int o = 1; o < OWNER_NUM; o++) {
        const COwner& w = Owner[o];
        if (o == PLAYEROWNERID || !(w.major || w.minor) || !w.isactive || !w.status) continue;
        if (Diplomacy[o][PLAYEROWNERID].bordertension == 0) continue;
        // A priority at the top of its saved range passes the int range here;
        // the weight a draw can take is at most an int.
        long long wide = w.espionagepriority * 10LL;
        // Priority 5 of a major gives 5 * 10 * 3 = 150, cut to 15 when spied within the last 25
        // turns.
        if (w.major) wide *= 3;
        if (Game.turn - w.lastespionage <= 25) wide /= 10;
        const int weight = clampToInt(wide);
        Debug("[audience] espionage chance vs %s = %d  (last=%d)\n", w.name, weight, w.lastespionage);
        if (weight > 0) chanceAdd(o, weight);
    }
    const int o = chanceGetResult();
    if (o <= 0 || o >= OWNER_NUM) return; // nobody worth spying on
    // Recording the turn makes this owner ten times less likely for the next 25 turns.
    Owner[o].lastespionage = Game.turn;
    audienceAddToQueueExOwner(AUDIENCETYPE_ESPIONAGE, 300, o, chancellor, o, 1, 0, 0, 0, 0, 0);
}

void scheduleProject() {
    // Only one designer audience is queued, and only when points reach the next project's cost and
    // some available kind is untaken; the kind itself is not chosen here.
    if (Game.projectpts < Game.costofnextproject) return;
    for (int p = 1; p <= PROJECT_MAX; p++)
        if (ProjectKind[p].status && !Game.project[p]) {
            audienceAddToQueue(AUDIENCETYPE_PROJECT, 0, 0, audienceFindSpecialOfficial(OFFICE_DESIGNER));
            return;
        }
}

void scheduleContracts() {
    for (int c = 1; c <= 4; c++) {
        int k = 0;
        // Kind 0 is a valid id, so candidates go in shifted by one (0 is "none").
        for (int i = 0; i <= CONTRACT_MAX; i++)
            if (ContractKind[i].status && !Game.contract[i] && ContractKind[i].company == c) {
                chanceAdd(i + 1, 1);
                k++;
            }
        const int pick = chanceGetResult() - 1;
        if (pick < 0) continue;
        // The queue chance is 100 - 20k percent for k candidates: k = 1 gives 80%, k = 3 gives
        // 40%, k = 5 or more never.
        if (random(1, 100) > 100 - 20 * k) continue;
        audienceAddToQueue(AUDIENCETYPE_CONTRACT, 0, pick, audienceFindSpecialOfficial(OFFICE_CORPORATION1 + c - 1));
    }
}

void scheduleReviews(int chancellor) {
    // A review needs a roll from 20 to 100 at most the turns since the last: under 20 turns never,
    // at 20 turns 1 in 81, from 100 turns always.
    if (random(20, 100) <= Game.turn - Game.lastaudience_managementgovernor) {
        audienceAddToQueue(AUDIENCETYPE_MANAGEMENT, 100, 0, chancellor);
        Game.lastaudience_managementgovernor = Game.turn;
    }
    if (random(20, 100) <= Game.turn - Game.lastaudience_managementofficer) {
        audienceAddToQueue(AUDIENCETYPE_MANAGEMENT, 200, 0, chancellor);
        Game.lastaudience_managementofficer = Game.turn;
    }
}

// Returns 1 when an admiral audience was queued, else 0; a summoned admiral comes first and uses
// up the summons, otherwise the fleet whose admiral waited longest.
int scheduleAdmiral() {
    const int summoned = Game.audiencesummonadmiral;
    // A summons whose admiral is invalid or not of status 1 stays set and falls through to the
    // random visit.
    if (summoned != 0) {
        const bool valid = personnelIsValidId(summoned);
        Debug("[audience] summon admiral ID:%d fleet %d (character status: %d)\n", summoned,
              valid ? Personnel[summoned].fleet : 0, valid ? Personnel[summoned].status : 0);
        if (valid && Personnel[summoned].status == 1) {
            audienceAddToQueue(AUDIENCETYPE_SUMMONED, 0, 0, summoned);
            Game.audiencesummonadmiral = 0;
            Personnel[summoned].summoned = 0; // the summons is used up: the officers page shows it no more
            return 1;
        }
    }
    int best = 0, bestscore = -99999;
    // Index 0 is skipped and the loop never reads past the list or FLEET_MAX.
    const int fleets = std::min(FLEET_MAX, (int)Fleet.size() - 1);
    for (int f = 1; f <= fleets; f++) {
        const CFleet& fl = Fleet[f];
        if (!fl.status || !fl.tonnage) continue;
        const int a = fl.admiralid;
        const int last = personnelIsValidId(a) ? Personnel[a].lastaudience : 0;
        // Last audience on turn 40 scores -40 for an active admiral and -100039 otherwise, so
        // inactive ones win only when no fleet with tonnage has an active admiral.
        const int score = personnelIsActive(a) && Personnel[a].status == 1 ? -last : -99999 - last;
        if (score > bestscore) {
            bestscore = score;
            best = f;
        }
    }
    if (best == 0) {
        Debug("[audience] visiting admiral not found... strange (all dead?)\n");
        return 0;
    }
    audienceAddToQueue(AUDIENCETYPE_VISIT, 0, 0, Fleet[best].admiralid);
    Debug("[audience] visiting admiral ID:%d (no one summoned, random visiting) fleet %d\n", Fleet[best].admiralid,
          best);
    return 1;
}

} // namespace

void audienceEventEndTurn() { audienceStorylineProgressEndTurn(); }

void audienceScheduledEndTurn() {
    // Each audience day starts with eight court move points.
    Game.courtmoveptsold = 8;
    Game.courtmovepts = 8;
    Game.eraaudience++;
    scheduleTip();
    if (Game.victoryceremonyavailable && Game.victoryceremonyprogress == 0)
        audienceAddToQueue(AUDIENCETYPE_VICTORY, 1, 0, audienceFindSpecialOfficial(OFFICE_CHANCELLOR));
    audiencestoryline_fillqueue();
    scheduleAttempts();
    const int chancellor = audienceFindSpecialOfficial(OFFICE_CHANCELLOR);
    scheduleCourtEvent(chancellor);
    scheduleDepartments(chancellor);
    scheduleArchaeology();
    int majors = 0, minors = 0;
    for (int o = 1; o < OWNER_NUM; o++) {
        if (isRace(o, true)) majors++;
        if (isRace(o, false)) minors++;
    }
    scheduleEnvoys(chancellor);
    scheduleOpportunities(chancellor, majors, minors);
    scheduleEspionage(chancellor);
    // The era's first day always brings decisions 3 (chancellor) and 4 (marshal); 1 and 2 come
    // only while major races exist.
    if (Game.eraaudience == 1) {
        audienceAddToQueue(AUDIENCETYPE_ERADECISION, 3, 0, chancellor);
        if (majors > 0) audienceAddToQueue(AUDIENCETYPE_ERADECISION, 1, 0, chancellor);
        const int marshal = audienceFindSpecialOfficial(OFFICE_MARSHAL);
        if (majors > 0) audienceAddToQueue(AUDIENCETYPE_ERADECISION, 2, 0, marshal);
        audienceAddToQueue(AUDIENCETYPE_ERADECISION, 4, 0, marshal);
    }
    scheduleProject();
    scheduleContracts();
    scheduleReviews(chancellor);
    int count = audienceCountQueued();
    count += scheduleAdmiral();
    // Officials fill the day up to twelve: 9 queued plus the admiral make 10, so only the first
    // two eligible officials are queued.
    if (Game.eraaudience == 1) {
        // Creating the special visitors above may have grown the list; only officials count here.
        const int n = (int)Personnel.size();
        for (int i = 0; i < n; i++) {
            if (Personnel[i].status <= 0 || Personnel[i].isspecial) continue;
            count++;
            if (count <= 12) audienceAddToQueue(AUDIENCETYPE_VISIT, 0, 0, i);
        }
    }
    // Definition runs over every index, the dummy at 0 included, after the whole queue is built.
    for (int i = 0; i < (int)Audience.size(); i++) audienceDefineForScheduling(i);
    SELECTED_AUDIENCE = 0;
}

void audienceRessolve() {
    Debug(" Resolve audience Turn(%d) \n", Game.turn);
    for (int i = 0; i < (int)Audience.size(); i++) {
        // The define and execute calls work on SELECTED_AUDIENCE, so it is set to each index
        // first.
        SELECTED_AUDIENCE = i;
        audiencedefine_all(Audience[i]);
        audienceexecute_all(Audience[i]);
        const int o = Audience[i].officialid;
        // This stamp feeds scheduleAdmiral's oldest-first choice of a visiting admiral.
        if (o != 0 && personnelIsValidId(o)) Personnel[o].lastaudience = Game.turn;
    }
    Audience.clear();
    SELECTED_AUDIENCE = 0;
}
