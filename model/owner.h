// Owner records: one entry per race or faction (0 nobody, 1 the player),
// saved raw, and the owner's long texts, which are never saved.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

// COwner.type
enum enum_ownertype {
    // These values are stored in the int8_t COwner::type. The numbers between them (4 to 6 and 10)
    // have no name here.
    OWNERTYPE_NONE = 0,
    OWNERTYPE_EMPIRE = 1,
    OWNERTYPE_REBELS = 2,
    OWNERTYPE_PIRATES = 3,
    OWNERTYPE_PARASITE = 7,
    OWNERTYPE_HIVE = 8,
    OWNERTYPE_TRANSDIMENSIONAL = 9,
    OWNERTYPE_MAJORRACE = 11,
    OWNERTYPE_MINORRACE = 12,
};

// Espionage effects held against an owner (index of COwner::espionageeffect).
const int ESPIONAGEEFFECT_RECON = 1;
// Together with RECON at 1, these use slots 1 to 4 of the 16-entry espionageeffect. Slot 0 and
// slots 5 to 15 have no name here.
const int ESPIONAGEEFFECT_BRIBEDPOLITICIAN = 2;
const int ESPIONAGEEFFECT_MILITARYBONUS = 3;
const int ESPIONAGEEFFECT_VIRUSINDEFENSIVEINSTALLATIONS = 4;

// Index of COwner.strategicweapon.
enum enum_strategicweapon {
    // The values are positions 0 to 4 of the five-entry strategicweapon and strategicweaponperera
    // arrays, which clear() zeroes together.
    STRATEGICWEAPON_NUKE = 0,
    STRATEGICWEAPON_CHEMICAL = 1,
    STRATEGICWEAPON_BIOLOGICAL = 2,
    STRATEGICWEAPON_reserved = 3,
    STRATEGICWEAPON_ROCKET = 4,
};

