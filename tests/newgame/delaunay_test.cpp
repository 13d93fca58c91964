/*
 * Tests a Delaunay triangulation routine and its file and in-memory front ends. Helpers build
 * point sets (integer stars in a disc, fractional clouds) and check results with long double
 * orientation and in-circle predicates, and a brute-force star walk gives the triangle order the
 * routine must reproduce. Tests cover small fixtures, random sets, a cocircular lattice,
 * repeatability, the node-text parser, and file and memory runs. The run tests point
 * HOOK_algorithmDT_GetResult at collect, which appends to the shared HOOKED vector, compare
 * captured stdout, and set the hook back to nullptr at the end.
 */
#include "engine/engine.h"
#include "newgame/algorithms/delaunay.h"
#include "newgame/algorithms/delaunayfiles.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

// Each node's id equals its index in xy, so triangle indices can be checked against positions
// directly.
std::vector<Cp_dbl2> nodesOf(const std::vector<std::array<double, 2>>& xy) {
    std::vector<Cp_dbl2> nodes;
    for (size_t i = 0; i < xy.size(); i++) nodes.push_back(Cp_dbl2((int)i, xy[i][0], xy[i][1]));
    return nodes;
}

// Twice the signed area of a, b, c: negative when they turn clockwise in a y-up frame. Example:
// (0,0), (100,0), (50,86) gives 100*86 - 0*50 = 8600, so that order is counter-clockwise.
long double cross(const Cp_dbl2& a, const Cp_dbl2& b, const Cp_dbl2& c) {
    return ((long double)b.x - a.x) * ((long double)c.y - a.y) - ((long double)b.y - a.y) * ((long double)c.x - a.x);
}

// > 0: d strictly inside the circle through a, b, c (any orientation).
long double inCircle(const Cp_dbl2& a, const Cp_dbl2& b, const Cp_dbl2& c, const Cp_dbl2& d) {
    long double adx = (long double)a.x - d.x, ady = (long double)a.y - d.y;
    long double bdx = (long double)b.x - d.x, bdy = (long double)b.y - d.y;
    long double cdx = (long double)c.x - d.x, cdy = (long double)c.y - d.y;
    long double det = (adx * adx + ady * ady) * (bdx * cdy - cdx * bdy) +
                      (bdx * bdx + bdy * bdy) * (cdx * ady - adx * cdy) +
                      (cdx * cdx + cdy * cdy) * (adx * bdy - bdx * ady);
    // The determinant's sign flips with the orientation of a, b, c, so it is negated for clockwise
    // triples; a point on the circle, a, b and c included, gives 0.
    return cross(a, b, c) > 0 ? det : -det;
}

// The routine's return flag is ignored here; SmallFixtures checks it.
std::vector<Cp_dtri> triangulate(const std::vector<Cp_dbl2>& nodes) {
    std::vector<Cp_dtri> tris;
    algorithmDTTriangulate(nodes, tris, false);
    return tris;
}

// Star-map-like positions: integers in a disc, as the galaxy generator makes them.
std::vector<Cp_dbl2> starField(int seed, int count) {
    setRandomSeed(seed);
    std::vector<Cp_dbl2> nodes;
    while ((int)nodes.size() < count) {
        int x = random(100, 1900), y = random(100, 1900);
        // Keeps only points within 900 of (1000,1000); the corner (100,100) gives 900²+900² >
        // 900², so it is rejected. Nothing filters repeated positions.
        if ((x - 1000) * (x - 1000) + (y - 1000) * (y - 1000) > 900 * 900) continue;
        // Ids count accepted points only, so they stay dense despite rejections.
        nodes.push_back(Cp_dbl2((int)nodes.size(), x, y));
    }
    return nodes;
}

// Fractional positions in general position.
std::vector<Cp_dbl2> cloud(int seed, int count) {
    setRandomSeed(seed);
    std::vector<Cp_dbl2> nodes;
    for (int i = 0; i < count; i++)
        nodes.push_back(Cp_dbl2(i, random(0, 32767) / 7.31 + random(0, 999) / 1000.0, random(0, 32767) / 3.17));
    return nodes;
}

