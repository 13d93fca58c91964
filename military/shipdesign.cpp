// Ship designs: the size-class and weapon tables, the definers, the fixed
// catalogue of every owner's designs with hull levels by faction and era, and
// the generated descriptions.
#include "military/shipdesign.h"
#include "model/savefields.h"
#include "model/textcopy.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/log.h"
#include "engine/numeric.h"
#include "engine/strformat.h"
#include "model/globals.h"

// The hull type stamped on each design as it is added, and the multiplier the definers apply to
// guns, missiles, hit points, armour, shield and carried craft. setGroupHull sets both before each
// catalogue group, so a design takes the values in force when it is defined.
int SHIPDEFINE_HULLSTRUCTURETYPE = SHIPHULL_CERAMIC;
float SHIPDEFINE_HULLTECHLEVEL = 1.0f;

namespace {

// The defaults a design takes from its size class: type, tonnage, the cost factor addShipDesign
// multiplies in, base guns, point defence, hit points, armour, shield and picture.
struct SSizeClass {
    const char* name;
    int type;
    int tonnage;
    float costfactor;
    int guns, pd, hp, armor, shield;
    const char* image;
};

// Index = size class; 0 is the "NULL" design's class.
const SSizeClass SIZECLASS[7] = {
    {"error", SHIPTYPE_ESCORTSHIP, 1, 0.0f, 0, 0, 0, 0, 0, ""},
    {"Corvette", SHIPTYPE_ESCORTSHIP, 1, 0.9f, 4, 2, 150, 1, 0, "ship1.png"},
    {"Frigate", SHIPTYPE_ESCORTSHIP, 1, 1.0f, 6, 2, 200, 2, 1, "ship1.png"},
    {"Destroyer", SHIPTYPE_ESCORTSHIP, 2, 2.0f, 6, 5, 300, 4, 3, "ship1.png"},
    {"Cruiser", SHIPTYPE_CAPITALSHIP, 4, 3.5f, 4, 12, 700, 5, 4, "ship5.png"},
    {"Battleship", SHIPTYPE_CAPITALSHIP, 5, 5.0f, 6, 10, 1000, 8, 5, "ship5.png"},
    {"Installation", SHIPTYPE_INSTALLATION, 1, 1.0f, 4, 5, 300, 3, 1, "gun1.png"},
};

// A weapon type's class and the damage range a design starts from before bonuses and hull level.
struct SWeapon {
    int weaponclass;
    int mindamage, maxdamage;
    const char* name;
};

// Index = weapon type 1..12; 0 stands for every other value (kinetic).
const SWeapon WEAPON[13] = {
    {SHIPWEAPONCLASS_KINETIC, 6, 12, "Rail Gun"},
    {SHIPWEAPONCLASS_LASER, 6, 12, "Laser Beam"},
    {SHIPWEAPONCLASS_LASER, 20, 40, "Twin Laser Beam"},
    {SHIPWEAPONCLASS_LASER, 30, 60, "Laser Cannon"},
    {SHIPWEAPONCLASS_ION, 6, 12, "Ion Beam"},
    {SHIPWEAPONCLASS_ION, 20, 40, "Ion Blaster"},
    {SHIPWEAPONCLASS_ION, 30, 60, "Ion Cannon"},
    {SHIPWEAPONCLASS_PLASMA, 8, 10, "Plasma Beam"},
    {SHIPWEAPONCLASS_PLASMA, 25, 35, "Plasma Emitter"},
    {SHIPWEAPONCLASS_PLASMA, 40, 50, "Plasma Cannon"},
    {SHIPWEAPONCLASS_SINGULAR, 8, 10, "Singularity Ray"},
    {SHIPWEAPONCLASS_SINGULAR, 20, 40, "Singularity Emitter"},
    {SHIPWEAPONCLASS_SINGULAR, 30, 60, "Singularity Projector"},
};

// Any type outside 1..12 falls back to row 0, so weapon 0 or 13 both give a kinetic Rail Gun doing
// 6-12.
const SWeapon& weaponOf(int weapontype) {
    return (weapontype >= 1 && weapontype <= 12) ? WEAPON[weapontype] : WEAPON[0];
}

// Armour and shield components of the player: extra points by level 1..5 and
// size class 1..5.
const int COMPONENTBONUS[6][6] = {
    {0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 2, 2}, {0, 1, 1, 2, 2, 3},
    {0, 1, 1, 2, 3, 4}, {0, 1, 2, 3, 3, 5}, {0, 1, 2, 3, 4, 6},
};

// An out-of-range level or size class gives 0, so installations (class 6) never gain armour or
// shield this way. Level 3 on a Cruiser (class 4) adds 3.
int componentBonus(int level, int sizeclass) {
    if (level < 1 || level > 5 || sizeclass < 1 || sizeclass > 5) return 0;
    return COMPONENTBONUS[level][sizeclass];
}

// A player design's value with a percent bonus, exact and truncated toward
// zero: integer division by 100 of the whole product keeps 12 at +10% at 13.
int withPercentBonus(int v, int bonus) { return (int)((long long)v * (bonus + 100) / 100); }

// Every definer edits the most recently added design; with an empty list they all do nothing.
CShipDesign* lastDesign() {
    if (ShipDesign.empty()) return nullptr;
    return &ShipDesign.back();
}

// --- The catalogue --------------------------------------------------------

struct SBonus {
    // A bonus id and its value. Id 0 marks an unused slot, which the rebuild skips, so a row with
    // fewer than six bonuses leaves the rest zeroed.
    int bonus, value;
};

// cat and number become unlock_cat and unlock_number, the key shipdesignFind searches. A negative
// cat marks a non-player design, which gets none of the player's damage, hit-point, perk or
// component bonuses.
struct SCatalogueRow {
    const char* name;
    int sizeclass;
    int weapon;
    int cat, number;
    float hpmod, amod, smod; // all 0: no armour modifier
    int fighters, heavyfighters, drones;
    int hascarrier;
    const char* image; // "" = the size class's picture
    SBonus bonuses[6];
};

// Each group shares one hull type and level; groupOfRow maps catalogue rows onto them.
enum { GROUP_PLAYER, GROUP_PIRATES, GROUP_ANNIHILATORS, GROUP_REBELS, GROUP_BIO, GROUP_ALIENS };

// NOMOD fills the three modifiers, NOCARRIER the three craft counts plus hascarrier 0, and CARRIER
// the counts plus hascarrier 1.
#define NOMOD 0, 0, 0
#define NOCARRIER 0, 0, 0, 0
#define CARRIER(f, h, d) f, h, d, 1

// Rows 1..49 in catalogue order (row 0 is "NULL").
// clang-format off
const SCatalogueRow CATALOGUE[] = {
    {"Falcon", 2, 1, 0, 0, NOMOD, NOCARRIER, "", {{SHIPBONUS_DAMAGEVSCORVETTES, 20}, {SHIPBONUS_PROTECT, 20}}},
    {"Lance of Feri", 3, 2, 0, 0, 1, 1.2f, 0.8f, NOCARRIER, "",
     {{SHIPBONUS_PROTECT, 40}, {SHIPBONUS_DOUBLECRITICALHIT, 1}}},
    {"Prometheus", 5, 3, 0, 0, 1, 1.2f, 0, NOCARRIER, "",
     {{SHIPBONUS_COMMANDBRIDGE, 100}, {SHIPBONUS_TACTICALBONUS1, 8}, {SHIPBONUS_TACTICALBONUS2, 4},
      {SHIPBONUS_TRACTORBEAMIMMUNITY, 1}}},
    {"Proton twin gun", 6, 2, 0, 0, NOMOD, NOCARRIER, "", {{SHIPBONUS_FREEMOVEMENT, 1}}},
    {"Hornet", 1, 1, 0, 0, 1, 0, 0, NOCARRIER, "", {{SHIPBONUS_COSTREDUCED, 10}, {SHIPBONUS_PROTECT, 10}}},
    {"Ariel", 4, 3, 0, 0, 0.6f, 1.5f, 1.5f, CARRIER(4, 0, 0), "",
     {{SHIPBONUS_ACCURACY, 10}, {SHIPBONUS_TACTICALBONUS1, 4}}},
    {"Raptor", 2, 1, 1, 4, NOMOD, NOCARRIER, "", {{SHIPBONUS_COMMUNICATIONARRAY, 100}, {SHIPBONUS_PROTECT, 20}}},
    {"Guardian", 3, 2, 1, 1, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 100}}},
    {"Space Templar", 4, 3, 1, 2, NOMOD, CARRIER(4, 0, 0), "", {{SHIPBONUS_COMMUNICATIONARRAY, 100}}},
    {"Firebird", 3, 2, 1, 3, NOMOD, CARRIER(2, 0, 0), "",
     {{SHIPBONUS_COSTREDUCTIONTRITANIUM, 20}, {SHIPBONUS_PROTECT, 40}}},
    {"Quorish Spirit", 4, 8, 1, 5, NOMOD, CARRIER(20, 0, 0), "", {}},
    {"Zephyr", 1, 4, 1, 6, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_TRACTORBEAMIMMUNITY, 1}, {SHIPBONUS_EVADE, 30}, {SHIPBONUS_PROTECT, 5}}},
    {"Skirmisher", 2, 1, 1, 7, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_TRACTORBEAM, 5}, {SHIPBONUS_TRACTORBEAMIMMUNITY, 1}, {SHIPBONUS_PROTECT, 10}}},
    {"Quorish Princess", 5, 3, 1, 8, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_COMMANDBRIDGE, 120}, {SHIPBONUS_TACTICALBONUS1, 25}}},
    {"Star of Augon", 5, 9, 1, 9, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_BYPASSSHIELD, 10}, {SHIPBONUS_COMMANDBRIDGE, 100}, {SHIPBONUS_TACTICALBONUS2, 5},
      {SHIPBONUS_TACTICALBONUS3, 5}, {SHIPBONUS_TRACTORBEAM, 20}}},
    {"Fortitude", 4, 3, 1, 10, NOMOD, CARRIER(10, 0, 0), "",
     {{SHIPBONUS_COMMUNICATIONARRAY, 100}, {SHIPBONUS_TRACTORBEAM, 10}}},
    {"Banshee", 2, 4, 2, 1, NOMOD, NOCARRIER, "", {{SHIPBONUS_BYPASSSHIELD, 75}, {SHIPBONUS_PROTECT, 20}}},
    {"Thunderbird", 5, 6, 2, 2, 0.5f, 0.5f, 4, NOCARRIER, "",
     {{SHIPBONUS_BYPASSSHIELD, 25}, {SHIPBONUS_SHIELDSIMMUNITY, 1}, {SHIPBONUS_TACTICALBONUS1, 4},
      {SHIPBONUS_COMMANDBRIDGE, 20}}},
    {"Cerberus", 3, 2, 3, 1, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 40}, {SHIPBONUS_BYPASSARMOR, 25}}},
    {"Phoenix", 3, 2, 3, 2, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 40}, {SHIPBONUS_INCREASEDREPAIRCHANCE, 1}}},
    {"Emperor's Will", 5, 3, 5, 1, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_COSTDOUBLED, 1}, {SHIPBONUS_TRACTORBEAMIMMUNITY, 1}, {SHIPBONUS_COMMANDBRIDGE, 80},
      {SHIPBONUS_TACTICALBONUS1, 50}, {SHIPBONUS_COMMUNICATIONARRAY, 100}}},
    // 22: pirates
    {"Pirate Frigate", 2, 1, -5, 20, NOMOD, CARRIER(2, 0, 0), "",
     {{SHIPBONUS_PROTECT, 20}, {SHIPBONUS_TRACTORBEAM, 1}, {SHIPBONUS_PLANETARYINSTALLATIONSRESISTANCE, 75}}},
    {"Pirate Cruiser", 4, 3, -5, 40, NOMOD, CARRIER(6, 2, 0), "",
     {{SHIPBONUS_COMMANDBRIDGE, 25}, {SHIPBONUS_COMMUNICATIONARRAY, 25}, {SHIPBONUS_TACTICALBONUS1, 8},
      {SHIPBONUS_TRACTORBEAM, 5}, {SHIPBONUS_PLANETARYINSTALLATIONSRESISTANCE, 75}}},
    // 24: annihilators
    {"Annihilator's Defense Battery", 6, 11, -6, 0, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_NEXUSFIELD, 90}, {SHIPBONUS_FREEMOVEMENT, 1}, {SHIPBONUS_TRACTORBEAM, 5}}},
    {"Annihilator's Corvette", 1, 10, -6, 10, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_NEXUSFIELD, 90}, {SHIPBONUS_PROTECT, 10}, {SHIPBONUS_EVADE, 10}}},
    {"Annihilator's Destroyer", 3, 11, -6, 30, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_NEXUSFIELD, 90}, {SHIPBONUS_PROTECT, 40}, {SHIPBONUS_TRACTORBEAM, 20}}},
    {"Annihilator's Cruiser", 4, 12, -6, 40, NOMOD, CARRIER(16, 0, 0), "",
     {{SHIPBONUS_NEXUSFIELD, 90}, {SHIPBONUS_COMMANDBRIDGE, 100}, {SHIPBONUS_COMMUNICATIONARRAY, 200},
      {SHIPBONUS_TACTICALBONUS2, 64}, {SHIPBONUS_TACTICALBONUS3, 12}}},
    // 28: rebels
    {"Rebel Corvette", 1, 1, -7, 10, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 10}, {SHIPBONUS_EVADE, 20}}},
    {"Rebel Frigate", 2, 1, -7, 20, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 20}, {SHIPBONUS_EVADE, 15}}},
    {"Rebel Destroyer", 3, 2, -7, 30, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_PROTECT, 40}, {SHIPBONUS_EVADE, 10}, {SHIPBONUS_DAMAGEVSDESTROYERS, 10}}},
    {"Rebel Cruiser", 4, 3, -7, 40, NOMOD, CARRIER(4, 0, 0), "",
     {{SHIPBONUS_COMMUNICATIONARRAY, 100}, {SHIPBONUS_DAMAGEVSDESTROYERS, 10}}},
    {"Rebel Mothership", 5, 3, -7, 50, NOMOD, CARRIER(6, 0, 0), "",
     {{SHIPBONUS_COMMANDBRIDGE, 100}, {SHIPBONUS_TACTICALBONUS1, 8}, {SHIPBONUS_TACTICALBONUS2, 2}}},
    // 33: bio races
    {"Blaster beetle", 6, 8, -4, 0, NOMOD, NOCARRIER, "", {{SHIPBONUS_FREEMOVEMENT, 1}}},
    {"Bio Corvette", 1, 7, -4, 10, NOMOD, NOCARRIER, "bioship1.png", {{SHIPBONUS_PROTECT, 10}}},
    {"Bio Frigate", 2, 7, -4, 20, NOMOD, NOCARRIER, "bioship1.png", {{SHIPBONUS_PROTECT, 20}}},
    {"Bio Destroyer", 3, 8, -4, 30, NOMOD, NOCARRIER, "bioship1.png",
     {{SHIPBONUS_PROTECT, 40}, {SHIPBONUS_COMMUNICATIONARRAY, 50}}},
    {"Bio Cruiser", 4, 9, -4, 40, NOMOD, CARRIER(6, 0, 0), "bioship1.png", {{SHIPBONUS_COMMUNICATIONARRAY, 50}}},
    {"Bio Battleship", 5, 9, -4, 50, NOMOD, CARRIER(6, 6, 0), "bioship1.png",
     {{SHIPBONUS_COMMUNICATIONARRAY, 100}, {SHIPBONUS_TACTICALBONUS1, 12}, {SHIPBONUS_DAMAGEVSBATTLESHIPS, 20}}},
    // 39: other aliens
    {"Alien blaster array", 6, 2, -2, 0, NOMOD, NOCARRIER, "", {{SHIPBONUS_FREEMOVEMENT, 1}}},
    {"Watcher", 1, 1, -2, 10, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 10}}},
    {"Cheetah", 1, 1, -2, 11, NOMOD, NOCARRIER, "", {{SHIPBONUS_BYPASSARMOR, 5}, {SHIPBONUS_PROTECT, 10}}},
    {"Serpent", 2, 1, -2, 20, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 20}, {SHIPBONUS_TRACTORBEAM, 2}}},
    {"Loki", 2, 1, -2, 21, NOMOD, NOCARRIER, "",
     {{SHIPBONUS_BYPASSSHIELD, 25}, {SHIPBONUS_PROTECT, 20}, {SHIPBONUS_TRACTORBEAM, 3}}},
    {"Ceres", 3, 2, -2, 30, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 40}}},
    {"Fenrir", 3, 2, -2, 31, NOMOD, NOCARRIER, "", {{SHIPBONUS_PROTECT, 40}, {SHIPBONUS_TRACTORBEAM, 1}}},
    {"Hydra", 4, 6, -2, 40, NOMOD, CARRIER(2, 0, 0), "", {{SHIPBONUS_COMMUNICATIONARRAY, 100}}},
    {"Nova", 4, 6, -2, 41, NOMOD, CARRIER(0, 2, 0), "",
     {{SHIPBONUS_BYPASSARMOR, 10}, {SHIPBONUS_COMMUNICATIONARRAY, 100}}},
    {"Saladin", 5, 3, -2, 50, NOMOD, CARRIER(4, 0, 0), "",
     {{SHIPBONUS_COMMANDBRIDGE, 100}, {SHIPBONUS_COMMUNICATIONARRAY, 100}, {SHIPBONUS_TACTICALBONUS1, 8}}},
    {"Merlin", 5, 9, -2, 51, NOMOD, CARRIER(2, 0, 0), "",
     {{SHIPBONUS_BYPASSSHIELD, 50}, {SHIPBONUS_COMMANDBRIDGE, 100}, {SHIPBONUS_COMMUNICATIONARRAY, 100},
      {SHIPBONUS_TACTICALBONUS1, 5}, {SHIPBONUS_TACTICALBONUS2, 3}}},
};
// clang-format on

