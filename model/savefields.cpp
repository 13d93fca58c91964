// The field tables of the saved records: every field with its kind and range.
#include "model/savefields.h"

#include "battle/battle_records.h"
#include "court/audience_records.h"
#include "court/personnel_records.h"
#include "court/storyline_records.h"
#include "empire/research_records.h"
#include "military/military_records.h"
#include "model/game.h"
#include "model/globals.h"
#include "model/owner.h"
#include "model/planet.h"
#include "model/rules.h"

#include <cmath>
#include <cstring>

// Describes, for each record type the game saves, where every field sits, how its bytes are read
// and which values it may hold, then checks or clamps records against those descriptions.
// SAVE_FIELD builds one CSaveField per struct member: its name is "T.f", its offset comes from
// offsetof, and its count is the member's size divided by the entry size, so a 32-byte text read
// as single bytes gives 32 entries and a plain int gives 1. Each FIELDS_ table lists one struct,
// and RECORDS joins the tables by their SAVEREC_ number. saveFieldsForEachRecord hands every live
// record of the global game state to a callback, and saveFieldsCheckGame uses it to find the first
// value out of range.
#define SAVE_FIELD(T, f, kind, size, checked, lo, hi)                                                                  \
    CSaveField { #T "." #f, (uint32_t)offsetof(T, f), (uint32_t)(sizeof(T::f) / (size)), kind, checked, lo, hi }
// An amount: any value a game reaches, nothing near the int limits.
#define SAVE_INT(T, f) SAVE_FIELD(T, f, SAVEFIELD_INT, 4, 1, -SAVE_AMOUNT_MAX, SAVE_AMOUNT_MAX)
// Same kind and entry size as SAVE_INT, but with bounds chosen for the field. Both bounds are
// inclusive, because every check tests lo <= v <= hi; for example, turn may equal both 0 and
// SAVE_TURN_MAX.
#define SAVE_INT_IN(T, f, lo, hi) SAVE_FIELD(T, f, SAVEFIELD_INT, 4, 1, lo, hi)
// Never read (reserved words) or any value is valid (the seed).
#define SAVE_INT_ANY(T, f) SAVE_FIELD(T, f, SAVEFIELD_INT, 4, 0, 0, 0)
// Floats take the same amount bounds as SAVE_INT, converted to float when they are checked. A
// checked float must also be finite, so NaN or infinity fails even though the bounds are wide.
#define SAVE_FLOAT(T, f) SAVE_FIELD(T, f, SAVEFIELD_FLOAT, 4, 1, -SAVE_AMOUNT_MAX, SAVE_AMOUNT_MAX)
// Bounded float. Under lo 0 and hi SAVE_FACTOR_MAX, a stored 1000.5 fails the check and
// saveFieldEntryClamp turns it into 1000.0; a stored -0.25 becomes 0.0.
#define SAVE_FLOAT_IN(T, f, lo, hi) SAVE_FIELD(T, f, SAVEFIELD_FLOAT, 4, 1, lo, hi)
// Unchecked, so neither saveFieldsCheck nor saveFieldsClamp looks at it, and any bit pattern, NaN
// included, stays as stored.
#define SAVE_FLOAT_ANY(T, f) SAVE_FIELD(T, f, SAVEFIELD_FLOAT, 4, 0, 0, 0)
// Texts and flags: a byte cannot carry a sum out of range.
#define SAVE_I8(T, f) SAVE_FIELD(T, f, SAVEFIELD_BYTE, 1, 0, 0, 0)
// Read as unsigned wherever a byte is compared, since SAVEFIELD_UBYTE falls through to the default
// branch of the checks (0 to 255 instead of -128 to 127). Like SAVE_I8, it is unchecked, so no
// range is applied here.
#define SAVE_U8(T, f) SAVE_FIELD(T, f, SAVEFIELD_UBYTE, 1, 0, 0, 0)
// Bytes that hold a choice: only the values it offers.
#define SAVE_I8_IN(T, f, lo, hi) SAVE_FIELD(T, f, SAVEFIELD_BYTE, 1, 1, lo, hi)

// Rule multipliers and powers are factors of a few units (the balance file's
// 0.0001 to 10).
static const int32_t SAVE_FACTOR_MAX = 1000;

// clang-format off
static const CSaveField FIELDS_GAME[] = {
    SAVE_INT(CGame, version_major),
    SAVE_INT(CGame, version_minor),
    SAVE_INT(CGame, version_patch),
    SAVE_INT_ANY(CGame, seed),
    SAVE_INT(CGame, setup),
    SAVE_INT(CGame, summary),
    SAVE_FLOAT(CGame, department),
    SAVE_INT(CGame, era),
    SAVE_INT(CGame, currentera),
    SAVE_INT(CGame, eraaudience),
    SAVE_INT(CGame, setupmode),
    SAVE_INT_IN(CGame, turn, 0, SAVE_TURN_MAX),
    SAVE_INT(CGame, difficulty),
    SAVE_INT(CGame, gamemode),
    SAVE_FLOAT_IN(CGame, relativedifficulty, 0, SAVE_FACTOR_MAX),
    SAVE_INT(CGame, continueaftervictory),
    SAVE_INT(CGame, musictype),
    SAVE_INT(CGame, lastmusictype),
    SAVE_INT_ANY(CGame, RESERVEDmusicplayednow),
    SAVE_I8(CGame, unressolvedbattle),
    SAVE_I8(CGame, unressolvedaudience),
    SAVE_I8(CGame, playerhasbattle),
    SAVE_I8(CGame, requestclearaudience),
    SAVE_INT(CGame, nextaudience),
    SAVE_I8(CGame, audiencethisturn),
    SAVE_INT(CGame, victorypointsdone),
    SAVE_INT(CGame, victoryceremonyavailable),
    SAVE_INT(CGame, victoryceremonyprogress),
    SAVE_I8(CGame, victorypoint),
    SAVE_I8(CGame, budget),
    SAVE_I8(CGame, oldbudget),
    SAVE_I8(CGame, _RESERVEDbudget),
    SAVE_I8(CGame, budgetjustchanged),
    SAVE_I8(CGame, budgetisillegal),
    SAVE_INT(CGame, numbudgetchangethisera),
    SAVE_INT(CGame, maxbudgetchangeperera),
    SAVE_INT(CGame, budgetupkeep),
    SAVE_INT_IN(CGame, budgetresearchpointsmodifier, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetshipaccuracymodifier, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetshipmaneuveringmodifier, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetimperialguardmodifier, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetinfrastructuremodifier, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetgoodpalaceeventchance, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetgooddiplomaticeventchance, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetcivilizedrelationsmodifier, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetmaxdefence, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetmaxinfantry, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT_IN(CGame, budgetdefencereinforcespeed, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_FLOAT(CGame, budgetclaimgenerationspeed),
    SAVE_FLOAT(CGame, budgetpalaceprestigegain),
    SAVE_INT_ANY(CGame, _RESERVEDbudgetmodifier),
    SAVE_INT(CGame, eventlast),
    SAVE_INT(CGame, empireeffect),
    SAVE_I8(CGame, tip),
    SAVE_I8(CGame, empireperk),
    SAVE_I8(CGame, personneltraining),
    SAVE_FLOAT(CGame, projectpts),
    SAVE_I8(CGame, project),
    SAVE_I8(CGame, contract),
    SAVE_FLOAT(CGame, contractupkeep),
    SAVE_I8(CGame, projectorder),
    SAVE_I8(CGame, institution),
    SAVE_I8(CGame, edict),
    SAVE_I8(CGame, plannededict),
    SAVE_INT(CGame, numedictthisera),
    SAVE_INT(CGame, capitalplanetid),
    SAVE_INT(CGame, secondcapitalplanetid),
    SAVE_INT(CGame, explorationcenterplanetid),
    SAVE_INT(CGame, money),
    SAVE_INT(CGame, incomelastturn),
    SAVE_FLOAT(CGame, treatytotalcost),
    SAVE_FLOAT(CGame, tradeincome),
    SAVE_FLOAT(CGame, totalcrewneed),
    SAVE_FLOAT(CGame, totalcrew),
    SAVE_FLOAT(CGame, totalfuelneed),
    SAVE_FLOAT(CGame, totalfuel),
    SAVE_FLOAT(CGame, prestige),
    SAVE_FLOAT(CGame, prestigebonus),
    SAVE_INT(CGame, respts),
    SAVE_INT(CGame, resptsplus),
    SAVE_INT(CGame, researchpointsmodifier),
    SAVE_INT(CGame, freearmy2),
    SAVE_INT(CGame, totalarmy2),
    SAVE_INT(CGame, maintenancepoints),
    SAVE_INT(CGame, totalshiptonnage),
    SAVE_INT(CGame, shipupkeep),
    SAVE_INT(CGame, shipupkeeptier),
    SAVE_INT_IN(CGame, poptax, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT(CGame, taxbonus),
    SAVE_FLOAT(CGame, shipyardcapacity),
    SAVE_FLOAT(CGame, minerals),
    SAVE_FLOAT(CGame, mineralsplus),
    SAVE_FLOAT_ANY(CGame, _UNUSEDmineralsmax),
    SAVE_FLOAT(CGame, lastturnmineralsuse),
    SAVE_FLOAT(CGame, electricitynuclear),
    SAVE_FLOAT(CGame, electricitygeothermal),
    SAVE_FLOAT(CGame, electricitysolar),
    SAVE_FLOAT(CGame, electricityRESERVED),
    SAVE_INT(CGame, electricitycoverage),
    SAVE_FLOAT(CGame, gasconversionrate),
    SAVE_I8(CGame, electricityeffect),
    SAVE_FLOAT(CGame, planetelectricityneed),
    SAVE_FLOAT(CGame, cityelectricityneed),
    SAVE_INT(CGame, happinessfromfood),
    SAVE_INT(CGame, happinessfromluxury),
    SAVE_INT(CGame, happinessfromtax),
    SAVE_INT(CGame, happinessfromgov),
    SAVE_INT(CGame, happinessfromother),
    SAVE_INT(CGame, commrangebase),
    SAVE_INT(CGame, commrangebonus),
    SAVE_INT(CGame, commrangetaxpenalty),
    SAVE_INT(CGame, quickershiprepairchance),
    SAVE_INT(CGame, quickershipproductionchance),
    SAVE_I8(CGame, industryinvestmentpriority),
    SAVE_I8(CGame, productinvestmentpriority),
    SAVE_INT(CGame, primaryenemy),
    SAVE_INT(CGame, primaryfriend),
    SAVE_INT(CGame, archaeologybonus),
    SAVE_FLOAT(CGame, corruption),
    SAVE_INT(CGame, factionpower),
    SAVE_INT(CGame, factionrank),
    SAVE_INT(CGame, courtfactionunbalance),
    SAVE_INT(CGame, stabilitypenaltyfromcourtfactionunbalance),
    SAVE_INT(CGame, courtmatrix),
    SAVE_INT(CGame, courtmatrixold),
    SAVE_INT(CGame, courtmovepts),
    SAVE_INT(CGame, courtmoveptsold),
    SAVE_INT(CGame, imperialguardbonus),
    SAVE_INT(CGame, imperialfoodtesterbonus),
    SAVE_INT(CGame, imperialRESERVED),
    SAVE_INT(CGame, perma_imperialguardbonus),
    SAVE_INT(CGame, perma_imperialfoodtesterbonus),
    SAVE_INT(CGame, perma_imperialRESERVED),
    SAVE_INT(CGame, audiencesummonadmiral),
    SAVE_INT_ANY(CGame, audeincesummon_RESERVED),
    SAVE_INT(CGame, numadmiralfiredthisera),
    SAVE_INT(CGame, lastaudience_managementgovernor),
    SAVE_INT(CGame, lastaudience_managementofficer),
    SAVE_INT(CGame, lastcourtaudienceevent),
    SAVE_INT(CGame, stability),
    SAVE_INT(CGame, rebellioninprogress),
    SAVE_INT(CGame, lastrebellion),
    SAVE_INT(CGame, rebellionturn),
    SAVE_FLOAT(CGame, rebellionreadiness),
    SAVE_FLOAT(CGame, rebellionpower),
    SAVE_INT(CGame, rebellionsupportbonus),
    SAVE_INT(CGame, numrebellioncrushed),
    SAVE_INT(CGame, rebellionreduction),
    SAVE_FLOAT(CGame, lastturnrebellionreadiness_total),
    SAVE_FLOAT(CGame, lastturnrebellionpower_total),
    SAVE_FLOAT(CGame, lastturnrebellionreadiness_fromcourt),
    SAVE_FLOAT(CGame, lastturnrebellionpower_fromcourt),
    SAVE_FLOAT(CGame, lastturnrebellionreadiness_frommilitary),
    SAVE_FLOAT(CGame, lastturnrebellionpower_frommilitary),
    SAVE_FLOAT(CGame, lastturnrebellionreadiness_fromplanets),
    SAVE_FLOAT(CGame, lastturnrebellionpower_fromplanets),
    SAVE_FLOAT(CGame, lastturnrebellionreadinessandpower_fromstability),
    SAVE_FLOAT(CGame, avggovernorscorruption),
    SAVE_FLOAT(CGame, avgcourtcorruption),
    SAVE_FLOAT(CGame, avgplanetrebelsupport),
    SAVE_FLOAT(CGame, avgcourtloyalty),
    SAVE_FLOAT(CGame, avgdiplomatsloyalty),
    SAVE_FLOAT(CGame, avgmilitaryloyalty),
    SAVE_FLOAT(CGame, avgplanetloyalty),
    SAVE_INT(CGame, riftinvasioninprogress),
    SAVE_INT(CGame, riftinvasionturn),
    SAVE_INT(CGame, riftinvasioncurrentwave),
    SAVE_INT(CGame, riftinvasionwaveturn),
    SAVE_INT(CGame, crime),
    SAVE_INT(CGame, crimebonus),
    SAVE_INT(CGame, recruits2bonus),
    SAVE_INT(CGame, costofnextproject),
    SAVE_INT(CGame, score),
    SAVE_FLOAT(CGame, scoremultiplier),
    SAVE_INT(CGame, gameover),
    SAVE_INT_ANY(CGame, reserved),
};
// Rule settings. Multipliers and powers are limited to 0 through SAVE_FACTOR_MAX, so a negative or
// zero-crossing factor fails the check. The annihilator spawn limit has its own maximum, and setup
// is the one checked byte, held to the slider bounds. Every other int uses the general amount
// range.
static const CSaveField FIELDS_RULES[] = {
    SAVE_INT(CGamerules, victoryconditiontype),
    SAVE_INT(CGamerules, victorypointsreq),
    SAVE_INT(CGamerules, victoryceremonyduration),
    SAVE_INT(CGamerules, enablerebellion),
    SAVE_INT(CGamerules, rebelliontimeline),
    SAVE_INT(CGamerules, rebellionstartturn),
    SAVE_INT(CGamerules, rebellioncooldown),
    SAVE_FLOAT_IN(CGamerules, rebellioncrushprestigebonus, 0, SAVE_FACTOR_MAX),
    SAVE_INT(CGamerules, enablepirates),
    SAVE_FLOAT_IN(CGamerules, piratesspacepower, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, insectsspacepower, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, parasitesspacepower, 0, SAVE_FACTOR_MAX),
    SAVE_INT(CGamerules, annihilatorsspawnpower),
    SAVE_INT_IN(CGamerules, annihilatorsspawnlimit, 0, GAMERULES_ANNIHILATORSSPAWNLIMIT_MAX),
    SAVE_INT(CGamerules, annihilatorsstartturn),
    SAVE_FLOAT_IN(CGamerules, farmoutputmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, mineoutputmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, refineryoutputmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, factoryoutputmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, officeoutputmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_INT(CGamerules, colonizationcost),
    SAVE_INT(CGamerules, colonizationcivicbonus),
    SAVE_INT(CGamerules, commerceedictbonus),
    SAVE_FLOAT_IN(CGamerules, researchcostmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_INT_ANY(CGamerules, UNUSED),
    SAVE_INT(CGamerules, escortshipproductiontime),
    SAVE_INT(CGamerules, capitalshipproductiontime),
    SAVE_INT(CGamerules, maxbattalionsperplanet),
    SAVE_INT(CGamerules, personnellifespanbase),
    SAVE_INT(CGamerules, personnellifespanvariation),
    SAVE_FLOAT_IN(CGamerules, aibudgetmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, aisetupbudgetmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, tradevaluemultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_INT(CGamerules, baseincome),
    SAVE_INT(CGamerules, battletonnagepenaltyA),
    SAVE_INT(CGamerules, battletonnagepenaltyB),
    SAVE_INT(CGamerules, battletonnagepenaltyC),
    SAVE_INT(CGamerules, maxdeployarmy),
    SAVE_INT(CGamerules, setupfreeexploration),
    SAVE_INT(CGamerules, setuperalength),
    SAVE_INT(CGamerules, audiencefrequency),
    SAVE_INT(CGamerules, primaryenemybonus),
    SAVE_INT(CGamerules, femaleofficialchance),
    SAVE_FLOAT_IN(CGamerules, defencesubsidymaxdefencemultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, defencesubsidymaxinfantrymultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_INT(CGamerules, chancetopromoteviceadmiral),
    SAVE_FLOAT_IN(CGamerules, projectspeedmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, rebelsentiment, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, rebellionmilitarypower, 0, SAVE_FACTOR_MAX),
    SAVE_I8_IN(CGamerules, setup, GAMERULESSETUP_SLIDER_MIN, GAMERULESSETUP_SLIDER_MAX),
    SAVE_INT(CGamerules, storylinespeed),
    SAVE_FLOAT_IN(CGamerules, battleCapitalshipsSufferCriticalHitPerMissingEscort, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, battleCapitalshipsSufferBombDamagePerMissingEscort, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, shipcostmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, prestigepereramultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, prestigeperplaneteramultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(CGamerules, prestigeperpopulationeramultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_INT(CGamerules, costofnextprojectincrease),
    SAVE_INT_ANY(CGamerules, reserved),
};
// One record per owner. Names, crest files, race texts and icons are byte arrays listed as
// unchecked, so their count equals their length in bytes and no text content is ever
// range-checked. Only the two race multipliers have a tight range; other amounts use the general
// one.
static const CSaveField FIELDS_OWNER[] = {
    SAVE_INT(COwner, r),
    SAVE_INT(COwner, g),
    SAVE_INT(COwner, b),
    SAVE_I8(COwner, crestfilename),
    SAVE_I8(COwner, crestfixedcolors),
    SAVE_I8(COwner, crestfilename32),
    SAVE_I8(COwner, name),
    SAVE_I8(COwner, racename),
    SAVE_I8(COwner, racenamepl),
    SAVE_I8(COwner, raceicon),
    SAVE_I8(COwner, raceportrait),
    SAVE_INT(COwner, race),
    SAVE_FLOAT_IN(COwner, racepopmultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_FLOAT_IN(COwner, racebirthratemultiplier, 0, SAVE_FACTOR_MAX),
    SAVE_INT(COwner, homeworld),
    SAVE_INT(COwner, firstownermilitary),
    SAVE_INT(COwner, lastownermilitary),
    SAVE_INT(COwner, status),
    SAVE_INT(COwner, isactive),
    SAVE_I8(COwner, type),
    SAVE_I8(COwner, civilized),
    SAVE_I8(COwner, major),
    SAVE_I8(COwner, minor),
    SAVE_I8(COwner, hasdiplomaticrelations),
    SAVE_I8(COwner, cansurvivewithoutplanets),
    SAVE_I8(COwner, hasreinforcements),
    SAVE_I8(COwner, hasrepair),
    SAVE_INT(COwner, battlesideid),
    SAVE_INT(COwner, numplanet),
    SAVE_INT(COwner, numcity),
    SAVE_INT(COwner, pop),
    SAVE_INT(COwner, alienpop),
    SAVE_INT(COwner, nativepop),
    SAVE_INT(COwner, numship),
    SAVE_INT(COwner, shiptonnage),
    SAVE_INT(COwner, numdefence),
    SAVE_INT(COwner, resource),
    SAVE_I8(COwner, treatyembargo),
    SAVE_I8(COwner, treatysupportmilitary),
    SAVE_I8(COwner, treatytruce),
    SAVE_I8(COwner, reservedTREATY1),
    SAVE_INT(COwner, treatyeffectmilitary),
    SAVE_FLOAT(COwner, treatytotalcost),
    SAVE_INT(COwner, treatyrelations),
    SAVE_INT(COwner, treatytrade),
    SAVE_INT_ANY(COwner, reservedTREATY2),
    SAVE_FLOAT(COwner, bribemediacost),
    SAVE_INT(COwner, bribemediacount),
    SAVE_FLOAT(COwner, diplomaticinfluence),
    SAVE_FLOAT(COwner, espionageinfluence),
    SAVE_I8(COwner, audienceinviteambassador),
    SAVE_I8(COwner, _REMOVEME),
    SAVE_INT(COwner, numaudienceinviteambassadorthisera),
    SAVE_INT(COwner, espionagepriority),
    SAVE_INT(COwner, lastespionage),
    SAVE_I8(COwner, espionageeffect),
    SAVE_INT(COwner, consulate),
    SAVE_FLOAT(COwner, tradevalue),
    SAVE_INT(COwner, defencedesign),
    SAVE_INT(COwner, shipdesign1),
    SAVE_INT(COwner, shipdesign2),
    SAVE_INT(COwner, shipdesign3),
    SAVE_INT(COwner, shipdesign4),
    SAVE_INT(COwner, shipdesign5),
    SAVE_FLOAT(COwner, shipdesignvolume1),
    SAVE_FLOAT(COwner, shipdesignvolume2),
    SAVE_FLOAT(COwner, shipdesignvolume3),
    SAVE_FLOAT(COwner, shipdesignvolume4),
    SAVE_FLOAT(COwner, shipdesignvolume5),
    SAVE_INT(COwner, spyattack),
    SAVE_INT(COwner, spydefence),
    SAVE_INT(COwner, maxarmy2),
    SAVE_INT(COwner, maxrecruits2),
    SAVE_INT(COwner, maxhomeworlddefence),
    SAVE_INT(COwner, maxstandarddefence),
    SAVE_INT(COwner, maxhomeworldinfantry),
    SAVE_INT(COwner, maxstandardinfantry),
    SAVE_FLOAT(COwner, armybasepower),
    SAVE_FLOAT(COwner, armypower),
    SAVE_INT(COwner, armyequipment),
    SAVE_INT(COwner, groundcombatbonus),
    SAVE_INT(COwner, armymorale),
    SAVE_INT(COwner, armybasemorale),
    SAVE_U8(COwner, invasiondropunit),
    SAVE_INT(COwner, invasiondropmin),
    SAVE_INT(COwner, invasiondropmax),
    SAVE_FLOAT(COwner, industry),
    SAVE_INT(COwner, industrybonus),
    SAVE_FLOAT(COwner, maxdevelopmentlevel),
    SAVE_FLOAT(COwner, productbase),
    SAVE_FLOAT(COwner, producttrade),
    SAVE_FLOAT(COwner, producttotal),
    SAVE_FLOAT(COwner, productneed),
    SAVE_FLOAT_ANY(COwner, product_RESERVED),
    SAVE_INT(COwner, foodcoverage),
    SAVE_INT(COwner, mineralcoverage),
    SAVE_INT(COwner, gascoverage),
    SAVE_INT(COwner, manufacturingcoverage),
    SAVE_INT(COwner, servicecoverage),
    SAVE_INT(COwner, ailastoffensive),
    SAVE_INT(COwner, aieconomy),
    SAVE_INT(COwner, ailuxurypercentage),
    SAVE_INT(COwner, aieconomybase),
    SAVE_INT(COwner, aieconomyperplanet),
    SAVE_FLOAT(COwner, aibudget),
    SAVE_FLOAT_ANY(COwner, UNUSED_aibudgetoffence),
    SAVE_FLOAT(COwner, ailastbudget),
    SAVE_FLOAT_ANY(COwner, UNUSED_ailastbudgetoffence),
    SAVE_FLOAT(COwner, aibudgetupkeep),
    SAVE_FLOAT(COwner, aieratechprogresslevel),
    SAVE_INT(COwner, aiexpansionism),
    SAVE_INT(COwner, aipacifism),
    SAVE_INT(COwner, cyclephase),
    SAVE_INT(COwner, cycleturn),
    SAVE_INT(COwner, cyclevar1),
    SAVE_INT(COwner, cyclevar2),
    SAVE_INT(COwner, aispecialvar1),
    SAVE_INT(COwner, aispecialvar2),
    SAVE_INT(COwner, happiness),
    SAVE_INT(COwner, basehappiness),
    SAVE_INT(COwner, citycapacity),
    SAVE_INT(COwner, foodusagemultiplier),
    SAVE_INT(COwner, mineralusagemultiplier),
    SAVE_INT(COwner, gasusagemultiplier),
    SAVE_INT(COwner, crewusagemultiplier),
    SAVE_INT(COwner, crewperpop),
    SAVE_INT(COwner, luxuryfromresource),
    SAVE_INT(COwner, luxuryfromtechnology),
    SAVE_INT(COwner, _luxuryfromtradeUNUSED),
    SAVE_INT(COwner, crewquality),
    SAVE_INT(COwner, pdbonus),
    SAVE_INT(COwner, hpbonus),
    SAVE_INT(COwner, damagebonus),
    SAVE_INT(COwner, accuracybonus),
    SAVE_INT(COwner, maneuveringbonus),
    SAVE_INT(COwner, tractorbeambonus),
    SAVE_INT(COwner, shieldsresistancebonus),
    SAVE_INT(COwner, ecmbonus),
    SAVE_INT(COwner, missileevadeescortbonus),
    SAVE_INT(COwner, missileevadecapitalbonus),
    SAVE_INT(COwner, fighterbombbonus),
    SAVE_INT(COwner, fighterpdresistancebonus),
    SAVE_I8(COwner, shipcomponent),
    SAVE_I8(COwner, combatperk),
    SAVE_INT(COwner, damagevshullbonus),
    SAVE_INT(COwner, laserresistance),
    SAVE_INT(COwner, ionresistance),
    SAVE_INT(COwner, plasmaresistance),
    SAVE_INT(COwner, singularresistance),
    SAVE_INT(COwner, nexusfieldnegation),
    SAVE_INT(COwner, strategicweapon),
    SAVE_INT(COwner, strategicweaponperera),
    SAVE_FLOAT(COwner, airegularoffensive),
    SAVE_FLOAT(COwner, ailastplus_regularoffensive),
    SAVE_FLOAT(COwner, aiemergencyoffensive),
    SAVE_FLOAT(COwner, ailastplus_emergencyoffensive),
    SAVE_INT(COwner, aiallowemergencyoffensive),
    SAVE_INT_ANY(COwner, reserved),
};
// One record per ordered pair of owners, as walked flat by saveFieldsForEachRecord. relations is
// the only field held to the percent range; the byte flags, R1 to R3 included, pass unchecked.
static const CSaveField FIELDS_DIPLOMACY[] = {
    SAVE_INT(CDiplomacy, anger),
    SAVE_INT(CDiplomacy, baseanger),
    SAVE_INT(CDiplomacy, recentanger),
    SAVE_INT(CDiplomacy, fear),
    SAVE_INT(CDiplomacy, basefear),
    SAVE_INT(CDiplomacy, recentfear),
    SAVE_INT_IN(CDiplomacy, relations, -SAVE_PERCENT_MAX, SAVE_PERCENT_MAX),
    SAVE_INT(CDiplomacy, threat),
    SAVE_INT(CDiplomacy, bordertension),
    SAVE_I8(CDiplomacy, validconquesttarget),
    SAVE_I8(CDiplomacy, truce),
    SAVE_I8(CDiplomacy, requestcanceltruce),
    SAVE_I8(CDiplomacy, R1),
    SAVE_I8(CDiplomacy, R2),
    SAVE_I8(CDiplomacy, R3),
    SAVE_INT(CDiplomacy, trucestartturn),
    SAVE_INT(CDiplomacy, relationsbonus),
    SAVE_FLOAT(CDiplomacy, claimtension),
    SAVE_FLOAT(CDiplomacy, desiretension),
    SAVE_INT_ANY(CDiplomacy, reserved),
};
// Planet record. Every int and float except the two ruins reserves and reserved is checked against
// the amount range; the bytes (name, marks, type and so on) are not. If a member such as connect
// is an array, each of its elements is checked, because the count comes from the member's size.
static const CSaveField FIELDS_PLANET[] = {
    SAVE_INT(CPlanet, x),
    SAVE_INT(CPlanet, y),
    SAVE_INT(CPlanet, status),
    SAVE_INT(CPlanet, connectnum),
    SAVE_INT(CPlanet, connect),
    SAVE_INT(CPlanet, connectstrength),
    SAVE_INT(CPlanet, pathfinding),
    SAVE_INT(CPlanet, pathfindingmark),
    SAVE_I8(CPlanet, name),
    SAVE_INT(CPlanet, owner),
    SAVE_INT(CPlanet, spaceowner),
    SAVE_INT(CPlanet, invasionowner),
    SAVE_INT(CPlanet, invasionprogress),
    SAVE_INT(CPlanet, colonizationprogress),
    SAVE_INT(CPlanet, terraformingprogress),
    SAVE_I8(CPlanet, markcolonize),
    SAVE_I8(CPlanet, markterraform),
    SAVE_I8(CPlanet, markexplore),
    SAVE_I8(CPlanet, markdeployarmy),
    SAVE_I8(CPlanet, markdeployspecial),
    SAVE_I8(CPlanet, markfocus),
    SAVE_I8(CPlanet, exploration),
    SAVE_I8(CPlanet, recon),
    SAVE_I8(CPlanet, warning),
    SAVE_I8(CPlanet, highlight),
    SAVE_I8(CPlanet, battleinprogress),
    SAVE_INT(CPlanet, maxdefence),
    SAVE_INT(CPlanet, maxinfantry),
    SAVE_INT(CPlanet, defence),
    SAVE_INT(CPlanet, level),
    SAVE_I8(CPlanet, type),
    SAVE_INT(CPlanet, land),
    SAVE_INT(CPlanet, qualityfood),
    SAVE_INT(CPlanet, qualitymineral),
    SAVE_INT(CPlanet, qualitygas),
    SAVE_INT(CPlanet, qualitylife),
    SAVE_INT(CPlanet, resource),
    SAVE_I8(CPlanet, specialization),
    SAVE_U8(CPlanet, agriculturetype),
    SAVE_U8(CPlanet, manufacturetype),
    SAVE_U8(CPlanet, servicetype),
    SAVE_FLOAT(CPlanet, industry),
    SAVE_FLOAT(CPlanet, developmentlevel),
    SAVE_FLOAT(CPlanet, lastturndevelopmentlevel),
    SAVE_I8(CPlanet, rift),
    SAVE_I8(CPlanet, ruins),
    SAVE_INT_ANY(CPlanet, ruinsRESERVE1),
    SAVE_INT_ANY(CPlanet, ruinsRERSERVE2),
    SAVE_INT(CPlanet, governorid),
    SAVE_INT(CPlanet, officerid),
    SAVE_INT(CPlanet, nativepop),
    SAVE_FLOAT(CPlanet, growthlastturn),
    SAVE_INT(CPlanet, loyalty),
    SAVE_INT(CPlanet, rebelsupport),
    SAVE_INT(CPlanet, lastoccupation),
    SAVE_INT(CPlanet, localincome),
    SAVE_INT(CPlanet, localmoney),
    SAVE_I8(CPlanet, commrange),
    SAVE_I8(CPlanet, shipyardtraveltime),
    SAVE_I8(CPlanet, subsidy),
    SAVE_FLOAT(CPlanet, culture),
    SAVE_INT(CPlanet, radiation),
    SAVE_INT(CPlanet, heavyradiation),
    SAVE_INT(CPlanet, biohazard),
    SAVE_INT(CPlanet, plague),
    SAVE_INT_ANY(CPlanet, reserved),
    SAVE_INT(CPlanet, build),
};
// One record per planet and owner. Every field except the reserved word is a checked amount, the
// float claim included.
static const CSaveField FIELDS_PLANETOWNER[] = {
    SAVE_INT(CPlanetOwner, unit),
    SAVE_INT(CPlanetOwner, importance),
    SAVE_INT(CPlanetOwner, pop),
    SAVE_FLOAT(CPlanetOwner, claim),
    SAVE_INT(CPlanetOwner, historicaldesire),
    SAVE_INT(CPlanetOwner, desirescore),
    SAVE_INT(CPlanetOwner, dangerscore),
    SAVE_INT(CPlanetOwner, defencescore),
    SAVE_INT(CPlanetOwner, sourceofdanger),
    SAVE_INT(CPlanetOwner, sourceofsafety),
    SAVE_INT(CPlanetOwner, borderdistance),
    SAVE_INT(CPlanetOwner, homeworlddistance),
    SAVE_INT(CPlanetOwner, tired),
    SAVE_INT_ANY(CPlanetOwner, reserved),
};
// Fleet record. The name and the ai bytes pass unchecked. The six officer averages are floats, so
// a NaN there fails the check even though their range is wide.
static const CSaveField FIELDS_FLEET[] = {
    SAVE_I8(CFleet, name),
    SAVE_INT(CFleet, status),
    SAVE_INT(CFleet, hq),
    SAVE_INT(CFleet, owner),
    SAVE_INT(CFleet, r),
    SAVE_INT(CFleet, g),
    SAVE_INT(CFleet, b),
    SAVE_INT(CFleet, selected_shipdesign),
    SAVE_INT(CFleet, reservemilitaryid),
    SAVE_INT(CFleet, priority),
    SAVE_INT_ANY(CFleet, UNUSEDships),
    SAVE_INT(CFleet, numsquadron),
    SAVE_INT(CFleet, tonnage),
    SAVE_INT(CFleet, projectedtonnage),
    SAVE_INT(CFleet, modernizationslots),
    SAVE_I8(CFleet, modernization),
    SAVE_INT(CFleet, vsowner),
    SAVE_FLOAT(CFleet, vsvalue),
    SAVE_INT(CFleet, admiralid),
    SAVE_INT(CFleet, viceadmiralid),
    SAVE_INT(CFleet, politicalofficerid),
    SAVE_I8(CFleet, haspoliticalofficer),
    SAVE_FLOAT(CFleet, avghighofficercompetence),
    SAVE_FLOAT(CFleet, avghighofficerloyalty),
    SAVE_FLOAT(CFleet, avghighofficercorruption),
    SAVE_FLOAT(CFleet, avglowofficercompetence),
    SAVE_FLOAT(CFleet, avglowofficerloyalty),
    SAVE_FLOAT(CFleet, avglowofficercorruption),
    SAVE_I8(CFleet, aicontrol),
    SAVE_I8(CFleet, aidirection),
    SAVE_I8(CFleet, aiunused1),
    SAVE_I8(CFleet, aiunused2),
    SAVE_INT(CFleet, lastreorganize),
    SAVE_INT_ANY(CFleet, reserved),
};
// Military unit record. The stack links, planet references and ai variables are checked only
// against the amount range, not against the number of stacks or planets.
static const CSaveField FIELDS_MILITARY[] = {
    SAVE_I8(CMilitary, name),
    SAVE_INT(CMilitary, firststack),
    SAVE_INT(CMilitary, laststack),
    SAVE_INT(CMilitary, nextownermilitary),
    SAVE_I8(CMilitary, hasphysicalships),
    SAVE_INT(CMilitary, status),
    SAVE_INT(CMilitary, owner),
    SAVE_INT(CMilitary, type),
    SAVE_INT(CMilitary, displayorder),
    SAVE_INT(CMilitary, fleet),
    SAVE_INT(CMilitary, officerid),
    SAVE_INT(CMilitary, planet),
    SAVE_INT(CMilitary, planetsrc),
    SAVE_INT(CMilitary, planetdst),
    SAVE_INT(CMilitary, eta),
    SAVE_INT(CMilitary, intransit),
    SAVE_INT(CMilitary, ships),
    SAVE_INT(CMilitary, shipsplus),
    SAVE_INT(CMilitary, tonnage),
    SAVE_I8(CMilitary, unitsize),
    SAVE_INT(CMilitary, aireinforcepts),
    SAVE_I8(CMilitary, inbattle),
    SAVE_INT(CMilitary, shipyardtraveltime),
    SAVE_INT(CMilitary, tmp),
    SAVE_INT(CMilitary, aitarget),
    SAVE_INT(CMilitary, aiplan),
    SAVE_INT(CMilitary, aicommander),
    SAVE_INT(CMilitary, aivar1),
    SAVE_INT(CMilitary, aivar2),
    SAVE_INT(CMilitary, aivar3),
    SAVE_INT(CMilitary, aimissiontimer),
    SAVE_I8(CMilitary, aiunitpurpose),
    SAVE_INT_ANY(CMilitary, reserved),
};
// Military stack record. nextstack and the other references are plain amounts here; whether a link
// points at a real stack is not tested.
static const CSaveField FIELDS_STACK[] = {
    SAVE_INT(CMilitaryStack, nextstack),
    SAVE_INT(CMilitaryStack, status),
    SAVE_INT(CMilitaryStack, owner),
    SAVE_INT(CMilitaryStack, fleet),
    SAVE_INT(CMilitaryStack, squadron),
    SAVE_INT(CMilitaryStack, num),
    SAVE_INT(CMilitaryStack, numplus),
    SAVE_INT(CMilitaryStack, design),
    SAVE_INT(CMilitaryStack, displayorder),
    SAVE_INT(CMilitaryStack, tmp),
    SAVE_INT_ANY(CMilitaryStack, reserve),
};
// Ship record. It lists no reserved word, and its two byte fields, status and damaged, pass
// unchecked.
static const CSaveField FIELDS_SHIP[] = {
    SAVE_I8(CShip, status),
    SAVE_INT(CShip, design),
    SAVE_INT(CShip, fleet),
    SAVE_INT(CShip, squadron),
    SAVE_INT(CShip, order),
    SAVE_INT(CShip, eta),
    SAVE_I8(CShip, damaged),
};
// Ship design record. The four texts are unchecked byte arrays, cost is a checked float, and
// UNUSED is skipped.
static const CSaveField FIELDS_SHIPDESIGN[] = {
    SAVE_I8(CShipDesign, name),
    SAVE_I8(CShipDesign, desc),
    SAVE_I8(CShipDesign, descbonus),
    SAVE_I8(CShipDesign, image),
    SAVE_I8(CShipDesign, isstationary),
    SAVE_INT(CShipDesign, type),
    SAVE_I8(CShipDesign, sizeclass),
    SAVE_INT(CShipDesign, tonnage),
    SAVE_INT(CShipDesign, productiontime),
    SAVE_I8(CShipDesign, unlocked),
    SAVE_INT(CShipDesign, unlock_cat),
    SAVE_INT(CShipDesign, unlock_number),
    SAVE_FLOAT(CShipDesign, cost),
    SAVE_FLOAT_ANY(CShipDesign, UNUSED),
    SAVE_INT(CShipDesign, crewusemultiplier),
    SAVE_INT(CShipDesign, gasusemultiplier),
    SAVE_INT(CShipDesign, hull),
    SAVE_INT(CShipDesign, hp),
    SAVE_INT(CShipDesign, armor),
    SAVE_INT(CShipDesign, shield),
    SAVE_INT(CShipDesign, gun1quantity),
    SAVE_INT(CShipDesign, gun1class),
    SAVE_INT(CShipDesign, gun1weapon),
    SAVE_INT(CShipDesign, gun1mindamage),
    SAVE_INT(CShipDesign, gun1maxdamage),
    SAVE_INT(CShipDesign, pd),
    SAVE_INT(CShipDesign, missiletube),
    SAVE_INT(CShipDesign, missileammo),
    SAVE_INT(CShipDesign, fighterquantity),
    SAVE_INT(CShipDesign, heavyfighterquantity),
    SAVE_INT(CShipDesign, dronequantity),
    SAVE_INT(CShipDesign, bonus),
    SAVE_INT_ANY(CShipDesign, reserved),
};
// The fleet and design pairing record. UNUSEDpenalty and UNUSEDupgrade are listed only so that
// their bytes are described; neither is checked.
static const CSaveField FIELDS_FLEETSHIPDESIGN[] = {
    SAVE_INT(CFleetShipDesign, design),
    SAVE_INT(CFleetShipDesign, fleet),
    SAVE_INT(CFleetShipDesign, status),
    SAVE_INT(CFleetShipDesign, num),
    SAVE_INT_ANY(CFleetShipDesign, UNUSEDpenalty),
    SAVE_I8(CFleetShipDesign, UNUSEDupgrade),
    SAVE_INT(CFleetShipDesign, reqpersquadron),
    SAVE_INT(CFleetShipDesign, planproduction),
    SAVE_INT_ANY(CFleetShipDesign, reserved),
};
// Battle record. Its three byte flags are unchecked; every int other than reserve is a checked
// amount.
static const CSaveField FIELDS_BATTLE[] = {
    SAVE_INT(CBattle, status),
    SAVE_INT(CBattle, type),
    SAVE_INT(CBattle, planet),
    SAVE_I8(CBattle, hasplayer),
    SAVE_I8(CBattle, hasonlyoneside),
    SAVE_I8(CBattle, reported),
    SAVE_INT(CBattle, numside),
    SAVE_INT(CBattle, winner),
    SAVE_INT(CBattle, invasionowner),
    SAVE_INT(CBattle, invasiondropamount),
    SAVE_INT(CBattle, invasiondropunit),
    SAVE_INT_ANY(CBattle, reserve),
};
// One side of a battle. The tractor beam, tactical and coverage values are floats, so a non-finite
// value in any of them fails the check.
static const CSaveField FIELDS_BATTLESIDE[] = {
    SAVE_INT(CBattleSide, battle),
    SAVE_INT(CBattleSide, owner),
    SAVE_I8(CBattleSide, isnonempty),
    SAVE_INT(CBattleSide, winner),
    SAVE_INT(CBattleSide, loses),
    SAVE_INT(CBattleSide, totalloses),
    SAVE_INT(CBattleSide, units),
    SAVE_INT(CBattleSide, escortships),
    SAVE_INT(CBattleSide, capitalships),
    SAVE_INT(CBattleSide, tonnageships),
    SAVE_INT(CBattleSide, tonnageshipsvstractorbeam),
    SAVE_INT(CBattleSide, fighters),
    SAVE_INT(CBattleSide, heavyfighters),
    SAVE_INT(CBattleSide, startfighters),
    SAVE_INT(CBattleSide, startheavyfighters),
    SAVE_INT(CBattleSide, fleet),
    SAVE_I8(CBattleSide, affectedbygravitongun),
    SAVE_I8(CBattleSide, affectedbyshielddampeningemitters),
    SAVE_FLOAT(CBattleSide, highestsufferedtractorbeam),
    SAVE_INT(CBattleSide, evadepenalty_fromtractorbeam),
    SAVE_INT(CBattleSide, bonusvsowner),
    SAVE_FLOAT(CBattleSide, tractorbeampower),
    SAVE_FLOAT(CBattleSide, tractorbeambasepower),
    SAVE_FLOAT(CBattleSide, tacticalbonus),
    SAVE_FLOAT(CBattleSide, tacticalnetcoverage),
    SAVE_FLOAT(CBattleSide, commandbridgecoverage),
    SAVE_FLOAT(CBattleSide, communicationarraycoverage),
    SAVE_FLOAT(CBattleSide, escortcoverage),
    SAVE_INT(CBattleSide, accuracybonus_fromdistance),
    SAVE_INT(CBattleSide, accuracybonus_fromtechs),
    SAVE_INT(CBattleSide, accuracybonus_fromtacticalbonus),
    SAVE_INT(CBattleSide, accuracybonus_fromtacticalnet),
    SAVE_INT(CBattleSide, accuracybonus_fromcommandbridge),
    SAVE_INT(CBattleSide, accuracybonus_fromcommunicationarray),
    SAVE_INT(CBattleSide, bonustac),
    SAVE_INT_ANY(CBattleSide, reserve),
};
// Per-design battle outcome. Every count, such as startnum, num, destroyed and damaged, is a
// checked amount.
static const CSaveField FIELDS_BATTLERESULT[] = {
    SAVE_INT(CBattleResult, battle),
    SAVE_INT(CBattleResult, owner),
    SAVE_INT(CBattleResult, design),
    SAVE_INT(CBattleResult, startnum),
    SAVE_INT(CBattleResult, num),
    SAVE_INT(CBattleResult, destroyed),
    SAVE_INT(CBattleResult, damaged),
    SAVE_INT_ANY(CBattleResult, reserve),
};
// Research field record. It lists no reserved word; name and desc are unchecked byte texts.
static const CSaveField FIELDS_RESEARCHFIELD[] = {
    SAVE_I8(CResearchField, name),
    SAVE_I8(CResearchField, desc),
    SAVE_INT(CResearchField, respoints),
    SAVE_INT(CResearchField, level),
    SAVE_INT(CResearchField, queuedlevel),
    SAVE_INT(CResearchField, rank),
    SAVE_INT(CResearchField, focus),
    SAVE_INT(CResearchField, respointspercent),
    SAVE_INT(CResearchField, respointsgain),
    SAVE_INT(CResearchField, costmodifier),
};
// Research record. The three reserved words are listed unchecked so that the whole record is
// described.
static const CSaveField FIELDS_RESEARCH[] = {
    SAVE_I8(CResearch, name),
    SAVE_INT(CResearch, field),
    SAVE_INT(CResearch, level),
    SAVE_INT(CResearch, active),
    SAVE_INT(CResearch, available),
    SAVE_INT(CResearch, queue),
    SAVE_INT(CResearch, cost),
    SAVE_INT_ANY(CResearch, reserved1),
    SAVE_INT_ANY(CResearch, reserved2),
    SAVE_INT_ANY(CResearch, reserved3),
};
// Personnel record. The name texts and byte flags are unchecked; faction and doctrine are unsigned
// bytes, also unchecked.
static const CSaveField FIELDS_PERSONNEL[] = {
    SAVE_I8(CPersonnel, firstname),
    SAVE_I8(CPersonnel, lastname),
    SAVE_INT(CPersonnel, status),
    SAVE_I8(CPersonnel, fire),
    SAVE_I8(CPersonnel, sex),
    SAVE_INT(CPersonnel, look),
    SAVE_INT(CPersonnel, uniform),
    SAVE_INT(CPersonnel, competence),
    SAVE_INT(CPersonnel, loyalty),
    SAVE_INT(CPersonnel, corruption),
    SAVE_U8(CPersonnel, faction),
    SAVE_U8(CPersonnel, doctrine),
    SAVE_INT(CPersonnel, task),
    SAVE_INT(CPersonnel, turntask),
    SAVE_INT(CPersonnel, office),
    SAVE_I8(CPersonnel, isspecial),
    SAVE_INT(CPersonnel, planet),
    SAVE_INT(CPersonnel, fleet),
    SAVE_INT(CPersonnel, squadron),
    SAVE_INT(CPersonnel, embassy),
    SAVE_INT(CPersonnel, turnborn),
    SAVE_INT(CPersonnel, expectedlifespan),
    SAVE_INT(CPersonnel, turnappointed),
    SAVE_I8(CPersonnel, hastitle),
    SAVE_INT(CPersonnel, lastaudience),
    SAVE_I8(CPersonnel, summoned),
    SAVE_INT_ANY(CPersonnel, reserved),
};
// Audience record. UNUSEDportraitimage and reserved are skipped, and every other int, the aux
// words included, must be within the amount range.
static const CSaveField FIELDS_AUDIENCE[] = {
    SAVE_INT(CAudience, status),
    SAVE_I8(CAudience, pri),
    SAVE_I8(CAudience, done),
    SAVE_INT(CAudience, type),
    SAVE_INT(CAudience, subtype),
    SAVE_INT(CAudience, number),
    SAVE_INT(CAudience, selectedoption),
    SAVE_INT(CAudience, defaultoption),
    SAVE_INT(CAudience, effect),
    SAVE_INT(CAudience, effectparam),
    SAVE_INT(CAudience, effectoption),
    SAVE_INT(CAudience, effectoptionparam),
    SAVE_INT(CAudience, officialid),
    SAVE_INT(CAudience, look),
    SAVE_INT_ANY(CAudience, UNUSEDportraitimage),
    SAVE_INT(CAudience, owner),
    SAVE_I8(CAudience, isalien),
    SAVE_INT(CAudience, effectoptionex),
    SAVE_INT(CAudience, aux1),
    SAVE_INT(CAudience, aux2),
    SAVE_INT(CAudience, aux3),
    SAVE_INT(CAudience, aux4),
    SAVE_INT(CAudience, aux5),
    SAVE_INT_ANY(CAudience, reserved),
};
// Storyline record. status and stagebranch are unchecked bytes, and the progress floats must be
// finite.
static const CSaveField FIELDS_STORYLINE[] = {
    SAVE_I8(CStoryline, status),
    SAVE_INT(CStoryline, stage),
    SAVE_INT(CStoryline, oldstage),
    SAVE_FLOAT(CStoryline, progress),
    SAVE_FLOAT(CStoryline, progressspeed),
    SAVE_INT(CStoryline, variant),
    SAVE_INT(CStoryline, subvariant),
    SAVE_I8(CStoryline, stagebranch),
    SAVE_INT(CStoryline, variable),
    SAVE_INT(CStoryline, badeffect),
    SAVE_INT_ANY(CStoryline, reserved),
};
// clang-format on

#define SAVE_RECORD(T, table)                                                                                          \
    CSaveRecordFields { #T + 1, sizeof(T), table, sizeof(table) / sizeof(table[0]) }

// Indexed by the SAVEREC_ constants: every function here reads RECORDS[record], so each entry's
// position must match its constant. SAVE_RECORD takes the type name minus its first character (#T
// + 1 moves past the first char of the literal, so "CGame" becomes "Game"), and the table size
// over the size of one element gives num.
static const CSaveRecordFields RECORDS[SAVEREC_NUM] = {
    SAVE_RECORD(CGame, FIELDS_GAME),
    SAVE_RECORD(CGamerules, FIELDS_RULES),
    SAVE_RECORD(COwner, FIELDS_OWNER),
    SAVE_RECORD(CDiplomacy, FIELDS_DIPLOMACY),
    SAVE_RECORD(CPlanet, FIELDS_PLANET),
    SAVE_RECORD(CPlanetOwner, FIELDS_PLANETOWNER),
    SAVE_RECORD(CFleet, FIELDS_FLEET),
    SAVE_RECORD(CMilitary, FIELDS_MILITARY),
    SAVE_RECORD(CMilitaryStack, FIELDS_STACK),
    SAVE_RECORD(CShip, FIELDS_SHIP),
    SAVE_RECORD(CShipDesign, FIELDS_SHIPDESIGN),
    SAVE_RECORD(CFleetShipDesign, FIELDS_FLEETSHIPDESIGN),
    SAVE_RECORD(CBattle, FIELDS_BATTLE),
    SAVE_RECORD(CBattleSide, FIELDS_BATTLESIDE),
    SAVE_RECORD(CBattleResult, FIELDS_BATTLERESULT),
    SAVE_RECORD(CResearchField, FIELDS_RESEARCHFIELD),
    SAVE_RECORD(CResearch, FIELDS_RESEARCH),
    SAVE_RECORD(CPersonnel, FIELDS_PERSONNEL),
    SAVE_RECORD(CAudience, FIELDS_AUDIENCE),
    SAVE_RECORD(CStoryline, FIELDS_STORYLINE),
};

// There is no bounds check: record must lie in 0 to SAVEREC_NUM - 1. The reference points into the
// static table and stays valid for the whole program.
const CSaveRecordFields& saveRecordFields(int record) { return RECORDS[record]; }

// Tests one entry at p against the inclusive range [f.lo, f.hi] and returns 1 or 0. Used by the
// byte loop of saveFieldFirstBad and by saveFieldEntryClamp, which must agree with it on what
// counts as bad.
static int saveFieldEntryOk(const CSaveField& f, const unsigned char* p) {
    switch (f.kind) {
    case SAVEFIELD_INT: {
        int32_t v;
        // memcpy reads the four bytes whatever the alignment of p, which points into the raw
        // record.
        memcpy(&v, p, 4);
        return v >= f.lo && v <= f.hi;
    }
    case SAVEFIELD_FLOAT: {
        float v;
        memcpy(&v, p, 4);
        // isfinite rejects NaN and both infinities first, so for example +inf under bounds
        // ±SAVE_AMOUNT_MAX is bad, not merely large.
        return std::isfinite(v) && v >= (float)f.lo && v <= (float)f.hi;
    }
    // A signed byte: 0xFF is read as -1, so under bounds 0 to 5 it fails.
    case SAVEFIELD_BYTE: return (int8_t)*p >= f.lo && (int8_t)*p <= f.hi;
    // SAVEFIELD_UBYTE and any other kind: the byte is compared as 0 to 255, so 0xFF is 255.
    default: return *p >= f.lo && *p <= f.hi;
    }
}

// The first entry of field `f` (its values from `p`) outside its range; -1
// when all are inside. Each kind has its own loop: every load and every save
// passes every value of the game through here.
static int saveFieldFirstBad(const CSaveField& f, const unsigned char* p) {
    // Same test as saveFieldEntryOk, but with a dedicated loop per kind so that the switch is
    // taken once per field, not once per entry.
    switch (f.kind) {
    case SAVEFIELD_INT:
        // Entries of an int field are four bytes apart; for a 3-element array, k runs 0 to 2 over
        // offsets 0, 4 and 8.
        for (uint32_t k = 0; k < f.count; k++) {
            int32_t v;
            memcpy(&v, p + 4 * k, 4);
            // Returns the index of the first bad element, so a bad third element gives 2 even if
            // later ones are bad too.
            if (v < f.lo || v > f.hi) return (int)k;
        }
        return -1;
    // The bounds are converted to float once, outside the loop, rather than once for each entry.
    case SAVEFIELD_FLOAT: {
        // A NaN fails both comparisons; an infinity lies beyond the finite bounds.
        const float lo = (float)f.lo, hi = (float)f.hi;
        for (uint32_t k = 0; k < f.count; k++) {
            float v;
            memcpy(&v, p + 4 * k, 4);
            // The test is written as a negated in-range test so that NaN, for which both
            // comparisons are false, counts as bad without a separate isfinite call.
            if (!(v >= lo && v <= hi)) return (int)k;
        }
        return -1;
    }
    default:
        // Byte kinds step one byte at a time and reuse saveFieldEntryOk for the signed or unsigned
        // reading.
        for (uint32_t k = 0; k < f.count; k++)
            if (!saveFieldEntryOk(f, p + k)) return (int)k;
        return -1;
    }
}

// Checks one record of type record, at rec, field by field in table order. It returns the first
// field that holds a bad value and stores the index of that entry in *entry when entry is
// non-null. It returns nullptr when every checked field is in range, and *entry is then left
// untouched. The returned pointer is into the static tables.
const CSaveField* saveFieldsCheck(int record, const unsigned char* rec, int* entry) {
    const CSaveRecordFields& r = RECORDS[record];
    for (size_t i = 0; i < r.num; i++) {
        const CSaveField& f = r.field[i];
        // Unchecked fields (the _ANY macros, plain texts and flags) are skipped whatever their
        // bytes hold.
        if (!f.checked) continue;
        // Most fields hold one whole number: checked in place.
        if (f.kind == SAVEFIELD_INT && f.count == 1) {
            int32_t v;
            memcpy(&v, rec + f.offset, 4);
            // A single int in range ends its field here. If it is out of range, control falls
            // through to saveFieldFirstBad, which reads it again and reports entry 0.
            if (v >= f.lo && v <= f.hi) continue;
        }
        // Covers arrays, floats and bytes; rec + f.offset is where the field's first entry begins.
        const int k = saveFieldFirstBad(f, rec + f.offset);
        if (k >= 0) {
            // The entry index lets a caller name which element of an array field failed, for
            // example 2 for the third value.
            if (entry) *entry = k;
            return &f;
        }
    }
    // Reached only when no checked field has a bad entry.
    return nullptr;
}

// Moves one entry into its range; 1 when it had to.
static int saveFieldEntryClamp(const CSaveField& f, unsigned char* p) {
    // Returns 0 without writing when the entry is already in range, so valid values are never
    // rewritten.
    if (saveFieldEntryOk(f, p)) return 0;
    if (f.kind == SAVEFIELD_INT) {
        int32_t v;
        memcpy(&v, p, 4);
        // The entry is known to be bad, so if it is not below lo it must be above hi: under 0 to
        // 100, -7 becomes 0 and 250 becomes 100.
        v = v < f.lo ? f.lo : f.hi;
        memcpy(p, &v, 4);
    } else if (f.kind == SAVEFIELD_FLOAT) {
        float v;
        memcpy(&v, p, 4);
        // Only NaN is unequal to itself. NaN goes to 0 when 0 is in range, otherwise to the bound
        // nearest 0: 0.0 under -5 to 5, 5.0 under 5 to 10, and -5.0 under -10 to -5.
        if (v != v)
            v = f.lo > 0 ? (float)f.lo : (f.hi < 0 ? (float)f.hi : 0.0f);
        else
            v = v < (float)f.lo ? (float)f.lo : (float)f.hi;
        memcpy(p, &v, 4);
    } else {
        // The byte is read with the sign rule of its kind before it is compared, then the chosen
        // bound is written back as a byte. Under -5 to 5, 0x80 (-128) becomes -5, stored as 0xFB.
        const int v = f.kind == SAVEFIELD_BYTE ? (int)(int8_t)*p : (int)*p;
        *p = (unsigned char)(v < f.lo ? f.lo : f.hi);
    }
    return 1;
}

// Pulls every checked value of one record back into its range, in place. It returns the number of
// entries it changed and 0 when nothing was out of range. When first is non-null it receives the
// first field that needed a change; it is left untouched when the count is 0.
int saveFieldsClamp(int record, unsigned char* rec, const CSaveField** first) {
    const CSaveRecordFields& r = RECORDS[record];
    int changed = 0;
    for (size_t i = 0; i < r.num; i++) {
        const CSaveField& f = r.field[i];
        // A quick scan skips both unchecked fields and fields with no bad entry, so clamping only
        // starts on a field known to need it.
        if (!f.checked || saveFieldFirstBad(f, rec + f.offset) < 0) continue;
        // Every entry of a bad field is visited, not just the first bad one; entries already in
        // range return 0 from the clamp and are not counted. entryBytes() gives the step between
        // entries.
        for (uint32_t k = 0; k < f.count; k++)
            if (saveFieldEntryClamp(f, rec + f.offset + k * f.entryBytes())) {
                // first is written only while changed is still 0, so it names the first field in
                // table order that needed a change.
                if (first && changed == 0) *first = &f;
                changed++;
            }
    }
    // For example, a 3-entry int field with two entries out of range and one bad float elsewhere
    // gives 3.
    return changed;
}

// Hands each element of a list to visit as raw bytes, with its position as the index. The pointers
// are into the vector's storage, so a visitor must not grow or shrink the list during the walk.
template <class T>
static void saveVisitList(int record, std::vector<T>& list, SaveRecordVisitor visit, void* context) {
    // The index is the position in the list, which is also the index that saveFieldsCheckGame
    // reports.
    for (size_t i = 0; i < list.size(); i++) visit(record, (int)i, (unsigned char*)&list[i], context);
}

// Calls visit once for each saved record of the global state, in a fixed order: game, rules,
// owners, diplomacy, planets, planet owners, then every list. The order is the one
// saveFieldsCheckGame uses to decide which bad value comes first, and the index passed is the
// position within that record type.
void saveFieldsForEachRecord(SaveRecordVisitor visit, void* context) {
    // The game and the rules are single records, so each is visited with index 0.
    visit(SAVEREC_GAME, 0, (unsigned char*)&Game, context);
    visit(SAVEREC_RULES, 0, (unsigned char*)&Gamerules, context);
    // Owners 0 through OWNER_MAX, but never past the end of the OWNER_HARD_NUM array, whatever
    // OWNER_MAX holds.
    for (int o = 0; o <= OWNER_MAX && o < OWNER_HARD_NUM; o++)
        visit(SAVEREC_OWNER, o, (unsigned char*)&Owner[o], context);
    // Every diplomacy pair, OWNER_HARD_NUM squared in all, walked row by row through the
    // two-dimensional array, so index i covers one row after another.
    for (int i = 0; i < OWNER_HARD_NUM * OWNER_HARD_NUM; i++)
        visit(SAVEREC_DIPLOMACY, i, (unsigned char*)&Diplomacy[0][0] + (size_t)i * sizeof(CDiplomacy), context);
    // PLANET_MAX + 1 planets while that is under the hard limit, otherwise the full
    // PLANET_HARD_NUM. For example, if PLANET_MAX were 99 and PLANET_HARD_MAX 199, the count would
    // be 100.
    const int planets = PLANET_MAX < PLANET_HARD_MAX ? PLANET_MAX + 1 : PLANET_HARD_NUM;
    for (int p = 0; p < planets; p++) visit(SAVEREC_PLANET, p, (unsigned char*)&Planet[p], context);
    // The writer stores the flat prefix of the planet-owner table.
    const int owners = OWNER_MAX < OWNER_HARD_MAX ? OWNER_MAX + 1 : OWNER_HARD_NUM;
    // Takes the first planets × owners records in memory order, not the [planet][owner] block:
    // with 100 planets and 9 owners it visits flat records 0 to 899 of the table.
    for (int i = 0; i < planets * owners; i++)
        visit(SAVEREC_PLANETOWNER, i, (unsigned char*)&PlanetOwner[0][0] + (size_t)i * sizeof(CPlanetOwner), context);
    // The lists follow in a fixed order, each through saveVisitList, so an empty list produces no
    // calls.
    saveVisitList(SAVEREC_FLEET, Fleet, visit, context);
    saveVisitList(SAVEREC_MILITARY, Military, visit, context);
    saveVisitList(SAVEREC_STACK, MilitaryStack, visit, context);
    saveVisitList(SAVEREC_SHIP, Ship, visit, context);
    saveVisitList(SAVEREC_SHIPDESIGN, ShipDesign, visit, context);
    saveVisitList(SAVEREC_FLEETSHIPDESIGN, FleetShipDesign, visit, context);
    saveVisitList(SAVEREC_BATTLE, Battle, visit, context);
    saveVisitList(SAVEREC_BATTLESIDE, BattleSide, visit, context);
    saveVisitList(SAVEREC_BATTLERESULT, BattleResult, visit, context);
    saveVisitList(SAVEREC_RESEARCHFIELD, ResearchField, visit, context);
    saveVisitList(SAVEREC_RESEARCH, Research, visit, context);
    saveVisitList(SAVEREC_PERSONNEL, Personnel, visit, context);
    saveVisitList(SAVEREC_AUDIENCE, Audience, visit, context);
    saveVisitList(SAVEREC_STORYLINE, Storyline, visit, context);
}

namespace {
// Holds the first failure found while walking the whole game. field stays null until a bad value
// is met, and the other members stay 0 until then.
struct CSaveFirstBad {
    // Set once; after that it makes the visitor ignore every later record.
    const CSaveField* field = nullptr;
    // record is the SAVEREC_ type, index the position within that type, and entry the element
    // within the field.
    int record = 0, index = 0, entry = 0;
};
} // namespace

// Checks every saved record of the game and returns the first field out of range, in the order of
// saveFieldsForEachRecord then table order, or nullptr when all are valid. The non-null outputs
// are always written, with 0 when nothing failed, so only the return value tells success apart.
const CSaveField* saveFieldsCheckGame(int* record, int* index, int* entry) {
    CSaveFirstBad bad;
    // The lambda captures nothing, so it converts to the plain function pointer that the visitor
    // takes; the state reaches it through context.
    saveFieldsForEachRecord(
        [](int rec, int i, unsigned char* bytes, void* context) {
            CSaveFirstBad& b = *(CSaveFirstBad*)context;
            // The walk cannot stop early, so every later record is still visited but returns here
            // at once.
            if (b.field) return;
            int e = 0;
            // Copies the failing field together with its record type, index and entry; e is read
            // only when saveFieldsCheck found a bad value.
            if (const CSaveField* f = saveFieldsCheck(rec, bytes, &e)) b = {f, rec, i, e};
        },
        &bad);
    // Each output pointer is optional; a null one is simply not written.
    if (record) *record = bad.record;
    if (index) *index = bad.index;
    if (entry) *entry = bad.entry;
    return bad.field;
}
