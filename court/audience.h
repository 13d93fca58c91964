// Audiences: the queue of one audience day, the recording interface through
// which an event announces its texts, options and effects, the day's
// scheduling and resolution, the event catalogue and the effects.
#pragma once

#include "court/audience_records.h"
#include "empire/victory.h"
#include "model/game.h"

#include <string>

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

// One option of the event being defined or shown.
class CAudienceOption {
public:
    std::string text;
    std::string tooltip;
    int status; // 1 when announced by the current definition
    // The last effect announced for this option, selected or not.
    int effect, effectparam1, effectparam2, effectparam3, effectparam4, effectparam5;

    CAudienceOption();
    void clear(); // keeps the text
};

// Scratch record of the event being defined or shown; never saved.
class CAudienceTmp {
public:
    CAudienceOption AudienceOption[13]; // ids 1..12
    int defaultoption;
    int lastaddedoptionid;
    int lasteffectslot;
    int lasteffectoptionslot;
    std::string headline, text, note;

    CAudienceTmp();
    void clear();
};

const int AUDIENCE_OPTION_MAX = 12;

extern CAudienceTmp AudienceTmp;
extern int SELECTED_AUDIENCE; // the record being defined, shown or resolved; 0 none

// Queue. A negative official is refused (logged).
void audienceAddToQueueExOwner(int type, int subtype, int number, int officialid, int owner, int isalien, int aux1,
                               int aux2, int aux3, int aux4, int aux5);
void audienceAddToQueueEx(int type, int subtype, int number, int officialid, int aux1, int aux2, int aux3, int aux4,
                          int aux5);
void audienceAddToQueue(int type, int subtype, int number, int officialid);
// The last official of `office`, creating one when there is none; -1 when that fails.
int audienceFindSpecialOfficial(int office);
// The next pending audience after (dir >= 0) or before (dir < 0) SELECTED_AUDIENCE; 0 none.
int audienceFindNextPending(int dir);
void audienceClear();
// Number of queued audiences with status above 0.
int audienceCountQueued();

// Recording interface of a definition.
void audienceHeadline(const char* s);
void audienceText(const char* s);
void audienceText(const std::string& s);
void audienceNote(const char* s);
void audienceAddOption(int id, const char* s, int isdefault);
void audienceOptionTooltip(const char* s);
void audienceAddEffect(int e, int p1, int p2, int p3, int p4, int p5);
void audienceOptionEffect(int e, int p1, int p2, int p3, int p4, int p5);
void audienceOptionEffectEx(int e, int a, int ap1, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4, int cp4,
                            int c5, int cp5);
void audienceOptionEffectModifyOfficials(int a, int ap1, int c1, int cp1, int c2, int cp2, int c3, int cp3, int c4,
                                         int cp4, int c5, int cp5);

// The three runs of a definition on record `id`.
void audienceDefineForScheduling(int id); // pre-selects the default option
void audienceDefineForDisplay(int id);    // fills AudienceTmp for the page
void audienceChooseOption(int id, int option); // the player's click

// Event catalogue: announces the event of `aud` (record SELECTED_AUDIENCE).
void audiencedefine_all(CAudience& aud);
void audiencedepartment(CAudience& aud);
// Runs the recorded effects of `aud`: unconditional slots, then option slots.
void audienceexecute_all(CAudience& aud);
// One effect code with its parameters (`ex` only for the modify-officials effect).
void audienceExecuteEffect(const CAudience& aud, int code, const int* p, const CAudienceEffectEx* ex);

// The audience day.
void audienceEventEndTurn();
void audienceScheduledEndTurn();
void audienceRessolve();
