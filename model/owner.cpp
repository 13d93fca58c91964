// Defaults, treaty effects and text setters of the owner records.
#include "model/owner.h"

#include "model/textcopy.h"

#include <iterator>
#include <type_traits>

// Zeroes every byte first, padding included, so any field clear() skips starts at 0 and every text
// starts as an empty terminated string. clear() then writes the non-zero defaults. Zeroing
// byte-wise relies on the header's assertion that COwner is trivially copyable.
COwner::COwner() {
    memset((void*)this, 0, sizeof(*this));
    clear();
}

// Leaves the identity texts, colour, treaty flags, resource counts, ship
// counts, industry and the computer player's character alone (see header).
void COwner::clear() {
    status = 0;
    isactive = 0;
    type = 0;
    civilized = 0;
    major = 0;
    minor = 0;
    cansurvivewithoutplanets = 0;
    // Of the flags reset here, only hasreinforcements starts at 1.
    hasreinforcements = 1;
    hasrepair = 0;
    race = 0;
    homeworld = 0;
    firstownermilitary = 0;
    lastownermilitary = 0;

    numplanet = 0;
    numcity = 0;
    pop = 0;
    alienpop = 0;
    nativepop = 0;

    ailastoffensive = -3;
    aieconomy = 100;
    ailuxurypercentage = 50;
    aieconomybase = 100;
    aieconomyperplanet = 10;
    aibudget = 0;
    UNUSED_aibudgetoffence = 0;
    ailastbudget = 0;
    UNUSED_ailastbudgetoffence = 0;
    aibudgetupkeep = 0;

    cyclephase = 0;
    cycleturn = 0;
    cyclevar1 = 0;
    cyclevar2 = 0;

    // Both multipliers start at 1, so a value scaled by them stays unchanged until owner data sets
    // them.
    racepopmultiplier = 1.0f;
    racebirthratemultiplier = 1.0f;

    // One loop bounded by productbase clears all five product arrays. This assertion fails the
    // build if any of them is given a different length.
    static_assert(std::extent_v<decltype(producttrade)> == std::extent_v<decltype(productbase)> &&
                  std::extent_v<decltype(producttotal)> == std::extent_v<decltype(productbase)> &&
                  std::extent_v<decltype(productneed)> == std::extent_v<decltype(productbase)> &&
                  std::extent_v<decltype(product_RESERVED)> == std::extent_v<decltype(productbase)>);
    for (size_t i = 0; i < std::size(productbase); i++) {
        productbase[i] = 0;
        producttrade[i] = 0;
        producttotal[i] = 0;
        productneed[i] = 0;
        product_RESERVED[i] = 0;
    }
    for (size_t i = 0; i < std::size(industrybonus); i++) industrybonus[i] = 0;

    happiness = 80;
    basehappiness = 80;
    citycapacity = 0;

    foodcoverage = 0;
    mineralcoverage = 0;
    gascoverage = 0;
    manufacturingcoverage = 0;
    servicecoverage = 0;

    foodusagemultiplier = 100;
    mineralusagemultiplier = 100;
    gasusagemultiplier = 100;
    crewusagemultiplier = 100;
    crewperpop = 100;

    spyattack = 100;
    spydefence = 100;

    for (size_t i = 0; i < std::size(combatperk); i++) combatperk[i] = 0;
    for (size_t i = 0; i < std::size(shipcomponent); i++) shipcomponent[i] = 0;
    for (size_t i = 0; i < std::size(damagevshullbonus); i++) damagevshullbonus[i] = 0;

    defencedesign = 0;
    shipdesign1 = shipdesign2 = shipdesign3 = shipdesign4 = shipdesign5 = 0;
    shipdesignvolume1 = shipdesignvolume2 = shipdesignvolume3 = shipdesignvolume4 = shipdesignvolume5 = 0;

    laserresistance = 0;
    ionresistance = 0;
    plasmaresistance = 0;
    singularresistance = 0;
    nexusfieldnegation = 0;

    crewquality = 50;

    pdbonus = 0;
    hpbonus = 0;
    damagebonus = 0;
    accuracybonus = 0;
    maneuveringbonus = 0;
    tractorbeambonus = 0;
    shieldsresistancebonus = 0;
    ecmbonus = 0;
    missileevadeescortbonus = 0;
    missileevadecapitalbonus = 0;
    fighterbombbonus = 0;
    fighterpdresistancebonus = 0;

    aieratechprogresslevel = 1.0f;

    armybasepower[0] = 0.5f;
    armybasepower[1] = 1.0f;
    armybasepower[2] = 2.0f;
    for (int i = 3; i < 10; i++) armybasepower[i] = 1.0f;
    // armypower is copied from armybasepower, so this copy must follow the three fixed values and
    // the loop that sets entries 3 to 9.
    for (size_t i = 0; i < std::size(armypower); i++) armypower[i] = armybasepower[i];
    for (size_t i = 0; i < std::size(armyequipment); i++) armyequipment[i] = 0;
    groundcombatbonus = 0;
    armymorale = 100;
    armybasemorale = 100;

    invasiondropunit = 2;
    invasiondropmin = 10;
    invasiondropmax = 100;

    maxhomeworlddefence = 100;
    maxstandarddefence = 50;
    maxhomeworldinfantry = 300;
    maxstandardinfantry = 100;
    maxarmy2 = 0;
    maxrecruits2 = 0;

    // The same length guard, for the two strategic-weapon arrays cleared together below.
    static_assert(std::extent_v<decltype(strategicweaponperera)> == std::extent_v<decltype(strategicweapon)>);
    for (size_t i = 0; i < std::size(strategicweapon); i++) {
        strategicweapon[i] = 0;
        strategicweaponperera[i] = 0;
    }

    bribemediacost = 1.0f;
    bribemediacount = 0;
    diplomaticinfluence = 0;
    espionageinfluence = 0;
    audienceinviteambassador = 0;
    numaudienceinviteambassadorthisera = 0;

    luxuryfromresource = 0;
    luxuryfromtechnology = 0;
    _luxuryfromtradeUNUSED = 0;

    espionagepriority = 1;
    lastespionage = -99;
    for (size_t i = 0; i < std::size(espionageeffect); i++) espionageeffect[i] = 0;
    consulate = 0;

    // minor is already 0 here, so the extra minor-owner embargo penalty never applies while
    // clearing. The treaty flags are kept, so the derived values follow them: with both flags 0
    // this gives relations 0, trade 100, military 0 and cost 0.
    updateTreaty();
    tradevalue = 0;
    airegularoffensive = 3.0f;
    ailastplus_regularoffensive = 3.0f;
    aiemergencyoffensive = 3.0f;
    ailastplus_emergencyoffensive = 3.0f;
    aiallowemergencyoffensive = 0;
    for (size_t i = 0; i < std::size(reserved); i++) reserved[i] = 0;
}

