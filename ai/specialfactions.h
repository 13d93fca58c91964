// Special factions: pirates, rebels, the annihilators, the hive and its overmind.
#pragma once

// The hive's overmind dies with its planet `planet`, taken by owner `killer`.
void aiKillOvermind(int planet, int killer);
// Places a young overmind on a suitable planet and recomputes the influence maps.
void aiSpawnOvermind();
