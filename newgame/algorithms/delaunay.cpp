// The triangulation proper: duplicate removal, the twelve frame points, the box
// order of the stars and the per-star walk that decides which triangles are made
// and in what order. The geometry is an incremental Delaunay mesh with
// extended-precision predicates (exact for the star map's integer positions);
// the walk then goes round each star in box order, clockwise from its nearest
// neighbour, creating every triangle the first time a walk meets it.
#include "newgame/algorithms/delaunay.h"

#include "engine/log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

typedef long double ld;

struct Pt {
    double x, y;
};

struct MeshTri {
    int v[3];  // counter-clockwise with the y axis up
    int nb[3]; // nb[k]: the triangle across the edge opposite v[k], -1 none
    bool alive;
    bool made; // created by a walk
};

ld orient(const Pt& a, const Pt& b, const Pt& c) {
    return ((ld)b.x - (ld)a.x) * ((ld)c.y - (ld)a.y) - ((ld)b.y - (ld)a.y) * ((ld)c.x - (ld)a.x);
}

// > 0 when d lies strictly inside the circle through the counter-clockwise a, b, c.
ld inCircle(const Pt& a, const Pt& b, const Pt& c, const Pt& d) {
    ld adx = (ld)a.x - d.x, ady = (ld)a.y - d.y;
    ld bdx = (ld)b.x - d.x, bdy = (ld)b.y - d.y;
    ld cdx = (ld)c.x - d.x, cdy = (ld)c.y - d.y;
    ld alift = adx * adx + ady * ady;
    ld blift = bdx * bdx + bdy * bdy;
    ld clift = cdx * cdx + cdy * cdy;
    return alift * (bdx * cdy - cdx * bdy) + blift * (cdx * ady - adx * cdy) + clift * (adx * bdy - bdx * ady);
}

// Bowyer-Watson insertion into a mesh that starts as one huge triangle.
class CDTMesh {
public:
    std::vector<Pt> pts;
    std::vector<MeshTri> tris;
    int last = 0;

    void start(const std::vector<Pt>& points, int super0) {
        pts = points;
        tris.clear();
        tris.reserve(points.size() * 8);
        MeshTri t = {{super0, super0 + 1, super0 + 2}, {-1, -1, -1}, true, false};
        tris.push_back(t);
        last = 0;
        stamp_.assign(tris.capacity(), 0);
        stampNow_ = 0;
        startAt_.assign(pts.size(), -1);
        endAt_.assign(pts.size(), -1);
    }

    bool insert(int p) {
        int t0 = locate(p);
        if (t0 < 0) return false;
        stampNow_++;
        cavity_.clear();
        addToCavity(t0);
        for (size_t k = 0; k < cavity_.size(); k++) {
            const MeshTri& t = tris[cavity_[k]];
            for (int e = 0; e < 3; e++) {
                int n = t.nb[e];
                if (n < 0 || inCavity(n)) continue;
                const MeshTri& o = tris[n];
                if (inCircle(pts[o.v[0]], pts[o.v[1]], pts[o.v[2]], pts[p]) > 0) addToCavity(n);
            }
        }
        // Rounding can leave a boundary edge that the new point does not see;
        // taking the triangle beyond it into the cavity keeps the mesh valid.
        for (int guard = 0;; guard++) {
            boundary_.clear();
            bool isBlocked = false;
            int blocked = -1;
            for (int c : cavity_) {
                const MeshTri& t = tris[c];
                for (int e = 0; e < 3; e++) {
                    int n = t.nb[e];
                    if (n >= 0 && inCavity(n)) continue;
                    int a = t.v[(e + 1) % 3], b = t.v[(e + 2) % 3];
                    if (orient(pts[a], pts[b], pts[p]) <= 0) {
                        isBlocked = true;
                        blocked = n;
                        break;
                    }
                    boundary_.push_back({a, b, n});
                }
                if (isBlocked) break;
            }
            if (!isBlocked) break;
            if (blocked < 0 || guard > 64) return false;
            addToCavity(blocked);
        }
        for (int c : cavity_) tris[c].alive = false;
        int first = (int)tris.size();
        for (const Edge& e : boundary_) {
            int id = (int)tris.size();
            MeshTri t = {{e.a, e.b, p}, {-1, -1, e.out}, true, false};
            tris.push_back(t);
            startAt_[e.a] = id;
            endAt_[e.b] = id;
            if (e.out >= 0) {
                MeshTri& o = tris[e.out];
                for (int k = 0; k < 3; k++)
                    if (o.v[k] != e.a && o.v[k] != e.b) o.nb[k] = id;
            }
        }
        for (int id = first; id < (int)tris.size(); id++) {
            MeshTri& t = tris[id];
            t.nb[0] = startAt_[t.v[1]]; // edge b-p
            t.nb[1] = endAt_[t.v[0]];   // edge p-a
        }
        if (stamp_.size() < tris.size()) stamp_.resize(tris.capacity(), 0);
        last = first;
        return true;
    }

private:
    struct Edge {
        int a, b, out;
    };
    std::vector<int> cavity_;
    std::vector<Edge> boundary_;
    std::vector<unsigned> stamp_;
    unsigned stampNow_ = 0;
    std::vector<int> startAt_, endAt_;

