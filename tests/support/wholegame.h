// A whole game without a window, for the tests, the benchmarks and the soak
// run: a seeded galaxy, and the player's turns ended the way the End Turn
// button ends them in auto-press mode. The button's own decision is asked
// each time; a waiting battle is fought automatically (what the battle list
// does when End Turn is pressed again), a waiting audience is held with every
// audience answered by its pre-selected default (or by a chooser the caller
// gives), and otherwise the turn ends.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

class CAudience;

namespace wholegame {

struct CSetup {
    int seed = 1;
    int galaxysize = 6; // 6: trimmed to the 700 planets the tables hold; 0: 200 planets
    int gamemode = 1;
    int difficulty = 5;
    int autosavefrequency = 0;
    int sliders = 0; // every slider of the new-game screen at this step (-2..2)
};

// The option the player picks for audience `a` (AudienceTmp holds its
// definition); `preselected` is the default the scheduling chose (0 none).
// Returning 0 leaves the audience unanswered.
using AudienceChooser = int (*)(const CAudience& a, int preselected);

// The program's run as start-up begins it (the version saved with the game,
// a fresh install's settings, the content kinds), the set-up choices and the
// seed: everything a new game reads, without making it.
void prepareSeededGame(const CSetup& setup);
// prepareSeededGame, then newGame(); newGame's result.
int newSeededGame(const CSetup& setup);

// Fights every battle still waiting as the battle list's "Auto ALL
// battles" does. Returns the number of battles that were waiting.
int resolveBattles();
// Answers every pending audience (chooser nullptr: the defaults) and marks
// the audience day as dealt with. Returns the number of audiences answered.
int holdAudiences(AudienceChooser chooser = nullptr);

// Presses End Turn until the turn has ended; 1 when the game ended in it
// (game over or victory), 0 when it goes on, -1 when the game had already
// ended and no turn was played, -2 when eight presses left the turn where it
// was (a stuck game).
int playTurn(AudienceChooser chooser = nullptr);
// Plays until Game.turn reaches `turn` or the game ends: 0 at the turn, 1
// when the game ended, -2 when a turn stuck.
int playTo(int turn, AudienceChooser chooser = nullptr);

// 5 after a game over, 6 after a victory (the main mode the game turned
// to), 0 while the game goes on.
int ended();

// Planets held by each owner (index = owner id, 0 the unowned ones).
std::vector<int> planetsPerOwner();
// "turn N: owner:planets ..." with the owners that hold any planet, and
// the unowned count.
std::string planetsPerOwnerLine();

// Resident memory of the process in kilobytes (0 when unknown).
long residentKb();

} // namespace wholegame
