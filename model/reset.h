// The game's state grouped by how long it lives, one reset per group:
//  - one game: everything a game holds (its records and lists, reports,
//    battles, per-game caches, the selections that name its records and
//    what the in-game pages remember of it), reset by resetGameState() below;
//  - the program's run: settings, the content kinds, the hall of fame,
//    fonts and pictures, made once at start-up and kept across games;
//  - the screens: page tabs, scroll positions, open windows and pending
//    choices, reset by resetScreens() (spine/screenreset.h).
#pragma once

// Brings every part of a game back to its start-up state, keeping only the
// new-game choices (Game.difficulty, gamemode, setup perks, seed,
// relativedifficulty, scoremultiplier, the version and Gamerules.setup
// sliders), so whatever is built next holds nothing of the game before. The
// new game calls it before it builds a game, the loader before it copies a
// file in; it runs the records' resets, then those added below.
void resetGameState();

// The new-game choices that resetGameState keeps, as a fresh program has them
// (no perk, every slider in the middle, the start-up difficulty and game
// mode, no seed); the version stays. Part of the program's run: its reset and the
// model tests start from it.
void resetNewGameChoices();

// Per-game state kept above the records (a turn-logic cache, the battle being
// fought, the in-game pages) adds its reset here from a static initialiser beside it; the
// resets run in no particular order. Returns 1.
int resetGameStateAdd(void (*reset)());
