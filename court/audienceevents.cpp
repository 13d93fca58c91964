// The audience event catalogue: what each visitor says and what the Emperor
// may answer, with the effects of every answer. Fixed events are const tables;
// events whose options depend on the game (races, projects, contracts, the
// visiting official) are announced in code beside them. A definition runs at
// scheduling, on every frame of display and at resolution, so it never draws
// at random: every choice comes from the record and the game state.
#include "court/audienceevents.h"

#include "court/audience.h"
#include "court/audienceevent_table.h"
#include "court/conspiracy.h"
#include "court/court.h"
#include "court/courtdepartments.h"
#include "court/personnel.h"
#include "court/storyline.h"
#include "court/storyline_records.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/strformat.h"
#include "military/military_records.h"
#include "model/globals.h"
#include "model/planet.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Short names for the action codes used in the MOD rows of the EVENTS table.
const int A_REMOVE = AUDIENCEEFFECTACTION_REMOVE;
const int A_COMP = AUDIENCEEFFECTACTION_COMPETENCECHANGE;
const int A_LOY = AUDIENCEEFFECTACTION_LOYALTYCHANGE;
const int A_CORR = AUDIENCEEFFECTACTION_CORRUPTIONCHANGE;
// Short names for the filter codes. In a MOD row they are tested in the order written, so a chance
// filter placed after an office filter is rolled only by officials of that office.
const int F_CHANCE = AUDIENCEEFFECTCOND_RANDOMCHANCE;
const int F_GOV = AUDIENCEEFFECTCOND_GOVERNOR;
const int F_COURT = AUDIENCEEFFECTCOND_COURTIER;
const int F_OFF = AUDIENCEEFFECTCOND_ANYREGULAROFFICER;
const int F_ADM = AUDIENCEEFFECTCOND_ADMIRAL;
const int F_VADM = AUDIENCEEFFECTCOND_VICEADMIRAL;
const int F_COMPLE = AUDIENCEEFFECTCOND_OFCOMPETENCEXORLOWER;
const int F_LOYLE = AUDIENCEEFFECTCOND_OFLOYALTYXORLOWER;
const int F_CORRGE = AUDIENCEEFFECTCOND_OFCORRUPTIONXORHIGHER;
const int F_LOYBELOW = AUDIENCEEFFECTCOND_EXCEPT_OFLOYALTYXORHIGHER;

// A fixed event: matched by type and subtype range (and `number` unless it is ANY).
const int ANY = -999999;
// One row of the fixed events. findEvent returns the first row in table order that matches, so
// rows sharing a type and subtype must differ in `number`, as the assassination rows do.
struct CEventDef {
    int type;
    // Inclusive subtype range: 100..102 matches subtypes 100, 101 and 102.
    int sublo, subhi;
    // Compared with the record's number unless it is ANY; the assassination rows use 1 for a
    // success and 0 for a failure.
    int number;
    const char* headline;
    const char* text;
    // An empty note is not announced.
    const char* note;
    // Announced as an unconditional effect, which runs whatever the Emperor answers; FX(0) means
    // none.
    CEventEffect uncond;
    // The list ends at the first row whose id is 0. Rows left out of the initializer are zeroed,
    // so a short list needs no terminator.
    CEventOption opt[EVENT_OPTIONS_MAX];
};

// Shared tooltip for answers that carry no effect.
const char* const NOEFFECT = "No effect.";