#undef NOMOD
#undef NOCARRIER
#undef CARRIER

const int CATALOGUE_ROWS = (int)(sizeof(CATALOGUE) / sizeof(CATALOGUE[0]));
// Ties the table to SHIPDESIGN_CATALOGUE_NUM: 49 rows plus "NULL" make 50.
static_assert(sizeof(CATALOGUE) / sizeof(CATALOGUE[0]) + 1 == SHIPDESIGN_CATALOGUE_NUM, "catalogue rows 1..49");

// The first catalogue row (index into the design list) of each hull group.
int groupOfRow(int row) {
    // The bounds follow the markers in the table: pirates from row 22, annihilators from 24,
    // rebels from 28, bio races from 33 and other aliens from 39. Row 25, for instance, is an
    // annihilator row.
    if (row <= 21) return GROUP_PLAYER;
    if (row <= 23) return GROUP_PIRATES;
    if (row <= 27) return GROUP_ANNIHILATORS;
    if (row <= 32) return GROUP_REBELS;
    if (row <= 38) return GROUP_BIO;
    return GROUP_ALIENS;
}

// Pirates, bio races and other aliens grow stronger with the era. In era 3 pirates get 1 + 0.1 × 2
// = 1.2, while bio races and aliens get 1.4; era 1 gives all three 1.0.
void setGroupHull(int group) {
    int era = Game.currentera;
    switch (group) {
    case GROUP_PLAYER:
        setShipDesignHullType(SHIPHULL_CERAMIC);
        setShipDesignHullLevel(1.0f);
        break;
    case GROUP_PIRATES:
        setShipDesignHullType(SHIPHULL_CERAMIC);
        setShipDesignHullLevel((float)(1 + 0.1 * (era - 1)));
        break;
    case GROUP_ANNIHILATORS:
        setShipDesignHullType(SHIPHULL_ANNIHILATORS);
        setShipDesignHullLevel(3.0f);
        break;
    case GROUP_REBELS:
        setShipDesignHullType(SHIPHULL_CERAMIC);
        setShipDesignHullLevel(3.0f);
        break;
    case GROUP_BIO:
        setShipDesignHullType(SHIPHULL_BIO);
        setShipDesignHullLevel((float)(1 + 0.2 * (era - 1)));
        break;
    default:
        setShipDesignHullType(SHIPHULL_CERAMIC);
        setShipDesignHullLevel((float)(1 + 0.2 * (era - 1)));
        break;
    }
}

