/*
 * Checks the seeded draw helpers, the weighted pick pool, the frame timer's FPS ring, and the
 * truncation and saturation helpers against fixed tables. The draws share one generator state
 * across calls, so each random test reseeds before it relies on a value. The weighted-pick tests
 * count the draws a pick consumed by replaying the same seed with plain randomDraw calls and
 * comparing the next value. The numeric tables feed each row in every floating precision it is
 * marked for.
 */
#include "engine/engine.h"
#include "engine/numeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <iomanip>
#include <limits>

// After seed 1 the first ten draws are pinned. Each listed value lies within 0..32767, so
// random(0, 32767) hands every draw back unchanged and the list is the raw sequence.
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
    // A range maps a draw as min + draw % (max - min + 1), so 10 + 6334 % 10 gives 14.
    EXPECT_EQ(random(10, 19), 10 + 6334 % 10);
    // Negative bounds take the same path: the width is 11 and 26500 % 11 is 1, so the result is
    // -4.
    EXPECT_EQ(random(-5, 5), -5 + 26500 % 11);

    setRandomSeed(7);
    // The width is 100000 and no draw exceeds 32767, so the remainder is the draw itself and
    // results stay within 0..32767.
    for (int n = 0; n < 2000; n++) {
        int r = random(0, 99999);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 32767);
    }
    // A range wider than int must not overflow.
    setRandomSeed(1);
    // The width here is 2^32, more than an int holds; the draw 41 is below it, so the result is
    // INT_MIN + 41.
    EXPECT_EQ(random(-2147483647 - 1, 2147483647), -2147483647 - 1 + 41);
}

// Each row pairs a pool with the draws a pick from it takes: an empty pool and an all-zero pool
// take none, and any pool with a positive weight takes one.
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
    // The pick runs twice from seed 99 with a replay of c.draws plain draws in between. The draw
    // after the pick must equal the draw after the replay, which proves that exactly c.draws draws
    // were consumed.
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
        // A pool with nothing to choose from yields 0 rather than any candidate's value.
        if (c.pool.empty() || c.draws == 0) {
            EXPECT_EQ(result, 0);
        }
    }
}

