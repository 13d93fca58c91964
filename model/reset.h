// The one reset of the model that the new-game sequence runs before it
// builds a game, so that every new game starts from the state of a freshly
// started program whatever was played or loaded before.
#pragma once

// Keeps only the new-game choices (Game.difficulty, gamemode, setup perks,
// seed, relativedifficulty, scoremultiplier, the version, Settings and
// Gamerules.setup sliders); then runs Game.clearPartial(). Call it at the
// start of newGame (before its Game.clearPartial step).
void modelResetForNewGame();
