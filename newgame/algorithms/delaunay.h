// Delaunay triangulation of the star positions, the lanes' source: the points
// and triangles, and the triangulation proper (its files and entry points are
// in newgame/algorithms/delaunayfiles.h).
#pragma once

#include <vector>

// Most nodes one run accepts: the galaxy's capacity. Bounds the work and keeps
// node numbers inside the planet table.
const int ALGORITHMDT_MAXNODES = 700;

// Number of frame points placed around the stars; triangles touching them are dropped.
const int ALGORITHMDT_FRAMEPOINTS = 12;

class Cp_dbl2 {
public:
    int id = 0;
    double x = -99999999.0;
    double y = -99999999.0;

    Cp_dbl2() = default;
    Cp_dbl2(int i, double px, double py) : id(i), x(px), y(py) {}
};

class Cp_dbl3 {
public:
    int id = 0;
    double x = -99999999.0;
    double y = -99999999.0;
    double z = -99999999.0; // read from the node file, never used
};

class Cp_dtri {
public:
    int id = 0;               // creation number
    int point[3] = {0, 0, 0}; // node numbers (or point indices inside a run)

    int GetPnt(int i) const { return (i >= 0 && i <= 2) ? point[i] : -1; }
};

// The triangulation proper, progress to standard output. TriList receives the kept
// triangles as node numbers (the position of each point in Pnt2List).
bool bStartTriangle_TRI(const std::vector<Cp_dbl2>& Pnt2List, std::vector<Cp_dtri>& TriList, int iUseConvexHul);

// The same triangulation without any progress text (benchmarks, repeated use).
bool algorithmDTTriangulate(const std::vector<Cp_dbl2>& points, std::vector<Cp_dtri>& result, bool progress);
