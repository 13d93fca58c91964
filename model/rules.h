// Rules of the running game (saved raw) and the player's settings and
// developer switches (never saved).
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Index of CGamerules.setup: the signed sliders of the new-game screen.
enum enum_gamerules_setup {
    // Only the first five of the 32 setup bytes have an index; the rest stay zero from the
    // constructor and clear(). Each entry holds one slider step as int8_t, so a value must fit
    // -128..127, well beyond the slider range below.
    GAMERULESSETUP_AUDIENCEFREQUENCY = 0,
    GAMERULESSETUP_ERALENGTH = 1,
    GAMERULESSETUP_REBELLIONFREQUENCY = 2,
    GAMERULESSETUP_REBELLIONSIZE = 3,
    GAMERULESSETUP_PIRATES = 4,
};
// The steps a slider offers on the new-game screen, each a quarter of the
// rule it scales.
const int GAMERULESSETUP_SLIDER_MIN = -2;
// Five steps, -2 to 2. The value 0, which CGamerules() leaves in setup, is the middle one that
// resetNewGameChoices restores.
const int GAMERULESSETUP_SLIDER_MAX = 2;
// Most squadrons the annihilators send in a game (the balance file's
// range): each stays until it is destroyed, so a game, and the file it
// saves, grows with them.
const int GAMERULES_ANNIHILATORSSPAWNLIMIT_MAX = 10000;

// Saved as raw bytes, so its layout is fixed by the asserts below. Every field is 4 bytes except
// setup, whose 32 one-byte entries keep all later offsets multiples of 4 with no padding. Worked:
// reserved starts at 304 and holds 200 four-byte entries, 304 + 800 = 1104, the asserted size. A
// new rule belongs in reserved, with reserved shrunk by the same size, so the total size and every
// later offset stay as they are.
class CGamerules {
public:
    int32_t victoryconditiontype;
    int32_t victorypointsreq;
    int32_t victoryceremonyduration;
    int32_t enablerebellion;
    // Ten entries at offsets 16 to 55, so rebellionstartturn lands at 56; the constructor and
    // clear() both leave them at 0.
    int32_t rebelliontimeline[10];
    int32_t rebellionstartturn;
    int32_t rebellioncooldown;
    float rebellioncrushprestigebonus;
    int32_t enablepirates;
    float piratesspacepower;
    float insectsspacepower;
    float parasitesspacepower;
    int32_t annihilatorsspawnpower;
    // Defaults to 120 in the constructor, far below GAMERULES_ANNIHILATORSSPAWNLIMIT_MAX.
    int32_t annihilatorsspawnlimit;
    int32_t annihilatorsstartturn;
    float farmoutputmultiplier;
    float mineoutputmultiplier;
    float refineryoutputmultiplier;
    float factoryoutputmultiplier;
    float officeoutputmultiplier;
    int32_t colonizationcost;
    int32_t colonizationcivicbonus;
    int32_t commerceedictbonus;
    float researchcostmultiplier;
    // Three entries at offsets 132 to 143. clear() sets all three to 1, the only non-zero value
    // they get in rules.cpp.
    int32_t UNUSED[3];
    int32_t escortshipproductiontime;
    int32_t capitalshipproductiontime;
    int32_t maxbattalionsperplanet;
    int32_t personnellifespanbase;
    int32_t personnellifespanvariation;
    float aibudgetmultiplier;
    float aisetupbudgetmultiplier;
    float tradevaluemultiplier;
    int32_t baseincome;
    int32_t battletonnagepenaltyA;
    int32_t battletonnagepenaltyB;
    int32_t battletonnagepenaltyC;
    int32_t maxdeployarmy;
    int32_t setupfreeexploration;
    int32_t setuperalength;
    int32_t audiencefrequency;
    int32_t primaryenemybonus;
    int32_t femaleofficialchance;
    float defencesubsidymaxdefencemultiplier;
    float defencesubsidymaxinfantrymultiplier;
    int32_t chancetopromoteviceadmiral;
    float projectspeedmultiplier;
    float rebelsentiment;
    float rebellionmilitarypower;
    // 32 bytes from 240 to 271, so storylinespeed at 272 follows without padding; indexed by
    // enum_gamerules_setup.
    int8_t setup[32];
    int32_t storylinespeed;
    float battleCapitalshipsSufferCriticalHitPerMissingEscort;
    float battleCapitalshipsSufferBombDamagePerMissingEscort;
    float shipcostmultiplier;
    float prestigepereramultiplier;
    float prestigeperplaneteramultiplier;
    float prestigeperpopulationeramultiplier;
    int32_t costofnextprojectincrease;
    // 200 entries, 800 bytes, zeroed by the constructor's memset and again by clear().
    int32_t reserved[200];

