// The empire's finances in the turn: budget effects at the start, trade and
// population tax in the middle, maintenance, upkeep and the treasury late in
// the turn. The Finances page shows these figures from the same functions.
#include "economy/finances.h"

#include <algorithm>

#include "economy/economyhelpers.h"
#include "economy/ownerupdate.h"
#include "economy/production.h"
#include "empire/edict.h"
#include "empire/victory.h"
#include "engine/log.h"
#include "engine/numeric.h"
#include "military/upkeep.h"
#include "model/planet.h"
#include "model/savefields.h"

namespace {
// The turn's population tax. It is reset by financesResetTurnTax, grows by financesAddPlanetTax
// for each planet, and is read as a float by financesTurnTax when the income is computed.
long double TURNTAX = 0;

// Levels of each budget line, by line id; the effect tables below have one
// entry a level.
constexpr int BUDGET_LEVELS[BUDGET_PALACE + 1] = {0, 5, 4, 4, 4, 4, 6, 8};

// Effects of the defence budget line by level (other levels change nothing).
const struct {
    // Maximum standard defence, maximum standard infantry and reinforcement speed for each defence
    // level.
    int maxdefence, maxinfantry, reinforcespeed;
} DEFENCE_LEVELS[BUDGET_LEVELS[BUDGET_DEFENCE]] = {
    {30, 50, 1}, {50, 80, 2}, {60, 100, 2}, {70, 120, 2}, {80, 150, 4},
};
// Each level of the diplomacy line sets the claim generation speed, and each science level sets a
// research point modifier in percent: level 0 gives -30.
const float CLAIM_SPEED[BUDGET_LEVELS[BUDGET_DIPLOMACY]] = {0.02f, 0.04f, 0.05f, 0.1f};
const int RESEARCH_MODIFIER[BUDGET_LEVELS[BUDGET_SCIENCE]] = {-30, 0, 10, 20};

// A level outside the line's table leaves the values it would set at their previous settings.
bool levelIn(int line, int level) { return level >= 0 && level < BUDGET_LEVELS[line]; }
} // namespace

// Unknown lines have 0 levels.
int financesBudgetLevels(int line) { return line >= 1 && line <= BUDGET_PALACE ? BUDGET_LEVELS[line] : 0; }

void financesBudgetEndTurn() {
    for (int i = 0; i <= 12; i++) Game.oldbudget[i] = Game.budget[i];
    if (Game.budgetjustchanged) {
        Game.numbudgetchangethisera += 1;
        Game.budgetjustchanged = 0;
    }
    const int def = Game.budget[BUDGET_DEFENCE];
    if (levelIn(BUDGET_DEFENCE, def)) {
        Game.budgetmaxdefence = DEFENCE_LEVELS[def].maxdefence;
        Game.budgetmaxinfantry = DEFENCE_LEVELS[def].maxinfantry;
        Game.budgetdefencereinforcespeed = DEFENCE_LEVELS[def].reinforcespeed;
    }
    COwner& pw = Owner[PLAYEROWNERID];
    pw.maxstandarddefence = Game.budgetmaxdefence;
    // Defence level 2 gives 60 standard defence and 120 on the homeworld, and 100 standard
    // infantry and 300 on the homeworld.
    pw.maxhomeworlddefence = 2 * Game.budgetmaxdefence;
    pw.maxstandardinfantry = Game.budgetmaxinfantry;
    pw.maxhomeworldinfantry = 3 * Game.budgetmaxinfantry;

    const int fleet = Game.budget[BUDGET_FLEET];
    // Level 1 is neutral. Level 3 gives +20 accuracy and +30 maneuvering, and level 0 gives -10
    // and -15.
    Game.budgetshipaccuracymodifier = (fleet - 1) * 10;
    Game.budgetshipmaneuveringmodifier = (fleet - 1) * 15;

    const int dip = Game.budget[BUDGET_DIPLOMACY];
    if (levelIn(BUDGET_DIPLOMACY, dip)) Game.budgetclaimgenerationspeed = CLAIM_SPEED[dip];
    Game.budgetcivilizedrelationsmodifier = (dip - 1) * 5;

    const int sci = Game.budget[BUDGET_SCIENCE];
    if (levelIn(BUDGET_SCIENCE, sci)) Game.budgetresearchpointsmodifier = RESEARCH_MODIFIER[sci];

    const int infra = Game.budget[BUDGET_INFRASTRUCTURE];
    Game.budgetinfrastructuremodifier = (infra - 1) * 5;
    // Project points grow every turn. With infrastructure level 2 and multiplier 1 they gain 2.5,
    // clamped to the saved range.
    Game.projectpts =
        clampAmountFloat(Game.projectpts + (long double)Gamerules.projectspeedmultiplier * (0.5 * infra + 1.5));

    const int palace = Game.budget[BUDGET_PALACE];
    // Palace level 5 gives an imperial guard modifier of 10 and 0.5 prestige a turn, which becomes
    // 1.0 with the perk.
    Game.budgetimperialguardmodifier = 2 * palace;
    Game.budgetpalaceprestigegain = (float)(0.1 * palace);
    if (Game.empireperk[EMPIREPERK_DOUBLEPRESTIGEFROMPALACE]) Game.budgetpalaceprestigegain *= 2;
    // Shown to the player as prestige per turn, so it is paid every turn.
    addAmount(Game.prestige, Game.budgetpalaceprestigegain);

    // The overspend is charged every turn; computing it here keeps it right
    // when a project or an audience changes the points while the page is shut.
    Game.budgetupkeep = financesBudgetOverspendCost(financesBudgetPointsUsed(), financesBudgetPointsAvailable());
}

