// The triangulation's exchange files and entry points: the node file reader and
// writer, the triangle file writer with the result hook, and the two runs (from
// the node file, or from positions in memory with the files kept as a mirror).
#include "newgame/algorithms/delaunayfiles.h"

#include "newgame/algorithms/delaunay.h"

#include "engine/log.h"
#include "model/folders.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

AlgorithmDTResultHook HOOK_algorithmDT_GetResult = nullptr;

namespace {

const char* DT_NODEFILE = "data/tmp/DT.in.txt";
const char* DT_TRIFILE = "data/tmp/DT.out.txt";
const int DT_LINEMAX = 255;

bool parseLine(const char* line, Cp_dbl3& out) {
    double v[3] = {0, 0, 0};
    int fields = 0;
    const char* p = line;
    while (*p) {
        while (*p == ' ' || *p == '\t') p++;
        const char* end = p;
        while (*end && *end != ',') end++;
        if (end != p) { // empty fields between commas do not count
            if (fields < 3) {
                std::string field(p, end);
                v[fields] = strtod(field.c_str(), nullptr);
            }
            fields++;
        }
        p = (*end == ',') ? end + 1 : end;
    }
    if (fields < 2) return false;
    // A node file is outside input: a position that is no number, or one far
    // beyond any galaxy, would break the geometry.
    for (int k = 0; k < 2; k++)
        if (!std::isfinite(v[k]) || std::fabs(v[k]) > 1e9) return false;
    out.x = v[0];
    out.y = v[1];
    out.z = fields >= 3 ? v[2] : 0;
    return true;
}

std::vector<Cp_dbl2> readNodeFile(const char* szNodeFile) {
    std::vector<Cp_dbl2> nodes;
    FILE* f = szNodeFile ? fopen(szNodeFile, "rb") : nullptr;
    if (!f) return nodes;
    std::string text;
    char chunk[4096];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) text.append(chunk, got);
    fclose(f);
    std::vector<Cp_dbl3> read = algorithmDTParseNodes(text.data(), (int)text.size());
    for (const Cp_dbl3& p : read) nodes.push_back(Cp_dbl2(p.id, p.x, p.y));
    return nodes;
}

// Integral positions (the star map's) keep the node file's integer form.
void writeCoordinate(FILE* f, double v) {
    if (v == std::floor(v) && std::fabs(v) < 2e9)
        fprintf(f, "%d", (int)v);
    else
        fprintf(f, "%.17g", v);
}

} // namespace

// Lines end at a line feed; lines over 255 characters are skipped. Blanks and
// tabs before a field are ignored, fields are decimal numbers separated by
// commas; a line needs 2 fields (x, y), a third is z, more are ignored. Node
// numbers count the accepted lines from 0, at most ALGORITHMDT_MAXNODES of them.
std::vector<Cp_dbl3> algorithmDTParseNodes(const char* text, int length) {
    std::vector<Cp_dbl3> nodes;
    if (!text || length <= 0) return nodes;
    int start = 0;
    bool warned = false;
    while (start < length) {
        int end = start;
        while (end < length && text[end] != '\n') end++;
        int len = end - start;
        if (len <= DT_LINEMAX) {
            std::string line(text + start, (size_t)len);
            Cp_dbl3 p;
            if (parseLine(line.c_str(), p)) {
                if ((int)nodes.size() < ALGORITHMDT_MAXNODES) {
                    p.id = (int)nodes.size();
                    nodes.push_back(p);
                } else if (!warned) {
                    warned = true;
                    Log.e("algorithmDT: more than %d nodes, the rest are ignored\n", ALGORITHMDT_MAXNODES);
                }
            }
        }
        start = end + 1;
    }
    return nodes;
}

