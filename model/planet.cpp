// Defaults and member operations of the planet, planet-owner and diplomacy records.
#include "model/planet.h"

#include "engine/numeric.h"
#include "model/globals.h"
#include "model/savefields.h"
#include "model/textcopy.h"

#include <iterator>

// Built by the constructors at start-up, so every record of every table holds clear()'s defaults
// before any game code touches it.
CPlanet Planet[PLANET_HARD_NUM];
CPlanetCache PlanetCache[PLANET_HARD_NUM];
CPlanetOwner PlanetOwner[PLANET_HARD_NUM][OWNER_HARD_NUM];
CPlanetOwnerCache PlanetOwnerCache[PLANET_HARD_NUM][OWNER_HARD_NUM];
CDiplomacy Diplomacy[OWNER_HARD_NUM][OWNER_HARD_NUM];

void CPlanet::CBuild::clear() {
    quantity = 0;
    pillaged = 0;
}

CPlanet::CPlanet() {
    // Zeroes every byte first, padding and the fields clear() keeps included, so position, type,
    // resource, industry, loyalty and the path-finding marks start at 0.
    memset((void*)this, 0, sizeof(*this));
    clear();
}

// Keeps position, path-finding marks, markdeployspecial, markfocus, type,
// resource, industry, loyalty and rebelsupport (see the header's record notes).
void CPlanet::clear() {
    status = 0;
    // The slot count goes back to 8 with every slot emptied; with id 0 and strength 0,
    // planetLaneTarget finds no lane in any slot.
    connectnum = CONNECT_NUM;
    for (int i = 0; i < CONNECT_NUM; i++) {
        connect[i] = 0;
        connectstrength[i] = 0;
    }
    setName("NoName");
    owner = 0;
    spaceowner = 0;
    invasionowner = 0;
    invasionprogress = 0;
    colonizationprogress = 0;
    terraformingprogress = 0;
    markcolonize = 0;
    markterraform = 0;
    markexplore = 0;
    markdeployarmy = 0;
    exploration = 0;
    recon = 0;
    warning = 0;
    highlight = 0;
    battleinprogress = 0;
    maxdefence = 10;
    maxinfantry = 100;
    defence = 10;
    level = 0;
    land = 100;
    qualityfood = 9;
    qualitymineral = 9;
    qualitygas = 9;
    qualitylife = 9;
    specialization = 0;
    agriculturetype = 1;
    manufacturetype = 4;
    servicetype = 5;
    // Both start at 0.1, so the current and the last turn's level are equal on a fresh planet.
    developmentlevel = 0.1f;
    lastturndevelopmentlevel = 0.1f;
    rift = 0;
    ruins = 0;
    ruinsRESERVE1 = 0;
    ruinsRERSERVE2 = 0;
    governorid = 0;
    officerid = 0;
    nativepop = 0;
    growthlastturn = 0;
    // Negative, so planetRecentlyOccupied, which needs a value above 0, is false for a cleared
    // planet.
    lastoccupation = -99;
    localincome = 0;
    localmoney = 0;
    commrange = 5;
    shipyardtraveltime = 1;
    for (size_t i = 0; i < std::size(subsidy); i++) subsidy[i] = 0;
    for (size_t i = 0; i < std::size(culture); i++) culture[i] = 0;
    radiation = 0;
    heavyradiation = 0;
    biohazard = 0;
    plague = 0;
    for (size_t i = 0; i < std::size(reserved); i++) reserved[i] = 0;
    for (size_t i = 0; i < std::size(build); i++) build[i].clear();
}

void CPlanet::setName(const char* s) { modelCopyText(name, sizeof(name), s); }

CPlanetOwner::CPlanetOwner() {
    memset((void*)this, 0, sizeof(*this));
    clear();
}

// The computer players' scores and distances survive; they are rewritten
// by the influence maps.
void CPlanetOwner::clear() {
    for (size_t i = 0; i < std::size(unit); i++) unit[i] = 0;
    importance = 0;
    pop = 0;
    claim = 0;
    tired = 0;
}

CDiplomacy::CDiplomacy() {
    memset((void*)this, 0, sizeof(*this));
    clear();
}

void CDiplomacy::clear() {
    validconquesttarget = 0;
    trucestartturn = 0;
    requestcanceltruce = 0;
    truce = 0;
    bordertension = 0;
    recentfear = 0;
    basefear = 0;
    recentanger = 0;
    baseanger = 0;
    desiretension = 0;
    claimtension = 0;
    threat = 0;
    relations = 0;
    relationsbonus = 0;
    for (size_t i = 0; i < std::size(reserved); i++) reserved[i] = 0;
    // Recomputes anger, fear, threat and the conquest flag from the inputs just zeroed, so no
    // derived value is left from before the clear.
    update();
}

void CDiplomacy::update() {
    validconquesttarget = bordertension > 0 ? 1 : 0;
    if (truce) validconquesttarget = 0;
    // The sum is taken in long long, so two int32 parts cannot overflow before clampAmount sees
    // them.
    anger = clampAmount((long long)baseanger + recentanger);
    fear = clampAmount((long long)basefear + recentfear);
    // relations / 100 is a fraction: compute in floating point, truncate once.
    long double share = (long double)anger * ((long double)relations / 100.0L);
    // Both branches give anger − |anger| × relations / 100: anger 50 with relations 20 gives 40;
    // anger −50 with relations 20 gives −60.
    if (anger >= 0)
        threat = truncToAmount((long double)anger - share);
    else
        threat = truncToAmount((long double)anger + share);
}

void CDiplomacy::endturn() {
    // Only positive recent values decay, one per turn: recentanger 3 reaches 0 after three end
    // turns, while a negative one stays as it is.
    if (recentanger > 0) recentanger--;
    if (recentfear > 0) recentfear--;
    update();
}

void CDiplomacy::changetrucestatus(int v) {
    // The start turn is stamped only when a truce begins, so ending one keeps the old turn;
    // update() is not called, so validconquesttarget changes only at the next update.
    truce = (int8_t)v;
    if (v) trucestartturn = Game.turn;
}

void CPlanetCache::clear() {
    tmp = 0;
    squadrons = 0;
    mapMilitaryIndex.clear();
    statusmapmilitarycache = 0;
    mapmilitaryalreadyrendered = 0;
    dir = 0;
    for (size_t i = 0; i < std::size(fleetprotect); i++) fleetprotect[i] = 0;
}
