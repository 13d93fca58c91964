// The game's random generator and the weighted pick.
#pragma once

#include <vector>

// The game's generator: a linear congruential generator with results 0..32767.
void randomInit();
void setRandomSeed(int seed);
int randomDraw(); // one raw draw, 0..32767
int random(int low, int high);

class CChance {
public:
    std::vector<int> value;
    std::vector<int> score;
    int ignorescore = 1;
};
extern CChance Chance;

void chanceAdd(int v, int s);
int chanceGetResult();