// The suffix shown after a design's hit points; types without a case, ceramic among them, read as
// ceramic.
const char* hullName(int hull) {
    switch (hull) {
    case SHIPHULL_BIO: return " (bio hull)";
    case SHIPHULL_T1: return " (adamonite hull)";
    case SHIPHULL_T2: return " (duralum hull)";
    case SHIPHULL_T3: return " (viridium hull)";
    case SHIPHULL_ANNIHILATORS: return " (xeon hull)";
    default: return " (ceramic hull)";
    }
}

// The bonus lines of the descriptions, in the order they are shown. A line
// without a value is appended as it stands: some of them hold a literal
// percent sign and are never used as a format.
struct SBonusLine {
    int bonus;
    int hasvalue;
    const char* text;
};

// Bonus 19 has no entry, so it adds no line whatever its value.
const SBonusLine BONUSLINE[] = {
    {SHIPBONUS_BYPASSSHIELD, 1, "\n * %d%% chance to bypass enemy shields"},
    {SHIPBONUS_BYPASSARMOR, 1, "\n * %d%% chance to bypass enemy armor"},
    {SHIPBONUS_DAMAGEVSCORVETTES, 1, "\n * %+d%% damage vs Corvettes"},
    {SHIPBONUS_DAMAGEVSFRIGATES, 1, "\n * %+d%% damage vs Frigates"},
    {SHIPBONUS_DAMAGEVSDESTROYERS, 1, "\n * %+d%% damage vs Destroyers"},
    {SHIPBONUS_DAMAGEVSCRUISERS, 1, "\n * %+d%% damage vs Cruisers"},
    {SHIPBONUS_DAMAGEVSBATTLESHIPS, 1, "\n * %+d%% damage vs Battleships"},
    {SHIPBONUS_DOUBLECRITICALHIT, 0, "\n * Double chance for a critical hit"},
    {SHIPBONUS_COSTDOUBLED, 0, "\n * Expensive (double cost)"},
    {SHIPBONUS_COSTREDUCED, 1, "\n * Cheaper (cost reduced by -%d%%)"},
    {SHIPBONUS_COSTREDUCTIONTRITANIUM, 1, "\n * %d%% cheaper if access to Tritanium"},
    {SHIPBONUS_PROTECT, 1, "\n * Protect Capital Ships (%d%%)"},
    {SHIPBONUS_TRACTORBEAM, 1, "\n * Tractor Beam (%dk tons)"},
    {SHIPBONUS_TRACTORBEAMIMMUNITY, 0, "\n * Immune to Tractor Beam"},
    {SHIPBONUS_FREEMOVEMENT, 0, "\n * Immune to all immobilization effects (including tractor beam)"},
    {SHIPBONUS_EVADE, 1, "\n * -%d%% to enemy accuracy"},
    {SHIPBONUS_ACCURACY, 1, "\n * %+d%% to accuracy"},
    {SHIPBONUS_SHIELDSIMMUNITY, 0, "\n * Shields immune to all negative effects (bypass, shutdown, etc)"},
    {SHIPBONUS_COMMANDBRIDGE, 1, "\n * Command Bridge (%d%%)"},
    {SHIPBONUS_COMMUNICATIONARRAY, 1, "\n * Communication Array (%d%%)"},
    {SHIPBONUS_TACTICALBONUS1, 1, "\n * Tactical bonus +1 to %d friendly ships"},
    {SHIPBONUS_TACTICALBONUS2, 1, "\n * Tactical bonus +2 to %d friendly ships"},
    {SHIPBONUS_TACTICALBONUS3, 1, "\n * Tactical bonus +3 to %d friendly ships"},
    {SHIPBONUS_TACTICALNET, 0, "\n * [!!!] NOT IMPLEMENTED - Tactical Net"},
    {SHIPBONUS_INCREASEDREPAIRCHANCE, 0,
     "\n * When destroyed there is a 50% chance it will go to repair instead of scrapped"},
    {SHIPBONUS_PLANETARYINSTALLATIONSRESISTANCE, 1,
     "\n * %d%% resistance to damage from planetary defensive installations"},
    {SHIPBONUS_NEXUSFIELD, 1, "\n * Nexus field %d%% resistance to damage"},
};

