// The new-game sequence. The order of the steps is the game's: every
// subsystem's initialiser runs where the others expect it, and every draw
// after the seed is applied comes in a fixed order, so one seed gives one
// galaxy. The game's state is reset first, so a second new game in the same
// run equals a first one with the same seed.
#include "newgame/newgame.h"

#include "court/audience_records.h"
#include "court/courtdepartments.h"
#include "court/personnel_records.h"
#include "court/storyline.h"
#include "court/storyline_records.h"
#include "economy/endturn.h"
#include "economy/ownerupdate.h"
#include "economy/planetgovernor.h"
#include "empire/edict.h"
#include "empire/modifiers.h"
#include "empire/research.h"
#include "empire/research_records.h"
#include "empire/victory.h"
#include "engine/configkeys.h"
#include "engine/engine.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/notice.h"

#include "court/audience.h"
#include "engine/numeric.h"
#include "military/fleet.h"
#include "military/fleetsector.h"
#include "military/military.h"
#include "military/ship.h"
#include "model/balancekeys.h"
#include "model/globals.h"
#include "model/newgamekeys.h"
#include "model/planet.h"
#include "model/report_records.h"
#include "model/reset.h"
#include "model/savegame.h"
#include "model/screenstate.h"
#include "newgame/placement.h"
#include "newgame/planetgen.h"
#include "newgame/starmap.h"
#include "newgame/startingforces.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// Builds a new game from the set-up choices and the data files, and installs the hooks a
// saved-game load calls. newGame first checks that the game mode and the player owner exist, and
// refuses without touching the running game when either is missing. It then resets the state,
// fixes seed and difficulty, and reads balance.ini, gamemode.ini and owner.ini into Gamerules,
// Game, Settings and Owner. Next it lays out the eras, seeds the generator, builds the star map,
// places the races and fills every other subsystem before one end of turn. A load reuses the same
// builders and derived figures through the hooks.
static const char* const OWNERINI = "data/owner.ini";

// Integer division rounded toward negative infinity. C++ truncates toward zero, so when there is a
// remainder and the signs differ the quotient is lowered by one: -7/2 gives -3, corrected to -4,
// while 7/2 stays 3.
static long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) q--;
    return q;
}
// Rounds up by negating around floorDiv: 7/2 gives -floorDiv(-7, 2) = -(-4) = 4, while an exact
// 8/2 stays 4.
static long long ceilDiv(long long a, long long b) { return -floorDiv(-a, b); }

// 0.1 is stored slightly above a tenth and the product is truncated toward
// zero, so a growing factor truncates the exact value and a shrinking one
// lands just below it (one less on an exact multiple).
int newgamePlayerStartingPlanets(int playerplanets, int galaxysize) {
    // k counts the steps away from galaxy size 3, where the factor is exactly 1. The sign of
    // playerplanets is set aside and put back at the end, so negative counts mirror positive ones.
    long long k = (long long)galaxysize - 3;
    long long p = playerplanets < 0 ? -(long long)playerplanets : playerplanets;
    long long v;
    // With p = 10, size 5 gives k = 2 and floor(120/10) = 12. Size 1 gives k = -2 and ceil(80/10)
    // - 1 = 7, one below the exact 8. With p = 3 at size 1, ceil(24/10) - 1 = 2 from the exact
    // 2.4.
    if (p == 0 || k == 0)
        v = p;
    else if (k > 0)
        v = floorDiv(p * (10 + k), 10);
    else if (10 + k > 0)
        v = ceilDiv(p * (10 + k), 10) - 1;
    else
        v = 0; // the factor is zero or negative: no starting planets beyond the capital
    return (int)(playerplanets < 0 ? -v : v);
}

// 0.6 is stored slightly below three fifths, so an exact multiple loses one.
int newgameFirstEraLength(int eralength) {
    // Works on the magnitude in long long, so 3 x l cannot overflow an int. 10 gives ceil(30/5) -
    // 1 = 5 from the exact 6, and 7 gives ceil(21/5) - 1 = 4 from the exact 4.2. 0 stays 0 instead
    // of becoming -1.
    long long l = eralength < 0 ? -(long long)eralength : eralength;
    long long v = l == 0 ? 0 : ceilDiv(3 * l, 5) - 1;
    return (int)(eralength < 0 ? -v : v);
}