bool algorithmDTWriteNodeFile(const char* szNodeFile, const std::vector<Cp_dbl2>& nodes) {
    if (!szNodeFile) return false;
    // A fresh install without data/tmp still gets its mirror files.
    if (!folderMakeParents(szNodeFile)) Debug("algorithmDT: cannot create the folder of %s\n", szNodeFile);
    FILE* f = fopen(szNodeFile, "w");
    if (!f) {
        Debug("algorithmDT: cannot write %s\n", szNodeFile);
        return false;
    }
    for (const Cp_dbl2& p : nodes) {
        writeCoordinate(f, p.x);
        fputc(',', f);
        writeCoordinate(f, p.y);
        fputc('\n', f);
    }
    bool ok = !ferror(f);
    if (fclose(f) != 0) ok = false;
    if (!ok) Debug("algorithmDT: cannot write %s\n", szNodeFile);
    return ok;
}

bool bSaveTriFile_TRI(const char* szTriFile, const std::vector<Cp_dtri>& TriList) {
    FILE* f = nullptr;
    if (szTriFile) {
        if (!folderMakeParents(szTriFile)) Debug("algorithmDT: cannot create the folder of %s\n", szTriFile);
        f = fopen(szTriFile, "w");
    }
    for (int i = 0; i < (int)TriList.size(); i++) {
        const Cp_dtri& t = TriList[i];
        if (f) fprintf(f, "%d,%d,%d\n", t.point[0], t.point[1], t.point[2]);
        // The lanes come from here, not from the file: a read-only folder must
        // not leave the galaxy without lanes.
        if (HOOK_algorithmDT_GetResult) HOOK_algorithmDT_GetResult(i, t.point[0], t.point[1], t.point[2]);
    }
    if (!f) return false;
    bool ok = !ferror(f);
    if (fclose(f) != 0) ok = false;
    return ok;
}

static bool runTriangulation(const std::vector<Cp_dbl2>& nodes, const char* szTriFile, int iUseConvexHul,
                             std::vector<Cp_dtri>* result) {
    std::vector<Cp_dtri> tris;
    bStartTriangle_TRI(nodes, tris, iUseConvexHul);
    bool written = bSaveTriFile_TRI(szTriFile, tris);
    if (!written) {
        printf("三角形ファイルの書き込みに失敗....");
        fflush(stdout);
    }
    if (result) *result = tris;
    return written;
}

bool bLoadStart_TRI(const char* szNodeFile, const char* szTriFile, int iUseConvexHul) {
    printf("\rReading Nodes....");
    fflush(stdout);
    std::vector<Cp_dbl2> nodes = readNodeFile(szNodeFile);
    printf("Done\n");
    return runTriangulation(nodes, szTriFile, iUseConvexHul, nullptr);
}

void HOOK_algorithmDT_Start(const char* szNodeFile, const char* szTriFile, int iUseConvexHul) {
    bLoadStart_TRI(szNodeFile, szTriFile, iUseConvexHul);
}

void algorithmDelaunaysTriangulation() {
    Debug("D.Triangulation - Begin\n");
    HOOK_algorithmDT_Start(DT_NODEFILE, DT_TRIFILE, 0);
    Debug("D.Triangulation - End\n");
}

int algorithmDelaunaysTriangulation(const std::vector<Cp_dbl2>& nodes, std::vector<Cp_dtri>* result) {
    Debug("D.Triangulation - Begin\n");
    std::vector<Cp_dbl2> used(nodes.begin(), nodes.size() > (size_t)ALGORITHMDT_MAXNODES
                                                 ? nodes.begin() + ALGORITHMDT_MAXNODES
                                                 : nodes.end());
    if (used.size() < nodes.size())
        Log.e("algorithmDT: %d nodes, only the first %d are used\n", (int)nodes.size(), ALGORITHMDT_MAXNODES);
    algorithmDTWriteNodeFile(DT_NODEFILE, used);
    std::vector<Cp_dtri> tris;
    runTriangulation(used, DT_TRIFILE, 0, &tris);
    if (result) *result = tris;
    Debug("D.Triangulation - End\n");
    return (int)tris.size();
}
