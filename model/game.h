// The game record: the running game and the player's empire as a whole.
// Saved raw, so the layout below is also the file format; every offset is
// pinned by a static_assert at the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

// Highest index of the glorious achievements (Game.victorypoint has one more entry).
const int VICTORYPOINT_MAX = 99;

// Per-game setup choices: a plain block of 100 int32 values, 400 bytes as asserted below, saved
// inside CGame at offset 16.
class CGameSetup {
public:
    int32_t perk[100]; // enum_setupperk, 1 = chosen for this game

    CGameSetup();
};

// Holds numexplored, a 12-entry explored array and 256 reserved ints, 1076 bytes in all (4 + 48 +
// 1024). clear resets only numexplored.
class CSummary {
public:
    int32_t numexplored;
    int32_t explored[12];
    int32_t reserved[256];

    void clear();
};

// Three floats, 12 bytes. CGame holds seven of them, and clearPartial resets indices 1 to 6.
class CDepartment {
public:
    float competence;
    float loyalty;
    float corruption;

    void clear();
};

// Five int32 fields, 20 bytes. CGame keeps 34 of them, all cleared by clearPartial.
class CEra {
public:
    int32_t startturn;
    int32_t endturn;
    int32_t effect; // enum_eraeffect
    int32_t reserved1;
    int32_t reserved2;

    void clear();
};

// Three int8 fields with no padding, 3 bytes, so CGame's 100 entries take exactly 300 bytes
// (offsets 2324 to 2624).
class CVictory {
public:
    int8_t value;
    int8_t done;
    int8_t unlocked;
};

// Budget items (index of CGame.budget).
enum enum_budget {
    // Items start at 1, so budget[0] is no item. Slots 8 to 12 of the 13-entry array hold no item
    // either and stay 0 after clearPartial.
    BUDGET_DEFENCE = 1,
    BUDGET_FLEET = 2,
    BUDGET_ADMINISTRATION = 3,
    BUDGET_DIPLOMACY = 4,
    BUDGET_SCIENCE = 5,
    BUDGET_INFRASTRUCTURE = 6,
    BUDGET_PALACE = 7,
};

// CEra.effect
enum enum_eraeffect {
    // 0 matches a cleared CEra.
    ERAEFFECT_NONE = 0,
    ERAEFFECT_BEGINNING = 1,
    ERAEFFECT_PIRATES = 2,
    ERAEFFECT_HIVE = 3,
    ERAEFFECT_COALLITION = 4,
};

// Index of CGame.empireeffect (the last turn each timed effect lasts).
enum enum_empireeffect {
    // Values start at 1, so empireeffect[0] names no effect.
    EMPIREEFFECT_EMPERORWASPOISONED = 1,
    EMPIREEFFECT_PALACEWASBOMBED = 2,
    EMPIREEFFECT_EMPERORWASPOISONEDRESISTANCE = 3,
};