// Holds one owner's state as a fixed 4884-byte block, so the record can be zeroed and copied byte
// for byte. The assertions after the class pin its size, its trivial copyability and every field's
// offset. Texts are fixed char arrays filled through the setters. The constructor zeroes all bytes
// and then clear() writes defaults, and updateTreaty() derives the treaty results from the treaty
// flags and minor.
class COwner {
public:
    // Colour components. owner.ini accepts 0 to 255 for each, and clear() leaves them alone.
    int32_t r;
    int32_t g;
    int32_t b;
    // setCrestfilename also copies this text into crestfilename32, which has the same 256 bytes.
    char crestfilename[256];
    // A single byte with no alignment need, so crestfilename32 starts at the odd offset 269 with
    // no gap.
    int8_t crestfixedcolors;
    char crestfilename32[256];
    // The 32-byte name texts and the 256-byte icon and portrait paths are set through the setters,
    // which bound each copy by the field's own size.
    char name[32];
    char racename[32];
    char racenamepl[32];
    char raceicon[256];
    char raceportrait[256];
    // raceportrait ends at byte 1132, so three padding bytes precede race at 1136. They are part
    // of the raw block, and the constructor's memset zeroes them.
    int32_t race;
    // Both race multipliers start at 1.0 in clear(). owner.ini gives racepopmultiplier a default
    // of 1 and a range of 0 to 100.
    float racepopmultiplier;
    float racebirthratemultiplier;
    int32_t homeworld;
    int32_t firstownermilitary;
    int32_t lastownermilitary;
    int32_t status;
    int32_t isactive;
    // Holds an enum_ownertype value. owner.ini accepts 0 to 20 here.
    int8_t type;
    int8_t civilized;
    int8_t major;
    // Read by updateTreaty(): an embargo on an owner with minor set costs 5 more military effect.
    int8_t minor;
    // clear() does not reset this flag; only the constructor zeroes it.
    int8_t hasdiplomaticrelations;
    int8_t cansurvivewithoutplanets;
    // The one flag clear() sets to 1.
    int8_t hasreinforcements;
    int8_t hasrepair;
    int32_t battlesideid;
    int32_t numplanet;
    int32_t numcity;
    int32_t pop;
    int32_t alienpop;
    int32_t nativepop;
    int32_t numship;
    int32_t shiptonnage;
    int32_t numdefence;
    // One count per resource id, 256 entries to match RESOURCE_NUM. clear() leaves them, so only
    // the constructor zeroes them.
    int32_t resource[256];
    // treatyembargo and treatysupportmilitary are the inputs of updateTreaty(), which does not
    // read treatytruce. clear() keeps all three.
    int8_t treatyembargo;
    int8_t treatysupportmilitary;
    int8_t treatytruce;
    // Ten bytes ending at 2248, then three padding bytes so that treatyeffectmilitary lands on
    // 2252.
    int8_t reservedTREATY1[10];
    // These four are outputs of updateTreaty(), rewritten from fixed bases on each call. A value
    // written by hand lasts only until the next call.
    int32_t treatyeffectmilitary;
    float treatytotalcost;
    int32_t treatyrelations;
    int32_t treatytrade;
    int32_t reservedTREATY2[10];
    float bribemediacost;
    int32_t bribemediacount;
    float diplomaticinfluence;
    float espionageinfluence;
    int8_t audienceinviteambassador;
    // Fills bytes 2325 to 2327 after the one-byte audienceinviteambassador, so the next int32 sits
    // at 2328.
    int8_t _REMOVEME[3];
    int32_t numaudienceinviteambassadorthisera;
    int32_t espionagepriority;
    int32_t lastespionage;
    int8_t espionageeffect[16]; // indexed by ESPIONAGEEFFECT_*
    int32_t consulate;
    float tradevalue;
    int32_t defencedesign;
    int32_t shipdesign1;
    int32_t shipdesign2;
    int32_t shipdesign3;
    int32_t shipdesign4;
    int32_t shipdesign5;
    float shipdesignvolume1;
    float shipdesignvolume2;
    float shipdesignvolume3;
    float shipdesignvolume4;
    float shipdesignvolume5;
    int32_t spyattack;
    int32_t spydefence;
    int32_t maxarmy2;
    int32_t maxrecruits2;
    int32_t maxhomeworlddefence;
    int32_t maxstandarddefence;
    int32_t maxhomeworldinfantry;
    int32_t maxstandardinfantry;
    // clear() sets base power to 0.5, 1.0 and 2.0 for entries 0 to 2 and 1.0 for the rest. It then
    // copies all ten into armypower.
    float armybasepower[10];
    float armypower[10];
    int32_t armyequipment[12];
    int32_t groundcombatbonus;
    int32_t armymorale;
    int32_t armybasemorale;
    // One unsigned byte (0 to 255; clear() sets 2), followed by three padding bytes so that
    // invasiondropmin sits at 2584.
    uint8_t invasiondropunit;
    int32_t invasiondropmin;
    int32_t invasiondropmax;
    // clear() does not touch industry, so only the constructor zeroes it; industrybonus beside it
    // is reset.
    float industry[5];
    int32_t industrybonus[5];
    float maxdevelopmentlevel;
    // Each product array has 64 entries, one per product id from 0 to PRODUCT_HARD_MAX (63). All
    // five must keep this length for the single clearing loop, which clear() asserts.
    float productbase[64];
    float producttrade[64];
    float producttotal[64];
    float productneed[64];
    float product_RESERVED[64];
    int32_t foodcoverage;
    int32_t mineralcoverage;
    int32_t gascoverage;
    int32_t manufacturingcoverage;
    int32_t servicecoverage;
    int32_t ailastoffensive;
    int32_t aieconomy;
    int32_t ailuxurypercentage;
    int32_t aieconomybase;
    int32_t aieconomyperplanet;
    float aibudget;
    float UNUSED_aibudgetoffence;
    float ailastbudget;
    float UNUSED_ailastbudgetoffence;
    float aibudgetupkeep;
    float aieratechprogresslevel;
    // clear() resets none of aiexpansionism, aipacifism, aispecialvar1 and aispecialvar2.
    int32_t aiexpansionism;
    int32_t aipacifism;
    int32_t cyclephase;
    int32_t cycleturn;
    int32_t cyclevar1;
    int32_t cyclevar2;
    int32_t aispecialvar1;
    int32_t aispecialvar2;
    int32_t happiness;
    int32_t basehappiness;
    int32_t citycapacity;
    int32_t foodusagemultiplier;
    int32_t mineralusagemultiplier;
    int32_t gasusagemultiplier;
    int32_t crewusagemultiplier;
    int32_t crewperpop;
    int32_t luxuryfromresource;
    int32_t luxuryfromtechnology;
    int32_t _luxuryfromtradeUNUSED;
    int32_t crewquality;
    int32_t pdbonus;
    int32_t hpbonus;
    int32_t damagebonus;
    int32_t accuracybonus;
    int32_t maneuveringbonus;
    int32_t tractorbeambonus;
    int32_t shieldsresistancebonus;
    int32_t ecmbonus;
    int32_t missileevadeescortbonus;
    int32_t missileevadecapitalbonus;
    int32_t fighterbombbonus;
    int32_t fighterpdresistancebonus;
    int8_t shipcomponent[12];
    // One byte per perk slot, 256 in all. clear() zeroes every slot.
    int8_t combatperk[256];
    int32_t damagevshullbonus[12];
    int32_t laserresistance;
    int32_t ionresistance;
    int32_t plasmaresistance;
    int32_t singularresistance;
    int32_t nexusfieldnegation;
    // Indexed by enum_strategicweapon. strategicweaponperera must keep the same length, as clear()
    // asserts.
    int32_t strategicweapon[5];
    int32_t strategicweaponperera[5];
    float airegularoffensive;
    float ailastplus_regularoffensive;
    float aiemergencyoffensive;
    float ailastplus_emergencyoffensive;
    int32_t aiallowemergencyoffensive;
    // Starts at 4504 and takes 380 bytes, ending the record exactly at 4884 with no tail padding.
    // A new field has to take its room from here to keep the size assertion true.
    int32_t reserved[95];