    CGamerules();
    void clear();
};

// A change to any field's type or count shows here as a build error, before it can shift the saved
// layout.
static_assert(sizeof(CGamerules) == 1104);
// Needed for the memset in the constructor, the memcpy of setup in the resets, and a raw save of
// the record.
static_assert(std::is_trivially_copyable<CGamerules>::value);
// Each offset is the previous one plus the previous field's size: 4 for a scalar, 40 for
// rebelliontimeline, 12 for UNUSED and 32 for setup.
static_assert(offsetof(CGamerules, victoryconditiontype) == 0);
static_assert(offsetof(CGamerules, victorypointsreq) == 4);
static_assert(offsetof(CGamerules, victoryceremonyduration) == 8);
static_assert(offsetof(CGamerules, enablerebellion) == 12);
static_assert(offsetof(CGamerules, rebelliontimeline) == 16);
static_assert(offsetof(CGamerules, rebellionstartturn) == 56);
static_assert(offsetof(CGamerules, rebellioncooldown) == 60);
static_assert(offsetof(CGamerules, rebellioncrushprestigebonus) == 64);
static_assert(offsetof(CGamerules, enablepirates) == 68);
static_assert(offsetof(CGamerules, piratesspacepower) == 72);
static_assert(offsetof(CGamerules, insectsspacepower) == 76);
static_assert(offsetof(CGamerules, parasitesspacepower) == 80);
static_assert(offsetof(CGamerules, annihilatorsspawnpower) == 84);
static_assert(offsetof(CGamerules, annihilatorsspawnlimit) == 88);
static_assert(offsetof(CGamerules, annihilatorsstartturn) == 92);
static_assert(offsetof(CGamerules, farmoutputmultiplier) == 96);
static_assert(offsetof(CGamerules, mineoutputmultiplier) == 100);
static_assert(offsetof(CGamerules, refineryoutputmultiplier) == 104);
static_assert(offsetof(CGamerules, factoryoutputmultiplier) == 108);
static_assert(offsetof(CGamerules, officeoutputmultiplier) == 112);
static_assert(offsetof(CGamerules, colonizationcost) == 116);
static_assert(offsetof(CGamerules, colonizationcivicbonus) == 120);
static_assert(offsetof(CGamerules, commerceedictbonus) == 124);
static_assert(offsetof(CGamerules, researchcostmultiplier) == 128);
static_assert(offsetof(CGamerules, UNUSED) == 132);
static_assert(offsetof(CGamerules, escortshipproductiontime) == 144);
static_assert(offsetof(CGamerules, capitalshipproductiontime) == 148);
static_assert(offsetof(CGamerules, maxbattalionsperplanet) == 152);
static_assert(offsetof(CGamerules, personnellifespanbase) == 156);
static_assert(offsetof(CGamerules, personnellifespanvariation) == 160);
static_assert(offsetof(CGamerules, aibudgetmultiplier) == 164);
static_assert(offsetof(CGamerules, aisetupbudgetmultiplier) == 168);
static_assert(offsetof(CGamerules, tradevaluemultiplier) == 172);
static_assert(offsetof(CGamerules, baseincome) == 176);
static_assert(offsetof(CGamerules, battletonnagepenaltyA) == 180);
static_assert(offsetof(CGamerules, battletonnagepenaltyB) == 184);
static_assert(offsetof(CGamerules, battletonnagepenaltyC) == 188);
static_assert(offsetof(CGamerules, maxdeployarmy) == 192);
static_assert(offsetof(CGamerules, setupfreeexploration) == 196);
static_assert(offsetof(CGamerules, setuperalength) == 200);
static_assert(offsetof(CGamerules, audiencefrequency) == 204);
static_assert(offsetof(CGamerules, primaryenemybonus) == 208);
static_assert(offsetof(CGamerules, femaleofficialchance) == 212);
static_assert(offsetof(CGamerules, defencesubsidymaxdefencemultiplier) == 216);
static_assert(offsetof(CGamerules, defencesubsidymaxinfantrymultiplier) == 220);
static_assert(offsetof(CGamerules, chancetopromoteviceadmiral) == 224);
static_assert(offsetof(CGamerules, projectspeedmultiplier) == 228);
static_assert(offsetof(CGamerules, rebelsentiment) == 232);
static_assert(offsetof(CGamerules, rebellionmilitarypower) == 236);
static_assert(offsetof(CGamerules, setup) == 240);
static_assert(offsetof(CGamerules, storylinespeed) == 272);
static_assert(offsetof(CGamerules, battleCapitalshipsSufferCriticalHitPerMissingEscort) == 276);
static_assert(offsetof(CGamerules, battleCapitalshipsSufferBombDamagePerMissingEscort) == 280);
static_assert(offsetof(CGamerules, shipcostmultiplier) == 284);
static_assert(offsetof(CGamerules, prestigepereramultiplier) == 288);
static_assert(offsetof(CGamerules, prestigeperplaneteramultiplier) == 292);
static_assert(offsetof(CGamerules, prestigeperpopulationeramultiplier) == 296);
static_assert(offsetof(CGamerules, costofnextprojectincrease) == 300);
static_assert(offsetof(CGamerules, reserved) == 304);