// clang-format off
const CEventDef EVENTS[] = {
    {AUDIENCETYPE_VICTORY, 1, 1, ANY, "Coronation possible",
     "My liege, we have collected enough glorious achievements. We are ready to proceed with the grand ceremony to "
     "crown you the Emperor of All Galaxy.",
     "", FX(0),
     {OPT(1, 0, "Yes, start the ceremony",
          "The ceremony will start. Once finished and if not interrupted you win the game.\nYou can attempt the "
          "ceremony as many times as you wish.",
          FX(AUDIENCEEFFECT_STARTVICTORYCEREMONY)),
      OPT(2, 0, "No, not yet.", "You will be asked again during the next audience.")}},

    {AUDIENCETYPE_EVENT, 102, 102, ANY, "Speech to the court",
     "My liege, the court awaits your speech. Let's choose a topic and inspire them!", "", FX(0),
     {OPT(1, 0, "The importance of being competent", "Each courtier has a 25% chance for Competence +1.",
          FX(AUDIENCEEFFECT_COURTIER_COMPETENCECHANGECHANCE, 25, 1)),
      OPT(2, 0, "The loyal ones are to be praised", "Each courtier has a 25% chance for Loyalty +1.",
          FX(AUDIENCEEFFECT_COURTIER_LOYALTYCHANGECHANCE, 25, 1)),
      OPT(3, 0, "Corruption makes me angry", "Each courtier has a 20% chance for Corruption -1.",
          FX(AUDIENCEEFFECT_COURTIER_CORRUPTIONCHANGECHANCE, 20, -1))}},

    {AUDIENCETYPE_ERADECISION, 3, 3, ANY, "New era has started",
     "At the dawn of the new era we can review our policies.", "", FX(0),
     {OPT(1, 0, "Request review of Governors", "The seasonal review of governors comes at the next audience.",
          FX(AUDIENCEEFFECT_TRIGGEREVENT_MANAGEGOVERNORS)),
      OPT(2, 0, "Request review of Officers", "The seasonal review of officers comes at the next audience.",
          FX(AUDIENCEEFFECT_TRIGGEREVENT_MANAGEOFFICERS)),
      OPT(9, 0, "Cancel all truces",
          "All truces with alien races are canceled.\nIt's honorable to do so because it's a new era.",
          FX(AUDIENCEEFFECT_DIPLOMACY_EMPIRECANCELALLTRUCES))}},

    {AUDIENCETYPE_MANAGEMENT, 100, 100, ANY, "Seasonal review of Governors",
     "My liege, maybe we should shake up things a bit? Like remove the most corrupted governors or something?", "",
     FX(0),
     {OPT(1, 1, "No, it's fine as it is.", NOEFFECT),
      OPT(2, 0, "Remove incompetent governors (competence 5 or lower)",
          "Fire all governors of competence 5 or lower.", MOD(A_REMOVE, 0, F_GOV, 0, F_COMPLE, 5)),
      OPT(3, 0, "Remove disloyal governors (loyalty 5 or lower)", "Fire all governors of loyalty 5 or lower.",
          MOD(A_REMOVE, 0, F_GOV, 0, F_LOYLE, 5)),
      OPT(5, 0, "Remove corrupted governors (corruption 7 or higher)",
          "Fire all governors of corruption 7 or higher.", MOD(A_REMOVE, 0, F_GOV, 0, F_CORRGE, 7)),
      OPT(6, 0, "Remove corrupted governors, except the most loyal ones",
          "Fire all governors of corruption 7 or higher whose loyalty is 7 or lower.",
          MOD(A_REMOVE, 0, F_GOV, 0, F_CORRGE, 7, F_LOYLE, 7))}},

    {AUDIENCETYPE_MANAGEMENT, 200, 200, ANY, "Seasonal review of Officers",
     "Should we review the loyalty and competence of imperial officers (all fleets)?", "", FX(0),
     {OPT(1, 1, "No, it's fine as it is.", NOEFFECT),
      OPT(2, 0, "Remove incompetent officers (competence 5 or lower)",
          "Fire all officers (except political officers) of competence 5 or lower.",
          MOD(A_REMOVE, 0, F_OFF, 0, F_COMPLE, 5)),
      OPT(3, 0, "Remove the most incompetent officers (competence 3 or lower)",
          "Fire all officers (except political officers) of competence 3 or lower.",
          MOD(A_REMOVE, 0, F_OFF, 0, F_COMPLE, 3)),
      OPT(4, 0, "Remove disloyal officers (loyalty 5 or lower)",
          "Fire all officers (except political officers) of loyalty 5 or lower.",
          MOD(A_REMOVE, 0, F_OFF, 0, F_LOYLE, 5)),
      OPT(5, 0, "Remove the most disloyal officers (loyalty 3 or lower)",
          "Fire all officers (except political officers) of loyalty 3 or lower.",
          MOD(A_REMOVE, 0, F_OFF, 0, F_LOYLE, 3))}},

    // Attempts on the Emperor: `number` 1 when the attempt succeeded.
    {AUDIENCETYPE_ASSASSINATION, 1, 1, 0, "Emperor was almost poisoned",
     "My liege! Your food tester was found dead! Someone tried to poison you!", "", FX(0),
     {OPT(1, 0, "Bloody traitors!", "Fire all courtiers of loyalty 4 or lower.",
          FX(AUDIENCEEFFECT_COURTIEROFLOYALTYXORLOWER_REMOVE, 4)),
      OPT(2, 0, "You all plot to kill me!", "Fire all courtiers of loyalty 6 or lower.",
          FX(AUDIENCEEFFECT_COURTIEROFLOYALTYXORLOWER_REMOVE, 6)),
      OPT(3, 1, "I'm not eating Proxyan's salad anymore...",
          "+30% immunity to 'Emperor was poisoned' event for the next 20 turns",
          FX(AUDIENCEEFFECT_EMPERORWASPOISONEDRESISTANCE, 20))}},

    {AUDIENCETYPE_ASSASSINATION, 2, 2, 1, "Bomb in the palace, archives destroyed",
     "Some madman planted an explosive in the palace, some archives were destroyed. Until the imperial clerks "
     "restore the documents the Empire will suffer a Stability penalty I'm afraid.",
     "Stability -1 for 10 turns.", FX(AUDIENCEEFFECT_PALACEBOMBED, 10),
     {OPT(1, 0, "...", NOEFFECT),
      OPT(2, 0, "Dispose of the internal affairs department.",
          "Fire all three courtiers of the Internal affairs department.",
          FX(AUDIENCEEFFECT_COURTIEROFDEPARTMENTX_REMOVE, 4))}},

    {AUDIENCETYPE_ASSASSINATION, 2, 2, 0, "Prevented bomb explosion in the palace",
     "My liege! We have stopped a madman from planting a bomb in the palace. No damage was inflicted.", "", FX(0),
     {OPT(1, 1, "You served me well, captain.", NOEFFECT)}},

    {AUDIENCETYPE_ASSASSINATION, 10, 10, 1, "Assassin succeeded",
     "An assassin got you my liege. No, you are not dead! Your superior genetic makeup makes you hard to kill, plus "
     "we have the best medical equipment in the palace. I'm sorry that we, palace guard, failed you...",
     "This event was triggered by 'Conspiracy to overthrow the Emperor' storyline.", FX(0),
     {CEventOption{1, OPTWHEN_IFAUX, 2, 5, 1, "Heal me now (5,000cr).", "Cost 5,000cr.",
                   {FX(AUDIENCEEFFECT_MONEY, -5000), FX(0), FX(0)}},
      CEventOption{1, OPTWHEN_UNLESSAUX, 2, 5, 1, "Heal me now (10,000cr).", "Cost 10,000cr.",
                   {FX(AUDIENCEEFFECT_MONEY, -10000), FX(0), FX(0)}},
      OPT(2, 0, "I will rest, I won't be attending the next official ceremony (prestige loss).", "Prestige -2.",
          FX(AUDIENCEEFFECT_PRESTIGE, -2))}},

    {AUDIENCETYPE_ASSASSINATION, 10, 10, 0, "Assassin caught",
     "An assassin was caught by your loyal and competent imperial palace guard.",
     "This event was triggered by 'Conspiracy to overthrow the Emperor' storyline.", FX(0),
     {OPT(1, 1, "You served me well, captain.", NOEFFECT)}},

    // Department events: good ones (100..102) and bad ones (200..202).
    {AUDIENCETYPE_DEPARTMENT1, 100, 102, ANY, "Officer's self improvement initiative",
     "Our officers came with an initiative to increase their competence. They are eager to serve the Empire better! "
     "What kind of training you endorse my liege?",
     "", FX(0),
     {OPT(1, 0, "Officer's course.", "Each officer (except political officers) has a 5% chance for Competence +1.",
          MOD(A_COMP, 1, F_CHANCE, 5, F_OFF, 0)),
      OPTIF(2, 1, 0, "Advanced officer's course (2,000cr).",
            "Each officer (except political officers) has a 15% chance for Competence +1.\nCost 2,000cr.",
            MOD(A_COMP, 1, F_CHANCE, 15, F_OFF, 0), FX(AUDIENCEEFFECT_MONEY, -2000)),
      OPTELSE(2, 1, 0, "Officer's competence tests (1,000cr).",
              "Fire all officers (except political officers) of competence 4 or lower.\nCost 1,000cr.",
              MOD(A_REMOVE, 0, F_OFF, 0, F_COMPLE, 4), FX(AUDIENCEEFFECT_MONEY, -1000)),
      OPTIF(3, 2, 0, "Loyalty of Admirals training.", "Each admiral has a 10% chance for Loyalty +2.",
            MOD(A_LOY, 2, F_CHANCE, 10, F_ADM, 0)),
      OPTELSE(3, 2, 0, "Loyalty of Vice Admirals training.", "Each vice admiral has a 10% chance for Loyalty +2.",
              MOD(A_LOY, 2, F_CHANCE, 10, F_VADM, 0))}},

    {AUDIENCETYPE_DEPARTMENT1, 200, 200, ANY, "Drunken officers on duty",
     "Some officers were found drunk during their duty. Due to their drunkeness some military equipment was damaged "
     "and need to be replaced (cost 2,000cr).",
     "Effect: Lost 2,000cr.", FX(AUDIENCEEFFECT_MONEY, -2000),
     {OPT(1, 1, "Cover it up.",
          "Each officer (except political officers) has a 5% chance for Loyalty +1 and a 10% chance for Competence "
          "-1.",
          MOD(A_LOY, 1, F_OFF, 0, F_CHANCE, 5), MOD(A_COMP, -1, F_OFF, 0, F_CHANCE, 10)),
      OPT(2, 0, "Bring it up.",
          "Each officer (except political officers) has a 15% chance for Loyalty -2.\nFire all officers of "
          "competence 3 or lower.",
          MOD(A_LOY, -2, F_OFF, 0, F_CHANCE, 15), MOD(A_REMOVE, 0, F_OFF, 0, F_COMPLE, 3))}},

    {AUDIENCETYPE_DEPARTMENT1, 201, 202, ANY, "Missing military equipment",
     "Some Vice Admirals were found outright selling military equipment, most likely to rebels. Unfortunately those "
     "individuals are quite popular among the officers.",
     "", FX(0),
     {OPT(1, 1, "Do nothing.", "Rebel power +10.", FX(AUDIENCEEFFECT_REBELPOWER, 10)),
      OPT(2, 0, "Make it public.",
          "Rebel power -2.\nEach officer (except political officers) has a 5% chance for Loyalty -2.",
          FX(AUDIENCEEFFECT_REBELPOWER, -2), MOD(A_LOY, -2, F_OFF, 0, F_CHANCE, 5)),
      OPT(3, 0, "Demote all Vice Admirals.",
          "Fire all vice admirals.\nEach officer (except political officers) has a 10% chance for Loyalty -1.",
          MOD(A_REMOVE, 0, F_VADM, 0), MOD(A_LOY, -1, F_OFF, 0, F_CHANCE, 10))}},

    {AUDIENCETYPE_DEPARTMENT2, 100, 102, ANY, "Spare funds",
     "Due to excellent bookkeeping of the treasury department clerks we found additional funds. How should we spend "
     "those?",
     "", FX(0),
     {OPTIF(1, 1, 0, "Imperial projects.", "Imperial project points +25.", FX(AUDIENCEEFFECT_PROJECTPOINTS, 25)),
      OPTELSE(1, 1, 0, "Scientific research.", "Gain +100 research points in a random field of science.",
              FX(AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD, 100)),
      OPTIF(2, 2, 0, "Anti dissidents propaganda.", "Rebel readiness -3%.\nRebel power -6.",
            FX(AUDIENCEEFFECT_REBELREADINESS, -3), FX(AUDIENCEEFFECT_REBELPOWER, -6)),
      OPTELSE(2, 2, 0, "Influence minor races.", "Gain 10 influence over all minor races.",
              FX(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMINORRACES, 10)),
      OPTIF(3, 3, 0, "Governors retirement fund.", "Each governor has a 25% chance for Corruption -1.",
            MOD(A_CORR, -1, F_GOV, 0, F_CHANCE, 25)),
      OPTELSE(3, 3, 0, "Distribute among courtiers.", "Each courtier has a 15% chance for Corruption -1.",
              MOD(A_CORR, -1, F_COURT, 0, F_CHANCE, 15)),
      OPTIF(5, 5, 0, "Just add the cash to the treasury (+3,000cr).", "Gain 3,000cr.",
            FX(AUDIENCEEFFECT_MONEY, 3000)),
      OPTELSE(5, 5, 0, "Just add the cash to the treasury (+7,000cr).", "Gain 7,000cr.",
              FX(AUDIENCEEFFECT_MONEY, 7000))}},

    {AUDIENCETYPE_DEPARTMENT2, 200, 202, ANY, "Poor accounting",
     "Due to incompetence of some people in the Treasury department our imperial accounting system allows creative "
     "accounting. The creativeness of the accounting means the money goes to governors' pockets.",
     "Effect: Lost 2,000cr.", FX(AUDIENCEEFFECT_MONEY, -2000),
     {OPT(1, 1, "It's sad.", "Each governor has a 5% chance for Corruption +2.",
          MOD(A_CORR, 2, F_GOV, 0, F_CHANCE, 5)),
      OPT(2, 0, "Fix it quickly (3,000cr).", "Each governor has a 5% chance for Loyalty -1.\nCost 3,000cr.",
          MOD(A_LOY, -1, F_GOV, 0, F_CHANCE, 5), FX(AUDIENCEEFFECT_MONEY, -3000)),
      OPT(3, 0, "Fix it properly (5,000cr).", "Cost 5,000cr.", FX(AUDIENCEEFFECT_MONEY, -5000))}},

    {AUDIENCETYPE_DEPARTMENT3, 100, 102, ANY, "Corrupted governors on trial",
     "My liege, we discovered that several governors were transfering planetary funds to their personal pockets, "
     "how should we treat them?",
     "", FX(0),
     {OPT(1, 0, "They shall be replaced.", "Fire all governors of corruption 8 or higher.",
          MOD(A_REMOVE, 0, F_GOV, 0, F_CORRGE, 8)),
      OPTIF(2, 1, 0, "Let's make an example we do not tolerate corruption.",
            "Fire all governors of corruption 6 or higher.", MOD(A_REMOVE, 0, F_GOV, 0, F_CORRGE, 6)),
      OPTELSE(2, 1, 0, "Replace them and extend the trial to the court.",
              "Fire all governors of corruption 8 or higher.\nEach courtier of corruption 8 or higher has a 50% "
              "chance to be fired.\nEach courtier has a 5% chance for Loyalty -1.",
              MOD(A_REMOVE, 0, F_GOV, 0, F_CORRGE, 8), MOD(A_REMOVE, 0, F_COURT, 0, F_CORRGE, 8, F_CHANCE, 50),
              MOD(A_LOY, -1, F_COURT, 0, F_CHANCE, 5)),
      OPTIF(3, 2, 0, "They shall pay a fine (+3,000cr).", "Gain 3,000cr.", FX(AUDIENCEEFFECT_MONEY, 3000)),
      OPTELSE(3, 2, 0, "They shall pay a high fine (+6,000cr).", "Gain 6,000cr.", FX(AUDIENCEEFFECT_MONEY, 6000)),
      OPT(4, 0, "I will be merciful.",
          "Each governor has a 20% chance for Loyalty +1 and a 5% chance for Corruption +2.",
          MOD(A_LOY, 1, F_GOV, 0, F_CHANCE, 20), MOD(A_CORR, 2, F_GOV, 0, F_CHANCE, 5)),
      OPTIF(5, 3, 0, "I will be merciful, but only to the loyal ones.",
            "Fire all governors of corruption 8 or higher whose loyalty is below 8.",
            MOD(A_REMOVE, 0, F_GOV, 0, F_CORRGE, 8, F_LOYBELOW, 8))}},

    {AUDIENCETYPE_DEPARTMENT3, 200, 202, ANY, "Injustice",
     "We got reports that some judges are incompetent and carry out arbitrary and unjust verdicts.", "", FX(0),
     {OPT(1, 1, "Can't be helped.", "Rebel readiness +2%.", FX(AUDIENCEEFFECT_REBELREADINESS, 2)),
      OPTIF(2, 1, 0, "Outrageous, let the military investigate this.",
            "Each governor has a 20% chance for Loyalty -1.\nEach officer (except political officers) has a 5% "
            "chance for Loyalty +1.\nFire all three courtiers of the Justice department.",
            MOD(A_LOY, -1, F_GOV, 0, F_CHANCE, 20), MOD(A_LOY, 1, F_OFF, 0, F_CHANCE, 5),
            FX(AUDIENCEEFFECT_COURTIEROFDEPARTMENTX_REMOVE, 3)),
      OPTELSE(2, 1, 0, "Outrageous, the court has failed me.",
              "Each courtier has a 10% chance for Loyalty -1.\nFire all three courtiers of the Justice department.",
              MOD(A_LOY, -1, F_COURT, 0, F_CHANCE, 10), FX(AUDIENCEEFFECT_COURTIEROFDEPARTMENTX_REMOVE, 3)),
      OPTIF(5, 2, 0, "Compensate the unjustly punished (3,000cr).", "Cost 3,000cr.",
            FX(AUDIENCEEFFECT_MONEY, -3000)),
      OPTELSE(5, 2, 0, "Compensate the unjustly punished (8,000cr).", "Cost 8,000cr.",
              FX(AUDIENCEEFFECT_MONEY, -8000))}},

    {AUDIENCETYPE_DEPARTMENT4, 100, 102, ANY, "Dissident organization detected",
     "Our agents from the brave Internal Affairs department found out a dissidents organization. Those shady "
     "personas make talk that might undermine the Empire itself! How should we deal with them?",
     "", FX(0),
     {OPT(1, 0, "Arrest and prosecute.", "Rebel readiness -3%.\nRebel power -3.",
          FX(AUDIENCEEFFECT_REBELREADINESS, -3), FX(AUDIENCEEFFECT_REBELPOWER, -3)),
      OPTIF(2, 2, 0, "Fine the leaders (+2,000cr).", "Gain 2,000cr.", FX(AUDIENCEEFFECT_MONEY, 2000)),
      OPTELSE(2, 2, 0, "Fine the leaders (+4,000cr).", "Gain 4,000cr.", FX(AUDIENCEEFFECT_MONEY, 4000)),
      OPTIF(3, 3, 0, "Shouldn't you focus on protecting me instead?",
            "+30% immunity to 'Emperor was poisoned' event for the next 30 turns",
            FX(AUDIENCEEFFECT_EMPERORWASPOISONEDRESISTANCE, 30)),
      OPTELSE(3, 3, 0, "I think it actually has its source in the court...",
              "Each courtier has a 2% chance for Loyalty +1.\nFire all courtiers of loyalty 2 or lower.",
              MOD(A_LOY, 1, F_COURT, 0, F_CHANCE, 2), MOD(A_REMOVE, 0, F_COURT, 0, F_LOYLE, 2)),
      CEventOption{4,
                   OPTWHEN_IFAUXANDCONSPIRACY,
                   4,
                   0,
                   0,
                   "Shouldn't you focus on uncovering some conspiracy or something?",
                   "+15 progress to \"Conspiracy to Overthrow The Emperor\" storyline.",
                   {FX(AUDIENCEEFFECT_STORYLINEPROGRESS, 2, 15), FX(0), FX(0)}}}},

    {AUDIENCETYPE_DEPARTMENT4, 200, 202, ANY, "Officers discuss politics",
     "We have heard that the military personnel is talking a bit too much about politics and generally how the "
     "Empire should be run. It should not be this way my liege, it should not!",
     "", FX(0),
     {OPT(1, 0, "Let them do it.", "Rebel readiness +2%.", FX(AUDIENCEEFFECT_REBELREADINESS, 2)),
      OPT(2, 1, "Demand them to stop.", "Each officer (except political officers) has a 5% chance for Loyalty -1.",
          MOD(A_LOY, -1, F_OFF, 0, F_CHANCE, 5))}},

    {AUDIENCETYPE_DEPARTMENT5, 100, 102, ANY, "Alien reporter",
     "A very polite alien reporter asked what your majesty think about various races in our galaxy. This will be "
     "published in the whole galaxy.",
     "", FX(0),
     {OPT(1, 0, "I'm proud to be of a Terran race.", "Prestige +1.", FX(AUDIENCEEFFECT_PRESTIGE, 1)),
      OPTIF(2, 1, 0, "I'm proud to be of a Terran race, but those rebels bring shame to us...",
            "Rebel readiness -1%.\nRebel power -1.", FX(AUDIENCEEFFECT_REBELREADINESS, -1),
            FX(AUDIENCEEFFECT_REBELPOWER, -1)),
      OPTELSE(2, 1, 0, "I think all civilized races should share the scientific research.",
              "Gain +100 research points in a random field of science.",
              FX(AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD, 100)),
      OPT(3, 0, "We all can be friends, except the Hive of course.",
          "Relations +10% with all major and minor races till end of era.",
          FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMAJORRACES, 10), FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMINORRACES, 10)),
      OPTIF(4, 3, 0, "I think even minor races should be allowed to live.",
            "Relations +30% with all minor races till end of era.",
            FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMINORRACES, 30)),
      OPTELSE(4, 3, 0, "I think we should help the backward races.", "Gain 10 influence over all minor races.",
              FX(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_ALLMINORRACES, 10)),
      OPTIF(5, 4, 0, "You know what? I will conquer you all you filthy aliens.",
            "Prestige +2.\nRelations -200% with all major and minor races till end of era.",
            FX(AUDIENCEEFFECT_PRESTIGE, 2), FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMAJORRACES, -200),
            FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMINORRACES, -200)),
      OPTIF(6, 5, 0, "Our military is the most superior in the entire galaxy.",
            "Rebel power -4.\nEach officer (except political officers) has a 50% chance for Loyalty +1.",
            FX(AUDIENCEEFFECT_REBELPOWER, -4), MOD(A_LOY, 1, F_OFF, 0, F_CHANCE, 50))}},

    {AUDIENCETYPE_DEPARTMENT5, 200, 202, ANY, "Ambassador's long tongue",
     "Due to a long tongue of one of our ambassadors we are forced to make it clear what we think about other "
     "humanoid races.",
     "", FX(0),
     {OPT(1, 0, "Aliens are equal to us.", "Prestige -1.\nRebel readiness +4%.", FX(AUDIENCEEFFECT_PRESTIGE, -1),
          FX(AUDIENCEEFFECT_REBELREADINESS, 4)),
      OPT(2, 1, "Aliens are inferior to us.", "Relations -20% with all major and minor races till end of era.",
          FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMAJORRACES, -20),
          FX(AUDIENCEEFFECT_RELATIONS_EMPIRE_ALLMINORRACES, -20)),
      OPTIF(3, 1, 0, "The Foreign Affairs department is inferior...",
            "Prestige -1.\nFire all three courtiers of the Foreign affairs department.",
            FX(AUDIENCEEFFECT_PRESTIGE, -1), FX(AUDIENCEEFFECT_COURTIEROFDEPARTMENTX_REMOVE, 5)),
      OPTIF(4, 2, 0, "It's a boring topic, let's make a Xenocultural festival (5,000cr).", "Cost 5,000cr.",
            FX(AUDIENCEEFFECT_MONEY, -5000)),
      OPTELSE(4, 2, 0, "Let's fund a Xenoculture institute to discuss this (12,000cr).", "Cost 12,000cr.",
              FX(AUDIENCEEFFECT_MONEY, -12000))}},
};
// clang-format on

