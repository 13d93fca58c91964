// Planet, planet-owner and diplomacy records (saved raw) and the two caches
// beside them (never saved).
#pragma once

#include "model/limits.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// Lane slots of a planet.
const int CONNECT_NUM = 8;

// Building kinds, the index of CPlanet.build and BuildingKind.
enum ENUM_BUILD {
    // BUILD_MAX is 16 while CPlanet.build has 17 entries, so index 16 is still inside the array;
    // values 8, 9 and 12 to 15 have no name here.
    BUILD_NONE = 0,
    BUILD_FARM = 1,
    BUILD_MINE = 2,
    BUILD_REFINERY = 3,
    BUILD_FACTORY = 4,
    BUILD_OFFICE = 5,
    BUILD_CITY = 6,
    BUILD_CITYALIEN = 7,
    BUILD_INSECTOIDTUNNEL = 10,
    BUILD_RIFTALIENSBASE = 11,
    BUILD_MAX = 16,
};

// CPlanet.type
enum enum_planettype {
    PLANETTYPE_NONE = 0,
    PLANETTYPE_TERRAN = 1,
    PLANETTYPE_JUNGLE = 2,
    PLANETTYPE_SWAMP = 3,
    PLANETTYPE_BARREN = 4,
    PLANETTYPE_DESERT = 5,
    PLANETTYPE_LAVA = 6,
    PLANETTYPE_TUNDRA = 7,
    PLANETTYPE_ICE = 8,
    PLANETTYPE_MEGACITY = 9,
};

// CPlanet.specialization; 1..5 are also the industry, building and product ids.
enum enum_planetspec {
    PLANETSPEC_NONE = 0,
    PLANETSPEC_FARM = 1,
    PLANETSPEC_MINE = 2,
    PLANETSPEC_REFINERY = 3,
    PLANETSPEC_FACTORY = 4,
    PLANETSPEC_OFFICE = 5,
};

// Index of CPlanet.subsidy.
enum enum_planetsubsidy {
    // Only 0 to 4 are named, while CPlanet.subsidy holds 9 entries.
    SUBSIDY_NONE = 0,
    SUBSIDY_DEFENCE = 1,
    SUBSIDY_ECONOMY = 2,
    SUBSIDY_CLAIM = 3,
    SUBSIDY_POPULATION = 4,
};

// Written to and read from saves byte for byte: the static_asserts below pin its size and each
// field's offset, so adding, moving or resizing a field stops the build instead of changing the
// file format.
class CPlanet {
public:
    class CBuild {
    public:
        int32_t quantity;
        int32_t pillaged;
        void clear();
    };

    int32_t x;
    int32_t y;
    int32_t status;
    int32_t connectnum;
    // Planet ids, one per lane slot, 0 for none; planetLaneTarget follows a slot only when the id
    // is 1 to PLANET_NUM − 1 and the matching connectstrength is above 0.
    int32_t connect[CONNECT_NUM];
    int32_t connectstrength[CONNECT_NUM];
    // Hop level written by the lane searches and saved with the record; clear() leaves it, so it
    // stays until the next search writes it.
    int32_t pathfinding;
    // Route mark written by pathfindingCalculateRoute; like pathfinding, clear() leaves it as it
    // is.
    int32_t pathfindingmark;
    // 32 bytes; setName copies through modelCopyText bounded by this size.
    char name[32];
    int32_t owner;
    int32_t spaceowner;
    int32_t invasionowner;
    int32_t invasionprogress;
    int32_t colonizationprogress;
    int32_t terraformingprogress;
    int8_t markcolonize;
    int8_t markterraform;
    int8_t markexplore;
    int8_t markdeployarmy;
    int8_t markdeployspecial;
    int8_t markfocus;
    int8_t exploration;
    int8_t recon;
    int8_t warning;
    int8_t highlight;
    int8_t battleinprogress;
    int32_t maxdefence;
    int32_t maxinfantry;
    int32_t defence;
    int32_t level;
    // A single byte at offset 172; the next int32 starts at 176, so three padding bytes lie
    // between, and the constructor's memset zeroes them too.
    int8_t type;
    int32_t land;
    int32_t qualityfood;
    int32_t qualitymineral;
    int32_t qualitygas;
    int32_t qualitylife;
    int32_t resource;
    // Holds an enum_planetspec value; the three bytes after it, set to 1, 4 and 5 by clear(), fill
    // the word up to industry.
    int8_t specialization;
    uint8_t agriculturetype;
    uint8_t manufacturetype;
    uint8_t servicetype;
    // Five floats, bytes 204 to 223; clear() leaves them as they are.
    float industry[5];
    float developmentlevel;
    float lastturndevelopmentlevel;
    int8_t rift;
    int8_t ruins;
    int32_t ruinsRESERVE1;
    int32_t ruinsRERSERVE2;
    int32_t governorid;
    int32_t officerid;
    int32_t nativepop;
    float growthlastturn;
    int32_t loyalty;
    int32_t rebelsupport;
    // Turn of the last owner change, read by planetRecentlyOccupied; clear() sets −99.
    int32_t lastoccupation;
    int32_t localincome;
    int32_t localmoney;
    int8_t commrange;
    int8_t shipyardtraveltime;
    // Indexed by enum_planetsubsidy; its 9 bytes end at 291, and culture is aligned up to 292.
    int8_t subsidy[9];
    float culture[7];
    int32_t radiation;
    int32_t heavyradiation;
    int32_t biohazard;
    int32_t plague;
    // Space kept inside the saved record; clear() zeroes it.
    int32_t reserved[50];
    // Indexed by ENUM_BUILD; each entry is a CBuild of 8 bytes.
    CBuild build[17];