    bool inCavity(int t) const { return stamp_[t] == stampNow_; }
    void addToCavity(int t) {
        stamp_[t] = stampNow_;
        cavity_.push_back(t);
    }

    bool contains(int t, int p) const {
        const MeshTri& m = tris[t];
        for (int e = 0; e < 3; e++)
            if (orient(pts[m.v[(e + 1) % 3]], pts[m.v[(e + 2) % 3]], pts[p]) < 0) return false;
        return true;
    }

    int locate(int p) {
        int t = (last >= 0 && last < (int)tris.size() && tris[last].alive) ? last : -1;
        if (t < 0)
            for (int k = (int)tris.size() - 1; k >= 0 && t < 0; k--)
                if (tris[k].alive) t = k;
        int limit = 4 * (int)tris.size() + 16;
        for (int steps = 0; t >= 0 && steps < limit; steps++) {
            const MeshTri& m = tris[t];
            int next = -2;
            for (int k = 0; k < 3; k++) {
                int e = (k + steps) % 3; // varying the first edge avoids cycling
                if (orient(pts[m.v[(e + 1) % 3]], pts[m.v[(e + 2) % 3]], pts[p]) < 0) {
                    next = m.nb[e];
                    break;
                }
            }
            if (next == -2) return t;
            t = next;
        }
        for (int k = 0; k < (int)tris.size(); k++)
            if (tris[k].alive && contains(k, p)) return k;
        return -1;
    }
};

bool usablePoint(const Cp_dbl2& p) {
    // A position that is no number, or one far beyond any galaxy, would break
    // the predicates; such a point takes no part.
    const double LIMIT = 1e9;
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= LIMIT && std::fabs(p.y) <= LIMIT;
}

void say(bool progress, const char* text) {
    if (progress) fputs(text, stdout);
}

} // namespace

