// Defaults and member operations of the game record.
#include "model/game.h"

#include "engine/log.h"

#include <cstring>
#include <iterator>
#include <type_traits>

// Zeroes all 100 perk entries, so a fresh setup starts with no perk marked as chosen. std::size
// ties the loop bound to the array.
CGameSetup::CGameSetup() {
    for (size_t i = 0; i < std::size(perk); i++) perk[i] = 0;
}

// Resets only numexplored. The explored and reserved arrays keep whatever they held; for
// Game.summary, only the memset in CGame's constructor zeroes them.
void CSummary::clear() { numexplored = 0; }

void CDepartment::clear() {
    competence = 0;
    loyalty = 0;
    corruption = 0;
}

// Zeroes every field; effect 0 is ERAEFFECT_NONE.
void CEra::clear() {
    startturn = 0;
    endturn = 0;
    effect = 0;
    reserved1 = 0;
    reserved2 = 0;
}

CGame::CGame() {
    // Every byte starts defined (padding included), so a record built on the
    // stack or in a test compares and saves exactly like the static one.
    memset((void*)this, 0, sizeof(*this));
    // The order matters. clearPartial lays its nonzero defaults over the zeroed record. The four
    // fields set afterwards are ones clearPartial never touches, so they take these values only
    // when a record is built, not when a new game resets it.
    clearPartial();
    gamemode = 0;
    difficulty = 4;
    relativedifficulty = 1.0f;
    scoremultiplier = 1.0f;
}