// The walk as the game describes it, by brute force: stars in box order, each
// walked clockwise from its nearest point, the next neighbour being the point
// right of p->s that sees p-s under the largest angle; a triangle is listed
// the first time a walk meets it.
std::vector<Cp_dtri> referenceWalk(std::vector<Cp_dbl2> pts) {
    // o counts the real points; frame points get indices from o upward.
    int o = (int)pts.size();
    double minx = 1e300, miny = 1e300, maxx = -1e300, maxy = -1e300;
    for (const Cp_dbl2& p : pts) {
        minx = std::min(minx, p.x), maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y), maxy = std::max(maxy, p.y);
    }
    double w = maxx - minx, h = maxy - miny;
    // Widens the bounding box by half its width and height on every side, so every real point has
    // frame points around it.
    double gx0 = minx - w / 2, gx1 = maxx + w / 2, gy0 = miny - h / 2, gy1 = maxy + h / 2;
    double W = gx1 - gx0, H = gy1 - gy0;
    // Four corners plus the third-points of each side: up the left side, across the top, down the
    // right and back along the bottom.
    double frame[12][2] = {{gx0, gy0}, {gx0, gy0 + H / 3},     {gx0, gy0 + 2 * H / 3},
                           {gx0, gy1}, {gx0 + W / 3, gy1},     {gx0 + 2 * W / 3, gy1},
                           {gx1, gy1}, {gx1, gy0 + 2 * H / 3}, {gx1, gy0 + H / 3},
                           {gx1, gy0}, {gx0 + 2 * W / 3, gy0}, {gx0 + W / 3, gy0}};
    for (auto& f : frame) pts.push_back(Cp_dbl2((int)pts.size(), f[0], f[1]));
    int n = (int)pts.size();
    // Box cells are a tenth of the smaller extent; points sort by row, then column, then index.
    double c = std::min(w, h) / 10;
    std::vector<int> box(o);
    for (int i = 0; i < o; i++) box[i] = i;
    auto cellOf = [&](int i) {
        return std::make_tuple(std::floor((pts[i].y - miny) / c), std::floor((pts[i].x - minx) / c), i);
    };
    std::sort(box.begin(), box.end(), [&](int a, int b) { return cellOf(a) < cellOf(b); });

    std::set<std::array<int, 3>> made;
    std::vector<Cp_dtri> list;
    for (int p : box) {
        int s1 = -1;
        double best = 0;
        for (int q = 0; q < n; q++) {
            if (q == p) continue;
            double d = std::hypot(pts[q].x - pts[p].x, pts[q].y - pts[p].y);
            // The strict < keeps the lowest index among equally near points; frame points can be
            // chosen too.
            if (s1 < 0 || d < best) best = d, s1 = q;
        }
        int s = s1;
        // guard bounds each fan to n steps.
        for (int guard = 0; guard < n; guard++) {
            int t = -1;
            double bestAngle = -1;
            for (int q = 0; q < n; q++) {
                // Only points strictly right of p->s can close a triangle on that side.
                if (q == p || q == s || cross(pts[p], pts[s], pts[q]) >= 0) continue;
                double ax = pts[s].x - pts[q].x, ay = pts[s].y - pts[q].y;
                double bx = pts[p].x - pts[q].x, by = pts[p].y - pts[q].y;
                // The angle at q between q->s and q->p, in [0, π] via atan2 of |cross| and dot.
                // The largest one gives the circle through p and s with no candidate inside on
                // that side; >= lets the later index win ties.
                double angle = std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by);
                if (angle >= bestAngle) bestAngle = angle, t = q;
            }
            // No point lies right of p->s; the frame keeps this from happening for real points.
            if (t < 0) break;
            std::array<int, 3> key = {p, s, t};
            std::sort(key.begin(), key.end());
            // Every triangle is recorded in made, so later walks skip it, but only triangles of
            // three real points are listed.
            if (made.insert(key).second && p < o && s < o && t < o) {
                Cp_dtri tri;
                tri.point[0] = p, tri.point[1] = s, tri.point[2] = t;
                list.push_back(tri);
            }
            // Back at the first neighbour, the fan around p is closed.
            if (t == s1) break;
            s = t;
        }
    }
    return list;
}

