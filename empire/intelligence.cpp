// The Intelligence page's rules, apart from its drawing: diplomatic action
// prices and effects, espionage texts and the race descriptors.
#include "empire/intelligence.h"

#include "economy/diplomacy.h"
#include "engine/numeric.h"
#include "model/globals.h"
#include "model/planet.h"

#include <iterator>

namespace {
// Owner ids run from 1 to OWNER_MAX. 0 and anything above are rejected, so the functions below
// never index Owner through an invalid id.
int validRace(int oid) { return oid >= 1 && oid <= OWNER_MAX; }

// Name and description of one espionage effect, indexed by effect id.
struct CEspionageEffect {
    const char* name;
    const char* desc;
};
// Entry 0 is the fallback for unknown ids; ids 1..4 are the effects the Intelligence page lists.
const CEspionageEffect ESPIONAGE_EFFECTS[] = {
    {"???", "???"},
    {"Satellite network access", "Recon on all planets of that race."},
    {"Bribed politician", "Relations with Empire +20%."},
    {"Hull structure plans", "+20% damage vs ships of that race."},
    {"Virus in defensive installations",
     "Half of planetary defensive installations of that race do not fire during combat (vs any target)."},
};
const CEspionageEffect& espionageEffect(int id) {
    if (id < 1 || id >= (int)std::size(ESPIONAGE_EFFECTS)) return ESPIONAGE_EFFECTS[0];
    return ESPIONAGE_EFFECTS[id];
}

// Indexed by enum_racedescriptor, so the entries must stay in the enum's order. The fixed size
// RACEDESC_COUNT makes the compiler reject a table with too many entries.
const CRaceDescriptor RACE_DESCRIPTORS[RACEDESC_COUNT] = {
    {"Civilized", "Civilized races are considered sentient, frequently humanoid.\n * Can do diplomacy.\n * Using "
                  "nuclear, biological or chemical weapon against civilized races is an unthinkable barbarian act."},
    {"No diplomatic relations", "Even through this race is civilized they won't do diplomacy with the Empire (rebels, "
                                "from another galaxy, non humanoid, etc)."},
    {"Major race", "Major races typically rule bigger territories and prefer to maintain the profitable Status Quo.\n "
                   "* Relations +30% as long as they have more planets than Empire."},
    {"Minor race", "Minor races have limited ambition and small territory. Frequently aggressive and unstable "
                   "politically.\n * Ambition limited to 12 planets."},
    {"Primitive",
     "Primitive races are considered non sentient and the scum of the galaxy.\n * Extremely vicious, they exterminate "
     "humanoids upon conquest.\n * Allowed to deal with by any means available (genocide preferable)."},
    {"Repair ships",
     "Can repair ships. Most of the ships lost in combat is send to repairs instead of being destroyed."},
    {"Two branches of army",
     "Separate defensive forces (regular infantry) and elite offensive forces (stormtroopers)."},
    {"Slow ground forces", "Ground troops are slow to deploy (stormtroopers sent to the planet)."},
    {"Expert diplomats",
     "Can initiate some diplomatic deals other races can't.\nCan see allegiance of all planets in the galaxy, even "
     "unexplored ones.\nCan contact all civilized races in the galaxy even if not discovered their home world.\n(note: "
     "espionage and some diplomatic options are available vs neighbors only)"},
    {"Fast ground forces",
     "Ground troops are dropped on the planet surface immediately after obtaining the control of the planet orbit."},
    {"Raid planets", "They attack border and border near planets on cyclic base.\nCan be bribed.\nCan warp inside "
                     "enemy territory (up to 1 jump out of border)."},
    {"Passive", "They have no plan or strategy, they just conquer a planet and sit there.\nBut note that if they "
                "control your planet the border is moved further so they have more targets during next raid."},
    {"Cyclic attacks", "Totally mindless attacks, they just breed forces and launch to nearby planets."},
    {"Overminds",
     "They are controlled by so called 'Overminds' which reside on planets inside their territory.\nThe distance to "
     "the nearest overmind can affect their combat capabilities.\nNote that young overminds can spawn anytime in "
     "almost any place in the galaxy so getting rid of the Hive is almost impossible."},
    {"Hibernating",
     "This race hibernates most of the time on their home world.\nPeriodically they wake up and go on a breeding spree "
     "infesting nearby planets.\nOnce the cycle is complete they return to their home world and hibernate."},
    {"Rapid conquest", "They spawn space units and attack all border planets."},
    {"Transdimensional",
     "They come from another dimension/galaxy (details are unknown).\nThey enter via unsealed transdimensional rifts."},
    {"Annihilators",
     "Their goal is to destroy all life in the galaxy, can't be reasoned with.\nWe must stop them at all cost."},
    {"Empire crushers", "While they fight with everyone they seem to go for the imperial capital as their first "
                        "priority.\nWhich is logical since the Empire poses the greatest threat to them\nand if they "
                        "manage to exterminate the Emperor they will cleanse the galaxy sooner or later."},
    {"Nexus field", "Their ships are equipped with a powerful defensive field making their ships almost "
                    "invincible.\nIt's critical to discover a way to counter that field.\nThe answer must be in ruins "
                    "of ancient races that tried to oppose them before."},
    {"Development level", "Maximum level of planetary development.\nLevel depends on race and affects efficiency of "
                          "industries (agriculture, mining, etc).\nIf a race conquers a planet the development level "
                          "there slowly adjust to their level (which means backward races devastate planets)."},
};
} // namespace