bool algorithmDTTriangulate(const std::vector<Cp_dbl2>& points, std::vector<Cp_dtri>& result, bool progress) {
    result.clear();
    int N = (int)points.size();
    if (N > ALGORITHMDT_MAXNODES) {
        Log.e("algorithmDT: %d points, only the first %d are used\n", N, ALGORITHMDT_MAXNODES);
        N = ALGORITHMDT_MAXNODES;
    }
    if (progress) {
        printf("\rSorting %d Points....", N);
        fflush(stdout);
    }

    // Duplicate removal keeps the first of equal positions; a sort finds them
    // without comparing every pair.
    std::vector<int> order;
    order.reserve(N);
    for (int i = 0; i < N; i++)
        if (usablePoint(points[i])) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (points[a].x != points[b].x) return points[a].x < points[b].x;
        if (points[a].y != points[b].y) return points[a].y < points[b].y;
        return a < b;
    });
    std::vector<char> keep(N, 0);
    for (size_t k = 0; k < order.size(); k++) {
        int i = order[k];
        keep[i] = (k == 0 || points[order[k - 1]].x != points[i].x || points[order[k - 1]].y != points[i].y) ? 1 : 0;
    }
    std::vector<int> index; // position after removal -> node number
    std::vector<Pt> pts;
    for (int i = 0; i < N; i++)
        if (keep[i]) {
            index.push_back(i);
            pts.push_back({points[i].x, points[i].y});
        }
    say(progress, "Done.\n");

    int o = (int)pts.size();
    if (o < 3) {
        if (progress) printf("Less than 3 unique points! %d\n ", o);
        return false;
    }
    int n = o + ALGORITHMDT_FRAMEPOINTS;

    double minx = pts[0].x, maxx = pts[0].x, miny = pts[0].y, maxy = pts[0].y;
    for (const Pt& p : pts) {
        minx = std::min(minx, p.x);
        maxx = std::max(maxx, p.x);
        miny = std::min(miny, p.y);
        maxy = std::max(maxy, p.y);
    }
    double w = maxx - minx, h = maxy - miny;
    // Stars on one horizontal or vertical line span no triangle at all (and
    // leave the box order without a cell size).
    if (w <= 0 || h <= 0) {
        say(progress, "\rWriting 0 Triangles....Done.\n");
        return true;
    }

    double gminx = minx - w / 2, gmaxx = maxx + w / 2, gminy = miny - h / 2, gmaxy = maxy + h / 2;
    double W = gmaxx - gminx, H = gmaxy - gminy;
    const Pt frame[ALGORITHMDT_FRAMEPOINTS] = {
        {gminx, gminy}, {gminx, gminy + H / 3},     {gminx, gminy + 2 * H / 3},
        {gminx, gmaxy}, {gminx + W / 3, gmaxy},     {gminx + 2 * W / 3, gmaxy},
        {gmaxx, gmaxy}, {gmaxx, gminy + 2 * H / 3}, {gmaxx, gminy + H / 3},
        {gmaxx, gminy}, {gminx + 2 * W / 3, gminy}, {gminx + W / 3, gminy},
    };
    for (const Pt& f : frame) pts.push_back(f);

    // Box order of the stars: rows upward, columns rightward, point order within a cell.
    double cell = std::min(w, h) / 10;
    std::vector<long long> row(o), col(o);
    for (int i = 0; i < o; i++) {
        row[i] = (long long)std::floor((pts[i].y - miny) / cell);
        col[i] = (long long)std::floor((pts[i].x - minx) / cell);
    }
    std::vector<int> box(o);
    for (int i = 0; i < o; i++) box[i] = i;
    std::sort(box.begin(), box.end(), [&](int a, int b) {
        if (row[a] != row[b]) return row[a] < row[b];
        if (col[a] != col[b]) return col[a] < col[b];
        return a < b;
    });

    // The mesh works around an integer centre so integer positions stay exact.
    double cx = std::floor((gminx + gmaxx) / 2), cy = std::floor((gminy + gmaxy) / 2);
    double big = std::max(W, H) * 1e4;
    std::vector<Pt> local(n + 3);
    for (int i = 0; i < n; i++) local[i] = {pts[i].x - cx, pts[i].y - cy};
    local[n] = {-2 * big, -big};
    local[n + 1] = {2 * big, -big};
    local[n + 2] = {0, 2 * big};
    CDTMesh mesh;
    mesh.start(local, n);
    for (int i = o; i < n; i++) mesh.insert(i);
    for (int i : box) mesh.insert(i);

    std::vector<int> vtxTri(n + 3, -1);
    for (int t = 0; t < (int)mesh.tris.size(); t++) {
        if (!mesh.tris[t].alive) continue;
        for (int v : mesh.tris[t].v) vtxTri[v] = t;
    }
    auto at = [&](int t, int p) {
        const MeshTri& m = mesh.tris[t];
        return m.v[0] == p ? 0 : (m.v[1] == p ? 1 : 2);
    };

    std::vector<Cp_dtri> made;
    int fanLimit = (int)mesh.tris.size();
    for (int k = 0; k < o; k++) {
        int p = box[k];
        if (progress) printf("\rProcessing Point %d/%d....", k + 1, n);
        int t0 = vtxTri[p];
        if (t0 < 0) continue;
        // Clockwise round p: triangle (p, a, b) counter-clockwise lies right of
        // p->b, and the next one shares the edge p-a.
        int startTri = -1;
        double best = 0;
        int bestId = -1;
        int t = t0;
        for (int steps = 0; steps < fanLimit; steps++) {
            const MeshTri& m = mesh.tris[t];
            int i = at(t, p);
            int s = m.v[(i + 2) % 3];
            if (s < n) {
                double dx = pts[s].x - pts[p].x, dy = pts[s].y - pts[p].y;
                double d = dx * dx + dy * dy;
                if (bestId < 0 || d < best || (d == best && s < bestId)) {
                    best = d;
                    bestId = s;
                    startTri = t;
                }
            }
            t = m.nb[(i + 2) % 3];
            if (t < 0 || t == t0) break;
        }
        if (startTri < 0) continue;
        t = startTri;
        for (int steps = 0; steps < fanLimit; steps++) {
            MeshTri& m = mesh.tris[t];
            int i = at(t, p);
            int s = m.v[(i + 2) % 3], u = m.v[(i + 1) % 3];
            if (!m.made && s < n && u < n) {
                m.made = true;
                Cp_dtri tri;
                tri.id = (int)made.size();
                tri.point[0] = p;
                tri.point[1] = s;
                tri.point[2] = u;
                made.push_back(tri);
            }
            t = m.nb[(i + 2) % 3];
            if (t < 0 || t == startTri) break;
        }
    }
    say(progress, "Done.\n");

    if (progress) printf("\rWriting %d Triangles....", (int)made.size());
    for (const Cp_dtri& tri : made) {
        if (tri.point[0] >= o || tri.point[1] >= o || tri.point[2] >= o) continue; // touches the frame
        Cp_dtri kept = tri;
        for (int j = 0; j < 3; j++) kept.point[j] = index[tri.point[j]];
        result.push_back(kept);
    }
    say(progress, "Done.\n");
    if (progress) fflush(stdout);
    return true;
}

bool bStartTriangle_TRI(const std::vector<Cp_dbl2>& Pnt2List, std::vector<Cp_dtri>& TriList, int iUseConvexHul) {
    (void)iUseConvexHul; // selects nothing in this game
    return algorithmDTTriangulate(Pnt2List, TriList, true);
}