// Owner 0 is skipped. Only civilized owners get a new trade value, half a point per planet times
// the multiplier. Any owner's treaty trade is a percentage of its value: 50 of 20 adds 10.
void financesTradeEndTurn() {
    Game.tradeincome = 0;
    for (int o = 1; o < OWNER_NUM; o++) {
        COwner& ow = Owner[o];
        if (ow.civilized) ow.tradevalue = (float)((long double)Gamerules.tradevaluemultiplier * ow.numplanet * 0.5);
        Game.tradeincome = clampAmountFloat(Game.tradeincome + (long double)ow.treatytrade * ow.tradevalue / 100);
    }
}

// Planet tax is poptax percent of the population, cut by the comm range penalty for each step past
// 1. Population 1000 at tax 10 gives 100. Comm range 3 with a penalty of 10 keeps 80%, so the tax
// is 80.
long double financesPlanetTax(int p) {
    const int pop = PlanetOwner[p][PLAYEROWNERID].pop;
    return (100 - (Planet[p].commrange - 1) * Game.commrangetaxpenalty) * ((long double)Game.poptax * pop / 100) / 100;
}

void financesResetTurnTax() { TURNTAX = 0; }
void financesAddPlanetTax(int p) { TURNTAX += financesPlanetTax(p); }
float financesTurnTax() { return (float)TURNTAX; }

// With difficulty 2, 40 planets and 30 manufacturing: 500 - 40 + 200 + 300 = 960.
int financesMaintenancePoints() {
    const COwner& pw = Owner[PLAYEROWNERID];
    return clampToInt(500 - 20LL * Game.difficulty + 5LL * pw.numplanet +
                      10 * truncToLong(pw.producttotal[PRODUCT_MANUFACTURING]));
}

// The population of 8000 weighs 0.9 x 5000 + 0.5 x 3000 = 6000.
long double financesWeightedPopulation(int q) {
    const long double low = std::min(q, 5000);
    const long double mid = std::clamp(q - 5000, 0, 10000);
    const long double top = std::max(q - 10000, 0);
    return 0.9 * low + 0.5 * mid + 0.1 * top;
}

// Each point of corruption above 4 costs five more: corruption 6 gives -16, and corruption 12
// reaches 52, capped at -50.
int financesCorruptionPenalty(float corruption) {
    const long double k = (long double)corruption + std::max((long double)corruption - 4, 0.0L) * 5;
    return k >= 50 ? -50 : truncToInt(-k);
}

// Each point of negative stability costs 5: -3 gives -15, and -7 stops at -25.
int financesStabilityPenalty(int stability) {
    if (stability >= 0) return 0;
    return std::max(5 * stability, -25);
}

int financesBudgetLineWeight(int line) { return line == BUDGET_FLEET ? 3 : (line == BUDGET_SCIENCE ? 2 : 1); }

int financesBudgetPointsUsed() {
    int used = 0;
    for (int line = 1; line <= 12; line++) used += financesBudgetLineWeight(line) * Game.budget[line];
    return used;
}

int financesBudgetPointsAvailable() { return Game.project[PROJECT_BUDGETIMPROVED] ? 13 : 12; }

// Two points over cost 600, five cost 1900, eight cost 3400 + 600 = 4000. Nothing over costs 0,
// and the flexibility project halves the result.
int financesBudgetOverspendCost(int used, int available) {
    const int x = used - available;
    int cost = 300 * x;
    if (x > 3) cost = 500 * x - 600;
    if (x > 6) cost += 300 * (x - 6);
    if (cost < 0) cost = 0;
    if (Game.project[PROJECT_BUDGETFLEXIBILITY]) cost /= 2;
    return cost;
}