    // Zeroes the whole object byte-wise, then calls clear().
    COwner();
    // Ends by calling updateTreaty(), so the treaty results match the kept treaty flags.
    void clear();
    // Derives treatyrelations, treatytrade, treatyeffectmilitary and treatytotalcost from the
    // embargo and military-support flags and minor.
    void updateTreaty();
    void setName(const char* s);
    void setRacename(const char* s);
    void setRacenamepl(const char* s);
    void setRaceicon(const char* s);
    void setRaceportrait(const char* s);
    void setCrestfilename(const char* s); // also copies into crestfilename32
    void setCrestfilename32(const char* s);
};

// Pins the record's size. Any change to a field's type, count or order that moves bytes fails the
// build here instead of silently changing the raw layout.
static_assert(sizeof(COwner) == 4884);
// The constructor's memset and any copy of the record as raw bytes depend on this.
static_assert(std::is_trivially_copyable<COwner>::value);
// Each offset is fixed. Padding shows where an offset jumps past the previous field's end, as at
// race (1136), treatyeffectmilitary (2252) and invasiondropmin (2584).
static_assert(offsetof(COwner, r) == 0);
static_assert(offsetof(COwner, g) == 4);
static_assert(offsetof(COwner, b) == 8);
static_assert(offsetof(COwner, crestfilename) == 12);
static_assert(offsetof(COwner, crestfixedcolors) == 268);
static_assert(offsetof(COwner, crestfilename32) == 269);
static_assert(offsetof(COwner, name) == 525);
static_assert(offsetof(COwner, racename) == 557);
static_assert(offsetof(COwner, racenamepl) == 589);
static_assert(offsetof(COwner, raceicon) == 621);
static_assert(offsetof(COwner, raceportrait) == 877);
static_assert(offsetof(COwner, race) == 1136);
static_assert(offsetof(COwner, racepopmultiplier) == 1140);
static_assert(offsetof(COwner, racebirthratemultiplier) == 1144);
static_assert(offsetof(COwner, homeworld) == 1148);
static_assert(offsetof(COwner, firstownermilitary) == 1152);
static_assert(offsetof(COwner, lastownermilitary) == 1156);
static_assert(offsetof(COwner, status) == 1160);
static_assert(offsetof(COwner, isactive) == 1164);
static_assert(offsetof(COwner, type) == 1168);
static_assert(offsetof(COwner, civilized) == 1169);
static_assert(offsetof(COwner, major) == 1170);
static_assert(offsetof(COwner, minor) == 1171);
static_assert(offsetof(COwner, hasdiplomaticrelations) == 1172);
static_assert(offsetof(COwner, cansurvivewithoutplanets) == 1173);
static_assert(offsetof(COwner, hasreinforcements) == 1174);
static_assert(offsetof(COwner, hasrepair) == 1175);
static_assert(offsetof(COwner, battlesideid) == 1176);
static_assert(offsetof(COwner, numplanet) == 1180);
static_assert(offsetof(COwner, numcity) == 1184);
static_assert(offsetof(COwner, pop) == 1188);
static_assert(offsetof(COwner, alienpop) == 1192);
static_assert(offsetof(COwner, nativepop) == 1196);
static_assert(offsetof(COwner, numship) == 1200);
static_assert(offsetof(COwner, shiptonnage) == 1204);
static_assert(offsetof(COwner, numdefence) == 1208);
static_assert(offsetof(COwner, resource) == 1212);
static_assert(offsetof(COwner, treatyembargo) == 2236);
static_assert(offsetof(COwner, treatysupportmilitary) == 2237);
static_assert(offsetof(COwner, treatytruce) == 2238);
static_assert(offsetof(COwner, reservedTREATY1) == 2239);
static_assert(offsetof(COwner, treatyeffectmilitary) == 2252);
static_assert(offsetof(COwner, treatytotalcost) == 2256);
static_assert(offsetof(COwner, treatyrelations) == 2260);
static_assert(offsetof(COwner, treatytrade) == 2264);
static_assert(offsetof(COwner, reservedTREATY2) == 2268);
static_assert(offsetof(COwner, bribemediacost) == 2308);
static_assert(offsetof(COwner, bribemediacount) == 2312);
static_assert(offsetof(COwner, diplomaticinfluence) == 2316);
static_assert(offsetof(COwner, espionageinfluence) == 2320);
static_assert(offsetof(COwner, audienceinviteambassador) == 2324);
static_assert(offsetof(COwner, _REMOVEME) == 2325);
static_assert(offsetof(COwner, numaudienceinviteambassadorthisera) == 2328);
static_assert(offsetof(COwner, espionagepriority) == 2332);
static_assert(offsetof(COwner, lastespionage) == 2336);
static_assert(offsetof(COwner, espionageeffect) == 2340);
static_assert(offsetof(COwner, consulate) == 2356);
static_assert(offsetof(COwner, tradevalue) == 2360);
static_assert(offsetof(COwner, defencedesign) == 2364);
static_assert(offsetof(COwner, shipdesign1) == 2368);
static_assert(offsetof(COwner, shipdesign2) == 2372);
static_assert(offsetof(COwner, shipdesign3) == 2376);
static_assert(offsetof(COwner, shipdesign4) == 2380);
static_assert(offsetof(COwner, shipdesign5) == 2384);
static_assert(offsetof(COwner, shipdesignvolume1) == 2388);
static_assert(offsetof(COwner, shipdesignvolume2) == 2392);
static_assert(offsetof(COwner, shipdesignvolume3) == 2396);
static_assert(offsetof(COwner, shipdesignvolume4) == 2400);
static_assert(offsetof(COwner, shipdesignvolume5) == 2404);
static_assert(offsetof(COwner, spyattack) == 2408);
static_assert(offsetof(COwner, spydefence) == 2412);
static_assert(offsetof(COwner, maxarmy2) == 2416);
static_assert(offsetof(COwner, maxrecruits2) == 2420);
static_assert(offsetof(COwner, maxhomeworlddefence) == 2424);
static_assert(offsetof(COwner, maxstandarddefence) == 2428);
static_assert(offsetof(COwner, maxhomeworldinfantry) == 2432);
static_assert(offsetof(COwner, maxstandardinfantry) == 2436);
static_assert(offsetof(COwner, armybasepower) == 2440);
static_assert(offsetof(COwner, armypower) == 2480);
static_assert(offsetof(COwner, armyequipment) == 2520);
static_assert(offsetof(COwner, groundcombatbonus) == 2568);
static_assert(offsetof(COwner, armymorale) == 2572);
static_assert(offsetof(COwner, armybasemorale) == 2576);
static_assert(offsetof(COwner, invasiondropunit) == 2580);
static_assert(offsetof(COwner, invasiondropmin) == 2584);
static_assert(offsetof(COwner, invasiondropmax) == 2588);
static_assert(offsetof(COwner, industry) == 2592);
static_assert(offsetof(COwner, industrybonus) == 2612);
static_assert(offsetof(COwner, maxdevelopmentlevel) == 2632);
static_assert(offsetof(COwner, productbase) == 2636);
static_assert(offsetof(COwner, producttrade) == 2892);
static_assert(offsetof(COwner, producttotal) == 3148);
static_assert(offsetof(COwner, productneed) == 3404);
static_assert(offsetof(COwner, product_RESERVED) == 3660);
static_assert(offsetof(COwner, foodcoverage) == 3916);
static_assert(offsetof(COwner, mineralcoverage) == 3920);
static_assert(offsetof(COwner, gascoverage) == 3924);
static_assert(offsetof(COwner, manufacturingcoverage) == 3928);
static_assert(offsetof(COwner, servicecoverage) == 3932);
static_assert(offsetof(COwner, ailastoffensive) == 3936);
static_assert(offsetof(COwner, aieconomy) == 3940);
static_assert(offsetof(COwner, ailuxurypercentage) == 3944);
static_assert(offsetof(COwner, aieconomybase) == 3948);
static_assert(offsetof(COwner, aieconomyperplanet) == 3952);
static_assert(offsetof(COwner, aibudget) == 3956);
static_assert(offsetof(COwner, UNUSED_aibudgetoffence) == 3960);
static_assert(offsetof(COwner, ailastbudget) == 3964);
static_assert(offsetof(COwner, UNUSED_ailastbudgetoffence) == 3968);
static_assert(offsetof(COwner, aibudgetupkeep) == 3972);
static_assert(offsetof(COwner, aieratechprogresslevel) == 3976);
static_assert(offsetof(COwner, aiexpansionism) == 3980);
static_assert(offsetof(COwner, aipacifism) == 3984);
static_assert(offsetof(COwner, cyclephase) == 3988);
static_assert(offsetof(COwner, cycleturn) == 3992);
static_assert(offsetof(COwner, cyclevar1) == 3996);
static_assert(offsetof(COwner, cyclevar2) == 4000);
static_assert(offsetof(COwner, aispecialvar1) == 4004);
static_assert(offsetof(COwner, aispecialvar2) == 4008);
static_assert(offsetof(COwner, happiness) == 4012);
static_assert(offsetof(COwner, basehappiness) == 4016);
static_assert(offsetof(COwner, citycapacity) == 4020);
static_assert(offsetof(COwner, foodusagemultiplier) == 4024);
static_assert(offsetof(COwner, mineralusagemultiplier) == 4028);
static_assert(offsetof(COwner, gasusagemultiplier) == 4032);
static_assert(offsetof(COwner, crewusagemultiplier) == 4036);
static_assert(offsetof(COwner, crewperpop) == 4040);
static_assert(offsetof(COwner, luxuryfromresource) == 4044);
static_assert(offsetof(COwner, luxuryfromtechnology) == 4048);
static_assert(offsetof(COwner, _luxuryfromtradeUNUSED) == 4052);
static_assert(offsetof(COwner, crewquality) == 4056);
static_assert(offsetof(COwner, pdbonus) == 4060);
static_assert(offsetof(COwner, hpbonus) == 4064);
static_assert(offsetof(COwner, damagebonus) == 4068);
static_assert(offsetof(COwner, accuracybonus) == 4072);
static_assert(offsetof(COwner, maneuveringbonus) == 4076);
static_assert(offsetof(COwner, tractorbeambonus) == 4080);
static_assert(offsetof(COwner, shieldsresistancebonus) == 4084);
static_assert(offsetof(COwner, ecmbonus) == 4088);
static_assert(offsetof(COwner, missileevadeescortbonus) == 4092);
static_assert(offsetof(COwner, missileevadecapitalbonus) == 4096);
static_assert(offsetof(COwner, fighterbombbonus) == 4100);
static_assert(offsetof(COwner, fighterpdresistancebonus) == 4104);
static_assert(offsetof(COwner, shipcomponent) == 4108);
static_assert(offsetof(COwner, combatperk) == 4120);
static_assert(offsetof(COwner, damagevshullbonus) == 4376);
static_assert(offsetof(COwner, laserresistance) == 4424);
static_assert(offsetof(COwner, ionresistance) == 4428);
static_assert(offsetof(COwner, plasmaresistance) == 4432);
static_assert(offsetof(COwner, singularresistance) == 4436);
static_assert(offsetof(COwner, nexusfieldnegation) == 4440);
static_assert(offsetof(COwner, strategicweapon) == 4444);
static_assert(offsetof(COwner, strategicweaponperera) == 4464);
static_assert(offsetof(COwner, airegularoffensive) == 4484);
static_assert(offsetof(COwner, ailastplus_regularoffensive) == 4488);
static_assert(offsetof(COwner, aiemergencyoffensive) == 4492);
static_assert(offsetof(COwner, ailastplus_emergencyoffensive) == 4496);
static_assert(offsetof(COwner, aiallowemergencyoffensive) == 4500);
static_assert(offsetof(COwner, reserved) == 4504);

// Holds the owner's long texts and set-up choices apart from COwner. Its std::string members are
// not trivially copyable, so they could not sit in the fixed raw block.
class COwnerCache {
public:
    std::string desc;
    std::string desc_biology;
    std::string desc_society;
    std::string desc_history;
    std::string desc_technology;
    std::string setuphomeplanetname;
    // A char used as a flag. clear() resets it and setuphomeplanettype to 0.
    char setuphascustomhomeplanetname = 0;
    int setuphomeplanettype = 0;

    // Construction only runs clear(), which gives the same zeros as the in-class initialisers.
    COwnerCache();
    void clear();
};