// A trivially copyable record with pinned field offsets, so it can be zeroed with memset and
// written or read as raw bytes. Its int8 fields leave padding before the next int32 in several
// places, and the constructor zeroes that padding too.
class CGame {
public:
    // Filled by initGameVersion; highscoreAdd copies major and minor into each record.
    int32_t version_major;
    int32_t version_minor;
    int32_t version_patch;
    int32_t seed;
    CGameSetup setup;
    CSummary summary;
    // clearPartial uses indices 1 to 6; index 0 is zeroed only by the constructor's memset.
    CDepartment department[7];
    CEra era[34];
    int32_t currentera;
    int32_t eraaudience;
    // setupmode becomes 1 on every clearPartial. difficulty (4), gamemode (0) and
    // relativedifficulty (1.0) are set only by the constructor, so a new-game reset keeps the
    // chosen values.
    int32_t setupmode;
    int32_t turn;
    int32_t difficulty;
    int32_t gamemode;
    float relativedifficulty;
    int32_t continueaftervictory;
    int32_t musictype;
    int32_t lastmusictype;
    int32_t RESERVEDmusicplayednow;
    // Four one-byte flags fill offsets 2300 to 2303, so nextaudience stays aligned at 2304.
    // clearPartial resets three of them but not requestclearaudience.
    int8_t unressolvedbattle;
    int8_t unressolvedaudience;
    int8_t playerhasbattle;
    int8_t requestclearaudience;
    int32_t nextaudience;
    // A single byte at 2308 followed by three padding bytes, which is why victorypointsdone sits
    // at 2312.
    int8_t audiencethisturn;
    int32_t victorypointsdone;
    int32_t victoryceremonyavailable;
    int32_t victoryceremonyprogress;
    // VICTORYPOINT_MAX + 1 entries, indices 0 to 99.
    CVictory victorypoint[100];
    // Indexed by enum_budget. The three 13-byte arrays sit back to back at 2624, 2637 and 2650,
    // and the two flags after them at 2663 and 2664, followed by three padding bytes before 2668.
    int8_t budget[13];
    int8_t oldbudget[13];
    int8_t _RESERVEDbudget[13];
    int8_t budgetjustchanged;
    int8_t budgetisillegal;
    int32_t numbudgetchangethisera;
    int32_t maxbudgetchangeperera;
    int32_t budgetupkeep;
    // The fields from budgetresearchpointsmodifier through _RESERVEDbudgetmodifier are not touched
    // by clearPartial. They are zero only from the constructor's memset.
    int32_t budgetresearchpointsmodifier;
    int32_t budgetshipaccuracymodifier;
    int32_t budgetshipmaneuveringmodifier;
    int32_t budgetimperialguardmodifier;
    int32_t budgetinfrastructuremodifier;
    int32_t budgetgoodpalaceeventchance;
    int32_t budgetgooddiplomaticeventchance;
    int32_t budgetcivilizedrelationsmodifier;
    int32_t budgetmaxdefence;
    int32_t budgetmaxinfantry;
    int32_t budgetdefencereinforcespeed;
    float budgetclaimgenerationspeed;
    float budgetpalaceprestigegain;
    int32_t _RESERVEDbudgetmodifier[15];
    // These 256-entry arrays must keep tip's length: the constructor asserts it and clears them
    // all in one loop.
    int32_t eventlast[256];
    // Last turn of each enum_empireeffect; addEmpireEffect only ever raises an entry.
    int32_t empireeffect[256];
    int8_t tip[256];
    int8_t empireperk[256];
    int8_t personneltraining[32];
    // 50 after clearPartial.
    float projectpts;
    int8_t project[256];
    int8_t contract[256];
    // Floats, so this array takes 1024 bytes (5900 to 6924) where its int8 neighbours take 256.
    float contractupkeep[256];
    int8_t projectorder[256];
    // 17 + 6 + 6 bytes end at 7209, and three padding bytes put numedictthisera at 7212.
    int8_t institution[17];
    int8_t edict[6];
    int8_t plannededict[6];
    int32_t numedictthisera;
    int32_t capitalplanetid;
    int32_t secondcapitalplanetid;
    int32_t explorationcenterplanetid;
    int32_t money;
    int32_t incomelastturn;
    float treatytotalcost;
    float tradeincome;
    float totalcrewneed;
    float totalcrew;
    float totalfuelneed;
    float totalfuel;
    float prestige;
    float prestigebonus;
    int32_t respts;
    int32_t resptsplus;
    // 28 after clearPartial.
    int32_t researchpointsmodifier;
    int32_t freearmy2;
    int32_t totalarmy2;
    int32_t maintenancepoints;
    int32_t totalshiptonnage;
    int32_t shipupkeep;
    int32_t shipupkeeptier;
    // 10 after clearPartial.
    int32_t poptax;
    int32_t taxbonus;
    float shipyardcapacity;
    // minerals and mineralsplus both start at 600 after clearPartial.
    float minerals;
    float mineralsplus;
    float _UNUSEDmineralsmax;
    float lastturnmineralsuse;
    float electricitynuclear;
    float electricitygeothermal;
    float electricitysolar;
    float electricityRESERVED;
    int32_t electricitycoverage;
    float gasconversionrate;
    // 21 bytes end at 7377, and padding moves planetelectricityneed to 7380.
    int8_t electricityeffect[21];
    // clearPartial sets planetelectricityneed to 6.0 and cityelectricityneed to 0.03, with
    // gasconversionrate at 3.0.
    float planetelectricityneed;
    float cityelectricityneed;
    int32_t happinessfromfood;
    int32_t happinessfromluxury;
    int32_t happinessfromtax;
    int32_t happinessfromgov;
    int32_t happinessfromother;
    // clearPartial sets commrangebase to 120 and commrangetaxpenalty to 8; commrangebonus starts
    // at 0.
    int32_t commrangebase;
    int32_t commrangebonus;
    int32_t commrangetaxpenalty;
    int32_t quickershiprepairchance;
    int32_t quickershipproductionchance;
    // 5 + 64 bytes end at 7497, and padding puts primaryenemy at 7500.
    int8_t industryinvestmentpriority[5];
    int8_t productinvestmentpriority[64];
    int32_t primaryenemy;
    int32_t primaryfriend;
    int32_t archaeologybonus;
    float corruption;
    // Indices 1 to 5 are used. clearPartial gives each 20 power and rank 0 and leaves index 0
    // alone.
    int32_t factionpower[6];
    int32_t factionrank[6];
    // Neither this nor the stability penalty after it is reset by clearPartial.
    int32_t courtfactionunbalance;
    int32_t stabilitypenaltyfromcourtfactionunbalance;
    // 7 by 4 int32 values, 112 bytes per matrix: 7572 + 112 = 7684 and 7684 + 112 = 7796.
    // clearPartial zeroes both.
    int32_t courtmatrix[7][4];
    int32_t courtmatrixold[7][4];
    // Both start at 8 after clearPartial.
    int32_t courtmovepts;
    int32_t courtmoveptsold;
    int32_t imperialguardbonus;
    int32_t imperialfoodtesterbonus;
    int32_t imperialRESERVED;
    // clearPartial zeroes these together with the three fields above.
    int32_t perma_imperialguardbonus;
    int32_t perma_imperialfoodtesterbonus;
    int32_t perma_imperialRESERVED;
    int32_t audiencesummonadmiral;
    int32_t audeincesummon_RESERVED;
    int32_t numadmiralfiredthisera;
    // Both start at -30 after clearPartial, so they lie before turn 0.
    int32_t lastaudience_managementgovernor;
    int32_t lastaudience_managementofficer;
    int32_t lastcourtaudienceevent;
    int32_t stability;
    int32_t rebellioninprogress;
    // -99 after clearPartial; rebellionturn, the next field, is not reset by it.
    int32_t lastrebellion;
    int32_t rebellionturn;
    float rebellionreadiness;
    float rebellionpower;
    int32_t rebellionsupportbonus;
    int32_t numrebellioncrushed;
    int32_t rebellionreduction;
    float lastturnrebellionreadiness_total;
    float lastturnrebellionpower_total;
    float lastturnrebellionreadiness_fromcourt;
    float lastturnrebellionpower_fromcourt;
    float lastturnrebellionreadiness_frommilitary;
    float lastturnrebellionpower_frommilitary;
    float lastturnrebellionreadiness_fromplanets;
    float lastturnrebellionpower_fromplanets;
    float lastturnrebellionreadinessandpower_fromstability;
    float avggovernorscorruption;
    float avgcourtcorruption;
    float avgplanetrebelsupport;
    float avgcourtloyalty;
    float avgdiplomatsloyalty;
    float avgmilitaryloyalty;
    float avgplanetloyalty;
    int32_t riftinvasioninprogress;
    int32_t riftinvasionturn;
    int32_t riftinvasioncurrentwave;
    int32_t riftinvasionwaveturn;
    int32_t crime;
    int32_t crimebonus;
    int32_t recruits2bonus;
    // 100 after clearPartial.
    int32_t costofnextproject;
    int32_t score;
    // Set to 1.0 by the constructor only. clearPartial leaves scoremultiplier and gameover as they
    // were, while score is zeroed.
    float scoremultiplier;
    int32_t gameover;
    // Pads the record to its fixed size: 7996 + 1021 * 4 = 12080, the size asserted below. A field
    // taken from here keeps that total only if reserved shrinks by the same number of bytes.
    int32_t reserved[1021];