int newgamePlanetCount(int galaxysize) {
    // Size 3 gives 500 planets and size 5 gives 700, while size -2 gives 0, which is raised to 2
    // below. The sum is computed in long long, so an extreme size cannot overflow before the trim.
    long long n = ((long long)galaxysize - 3) * 100 + 500;
    if (n > PLANET_HARD_NUM) {
        Log.e("[newgame] Number of planets exceeded %lld/%d. Trimmed.\n", n, PLANET_HARD_NUM);
        n = PLANET_HARD_NUM;
    }
    // Planet 1, the capital, always exists.
    if (n < 2) {
        Log.e("[newgame] Number of planets too low (%lld). Raised to 2.\n", n);
        n = 2;
    }
    return (int)n;
}

// Refills only the five description texts of owners 0..OWNER_MAX, each from the section named by
// the owner id in decimal, so owner 7 reads [7]. A missing key gives an empty string. No other
// owner field is touched, so a load can call it after the records are read.
void reloadOwnerCache() {
    Debug("Reload owner.ini (partial, for description)\n");
    for (int id = 0; id <= OWNER_MAX; id++) {
        char section[16];
        snprintf(section, sizeof(section), "%d", id);
        COwnerCache& c = OwnerCache[id];
        c.desc = iniGetString(OWNERINI, section, "description", "");
        c.desc_biology = iniGetString(OWNERINI, section, "description_biology", "");
        c.desc_society = iniGetString(OWNERINI, section, "description_society", "");
        c.desc_history = iniGetString(OWNERINI, section, "description_history", "");
        c.desc_technology = iniGetString(OWNERINI, section, "description_technology", "");
    }
}

