// The numeric keys of data/balance.ini. Multipliers stay within a hundred
// times the shipped value either way; counts and turns within what a game
// of 700 planets and a few thousand turns can carry without overflow.
#include "model/balancekeys.h"

#include "model/rules.h"

namespace {
const CIniKey KEYS[] = {
    {"balance", "difficulty1", "", 0, 100},
    {"balance", "difficulty2", "", 0, 100},
    {"balance", "difficulty3", "", 0, 100},
    {"balance", "difficulty4", "", 0, 100},
    {"balance", "difficulty5", "", 0, 100},
    {"balance", "difficulty6", "", 0, 100},
    {"balance", "difficulty7", "", 0, 100},
    {"balance", "difficulty8", "", 0, 100},
    {"balance", "difficulty9", "", 0, 100},
    {"balance", "scoremultiplier1", "", 0, 100},
    {"balance", "scoremultiplier2", "", 0, 100},
    {"balance", "scoremultiplier3", "", 0, 100},
    {"balance", "scoremultiplier4", "", 0, 100},
    {"balance", "scoremultiplier5", "", 0, 100},
    {"balance", "scoremultiplier6", "", 0, 100},
    {"balance", "scoremultiplier7", "", 0, 100},
    {"balance", "scoremultiplier8", "", 0, 100},
    {"balance", "scoremultiplier9", "", 0, 100},
    // Costs are divided by and multiplied with these: never 0.
    {"balance", "researchcost", "1", 0.01, 1000},
    {"balance", "aibudgetmultiplier", "1", 0, 100},
    {"balance", "aisetupbudgetmultiplier", "1", 0, 100},
    {"balance", "shipcostmultiplier", "1.00", 0.01, 100},
    {"balance", "piratesspacepower", "1", 0, 100},
    {"balance", "rebellionmilitarypower", "1.0", 0, 100},
    {"balance", "insectsspacepower", "1", 0, 100},
    {"balance", "parasitesspacepower", "1", 0, 100},
    {"balance", "annihilatorsspawnpower", "10", 0, 10000},
    {"balance", "annihilatorsspawnlimit", "200", 0, GAMERULES_ANNIHILATORSSPAWNLIMIT_MAX},
    {"balance", "baseincome", "250", 0, 1000000},
    {"balance", "personnellifespanbase", "50", 1, 500},
    {"balance", "personnellifespanvariation", "20", 0, 500},
    {"balance", "farmoutputmultiplier", "1.0", 0, 100},
    {"balance", "mineoutputmultiplier", "1.0", 0, 100},
    {"balance", "refineryoutputmultiplier", "1.0", 0, 100},
    {"balance", "factoryoutputmultiplier", "1.0", 0, 100},
    {"balance", "officeoutputmultiplier", "1.0", 0, 100},
};
} // namespace

const CIniKeyTable BALANCE_KEYS = iniKeyTable("data/balance.ini", KEYS);
