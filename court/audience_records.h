// The audience record saved with the game (one queued audience with its
// recorded effects) and the audience list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

enum enum_audienceeffectaction {
    AUDIENCEEFFECTACTION_REMOVE = 2000,
    AUDIENCEEFFECTACTION_COMPETENCECHANGE = 2001,
    AUDIENCEEFFECTACTION_LOYALTYCHANGE = 2002,
    AUDIENCEEFFECTACTION_CORRUPTIONCHANGE = 2003,
};

// Filter and action of the "modify officials" effect in one option slot.
class CAudienceEffectEx {
public:
    int32_t cond[5];      // filter codes, 0 = none
    int32_t condparam[5]; // parameter of each filter
    int32_t action;       // enum_audienceeffectaction
    int32_t actionparam[2];

    void setme(int a, int ap1, int ap2, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4, int cp4, int c5,
               int cp5);
};

class CAudience {
public:
    int32_t status; // 1 queued, 0 the dummy at index 0
    int8_t pri;
    int8_t done;
    int32_t type;
    int32_t subtype;
    int32_t number;
    int32_t selectedoption;
    int32_t defaultoption;
    int32_t effect[3];
    int32_t effectparam[3][5];
    int32_t effectoption[3];
    int32_t effectoptionparam[3][5];
    int32_t officialid;
    int32_t look;
    int32_t UNUSEDportraitimage;
    int32_t owner;
    int8_t isalien;
    CAudienceEffectEx effectoptionex[3];
    int32_t aux1;
    int32_t aux2;
    int32_t aux3;
    int32_t aux4;
    int32_t aux5;
    int32_t reserved[56];

    CAudience();
};

// The longest queue an audience day makes: the placeholder at index 0, then
// at most one tip, one victory ceremony, two storylines, three attempts, one
// court event, two departments, one find, two envoys an owner (30 owners),
// two opportunities, one spy, four era decisions, one project, four
// contracts (one a company), two reviews and the admiral (87 in all):
// officials come to a first day of an era only while it holds fewer than
// twelve, so the fullest day has none of them. The day is held before the
// next is made. A file's queue past this is one no game keeps, and every
// effect of every audience would walk the officials for it.
const int AUDIENCE_QUEUE_MAX = 128;
// The most audiences one day adds, the placeholder aside. A queue kept past
// its day (no game keeps one: the next end of turn resolves and clears it)
// has the next day added to it, so a file may hold only as many as leave
// room for a day: the save after that day loads again.
const int AUDIENCE_DAY_MOST = 86;

static_assert(sizeof(CAudienceEffectEx) == 52);
static_assert(std::is_trivially_copyable<CAudienceEffectEx>::value);
static_assert(offsetof(CAudienceEffectEx, condparam) == 20);
static_assert(offsetof(CAudienceEffectEx, action) == 40);
static_assert(offsetof(CAudienceEffectEx, actionparam) == 44);
static_assert(sizeof(CAudience) == 592);
static_assert(std::is_trivially_copyable<CAudience>::value);
static_assert(offsetof(CAudience, pri) == 4);
static_assert(offsetof(CAudience, done) == 5);
static_assert(offsetof(CAudience, type) == 8);
static_assert(offsetof(CAudience, subtype) == 12);
static_assert(offsetof(CAudience, number) == 16);
static_assert(offsetof(CAudience, selectedoption) == 20);
static_assert(offsetof(CAudience, defaultoption) == 24);
static_assert(offsetof(CAudience, effect) == 28);
static_assert(offsetof(CAudience, effectparam) == 40);
static_assert(offsetof(CAudience, effectoption) == 100);
static_assert(offsetof(CAudience, effectoptionparam) == 112);
static_assert(offsetof(CAudience, officialid) == 172);
static_assert(offsetof(CAudience, look) == 176);
static_assert(offsetof(CAudience, UNUSEDportraitimage) == 180);
static_assert(offsetof(CAudience, owner) == 184);
static_assert(offsetof(CAudience, isalien) == 188);
static_assert(offsetof(CAudience, effectoptionex) == 192);
static_assert(offsetof(CAudience, aux1) == 348);
static_assert(offsetof(CAudience, aux5) == 364);
static_assert(offsetof(CAudience, reserved) == 368);

extern std::vector<CAudience> Audience; // index 0 the dummy