int intelligenceBribePrice(int bribecount, float bribecost, int major) {
    // Computed in long double and truncated. With 2 earlier bribes and a cost factor of 1.5: (200
    // + 500) x 1.5 = 1050, and 2100 for a major race.
    const int price = truncToInt(((long double)bribecount * 100.0L + 500.0L) * (long double)bribecost);
    return major ? price * 2 : price;
}

int intelligenceAmbassadorPrice(int invitedthisera, int minor) {
    // The price steps with the invitations already made this era. 0 gives 10, 3 gives 1000 x 3 +
    // 2000 = 5000, and a minor race pays half, 2500. A negative count prices like 0.
    int price;
    if (invitedthisera <= 0)
        price = 10;
    else if (invitedthisera == 1)
        price = 100;
    else if (invitedthisera == 2)
        price = 1000;
    else
        price = 1000 * invitedthisera + 2000;
    return minor ? price / 2 : price;
}

int intelligenceHasDiplomacy(int oid) {
    // The player's own page and out-of-range ids never offer diplomacy.
    if (!validRace(oid) || oid == PLAYEROWNERID) return 0;
    const COwner& o = Owner[oid];
    return o.civilized && o.hasdiplomaticrelations && (o.major || o.minor) ? 1 : 0;
}

int intelligenceActionOffered(int oid, int action) {
    // Every action first needs the diplomacy block. Within it, each treaty and its cancellation
    // are offered in turn depending on whether the treaty flag is set. Weapons are offered only to
    // minor races, and the ambassador only while no invitation is pending.
    if (!intelligenceHasDiplomacy(oid)) return 0;
    const COwner& o = Owner[oid];
    switch (action) {
    case DIPLOMACYACTION_EMBARGO: return o.treatyembargo == 0;
    case DIPLOMACYACTION_CANCELEMBARGO: return o.treatyembargo != 0;
    case DIPLOMACYACTION_WEAPONS: return o.minor && o.treatysupportmilitary == 0;
    case DIPLOMACYACTION_CANCELWEAPONS: return o.minor && o.treatysupportmilitary != 0;
    case DIPLOMACYACTION_BRIBEMEDIA: return 1;
    case DIPLOMACYACTION_INVITEAMBASSADOR: return o.audienceinviteambassador == 0;
    default: return 0;
    }
}

// Cancellations and unknown actions fall to the default and cost 0, so they always pass the
// treasury check. Unlike the offer check, this needs only a valid race, not diplomacy.
int intelligenceActionPrice(int oid, int action) {
    if (!validRace(oid)) return 0;
    const COwner& o = Owner[oid];
    switch (action) {
    case DIPLOMACYACTION_EMBARGO: return DIPLOMACY_EMBARGO_PRICE;
    case DIPLOMACYACTION_WEAPONS: return DIPLOMACY_WEAPONS_PRICE;
    case DIPLOMACYACTION_BRIBEMEDIA: return intelligenceBribePrice(o.bribemediacount, o.bribemediacost, o.major);
    case DIPLOMACYACTION_INVITEAMBASSADOR:
        return intelligenceAmbassadorPrice(o.numaudienceinviteambassadorthisera, o.minor);
    default: return 0;
    }
}