    CPlanet();
    void clear();
    void setName(const char* s);
};

static_assert(sizeof(CPlanet::CBuild) == 8);
static_assert(std::is_trivially_copyable<CPlanet::CBuild>::value);
// build starts at 536 and holds 17 entries of 8 bytes: 536 + 136 = 672.
static_assert(sizeof(CPlanet) == 672);
// Being trivially copyable is what lets the constructor memset the record and the save copy it
// raw.
static_assert(std::is_trivially_copyable<CPlanet>::value);
static_assert(offsetof(CPlanet, x) == 0);
static_assert(offsetof(CPlanet, y) == 4);
static_assert(offsetof(CPlanet, status) == 8);
static_assert(offsetof(CPlanet, connectnum) == 12);
static_assert(offsetof(CPlanet, connect) == 16);
// connect is 8 int32 from 16 to 47, and connectstrength fills 48 to 79, just before pathfinding.
static_assert(offsetof(CPlanet, connectstrength) == 48);
static_assert(offsetof(CPlanet, pathfinding) == 80);
static_assert(offsetof(CPlanet, pathfindingmark) == 84);
static_assert(offsetof(CPlanet, name) == 88);
static_assert(offsetof(CPlanet, owner) == 120);
static_assert(offsetof(CPlanet, spaceowner) == 124);
static_assert(offsetof(CPlanet, invasionowner) == 128);
static_assert(offsetof(CPlanet, invasionprogress) == 132);
static_assert(offsetof(CPlanet, colonizationprogress) == 136);
static_assert(offsetof(CPlanet, terraformingprogress) == 140);
static_assert(offsetof(CPlanet, markcolonize) == 144);
static_assert(offsetof(CPlanet, markterraform) == 145);
static_assert(offsetof(CPlanet, markexplore) == 146);
static_assert(offsetof(CPlanet, markdeployarmy) == 147);
static_assert(offsetof(CPlanet, markdeployspecial) == 148);
static_assert(offsetof(CPlanet, markfocus) == 149);
static_assert(offsetof(CPlanet, exploration) == 150);
static_assert(offsetof(CPlanet, recon) == 151);
static_assert(offsetof(CPlanet, warning) == 152);
static_assert(offsetof(CPlanet, highlight) == 153);
static_assert(offsetof(CPlanet, battleinprogress) == 154);
static_assert(offsetof(CPlanet, maxdefence) == 156);
static_assert(offsetof(CPlanet, maxinfantry) == 160);
static_assert(offsetof(CPlanet, defence) == 164);
static_assert(offsetof(CPlanet, level) == 168);
static_assert(offsetof(CPlanet, type) == 172);
static_assert(offsetof(CPlanet, land) == 176);
static_assert(offsetof(CPlanet, qualityfood) == 180);
static_assert(offsetof(CPlanet, qualitymineral) == 184);
static_assert(offsetof(CPlanet, qualitygas) == 188);
static_assert(offsetof(CPlanet, qualitylife) == 192);
static_assert(offsetof(CPlanet, resource) == 196);
static_assert(offsetof(CPlanet, specialization) == 200);
static_assert(offsetof(CPlanet, agriculturetype) == 201);
static_assert(offsetof(CPlanet, manufacturetype) == 202);
static_assert(offsetof(CPlanet, servicetype) == 203);
static_assert(offsetof(CPlanet, industry) == 204);
static_assert(offsetof(CPlanet, developmentlevel) == 224);
static_assert(offsetof(CPlanet, lastturndevelopmentlevel) == 228);
static_assert(offsetof(CPlanet, rift) == 232);
static_assert(offsetof(CPlanet, ruins) == 233);
static_assert(offsetof(CPlanet, ruinsRESERVE1) == 236);
static_assert(offsetof(CPlanet, ruinsRERSERVE2) == 240);
static_assert(offsetof(CPlanet, governorid) == 244);
static_assert(offsetof(CPlanet, officerid) == 248);
static_assert(offsetof(CPlanet, nativepop) == 252);
static_assert(offsetof(CPlanet, growthlastturn) == 256);
static_assert(offsetof(CPlanet, loyalty) == 260);
static_assert(offsetof(CPlanet, rebelsupport) == 264);
static_assert(offsetof(CPlanet, lastoccupation) == 268);
static_assert(offsetof(CPlanet, localincome) == 272);
static_assert(offsetof(CPlanet, localmoney) == 276);
static_assert(offsetof(CPlanet, commrange) == 280);
static_assert(offsetof(CPlanet, shipyardtraveltime) == 281);
static_assert(offsetof(CPlanet, subsidy) == 282);
static_assert(offsetof(CPlanet, culture) == 292);
static_assert(offsetof(CPlanet, radiation) == 320);
static_assert(offsetof(CPlanet, heavyradiation) == 324);
static_assert(offsetof(CPlanet, biohazard) == 328);
static_assert(offsetof(CPlanet, plague) == 332);
static_assert(offsetof(CPlanet, reserved) == 336);
static_assert(offsetof(CPlanet, build) == 536);