    CGame();
    void clearPartial();
    void addEmpireEffect(int id, int lastturn); // only ever extends
};

// Each type's size is pinned, so any change that alters a size stops the build instead of changing
// the saved layout unnoticed.
static_assert(sizeof(CGameSetup) == 400);
// The trivially-copyable checks allow each type to be copied and saved as raw bytes, and allow
// CGame's constructor to use memset.
static_assert(std::is_trivially_copyable<CGameSetup>::value);
static_assert(sizeof(CSummary) == 1076);
static_assert(std::is_trivially_copyable<CSummary>::value);
static_assert(sizeof(CDepartment) == 12);
static_assert(std::is_trivially_copyable<CDepartment>::value);
static_assert(sizeof(CEra) == 20);
static_assert(std::is_trivially_copyable<CEra>::value);
static_assert(sizeof(CVictory) == 3);
static_assert(std::is_trivially_copyable<CVictory>::value);
// 12080 = 7996 + the 4084 bytes of reserved.
static_assert(sizeof(CGame) == 12080);
static_assert(std::is_trivially_copyable<CGame>::value);
// Every field's offset is pinned, and each offset is also a position in the saved file, so moving,
// resizing or inserting a field breaks one of these checks.
static_assert(offsetof(CGame, version_major) == 0);
static_assert(offsetof(CGame, version_minor) == 4);
static_assert(offsetof(CGame, version_patch) == 8);
static_assert(offsetof(CGame, seed) == 12);
// setup starts at 16; 16 + 400 = 416 for summary, and 416 + 1076 = 1492 for department.
static_assert(offsetof(CGame, setup) == 16);
static_assert(offsetof(CGame, summary) == 416);
static_assert(offsetof(CGame, department) == 1492);
static_assert(offsetof(CGame, era) == 1576);
static_assert(offsetof(CGame, currentera) == 2256);
static_assert(offsetof(CGame, eraaudience) == 2260);
static_assert(offsetof(CGame, setupmode) == 2264);
static_assert(offsetof(CGame, turn) == 2268);
static_assert(offsetof(CGame, difficulty) == 2272);
static_assert(offsetof(CGame, gamemode) == 2276);
static_assert(offsetof(CGame, relativedifficulty) == 2280);
static_assert(offsetof(CGame, continueaftervictory) == 2284);
static_assert(offsetof(CGame, musictype) == 2288);
static_assert(offsetof(CGame, lastmusictype) == 2292);
static_assert(offsetof(CGame, RESERVEDmusicplayednow) == 2296);
static_assert(offsetof(CGame, unressolvedbattle) == 2300);
static_assert(offsetof(CGame, unressolvedaudience) == 2301);
static_assert(offsetof(CGame, playerhasbattle) == 2302);
static_assert(offsetof(CGame, requestclearaudience) == 2303);
static_assert(offsetof(CGame, nextaudience) == 2304);
static_assert(offsetof(CGame, audiencethisturn) == 2308);
// 2308 + 1 byte + 3 padding bytes.
static_assert(offsetof(CGame, victorypointsdone) == 2312);
static_assert(offsetof(CGame, victoryceremonyavailable) == 2316);
static_assert(offsetof(CGame, victoryceremonyprogress) == 2320);
static_assert(offsetof(CGame, victorypoint) == 2324);
static_assert(offsetof(CGame, budget) == 2624);
static_assert(offsetof(CGame, oldbudget) == 2637);
static_assert(offsetof(CGame, _RESERVEDbudget) == 2650);
static_assert(offsetof(CGame, budgetjustchanged) == 2663);
// 2663 + 1 = 2664, then padding up to 2668.
static_assert(offsetof(CGame, budgetisillegal) == 2664);
static_assert(offsetof(CGame, numbudgetchangethisera) == 2668);
static_assert(offsetof(CGame, maxbudgetchangeperera) == 2672);
static_assert(offsetof(CGame, budgetupkeep) == 2676);
static_assert(offsetof(CGame, budgetresearchpointsmodifier) == 2680);
static_assert(offsetof(CGame, budgetshipaccuracymodifier) == 2684);
static_assert(offsetof(CGame, budgetshipmaneuveringmodifier) == 2688);
static_assert(offsetof(CGame, budgetimperialguardmodifier) == 2692);
static_assert(offsetof(CGame, budgetinfrastructuremodifier) == 2696);
static_assert(offsetof(CGame, budgetgoodpalaceeventchance) == 2700);
static_assert(offsetof(CGame, budgetgooddiplomaticeventchance) == 2704);
static_assert(offsetof(CGame, budgetcivilizedrelationsmodifier) == 2708);
static_assert(offsetof(CGame, budgetmaxdefence) == 2712);
static_assert(offsetof(CGame, budgetmaxinfantry) == 2716);
static_assert(offsetof(CGame, budgetdefencereinforcespeed) == 2720);
static_assert(offsetof(CGame, budgetclaimgenerationspeed) == 2724);
static_assert(offsetof(CGame, budgetpalaceprestigegain) == 2728);
static_assert(offsetof(CGame, _RESERVEDbudgetmodifier) == 2732);
static_assert(offsetof(CGame, eventlast) == 2792);
static_assert(offsetof(CGame, empireeffect) == 3816);
static_assert(offsetof(CGame, tip) == 4840);
static_assert(offsetof(CGame, empireperk) == 5096);
static_assert(offsetof(CGame, personneltraining) == 5352);
static_assert(offsetof(CGame, projectpts) == 5384);
static_assert(offsetof(CGame, project) == 5388);
static_assert(offsetof(CGame, contract) == 5644);
static_assert(offsetof(CGame, contractupkeep) == 5900);
static_assert(offsetof(CGame, projectorder) == 6924);
static_assert(offsetof(CGame, institution) == 7180);
static_assert(offsetof(CGame, edict) == 7197);
static_assert(offsetof(CGame, plannededict) == 7203);
static_assert(offsetof(CGame, numedictthisera) == 7212);
static_assert(offsetof(CGame, capitalplanetid) == 7216);
static_assert(offsetof(CGame, secondcapitalplanetid) == 7220);
static_assert(offsetof(CGame, explorationcenterplanetid) == 7224);
static_assert(offsetof(CGame, money) == 7228);
static_assert(offsetof(CGame, incomelastturn) == 7232);
static_assert(offsetof(CGame, treatytotalcost) == 7236);
static_assert(offsetof(CGame, tradeincome) == 7240);
static_assert(offsetof(CGame, totalcrewneed) == 7244);
static_assert(offsetof(CGame, totalcrew) == 7248);
static_assert(offsetof(CGame, totalfuelneed) == 7252);
static_assert(offsetof(CGame, totalfuel) == 7256);
static_assert(offsetof(CGame, prestige) == 7260);
static_assert(offsetof(CGame, prestigebonus) == 7264);
static_assert(offsetof(CGame, respts) == 7268);
static_assert(offsetof(CGame, resptsplus) == 7272);
static_assert(offsetof(CGame, researchpointsmodifier) == 7276);
static_assert(offsetof(CGame, freearmy2) == 7280);
static_assert(offsetof(CGame, totalarmy2) == 7284);
static_assert(offsetof(CGame, maintenancepoints) == 7288);
static_assert(offsetof(CGame, totalshiptonnage) == 7292);
static_assert(offsetof(CGame, shipupkeep) == 7296);
static_assert(offsetof(CGame, shipupkeeptier) == 7300);
static_assert(offsetof(CGame, poptax) == 7304);
static_assert(offsetof(CGame, taxbonus) == 7308);
static_assert(offsetof(CGame, shipyardcapacity) == 7312);
static_assert(offsetof(CGame, minerals) == 7316);
static_assert(offsetof(CGame, mineralsplus) == 7320);
static_assert(offsetof(CGame, _UNUSEDmineralsmax) == 7324);
static_assert(offsetof(CGame, lastturnmineralsuse) == 7328);
static_assert(offsetof(CGame, electricitynuclear) == 7332);
static_assert(offsetof(CGame, electricitygeothermal) == 7336);
static_assert(offsetof(CGame, electricitysolar) == 7340);
static_assert(offsetof(CGame, electricityRESERVED) == 7344);
static_assert(offsetof(CGame, electricitycoverage) == 7348);
static_assert(offsetof(CGame, gasconversionrate) == 7352);
static_assert(offsetof(CGame, electricityeffect) == 7356);
static_assert(offsetof(CGame, planetelectricityneed) == 7380);
static_assert(offsetof(CGame, cityelectricityneed) == 7384);
static_assert(offsetof(CGame, happinessfromfood) == 7388);
static_assert(offsetof(CGame, happinessfromluxury) == 7392);
static_assert(offsetof(CGame, happinessfromtax) == 7396);
static_assert(offsetof(CGame, happinessfromgov) == 7400);
static_assert(offsetof(CGame, happinessfromother) == 7404);
static_assert(offsetof(CGame, commrangebase) == 7408);
static_assert(offsetof(CGame, commrangebonus) == 7412);
static_assert(offsetof(CGame, commrangetaxpenalty) == 7416);
static_assert(offsetof(CGame, quickershiprepairchance) == 7420);
static_assert(offsetof(CGame, quickershipproductionchance) == 7424);
static_assert(offsetof(CGame, industryinvestmentpriority) == 7428);
// 7428 + 5 = 7433; 7433 + 64 = 7497, padded to 7500 on the next line.
static_assert(offsetof(CGame, productinvestmentpriority) == 7433);
static_assert(offsetof(CGame, primaryenemy) == 7500);
static_assert(offsetof(CGame, primaryfriend) == 7504);
static_assert(offsetof(CGame, archaeologybonus) == 7508);
static_assert(offsetof(CGame, corruption) == 7512);
static_assert(offsetof(CGame, factionpower) == 7516);
static_assert(offsetof(CGame, factionrank) == 7540);
static_assert(offsetof(CGame, courtfactionunbalance) == 7564);
static_assert(offsetof(CGame, stabilitypenaltyfromcourtfactionunbalance) == 7568);
static_assert(offsetof(CGame, courtmatrix) == 7572);
static_assert(offsetof(CGame, courtmatrixold) == 7684);
static_assert(offsetof(CGame, courtmovepts) == 7796);
static_assert(offsetof(CGame, courtmoveptsold) == 7800);
static_assert(offsetof(CGame, imperialguardbonus) == 7804);
static_assert(offsetof(CGame, imperialfoodtesterbonus) == 7808);
static_assert(offsetof(CGame, imperialRESERVED) == 7812);
static_assert(offsetof(CGame, perma_imperialguardbonus) == 7816);
static_assert(offsetof(CGame, perma_imperialfoodtesterbonus) == 7820);
static_assert(offsetof(CGame, perma_imperialRESERVED) == 7824);
static_assert(offsetof(CGame, audiencesummonadmiral) == 7828);
static_assert(offsetof(CGame, audeincesummon_RESERVED) == 7832);
static_assert(offsetof(CGame, numadmiralfiredthisera) == 7836);
static_assert(offsetof(CGame, lastaudience_managementgovernor) == 7840);
static_assert(offsetof(CGame, lastaudience_managementofficer) == 7844);
static_assert(offsetof(CGame, lastcourtaudienceevent) == 7848);
static_assert(offsetof(CGame, stability) == 7852);
static_assert(offsetof(CGame, rebellioninprogress) == 7856);
static_assert(offsetof(CGame, lastrebellion) == 7860);
static_assert(offsetof(CGame, rebellionturn) == 7864);
static_assert(offsetof(CGame, rebellionreadiness) == 7868);
static_assert(offsetof(CGame, rebellionpower) == 7872);
static_assert(offsetof(CGame, rebellionsupportbonus) == 7876);
static_assert(offsetof(CGame, numrebellioncrushed) == 7880);
static_assert(offsetof(CGame, rebellionreduction) == 7884);
static_assert(offsetof(CGame, lastturnrebellionreadiness_total) == 7888);
static_assert(offsetof(CGame, lastturnrebellionpower_total) == 7892);
static_assert(offsetof(CGame, lastturnrebellionreadiness_fromcourt) == 7896);
static_assert(offsetof(CGame, lastturnrebellionpower_fromcourt) == 7900);
static_assert(offsetof(CGame, lastturnrebellionreadiness_frommilitary) == 7904);
static_assert(offsetof(CGame, lastturnrebellionpower_frommilitary) == 7908);
static_assert(offsetof(CGame, lastturnrebellionreadiness_fromplanets) == 7912);
static_assert(offsetof(CGame, lastturnrebellionpower_fromplanets) == 7916);
static_assert(offsetof(CGame, lastturnrebellionreadinessandpower_fromstability) == 7920);
static_assert(offsetof(CGame, avggovernorscorruption) == 7924);
static_assert(offsetof(CGame, avgcourtcorruption) == 7928);
static_assert(offsetof(CGame, avgplanetrebelsupport) == 7932);
static_assert(offsetof(CGame, avgcourtloyalty) == 7936);
static_assert(offsetof(CGame, avgdiplomatsloyalty) == 7940);
static_assert(offsetof(CGame, avgmilitaryloyalty) == 7944);
static_assert(offsetof(CGame, avgplanetloyalty) == 7948);
static_assert(offsetof(CGame, riftinvasioninprogress) == 7952);
static_assert(offsetof(CGame, riftinvasionturn) == 7956);
static_assert(offsetof(CGame, riftinvasioncurrentwave) == 7960);
static_assert(offsetof(CGame, riftinvasionwaveturn) == 7964);
static_assert(offsetof(CGame, crime) == 7968);
static_assert(offsetof(CGame, crimebonus) == 7972);
static_assert(offsetof(CGame, recruits2bonus) == 7976);
static_assert(offsetof(CGame, costofnextproject) == 7980);
static_assert(offsetof(CGame, score) == 7984);
static_assert(offsetof(CGame, scoremultiplier) == 7988);
static_assert(offsetof(CGame, gameover) == 7992);
// The last field; reserved runs from here to the end at 12080.
static_assert(offsetof(CGame, reserved) == 7996);