// Formats one value into a 256-byte buffer; snprintf cuts a longer result at 255 characters.
void appendBonusValue(std::string& out, const char* fmt, int v) {
    char buf[256];
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
    snprintf(buf, sizeof(buf), fmt, v); // fmt comes from BONUSLINE entries marked hasvalue
#pragma GCC diagnostic pop
    out += buf;
}

} // namespace

// Zeroes everything, then sets both use multipliers to 100; the constructor calls this, so every
// new design starts the same way.
void CShipDesign::clear() {
    memset(this, 0, sizeof(*this));
    crewusemultiplier = 100;
    gasusemultiplier = 100;
}

// Each setter copies into its fixed field, with that field's size as the bound.
void CShipDesign::setName(const char* s) { modelCopyText(name, sizeof(name), s); }
void CShipDesign::setDesc(const char* s) { modelCopyText(desc, sizeof(desc), s); }
void CShipDesign::setDescBonus(const char* s) { modelCopyText(descbonus, sizeof(descbonus), s); }
void CShipDesign::setImage(const char* s) { modelCopyText(image, sizeof(image), s); }

// Both setters affect only designs defined after the call.
void setShipDesignHullType(int hullstructuretype) { SHIPDEFINE_HULLSTRUCTURETYPE = hullstructuretype; }
void setShipDesignHullLevel(float level) { SHIPDEFINE_HULLTECHLEVEL = level; }

