#include "engine/engine.h"
#include "engine/numeric.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Random, SeedOneGivesTheKnownSequence) {
    setRandomSeed(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int e : expected) EXPECT_EQ(random(0, 32767), e);
}

TEST(Random, RangesAndDrawsConsumed) {
    setRandomSeed(1);
    EXPECT_EQ(random(3, 3), 3); // consumes the 41
    EXPECT_EQ(random(4, 3), 4); // empty range: no draw
    EXPECT_EQ(random(0, 32767), 18467);
    EXPECT_EQ(random(10, 19), 10 + 6334 % 10);
    EXPECT_EQ(random(-5, 5), -5 + 26500 % 11);

    setRandomSeed(7);
    for (int n = 0; n < 2000; n++) {
        int r = random(0, 99999);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
    // A range wider than int must not overflow.
    setRandomSeed(1);
    EXPECT_EQ(random(-2147483647 - 1, 2147483647), -2147483647 - 1 + 41);
}

TEST(Random, WeightedPickTable) {
    struct Case {
        std::vector<std::pair<int, int>> pool;
        int draws; // draws the pick consumes
    } cases[] = {
        {{}, 0},
        {{{7, 1}, {8, 1}, {9, 1}}, 1},
        {{{7, 5}, {8, 0}}, 1},
        {{{7, 0}, {8, 0}}, 0},
        {{{7, 2}, {8, 1}, {9, 1}}, 1},
    };
    for (const Case& c : cases) {
        setRandomSeed(99);
        for (auto& p : c.pool) chanceAdd(p.first, p.second);
        int result = chanceGetResult();
        // The pool is empty afterwards and back in uniform mode.
        EXPECT_TRUE(Chance.value.empty());
        EXPECT_EQ(Chance.ignorescore, 1);
        setRandomSeed(99);
        for (int d = 0; d < c.draws; d++) randomDraw();
        int next = randomDraw();
        setRandomSeed(99);
        for (auto& p : c.pool) chanceAdd(p.first, p.second);
        chanceGetResult();
        EXPECT_EQ(randomDraw(), next) << "pool of " << c.pool.size();
        if (c.pool.empty() || c.draws == 0) {
            EXPECT_EQ(result, 0);
        }
    }
}

TEST(Random, WeightedPickFollowsWeights) {
    setRandomSeed(5);
    int counts[3] = {0, 0, 0};
    for (int n = 0; n < 3000; n++) {
        chanceAdd(0, 5);
        chanceAdd(1, 0);
        int r = chanceGetResult();
        counts[r]++;
    }
    EXPECT_EQ(counts[0], 3000); // a zero weight never wins

    setRandomSeed(5);
    int uniform[3] = {0, 0, 0};
    for (int n = 0; n < 3000; n++) {
        for (int v = 0; v < 3; v++) chanceAdd(v, 1);
        uniform[chanceGetResult()]++;
    }
    for (int v = 0; v < 3; v++) EXPECT_NEAR(uniform[v], 1000, 120);

    // With weights 1 and 3 the second candidate wins when the draw lands on 2..4.
    setRandomSeed(1);
    chanceAdd(10, 1);
    chanceAdd(20, 3);
    EXPECT_EQ(chanceGetResult(), 1 + 41 % 4 >= 2 ? 20 : 10);
}

TEST(Timer, FpsRingLagsOneFrame) {
    beginFPSAt(1000);
    endFPSAt(1020); // 50 fps measured, previous value (0) stored
    beginFPSAt(1020);
    int pos = fpsTablePos;
    endFPSAt(1045); // 40 fps measured, 50 stored
    EXPECT_EQ(fpsTable[(pos + 1) % 20], 50.0f);
    EXPECT_FLOAT_EQ(Timer.frameTime, 25.0f);
    beginFPSAt(1045);
    endFPSAt(1045); // a 0 ms frame: fps 0, frame time unchanged
    EXPECT_FLOAT_EQ(Timer.frameTime, 25.0f);
    EXPECT_EQ(fpsLast, 0.0f);

    engineUpdateTimerAt(5000);
    engineUpdateTimerAt(5016);
    EXPECT_FLOAT_EQ(Timer.deltaTime, 16.0f);
}

TEST(Numeric, ExtendedPrecisionTruncation) {
    struct Case {
        long long a;
        float f;
        int expected;
    } cases[] = {
        {1000, 0.715f, 714}, {1024, 0.715f, 732}, {100, 1.4f, 139}, {1000, 1.0f, 1000}, {-1000, 0.715f, -714},
    };
    for (const Case& c : cases) EXPECT_EQ(truncMul(c.a, c.f), c.expected) << c.a << " x " << c.f;
    EXPECT_EQ(truncToInt(-2.9L), -2);
}

// A float, double or long double figure truncates alike: toward zero, kept
// at the target's limits, NaN as 0.
TEST(Numeric, TruncationKeepsTheLimitsInEveryPrecision) {
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    struct Case {
        long double v;
        int asInt;
        long long asLong;
    } cases[] = {
        {-2.9L, -2, -2},
        {2147483520.0L, 2147483520, 2147483520LL},
        {3e9L, INT32_MAX, 3000000000LL},
        {-3e9L, INT32_MIN, -3000000000LL},
        {-2147483648.0L, INT32_MIN, -2147483648LL},
        {1e30L, INT32_MAX, INT64_MAX},
        {-1e30L, INT32_MIN, INT64_MIN},
        {nan, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((double)c.v);
        EXPECT_EQ(truncToInt(c.v), c.asInt);
        EXPECT_EQ(truncToInt((double)c.v), c.asInt);
        EXPECT_EQ(truncToInt((float)c.v), c.asInt);
        EXPECT_EQ(truncToLong(c.v), c.asLong);
        EXPECT_EQ(truncToLong((double)c.v), c.asLong);
        if (c.v == c.v && (c.v < -1e10L || c.v > 1e10L)) {
            EXPECT_EQ(truncToLong((float)c.v), c.asLong);
        }
    }
    EXPECT_EQ(mulToLong(INT64_MAX / 2, 3), INT64_MAX);
    EXPECT_EQ(mulToLong(-(INT64_MAX / 2), 3), INT64_MIN);
    EXPECT_EQ(mulToLong(-4, -5), 20);
    EXPECT_EQ(addToLong(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(addToLong(INT64_MIN, -1), INT64_MIN);
    EXPECT_EQ(addToLong(-7, 3), -4);
}