// Rebuilds every owner from scratch: the owner and its cache are cleared before the reads. Keys
// absent from owner.ini therefore take the defaults of OWNER_KEYS or the literals below, never
// values left from the previous game.
void newgameLoadOwners() {
    Debug("Load owner.ini\n");
    for (int id = 0; id <= OWNER_MAX; id++) {
        COwner& o = Owner[id];
        COwnerCache& c = OwnerCache[id];
        o.clear();
        c.clear();
        char s[16];
        snprintf(s, sizeof(s), "%d", id);
        c.setuphomeplanetname = iniGetString(OWNERINI, s, "homeplanet", "");
        // Only a non-empty name marks the home planet name as custom.
        if (!c.setuphomeplanetname.empty()) c.setuphascustomhomeplanetname = 1;
        c.setuphomeplanettype = iniKeyGetInt(OWNER_KEYS, "homeplanettype", s);
        // The type picks pictures and table rows; 0 leaves the world to the dice.
        if (c.setuphomeplanettype < 0 || c.setuphomeplanettype > PLANETTYPE_MEGACITY) {
            Log.e("newGame() invalid homeplanettype (%d)! owner:%d\n", c.setuphomeplanettype, id);
            c.setuphomeplanettype = 0;
        }
        std::string crest = iniGetString(OWNERINI, s, "crest", "");
        o.setCrestfilename(crest.c_str());
        // crest32 falls back to the plain crest file when the key is missing.
        o.setCrestfilename32(iniGetString(OWNERINI, s, "crest32", crest.c_str()));
        o.crestfixedcolors = (int8_t)iniKeyGetInt(OWNER_KEYS, "crestfixedcolors", s);
        o.r = iniKeyGetInt(OWNER_KEYS, "r", s);
        o.g = iniKeyGetInt(OWNER_KEYS, "g", s);
        o.b = iniKeyGetInt(OWNER_KEYS, "b", s);
        o.setName(iniGetString(OWNERINI, s, "name", ""));
        o.type = (int8_t)iniKeyGetInt(OWNER_KEYS, "type", s);
        o.cansurvivewithoutplanets = (int8_t)iniKeyGetInt(OWNER_KEYS, "cansurvivewithoutplanets", s);
        o.race = iniKeyGetInt(OWNER_KEYS, "race", s);
        if (o.race < 0) {
            Log.e("newGame() invalid race id (%d)! owner:%d\n", o.race, id);
            o.race = 0;
        }
        // Race 0, and a negative race after it is logged and reset, both mean the owner's own id,
        // so owner 7 without a race key is race 7.
        if (o.race == 0) o.race = id;
        // A decimal multiplier; the starting cities divide by it.
        o.racepopmultiplier = iniKeyGetFloat(OWNER_KEYS, "racepopmultiplier", s);
        // The negated test rejects NaN as well as zero and negatives, so the start-value division
        // by this multiplier always has a positive divisor.
        if (!(o.racepopmultiplier > 0.0f)) {
            Log.e("newGame() invalid racepopmultiplier for owner %d, using 1\n", id);
            o.racepopmultiplier = 1.0f;
        }
        o.setRacename(iniGetString(OWNERINI, s, "racename", "Alien"));
        o.setRacenamepl(iniGetString(OWNERINI, s, "racenamepl", "Aliens"));
        o.setRaceicon(iniGetString(OWNERINI, s, "raceicon", "data/images/civaliens.bmp"));
        o.setRaceportrait(iniGetString(OWNERINI, s, "raceportrait", "data/images/portrait/alien/alien-default.png"));
        o.bribemediacost = iniKeyGetFloat(OWNER_KEYS, "bribecost", s);
        o.groundcombatbonus = truncToInt(iniKeyGetFloat(OWNER_KEYS, "groundcombatbonus", s));
        o.maxstandarddefence = iniKeyGetInt(OWNER_KEYS, "standarddefence", s);
        o.maxhomeworlddefence = iniKeyGetInt(OWNER_KEYS, "homeworlddefence", s);
        o.maxstandardinfantry = iniKeyGetInt(OWNER_KEYS, "standardinfantry", s);
        o.maxhomeworldinfantry = iniKeyGetInt(OWNER_KEYS, "homeworldinfantry", s);

        // The flags build in this order. Rebels and pirates only count as civilized, major races
        // and the player become major and civilized, and minor races become minor and civilized.
        // Owner 0 is then forced back to uncivilized and nameless, whatever its type.
        if (o.type == OWNERTYPE_REBELS || o.type == OWNERTYPE_PIRATES) o.civilized = 1;
        if (o.type == OWNERTYPE_MAJORRACE || id == PLAYEROWNERID) o.major = 1, o.civilized = 1;
        if (o.type == OWNERTYPE_MINORRACE) o.minor = 1, o.civilized = 1;
        if (id == 0) {
            o.civilized = 0;
            o.setName("");
        }
        // Every civilized owner except the rebels starts with diplomatic relations.
        if (o.civilized) {
            o.hasdiplomaticrelations = 1;
            if (o.type == OWNERTYPE_REBELS) o.hasdiplomaticrelations = 0;
        }
        if (o.type == OWNERTYPE_EMPIRE) o.hasrepair = 1;
        if (o.type == OWNERTYPE_TRANSDIMENSIONAL) o.hasreinforcements = 0;
        // The last matching line wins: 0.1 by default, 2 when civilized, 5 when major, and 3 for
        // the player even though the player is also major.
        o.maxdevelopmentlevel = 0.1f;
        if (o.civilized) o.maxdevelopmentlevel = 2.0f;
        if (o.major) o.maxdevelopmentlevel = 5.0f;
        if (id == PLAYEROWNERID) o.maxdevelopmentlevel = 3.0f;
    }
    // The description texts come from the same reader a load uses, once the structural fields are
    // set.
    reloadOwnerCache();
}

// Chains the eras end to start, with era 0 serving only as an anchor with end turn 0. It needs
// Gamerules.setuperalength, so it runs after newgameLoadGameMode. With length 50, era 1 lasts
// newgameFirstEraLength(50) = 29 turns (1-29) and era 2 runs 30-79. The last era always gets 9999
// turns.
void newgameSetupEras() {
    Debug("ERAs:\n");
    ERA_MAX = 24;
    if (ERA_MAX > ERA_HARD_MAX) {
        Log.fe("[NewGame] Era max is too high %d/%d - CRASH PROTECT - DIRTY FIX!\n", ERA_MAX, ERA_HARD_MAX);
        ERA_MAX = ERA_HARD_MAX;
    }
    Game.era[0].endturn = 0;
    for (int e = 1; e <= ERA_MAX; e++) {
        int length = Gamerules.setuperalength;
        if (e == 1) length = newgameFirstEraLength(length);
        if (e == ERA_MAX) length = 9999;
        CEra& era = Game.era[e];
        era.startturn = Game.era[e - 1].endturn + 1;
        era.endturn = era.startturn + length - 1;
        // Era 1 always has ERAEFFECT_BEGINNING. Each later era draws from 2..4 again until its
        // effect differs from the era before, so neighbouring eras never share an effect.
        int effect = random(2, 4);
        if (e == 1)
            effect = ERAEFFECT_BEGINNING;
        else
            while (effect == Game.era[e - 1].effect) effect = random(2, 4);
        era.effect = effect;
        Debug(" %d) turn %d-%d  [E:#%d]\n", e, era.startturn, era.endturn, era.effect);
    }
    Game.currentera = 1;
}