const char* const TIPS[7] = {
    nullptr,
    "If an Imperial planet is constantly under attack consider investing in a \"Subsidy defense\" for that planet. "
    "This will greatly boost the maximum number of planetary installations and garrison troops. Also those will "
    "reinforce at a doubled rate! Note that all subsidies expire at the end of era.",
    "If you have incompetent courtiers that you want to keep for political or other reasons (faction affiliation, "
    "high loyalty, low corruption) move them to the Protocol department since competence in that department is "
    "irrelevant.",
    "When factions are unbalanced (it's perfect when all of them have 20% influence) it might cause a Stability "
    "drop which increases rebel points generation and can have other negative effects.",
    "Do you have a lot of spare cash? Don't forget you can spend credits on additional budget items "
    "(Finances/Budget).",
    "Try to secure as many planets as possible before an era ends since at the end of era the owner of a planet gets "
    "extra claims to it and all other races lose half of claims to all planets they do not control upon era end.",
    "Claims to planets determine how other civilized races perceive your right to rule that planet. If for example "
    "you control a planet they have higher claims to than you they see you as higher threat and are more likely to "
    "attack. Non civilized races ignore claims.",
};

// Maps aux index 1..5 to the record's aux fields. Any other index reads as 0, so a row whose aux
// is 0 compares 0 with its `above`.
int auxValue(const CAudience& aud, int k) {
    switch (k) {
    case 1: return aud.aux1;
    case 2: return aud.aux2;
    case 3: return aud.aux3;
    case 4: return aud.aux4;
    case 5: return aud.aux5;
    default: return 0;
    }
}