// The bureaucracy is the part of the tax sum above the tax on the weighted population, so the tax
// that reaches gross is the weighted one. Gross plus trade is scaled by the percent before costs
// are taken off: 1100 at 84% gives 924.
CFinancesIncome financesIncomeParts(float taxsum) {
    const COwner& pw = Owner[PLAYEROWNERID];
    const int n = pw.numplanet;
    const long double t = taxsum;
    CFinancesIncome r;
    r.imperialtax = Gamerules.baseincome + 5 * n;
    r.corporatetax = truncToInt(pw.producttotal[PRODUCT_SERVICES]);
    r.poptax = truncToInt(t);
    r.bureaucracy = truncToInt(t - financesWeightedPopulation(pw.pop) * Game.poptax / 100);
    // A bonus at the top of its saved range times the planets passes the int range.
    if (isEdict(EDICT_COMMERCE)) r.commerce = clampToInt((long long)Gamerules.commerceedictbonus * n);
    if (isEdict(EDICT_JUSTICE2)) r.magistrate = 2 * n;
    // Parts near the int limits (a saturated truncation) must not wrap the sums.
    r.gross = clampToInt((long long)r.poptax + r.corporatetax + r.imperialtax - (long long)r.bureaucracy + r.commerce +
                         r.magistrate);
    r.trade = truncToInt(Game.tradeincome);
    r.corruptionpenalty = financesCorruptionPenalty(Game.corruption);
    r.stabilitypenalty = financesStabilityPenalty(Game.stability);
    r.taxbonus = Game.taxbonus;
    r.percent = 100 + r.corruptionpenalty + r.stabilitypenalty + r.taxbonus;
    r.shipupkeep = Game.shipupkeep;
    r.treaties = truncToInt(Game.treatytotalcost);
    r.contracts = financesContractsCost();
    r.budgetupkeep = Game.budgetupkeep;
    r.balance = clampToInt(truncToLong(r.percent * (long double)((long long)r.gross + r.trade) / 100.0) -
                           (long long)r.shipupkeep - r.treaties - r.contracts - r.budgetupkeep);
    return r;
}

int financesIncome(float taxsum) { return financesIncomeParts(taxsum).balance; }

int financesContractsCost() {
    int contracts = 0;
    // Each contract's upkeep is added and truncated in turn, so fractions are dropped one by one.
    for (int i = 0; i <= CONTRACT_MAX; i++) contracts = truncToInt(contracts + (long double)Game.contractupkeep[i]);
    return contracts;
}

// Planets whose status is below 0 are left out. Either out pointer may be null to skip that count.
float financesPlayerTaxSum(int* planets, int* population) {
    long double sum = 0;
    int count = 0, pop = 0;
    for (int p = 1; p < PLANET_NUM; p++) {
        if (Planet[p].status < 0 || Planet[p].owner != PLAYEROWNERID) continue;
        count++;
        pop += PlanetOwner[p][PLAYEROWNERID].pop;
        sum += financesPlanetTax(p);
    }
    if (planets) *planets = count;
    if (population) *population = pop;
    return (float)sum;
}

// Button 0 sets tax level 7, button 1 level 8.
int financesTaxLevelOfButton(int i) { return i + 7; }

int financesBudgetChangeAllowed() {
    // A negative treasury allows a change even when this era's changes are used up.
    return Game.maxbudgetchangeperera - Game.numbudgetchangethisera >= 1 || Game.money < 0;
}

int financesBudgetDiffersFromLastTurn() {
    for (int line = 1; line <= 12; line++)
        if (Game.budget[line] != Game.oldbudget[line]) return 1;
    return 0;
}

// Fuel is taken before upkeep and gas coverage after it. The maintenance points are set before the
// crew, fuel and upkeep pass runs, and corruption is updated before the income reads its penalty.
void financesIncomeEndTurn() {
    productionFuelBeforeUpkeep();
    Game.maintenancepoints = clampAmount(financesMaintenancePoints());
    militaryUpdateCrewAndFuelAndUpkeep();
    productionGasCoverageAfterUpkeep();
    updateCorruption();
    // The income uses the tax that was summed earlier in this turn into the turn-tax accumulator.
    Game.incomelastturn = clampAmount(financesIncome(financesTurnTax()));
    Game.money = clampAmount((long long)Game.money + Game.incomelastturn);
    Debug("[endturn] money balance %+dcr\n", Game.incomelastturn);
}
