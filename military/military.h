// Military records and owner lists: squadrons and planetary defences of every
// owner (CMilitary) with their per-design stacks (CMilitaryStack), the player's
// nine imperial fleets (CFleet) and the player's physical ships (CShip), the
// global lists holding them and the primitives that create, fill, hand over and
// disband militaries. The records are saved raw, so their layouts are fixed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

const int FLEET_MAX = 9;   // imperial fleets 1..9; Fleet holds FLEET_MAX + 1 entries
const int UNIT_NUM = 10;   // ground unit kinds (CPlanetOwner.unit, COwner.armypower)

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

extern int SELECTED_FLEET; // the fleet shown on the Fleet page

void internal_militaryAttachToOwner(int id);
void internal_militaryUnattachFromOwner(int id);
void internal_militaryAddForces(int id, int design, int num, int mode, int order);
void militaryAddForces(int id, int design, int num, int order);
int militaryCreate(int fleet, int planet, int owner);
int militaryCreateEx(int fleet, int planet, int status, int type, int owner);
void militaryTakeover(int id, int newowner);
void militaryDisband(int id);
void militaryUpdateAll();

// Consistency checks that only write to the log.
void devTestMilitaryStacksIntegrity();
void devENDTURNTestOwnerMilitaryIntegrity();
int devTestOwnerMilitaryIntegrity(int oid);

// Id checks shared by the military code: 1 when the id names a record of the list.
inline int militaryIsValidId(int id) { return id > 0 && id < (int)Military.size(); }
inline int fleetIsValidId(int fleet) { return fleet > 0 && fleet < (int)Fleet.size(); }