// True while storyline 2 exists and its stage is 998 or lower.
bool conspiracyGoesOn() { return Storyline.size() > 2 && Storyline[2].stage <= 998; }

// Adds an option and then its tooltip, the same order audienceAnnounceOptions keeps for table
// rows.
void option(int id, const std::string& label, int isdefault, const std::string& tooltip) {
    audienceAddOption(id, label.c_str(), isdefault);
    audienceOptionTooltip(tooltip.c_str());
}

// An effect of the option announced last, with the two trailing parameters 0.
void effect(int e, int p1 = 0, int p2 = 0, int p3 = 0) { audienceOptionEffect(e, p1, p2, p3, 0, 0); }

const char* ownerName(int o) { return (o >= 1 && o < OWNER_NUM) ? Owner[o].name : "???"; }
bool validRace(int o) { return o >= 1 && o < OWNER_NUM; }

// Candidate races for the era decisions: not the player, flagged major, active, with a non-zero
// status.
bool isMajorRace(int o) { return o != PLAYEROWNERID && Owner[o].major && Owner[o].isactive && Owner[o].status; }

// ---- events announced in code ----

void defineVisit(const CAudience& aud) {
    // An id that personnelIsValidId rejects falls back to record 0. The visit still builds from
    // that record rather than indexing out of range.
    const int id = aud.officialid;
    const CPersonnel& p = Personnel[personnelIsValidId(id) ? id : 0];
    if (p.office == OFFICE_ADMIRAL) {
        // Fleet 0 stands for none. The texts then show 0 and an empty name, and the averages 0.
        const int f = fleetIsValidId(p.fleet) ? p.fleet : 0;
        const CFleet* fl = f ? &Fleet[f] : nullptr;
        audienceHeadline("Admiral visiting");
        // The mean of the high and low officer averages: 6 and 4 give 5.
        const float comp = fl ? (fl->avghighofficercompetence + fl->avglowofficercompetence) / 2 : 0.0f;
        const float loy = fl ? (fl->avghighofficerloyalty + fl->avglowofficerloyalty) / 2 : 0.0f;
        audienceText(
            strFormat("Admiral %s %s leading fleet #%d \"%s\" reporting. My fleet is made of %d squadrons and the "
                      "total tonnage of ships is %dkt out of planned %dkt. Average officer's competence is %g, "
                      "average officer's loyalty is %g. ",
                      p.firstname, p.lastname, f, fl ? fl->name : "", fl ? fl->numsquadron : 0, fl ? fl->tonnage : 0,
                      fl ? fl->projectedtonnage : 0, comp, loy));
        option(1, "I'm pleased with your performance, you serve the Empire well.", 1,
               "The admiral has a 5% chance for Loyalty +1.");
        effect(AUDIENCEEFFECT_THISOFFICIAL_LOYALTYCHANGECHANCE, 5, 1);
        // Option 2 toggles the political officer. It installs one on a fleet without one.
        // Otherwise it removes the present one, and that branch is also taken when there is no
        // fleet.
        if (fl && !fl->haspoliticalofficer) {
            option(2, "Install a political officer to assure loyalty.", 0,
                   "A political officer will be assigned to the fleet.");
            effect(AUDIENCEEFFECT_FLEET_SETPOLITICALOFFICER, f, 1);
        } else {
            option(2, "Remove the political officer from the fleet.", 0,
                   "The political officer of the fleet will be dismissed.");
            effect(AUDIENCEEFFECT_FLEET_SETPOLITICALOFFICER, f, 0);
        }
        // The loyalty chance grows by 5 for each admiral fired this era: with 2 fired it is (2 +
        // 1) * 5 = 15%.
        const int c = (Game.numadmiralfiredthisera + 1) * 5;
        option(3, "You have failed me.", 0,
               strFormat("This Admiral will be fired next turn.\nAll officers (except political officers) have a %d%% "
                         "chance for Loyalty -1.\n\nThe chance depends on how many admirals were fired this era (%d "
                         "admirals were fired this era).",
                         c, Game.numadmiralfiredthisera));
        // The removal raises the fired counter only at resolution. The chance shown and recorded
        // stays the one computed now.
        effect(AUDIENCEEFFECT_THISADMIRAL_REMOVEANDINCREASEFIREDMARKER);
        // A loyalty -1 action, with a chance filter of c tested before the any-regular-officer
        // filter.
        audienceOptionEffectModifyOfficials(A_LOY, -1, F_CHANCE, c, F_OFF, 0, 0, 0, 0, 0, 0, 0);
    } else if (p.office == OFFICE_GOVERNOR) {
        // A planet index outside 0..PLANET_MAX falls back to planet 0.
        const int pl = (p.planet >= 0 && p.planet <= PLANET_MAX) ? p.planet : 0;
        audienceHeadline("Governor visiting");
        std::string text = strFormat("I'm %s %s the governor of %s. ", p.firstname, p.lastname, Planet[pl].name);
        // Security is shown as the complement of rebel support: 30 support reads as 70%.
        if (Planet[pl].owner == PLAYEROWNERID)
            text += strFormat("I report that the planet's loyalty is %d%% and the security rating is %d%%. ",
                              Planet[pl].loyalty, 100 - Planet[pl].rebelsupport);
        else
            text += "The planet I was assigned to govern is not under imperial control right now, therefore I'm an "
                    "governor in exile, I will resume my duties once the imperial fleet & army retake the planet. ";
        audienceText(text);
        option(1, "Very well...", 1, "The governor has a 5% chance for Loyalty +1.");
        effect(AUDIENCEEFFECT_THISOFFICIAL_LOYALTYCHANGECHANCE, 5, 1);
        // The warning is offered only to governors of corruption 7 or higher.
        if (p.corruption > 6) {
            option(2, "I will be looking closely so don't try to steal any funds.", 0,
                   "The governor has a 25% chance for Loyalty -1 and a 25% chance for Corruption -1.");
            effect(AUDIENCEEFFECT_THISOFFICIAL_LOYALTYCHANGECHANCE, 25, -1);
            effect(AUDIENCEEFFECT_THISOFFICIAL_CORRUPTIONCHANGECHANCE, 25, -1);
        }
        // Only the label depends on competence; both labels fire the governor.
        option(3, p.competence > 4 ? "Your office is revoked." : "Your incompetence is staggering. Begone!", 0,
               "This imperial official will be fired next turn.");
        effect(AUDIENCEEFFECT_THISOFFICIAL_REMOVE);
    } else {
        audienceHeadline("Imperial official visiting");
        audienceText("I just wanted to brag to my friends I was graced with your presence my emperor.");
        option(1, "Very well...", 1, "The official has a 5% chance for Loyalty +1.");
        effect(AUDIENCEEFFECT_THISOFFICIAL_LOYALTYCHANGECHANCE, 5, 1);
    }
}