// Damage is built in three steps: the table's range, then the player's percent damage bonus for
// designs with unlock_cat 0 or more, then the hull level. A Laser Beam (6-12) with a 10% bonus
// becomes 6-13 before the hull level applies.
void internal_defineShipGuns(int q1, int t1, int pd) {
    CShipDesign* d = lastDesign();
    if (!d) return;
    const SWeapon& w = weaponOf(t1);
    d->gun1quantity = q1;
    d->pd = pd;
    d->gun1weapon = t1;
    d->gun1class = w.weaponclass;
    d->gun1mindamage = w.mindamage;
    d->gun1maxdamage = w.maxdamage;
    if (d->unlock_cat >= 0) {
        int bonus = Owner[PLAYEROWNERID].damagebonus;
        d->gun1mindamage = withPercentBonus(d->gun1mindamage, bonus);
        d->gun1maxdamage = withPercentBonus(d->gun1maxdamage, bonus);
    }
    d->gun1mindamage = clampAmount(truncMul(d->gun1mindamage, SHIPDEFINE_HULLTECHLEVEL));
    d->gun1maxdamage = clampAmount(truncMul(d->gun1maxdamage, SHIPDEFINE_HULLTECHLEVEL));
}

// The rebuild passes 0 and 0, so catalogue designs carry no torpedoes and their descriptions skip
// that line.
void internal_defineShipMissile(int missiletube, int missileammo) {
    CShipDesign* d = lastDesign();
    if (!d) return;
    d->missiletube = truncMul(missiletube, SHIPDEFINE_HULLTECHLEVEL);
    d->missileammo = truncMul(missileammo, SHIPDEFINE_HULLTECHLEVEL);
}