// Values of the game mode that live only during the set-up.
struct CNewgameMode {
    // Filled by newgameLoadGameMode and read later in newGame. The placement goes to
    // newgamePlaceRaces, startturn is applied after the set-up, and the research values are
    // applied after newgameResearch.
    CNewgamePlacement placement;
    int startturn = 1;
    int researchlevel = 0;
    int researchpoints = 0;
};

// A rule scaled by a slider: a quarter of it per step, held to what the
// slider's own steps give (the sliders are kept from the game before, so
// whatever they hold, the next game's pirates and rebels stay within them).
static float newgameSliderScaled(float rule, int slider) {
    // Rule 2.0 with slider 2 gives 2 + 2 x 2 / 4 = 3.0, and with slider -1 it gives 1.5. The
    // product is a float, so nothing is truncated.
    slider = std::clamp(slider, GAMERULESSETUP_SLIDER_MIN, GAMERULESSETUP_SLIDER_MAX);
    return rule + rule * slider / 4;
}

// Multipliers come straight from balance.ini. Only the pirate space power and the rebellion
// military power are scaled by their sliders.
static void newgameLoadBalance() {
    Debug("Load balance.ini\n");
    Gamerules.researchcostmultiplier = iniKeyGetFloat(BALANCE_KEYS, "researchcost");
    Gamerules.aibudgetmultiplier = iniKeyGetFloat(BALANCE_KEYS, "aibudgetmultiplier");
    Gamerules.aisetupbudgetmultiplier = iniKeyGetFloat(BALANCE_KEYS, "aisetupbudgetmultiplier");
    Gamerules.shipcostmultiplier = iniKeyGetFloat(BALANCE_KEYS, "shipcostmultiplier");
    Gamerules.piratesspacepower =
        newgameSliderScaled(iniKeyGetFloat(BALANCE_KEYS, "piratesspacepower"), Gamerules.setup[GAMERULESSETUP_PIRATES]);
    Gamerules.rebellionmilitarypower = newgameSliderScaled(iniKeyGetFloat(BALANCE_KEYS, "rebellionmilitarypower"),
                                                           Gamerules.setup[GAMERULESSETUP_REBELLIONSIZE]);
    Gamerules.insectsspacepower = iniKeyGetFloat(BALANCE_KEYS, "insectsspacepower");
    Gamerules.parasitesspacepower = iniKeyGetFloat(BALANCE_KEYS, "parasitesspacepower");
    Gamerules.annihilatorsspawnpower = truncToInt(iniKeyGetFloat(BALANCE_KEYS, "annihilatorsspawnpower"));
    Gamerules.annihilatorsspawnlimit = truncToInt(iniKeyGetFloat(BALANCE_KEYS, "annihilatorsspawnlimit"));
    Gamerules.baseincome = iniKeyGetInt(BALANCE_KEYS, "baseincome");
    Gamerules.personnellifespanbase = truncToInt(iniKeyGetFloat(BALANCE_KEYS, "personnellifespanbase"));
    Gamerules.personnellifespanvariation = truncToInt(iniKeyGetFloat(BALANCE_KEYS, "personnellifespanvariation"));
    Gamerules.farmoutputmultiplier = iniKeyGetFloat(BALANCE_KEYS, "farmoutputmultiplier");
    Gamerules.mineoutputmultiplier = iniKeyGetFloat(BALANCE_KEYS, "mineoutputmultiplier");
    Gamerules.refineryoutputmultiplier = iniKeyGetFloat(BALANCE_KEYS, "refineryoutputmultiplier");
    Gamerules.factoryoutputmultiplier = iniKeyGetFloat(BALANCE_KEYS, "factoryoutputmultiplier");
    Gamerules.officeoutputmultiplier = iniKeyGetFloat(BALANCE_KEYS, "officeoutputmultiplier");
    // Follows the difficulty newGame has already clamped to 1..9: difficulty 1-3 allows 9, 4-6
    // allows 4 and 7-9 allows 2.
    Game.maxbudgetchangeperera = 9;
    if (Game.difficulty > 3) Game.maxbudgetchangeperera = 4;
    if (Game.difficulty > 6) Game.maxbudgetchangeperera = 2;
}

