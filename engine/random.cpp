// The game's random source and weighted pick. The sequence is fixed by the
// generator's constants, so one seed always gives one galaxy and one history.
#include "engine/random.h"

#include <cstdint>
#include <ctime>

CChance Chance;

namespace {
uint32_t g_state = 1;
}

void setRandomSeed(int seed) { g_state = (uint32_t)seed; }

void randomInit() { setRandomSeed((int)time(nullptr)); }

int randomDraw() {
    g_state = g_state * 214013u + 2531011u;
    return (int)((g_state >> 16) & 0x7FFF);
}

int random(int low, int high) {
    if (low > high) return low;
    long long range = (long long)high - (long long)low + 1;
    return (int)((long long)low + (long long)randomDraw() % range);
}

void chanceAdd(int v, int s) {
    Chance.value.push_back(v);
    Chance.score.push_back(s);
    if (s != 1) Chance.ignorescore = 0;
}

int chanceGetResult() {
    if (Chance.value.empty()) return 0;
    int result = 0;
    if (Chance.ignorescore == 1) {
        result = Chance.value[(size_t)random(0, (int)Chance.value.size() - 1)];
    } else {
        long long sum = 0;
        for (int s : Chance.score) sum += s;
        if (sum >= 1) {
            // Weight sums beyond the int range cannot be drawn anyway (draws stop at 32767).
            int r = random(1, sum > 0x7FFFFFFF ? 0x7FFFFFFF : (int)sum);
            long long total = 0;
            for (size_t k = 0; k < Chance.value.size(); k++) {
                total += Chance.score[k];
                if (total >= r) {
                    result = Chance.value[k];
                    break;
                }
            }
        }
    }
    Chance.value.clear();
    Chance.score.clear();
    Chance.ignorescore = 1;
    return result;
}