// Taken in the last 3 turns: military rule, no political takeover. `turn` is
// the turn being played; an owner change is stamped with the turn it shows in.
inline bool planetRecentlyOccupied(const CPlanet& p, int turn) {
    // With lastoccupation 10, turn 13 gives 13 − 10 = 3, recently occupied; turn 14 gives 4, not.
    // A value of 0 or the cleared −99 is never recent.
    return p.lastoccupation > 0 && turn - p.lastoccupation <= 3;
}

// Saved raw like CPlanet: 22 four-byte fields (88 bytes) plus reserved[32] (128 bytes) make the
// asserted 216.
class CPlanetOwner {
public:
    int32_t unit[10];
    int32_t importance;
    int32_t pop;
    float claim;
    int32_t historicaldesire;
    int32_t desirescore;
    int32_t dangerscore;
    int32_t defencescore;
    int32_t sourceofdanger;
    int32_t sourceofsafety;
    int32_t borderdistance;
    int32_t homeworlddistance;
    int32_t tired;
    int32_t reserved[32];

    CPlanetOwner();
    void clear();
};

static_assert(sizeof(CPlanetOwner) == 216);
static_assert(std::is_trivially_copyable<CPlanetOwner>::value);
static_assert(offsetof(CPlanetOwner, unit) == 0);
static_assert(offsetof(CPlanetOwner, importance) == 40);
static_assert(offsetof(CPlanetOwner, pop) == 44);
static_assert(offsetof(CPlanetOwner, claim) == 48);
static_assert(offsetof(CPlanetOwner, historicaldesire) == 52);
static_assert(offsetof(CPlanetOwner, desirescore) == 56);
static_assert(offsetof(CPlanetOwner, dangerscore) == 60);
static_assert(offsetof(CPlanetOwner, defencescore) == 64);
static_assert(offsetof(CPlanetOwner, sourceofdanger) == 68);
static_assert(offsetof(CPlanetOwner, sourceofsafety) == 72);
static_assert(offsetof(CPlanetOwner, borderdistance) == 76);
static_assert(offsetof(CPlanetOwner, homeworlddistance) == 80);
static_assert(offsetof(CPlanetOwner, tired) == 84);
static_assert(offsetof(CPlanetOwner, reserved) == 88);