// Every key is read from the section named by the game mode number, which newGame has already
// clamped to 1..9 and stored in Game.gamemode.
static void newgameLoadGameMode(CNewgameMode& mode) {
    Debug("Load gamemode.ini\n");
    // Set first, because the eras, the planet clearing and the star map all run after this and use
    // these bounds.
    PLANET_NUM = newgamePlanetCount(Settings.setup_galaxysize);
    PLANET_MAX = PLANET_NUM - 1;

    const CIniKeyTable& t = GAMEMODE_KEYS;
    char s[16];
    snprintf(s, sizeof(s), "%d", Game.gamemode);
    auto readInt = [&](const char* key) { return iniKeyGetInt(t, key, s); };
    auto readFloat = [&](const char* key) { return iniKeyGetFloat(t, key, s); };
    // Scales with galaxy size too. The placement uses this count as the player's claim limit and,
    // above 99, as the trigger for the 500 distance margin.
    Settings.setup_playerstartingplanets =
        newgamePlayerStartingPlanets(readInt("playerplanets"), Settings.setup_galaxysize);
    Gamerules.enablerebellion = readInt("enablerebellion");
    Gamerules.rebelliontimeline[0] = readInt("rebelphase0");
    Gamerules.rebelliontimeline[1] = readInt("rebelphase1");
    Gamerules.rebelliontimeline[2] = readInt("rebelphase2");
    Gamerules.rebelliontimeline[3] = readInt("rebelphase3");
    Gamerules.rebellioncrushprestigebonus = readFloat("rebellioncrushprestigebonus");
    Gamerules.rebelsentiment =
        newgameSliderScaled(readFloat("rebelsentiment"), Gamerules.setup[GAMERULESSETUP_REBELLIONFREQUENCY]);
    int readiness = readInt("rebelsetupreadiness");
    Game.rebellionreadiness = (float)readiness;
    Game.rebellionpower = (float)readiness;
    Gamerules.enablepirates = readInt("enablepirates");
    Gamerules.annihilatorsstartturn = truncToInt(readFloat("annihilatorsstartturn"));
    mode.placement.enablespecialraces = readInt("enablespecialraces");
    mode.placement.majorraces = readInt("majorraces");
    mode.placement.minorraces = readInt("minorraces");
    Settings.testerscenario = readInt("testerscenario");
    if (Settings.testerscenario) Debug("newGame - Tester scenario (might be unplayable).\n");
    Game.prestige = (float)readInt("playerprestige");
    Game.money = readInt("playermoney");
    Gamerules.setupfreeexploration = readInt("setupfreeexploration");
    // The sliders scale the read values; whatever a slider holds, the
    // results are held to the ranges a game can play with.
    Gamerules.setuperalength = readInt("eralength");
    // Integer arithmetic, truncated toward zero. 40 with slider 2 gives 40 + 80 / 4 = 60, and with
    // slider -1 gives 40 - 10 = 30. The result is then held to 1..2000.
    Gamerules.setuperalength += Gamerules.setuperalength * Gamerules.setup[GAMERULESSETUP_ERALENGTH] / 4;
    Gamerules.setuperalength = (int)iniKeyClamp(t.file, s, "eralength", Gamerules.setuperalength, 1, 2000);
    Gamerules.audiencefrequency = readInt("audiencefrequency");
    // The slider works the other way here: 20 with slider 2 gives 20 - 40 / 4 = 10, and with
    // slider -2 it gives 30. The result is again held to 1..2000.
    Gamerules.audiencefrequency -= Gamerules.audiencefrequency * Gamerules.setup[GAMERULESSETUP_AUDIENCEFREQUENCY] / 4;
    Gamerules.audiencefrequency =
        (int)iniKeyClamp(t.file, s, "audiencefrequency", Gamerules.audiencefrequency, 1, 2000);
    Gamerules.victoryconditiontype = readInt("victoryconditiontype");
    Gamerules.victorypointsreq = readInt("victorypointsreq");
    Gamerules.storylinespeed = readInt("storylinespeed");
    mode.startturn = readInt("startturn");
    mode.researchlevel = readInt("researchlevel");
    mode.researchpoints = readInt("researchpoints");
    Settings.setup_playerstartingships = readInt("playerstartingships");
    // The first audience is two turns after the turn the reset left. newGame moves it forward when
    // a later start turn has already passed it.
    Game.nextaudience = Game.turn + 2;
}

