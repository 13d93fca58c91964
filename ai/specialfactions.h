// The special factions, each with a routine of its own: the hive and its
// overminds, the pirates, the parasites and the transdimensional invaders.
#pragma once

void aiSpawnOvermind();
void aiKillOvermind(int planetid, int killerownerid);
void aiProcessHive();
void aiProcessPirates();
void aiProcessParasites();
void aiProcessTransdimensional();

// 1 while the current era gives the faction's effect (ERAEFFECT_*).
int aiEraEffectIs(int effect);
// Hive attack power of a planet before the era rules: random(20, t) scaled by
// the rules' power and the distance from the nearest overmind.
float aiHivePower(int draw, int homeworlddistance);
// Squadrons each open rift spawns per turn of a wave.
int aiTransdimensionalRepeat(int wave);
