// The headless whole game: new game, End Turn pressed in auto-press mode,
// battles fought and audiences held by their defaults.
#include "tests/support/wholegame.h"

#include "battle/battle.h"
#include "battle/battle_view.h"
#include "court/audience.h"
#include "economy/endturn.h"
#include "engine/engine.h"

#include "interface/interface.h"
#include "interface/topmenu.h"
#include "model/content.h"
#include "model/globals.h"
#include "model/planet.h"
#include "model/screenstate.h"
#include "newgame/newgame.h"
#include "spine/gameinit.h"

#include <cstdlib>
#include <cstring>

namespace wholegame {

// Every slider from audience frequency through pirates gets the same step, so sliders = -2 puts
// each of them at -2; the seed is set after the reset and the other set-up values.
void prepareSeededGame(const CSetup& setup) {
    resetProgramRun(); // no perk or slider chosen
    Settings.autosavefrequency = setup.autosavefrequency;
    Game.difficulty = setup.difficulty;
    Game.gamemode = setup.gamemode;
    Settings.setup_galaxysize = setup.galaxysize;
    for (int s = GAMERULESSETUP_AUDIENCEFREQUENCY; s <= GAMERULESSETUP_PIRATES; s++)
        Gamerules.setup[s] = (int8_t)setup.sliders;
    setRandomSeed(setup.seed);
}

int newSeededGame(const CSetup& setup) {
    prepareSeededGame(setup);
    const int made = newGame();
    // The menu enters the in-game frame once the game is made.
    if (made == NEWGAME_OK) MAIN_MODE = 4;
    return made;
}

// The count is taken before the auto-resolve runs, so it reports the battles that were waiting,
// not those left afterwards.
int resolveBattles() {
    int waiting = 0;
    for (const CBattle& b : Battle)
        if (b.status > 0) waiting++;
    // What the battle list's "Auto ALL battles" does.
    battleAutoResolveAll();
    return waiting;
}

int holdAudiences(AudienceChooser chooser) {
    int answered = 0;
    // Id 0 is skipped. audienceDefineForDisplay fills AudienceTmp, which both the chooser and the
    // option check below read, so it must come first.
    for (int id = 1; id < (int)Audience.size(); id++) {
        const CAudience& a = Audience[(size_t)id];
        if (a.status <= 0 || a.done) continue;
        audienceDefineForDisplay(id);
        const int preselected = a.selectedoption;
        const int option = chooser ? chooser(a, preselected) : preselected;
        // An option outside 1..AUDIENCE_OPTION_MAX, or one whose definition has no status, leaves
        // that audience unanswered rather than failing.
        if (option <= 0 || option > AUDIENCE_OPTION_MAX || !AudienceTmp.AudienceOption[option].status) continue;
        audienceChooseOption(id, option);
        answered++;
    }
    // The day is marked as dealt with even when some audiences went unanswered, so End Turn does
    // not keep choosing the audience action.
    audienceClear();
    SELECTED_AUDIENCE = 0;
    Game.unressolvedaudience = 0;
    return answered;
}

int ended() {
    if (MAIN_MODE == 5 || MAIN_MODE == 6) return MAIN_MODE;
    // A game-over flag raised without the main mode changing still counts as a game over (5).
    return Game.gameover ? 5 : 0;
}

int playTurn(AudienceChooser chooser) {
    if (ended()) return -1;
    const int turn = Game.turn;
    // Each press is the button's own decision; a press that neither fights,
    // holds an audience nor ends the turn would be a stuck game.
    for (int press = 0; press < 8; press++) {
        if (Game.turn != turn) return ended() ? 1 : 0;
        // A worked case with one battle waiting: the first press resolves it, the second ends the
        // turn, and the third pass returns at the turn check above.
        switch (topmenuEndTurnAction(Game.unressolvedbattle, Game.unressolvedaudience, Settings.audienceblockendturn,
                                     LMODE_BATTLELIST, Settings.endturntriggersautobattle, 1)) {
        case ENDTURNACTION_AUTOBATTLE:
        case ENDTURNACTION_BATTLELIST: resolveBattles(); break;
        case ENDTURNACTION_AUDIENCE: holdAudiences(chooser); break;
        default: endTurn(); break;
        }
    }
    // The turn check is repeated here because the eighth press may be the one that ends the turn.
    return Game.turn != turn ? (ended() ? 1 : 0) : -2;
}

int playTo(int turn, AudienceChooser chooser) {
    while (Game.turn < turn) {
        const int r = playTurn(chooser);
        if (r == -2) return -2;
        // Both 1 (ended during the turn) and -1 (already over) map to 1; a target at or below the
        // current turn returns 0 without playing.
        if (r != 0) return 1;
    }
    return 0;
}

std::vector<int> planetsPerOwner() {
    std::vector<int> count((size_t)OWNER_NUM, 0);
    for (int p = 1; p < PLANET_NUM; p++)
        if (Planet[p].status && Planet[p].owner >= 0 && Planet[p].owner < OWNER_NUM) count[(size_t)Planet[p].owner]++;
    return count;
}

std::string planetsPerOwnerLine() {
    const std::vector<int> count = planetsPerOwner();
    std::string s = "turn " + std::to_string(Game.turn) + ":";
    // Owner 0 is left out here and printed as the unowned count, giving for example "turn 3: 1:5
    // 4:2 | unowned 190".
    for (int o = 1; o < (int)count.size(); o++)
        if (count[(size_t)o]) s += " " + std::to_string(o) + ":" + std::to_string(count[(size_t)o]);
    s += " | unowned " + std::to_string(count.empty() ? 0 : count[0]);
    return s;
}

long residentKb() {
    FILE* f = fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    while (fgets(line, sizeof line, f))
        if (strncmp(line, "VmRSS:", 6) == 0) {
            // atol skips the spaces after the label and stops at " kB"; a missing file or a
            // missing VmRSS line gives 0.
            kb = atol(line + 6);
            break;
        }
    fclose(f);
    return kb;
}

} // namespace wholegame