int intelligenceDiplomacyAction(int oid, int action) {
    // The checks run in order, offer first and then funds. Money is deducted only after both pass,
    // so a refused action changes nothing.
    if (!intelligenceActionOffered(oid, action)) return DIPLOMACYRESULT_NOTOFFERED;
    const int price = intelligenceActionPrice(oid, action);
    if (price > Game.money) return DIPLOMACYRESULT_CANNOTPAY;
    Game.money -= price;
    COwner& o = Owner[oid];
    switch (action) {
    case DIPLOMACYACTION_EMBARGO: o.treatyembargo = 1; break;
    case DIPLOMACYACTION_CANCELEMBARGO: o.treatyembargo = 0; break;
    case DIPLOMACYACTION_WEAPONS: o.treatysupportmilitary = 1; break;
    case DIPLOMACYACTION_CANCELWEAPONS: o.treatysupportmilitary = 0; break;
    case DIPLOMACYACTION_BRIBEMEDIA:
        // The count raises the next bribe by 100 x the cost factor. The relation bonus is added in
        // both directions of the Diplomacy table.
        o.bribemediacount++;
        Diplomacy[PLAYEROWNERID][oid].relationsbonus += 10;
        Diplomacy[oid][PLAYEROWNERID].relationsbonus += 10;
        break;
    // The pending flag stops the invitation from being offered again, and the era counter raises
    // the price of the next one.
    case DIPLOMACYACTION_INVITEAMBASSADOR:
        o.audienceinviteambassador = 1;
        o.numaudienceinviteambassadorthisera++;
        return DIPLOMACYRESULT_DONE; // relations do not change until the audience
    default: break;
    }
    // Recomputes relations after a treaty or bonus change. The ambassador branch returns before
    // reaching this.
    diplomacyUpdate();
    return DIPLOMACYRESULT_DONE;
}

const char* intelligenceGetEspionageEffectName(int id) { return espionageEffect(id).name; }
const char* intelligenceGetEspionageEffectDesc(int id) { return espionageEffect(id).desc; }

// An out-of-range race or priority leaves the stored priority untouched.
void intelligenceSetEspionagePriority(int oid, int priority) {
    if (!validRace(oid) || priority < ESPIONAGEPRIORITY_NORMAL || priority > ESPIONAGEPRIORITY_HIGHEST) return;
    Owner[oid].espionagepriority = priority;
}

const CRaceDescriptor& intelligenceRaceDescriptor(int id) {
    // An out-of-range id yields the development descriptor instead of reading past the table.
    if (id < 0 || id >= RACEDESC_COUNT) id = RACEDESC_DEVELOPMENT;
    return RACE_DESCRIPTORS[id];
}

// Builds the list in display order: the kind (civilized, with the no-diplomacy and rank flags, or
// primitive), then ground-force traits, then traits of the owner type, and always the development
// level last. An invalid id gives an empty list. For example, a civilized major race with
// relations gets civilized, major, fast ground forces and development.
std::vector<int> intelligenceRaceDescriptors(int oid) {
    std::vector<int> d;
    if (!validRace(oid)) return d;
    const COwner& o = Owner[oid];
    if (o.civilized) {
        d.push_back(RACEDESC_CIVILIZED);
        if (!o.hasdiplomaticrelations) d.push_back(RACEDESC_NODIPLOMACY);
        if (o.major) d.push_back(RACEDESC_MAJOR);
        if (o.minor) d.push_back(RACEDESC_MINOR);
    } else {
        d.push_back(RACEDESC_PRIMITIVE);
    }
    // The player gets its four traits instead of the fast-ground trait that major, minor, rebel
    // and pirate owners get.
    if (oid == PLAYEROWNERID) {
        d.insert(d.end(), {RACEDESC_REPAIRSHIPS, RACEDESC_TWOBRANCHES, RACEDESC_SLOWGROUND, RACEDESC_EXPERTDIPLOMATS});
    } else if (o.major || o.minor || o.type == OWNERTYPE_REBELS || o.type == OWNERTYPE_PIRATES) {
        d.push_back(RACEDESC_FASTGROUND);
    }
    switch (o.type) {
    case OWNERTYPE_PIRATES: d.insert(d.end(), {RACEDESC_RAIDPLANETS, RACEDESC_PASSIVE}); break;
    case OWNERTYPE_HIVE: d.insert(d.end(), {RACEDESC_CYCLICATTACKS, RACEDESC_OVERMINDS}); break;
    case OWNERTYPE_PARASITE: d.insert(d.end(), {RACEDESC_HIBERNATING, RACEDESC_RAPIDCONQUEST}); break;
    case OWNERTYPE_TRANSDIMENSIONAL:
        d.insert(d.end(),
                 {RACEDESC_TRANSDIMENSIONAL, RACEDESC_ANNIHILATORS, RACEDESC_EMPIRECRUSHERS, RACEDESC_NEXUSFIELD});
        break;
    default: break;
    }
    // Always appended last; the page prints the race's level after this descriptor's text.
    d.push_back(RACEDESC_DEVELOPMENT);
    return d;
}

float intelligenceGalaxyShare(int numplanet) {
    // Guards the division. If PLANET_MAX were 200, 50 planets would give 25 percent.
    if (PLANET_MAX <= 0) return 0.0f;
    return (float)((long double)numplanet / (long double)PLANET_MAX * 100.0L);
}