// Only hit points take the player's bonus here; armour and shield get the component bonus later,
// in defineShipFinish.
void internal_defineShipArmor(int hp, int a1, int s) {
    CShipDesign* d = lastDesign();
    if (!d) return;
    if (d->unlock_cat >= 0) hp = withPercentBonus(hp, Owner[PLAYEROWNERID].hpbonus);
    d->hp = clampAmount(truncMul(hp, SHIPDEFINE_HULLTECHLEVEL));
    d->armor = truncMul(a1, SHIPDEFINE_HULLTECHLEVEL);
    d->shield = truncMul(s, SHIPDEFINE_HULLTECHLEVEL);
}

// The record is pushed with name, picture, tonnage, cost, type and timing set, and only then do
// the definers fill its combat values, since they all work on the last design. A size class
// outside 1..6, such as the "NULL" design's 0, has no table row: its picture is empty unless one
// is given, and its combat values stay 0.
void addShipDesignEx(int sizeclass, const char* name, const char* image, int weapontype, int idcat, int idnumber,
                     int tonnage, float cost) {
    CShipDesign d;
    d.setName(name);
    const SSizeClass* sc = (sizeclass >= 1 && sizeclass <= 6) ? &SIZECLASS[sizeclass] : nullptr;
    const char* file = (image && image[0]) ? image : (sc ? sc->image : "");
    char path[256];
    snprintf(path, sizeof(path), "data/images/unit/%s", file);
    d.setImage(path);
    // An invalid size class arriving through addShipDesign brings tonnage 0, which is logged and
    // raised to 1.
    if (tonnage < 1) {
        Log.e("addShipDesign: illegal tonnage! Min 1 required. [AUTO FIXED]\n");
        tonnage = 1;
    }
    d.tonnage = tonnage;
    d.sizeclass = (char)sizeclass;
    d.unlocked = 0;
    d.unlock_cat = idcat;
    d.unlock_number = idnumber;
    d.cost = cost;
    d.isstationary = sizeclass == 6 ? 1 : 0;
    // Installations share the escort-ship production time; size classes up to 3 are escort ships
    // and the rest capital ships.
    if (sizeclass == 6) {
        d.type = SHIPTYPE_INSTALLATION;
        d.productiontime = Gamerules.escortshipproductiontime;
    } else if (sizeclass <= 3) {
        d.type = SHIPTYPE_ESCORTSHIP;
        d.productiontime = Gamerules.escortshipproductiontime;
    } else {
        d.type = SHIPTYPE_CAPITALSHIP;
        d.productiontime = Gamerules.capitalshipproductiontime;
    }
    d.hull = SHIPDEFINE_HULLSTRUCTURETYPE;
    ShipDesign.push_back(d);
    if (!sc) return;
    internal_defineShipGuns(sc->guns, weapontype, sc->pd);
    internal_defineShipMissile(0, 0);
    internal_defineShipArmor(sc->hp, sc->armor, sc->shield);
}