// Faction holding court rank k (1 the most influential).
int factionOfRank(int k) {
    // Scans the five faction ids for the one holding rank k, 1 being the most influential.
    for (int f = 1; f <= 5; f++)
        if (Game.factionrank[f] == k) return f;
    return k; // an empty court ranks the factions in id order
}

void defineCourtEvent(const CAudience& aud) {
    // fr[1..5] holds the faction at each rank; fr[0] is unused.
    int fr[6];
    for (int k = 1; k <= 5; k++) fr[k] = factionOfRank(k);
    switch (aud.subtype) {
    case 100:
        audienceHeadline("Two factions");
        audienceText("The two most influential court factions have a dispute on some trivial matter. It's something "
                     "totally unimportant but they still argue on this. You need to make a stance.");
        // Supporting one of the two leading factions costs the other. With chance 100, every
        // courtier of the losing faction loses the loyalty.
        option(1, strFormat("Support %s faction", courtGetFactionName(fr[1])), 0,
               strFormat("All courtiers of the %s faction lose 1 Loyalty.", courtGetFactionName(fr[2])));
        effect(AUDIENCEEFFECT_FACTIONLOYALTYCHANGECHANCE, fr[2], 100, -1);
        option(2, strFormat("Support %s faction", courtGetFactionName(fr[2])), 0,
               strFormat("All courtiers of the %s faction lose 1 Loyalty.", courtGetFactionName(fr[1])));
        effect(AUDIENCEEFFECT_FACTIONLOYALTYCHANGECHANCE, fr[1], 100, -1);
        // The default answer carries two effects, 200cr and 1 prestige.
        option(3, "I refuse to deal with such nonsense.", 1, "Prestige -1\nCost 200cr");
        effect(AUDIENCEEFFECT_MONEY, -200);
        effect(AUDIENCEEFFECT_PRESTIGE, -1);
        break;
    case 101: {
        // For this subtype the record's number is the faction id.
        const int f = aud.number;
        const char* name = courtGetFactionName(f);
        audienceHeadline("Faction is stealing funds");
        audienceText(strFormat("Prominent persona from the %s faction was found stealing funds.", name));
        option(1, "Punish", 1, strFormat("All courtiers of the %s faction lose 1 Loyalty.", name));
        effect(AUDIENCEEFFECT_FACTIONLOYALTYCHANGECHANCE, f, 100, -1);
        option(2, "Cover it up (200cr)", 0, "Cost 200cr.\nEach courtier has a 10% chance for Corruption +1.");
        effect(AUDIENCEEFFECT_MONEY, -200);
        effect(AUDIENCEEFFECT_COURTIER_CORRUPTIONCHANGECHANCE, 10, 1);
        option(
            3, strFormat("Order a financial audit of %s faction", name), 0,
            strFormat("Fire all courtiers of the %s faction of corruption 7 or higher.\nAll courtiers of the faction "
                      "lose 2 Loyalty.\nEach courtier has a 5%% chance for Corruption -1.",
                      name));
        // The corrupt members are fired first. The loyalty loss then falls on the members who
        // remain, and the corruption roll on every courtier.
        effect(AUDIENCEEFFECT_FACTIONFIRECORRUPTED, f, 7);
        effect(AUDIENCEEFFECT_FACTIONLOYALTYCHANGECHANCE, f, 100, -2);
        effect(AUDIENCEEFFECT_COURTIER_CORRUPTIONCHANGECHANCE, 5, -1);
        break;
    }
    case 103:
        audienceHeadline("Wisdom of the Emperor");
        audienceText("Which court faction should benefit from your wisdom?");
        for (int i = 1; i <= 5; i++) {
            // fr[6 - i] lists from the least influential faction, rank 5, to the most influential.
            // The first option, rank 5, is the default.
            const int f = fr[6 - i];
            option(i, strFormat("%s faction", courtGetFactionName(f)), i == 1,
                   "Each courtier of the faction has a 25% chance for Competence +1 and a 25% chance for Loyalty +1.");
            effect(AUDIENCEEFFECT_FACTIONCOMPETENCECHANGECHANCE, f, 25, 1);
            effect(AUDIENCEEFFECT_FACTIONLOYALTYCHANGECHANCE, f, 25, 1);
        }
        break;
    default: break;
    }
}

// Offers projects that are available and not yet approved, at most 8, with option ids 1..8. They
// are ordered by Game.projectorder; the stable sort keeps ties in id order. With no such project
// the event has no options.
void defineProject() {
    audienceHeadline("Initiate imperial project");
    audienceText("Which grand imperial project should we go for?");
    std::vector<int> list;
    // Project 0 is never offered.
    for (int p = 1; p <= PROJECT_MAX; p++)
        if (ProjectKind[p].status && !Game.project[p]) list.push_back(p);
    std::stable_sort(list.begin(), list.end(),
                     [](int a, int b) { return Game.projectorder[a] < Game.projectorder[b]; });
    for (size_t i = 0; i < list.size() && i < 8; i++) {
        const CProjectKind& k = ProjectKind[list[i]];
        option((int)i + 1, k.name, 0,
               strFormat("%s\nPrestige +10 (each imperial project grants a one time prestige bonus).", k.desc.c_str()));
        effect(AUDIENCEEFFECT_APPROVEPROJECT, list[i]);
    }
}

