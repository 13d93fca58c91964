// Edicts: the category and edict tables (built in code for every game), the
// query every subsystem asks, the price of the era and issuing an edict.
#include "empire/edict.h"

#include "model/globals.h"
#include "model/textcopy.h"

#include <cstdio>
#include <cstring>

// Edict is indexed by id, so the gaps between id groups (for example 6..10) hold default entries
// with status 0. EdictCategory is indexed by slot.
std::vector<CEdictCategory> EdictCategory;
std::vector<CEdict> Edict;

// Zeroes the whole object, leaving name and desc as empty strings.
CEdictCategory::CEdictCategory() { memset((void*)this, 0, sizeof(*this)); }
void CEdictCategory::setName(const char* s) { modelCopyText(name, sizeof(name), s); }
void CEdictCategory::setDesc(const char* s) { modelCopyText(desc, sizeof(desc), s); }

CEdict::CEdict() {
    memset((void*)this, 0, sizeof(*this));
    status = 0;
}
void CEdict::setName(const char* s) { modelCopyText(name, sizeof(name), s); }
void CEdict::setDesc(const char* s) { modelCopyText(desc, sizeof(desc), s); }

// Compares `id` with each of the six slots of Game.edict.
int isEdict(int id) {
    for (int i = 0; i < 6; i++)
        if (Game.edict[i] == id) return 1;
    return 0;
}

// Appends the category, so its index is the order of the calls. newgameEdict calls it in slot
// order 0..5.
void defineEdictCategory(const char* name, const char* desc) {
    CEdictCategory c;
    c.setName(name);
    c.setDesc(desc);
    EdictCategory.push_back(c);
}

// Negative ids are ignored. An available value of -1 gives status -1, any other non-zero value
// gives 2, and 0 gives 1. The table grows to id + 1, and defining the same id again overwrites the
// entry.
void defineEdict(int id, int slot, int available, const char* name, const char* desc) {
    if (id < 0) return;
    CEdict e;
    e.slot = slot;
    e.setName(name);
    e.setDesc(desc);
    e.status = available == -1 ? -1 : (available ? 2 : 1);
    if ((int)Edict.size() < id + 1) Edict.resize((size_t)id + 1);
    Edict[(size_t)id] = e;
}

namespace {
struct SEdictDef {
    int id;
    const char* name;
    const char* desc;
};
// Six categories, indexed by slot, with five edicts each. A null desc means the text is built from
// the game rules when a new game starts.
const struct {
    const char* name;
    const char* desc;
    SEdictDef edict[5];
} EDICTTABLE[6] = {
    {"Freighters",
     "How to allocate free freighters.",
     {{EDICT_COLONIZATION, "Colonization", "Colonization of new planets is 25% cheaper"},
      {EDICT_EXPLORATION, "Exploration", "Additional exploration attempt each turn"},
      {EDICT_COMMERCE, "Commerce", nullptr},
      {EDICT_PASSENGERTRANSPORT, "Couriers", "+10% to imperial communication range"},
      {EDICT_MILITARYTRANSPORT, "Military", "Twice faster recalling of stormtroopers"}}},
    {"Army",
     "The primary training of our ground forces.",
     {{EDICT_ARMY1, "Fire power", "+5% to ground combat"},
      {EDICT_ARMY2, "Morale", "+10% to army morale"},
      {EDICT_ARMY3, "Invasion", "Additional +5% to invasion progress per turn"},
      {EDICT_ARMY4, "Palace guard", "+5% to imperial guard (they protect the Emperor)"},
      {EDICT_ARMY5, "Military police", "+10 to planet security rating"}}},
    {"Justice",
     "How Empire handles justice.",
     {{EDICT_JUSTICE1, "Governor", "Justice is issued directly by the planetary governor.\nNo bonus"},
      {EDICT_JUSTICE2, "Magistrate",
       "Justice is issued swiftly by the magistrate with fines going to the imperial treasury.\n+2 credits per "
       "planet per turn"},
      {EDICT_JUSTICE3, "People's Court",
       "Incompetent fools selected from the population carries justice.\nHappiness +10"},
      {EDICT_JUSTICE4, "Patriotic Court", "Traitors shall be prosecuted first.\nPlanets loyalty +5%"},
      {EDICT_JUSTICE5, "Military Court", "Our loyal army shall issue justice.\nArmy morale +10"}}},
    {"Industry",
     "Focus effort of our economy.",
     {{EDICT_ECONOMY1, "Agriculture", "+25% to farms output"},
      {EDICT_ECONOMY2, "Mining", "+25% to mines output"},
      {EDICT_ECONOMY3, "Refining", "+25% to refineries output"},
      {EDICT_ECONOMY4, "Manufacturing", "+25% to factories output"},
      {EDICT_ECONOMY5, "Services", "+25% to offices output"}}},
    {"Schools",
     "How we shape the kids now results in what kind of citizens they will turn into.",
     {{EDICT_SCHOOLS1, "Loyalism", "Teach the kids how marvelous our Emperor is.\nHappiness +5, Planets loyalty +2%."},
      {EDICT_SCHOOLS2, "Education",
       "It's a controversial view but some say that school should actually focus on teaching boring things like "
       "math or physics.\n+3% research points per turn."},
      {EDICT_SCHOOLS3, "Simulators", "Simulated space combat classrooms.\n+10% to PD (point defense) weapons"},
      {EDICT_SCHOOLS4, "War games",
       "A lot of field trips where we play war, kids love it.\nGround combat bonus +5%, army morale +2"},
      {EDICT_SCHOOLS5, "Xenoculture",
       "One should understand the culture of alien scum in order to make them realize that our culture is "
       "superior.\n+5% to relations with all civilized alien races"}}},
    {"Administration",
     "Type of the imperial administration.",
     {{EDICT_ADMINISTRATION1, "Basic adm.", "The most primitive administration.\nNo bonus"},
      {EDICT_ADMINISTRATION2, "Competent adm.",
       "Administration with Competent governors.\nAll new governors start with Competence +1"},
      {EDICT_ADMINISTRATION3, "Honest adm.",
       "Administration with Uncorrupted governors.\nAll new governors start with Corruption -1"},
      {EDICT_ADMINISTRATION4, "People's adm.", "Administration made of local population.\nHappiness +10"},
      {EDICT_ADMINISTRATION5, "Long range adm.",
       "Administration with tools for a long range communication.\n+10% to imperial communication range"}}},
};
} // namespace