void expectDelaunay(const std::vector<Cp_dbl2>& nodes, const std::vector<Cp_dtri>& tris, bool exact) {
    std::set<std::array<int, 3>> seen;
    for (const Cp_dtri& t : tris) {
        const Cp_dbl2 &a = nodes[t.point[0]], &b = nodes[t.point[1]], &c = nodes[t.point[2]];
        // Results must be clockwise, matching the walk's right-turn order.
        ASSERT_LT(cross(a, b, c), 0) << "listed clockwise (walk centre, neighbour, next neighbour)";
        std::array<int, 3> key = {t.point[0], t.point[1], t.point[2]};
        std::sort(key.begin(), key.end());
        ASSERT_TRUE(seen.insert(key).second) << "triangle listed twice";
        // Fractional inputs get a tolerance relative to the terms' size.
        long double scale = exact ? 0 : 1e-9L * std::pow((long double)std::fabs(cross(a, b, c)) + 1, 2);
        for (const Cp_dbl2& d : nodes) ASSERT_LE(inCircle(a, b, c, d), scale) << "point inside a circumcircle";
    }
}

// Every lane between two inner stars borders two triangles: inner fans are closed.
void expectClosedInnerFans(const std::vector<Cp_dbl2>& nodes, const std::vector<Cp_dtri>& tris, double cx, double cy,
                           double radius) {
    // Counts each undirected edge once per triangle using it.
    std::map<std::pair<int, int>, int> edges;
    for (const Cp_dtri& t : tris)
        for (int k = 0; k < 3; k++) {
            int a = t.point[k], b = t.point[(k + 1) % 3];
            edges[{std::min(a, b), std::max(a, b)}]++;
        }
    // Only stars within radius of the centre count, keeping hull edges, which border one triangle,
    // out of the check.
    auto inner = [&](int i) { return std::hypot(nodes[i].x - cx, nodes[i].y - cy) < radius; };
    int checked = 0;
    for (const auto& e : edges) {
        EXPECT_LE(e.second, 2);
        if (inner(e.first.first) && inner(e.first.second)) {
            EXPECT_EQ(e.second, 2) << e.first.first << "-" << e.first.second;
            checked++;
        }
    }
    // Fails a run in which no edge was checked at all.
    EXPECT_GT(checked, 0);
}

} // namespace