// Event families (CAudience.type).
enum enum_audiencetype {
    AUDIENCETYPE_VISIT = 1,
    AUDIENCETYPE_VICTORY = 2,
    AUDIENCETYPE_STORYLINE = 5,
    AUDIENCETYPE_EVENT = 6,
    AUDIENCETYPE_PROJECT = 9,
    AUDIENCETYPE_CONTRACT = 10,
    AUDIENCETYPE_ERADECISION = 11,
    AUDIENCETYPE_DIPLOMACY = 12,
    AUDIENCETYPE_ESPIONAGE = 13,
    AUDIENCETYPE_SUMMONED = 14,
    AUDIENCETYPE_MANAGEMENT = 15,
    AUDIENCETYPE_DEPARTMENT1 = 16,
    AUDIENCETYPE_DEPARTMENT2 = 17,
    AUDIENCETYPE_DEPARTMENT3 = 18,
    AUDIENCETYPE_DEPARTMENT4 = 19,
    AUDIENCETYPE_DEPARTMENT5 = 20,
    AUDIENCETYPE_AMBASSADOR = 21,
    AUDIENCETYPE_TIPOLD = 22,
    AUDIENCETYPE_TIP = 23,
    AUDIENCETYPE_ARCHAEOLOGY = 24,
    AUDIENCETYPE_ASSASSINATION = 25,
};

// Effect codes: the whole vocabulary of what an audience can change.
enum enum_audienceeffect {
    AUDIENCEEFFECT_NONE = 0,
    AUDIENCEEFFECT_STARTVICTORYCEREMONY = 1,
    AUDIENCEEFFECT_CANCELVICTORYCEREMONY = 2,
    AUDIENCEEFFECT_VICTORYPOINTDONE = 3,
    AUDIENCEEFFECT_MONEY = 4,
    AUDIENCEEFFECT_PRESTIGE = 5,
    AUDIENCEEFFECT_APPROVEPROJECT = 6,
    AUDIENCEEFFECT_PROJECTPOINTS = 7,
    AUDIENCEEFFECT_SIGNCONTRACT = 8,
    AUDIENCEEFFECT_UPGRADEINSTITUTION = 9,
    AUDIENCEEFFECT_CHOOSEPRIMARYFRIEND = 10,
    AUDIENCEEFFECT_CHOOSEPRIMARYENEMY = 11,
    AUDIENCEEFFECT_STRATEGICWEAPON = 12,
    AUDIENCEEFFECT_TRIGGEREVENT_MANAGEGOVERNORS = 13,
    AUDIENCEEFFECT_TRIGGEREVENT_MANAGEOFFICERS = 14,
    AUDIENCEEFFECT_RELATIONSCHANGECHANCE_EMPIRE_THISRACE = 15,
    AUDIENCEEFFECT_RELATIONSCHANGECHANCE_ALLCIVILIZEDEXCEPTEMPIRE_THISRACE = 16,
    AUDIENCEEFFECT_RELATIONSCHANGECHANCE_ALLPRIMITIVE_THISRACE = 17,
    AUDIENCEEFFECT_DIPLOMACY_SETTRUCE_THISRACE = 18,
    AUDIENCEEFFECT_DIPLOMACY_ANGERCHANGE_THISRACE = 19,
    AUDIENCEEFFECT_DIPLOMACY_EMPIRECANCELALLTRUCES = 20,
    AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE = 21,
    __AUDIENCEEFFECT_ESPIONAGEINFLUENCE__unused = 22,
    AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMAJORRACES = 23,
    AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMINORRACES = 24,
    AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMAJORRACES = 25,
    AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMINORRACES = 26,
    AUDIENCEEFFECT_ESPIONAGEEFFECT = 27,
    AUDIENCEEFFECT_REBELREADINESS = 28,
    AUDIENCEEFFECT_REBELPOWER = 29,
    AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD = 30,
    AUDIENCEEFFECT_RESEARCHPOINTS_CONSTRUCTION = 31,
    AUDIENCEEFFECT_RESEARCHPOINTS_ENERGY = 32,
    AUDIENCEEFFECT_RESEARCHPOINTS_ELECTRONICS = 33,
    AUDIENCEEFFECT_RESEARCHPOINTS_BIOCHEMISTRY = 34,
    AUDIENCEEFFECT_RESEARCHPOINTS_SOCIOLOGY = 35,
    AUDIENCEEFFECT_EMPIREPERK = 36,
    AUDIENCEEFFECT_EMPIREEFFECT = 37,
    AUDIENCEEFFECT_BONUS_IMPERIALGUARD = 38,
    AUDIENCEEFFECT_BONUS_FOODTESTER = 39,
    AUDIENCEEFFECT_EMPERORWASPOISONED = 40,
    AUDIENCEEFFECT_EMPERORWASPOISONEDRESISTANCE = 41,
    AUDIENCEEFFECT_PALACEBOMBED = 42,
    AUDIENCEEFFECT_STORYLINEEND = 43,
    AUDIENCEEFFECT_STORYLINEPROGRESS = 44,
    AUDIENCEEFFECT_STORYLINESETVARIABLE = 45,
    AUDIENCEEFFECT_STORYLINE1_NEXUSFIELDNEGATION = 46,
    AUDIENCEEFFECT_STORYLINE2_ASSASSINSACTIVITY = 47,
    AUDIENCEEFFECT_THISOFFICIAL_REMOVE = 48,
    AUDIENCEEFFECT_THISOFFICIAL_LOYALTYCHANGECHANCE = 49,
    AUDIENCEEFFECT_THISOFFICIAL_CORRUPTIONCHANGECHANCE = 50,
    AUDIENCEEFFECT_THISADMIRAL_REMOVEANDINCREASEFIREDMARKER = 51,
    AUDIENCEEFFECT_FLEET_SETPOLITICALOFFICER = 52,
    AUDIENCEEFFECTEX_MODIFYOFFICIALS = 53,
    AUDIENCEEFFECT_FACTIONCOMPETENCECHANGECHANCE = 54,
    AUDIENCEEFFECT_FACTIONLOYALTYCHANGECHANCE = 55,
    AUDIENCEEFFECT_FACTIONCORRUPTIONCHANGECHANCE = 56,
    AUDIENCEEFFECT_FACTIONFIRECORRUPTED = 57,
    AUDIENCEEFFECT_COURTIER_COMPETENCECHANGECHANCE = 58,
    AUDIENCEEFFECT_COURTIER_LOYALTYCHANGECHANCE = 59,
    AUDIENCEEFFECT_COURTIER_CORRUPTIONCHANGECHANCE = 60,
    AUDIENCEEFFECT_COURTIEROFLOYALTYXORHIGHER_CORRUPTIONCHANGECHANCE = 61,
    AUDIENCEEFFECT_COURTIEROFRANKX_COMPETENCECHANGECHANCE = 62,
    AUDIENCEEFFECT_COURTIEROFRANKX_LOYALTYCHANGECHANCE = 63,
    AUDIENCEEFFECT_COURTIEROFRANKX_CORRUPTIONCHANGECHANCE = 64,
    AUDIENCEEFFECT_COURTIERRANDOM_COMPETENCECHANGECHANCE = 65,
    AUDIENCEEFFECT_COURTIEROFRANKXANDDEPARTMENTY_REMOVE = 66,
    AUDIENCEEFFECT_COURTIEROFDEPARTMENTX_REMOVE = 67,
    AUDIENCEEFFECT_COURTIEROFLOYALTYXORLOWER_REMOVE = 68,
    AUDIENCEEFFECT_COURTIERINCOMPETENTGETCOMPETENT = 69,
    AUDIENCEEFFECT_TEST = 70,
};