void defineContract(const CAudience& aud) {
    const int k = aud.number;
    // A contract number outside 0..CONTRACT_MAX defines no headline, text or options.
    if (k < 0 || k > CONTRACT_MAX) return;
    const CContractKind& c = ContractKind[k];
    audienceHeadline("Contract proposal");
    audienceText(strFormat("Our company offers a '%s' contract (%s). It will surely benefit the Empire.",
                           c.name.c_str(), c.desc.c_str()));
    option(1, "You won't get any credits from the imperial treasury you greedy capitalist!", 0, "No effect");
    const char* tip = "The contract will be signed. It will expire at the end of era.";
    // Two price plans. 1000cr up front and 10cr a turn costs 1000 + 10 * 30 = 1300cr over 30
    // turns. 700cr and 20cr a turn costs 700 + 20 * 30 = 1300cr over the same 30 turns. The first
    // plan is cheaper for any longer run.
    option(2, strFormat("Signed (one time %dcr then %dcr per turn)", 1000, 10), 0, tip);
    effect(AUDIENCEEFFECT_MONEY, -1000);
    effect(AUDIENCEEFFECT_SIGNCONTRACT, k, 10);
    option(3, strFormat("Signed (one time %dcr then %dcr per turn)", 700, 20), 0, tip);
    effect(AUDIENCEEFFECT_MONEY, -700);
    effect(AUDIENCEEFFECT_SIGNCONTRACT, k, 20);
    audienceNote("All contracts expire at the end of era.");
}

void defineEraDecision(const CAudience& aud) {
    const COwner& me = Owner[PLAYEROWNERID];
    switch (aud.subtype) {
    case 1: {
        audienceHeadline("Diplomatic focus");
        audienceText("On which major power should we focus our diplomatic efforts?");
        // Option 1 takes prestige instead of a friend. The races therefore get ids 2..5: at most
        // four, taken in owner order.
        option(1, "We don't need it (gain prestige instead).", 0, "Prestige +5.");
        effect(AUDIENCEEFFECT_PRESTIGE, 5);
        int id = 2;
        for (int o = 1; o < OWNER_NUM && id <= 5; o++) {
            if (!isMajorRace(o)) continue;
            option(id++, Owner[o].name, 0, "+50% relations\nYou can have only one diplomatic focus at a time.");
            effect(AUDIENCEEFFECT_CHOOSEPRIMARYFRIEND, o);
        }
        break;
    }
    case 2: {
        audienceHeadline("Military focus");
        audienceText("My Emperor, on which major race should your grand military focus? We will adjust the training "
                     "& military doctrine in order to defeat them (+10% damage vs ships of that race).");
        int id = 1;
        // Up to six races, ids 1..6, in owner order.
        for (int o = 1; o < OWNER_NUM && id <= 6; o++) {
            if (!isMajorRace(o)) continue;
            option(id++, Owner[o].name, 0,
                   strFormat("+%d%% damage vs ships of that race (the previous doctrine will be discarded)",
                             Gamerules.primaryenemybonus));
            effect(AUDIENCEEFFECT_CHOOSEPRIMARYENEMY, o);
        }
        break;
    }
    case 4: {
        audienceHeadline("Strategic weapons production");
        audienceText(
            strFormat("High command humbly asks for your directions regarding production of strategic weapons. At "
                      "the moment we have %d nuclear bombs, %d chemical bombs in our storage.",
                      me.strategicweapon[0], me.strategicweapon[1]));
        // Each option adds to the per-era base. With a base of 2 nukes and 1 chemical the three
        // options give +3/+2, +4/+4 and +5/+5.
        const int n = me.strategicweaponperera[0], c = me.strategicweaponperera[1];
        option(1, strFormat("+%d Nuke, +%d Chemical.", n + 1, c + 1), 1, "No cost.");
        effect(AUDIENCEEFFECT_STRATEGICWEAPON, 0, n + 1);
        effect(AUDIENCEEFFECT_STRATEGICWEAPON, 1, c + 1);
        effect(AUDIENCEEFFECT_MONEY, 0);
        option(2, strFormat("+%d Nuke, +%d Chemical (%scr).", n + 2, c + 3, my_number_format(2000)), 0,
               "Cost 2,000cr.");
        effect(AUDIENCEEFFECT_STRATEGICWEAPON, 0, n + 2);
        effect(AUDIENCEEFFECT_STRATEGICWEAPON, 1, c + 3);
        effect(AUDIENCEEFFECT_MONEY, -2000);
        option(3, strFormat("+%d Nuke, +%d Chemical (%scr).", n + 3, c + 4, my_number_format(10000)), 0,
               "Cost 10,000cr.");
        effect(AUDIENCEEFFECT_STRATEGICWEAPON, 0, n + 3);
        effect(AUDIENCEEFFECT_STRATEGICWEAPON, 1, c + 4);
        effect(AUDIENCEEFFECT_MONEY, -10000);
        audienceNote("Strategic weapons can be used vs planets inhabited by uncivilized races only. We are not "
                     "barbarians to use those vs other humanoids!");
        break;
    }
    default: break;
    }
}

void defineDiplomacy(const CAudience& aud) {
    // The record's number is the race. A number that is not an owner in use defines nothing.
    const int r = aud.number;
    if (!validRace(r)) return;
    if (aud.subtype == 250) {
        // The truce cancel is unconditional, so it runs whatever is answered. Unconditional
        // effects run before options, so option 3 can then sign a new truce in the same
        // resolution.
        audienceAddEffect(AUDIENCEEFFECT_DIPLOMACY_SETTRUCE_THISRACE, r, 0, 0, 0, 0);
        audienceHeadline("Alien Envoy");
        audienceText(strFormat("This filthy envoy from %s says they are canceling the truce!", ownerName(r)));
        option(1, "Very well, they should be prepared to be crushed then.", 1, NOEFFECT);
        option(2, "Let's fire the Head of Foreign Affairs.", 0, "The head of the Foreign affairs department is fired.");
        // Removes the rank-1 seat of department 5, which the tooltip calls the head of Foreign
        // affairs.
        effect(AUDIENCEEFFECT_COURTIEROFRANKXANDDEPARTMENTY_REMOVE, 1, 5);
        // Influence is checked when the event is defined; the 50 is paid at resolution.
        if (Owner[r].diplomaticinfluence >= 50) {
            option(3, "Let's just make a new truce then (50 influence).", 0, "A new truce is signed.\nInfluence -50.");
            effect(AUDIENCEEFFECT_DIPLOMACY_SETTRUCE_THISRACE, r, 1);
            effect(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE, r, -50);
        }
        return;
    }
    if (aud.subtype != 100) return;
    audienceHeadline("Diplomatic opportunity");
    audienceText(
        strFormat("One of our Ambassadors made a great impression during a banquet in the %s. How do we use this "
                  "opportunity?",
                  ownerName(r)));
    // The options offered are the ids named in aux1..aux3, listed in id order 1..8. So at most
    // three appear, and an id named twice appears once.
    for (int id = 1; id <= 8; id++) {
        if (id != aud.aux1 && id != aud.aux2 && id != aud.aux3) continue;
        switch (id) {
        case 1:
            option(1, "Increase diplomatic influence.", 0, "Influence +10.");
            effect(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE, r, 10);
            break;
        case 2:
            option(2, "Improve relations.", 0, "Relations +20%.");
            effect(AUDIENCEEFFECT_RELATIONSCHANGECHANCE_EMPIRE_THISRACE, r, 100, 20);
            break;
        case 3:
            option(3, "Improve relations (1,000cr).", 0, "Relations +30%.\nCost 1,000cr.");
            effect(AUDIENCEEFFECT_RELATIONSCHANGECHANCE_EMPIRE_THISRACE, r, 100, 30);
            effect(AUDIENCEEFFECT_MONEY, -1000);
            break;
        case 4:
            option(4, "Praise the ambassador.", 0, "Each courtier has a 3% chance for Loyalty +2.");
            effect(AUDIENCEEFFECT_COURTIER_LOYALTYCHANGECHANCE, 3, 2);
            break;
        case 5:
            option(5, "Let everyone know how great the Empire is.", 0, "Prestige +2.");
            effect(AUDIENCEEFFECT_PRESTIGE, 2);
            break;
        case 6:
            option(6, "Send the Head of Foreign Affairs as a permanent Consul for even better results.", 0,
                   "The head of the Foreign affairs department leaves the court.\nRelations +10%.");
            effect(AUDIENCEEFFECT_COURTIEROFRANKXANDDEPARTMENTY_REMOVE, 1, 5);
            effect(AUDIENCEEFFECT_RELATIONSCHANGECHANCE_EMPIRE_THISRACE, r, 100, 10);
            break;
        case 7:
            // The truce option is withheld when the race's own row already shows a truce with the
            // player.
            if (Diplomacy[r][PLAYEROWNERID].truce) break;
            option(7, "Use this opportunity to make a truce (5,000cr).", 0, "A truce is signed.\nCost 5,000cr.");
            effect(AUDIENCEEFFECT_DIPLOMACY_SETTRUCE_THISRACE, r, 1);
            effect(AUDIENCEEFFECT_MONEY, -5000);
            break;
        case 8:
            option(8, "Ask to share some scientific research.", 0,
                   "Gain +100 research points in a random field of science.");
            effect(AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD, 100);
            break;
        }
    }
}