TEST(Delaunay, SmallFixtures) {
    struct Case {
        const char* name;
        std::vector<std::array<double, 2>> xy;
        bool ok;
        int triangles;
        // Summed from the triangles, which must be clockwise: 4300 is 100*86/2.
        double area; // covered by the triangles
    };
    const Case cases[] = {
        {"equilateral triangle", {{0, 0}, {100, 0}, {50, 86}}, true, 1, 4300},
        {"square", {{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true, 2, 10000},
        {"flat triple", {{0, 0}, {100, 0}, {50, 1}}, true, 0, 0},
        {"horizontal line", {{0, 5}, {50, 5}, {100, 5}, {70, 5}}, true, 0, 0},
        {"diagonal line", {{0, 0}, {10, 10}, {20, 20}, {30, 30}}, true, 0, 0},
        {"duplicate of node 0 gets nothing", {{0, 0}, {100, 0}, {50, 86}, {0, 0}}, true, 1, 4300},
        {"two unique points", {{3, 3}, {7, 1}, {3, 3}}, false, 0, 0},
        {"empty", {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        std::vector<Cp_dbl2> nodes = nodesOf(c.xy);
        std::vector<Cp_dtri> tris;
        // Collinear input still succeeds with no triangles; fewer than three unique points fails.
        EXPECT_EQ(algorithmDTTriangulate(nodes, tris, false), c.ok) << c.name;
        ASSERT_EQ((int)tris.size(), c.triangles) << c.name;
        double area = 0;
        for (const Cp_dtri& t : tris) {
            for (int k = 0; k < 3; k++) {
                ASSERT_GE(t.GetPnt(k), 0) << c.name;
                // With one triangle only indices 0 to 2 may appear, so the duplicate of node 0 at
                // index 3 is never used.
                ASSERT_LT(t.GetPnt(k), c.triangles == 1 ? 3 : 4) << c.name;
            }
            // cross is negative for clockwise triangles, so subtracting it adds positive area.
            area -= (double)cross(nodes[t.point[0]], nodes[t.point[1]], nodes[t.point[2]]) / 2;
        }
        EXPECT_DOUBLE_EQ(area, c.area) << c.name;
    }
    // GetPnt returns -1 for any index outside 0 to 2.
    Cp_dtri t;
    EXPECT_EQ(t.GetPnt(3), -1);
    EXPECT_EQ(t.GetPnt(-1), -1);
}

TEST(Delaunay, RandomSetsKeepTheEmptyCircleAndClosedFans) {
    for (int seed : {1, 2, 3, 77, 4242}) {
        std::vector<Cp_dbl2> stars = starField(seed, 699);
        std::vector<Cp_dtri> tris = triangulate(stars);
        // 699 stars must give more than 1200 triangles.
        ASSERT_GT(tris.size(), 1200u) << seed;
        expectDelaunay(stars, tris, true);
        // Radius 600 stays well inside the disc of radius 900, away from the hull.
        expectClosedInnerFans(stars, tris, 1000, 1000, 600);

        std::vector<Cp_dbl2> points = cloud(seed, 400);
        tris = triangulate(points);
        expectDelaunay(points, tris, false);
        expectClosedInnerFans(points, tris, 32767 / 7.31 / 2, 32767 / 3.17 / 2, 1500);
    }
}

// Every square of a lattice has four points on one circle: the exact predicates
// must still give one consistent triangulation covering the lattice.
TEST(Delaunay, CocircularLattice) {
    std::vector<Cp_dbl2> nodes;
    for (int y = 0; y < 20; y++)
        for (int x = 0; x < 20; x++) nodes.push_back(Cp_dbl2((int)nodes.size(), 300 + x * 50, 400 + y * 50));
    // Index 400 repeats node 37 and must get no triangle.
    nodes.push_back(nodes[37]); // and a duplicate
    std::vector<Cp_dtri> tris = triangulate(nodes);
    // 19*19 squares of two triangles each: 722.
    ASSERT_EQ(tris.size(), 2u * 19 * 19);
    expectDelaunay(nodes, tris, true);
    double area = 0;
    for (const Cp_dtri& t : tris) {
        for (int k = 0; k < 3; k++) ASSERT_LT(t.point[k], 400) << "the duplicate gets nothing";
        area -= (double)cross(nodes[t.point[0]], nodes[t.point[1]], nodes[t.point[2]]) / 2;
    }
    // 19*19 squares of 50*50 cover 902500.
    EXPECT_DOUBLE_EQ(area, 19.0 * 19 * 50 * 50);
}

TEST(Delaunay, OrderFollowsTheStarWalk) {
    for (int seed : {5, 6, 7, 8}) {
        std::vector<Cp_dbl2> points = cloud(seed, 90);
        std::vector<Cp_dtri> got = triangulate(points);
        std::vector<Cp_dtri> want = referenceWalk(points);
        // Same triangles, in the same order and with the same vertex order.
        ASSERT_EQ(got.size(), want.size()) << seed;
        for (size_t k = 0; k < got.size(); k++)
            for (int j = 0; j < 3; j++) ASSERT_EQ(got[k].point[j], want[k].point[j]) << seed << " triangle " << k;
    }
}

TEST(Delaunay, SameInputSameTriangles) {
    std::vector<Cp_dbl2> stars = starField(9, 699);
    std::vector<Cp_dtri> a = triangulate(stars), b = triangulate(stars);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); k++)
        for (int j = 0; j < 3; j++) ASSERT_EQ(a[k].point[j], b[k].point[j]);
}

TEST(Delaunay, NodeParser) {
    struct Case {
        const char* name;
        std::string text;
        // A third value, absent from the text, reads as 0.
        std::vector<std::array<double, 3>> nodes;
    };
    const Case cases[] = {
        {"two fields", "10,20\n", {{10, 20, 0}}},
        {"blanks, tabs, third and fourth field", "  1.5 ,\t-2,3,4\n", {{1.5, -2, 3}}},
        {"CRLF and no final line feed", "1,2\r\n3,4", {{1, 2, 0}, {3, 4, 0}}},
        {"short and blank lines get no number", "5\n\n,\n6,7\n", {{6, 7, 0}}},
        {"empty fields between commas", "8,,9\n", {{8, 9, 0}}},
        {"text reads as 0", "a,b\n", {{0, 0, 0}}},
        {"no number is no node", "nan,1\ninf,2\n1e300,3\n4,5\n", {{4, 5, 0}}},
        {"over-long line skipped", std::string(260, ' ') + "1,2\n3,4\n", {{3, 4, 0}}},
    };
    for (const Case& c : cases) {
        std::vector<Cp_dbl3> got = algorithmDTParseNodes(c.text.data(), (int)c.text.size());
        ASSERT_EQ(got.size(), c.nodes.size()) << c.name;
        for (size_t k = 0; k < got.size(); k++) {
            // Ids are assigned in order of accepted lines, not of text lines.
            EXPECT_EQ(got[k].id, (int)k) << c.name;
            EXPECT_DOUBLE_EQ(got[k].x, c.nodes[k][0]) << c.name;
            EXPECT_DOUBLE_EQ(got[k].y, c.nodes[k][1]) << c.name;
            EXPECT_DOUBLE_EQ(got[k].z, c.nodes[k][2]) << c.name;
        }
    }
    std::string many;
    for (int i = 0; i < 750; i++) many += std::to_string(i) + "," + std::to_string(i * 7 % 13) + "\n";
    // 750 valid lines are cut to ALGORITHMDT_MAXNODES nodes.
    EXPECT_EQ((int)algorithmDTParseNodes(many.data(), (int)many.size()).size(), ALGORITHMDT_MAXNODES);
}

namespace {
// Shared by both run tests; each entry holds the triangle index and its three node indices.
std::vector<std::array<int, 4>> HOOKED;
void collect(int i, int p1, int p2, int p3) { HOOKED.push_back({i, p1, p2, p3}); }

// Formats triangles as the output file holds them: the three node indices only.
std::string linesOf(const std::vector<std::array<int, 4>>& tris) {
    std::string s;
    for (const auto& t : tris)
        s += std::to_string(t[1]) + "," + std::to_string(t[2]) + "," + std::to_string(t[3]) + "\n";
    return s;
}
} // namespace

TEST(Delaunay, FileRunWritesTrianglesAndFeedsTheHook) {
    TempWorkDir dir; // no data/tmp: the run creates it
    HOOK_algorithmDT_GetResult = collect;
    HOOKED.clear();
    TempWorkDir::writeFile("nodes.txt", "0,0\n100,0\n50,87\n0,0\n50,-87\n");
    testing::internal::CaptureStdout();
    EXPECT_TRUE(bLoadStart_TRI("nodes.txt", "data/tmp/DT.out.txt", 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\rReading Nodes....Done\n\rSorting 5 Points....Done.\n"
              "\rProcessing Point 1/16....\rProcessing Point 2/16....\rProcessing Point 3/16....\rProcessing Point "
              "4/16....Done.\n"
              "\rWriting 14 Triangles....Done.\n");
    ASSERT_EQ(HOOKED.size(), 2u);
    for (size_t k = 0; k < HOOKED.size(); k++) {
        EXPECT_EQ(HOOKED[k][0], (int)k);
        // Node 3, the repeated line, never appears in a triangle.
        for (int j = 1; j <= 3; j++) EXPECT_NE(HOOKED[k][j], 3) << "the repeated line gets nothing";
    }
    // The file lists the same triangles as the hook, in the same order.
    EXPECT_EQ(TempWorkDir::readFile("data/tmp/DT.out.txt"), linesOf(HOOKED));

    // A triangle file that cannot be written still gives every triangle.
    TempWorkDir::writeFile("blocker", "");
    HOOKED.clear();
    testing::internal::CaptureStdout();
    // blocker is a file, so nothing can be written below it; the run reports failure.
    EXPECT_FALSE(bLoadStart_TRI("nodes.txt", "blocker/DT.out.txt", 0));
    std::string out = testing::internal::GetCapturedStdout();
    // The hook still received both triangles.
    EXPECT_EQ(HOOKED.size(), 2u);
    EXPECT_NE(out.find("三角形ファイルの書き込みに失敗...."), std::string::npos);

    // One-field lines give no points.
    TempWorkDir::writeFile("single.txt", "1\n2\n3\n");
    HOOKED.clear();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(bLoadStart_TRI("single.txt", "data/tmp/DT.out.txt", 0));
    out = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(HOOKED.empty());
    // Lines with one field give no nodes, so the run ends early yet still returns true and leaves
    // an empty triangle file.
    EXPECT_NE(out.find("Less than 3 unique points! 0\n "), std::string::npos);
    EXPECT_EQ(TempWorkDir::readFile("data/tmp/DT.out.txt"), "");
    // Clears the hook so later tests do not append to HOOKED.
    HOOK_algorithmDT_GetResult = nullptr;
}

TEST(Delaunay, MemoryRunMirrorsBothFiles) {
    TempWorkDir dir;
    HOOK_algorithmDT_GetResult = collect;
    std::vector<Cp_dbl2> stars = starField(11, 300);
    HOOKED.clear();
    std::vector<Cp_dtri> tris;
    testing::internal::CaptureStdout();
    int count = algorithmDelaunaysTriangulation(stars, &tris);
    // The return value is the triangle count.
    ASSERT_EQ(count, (int)tris.size());
    ASSERT_EQ(HOOKED.size(), tris.size());
    std::vector<std::array<int, 4>> fromMemory = HOOKED;

    // The mirrored node file reproduces the same triangles through the file run.
    HOOKED.clear();
    // The no-argument call reruns from the node file written by the memory run and must give the
    // same hook calls.
    algorithmDelaunaysTriangulation();
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(HOOKED, fromMemory);
    EXPECT_EQ(TempWorkDir::readFile("data/tmp/DT.out.txt"), linesOf(fromMemory));
    std::string nodes = TempWorkDir::readFile("data/tmp/DT.in.txt");
    // The first line of the node file holds the first star's integer coordinates.
    EXPECT_EQ(nodes.substr(0, nodes.find('\n') + 1),
              std::to_string((int)stars[0].x) + "," + std::to_string((int)stars[0].y) + "\n");

    // Without a writable folder the result is unchanged.
    std::vector<Cp_dtri> again;
    std::filesystem::remove_all("data");
    // A file named data keeps the data/tmp folder from being created.
    TempWorkDir::writeFile("data", ""); // a file where the folder should be
    HOOKED.clear();
    testing::internal::CaptureStdout();
    // Count and hook calls match the earlier run even though no files could be written.
    EXPECT_EQ(algorithmDelaunaysTriangulation(stars, &again), count);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(HOOKED, fromMemory);
    HOOK_algorithmDT_GetResult = nullptr;
}
