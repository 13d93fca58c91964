// Ship designs: the size classes and weapons, the CShipDesign record, the
// definers that build a design with the player's modifiers applied, and the
// fixed catalogue (built in code so a design's index is stable in every game).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

enum enum_shiptype {
    SHIPTYPE_INSTALLATION = 0,
    SHIPTYPE_ESCORTSHIP = 1,
    SHIPTYPE_CAPITALSHIP = 2,
};

enum enum_shipweaponclass {
    SHIPWEAPONCLASS_KINETIC = -1,
    SHIPWEAPONCLASS_LASER = -2,
    SHIPWEAPONCLASS_ION = -3,
    SHIPWEAPONCLASS_PLASMA = -4,
    SHIPWEAPONCLASS_SINGULAR = -5,
};

enum enum_shipweapontype {
    SHIPWEAPON_LASER1 = 1,
    SHIPWEAPON_LASER2 = 2,
    SHIPWEAPON_LASER3 = 3,
    SHIPWEAPON_ION1 = 4,
    SHIPWEAPON_ION2 = 5,
    SHIPWEAPON_ION3 = 6,
    SHIPWEAPON_PLASMA1 = 7,
    SHIPWEAPON_PLASMA2 = 8,
    SHIPWEAPON_PLASMA3 = 9,
    SHIPWEAPON_SINGULAR1 = 10,
    SHIPWEAPON_SINGULAR2 = 11,
    SHIPWEAPON_SINGULAR3 = 12,
};

enum enum_shiphullstructuretype {
    SHIPHULL_CERAMIC = 0,
    SHIPHULL_BIO = 1,
    SHIPHULL_T1 = 2,
    SHIPHULL_T2 = 3,
    SHIPHULL_T3 = 4,
    SHIPHULL_ANNIHILATORS = 11,
};

enum enum_shipdesign {
    SHIPDESIGN_BASICFRIGATE = 1,
    SHIPDESIGN_BASICDESTROYER = 2,
    SHIPDESIGN_BASICBATTLESHIP = 3,
    SHIPDESIGN_BASICDEFENCE = 4,
};

enum enum_shipbonus {
    SHIPBONUS_COSTDOUBLED = 1,
    SHIPBONUS_COSTREDUCED = 2,
    SHIPBONUS_COSTREDUCTIONTRITANIUM = 3,
    SHIPBONUS_COMMANDBRIDGE = 4,
    SHIPBONUS_COMMUNICATIONARRAY = 5,
    SHIPBONUS_TACTICALBONUS1 = 6,
    SHIPBONUS_TACTICALBONUS2 = 7,
    SHIPBONUS_TACTICALBONUS3 = 8,
    SHIPBONUS_TACTICALNET = 9,
    SHIPBONUS_TRACTORBEAM = 10,
    SHIPBONUS_TRACTORBEAMIMMUNITY = 11,
    SHIPBONUS_FREEMOVEMENT = 12,
    SHIPBONUS_INCREASEDREPAIRCHANCE = 13,
    SHIPBONUS_SHIELDSIMMUNITY = 14,
    SHIPBONUS_BYPASSSHIELD = 15,
    SHIPBONUS_BYPASSARMOR = 16,
    SHIPBONUS_PLANETARYINSTALLATIONSRESISTANCE = 17,
    SHIPBONUS_NEXUSFIELD = 18,
    SHIPBONUS_SINGULARITY_something = 19,
    SHIPBONUS_PROTECT = 20,
    SHIPBONUS_DOUBLECRITICALHIT = 21,
    SHIPBONUS_EVADE = 22,
    SHIPBONUS_ACCURACY = 23,
    SHIPBONUS_DAMAGEVSCORVETTES = 24,
    SHIPBONUS_DAMAGEVSFRIGATES = 25,
    SHIPBONUS_DAMAGEVSDESTROYERS = 26,
    SHIPBONUS_DAMAGEVSCRUISERS = 27,
    SHIPBONUS_DAMAGEVSBATTLESHIPS = 28,
    SHIPBONUS_LAST = 29,
    SHIPBONUS_MAX_unused = 99,
};

