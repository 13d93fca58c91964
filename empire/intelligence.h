// What the Intelligence page shows and does, without drawing: the prices and
// effects of the diplomatic actions towards a race (paid from the treasury),
// the espionage effect texts and the descriptors that characterise a race.
#pragma once

#include <vector>

// --- Diplomatic actions ---
enum enum_diplomacyaction {
    DIPLOMACYACTION_EMBARGO = 1,
    DIPLOMACYACTION_CANCELEMBARGO = 2,
    DIPLOMACYACTION_WEAPONS = 3,
    DIPLOMACYACTION_CANCELWEAPONS = 4,
    DIPLOMACYACTION_BRIBEMEDIA = 5,
    DIPLOMACYACTION_INVITEAMBASSADOR = 6,
};

const int DIPLOMACY_EMBARGO_PRICE = 300;
const int DIPLOMACY_WEAPONS_PRICE = 2000;

// Bribing a race's media: (100 x earlier bribes + 500) x the race's cost
// factor, truncated, doubled for a major race.
int intelligenceBribePrice(int bribecount, float bribecost, int major);
// Inviting a race's ambassador after n invitations this era: 10, 100, 1000,
// then 1000 x n + 2000; half of it for a minor race.
int intelligenceAmbassadorPrice(int invitedthisera, int minor);

// 1 when the race's page offers the diplomacy block: a civilized race with
// diplomatic relations, major or minor, not the player.
int intelligenceHasDiplomacy(int oid);
// 1 when the action is offered now on the race's page (e.g. "Cancel embargo"
// only while an embargo is in force).
int intelligenceActionOffered(int oid, int action);
// The price of the action towards the race (0 for the cancellations).
int intelligenceActionPrice(int oid, int action);

// Result of intelligenceDiplomacyAction.
enum enum_diplomacyresult {
    DIPLOMACYRESULT_DONE = 1,
    DIPLOMACYRESULT_NOTOFFERED = 0,
    DIPLOMACYRESULT_CANNOTPAY = -1,
};
// Takes the action towards the race: pays its price from Game.money, sets the
// treaty or bonus and updates the relations. Nothing changes when the action
// is not offered or the treasury cannot pay.
int intelligenceDiplomacyAction(int oid, int action);

// --- Espionage ---
const int ESPIONAGEPRIORITY_NORMAL = 1;
const int ESPIONAGEPRIORITY_HIGHEST = 3;
// Name and description of an espionage effect ("???" for an unknown id).
const char* intelligenceGetEspionageEffectName(int id);
const char* intelligenceGetEspionageEffectDesc(int id);
// Sets a race's espionage priority (1..3; other values are ignored).
void intelligenceSetEspionagePriority(int oid, int priority);

// --- Race descriptors ---
enum enum_racedescriptor {
    RACEDESC_CIVILIZED,
    RACEDESC_NODIPLOMACY,
    RACEDESC_MAJOR,
    RACEDESC_MINOR,
    RACEDESC_PRIMITIVE,
    RACEDESC_REPAIRSHIPS,
    RACEDESC_TWOBRANCHES,
    RACEDESC_SLOWGROUND,
    RACEDESC_EXPERTDIPLOMATS,
    RACEDESC_FASTGROUND,
    RACEDESC_RAIDPLANETS,
    RACEDESC_PASSIVE,
    RACEDESC_CYCLICATTACKS,
    RACEDESC_OVERMINDS,
    RACEDESC_HIBERNATING,
    RACEDESC_RAPIDCONQUEST,
    RACEDESC_TRANSDIMENSIONAL,
    RACEDESC_ANNIHILATORS,
    RACEDESC_EMPIRECRUSHERS,
    RACEDESC_NEXUSFIELD,
    RACEDESC_DEVELOPMENT, // its text is followed by the race's development level
    RACEDESC_COUNT
};
struct CRaceDescriptor {
    const char* text;
    const char* tooltip;
};
const CRaceDescriptor& intelligenceRaceDescriptor(int id);
// The descriptors that apply to a race, in the order the page lists them.
std::vector<int> intelligenceRaceDescriptors(int oid);

// Share of the galaxy's planets a number of planets is, in percent.
float intelligenceGalaxyShare(int numplanet);
