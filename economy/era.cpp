// Eras and random events. An era runs out when its last turn has passed; the
// next one then opens with its claims, prestige, expiries and resets. Every
// turn the base happiness follows the era and one random event may fire.
#include "economy/era.h"

#include "economy/endturn.h"

#include <algorithm>

#include "economy/diplomacy.h"
#include "economy/economyhelpers.h"
#include "empire/modifiers.h"
#include "empire/research.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/savefields.h"

namespace {

struct EraText {
    const char* name;
    const char* report;
    const char* summary;
};

const EraText ERA_TEXTS[] = {
    {nullptr, "NO DESCRIPTION YET", "NO DESCRIPTION YET"},
    {"Beginning",
     "Relatively peaceful period without any special effects or events.\nIts only drawback is that it lasts so short.",
     "Relatively peaceful period without any special effects or events.\nIts only drawback is that it lasts not too "
     "long."},
    {"Pirates", "Pirates more powerful & attack more frequently.", "Pirates more powerful & attack more frequently."},
    {"Hive offensive", "The Hive goes on an offensive. Their power is doubled, also +2 overminds.",
     "The Hive goes on an offensive. Their power is doubled, also +2 overminds."},
    {"Coalition", "All major races formed a coalition against the Empire.\nMajor races will not agree to a truce.",
     "All major races formed a coalition against the Empire.\nMajor races will not agree to a truce."},
};

// ERA_TEXTS is indexed by era effect id. An effect outside 1 and the table's end falls back to
// entry 0, whose name is nullptr and whose texts are the placeholder.
const EraText& eraText(int effect) {
    return effect >= 1 && effect < (int)std::size(ERA_TEXTS) ? ERA_TEXTS[effect] : ERA_TEXTS[0];
}

void eraChange() {
    Game.currentera += 1;
    Debug("New era %d\n", Game.currentera);
    addReportImage(REPORT_NEWERA, 300, "New era", "Era %d has started.", Game.currentera);
    for (int o = 1; o < OWNER_NUM; o++) {
        if (Owner[o].status == 0 || !Owner[o].civilized) continue;
        for (int p = 0; p < PLANET_NUM; p++) {
            float& c = PlanetOwner[p][o].claim;
            if (Planet[p].owner == o)
                c += 1.0f;
            else
                c /= 2;
        }
    }
    // The computer races' bonuses follow the new era number before prestige is awarded.
    endturnUpdateAITechEraProgress();
    // Multipliers a file may hold carry it far past any real game's: it stops
    // at the top of its saved range, where the save shows it too.
    Game.prestige =
        clampAmountFloat(Game.prestige + scenarioEraPrestigeFromPlanets() + scenarioEraPrestigeFromPopulation());
    // Subsidies of every planet, contracts and their upkeep, and each owner's espionage effects
    // are all reset, then the per-era counters are zeroed.
    for (int p = 0; p <= PLANET_MAX; p++)
        for (int8_t& s : Planet[p].subsidy) s = 0;
    for (int i = 0; i <= CONTRACT_MAX; i++) Game.contract[i] = 0, Game.contractupkeep[i] = 0;
    for (int o = 1; o < OWNER_NUM; o++)
        for (int8_t& e : Owner[o].espionageeffect) e = 0;
    diplomacyEraEnd();
    Game.eraaudience = Game.numedictthisera = Game.numbudgetchangethisera = Game.numadmiralfiredthisera = 0;
    // Modifiers are derived again at the end, after every reset above.
    researchUpdateAll();
}

// The event id must lie in 1..255 before Game.eventlast is read or written with it. Out of range,
// the error is logged and the event does not fire.
bool eventIdValid(int k) {
    if (k >= 1 && k <= 255) return true;
    Log.e("endTurnScenario - event out of range\n");
    return false;
}

// Storing the current turn restarts the turns-since-last count the chance depends on.
void eventFired(int k) {
    Game.eventlast[k] = Game.turn;
    Debug("\nEVENT %d (turn %d)\n\n", k, Game.turn);
}

// Each official may gain a point in two values (at most 12); special ones never change.
void officialsEvent(int gainchance, int corruptchance, bool loyalty) {
    // Record 0 and officials whose status is 0 or below are skipped. Each roll is independent, so
    // one official can gain both points.
    for (size_t i = 1; i < Personnel.size(); i++) {
        CPersonnel& o = Personnel[i];
        if (o.status <= 0 || o.isspecial) continue;
        int32_t& value = loyalty ? o.loyalty : o.competence;
        if (random(1, 100) <= gainchance && value < 12) value++;
        if (random(1, 100) <= corruptchance && o.corruption < 12) o.corruption++;
    }
}

bool tryOfficialsEvent(int k) {
    if (!eventIdValid(k)) return false;
    // The roll runs from 0.01 to 100.00 and the event fires when it is at most the chance. Fifty
    // turns since the last firing give a chance of 1.2, hit by 120 of the 10000 rolls. Event 2
    // gets 0.6.
    long double c = scenarioOfficialsEventChance(Game.turn - Game.eventlast[k]);
    if (k == 2) c /= 2;
    const long double roll = random(1, 10000) / 100.0;
    if (roll > c) return false;
    if (k == 1) {
        addReportImage(REPORT_EVENT, 1, "Corruption goes rampart",
                       "Over time governors, officers and other officials become more skilled and unfortunatelly "
                       "more corrupted. All imperial officials: %s chance for +1 Competence, %s chance for +1 "
                       "Corruption.",
                       "25%", "50%");
        officialsEvent(25, 50, false);
    } else {
        addReportImage(REPORT_EVENT, 2, "Loyalty increased",
                       "Imperial officials are happy with you as the Emperor. All imperial officials: %s chance for "
                       "+1 Loyalty, %s chance for +1 Corruption.",
                       "50%", "33%");
        officialsEvent(50, 33, true);
    }
    eventFired(k);
    return true;
}

// The base morale is replaced with a 20% chance when it is exactly 100, and a 3% chance otherwise.
bool tryMoraleEvent() {
    COwner& pw = Owner[PLAYEROWNERID];
    const int chance = pw.armybasemorale == 100 ? 20 : 3;
    if (random(1, 100) > chance) return false;
    // The range moves down a point every 25 turns: on turn 250 the new base lies in 70..110.
    pw.armybasemorale = random(80 - Game.turn / 25, 120 - Game.turn / 25);
    // researchUpdateAll runs before the report, which prints the total armymorale next to the new
    // base.
    researchUpdateAll();
    addReportImage(REPORT_EVENT, 3, "Morale changed",
                   "The base morale of the imperial army changed to %d%% (total morale is %d%%). While at the "
                   "beginning the morale tends to be high over time it tends to get lower, so you might need to "
                   "counter it by technologies, edicts, etc.",
                   pw.armybasemorale, pw.armymorale);
    return true;
}

} // namespace

