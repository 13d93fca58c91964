// Numeric keys of the game-mode and owner files. The ranges are what a
// game can carry: no loop in the set-up runs longer than its table, no
// turn or era sum leaves int, no list grows past what the galaxy can hold.
#include "model/newgamekeys.h"

namespace {
const CIniKey GAMEMODE[] = {
    // Read by the set-up page.
    {nullptr, "planets", "0", 0, 1},
    {nullptr, "tag_recommended", "0", 0, 1},
    {nullptr, "tag_test", "0", 0, 1},
    // Read by the new game, in its order.
    {nullptr, "playerplanets", "50", 1, 700},
    {nullptr, "enablerebellion", "1", 0, 1},
    {nullptr, "rebelphase0", "3", 0, 1000000},
    {nullptr, "rebelphase1", "8", 0, 1000000},
    {nullptr, "rebelphase2", "30", 0, 1000000},
    {nullptr, "rebelphase3", "50", 0, 1000000},
    {nullptr, "rebellioncrushprestigebonus", "1.00", 0, 100},
    {nullptr, "rebelsentiment", "1.0", 0, 100},
    {nullptr, "rebelsetupreadiness", "0", 0, 1000000},
    {nullptr, "enablepirates", "1", 0, 1},
    {nullptr, "annihilatorsstartturn", "500", 0, 100000},
    {nullptr, "enablespecialraces", "1", 0, 1},
    {nullptr, "majorraces", "99", 0, 99},
    {nullptr, "minorraces", "99", 0, 99},
    {nullptr, "testerscenario", "0", 0, 1000},
    {nullptr, "playerprestige", "10", 0, 1000000},
    {nullptr, "playermoney", "2000", 0, 100000000},
    // Each pass walks the whole galaxy once.
    {nullptr, "setupfreeexploration", "20", 0, 100},
    // 24 eras of the longest length still end far inside int.
    {nullptr, "eralength", "50", 5, 1000},
    {nullptr, "audiencefrequency", "12", 1, 1000},
    {nullptr, "victoryconditiontype", "0", 0, 20},
    {nullptr, "victorypointsreq", "8", 0, 1000},
    {nullptr, "storylinespeed", "5", 0, 1000},
    {nullptr, "startturn", "1", 1, 10000},
    {nullptr, "researchlevel", "0", 0, 100},
    {nullptr, "researchpoints", "0", 0, 1000000},
    // A percentage of the starting ships; ten times the usual fleet at most.
    {nullptr, "playerstartingships", "100", 0, 1000},
};

// Ids (race, homeplanettype) keep their own checks in the new game: a bad id
// is refused, not moved to the nearest valid one.
const CIniKey OWNER[] = {
    {nullptr, "homeplanettype", "0", -2147483648.0, 2147483647.0},
    {nullptr, "crestfixedcolors", "", 0, 1},
    {nullptr, "r", "", 0, 255},
    {nullptr, "g", "", 0, 255},
    {nullptr, "b", "", 0, 255},
    {nullptr, "type", "", 0, 20},
    {nullptr, "cansurvivewithoutplanets", "", 0, 1},
    {nullptr, "race", "", -2147483648.0, 2147483647.0},
    {nullptr, "racepopmultiplier", "1", 0, 100},
    {nullptr, "bribecost", "1.0", 0, 100},
    {nullptr, "groundcombatbonus", "0", -100, 100},
    {nullptr, "standarddefence", "50", 0, 100000},
    {nullptr, "homeworlddefence", "150", 0, 100000},
    {nullptr, "standardinfantry", "100", 0, 100000},
    {nullptr, "homeworldinfantry", "200", 0, 100000},
};
} // namespace

const CIniKeyTable GAMEMODE_KEYS = iniKeyTable("data/gamemode.ini", GAMEMODE);
const CIniKeyTable OWNER_KEYS = iniKeyTable("data/owner.ini", OWNER);
