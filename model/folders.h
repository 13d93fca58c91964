// Folders the game writes into (saved games, the triangulation's mirror
// files): the missing ones on the way to a file are created.
#pragma once

// 1 when the folder holding `path` exists, created with its parents when
// missing; 0 when it cannot be made (or is no folder). A path without a
// folder part needs none: 1.
int folderMakeParents(const char* path);