void defineEspionage(const CAudience& aud) {
    const int r = aud.number;
    if (!validRace(r) || aud.subtype != 300) return;
    audienceHeadline("Espionage opportunity");
    audienceText(
        strFormat("We got access to a high ranking official of %s who made some serious debts playing space poker. "
                  "If we help him out he can push some strings for us.",
                  ownerName(r)));
    // `kind` is the espionage effect slot each option sets. An option whose effect is already
    // active on the race is left out, and the other ids keep their numbers.
    static const struct {
        int id, kind;
        const char* label;
        const char* tooltip;
    } SPY[4] = {
        {1, 2, "Bribe a politician to improve relations with Empire (80cr)",
         "Relations with Empire +20% till end of era.\nCost 80cr."},
        {2, 1, "Gain access to satellite network (80cr)",
         "Recon on all planets of that race.\nCost 80cr.\n\nExpires at the end of era."},
        {3, 3, "Gain access to hull structure plans (80cr)",
         "+20% damage vs ships of that race.\nCost 80cr.\n\nExpires at the end of era."},
        {4, 4, "Plant a computer virus in the defensive installations system (80cr)",
         "Half of planetary defensive installations of that race do not fire during combat (vs any target).\nCost "
         "80cr.\n\nExpires at the end of era."},
    };
    for (const auto& s : SPY) {
        if (Owner[r].espionageeffect[s.kind]) continue;
        option(s.id, s.label, 0, s.tooltip);
        effect(AUDIENCEEFFECT_ESPIONAGEEFFECT, r, s.kind);
        effect(AUDIENCEEFFECT_MONEY, -80);
    }
    // Options 10, 11 and 12 are offered whatever espionage effects are active.
    option(10, "Degrade relations with other civilized races (80cr)", 0,
           "Relations of that race with other civilized races -10%.\nCost 80cr.");
    effect(AUDIENCEEFFECT_RELATIONSCHANGECHANCE_ALLCIVILIZEDEXCEPTEMPIRE_THISRACE, r, 100, -10);
    effect(AUDIENCEEFFECT_MONEY, -80);
    option(11, "Degrade relations with primitive races (30cr)", 0,
           "Relations of that race with primitive races -20%.\nCost 30cr.");
    effect(AUDIENCEEFFECT_RELATIONSCHANGECHANCE_ALLPRIMITIVE_THISRACE, r, 100, -20);
    effect(AUDIENCEEFFECT_MONEY, -30);
    option(12, "Ignore.", 0, NOEFFECT);
}

void defineAmbassador(const CAudience& aud) {
    const int r = aud.number;
    if (!validRace(r)) return;
    // Influence is read once, when the event is defined. It gates options 3 and 4: with 60, both
    // are offered.
    const float i = Owner[r].diplomaticinfluence;
    const bool major = Owner[r].major, minor = Owner[r].minor;
    // A race flagged neither major nor minor gets the generic headline, the minor-race text and
    // the minor investment option.
    audienceHeadline(major   ? "Alien Ambassador (major race)"
                     : minor ? "Alien Ambassador (minor race)"
                             : "Alien Ambassador");
    if (major)
        audienceText(
            strFormat("The ambassador of %s arrived upon our imperial invitation. Our diplomatic influence over them "
                      "is %.2f.",
                      ownerName(r), i));
    else
        audienceText(
            strFormat("The ambassador of %s arrived to pay us respects upon our imperial request. Our diplomatic "
                      "influence over their inferior race is %.2f.",
                      ownerName(r), i));
    option(1, "Nothing to discuss right now, you might go.", 1,
           "No effect.\n\nIf we had more influence over them we could get more options like truce.");
    if (major) {
        option(2, "Let's discuss our differences (3000cr).", 0, "Influence +5.\nCost 3,000cr.");
        effect(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE, r, 5);
        effect(AUDIENCEEFFECT_MONEY, -3000);
    } else {
        option(2, "We shall invest in your economically inferior race (2000cr).", 0, "Influence +10.\nCost 2,000cr.");
        effect(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE, r, 10);
        effect(AUDIENCEEFFECT_MONEY, -2000);
    }
    if (i >= 5) {
        option(3, "Let's improve our relations (5 influence).", 0, "Relations +10%.\nInfluence -5.");
        effect(AUDIENCEEFFECT_RELATIONSCHANGECHANCE_EMPIRE_THISRACE, r, 100, 10);
        effect(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE, r, -5);
    }
    // Each gated option pairs its gain with its influence price, so influence 50 pays for exactly
    // one truce.
    if (i >= 50) {
        option(4,
               minor ? "We will allow you to sign a truce with us (50 influence)."
                     : "Let's sign a truce (50 influence).",
               0, "A truce is signed.\nInfluence -50.");
        effect(AUDIENCEEFFECT_DIPLOMACY_SETTRUCE_THISRACE, r, 1);
        effect(AUDIENCEEFFECT_DIPLOMATICINFLUENCE_THISRACE, r, -50);
    }
    audienceNote("Truce option will appear when we accumulate 50 influence.");
}

void defineTip(const CAudience& aud) {
    const int t = aud.number;
    audienceHeadline("Tip of the day");
    // Numbers 1..6 pick a tip. Any other number shows "No tip found" with the number, so TIPS[0],
    // which is null, is never read.
    audienceText(t >= 1 && t <= 6 ? std::string(TIPS[t]) : strFormat("No tip found (#%d).", t));
    option(1, "OK", 1, NOEFFECT);
    audienceNote("You can disable this audience type (Tip of The Day) via Options.");
}

void defineArchaeology(const CAudience& aud) {
    // The rarity comes from the record, which may come from a saved game: it scales money and points.
    const int k = std::min(3, std::max(1, aud.number));
    audienceHeadline("Archaeology");
    static const char* const TEXT[4] = {
        "",
        "Our archaeologists found something that looks like some sort of broken alien artifact while exploring "
        "ancient ruins (COMMON ARTIFACT).",
        "Our archaeologists found an alien artifact while exploring ancient ruins (UNCOMMON ARTIFACT).",
        "Our archaeologists found a very old alien artifact while exploring ancient ruins. It looks really old (RARE "
        "ARTIFACT).",
    };
    audienceText(TEXT[k]);
    // Rarity 2 gives 200 research points, 6,000cr or prestige 2.
    option(1, "Study it.", 1, strFormat("Gain +%d research points in a random field of science.", 100 * k));
    effect(AUDIENCEEFFECT_RESEARCHPOINTSRANDOMFIELD, 100 * k);
    option(2, "Sell it.", 0, strFormat("Gain %scr.", my_number_format(3000 * k)));
    effect(AUDIENCEEFFECT_MONEY, 3000 * k);
    option(3, "Exhibit it.", 0, strFormat("Prestige +%d.", k));
    effect(AUDIENCEEFFECT_PRESTIGE, k);
    // The storyline option needs the perk, and storyline 1 present with a non-zero status.
    if (Game.empireperk[EMPIREPERK_ARCHAEOLOGISTSCANPROGRESSSTORYLINE] && Storyline.size() > 1 && Storyline[1].status) {
        option(9, "Investigate connection to rifts.", 0,
               "+10 progress to \"Threat from another dimension\" storyline.");
        effect(AUDIENCEEFFECT_STORYLINEPROGRESS, 1, 10);
    }
    audienceNote("Archaeology event's chance and rarity depends on the number of ruins discovered and on "
                 "archaeologists skill which can be increased via certain technologies.");
}

