// Test helper: the lane searches as the game first made them, every level a
// scan of the whole planet table, kept here as the reference the model's
// breadth-first searches must agree with, and a check that runs both on the
// planet table as it stands: every planet as the start of a fill, fills from
// several planets over levels a caller left, routes, and fills run together.
#pragma once

#include "model/globals.h"
#include "model/pathfinding.h"
#include "model/planet.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace lanereference {

// Levels by planet id (PLANET_NUM entries): from the planets at level 1, for
// L = 1 to 99 every planet at L gives its neighbours at 0 the level L + 1.
inline void fill(std::vector<int>& level) {
    bool any = false;
    for (int n = 1; n < PLANET_NUM && !any; n++) any = level[(size_t)n] == 1;
    if (!any) return;
    for (int l = 1; l <= 99; l++)
        for (int n = 1; n < PLANET_NUM; n++) {
            if (level[(size_t)n] != l) continue;
            for (int s = 0; s < CONNECT_NUM; s++) {
                int m = planetLaneTarget(Planet[n], s);
                if (m != 0 && level[(size_t)m] == 0) level[(size_t)m] = l + 1;
            }
        }
}

inline std::vector<int> floodFill(int x, int y) {
    std::vector<int> level((size_t)PLANET_NUM, 0);
    for (int n = 1; n < PLANET_NUM; n++) level[(size_t)n] = (Planet[n].x == x && Planet[n].y == y) ? 1 : 0;
    fill(level);
    return level;
}

// A route's levels and marks: level by level in id order, stopping right
// after the lanes of the planet that reaches the target, or at a level that
// reaches nothing; then back from the target through the first slot one
// level lower.
inline void route(int x1, int y1, int x2, int y2, std::vector<int>& level, std::vector<int>& mark) {
    level.assign((size_t)PLANET_NUM, 0);
    mark.assign((size_t)PLANET_NUM, 0);
    int start = 0, target = 0;
    for (int n = 1; n < PLANET_NUM; n++) {
        if (Planet[n].x == x1 && Planet[n].y == y1) level[(size_t)n] = 1, start = n;
        if (Planet[n].x == x2 && Planet[n].y == y2) target = n;
    }
    if (start == 0 || target == 0 || start == target) return;
    int found = 0;
    for (int l = 1; !found; l++) {
        bool marked = false;
        for (int n = 1; n < PLANET_NUM && !found; n++) {
            if (level[(size_t)n] != l) continue;
            for (int s = 0; s < CONNECT_NUM; s++) {
                int m = planetLaneTarget(Planet[n], s);
                if (m == 0 || level[(size_t)m] != 0) continue;
                level[(size_t)m] = l + 1;
                marked = true;
                if (m == target) found = l + 1;
            }
        }
        if (!marked) return;
    }
    mark[(size_t)target] = 1;
    int p = target;
    for (int k = found - 1; k >= 1; k--)
        for (int s = 0; s < CONNECT_NUM; s++) {
            int m = planetLaneTarget(Planet[p], s);
            if (m != 0 && level[(size_t)m] == k) {
                mark[(size_t)m] = 1;
                p = m;
                break;
            }
        }
}

inline std::vector<int> tableLevels() {
    std::vector<int> v((size_t)PLANET_NUM, 0);
    for (int n = 1; n < PLANET_NUM; n++) v[(size_t)n] = Planet[n].pathfinding;
    return v;
}
inline std::vector<int> tableMarks() {
    std::vector<int> v((size_t)PLANET_NUM, 0);
    for (int n = 1; n < PLANET_NUM; n++) v[(size_t)n] = Planet[n].pathfindingmark;
    return v;
}

// The model's searches against the reference on the planet table as it
// stands: a flood fill from every planet (or from `sources` evenly spread
// planets when given), `trials` fills without clearing from a few planets at
// level 1 over levels a caller left behind (up to and beyond 99, and below
// 0), and `trials` routes between random planets. The table's levels and
// marks are the searches' working memory and are left as the last one left
// them.
inline void expectSearchesMatch(unsigned seed, int trials = 20, int sources = 0) {
    const int n = PLANET_NUM - 1;
    if (n < 1) return;
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    const int step = (sources > 0 && sources < n) ? n / sources : 1;
    for (int s = 1; s <= n; s += step) {
        pathfindingFloodFill(Planet[s].x, Planet[s].y);
        ASSERT_EQ(tableLevels(), floodFill(Planet[s].x, Planet[s].y)) << "flood fill from planet " << s;
    }

    for (int t = 0; t < trials; t++) {
        std::vector<int> level((size_t)PLANET_NUM, 0);
        const int seeds = pick(0, 4), presets = pick(0, n / 3 + 1);
        for (int k = 0; k < seeds; k++) level[(size_t)pick(1, n)] = 1;
        static const int LEFT[] = {2, 3, 5, 40, 98, 99, 100, 101, 250, -1, -7};
        for (int k = 0; k < presets; k++) {
            int p = pick(1, n);
            if (level[(size_t)p] == 0) level[(size_t)p] = pick(0, 2) ? pick(2, 12) : LEFT[pick(0, 10)];
        }
        for (int p = 1; p < PLANET_NUM; p++) Planet[p].pathfinding = level[(size_t)p];
        const std::vector<int> marks = tableMarks();
        pathfindingFloodFillNoClear();
        fill(level);
        ASSERT_EQ(tableLevels(), level) << "fill without clearing, trial " << t;
        ASSERT_EQ(tableMarks(), marks) << "a fill leaves the route marks alone";
    }

    std::vector<int> level, mark;
    for (int t = 0; t < trials; t++) {
        const CPlanet &a = Planet[pick(1, n)], &b = Planet[pick(1, n)];
        pathfindingCalculateRoute(a.x, a.y, b.x, b.y);
        route(a.x, a.y, b.x, b.y, level, mark);
        ASSERT_EQ(tableLevels(), level) << "route levels, trial " << t;
        ASSERT_EQ(tableMarks(), mark) << "route marks, trial " << t;
    }

    // Fills run together, as many as one pass carries and fewer, from a few
    // planets at level 1 each or from none.
    for (int count : {PATHFINDING_FILLS_TOGETHER, 3}) {
        std::vector<std::vector<int>> levels((size_t)count), expected((size_t)count);
        std::vector<int*> arrays;
        for (int k = 0; k < count; k++) {
            std::vector<int>& l = levels[(size_t)k];
            l.assign((size_t)PLANET_NUM, 0);
            for (int j = pick(0, 4); j > 0; j--) l[(size_t)pick(1, n)] = 1;
            expected[(size_t)k] = l;
            fill(expected[(size_t)k]);
            arrays.push_back(l.data());
        }
        pathfindingFillLevelsTogether(pathfindingLaneGraph(), arrays.data(), count);
        for (int k = 0; k < count; k++)
            ASSERT_EQ(levels[(size_t)k], expected[(size_t)k]) << "fill " << k << " of " << count << " together";
    }
}

} // namespace lanereference