// Recomputes the four treaty results from fixed bases on every call, so calling it again never
// stacks effects. Example: embargo and military support on a minor owner give relations -30 + 10 =
// -20, trade 100 - 50 = 50, military -5 - 5 + 25 = 15 and cost 10.
void COwner::updateTreaty() {
    treatytotalcost = 0;
    treatyrelations = 0;
    treatyeffectmilitary = 0;
    treatytrade = 100;
    if (treatyembargo) {
        treatyrelations -= 30;
        treatytrade -= 50;
        treatyeffectmilitary -= 5;
        if (minor) treatyeffectmilitary -= 5;
    }
    if (treatysupportmilitary) {
        treatyrelations += 10;
        treatytotalcost += 10.0f;
        treatyeffectmilitary += 25;
    }
}

// Each setter hands modelCopyText the size of its own field (32 bytes for name), so the bound
// always matches the destination.
void COwner::setName(const char* s) { modelCopyText(name, sizeof(name), s); }
void COwner::setRacename(const char* s) { modelCopyText(racename, sizeof(racename), s); }
void COwner::setRacenamepl(const char* s) { modelCopyText(racenamepl, sizeof(racenamepl), s); }
void COwner::setRaceicon(const char* s) { modelCopyText(raceicon, sizeof(raceicon), s); }
void COwner::setRaceportrait(const char* s) { modelCopyText(raceportrait, sizeof(raceportrait), s); }
void COwner::setCrestfilename32(const char* s) { modelCopyText(crestfilename32, sizeof(crestfilename32), s); }

// The second copy reads the stored crestfilename rather than s, so crestfilename32 gets the text
// as it stands after the first copy.
void COwner::setCrestfilename(const char* s) {
    modelCopyText(crestfilename, sizeof(crestfilename), s);
    setCrestfilename32(crestfilename);
}

COwnerCache::COwnerCache() { clear(); }

// Resets member by member, since the strings rule out the byte-wise zeroing COwner uses.
void COwnerCache::clear() {
    desc.clear();
    desc_biology.clear();
    desc_society.clear();
    desc_history.clear();
    desc_technology.clear();
    setuphomeplanetname.clear();
    setuphascustomhomeplanetname = 0;
    setuphomeplanettype = 0;
}