// The previous design is finished first, so the perk and component bonuses land on the design just
// completed, and the rebuild's last row needs a final call of its own. Cost is the rules'
// multiplier × 10 × the size-class factor, so multiplier 1 gives a Destroyer 1 × 10 × 2.0 = 20.
void addShipDesign(int sizeclass, const char* name, const char* image, int weapontype, int idcat, int idnumber) {
    defineShipFinish();
    int tonnage = 0;
    float cost = 0;
    if (sizeclass >= 1 && sizeclass <= 6) {
        tonnage = SIZECLASS[sizeclass].tonnage;
        cost = Gamerules.shipcostmultiplier * 10.0f * SIZECLASS[sizeclass].costfactor;
    } else {
        Log.e("addShipDesign - invalid sizeclass %d\n", sizeclass);
    }
    addShipDesignEx(sizeclass, name, image, weapontype, idcat, idnumber, tonnage, cost);
}

void addDefenceDesign(const char* name, const char* image, int weapontype, int idcat, int idnumber) {
    addShipDesign(6, name, image, weapontype, idcat, idnumber);
}

// Scales the values already set, after the hull level and the hit-point bonus. A zero factor
// clears its field, so the Hornet's (1, 0, 0) leaves its armour at 0. The component bonus still
// follows, because defineShipFinish runs at the next add.
void defineShipArmorModifier(float hpmod, float amod, float smod) {
    CShipDesign* d = lastDesign();
    if (!d) return;
    d->hp = clampAmount(truncMul(d->hp, hpmod));
    d->armor = truncMul(d->armor, amod);
    d->shield = truncMul(d->shield, smod);
}

// The counts replace any earlier ones and are scaled by the hull level.
void defineShipCarrier(int fighters, int heavyfighters, int drones) {
    CShipDesign* d = lastDesign();
    if (!d) return;
    d->fighterquantity = truncMul(fighters, SHIPDEFINE_HULLTECHLEVEL);
    d->heavyfighterquantity = truncMul(heavyfighters, SHIPDEFINE_HULLTECHLEVEL);
    d->dronequantity = truncMul(drones, SHIPDEFINE_HULLTECHLEVEL);
}

// Indices 0..99 match the 100-slot bonus array; a second call on one bonus overwrites the value
// rather than adding to it.
void defineShipBonus(int v, int n) {
    if (v < 0 || v > 99) {
        Log.fe("defineShipBonus(%d) OUT OF RANGE (CTD protection: aborted)\n", v);
        return;
    }
    CShipDesign* d = lastDesign();
    if (!d) return;
    d->bonus[v] = n;
}

// The text goes to the end of the description at the next updateAllShipDesignDescription, after
// the generated bonus lines.
void defineShipDescriptionBonus(const char* descbonus) {
    CShipDesign* d = lastDesign();
    if (d) d->setDescBonus(descbonus);
}

// Works on the last design, and only on player designs (unlock_cat 0 or more). Each perk adds 50
// only to a bonus the design already has; armour takes component 1's level and shield component
// 2's. A second call on the same design adds everything again.
void defineShipFinish() {
    CShipDesign* d = lastDesign();
    if (!d || d->unlock_cat < 0) return;
    const COwner& p = Owner[PLAYEROWNERID];
    if (p.combatperk[COMBATPERK_COMMANDBRIDGEBONUS] && d->bonus[SHIPBONUS_COMMANDBRIDGE])
        d->bonus[SHIPBONUS_COMMANDBRIDGE] += 50;
    if (p.combatperk[COMBATPERK_COMMUNICATIONARRAYBONUS] && d->bonus[SHIPBONUS_COMMUNICATIONARRAY])
        d->bonus[SHIPBONUS_COMMUNICATIONARRAY] += 50;
    d->armor += componentBonus(p.shipcomponent[1], d->sizeclass);
    d->shield += componentBonus(p.shipcomponent[2], d->sizeclass);
}

