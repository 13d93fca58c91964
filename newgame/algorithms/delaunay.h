// Delaunay triangulation of the star positions, the lanes' source: the
// in-memory triangulation, its node and triangle exchange files (kept as a
// mirror for inspection) and the hook that hands each triangle to the star map.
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

// Receiver of every kept triangle (position in the list, three node numbers
// counted from 0); the star map installs its own. Called whether or not the
// triangle file could be written.
typedef void (*AlgorithmDTResultHook)(int i, int p1, int p2, int p3);
extern AlgorithmDTResultHook HOOK_algorithmDT_GetResult;

// File-driven run: "data/tmp/DT.in.txt" in, "data/tmp/DT.out.txt" out.
void algorithmDelaunaysTriangulation();

// In-memory run for the star map: node k is nodes[k] (at most ALGORITHMDT_MAXNODES
// are used). The nodes are mirrored to "data/tmp/DT.in.txt" and the triangles to
// "data/tmp/DT.out.txt"; a mirror that cannot be written changes nothing else.
// Returns the number of kept triangles; `result` (optional) receives them.
int algorithmDelaunaysTriangulation(const std::vector<Cp_dbl2>& nodes, std::vector<Cp_dtri>* result);

void HOOK_algorithmDT_Start(const char* szNodeFile, const char* szTriFile, int iUseConvexHul);

// Reads the node file, triangulates, writes the triangle file; true when it was written.
bool bLoadStart_TRI(const char* szNodeFile, const char* szTriFile, int iUseConvexHul);

// The triangulation proper, progress to standard output. TriList receives the kept
// triangles as node numbers (the position of each point in Pnt2List).
bool bStartTriangle_TRI(const std::vector<Cp_dbl2>& Pnt2List, std::vector<Cp_dtri>& TriList, int iUseConvexHul);

// Writes the triangle file and hands every triangle to the hook; false when the
// file could not be written (the hook is called all the same).
bool bSaveTriFile_TRI(const char* szTriFile, const std::vector<Cp_dtri>& TriList);

// Node file parser: one node per accepted line (see the .cpp for the rules).
std::vector<Cp_dbl3> algorithmDTParseNodes(const char* text, int length);

// Writes nodes as "x,y" lines; creates the folder when missing. True on success.
bool algorithmDTWriteNodeFile(const char* szNodeFile, const std::vector<Cp_dbl2>& nodes);

// The same triangulation without any progress text (benchmarks, repeated use).
bool algorithmDTTriangulate(const std::vector<Cp_dbl2>& points, std::vector<Cp_dtri>& result, bool progress);