void definePoisoned() {
    // The immunity setup perk halves the stability penalty from 20 turns to 10.
    const int d = Game.setup.perk[SETUPPERK_IMMUNITY_ID] ? 10 : 20;
    // Unconditional, so the penalty applies whichever answer is chosen.
    audienceAddEffect(AUDIENCEEFFECT_EMPERORWASPOISONED, d, 0, 0, 0, 0);
    audienceHeadline("Emperor was poisoned");
    audienceText("My liege! Emergency! Our sophisticated medical scanners detected a suspicious substance in your "
                 "blood. You were poisoned by some unknown treacherous persona or organization. Althrough the immunity "
                 "drugs we feed you everyday protects you from imminent death we must immediatelly put you into a "
                 "cryo chambers for several turns to cure you properly. Unfortunatelly, you won't be able to oversee "
                 "the Empire properly during that time, so Stability penalty is unavoidable.");
    option(1, "Bloody traitors!", 1, "Fire all courtiers of loyalty 4 or lower.");
    effect(AUDIENCEEFFECT_COURTIEROFLOYALTYXORLOWER_REMOVE, 4);
    option(2, "You all plot to kill me!", 0, "Fire all courtiers of loyalty 6 or lower.");
    effect(AUDIENCEEFFECT_COURTIEROFLOYALTYXORLOWER_REMOVE, 6);
    option(3, "I knew there was something fishy with this Xelian snails mustard...", 0,
           "+30% immunity to 'Emperor was poisoned' event for the next 20 turns");
    effect(AUDIENCEEFFECT_EMPERORWASPOISONEDRESISTANCE, 20);
    // The note uses the same duration as the effect above.
    audienceNote(strFormat("Stability -3 for %d turns.", d).c_str());
}

// The first row in table order wins. A row with number ANY matches every record number in its type
// and subtype range.
const CEventDef* findEvent(const CAudience& aud) {
    for (const CEventDef& e : EVENTS)
        if (e.type == aud.type && aud.subtype >= e.sublo && aud.subtype <= e.subhi &&
            (e.number == ANY || e.number == aud.number))
            return &e;
    return nullptr;
}

void announceTableEvent(const CEventDef& e, const CAudience& aud) {
    // The unconditional effect is announced before the texts and options, as the code-defined
    // events do.
    if (e.uncond.code) audienceAnnounceEffect(e.uncond, 1);
    audienceHeadline(e.headline);
    audienceText(e.text);
    if (e.note[0]) audienceNote(e.note);
    // Counts the rows up to the first id 0, never past EVENT_OPTIONS_MAX.
    int n = 0;
    while (n < EVENT_OPTIONS_MAX && e.opt[n].id) n++;
    audienceAnnounceOptions(e.opt, n, aud);
}

} // namespace

// Code 0 announces nothing, so unused fx slots cost nothing.
void audienceAnnounceEffect(const CEventEffect& e, int unconditional) {
    if (e.code == 0) return;
    // The traitor count is turned into a set-variable effect on storyline 2, variable 1, holding
    // its current value plus n. With 3 traitors now and n 2, the option records 5. The sum is
    // taken when the event is defined, from the state at that time.
    if (e.code == EVENTEFFECT_TRAITORS) {
        const int now = Storyline.size() > 2 ? Storyline[2].variable[1] : 0;
        audienceOptionEffect(AUDIENCEEFFECT_STORYLINESETVARIABLE, 2, 1, now + e.p1, 0, 0);
    } else if (e.code == AUDIENCEEFFECTEX_MODIFYOFFICIALS) {
        audienceOptionEffectModifyOfficials(e.action, e.ap, e.c1, e.cp1, e.c2, e.cp2, e.c3, e.cp3, 0, 0, 0, 0);
    } else if (unconditional) {
        audienceAddEffect(e.code, e.p1, e.p2, e.p3, 0, 0);
    } else {
        audienceOptionEffect(e.code, e.p1, e.p2, e.p3, 0, 0);
    }
}

// A row is offered when its aux value is above `above`, or when it is not, or when it is and the
// conspiracy goes on. An IFAUX/UNLESSAUX pair with the same id and aux offers exactly one variant.
// With aux2 7 and above 5 the assassin event offers the 5,000cr heal; with aux2 3, the 10,000cr
// one.
void audienceAnnounceOptions(const CEventOption* options, int count, const CAudience& aud) {
    for (int i = 0; i < count; i++) {
        const CEventOption& o = options[i];
        const bool auxset = auxValue(aud, o.aux) > o.above;
        bool offered = true;
        switch (o.when) {
        case OPTWHEN_IFAUX: offered = auxset; break;
        case OPTWHEN_UNLESSAUX: offered = !auxset; break;
        case OPTWHEN_IFAUXANDCONSPIRACY: offered = auxset && conspiracyGoesOn(); break;
        default: break;
        }
        if (!offered) continue;
        audienceAddOption(o.id, o.label, o.isdefault);
        audienceOptionTooltip(o.tooltip);
        // All three slots are announced; FX(0) slots add nothing.
        for (const CEventEffect& e : o.fx) audienceAnnounceEffect(e, 0);
    }
}

// Only department types with subtypes 100..102 or 200..202 are looked up; anything else defines
// nothing.
void audiencedepartment(CAudience& aud) {
    if (aud.type < AUDIENCETYPE_DEPARTMENT1 || aud.type > AUDIENCETYPE_DEPARTMENT5) return;
    if (!((aud.subtype >= 100 && aud.subtype <= 102) || (aud.subtype >= 200 && aud.subtype <= 202))) return;
    if (const CEventDef* e = findEvent(aud)) announceTableEvent(*e, aud);
}

// The definition runs again at scheduling, on display and at resolution. The slot counters are
// reset first, so each run fills the record's effect slots from the start rather than after the
// previous run's.
void audiencedefine_all(CAudience& aud) {
    AudienceTmp.lasteffectslot = 0;
    AudienceTmp.lasteffectoptionslot = 0;
    switch (aud.type) {
    case AUDIENCETYPE_VISIT:
    // Visits and summons share one definition; the office of the official decides the options.
    case AUDIENCETYPE_SUMMONED: defineVisit(aud); return;
    case AUDIENCETYPE_STORYLINE:
        if (aud.subtype == 1)
            audiencestoryline1(aud);
        else if (aud.subtype == 2)
            audiencestoryline2(aud);
        return;
    case AUDIENCETYPE_EVENT:
        // The speech event has a table row; the other court event subtypes are built in code.
        if (aud.subtype == 102) break;
        defineCourtEvent(aud);
        return;
    case AUDIENCETYPE_PROJECT: defineProject(); return;
    case AUDIENCETYPE_CONTRACT: defineContract(aud); return;
    case AUDIENCETYPE_ERADECISION:
        // Era subtype 3 is the new-era row of the table; subtypes 1, 2 and 4 are built in code.
        if (aud.subtype == 3) break;
        defineEraDecision(aud);
        return;
    case AUDIENCETYPE_DIPLOMACY: defineDiplomacy(aud); return;
    case AUDIENCETYPE_ESPIONAGE: defineEspionage(aud); return;
    case AUDIENCETYPE_AMBASSADOR: defineAmbassador(aud); return;
    case AUDIENCETYPE_TIPOLD:
    case AUDIENCETYPE_TIP: defineTip(aud); return;
    case AUDIENCETYPE_ARCHAEOLOGY: defineArchaeology(aud); return;
    case AUDIENCETYPE_ASSASSINATION:
        // The successful poisoning is built in code for its immunity-dependent length. The other
        // assassination records fall through to the table.
        if (aud.subtype == 1 && aud.number == 1) {
            definePoisoned();
            return;
        }
        break;
    default:
        if (aud.type >= AUDIENCETYPE_DEPARTMENT1 && aud.type <= AUDIENCETYPE_DEPARTMENT5) {
            audiencedepartment(aud);
            return;
        }
        break;
    }
    // Any record that reaches this lookup without a matching row gets no headline, text or
    // options.
    if (const CEventDef* e = findEvent(aud)) announceTableEvent(*e, aud);
}
