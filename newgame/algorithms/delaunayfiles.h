// The triangulation's exchange files and entry points: the node and triangle
// files (kept as a mirror for inspection), the hook that hands each triangle
// to the star map, and the two runs.
#pragma once

#include "newgame/algorithms/delaunay.h"

#include <vector>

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

// Writes the triangle file and hands every triangle to the hook; false when the
// file could not be written (the hook is called all the same).
bool bSaveTriFile_TRI(const char* szTriFile, const std::vector<Cp_dtri>& TriList);

// Node file parser: one node per accepted line (see the .cpp for the rules).
std::vector<Cp_dbl3> algorithmDTParseNodes(const char* text, int length);

// Writes nodes as "x,y" lines; creates the folder when missing. True on success.
bool algorithmDTWriteNodeFile(const char* szNodeFile, const std::vector<Cp_dbl2>& nodes);
