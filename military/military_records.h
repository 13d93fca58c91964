// Military records and their lists: squadrons and planetary defences of every
// owner (CMilitary) with their per-design stacks (CMilitaryStack), the player's
// nine imperial fleets (CFleet), the player's physical ships (CShip), the
// design catalogue (CShipDesign) and the fleets' designs (CFleetShipDesign).
// The records are saved raw, so their layouts are fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

const int FLEET_MAX = 9; // imperial fleets 1..9; Fleet holds FLEET_MAX + 1 entries
const int UNIT_NUM = 10; // ground unit kinds (CPlanetOwner.unit, COwner.armypower)

enum enum_militarytype {
    MILTYPE_DEFENCE = 1,
    MILTYPE_SQUADRON = 2,
};

enum enum_shiporder {
    SHIPORDER_ACTIVE = 0,
    SHIPORDER_MOVETOSQUADRON = 1,
    SHIPORDER_MOVETOSHIPYARD = 2,
    SHIPORDER_INPRODUCTION = 3,
    SHIPORDER_INREPAIR = 4,
};

class CMilitary {
public:
    char name[32];
    int32_t firststack;
    int32_t laststack;
    int32_t nextownermilitary;
    char hasphysicalships;
    char pad45[3];
    int32_t status; // 1 active, -1 fleet reserve, 0 free, -99 dummy
    int32_t owner;
    int32_t type;
    int32_t displayorder;
    int32_t fleet;
    int32_t officerid;
    int32_t planet;
    int32_t planetsrc;
    int32_t planetdst;
    int32_t eta;
    int32_t intransit;
    int32_t ships;
    int32_t shipsplus;
    int32_t tonnage;
    char unitsize;
    char pad105[3];
    int32_t aireinforcepts;
    char inbattle;
    char pad113[3];
    int32_t shipyardtraveltime;
    int32_t tmp;
    int32_t aitarget;
    int32_t aiplan;
    int32_t aicommander;
    int32_t aivar1;
    int32_t aivar2;
    int32_t aivar3;
    int32_t aimissiontimer;
    char aiunitpurpose;
    char pad153[3];
    int32_t reserved[100];

    CMilitary() { clear(); }
    void clear();
    void setName(const char* s);
};

class CMilitaryStack {
public:
    int32_t nextstack;
    int32_t status; // 1 live, 0 free, -99 dummy
    int32_t owner;
    int32_t fleet;
    int32_t squadron;
    int32_t num;
    int32_t numplus;
    int32_t design;
    int32_t displayorder;
    int32_t tmp;
    int32_t reserve[10];

    CMilitaryStack() { clear(); }
    void clear();
};

class CFleet {
public:
    char name[40];
    int32_t status;
    int32_t hq;
    int32_t owner;
    int32_t r, g, b;
    int32_t selected_shipdesign;
    int32_t reservemilitaryid;
    int32_t priority;
    int32_t UNUSEDships;
    int32_t numsquadron;
    int32_t tonnage;
    int32_t projectedtonnage;
    int32_t modernizationslots;
    char modernization[256];
    int32_t vsowner[2];
    float vsvalue[2];
    int32_t admiralid;
    int32_t viceadmiralid;
    int32_t politicalofficerid;
    char haspoliticalofficer;
    char pad381[3];
    float avghighofficercompetence;
    float avghighofficerloyalty;
    float avghighofficercorruption;
    float avglowofficercompetence;
    float avglowofficerloyalty;
    float avglowofficercorruption;
    char aicontrol;
    char aidirection[9];
    char aiunused1;
    char aiunused2;
    int32_t lastreorganize;
    int32_t reserved[96];

    CFleet() { clear(); }
    void clear();
    void setName(const char* s);
};

class CShip {
public:
    char status; // 1 live, 0 free
    char pad1[3];
    int32_t design;
    int32_t fleet;
    int32_t squadron;
    int32_t order; // enum_shiporder
    int32_t eta;
    signed char damaged;
    char pad25[3];

    CShip() { clear(); }
    void clear();
};

// The layouts are a saved-game format.
static_assert(sizeof(CMilitary) == 556, "CMilitary layout");
static_assert(offsetof(CMilitary, firststack) == 32 && offsetof(CMilitary, hasphysicalships) == 44 &&
                  offsetof(CMilitary, status) == 48 && offsetof(CMilitary, ships) == 92 &&
                  offsetof(CMilitary, unitsize) == 104 && offsetof(CMilitary, aireinforcepts) == 108 &&
                  offsetof(CMilitary, inbattle) == 112 && offsetof(CMilitary, shipyardtraveltime) == 116 &&
                  offsetof(CMilitary, aiunitpurpose) == 152 && offsetof(CMilitary, reserved) == 156,
              "CMilitary offsets");