// Starting development, populations, money and cities of every planet.
static void newgamePlanetStartValues() {
    // Runs after the population set-up, so the land-based population adds to what that set-up
    // gave. Every planet with a valid owner, unowned ones included, takes that owner's maximum
    // development level. Only planets with a nonzero status and a real owner go on.
    for (int p = 1; p < PLANET_NUM; p++) {
        CPlanet& pl = Planet[p];
        int o = pl.owner;
        if (o < 0 || o > OWNER_MAX) continue;
        pl.developmentlevel = Owner[o].maxdevelopmentlevel;
        if (pl.status == 0 || o == 0) continue;
        CPlanetOwner& po = PlanetOwner[p][o];
        const long double rpm = Owner[o].racepopmultiplier;
        // Computed in long double and truncated: land 50 with multiplier 2 adds 1000 people.
        po.pop = truncToInt(po.pop + (long double)pl.land * 10 * rpm);
        if (Owner[o].civilized) {
            pl.localmoney += 100;
            // Dividing by the multiplier undoes it, so cities follow population without the race
            // factor. 1000 people with multiplier 2 give 1000 / 2 / 10 = 50 more cities, and each
            // such civilized planet also gets 100 local money.
            pl.build[BUILD_CITY].quantity = truncToInt(pl.build[BUILD_CITY].quantity + po.pop / rpm / 10);
        }
    }
}

// The game mode's section exists when it holds any key the page or the new
// game reads; an empty or missing section is no game mode at all.
static int newgameModeExists(int gamemode) {
    // Every lookup gets the same one-character default, and any key whose value differs from that
    // default counts as present.
    char s[16], sentinel[2] = {1, 0};
    snprintf(s, sizeof(s), "%d", gamemode);
    // The name key is checked first, then every key of GAMEMODE_KEYS. The first key found ends the
    // search.
    if (strcmp(iniGetString(GAMEMODE_KEYS.file, s, "name", sentinel), sentinel) != 0) return 1;
    for (size_t i = 0; i < GAMEMODE_KEYS.count; i++)
        if (strcmp(iniGetString(GAMEMODE_KEYS.file, s, GAMEMODE_KEYS.keys[i].name, sentinel), sentinel) != 0) return 1;
    return 0;
}

// Only reads data files and posts a notice, and changes no game state, so newGame can call it
// before the reset. A player owner whose type reads as 0 is refused.
int newgameCheckData(int gamemode) {
    if (!newgameModeExists(gamemode)) {
        noticePost("The new game could not be created",
                   "[newgame] Game mode %d is missing from data/gamemode.ini; no new game was started.\n", gamemode);
        return NEWGAME_NOGAMEMODE;
    }
    char s[16];
    snprintf(s, sizeof(s), "%d", PLAYEROWNERID);
    if (iniKeyGetInt(OWNER_KEYS, "type", s) == 0) {
        noticePost("The new game could not be created",
                   "[newgame] data/owner.ini has no usable player owner (section [%d] needs a type); no new game "
                   "was started.\n",
                   PLAYEROWNERID);
        return NEWGAME_NOPLAYEROWNER;
    }
    return NEWGAME_OK;
}