TEST(Random, WeightedPickFollowsWeights) {
    setRandomSeed(5);
    int counts[3] = {0, 0, 0};
    for (int n = 0; n < 3000; n++) {
        // The pool is refilled before every pick because each pick empties it.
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
    // Three weight-1 candidates over 3000 picks should each win about 1000 times; 120 allows for
    // the spread of the seeded sequence.
    for (int v = 0; v < 3; v++) EXPECT_NEAR(uniform[v], 1000, 120);

    // With weights 1 and 3 the second candidate wins when the draw lands on 2..4.
    setRandomSeed(1);
    chanceAdd(10, 1);
    chanceAdd(20, 3);
    // After seed 1 the first draw is 41. With a total weight of 4 the roll is 1 + 41 % 4 = 2,
    // which lands in 2..4, so 20 wins.
    EXPECT_EQ(chanceGetResult(), 1 + 41 % 4 >= 2 ? 20 : 10);
}

// A frame's rate is 1000 divided by its length in ms, so 20 ms gives 50 and 25 ms gives 40.
TEST(Timer, FpsRingLagsOneFrame) {
    beginFPSAt(1000);
    endFPSAt(1020); // 50 fps measured, previous value (0) stored
    beginFPSAt(1020);
    // The position is read before endFPSAt, which advances it and stores the previous frame's rate
    // there. The slot after pos therefore holds 50, not the 40 just measured, and the ring wraps
    // at 20.
    int pos = fpsTablePos;
    endFPSAt(1045); // 40 fps measured, 50 stored
    EXPECT_EQ(fpsTable[(pos + 1) % 20], 50.0f);
    EXPECT_FLOAT_EQ(Timer.frameTime, 25.0f);
    beginFPSAt(1045);
    endFPSAt(1045); // a 0 ms frame: fps 0, frame time unchanged
    EXPECT_FLOAT_EQ(Timer.frameTime, 25.0f);
    EXPECT_EQ(fpsLast, 0.0f);

    // The first update sets the reference time; the second measures 5016 - 5000 = 16 ms.
    engineUpdateTimerAt(5000);
    engineUpdateTimerAt(5016);
    EXPECT_FLOAT_EQ(Timer.deltaTime, 16.0f);
}

// The product is kept wider than float before truncation. 0.715f sits just below 0.715, so 1000 x
// 0.715f is 714.99997 and gives 714. 100 x 1.4f is 139.99999, which a float would round to 140.
// Negative products truncate toward zero.
TEST(Numeric, ExtendedPrecisionTruncation) {
    struct Case {
        long long a;
        float f;
        int expected;
    } cases[] = {
        {1000, 0.715f, 714}, {1024, 0.715f, 732}, {100, 1.4f, 139}, {1000, 1.0f, 1000}, {-1000, 0.715f, -714},
    };
    for (const Case& c : cases) EXPECT_EQ(truncMul(c.a, c.f), c.expected) << c.a << " x " << c.f;
    // Truncation is toward zero, not down: -2.9 gives -2.
    EXPECT_EQ(truncToInt(-2.9L), -2);
}

// A float, double or long double figure truncates alike: toward zero, kept
// at the target's limits, NaN as 0.
TEST(Numeric, TruncationKeepsTheLimitsInEveryPrecision) {
    // NaN has no integer value, and every helper maps it to 0.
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
    // Each row keeps its truncated result when narrowed to double or float, so one expected pair
    // serves all three precisions.
    for (const Case& c : cases) {
        SCOPED_TRACE((double)c.v);
        EXPECT_EQ(truncToInt(c.v), c.asInt);
        EXPECT_EQ(truncToInt((double)c.v), c.asInt);
        EXPECT_EQ(truncToInt((float)c.v), c.asInt);
        EXPECT_EQ(truncToLong(c.v), c.asLong);
        EXPECT_EQ(truncToLong((double)c.v), c.asLong);
        // truncToLong of a float is checked only for the rows beyond ±1e10. NaN fails c.v == c.v
        // and is left out.
        if (c.v == c.v && (c.v < -1e10L || c.v > 1e10L)) {
            EXPECT_EQ(truncToLong((float)c.v), c.asLong);
        }
    }
}

// Each precision at the exact limits of int and long long (2^31, 2^63 and
// their negatives) and one step of its own inside and outside them: a
// comparison one off lets the value at the limit through to a conversion
// that is undefined (it gives INT_MIN on x86-64).
TEST(Numeric, EachPrecisionTruncatesAtItsLimitsAndOneStepEitherSide) {
    // 2^31 and 2^63 are exact in all three precisions, so each limit row tests the limit itself.
    const float f31 = 2147483648.0f, f63 = 9223372036854775808.0f;
    const double d31 = 2147483648.0, d63 = 9223372036854775808.0;
    const long double l31 = 2147483648.0L, l63 = 9223372036854775808.0L;
    const long long L31 = 2147483648LL;
    const struct {
        char type; // f, d or l: the value goes in as a float, a double or a long double
        long double v;
        int asInt;
        long long asLong;
    } cases[] = {
        {'f', f31, INT32_MAX, L31},
        {'f', std::nextafter(f31, 0.0f), 2147483520, 2147483520LL},
        {'f', std::nextafter(f31, 1e38f), INT32_MAX, 2147483904LL},
        {'f', -f31, INT32_MIN, -L31},
        {'f', std::nextafter(-f31, 0.0f), -2147483520, -2147483520LL},
        {'f', std::nextafter(-f31, -1e38f), INT32_MIN, -2147483904LL},
        {'f', f63, INT32_MAX, INT64_MAX},
        {'f', std::nextafter(f63, 0.0f), INT32_MAX, 9223371487098961920LL},
        {'f', std::nextafter(f63, 1e38f), INT32_MAX, INT64_MAX},
        {'f', -f63, INT32_MIN, INT64_MIN},
        {'f', std::nextafter(-f63, 0.0f), INT32_MIN, -9223371487098961920LL},
        {'f', std::nextafter(-f63, -1e38f), INT32_MIN, INT64_MIN},
        {'d', d31, INT32_MAX, L31},
        {'d', d31 - 1, INT32_MAX, L31 - 1},
        {'d', std::nextafter(d31, 0.0), INT32_MAX, L31 - 1},
        {'d', d31 - 1.5, INT32_MAX - 1, L31 - 2},
        {'d', std::nextafter(d31, 1e300), INT32_MAX, L31},
        {'d', -d31, INT32_MIN, -L31},
        {'d', std::nextafter(-d31, 0.0), INT32_MIN + 1, -L31 + 1},
        {'d', std::nextafter(-d31, -1e300), INT32_MIN, -L31},
        {'d', -d31 - 1, INT32_MIN, -L31 - 1},
        {'d', d63, INT32_MAX, INT64_MAX},
        {'d', std::nextafter(d63, 0.0), INT32_MAX, 9223372036854774784LL},
        {'d', std::nextafter(d63, 1e300), INT32_MAX, INT64_MAX},
        {'d', -d63, INT32_MIN, INT64_MIN},
        {'d', std::nextafter(-d63, 0.0), INT32_MIN, -9223372036854774784LL},
        {'d', std::nextafter(-d63, -1e300), INT32_MIN, INT64_MIN},
        {'l', l31, INT32_MAX, L31},
        {'l', std::nextafter(l31, 0.0L), INT32_MAX, L31 - 1},
        {'l', l31 - 1.5L, INT32_MAX - 1, L31 - 2},
        {'l', std::nextafter(l31, 1e300L), INT32_MAX, L31},
        {'l', -l31, INT32_MIN, -L31},
        {'l', std::nextafter(-l31, 0.0L), INT32_MIN + 1, -L31 + 1},
        {'l', std::nextafter(-l31, -1e300L), INT32_MIN, -L31},
        {'l', l63, INT32_MAX, INT64_MAX},
        {'l', std::nextafter(l63, 0.0L), INT32_MAX, INT64_MAX},
        {'l', l63 - 1.5L, INT32_MAX, INT64_MAX - 1},
        {'l', std::nextafter(l63, 1e300L), INT32_MAX, INT64_MAX},
        {'l', -l63, INT32_MIN, INT64_MIN},
        {'l', std::nextafter(-l63, 0.0L), INT32_MIN, -INT64_MAX},
        {'l', std::nextafter(-l63, -1e300L), INT32_MIN, INT64_MIN},
    };
    // The neighbours from nextafter differ per precision. The floats either side of 2^31 are 2^31
    // - 128 = 2147483520 and 2^31 + 256 = 2147483904, while the double just below 2^31 still
    // truncates to INT32_MAX.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << std::setprecision(21) << c.v);
        if (c.type == 'f') {
            // A float row must survive the trip through float unchanged, or it would test a
            // different number than the one listed.
            ASSERT_EQ((long double)(float)c.v, c.v) << "a float row holds a float";
            EXPECT_EQ(truncToInt((float)c.v), c.asInt);
            EXPECT_EQ(truncToLong((float)c.v), c.asLong);
        } else if (c.type == 'd') {
            ASSERT_EQ((long double)(double)c.v, c.v) << "a double row holds a double";
            EXPECT_EQ(truncToInt((double)c.v), c.asInt);
            EXPECT_EQ(truncToLong((double)c.v), c.asLong);
        } else {
            EXPECT_EQ(truncToInt(c.v), c.asInt);
            EXPECT_EQ(truncToLong(c.v), c.asLong);
        }
    }
}