// Rebuilds both tables from scratch. EDICT_NULL gets slot -1 and status 1, and edictCanIssue
// rejects id 0 anyway.
void newgameEdict() {
    EdictCategory.clear();
    Edict.clear();
    defineEdict(EDICT_NULL, -1, 0, "NULL", "");
    for (int slot = 0; slot < 6; slot++) {
        defineEdictCategory(EDICTTABLE[slot].name, EDICTTABLE[slot].desc);
        for (const SEdictDef& e : EDICTTABLE[slot].edict) {
            // The buffer only has to live through this iteration, because defineEdict copies the
            // text into the CEdict. Example: a bonus of 3 gives "+3 credits per planet per turn".
            char commerce[256];
            const char* desc = e.desc;
            if (!desc) {
                snprintf(commerce, sizeof commerce, "+%d credits per planet per turn", Gamerules.commerceedictbonus);
                desc = commerce;
            }
            defineEdict(e.id, slot, 1, e.name, desc);
        }
    }
    // The first edict of each category is in force at the start. Every id is at most 56, so it
    // fits in int8_t.
    static const int DEFAULTS[6] = {EDICT_COLONIZATION, EDICT_ARMY1,    EDICT_JUSTICE1,
                                    EDICT_ECONOMY1,     EDICT_SCHOOLS1, EDICT_ADMINISTRATION1};
    for (int i = 0; i < 6; i++) Game.edict[i] = (int8_t)DEFAULTS[i];
}

// A count of 0 or below costs 100, and any count of 3 or more costs 100000.
int edictPrice(int numedictthisera) {
    if (numedictthisera <= 0) return 100;
    if (numedictthisera == 1) return 1000;
    if (numedictthisera == 2) return 10000;
    return 100000;
}

// Only status 2 passes, and the slot must be 0..5. Example: with 5000 money and one edict issued
// this era, the price is 1000 and issuing is allowed. After two, the price is 10000 and it is
// refused.
int edictCanIssue(int id) {
    if (id <= 0 || id >= (int)Edict.size() || Edict[(size_t)id].status != 2) return 0;
    const int slot = Edict[(size_t)id].slot;
    if (slot < 0 || slot > 5 || isEdict(id)) return 0;
    return Game.money >= edictPrice(Game.numedictthisera);
}

// The price is read before the counter rises, so this edict pays the current price. The edict
// replaces whatever was in force in its slot.
int edictIssue(int id) {
    if (!edictCanIssue(id)) return 0;
    const int price = edictPrice(Game.numedictthisera);
    Game.edict[Edict[(size_t)id].slot] = (int8_t)id;
    Game.numedictthisera++;
    Game.money -= price;
    return 1;
}