int newGame() {
    // Checked before anything changes: a game that cannot be made leaves the
    // running one as it was.
    int gamemode = Game.gamemode != 0 ? Game.gamemode : configGetInt("gameplay", "gamemode");
    // A game mode of 0 in Game means none has been chosen, so the config value is used. Either
    // value is held to 1..9 before the check.
    gamemode = std::clamp(gamemode, 1, 9);
    if (int refused = newgameCheckData(gamemode)) return refused;

    // From here on the running game is gone, and everything below rebuilds it in order.
    resetGameState();

    B_MODE = 0;
    L_MODE = 0;
    H_MODE = 0;

    // One draw is taken for the seed even when the config's default seed then replaces it.
    Game.seed = random(1, 32767);
    Settings.CreateWithDefaultSeed = configGetInt("gameplay", "CreateWithDefaultSeed");
    if (Settings.CreateWithDefaultSeed != 0) Game.seed = Settings.CreateWithDefaultSeed;

    // A hand-edited config.ini may hold anything; the tables have entries 1..9.
    if (Game.difficulty == 0) Game.difficulty = configGetInt("gameplay", "difficulty");
    Game.difficulty = std::clamp(Game.difficulty, 1, 9);
    // Both tables are indexed by difficulty, which is why it is clamped first.
    Game.relativedifficulty = Settings.relativedifficulty[Game.difficulty];
    Game.scoremultiplier = Settings.scoremultiplier[Game.difficulty];
    Game.gamemode = gamemode;
    Debug("New Game (seed: %d, difficulty: %d (rd: %.1f, sm: %.1f, game mode: %d)\n", Game.seed, Game.difficulty,
          Game.relativedifficulty, Game.scoremultiplier, Game.gamemode);

    Game.clearPartial();
    // Must be raised before the placement, because newgameAllPregameEndTurn does nothing without
    // it; the pregame turns lower it again when they finish.
    Game.setupmode = 1;

    // Balance is read before the game mode, and the game mode before the eras, which need
    // setuperalength, and before the owners.
    newgameLoadBalance();
    CNewgameMode mode;
    newgameLoadGameMode(mode);
    newgameSetupEras();
    newgameLoadOwners();

    // From here every draw follows Game.seed: the planet clearing, the star map, the placement and
    // the rest of the set-up.
    setRandomSeed(Game.seed);

    // Planets 1..PLANET_NUM-1 and all their owner records are wiped here; planet 0 is not touched.
    for (int p = 1; p < PLANET_NUM; p++) {
        Planet[p].clear();
        for (int o = 0; o <= OWNER_MAX; o++) PlanetOwner[p][o].clear();
    }

    genStarmap();

    // Only logged; the set-up carries on with the small map.
    if (PLANET_MAX < 100) Debug("[fatal error] PLANET_MAX<100 (but was not terminated)\n");

    // The placement runs the pregame turns, which end with setupmode at 0 and Game.turn at 1.
    newgamePlaceRaces(mode.placement);
    newgamePlanetNames();

    // Owner 0 is skipped. Majors get five times their AI base economy and a slower era tech
    // progress (0.8 against 1.0), and minors get one more per planet. Then each owner's custom
    // homeworld is applied.
    for (int o = 1; o <= OWNER_MAX; o++) {
        COwner& w = Owner[o];
        if (w.major) w.aieconomybase *= 5;
        if (w.minor) w.aieconomyperplanet += 1;
        w.aieratechprogresslevel = w.major ? 0.8f : 1.0f;
        newgameApplyCustomHomeworld(o);
    }

    newgameSpecialWorldsAndQualities();
    updateAdministrationStatus();

    COwner& player = Owner[PLAYEROWNERID];
    player.armyequipment[0] = 1000;
    player.armyequipment[1] = 500;
    player.armyequipment[2] = 300;
    player.strategicweapon[0] = 1;
    player.strategicweapon[1] = 3;

    // Each record list is cut back to a single dummy entry, which keeps index 0 as a placeholder.
    Artifact.assign(1, CArtifact());
    Personnel.assign(1, CPersonnel()); // record 0 stays the dummy
    Audience.assign(1, CAudience());

    audienceStorylineNewGame();
    newgameEdict();
    newgameMilitary1();
    newgameShipPrepareFleetShipDesign();
    newgameResearch();
    // The accelerated start and extra points come after newgameResearch has built the fields. The
    // points go to fields 1..5, but only to those the list actually has.
    if (mode.researchlevel != 0) researchAcceleratedStart(mode.researchlevel);
    if (mode.researchpoints != 0)
        for (int f = 1; f <= 5 && f < (int)ResearchField.size(); f++) ResearchField[f].respoints += mode.researchpoints;

    // Each project gets a random rank from 0..99, and equal draws can occur.
    for (int i = 0; i < PROJECT_MAX; i++) Game.projectorder[i] = (int8_t)random(0, 99);

    // Population comes before the military and before the land-based start values, so each step
    // adds to what came before it.
    newgameSetupPopulationAndExplorationAndClearAndAI();
    newgameSetupMilitary2();

    newgamePlanetStartValues();

    // A start turn above 1 selects the last era already begun. With eras starting at 1, 30 and 80,
    // a start turn of 50 gives era 2.
    Game.turn = mode.startturn;
    if (mode.startturn > 1) {
        for (int e = 1; e <= ERA_MAX; e++)
            if (Game.era[e].startturn <= Game.turn) Game.currentera = e;
        if (Game.nextaudience < Game.turn) Game.nextaudience = Game.turn + 1;
    }

    // Victory condition 11 grants the rift-sealing perk. When storyline 1 exists, it also sets
    // that storyline to stage 5 with 500 progress.
    if (Gamerules.victoryconditiontype == 11) {
        Game.empireperk[EMPIREPERK_CANSEALRIFTS] = 1;
        if (Storyline.size() > 1) {
            Storyline[1].stage = 5;
            Storyline[1].progress = Storyline[1].stage * 100.0f;
        }
    }

    newgameEndTurn();
    // The pregame turns left setupmode at 0, so it is raised again for this first end of turn and
    // lowered only at the end of newGame.
    Game.setupmode = 1;
    endTurn();
    Game.turn -= 1;

    // A seat still empty (0) names nobody: the dummy record is never written.
    for (int f = 1; f <= 5; f++) {
        // Each of the five factions draws one of the three seats in its court row, and whoever
        // sits there joins that faction. An id outside the personnel list is skipped.
        int id = Game.courtmatrix[f][random(1, 3)];
        if (id > 0 && id < (int)Personnel.size()) Personnel[id].faction = (uint8_t)f;
    }
    endturnDeriveModifiers(); // the factions just changed; a reload derives the same values
    // Unlike the planet loops above, this one includes planet 0.
    for (int p = 0; p < PLANET_NUM; p++) endturnPlanetGovernorChangeOrUpdate(p);
    if (Settings.devstartinbattlemode) {
        SELECTED_BATTLE = 0;
        B_MODE = 1;
    }
    militaryUpdateDisplayorderAndRenameAllUnnamed();
    addReportImage(REPORT_MISC, 4, "Hail the new Emperor!", "%s",
                   "You are a newly cloned Emperor. Engineered by the Council of Royal Genetics out of the best genes "
                   "of the Terran race. You are destined to build and rule a strong Empire.");
    empireVictoryNewGameOrReload();

    // Lowered only once everything, including the victory state, is in place.
    Game.setupmode = 0;
    Debug("New Game DONE (seed: %d, difficulty: %d (relative difficulty: %.2f), game mode: %d)\n", Game.seed,
          Game.difficulty, Game.relativedifficulty, Game.gamemode);
    return NEWGAME_OK;
}

