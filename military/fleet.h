// The player's nine imperial fleets at a new game (names, crest colours,
// reserves, default quotas), the numbering and default names of the player's
// squadrons and defences.
#pragma once

void newgameMilitary1();
void militaryUpdateDisplayorderAndRenameAllUnnamed();