// The catalogue is rebuilt every end of turn, so its descriptions are put
// together from pieces rather than formatted: the same text for a fraction
// of the work.
void updateAllShipDesignDescription() {
    const auto num = [](int v) { return std::to_string(v); };
    std::string s;
    // Each description is rebuilt from the design's current values, so a change to a design shows
    // after the next call; a gun line reads like "6x Laser Beam (6-12 damage)".
    for (CShipDesign& d : ShipDesign) {
        s.clear();
        s.append(d.name, strnlen(d.name, sizeof(d.name)))
            .append(" (")
            .append(getShipDesignSizeclassName(d.sizeclass))
            .append(")");
        s.append("\n * ").append(num(d.gun1quantity)).append("x ").append(getShipDesignWeaponName(d.gun1weapon));
        s.append(" (").append(num(d.gun1mindamage)).append("-").append(num(d.gun1maxdamage)).append(" damage)");
        // These lines go by gun1class, which comes from the weapon table, not by the weapon type.
        if (d.gun1class == SHIPWEAPONCLASS_ION) s += "\n * +25% damage vs bio hulls (ion weapons)";
        if (d.gun1class == SHIPWEAPONCLASS_PLASMA) s += "\n * +5% damage vs capital ships (plasma weapons)";
        s.append("\n * ").append(num(d.pd)).append("x PD (Point Defense)");
        if (d.missiletube)
            s.append("\n * Torpedoes (")
                .append(num(d.missiletube))
                .append("xTubes, ")
                .append(num(d.missileammo))
                .append("xTorpedoes)");
        s.append("\n * HP ").append(num(d.hp)).append(hullName(d.hull));
        if (d.armor) s.append(", Armor (ignore ").append(num(d.armor)).append(" damage)");
        if (d.shield) s.append(", Shields (ignore ").append(num(d.shield)).append(" damage)");
        if (d.heavyfighterquantity)
            s.append("\n * Carries ").append(num(d.heavyfighterquantity)).append(" heavy fighters");
        if (d.fighterquantity) s.append("\n * Carries ").append(num(d.fighterquantity)).append(" fighters");
        if (d.dronequantity) s.append("\n * Carries ").append(num(d.dronequantity)).append(" drones");
        s += "\n ---";
        // Bonus lines follow BONUSLINE's order, not the bonus numbers, and any bonus of value 0 is
        // left out.
        for (const SBonusLine& line : BONUSLINE) {
            int v = d.bonus[line.bonus];
            if (!v) continue;
            if (line.hasvalue)
                appendBonusValue(s, line.text, v);
            else
                s += line.text;
        }
        // The custom bonus text follows straight on, with no separator of its own.
        s.append(d.descbonus, strnlen(d.descbonus, sizeof(d.descbonus)));
        d.setDesc(s.c_str());
    }
}

// Rebuilds the list from scratch in a fixed order, "NULL" at index 0 and catalogue row i at index
// i + 1. This keeps indices 1..4 on the Falcon, Lance of Feri, Prometheus and Proton twin gun,
// which SHIPDESIGN_BASICFRIGATE through SHIPDESIGN_BASICDEFENCE name. Player bonuses and era
// levels are read again on every call.
void updateShipDesignOnNewgameOrSaveFileConversionOrEndTurn(int calledby) {
    if (calledby == 0)
        Log.w("updateShipDesignOnNewgameOrLoadConversionOrEndTurn: note that this function was called as a conversion "
              "from the old save file!\n");
    ShipDesign.clear();
    setGroupHull(GROUP_PLAYER);
    // "NULL" goes in through addShipDesignEx with size class 0, tonnage 1 and cost 0, so it gets
    // no table stats; the first row's add finishes it.
    addShipDesignEx(0, "NULL", "", 1, 0, 0, 1, 0);
    int group = -1;
    for (int i = 0; i < CATALOGUE_ROWS; i++) {
        const SCatalogueRow& r = CATALOGUE[i];
        int row = i + 1;
        // Hull values change only when a row starts a new group.
        if (groupOfRow(row) != group) {
            group = groupOfRow(row);
            setGroupHull(group);
        }
        if (r.sizeclass == 6)
            addDefenceDesign(r.name, r.image, r.weapon, r.cat, r.number);
        else
            addShipDesign(r.sizeclass, r.name, r.image, r.weapon, r.cat, r.number);
        // The modifier is applied only when one of its factors is nonzero, as with the Hornet
        // above.
        if (r.hpmod != 0 || r.amod != 0 || r.smod != 0) defineShipArmorModifier(r.hpmod, r.amod, r.smod);
        if (r.hascarrier) defineShipCarrier(r.fighters, r.heavyfighters, r.drones);
        for (const SBonus& b : r.bonuses)
            if (b.bonus) defineShipBonus(b.bonus, b.value);
    }
    // Finishes the last row; each earlier one was finished by the add that followed it.
    defineShipFinish();
    updateAllShipDesignDescription();
}

// Returns the first match, or 0 (the "NULL" design) when nothing matches, so callers never get -1.
// (0, 0) finds "NULL" itself, ahead of the player rows that share that key.
int shipdesignFind(int idcat, int idnumber) {
    for (int i = 0; i < (int)ShipDesign.size(); i++)
        if (ShipDesign[i].unlock_cat == idcat && ShipDesign[i].unlock_number == idnumber) return i;
    return 0;
}

// Size class 0 and anything outside 1..6 read as "error".
const char* getShipDesignSizeclassName(int sizeclass) {
    if (sizeclass >= 1 && sizeclass <= 6) return SIZECLASS[sizeclass].name;
    return "error";
}

// A fixed text that matches the table's tonnages of 1, 1, 2, 4 and 5.
const char* getShipDesignTonnageTooltip() {
    return "Corvette 1k tonns\nFrigate 1k tonns\nDestroyer 2k tonns\nCruiser 4k tonns\nBattleship 5k tonns";
}

// Unknown types get the Rail Gun's name through weaponOf's fallback.
const char* getShipDesignWeaponName(int weapontype) { return weaponOf(weapontype).name; }