// The loader calls these around reading a game; the new game owns what
// they rebuild, so it is the one that installs them. The hooks start as
// null pointers before any initialiser runs, so the order of files does not
// matter.
[[maybe_unused]] static const int SAVEGAME_HOOKS =
    (SAVEGAME_CLEARHOOK = newgameClearOnGameLoad, SAVEGAME_UPDATEHOOK = newgameUpdateOnGameLoad,
     SAVEGAME_DERIVEHOOK = newgameDeriveFigures, 1);

// The same four builders as newGame, in the same order, run before a saved game's records are
// read.
void newgameClearOnGameLoad() {
    newgameEdict();
    newgameMilitary1();
    newgameShipPrepareFleetShipDesign();
    newgameResearch();
}

// Shared by the load hook and newgameUpdateOnGameLoad. The cache comes first, then the autonomous
// fleet sectors, then the modifiers that read them.
void newgameDeriveFigures() {
    updateCache();
    fleetUpdateAutonomousPlanetSector();
    endturnDeriveModifiers();
}

// The owner texts are read again from owner.ini, and the map cache is dropped before the figures
// are derived. The screen modes are then set for the in-game frame.
void newgameUpdateOnGameLoad() {
    reloadOwnerCache();
    mapInvalidateCache();
    newgameDeriveFigures();
    empireVictoryNewGameOrReload();
    MAIN_MODE = 4;
    L_MODE = 0;
    H_MODE = 0; // the menu's help page may have left its mode behind
    HS_MODE = 0;
}