// anger, fear, threat and validconquesttarget are derived: update() recomputes them from the base
// and recent parts, relations, bordertension and truce, so direct writes to them last only until
// the next update().
class CDiplomacy {
public:
    int32_t anger;
    int32_t baseanger;
    int32_t recentanger;
    int32_t fear;
    int32_t basefear;
    int32_t recentfear;
    int32_t relations;
    int32_t threat;
    int32_t bordertension;
    int8_t validconquesttarget;
    // Set through changetrucestatus, which also stamps trucestartturn when a truce starts; while
    // nonzero, update() keeps validconquesttarget at 0.
    int8_t truce;
    int8_t requestcanceltruce;
    // R1..R3 fill bytes 39 to 41; trucestartturn is aligned to 44, leaving two padding bytes.
    int8_t R1;
    int8_t R2;
    int8_t R3;
    int32_t trucestartturn;
    int32_t relationsbonus;
    float claimtension;
    float desiretension;
    // 60 bytes of fields plus 251 × 4 reserved bytes give the asserted 1064.
    int32_t reserved[251];

    CDiplomacy();
    void clear();
    void update();
    void endturn();
    void changetrucestatus(int v);
};

static_assert(sizeof(CDiplomacy) == 1064);
static_assert(std::is_trivially_copyable<CDiplomacy>::value);
static_assert(offsetof(CDiplomacy, anger) == 0);
static_assert(offsetof(CDiplomacy, baseanger) == 4);
static_assert(offsetof(CDiplomacy, recentanger) == 8);
static_assert(offsetof(CDiplomacy, fear) == 12);
static_assert(offsetof(CDiplomacy, basefear) == 16);
static_assert(offsetof(CDiplomacy, recentfear) == 20);
static_assert(offsetof(CDiplomacy, relations) == 24);
static_assert(offsetof(CDiplomacy, threat) == 28);
static_assert(offsetof(CDiplomacy, bordertension) == 32);
static_assert(offsetof(CDiplomacy, validconquesttarget) == 36);
static_assert(offsetof(CDiplomacy, truce) == 37);
static_assert(offsetof(CDiplomacy, requestcanceltruce) == 38);
static_assert(offsetof(CDiplomacy, R1) == 39);
static_assert(offsetof(CDiplomacy, R2) == 40);
static_assert(offsetof(CDiplomacy, R3) == 41);
static_assert(offsetof(CDiplomacy, trucestartturn) == 44);
static_assert(offsetof(CDiplomacy, relationsbonus) == 48);
static_assert(offsetof(CDiplomacy, claimtension) == 52);
static_assert(offsetof(CDiplomacy, desiretension) == 56);
static_assert(offsetof(CDiplomacy, reserved) == 60);

// Holds a std::vector, so unlike the saved records it is not trivially copyable and gets its
// defaults from member initializers and clear() instead of memset.
class CPlanetCache {
public:
    int tmp = 0;
    int squadrons = 0;
    std::vector<int> mapMilitaryIndex; // military ids shown at the planet on the star map
    int statusmapmilitarycache = 0;
    int mapmilitaryalreadyrendered = 0;
    char dir = 0;
    char fleetprotect[10] = {0};

    void clear();
};

// No initializers: as elements of a global array its fields are zero-initialized at program start.
class CPlanetOwnerCache {
public:
    int squadrons;
    int spacepower;
};

// The planet tables; every loop runs to PLANET_NUM and OWNER_NUM.
extern CPlanet Planet[PLANET_HARD_NUM];
extern CPlanetCache PlanetCache[PLANET_HARD_NUM];
extern CPlanetOwner PlanetOwner[PLANET_HARD_NUM][OWNER_HARD_NUM];
extern CPlanetOwnerCache PlanetOwnerCache[PLANET_HARD_NUM][OWNER_HARD_NUM];
extern CDiplomacy Diplomacy[OWNER_HARD_NUM][OWNER_HARD_NUM]; // [a][b]: attitude of a towards b