// Member defaults are the start-up values. mainReloadSettings overwrites sixteen of these fields
// from config.ini and does not touch the others.
class CSettings {
public:
    int mapdragsensitivity = 30;
    int devignorebattle = 0;
    // When 0, reports of kind REPORT_DEV are not kept (model/report_records.h). mainReloadSettings
    // reads it from config.ini.
    int devshowdevreports = 0;
    int devinfiniterecon = 0;
    int devexploreall = 0;
    int devshowtooltipboundbox = 0;
    int devstartinbattlemode = 0;
    int devunlockallhulls = 0;
    int devunlockallmodernizations = 0;
    int devshowenemyintransit = 0;
    // Unlike the other dev switches it starts at 1, and mainReloadSettings does not read it.
    int devshowtooltipunitaidump = 1;
    int devshowmapmousecircle = 0;
    int devEnableTestMilitaryStacksIntegrity = 0;
    int autopressendturn = 0;
    int testermode = 0;
    int aitestermode = 0;
    int CreateWithDefaultSeed = 0;
    int endturnautoressolvenonplayerbattles = 1;
    int showfps = 1;
    int showallbattles = 0;
    int endturntriggersautobattle = 1;
    int silentreports = 0;
    int intelligenceeverythingisinteresting = 0;
    int audiencedonotclose = 0;
    int audienceblockendturn = 1;
    int showmaptonnage = 0;
    int optionshowmaptonnage = 0;
    int bigsquadroninfo = 0;
    int disableresearchemptyqueuewarning = 0;
    int enableaudiencetip = 0;
    int enabletutorial = 0;
    int quickexit = 0;
    int autosavefrequency = 5;
    int cheatdisablegameover = 0;
    int enableexperimentalfeatures = 0;
    int rescaledui140 = 0;
    int oldbattlerules_fortesting = 0;
    // Ten entries, so a difficulty of 1..9 indexes the array directly. The {0} initializer zeroes
    // all ten, so a difficulty whose entry was never loaded reads 0.
    float relativedifficulty[10] = {0}; // per difficulty 1..9, from data/balance.ini
    float scoremultiplier[10] = {0};    // per difficulty 1..9, from data/balance.ini
    int testerscenario = 0;
    // These start at 3, 50 and 0; mainReloadSettings does not read any of the setup_ fields.
    int setup_galaxysize = 3;
    int setup_playerstartingplanets = 50;
    int setup_playerstartingships = 0;
};

// Reads the player's [gameplay] switches of config.ini into Settings.
void mainReloadSettings();