static_assert(sizeof(CMilitaryStack) == 80, "CMilitaryStack layout");
static_assert(offsetof(CMilitaryStack, design) == 28 && offsetof(CMilitaryStack, reserve) == 40,
              "CMilitaryStack offsets");
static_assert(sizeof(CFleet) == 808, "CFleet layout");
static_assert(offsetof(CFleet, status) == 40 && offsetof(CFleet, modernization) == 96 &&
                  offsetof(CFleet, vsowner) == 352 && offsetof(CFleet, vsvalue) == 360 &&
                  offsetof(CFleet, admiralid) == 368 && offsetof(CFleet, haspoliticalofficer) == 380 &&
                  offsetof(CFleet, avghighofficercompetence) == 384 && offsetof(CFleet, aicontrol) == 408 &&
                  offsetof(CFleet, aidirection) == 409 && offsetof(CFleet, aiunused2) == 419 &&
                  offsetof(CFleet, lastreorganize) == 420 && offsetof(CFleet, reserved) == 424,
              "CFleet offsets");
static_assert(sizeof(CShip) == 28, "CShip layout");
static_assert(offsetof(CShip, design) == 4 && offsetof(CShip, eta) == 20 && offsetof(CShip, damaged) == 24,
              "CShip offsets");

extern std::vector<CMilitary> Military;
extern std::vector<CMilitaryStack> MilitaryStack;
extern std::vector<CFleet> Fleet;
extern std::vector<CShip> Ship;

// A military's stack chain, stack ids in chain order:
//   for (int s : militaryStackChain(m.firststack)) ...
// Each stack can sit in a chain once, so no chain is longer than the stack list
// has ids (1 .. size - 1): the walk stops there, and a damaged (cyclic) chain
// ends after the same number of steps wherever it is walked. The next id is
// read on arrival, so the body may unlink or free the stack it stands on, and
// it holds no reference, so the body may grow the list.
class CStackChain {
public:
    class iterator {
    public:
        iterator(int first, int steps) : cur(first), steps(steps) { settle(); }
        int operator*() const { return cur; }
        iterator& operator++() {
            cur = next;
            steps++;
            settle();
            return *this;
        }
        bool operator!=(const iterator& o) const { return cur != o.cur; }

    private:
        void settle() {
            const int size = (int)MilitaryStack.size();
            if (cur <= 0 || cur >= size || steps >= size - 1) {
                cur = 0;
                return;
            }
            next = MilitaryStack[(size_t)cur].nextstack;
        }
        int cur, next = 0, steps;
    };
    explicit CStackChain(int first) : first(first) {}
    iterator begin() const { return iterator(first, 0); }
    iterator end() const { return iterator(0, 0); }

private:
    int first;
};

inline CStackChain militaryStackChain(int first) { return CStackChain(first); }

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

// Combat perks (flags in COwner.combatperk), read by the designs and in battle.
enum enum_combatperk {
    COMBATPERK_COMMANDBRIDGEBONUS = 1,
    COMBATPERK_COMMUNICATIONARRAYBONUS = 2,
    COMBATPERK_HALVEDPENALTYFORCOMMANDBRIDGEANDCOMMUNICATIONARRAYSHORTAGE = 3,
    COMBATPERK_SHIELDDAMPENINGEMITTERS = 4,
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
// Designs in the catalogue, "NULL" included: every rebuild, a load's among
// them, leaves exactly these, whatever list the saved game held.
const int SHIPDESIGN_CATALOGUE_NUM = 50;

const int FLEETSHIPDESIGN_UPGRADENUM = 200;

class CFleetShipDesign {
public:
    int32_t design;
    int32_t fleet; // 1..9; 0 for the catalogue rows
    int32_t status;
    int32_t num; // ships of the design in the fleet, present or on their way
    int32_t UNUSEDpenalty;
    char UNUSEDupgrade[FLEETSHIPDESIGN_UPGRADENUM];
    int32_t reqpersquadron; // quota per squadron
    int32_t planproduction;
    int32_t reserved[100];

    CFleetShipDesign() { clear(); }
    void clear();
};

static_assert(sizeof(CFleetShipDesign) == 628, "CFleetShipDesign layout");
static_assert(offsetof(CFleetShipDesign, UNUSEDupgrade) == 20 && offsetof(CFleetShipDesign, reqpersquadron) == 220 &&
                  offsetof(CFleetShipDesign, planproduction) == 224 && offsetof(CFleetShipDesign, reserved) == 228,
              "CFleetShipDesign offsets");

extern std::vector<CFleetShipDesign> FleetShipDesign;

// Id checks shared by the military code: 1 when the id names a record of the list.
inline int militaryIsValidId(int id) { return id > 0 && id < (int)Military.size(); }
inline int fleetIsValidId(int fleet) { return fleet > 0 && fleet < (int)Fleet.size(); }