// Combat perks read when a player design is finished (flags in COwner.combatperk).
enum enum_combatperk {
    COMBATPERK_COMMANDBRIDGEBONUS = 1,
    COMBATPERK_COMMUNICATIONARRAYBONUS = 2,
};

class CShipDesign {
public:
    char name[32];
    char desc[512];
    char descbonus[512];
    char image[256];
    char isstationary;
    char pad1313[3];
    int32_t type; // enum_shiptype
    char sizeclass;
    char pad1321[3];
    int32_t tonnage;
    int32_t productiontime;
    char unlocked;
    char pad1333[3];
    int32_t unlock_cat;
    int32_t unlock_number;
    float cost;
    float UNUSED;
    int32_t crewusemultiplier;
    int32_t gasusemultiplier;
    int32_t hull;
    int32_t hp;
    int32_t armor;
    int32_t shield;
    int32_t gun1quantity;
    int32_t gun1class;
    int32_t gun1weapon;
    int32_t gun1mindamage;
    int32_t gun1maxdamage;
    int32_t pd;
    int32_t missiletube;
    int32_t missileammo;
    int32_t fighterquantity;
    int32_t heavyfighterquantity;
    int32_t dronequantity;
    int32_t bonus[100];
    int32_t reserved[99];

    CShipDesign() { clear(); }
    void clear();
    void setName(const char* s);
    void setDesc(const char* s);
    void setDescBonus(const char* s);
    void setImage(const char* s);
};

static_assert(sizeof(CShipDesign) == 2216, "CShipDesign layout");
static_assert(offsetof(CShipDesign, desc) == 32 && offsetof(CShipDesign, descbonus) == 544 &&
                  offsetof(CShipDesign, image) == 1056 && offsetof(CShipDesign, isstationary) == 1312 &&
                  offsetof(CShipDesign, type) == 1316 && offsetof(CShipDesign, sizeclass) == 1320 &&
                  offsetof(CShipDesign, tonnage) == 1324 && offsetof(CShipDesign, unlocked) == 1332 &&
                  offsetof(CShipDesign, unlock_cat) == 1336 && offsetof(CShipDesign, cost) == 1344 &&
                  offsetof(CShipDesign, crewusemultiplier) == 1352 && offsetof(CShipDesign, hull) == 1360 &&
                  offsetof(CShipDesign, gun1quantity) == 1376 && offsetof(CShipDesign, pd) == 1396 &&
                  offsetof(CShipDesign, dronequantity) == 1416 && offsetof(CShipDesign, bonus) == 1420 &&
                  offsetof(CShipDesign, reserved) == 1820,
              "CShipDesign offsets");

extern std::vector<CShipDesign> ShipDesign;

extern int SHIPDEFINE_HULLSTRUCTURETYPE;
extern float SHIPDEFINE_HULLTECHLEVEL;

void setShipDesignHullType(int hullstructuretype);
void setShipDesignHullLevel(float level);
void addShipDesignEx(int sizeclass, const char* name, const char* image, int weapontype, int idcat, int idnumber,
                     int tonnage, float cost);
void addShipDesign(int sizeclass, const char* name, const char* image, int weapontype, int idcat, int idnumber);
void addDefenceDesign(const char* name, const char* image, int weapontype, int idcat, int idnumber);
void defineShipArmorModifier(float hpmod, float amod, float smod);
void defineShipCarrier(int fighters, int heavyfighters, int drones);
void defineShipBonus(int v, int n);
void defineShipDescriptionBonus(const char* descbonus);
void defineShipFinish();
void internal_defineShipGuns(int q1, int t1, int pd);
void internal_defineShipMissile(int missiletube, int missileammo);
void internal_defineShipArmor(int hp, int a1, int s);

void updateAllShipDesignDescription();
void updateShipDesignOnNewgameOrSaveFileConversionOrEndTurn(int calledby);

int shipdesignFind(int idcat, int idnumber);
const char* getShipDesignSizeclassName(int sizeclass);
const char* getShipDesignTonnageTooltip();
// Name of a weapon type as the descriptions show it.
const char* getShipDesignWeaponName(int weapontype);