// Resets what a new game sets from scratch. The fields it leaves alone are
// listed with the record; the new-game reset of the model handles the ones a
// new game must not inherit.
void CGame::clearPartial() {
    // Fields are zeroed one by one rather than with a memset, so the ones skipped here keep their
    // values. Among them are the version numbers, seed, setup, gamemode, difficulty,
    // relativedifficulty, scoremultiplier, the budget modifier fields, rebellionturn and gameover.
    riftinvasioninprogress = 0;
    riftinvasionturn = 0;
    riftinvasioncurrentwave = 0;
    riftinvasionwaveturn = 0;
    freearmy2 = 0;
    totalarmy2 = 0;
    recruits2bonus = 0;
    totalcrew = 0;
    totalcrewneed = 0;
    totalfuel = 0;
    totalfuelneed = 0;
    maintenancepoints = 0;
    shipupkeeptier = 0;
    shipupkeep = 0;
    totalshiptonnage = 0;
    turn = 0;
    money = 0;
    resptsplus = 0;
    respts = 0;
    corruption = 0;
    prestigebonus = 0;
    prestige = 0;
    lastturnmineralsuse = 0;
    rebellioninprogress = 0;
    explorationcenterplanetid = 0;
    secondcapitalplanetid = 0;
    capitalplanetid = 0;
    playerhasbattle = 0;
    unressolvedaudience = 0;
    unressolvedbattle = 0;
    avgplanetrebelsupport = 0;
    avgcourtloyalty = 0;
    avgdiplomatsloyalty = 0;
    avgmilitaryloyalty = 0;
    avgplanetloyalty = 0;
    rebellionreduction = 0;
    numrebellioncrushed = 0;
    rebellionpower = 0;
    rebellionreadiness = 0;
    lastcourtaudienceevent = 0;
    numedictthisera = 0;
    maxbudgetchangeperera = 0;
    numbudgetchangethisera = 0;
    budgetisillegal = 0;
    budgetjustchanged = 0;
    budgetupkeep = 0;
    victoryceremonyprogress = 0;
    victoryceremonyavailable = 0;
    victorypointsdone = 0;
    currentera = 0;
    eraaudience = 0;
    commrangebonus = 0;
    quickershipproductionchance = 0;
    quickershiprepairchance = 0;
    audeincesummon_RESERVED = 0;
    audiencesummonadmiral = 0;
    numadmiralfiredthisera = 0;
    stability = 0;
    rebellionsupportbonus = 0;
    crimebonus = 0;
    crime = 0;
    lastturnrebellionreadiness_total = 0;
    lastturnrebellionpower_total = 0;
    lastturnrebellionreadiness_fromcourt = 0;
    lastturnrebellionpower_fromcourt = 0;
    lastturnrebellionreadiness_frommilitary = 0;
    lastturnrebellionpower_frommilitary = 0;
    lastturnrebellionreadiness_fromplanets = 0;
    lastturnrebellionpower_fromplanets = 0;
    lastturnrebellionreadinessandpower_fromstability = 0;
    imperialRESERVED = 0;
    imperialfoodtesterbonus = 0;
    imperialguardbonus = 0;
    perma_imperialRESERVED = 0;
    perma_imperialfoodtesterbonus = 0;
    perma_imperialguardbonus = 0;
    incomelastturn = 0;
    tradeincome = 0;
    treatytotalcost = 0;
    continueaftervictory = 0;
    primaryfriend = 0;
    primaryenemy = 0;
    taxbonus = 0;
    archaeologybonus = 0;
    electricitycoverage = 0;
    electricitynuclear = 0;
    electricitygeothermal = 0;
    electricitysolar = 0;
    electricityRESERVED = 0;
    happinessfromfood = 0;
    happinessfromluxury = 0;
    happinessfromtax = 0;
    happinessfromgov = 0;
    happinessfromother = 0;
    avgcourtcorruption = 0;
    avggovernorscorruption = 0;
    shipyardcapacity = 0;
    RESERVEDmusicplayednow = 0;
    lastmusictype = 0;
    musictype = 0;
    score = 0;

    // Nonzero starting values follow the zeros. The negative turn numbers put the last rebellion
    // and the last management audiences before turn 0: at turn 0, turn minus lastrebellion is 99
    // and turn minus either audience turn is 30.
    researchpointsmodifier = 28;
    poptax = 10;
    minerals = 600.0f;
    mineralsplus = 600.0f;
    _UNUSEDmineralsmax = 20000.0f;
    lastrebellion = -99;
    setupmode = 1;
    courtmovepts = 8;
    courtmoveptsold = 8;
    commrangebase = 120;
    commrangetaxpenalty = 8;
    nextaudience = 2;
    lastaudience_managementofficer = -30;
    lastaudience_managementgovernor = -30;
    projectpts = 50.0f;
    gasconversionrate = 3.0f;
    planetelectricityneed = 6.0f;
    cityelectricityneed = 0.03f;
    costofnextproject = 100;

    // All 13 budget slots are zeroed, then items 1 to 7 (BUDGET_DEFENCE to BUDGET_PALACE) are set
    // to 1 and defence is raised to 3. Slot 0 and slots 8 to 12 stay 0, and oldbudget then copies
    // every slot, so the two start equal.
    for (size_t i = 0; i < std::size(budget); i++) budget[i] = 0;
    for (int i = 1; i <= 7; i++) budget[i] = 1;
    budget[BUDGET_DEFENCE] = 3;
    for (size_t i = 0; i < std::size(oldbudget); i++) oldbudget[i] = budget[i];

    summary.clear();
    // The bound is inclusive: indices 0 to VICTORYPOINT_MAX (99) cover all 100 entries, each
    // starting with value 1, done 0 and unlocked 0.
    for (int i = 0; i <= VICTORYPOINT_MAX; i++) {
        victorypoint[i].value = 1;
        victorypoint[i].done = 0;
        victorypoint[i].unlocked = 0;
    }
    for (size_t i = 0; i < std::size(era); i++) era[i].clear();

    // These checks tie each array's length to tip's, so the single loop below, bounded by
    // std::size(tip), stays within every array. Resizing one of them stops the build instead of
    // overrunning.
    static_assert(std::extent_v<decltype(eventlast)> == std::extent_v<decltype(tip)> &&
                  std::extent_v<decltype(empireeffect)> == std::extent_v<decltype(tip)> &&
                  std::extent_v<decltype(empireperk)> == std::extent_v<decltype(tip)> &&
                  std::extent_v<decltype(project)> == std::extent_v<decltype(tip)> &&
                  std::extent_v<decltype(projectorder)> == std::extent_v<decltype(tip)> &&
                  std::extent_v<decltype(contract)> == std::extent_v<decltype(tip)> &&
                  std::extent_v<decltype(contractupkeep)> == std::extent_v<decltype(tip)>);
    for (size_t i = 0; i < std::size(tip); i++) {
        tip[i] = 0;
        eventlast[i] = 0;
        empireeffect[i] = 0;
        empireperk[i] = 0;
        project[i] = 0;
        projectorder[i] = 0;
        contract[i] = 0;
        contractupkeep[i] = 0;
    }
    static_assert(std::extent_v<decltype(plannededict)> == std::extent_v<decltype(edict)>);
    for (size_t i = 0; i < std::size(edict); i++) {
        plannededict[i] = 0;
        edict[i] = 0;
    }
    for (size_t i = 0; i < std::size(personneltraining); i++) personneltraining[i] = 0;
    for (size_t i = 0; i < std::size(institution); i++) institution[i] = 0;
    for (size_t i = 0; i < std::size(industryinvestmentpriority); i++) industryinvestmentpriority[i] = 0;
    for (size_t i = 0; i < std::size(productinvestmentpriority); i++) productinvestmentpriority[i] = 0;
    for (size_t i = 0; i < std::size(electricityeffect); i++) electricityeffect[i] = 0;
    // Both matrices must match because the nested loop indexes both with courtmatrix's dimensions.
    static_assert(sizeof(courtmatrix) == sizeof(courtmatrixold));
    for (size_t d = 0; d < std::size(courtmatrix); d++)
        for (size_t s = 0; s < std::size(courtmatrix[0]); s++) {
            courtmatrix[d][s] = 0;
            courtmatrixold[d][s] = 0;
        }

    // Factions are indexed 1 to 5, so entry 0 of factionpower and factionrank is left as it was.
    for (int f = 1; f <= 5; f++) {
        factionpower[f] = 20;
        factionrank[f] = 0;
    }
    // Departments 1 to 6 only; department[0] keeps its value.
    for (int d = 1; d <= 6; d++) department[d].clear();

    for (size_t i = 0; i < std::size(reserved); i++) reserved[i] = 0;
}

// Accepts ids 0 to 255, the bounds of empireeffect; any other id is logged and ignored. It keeps
// the later of the stored and the given last turn, so a call can lengthen an effect but never
// shorten it: stored 12 with lastturn 10 stays 12, and with lastturn 15 becomes 15.
void CGame::addEmpireEffect(int id, int lastturn) {
    if (id < 0 || id > 255) {
        Log.e("Game: addEmpireEffect invalid effect ID %d\n", id);
        return;
    }
    if (lastturn > empireeffect[id]) empireeffect[id] = lastturn;
}