// Whole figures at the exact limits and one either side: where a limit is
// one off, a figure just inside is clamped or one just outside wraps.
TEST(Numeric, WholeFiguresSaturateAtExactlyTheirLimits) {
    // These are held as long long so the rows one past each int limit are written without
    // overflow.
    const long long I32 = INT32_MAX, J32 = INT32_MIN;
    const struct {
        long long v;
        int clamped;
    } ints[] = {
        {I32, INT32_MAX},         {I32 - 1, INT32_MAX - 1}, {I32 + 1, INT32_MAX},   {J32, INT32_MIN},
        {J32 + 1, INT32_MIN + 1}, {J32 - 1, INT32_MIN},     {INT64_MAX, INT32_MAX}, {INT64_MIN, INT32_MIN},
    };
    for (const auto& c : ints) EXPECT_EQ(clampToInt(c.v), c.clamped) << c.v;
    // clampToByte keeps 0..255: -1 and INT_MIN give 0, while 256 and INT_MAX give 255.
    const int bytes[][2] = {{-1, 0}, {0, 0}, {1, 1}, {254, 254}, {255, 255}, {256, 255}, {INT_MIN, 0}, {INT_MAX, 255}};
    for (const auto& b : bytes) EXPECT_EQ(clampToByte(b[0]), b[1]) << b[0];
    const long long P32 = 1LL << 32, P31 = 1LL << 31, ROOT = 3037000499LL; // ROOT^2 < 2^63 - 1 < (ROOT + 1)^2
    // Products and sums saturate. INT64_MIN x -1 would be 2^63, one past INT64_MAX, so it gives
    // INT64_MAX, and 2^32 x 2^31 does the same. (ROOT + 1)^2 passes the limit while ROOT^2 does
    // not.
    const struct {
        long long a, b, product, sum;
    } pairs[] = {
        {INT64_MAX / 2, 3, INT64_MAX, INT64_MAX / 2 + 3},
        {-(INT64_MAX / 2), 3, INT64_MIN, -(INT64_MAX / 2) + 3},
        {-4, -5, 20, -9},
        {-7, 3, -21, -4},
        {INT64_MAX, 1, INT64_MAX, INT64_MAX},
        {INT64_MAX - 1, 1, INT64_MAX - 1, INT64_MAX},
        {INT64_MAX, -1, -INT64_MAX, INT64_MAX - 1},
        {INT64_MIN, 1, INT64_MIN, INT64_MIN + 1},
        {INT64_MIN, -1, INT64_MAX, INT64_MIN},
        {INT64_MIN + 1, -1, INT64_MAX, INT64_MIN},
        {-1, INT64_MIN, INT64_MAX, INT64_MIN},
        {INT64_MAX, INT64_MIN, INT64_MIN, -1},
        {P32, P31, INT64_MAX, P32 + P31},
        {P32, -P31, INT64_MIN, P32 - P31},
        {-P32, P31, INT64_MIN, P31 - P32},
        {-P32, -P31, INT64_MAX, -P32 - P31},
        {ROOT, ROOT, ROOT * ROOT, 2 * ROOT},
        {ROOT + 1, ROOT + 1, INT64_MAX, 2 * ROOT + 2},
        {-(ROOT + 1), ROOT + 1, INT64_MIN, 0},
        {0, INT64_MIN, 0, INT64_MIN},
    };
    for (const auto& c : pairs) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(mulToLong(c.a, c.b), c.product);
        EXPECT_EQ(addToLong(c.a, c.b), c.sum);
    }
}