// The chance is 0 up to 9 turns since the last firing. After that it is 0.02 a turn plus 0.2: 10
// turns give 0.4, 100 give 2.2. Past 100 turns, 2.0 more is added.
long double scenarioOfficialsEventChance(int g) {
    if (g <= 9) return 0;
    long double c = 0.02 * g + 0.2;
    if (g > 100) c += 2.0;
    return c;
}

long double scenarioEraPrestigeFromPlanets() {
    // At least 200 planets count, as the era report and the rules say.
    const int n = std::max(Owner[PLAYEROWNERID].numplanet, 200);
    // With both multipliers at 1 and 30 planets, the prestige is 200. With 250 planets it is 250.
    return (long double)Gamerules.prestigepereramultiplier * Gamerules.prestigeperplaneteramultiplier * n;
}

long double scenarioEraPrestigeFromPopulation() {
    return (long double)Gamerules.prestigepereramultiplier * Gamerules.prestigeperpopulationeramultiplier *
           Owner[PLAYEROWNERID].pop;
}

// At most one era change happens a turn. The change comes in the end of turn whose new number
// passes the era's endturn, and the last era, ERA_MAX, never changes.
void endTurnScenario() {
    if (Game.setupmode) return;
    const int era = Game.currentera;
    if (era < ERA_MAX && era >= 0 && era < (int)std::size(Game.era) && Game.era[era].endturn < Game.turn) eraChange();
    // The base happiness drops 10 an era: era 3 gives 60.
    Owner[PLAYEROWNERID].basehappiness = 90 - 10 * Game.currentera;
    // At most one of the three events fires each turn. They are tried in order, and an officials
    // event that fires ends the step.
    if (tryOfficialsEvent(1)) return;
    if (tryOfficialsEvent(2)) return;
    tryMoraleEvent();
}

void endturnUpdateAITechEraProgress() {
    const long double r = Game.relativedifficulty;
    // The multiplier is the era minus one, so the first era gives no bonus. With progress level 2
    // in era 3 and relative difficulty 1, ground combat gets 4, PD 28, fighter PD resistance 16,
    // fighter bombing 2, and tractor beam and maneuvering 40.
    const int e = Game.currentera - 1;
    for (int o = 1; o < OWNER_NUM; o++) {
        COwner& ow = Owner[o];
        // The player and owners with status 0 keep their bonuses unchanged.
        if (o == PLAYEROWNERID || ow.status == 0) continue;
        const long double le = (long double)ow.aieratechprogresslevel * e;
        // A progress level at the top of the saved range: the bonuses saturate.
        ow.groundcombatbonus = clampAmount(truncToInt(le * (0.5 * r + 0.5)));
        ow.pdbonus = clampAmount(truncToInt(le * (2 * r + 5)));
        ow.fighterpdresistancebonus = clampAmount(truncToInt(le * (r + 3)));
        ow.fighterbombbonus = clampAmount(truncToInt(le * (0.1 * r + 0.5)));
        ow.tractorbeambonus = clampAmount(truncToInt((long double)ow.aieratechprogresslevel * (10 * e)));
        ow.maneuveringbonus = ow.tractorbeambonus;
    }
}

const char* scenarioEraName(int effect) { return eraText(effect).name; }
const char* scenarioEraReportDescription(int effect) { return eraText(effect).report; }
const char* scenarioEraSummaryDescription(int effect) { return eraText(effect).summary; }

// Ids 1 and 2 are the officials events, 3 the morale event and 300 the new era. An id without a
// case gets ERROR.png.
const char* scenarioGetEventImage(int id) {
    switch (id) {
    case 1:
    case 2: return "event-personnel.png";
    case 3:
    case 4:
    case 5: return "event-news.png";
    case 100: return "event-research.png";
    case 300: return "event-newera.png";
    case 400: return "event-parasites.png";
    case 410: return "event-hive.png";
    case 420:
    case 421:
    case 422: return "event-rebellion.png";
    case 431:
    case 432: return "event-annihilators.png";
    case 440: return "event-pirates.png";
    default: return "ERROR.png";
    }
}