// Filters of the "modify officials" effect (CAudienceEffectEx.cond).
enum enum_audienceeffectconditions {
    AUDIENCEEFFECTCOND_NONE = 0,
    AUDIENCEEFFECTCOND_RANDOMCHANCE = 1,
    AUDIENCEEFFECTCOND_GOVERNOR = 2,
    AUDIENCEEFFECTCOND_COURTIER = 3,
    AUDIENCEEFFECTCOND_ANYREGULAROFFICER = 4,
    AUDIENCEEFFECTCOND_ADMIRAL = 5,
    AUDIENCEEFFECTCOND_VICEADMIRAL = 6,
    AUDIENCEEFFECTCOND_COMMODORE = 7,
    AUDIENCEEFFECTCOND_OFCOMPETENCEXORLOWER = 1000,
    AUDIENCEEFFECTCOND_OFLOYALTYXORLOWER = 1001,
    AUDIENCEEFFECTCOND_OFCORRUPTIONXORHIGHER = 1002,
    AUDIENCEEFFECTCOND_EXCEPT_OFCOMPETENCEXORHIGHER = 1003,
    AUDIENCEEFFECTCOND_EXCEPT_OFLOYALTYXORHIGHER = 1004,
};

// Set-up perk read by the events (index of Game.setup.perk).
const int SETUPPERK_IMMUNITY_ID = 9;
const int AUDIENCE_VICTORYPOINT_STORYLINE2 = 23;
