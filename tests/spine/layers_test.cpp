// Keeps the layer map of the source tree true: every quoted #include of the
// game's folders goes to its own layer or one below, and headless turn logic
// and records include no drawing header. Layers, lowest first:
//   engine   engine/
//   records  model/, and *_records / *_table files of the subsystems
//   logic    the rest of newgame/ economy/ empire/ military/ battle/ court/ ai/
//   kit      interface/, and *_draw files (pieces several screens draw)
//   screens  *_page / *_pages files, and frontend/
//   spine    spine/ (start-up, frame loop, page routers)
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

enum Layer { ENGINE, RECORDS, LOGIC, KIT, SCREENS, SPINE, OUTSIDE };
const char* const LAYER_NAMES[] = {"engine", "records", "turn logic", "interface kit", "screens", "spine", "outside"};

// The game's folders, one a line in gamedirs.txt at the root: CMake builds
// the game from the same list.
const std::vector<std::string>& gameDirs() {
    static const std::vector<std::string> dirs = [] {
        std::vector<std::string> read;
        std::ifstream in(fs::path(VELKARAN_SOURCE_DIR) / "gamedirs.txt");
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) read.push_back(line);
        return read;
    }();
    return dirs;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The layer of a path relative to the source root ("economy/finances.cpp").
Layer layerOf(const std::string& path) {
    const std::string dir = path.substr(0, path.find('/'));
    std::string stem = fs::path(path).stem().string();
    bool known = false;
    for (const std::string& d : gameDirs()) known = known || dir == d;
    if (!known || path.find('/') == std::string::npos) return OUTSIDE;
    if (dir == "engine") return ENGINE;
    if (dir == "spine") return SPINE;
    if (dir == "model" || endsWith(stem, "_records") || endsWith(stem, "_table")) return RECORDS;
    if (endsWith(stem, "_page") || endsWith(stem, "_pages") || dir == "frontend") return SCREENS;
    if (dir == "interface" || endsWith(stem, "_draw")) return KIT;
    return LOGIC;
}

// Headers that draw or read the player's input devices: records and turn
// logic never need them.
bool isDrawingHeader(const std::string& inc) {
    static const std::regex re(R"(^(engine/(easydraw|text|image|cursor)\.h|engine/gui/.*|GL/.*|SDL2/SDL_opengl\.h)$)");
    return std::regex_match(inc, re);
}

// The file an include names, relative to the source root, as the compiler
// finds it: a quoted include beside the including file first, then under the
// root (the build's one include folder); an angle include under the root
// only. An include the tree does not hold (a system header) stays as written.
std::string resolveInclude(const std::string& file, const std::string& inc, bool quoted) {
    const fs::path root = VELKARAN_SOURCE_DIR;
    std::vector<fs::path> candidates;
    if (quoted) candidates.push_back(fs::path(file).parent_path() / inc);
    candidates.push_back(inc);
    for (const fs::path& c : candidates)
        if (fs::is_regular_file(root / c)) return c.lexically_normal().generic_string();
    return inc;
}

// What is wrong with one include line of a file, "" when nothing; inc is
// the file the include resolves to.
std::string checkInclude(const std::string& file, const std::string& inc) {
    const Layer from = layerOf(file), to = layerOf(inc);
    if ((from == RECORDS || from == LOGIC) && isDrawingHeader(inc))
        return std::string(LAYER_NAMES[from]) + " includes the drawing header " + inc;
    if (to != OUTSIDE && from != OUTSIDE && to > from)
        return std::string(LAYER_NAMES[from]) + " includes " + LAYER_NAMES[to] + " " + inc;
    return "";
}

// The text of a source file with comments, string and character literals and
// preprocessor lines blanked out; line breaks stay, so lines keep their numbers.
std::string codeOnly(const std::string& text) {
    std::string out = text;
    size_t i = 0;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < out.size(); k++)
            if (out[k] != '\n') out[k] = ' ';
    };
    bool lineStart = true;
    while (i < text.size()) {
        const char c = text[i];
        if (lineStart && c == '#') { // a directive, with its continued lines
            size_t end = i;
            while (end < text.size() && (text[end] != '\n' || text[end - 1] == '\\')) end++;
            blank(i, end);
            i = end;
        } else if (text.compare(i, 2, "//") == 0) {
            const size_t end = text.find('\n', i);
            blank(i, end == std::string::npos ? text.size() : end);
            i = end == std::string::npos ? text.size() : end;
        } else if (text.compare(i, 2, "/*") == 0) {
            const size_t end = text.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? text.size() : end + 2;
            blank(i, stop);
            i = stop;
        } else if (c == '"' || c == '\'') {
            size_t end = i + 1;
            while (end < text.size() && text[end] != c) end += text[end] == '\\' ? 2 : 1;
            blank(i + 1, end);
            i = end + 1;
        } else {
            i++;
        }
        if (i < text.size() && i > 0) lineStart = text[i - 1] == '\n' || (lineStart && (c == ' ' || c == '\t'));
        if (i < text.size() && (text[i] == ' ' || text[i] == '\t') && lineStart) continue;
    }
    return out;
}

// A free function named at the top level of a file: declared (ends in ';')
// or defined (ends in a body).
struct TopLevelFunction {
    std::string name;
    int line;
    bool defined;
};

// The function a top-level statement declares or defines, "" when it is none
// (a variable, a type, an assertion, a member defined outside its class).
std::string functionNamed(const std::string& stmt) {
    static const std::regex notFunction(R"(^\s*(typedef|using|template|friend)\b)");
    if (std::regex_search(stmt, notFunction)) return "";
    const size_t paren = stmt.find('(');
    if (paren == std::string::npos || stmt.find('=') < paren) return "";
    size_t end = paren;
    while (end > 0 && std::isspace(static_cast<unsigned char>(stmt[end - 1]))) end--;
    size_t begin = end;
    while (begin > 0 && (std::isalnum(static_cast<unsigned char>(stmt[begin - 1])) || stmt[begin - 1] == '_')) begin--;
    const std::string name = stmt.substr(begin, end - begin);
    static const std::regex keyword(R"(^(static_assert|alignas|decltype|sizeof|void|int|char|bool|operator)$)");
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) || std::regex_match(name, keyword)) return "";
    if (begin >= 2 && stmt.compare(begin - 2, 2, "::") == 0) return ""; // a member
    // A return type stands before the name; a statement that is only a call
    // (a macro) names no function.
    if (stmt.substr(0, begin).find_first_not_of(" \t\n") == std::string::npos) return "";
    return name;
}

// The free functions a file declares or defines at its top level (inside a
// namespace or an extern "C" block counts as the top level).
std::vector<TopLevelFunction> topLevelFunctions(const std::string& text) {
    const std::string code = codeOnly(text);
    static const std::regex opensScope(R"(^\s*(namespace\b[\w\s:]*|extern\s*"\s*")\s*$)");
    std::vector<TopLevelFunction> found;
    std::string stmt;
    int line = 1, stmtLine = 1;
    for (size_t i = 0; i < code.size(); i++) {
        const char c = code[i];
        if (c == ';' || c == '{') {
            const bool scope = c == '{' && std::regex_match(stmt, opensScope);
            if (!scope) {
                const std::string name = functionNamed(stmt);
                if (!name.empty()) found.push_back({name, stmtLine, c == '{'});
            }
            if (c == '{' && !scope) { // skip the body
                int depth = 1;
                while (depth > 0 && ++i < code.size()) {
                    if (code[i] == '{') depth++;
                    if (code[i] == '}') depth--;
                    if (code[i] == '\n') line++;
                }
            }
            stmt.clear();
            continue;
        }
        if (c == '}') { // the end of a namespace
            stmt.clear();
            continue;
        }
        if (c == '\n') line++;
        if (stmt.find_first_not_of(" \t\n") == std::string::npos && !std::isspace(static_cast<unsigned char>(c)))
            stmtLine = line;
        stmt += c;
    }
    return found;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Layers, ClassifiesEveryKindOfFile) {
    const struct {
        const char* path;
        Layer layer;
    } cases[] = {
        {"engine/text.cpp", ENGINE},
        {"engine/gui/gui.h", ENGINE},
        {"model/planet.h", RECORDS},
        {"court/personnel_records.h", RECORDS},
        {"court/storyline_table.h", RECORDS},
        {"model/halloffame_records.cpp", RECORDS},
        {"model/report_records.h", RECORDS},
        {"economy/endturn.cpp", LOGIC},
        {"newgame/algorithms/delaunay.cpp", LOGIC},
        {"interface/topmenu.cpp", KIT},
        {"military/military_draw.h", KIT},
        {"economy/finances_page.cpp", SCREENS},
        {"battle/battle_pages.h", SCREENS},
        {"frontend/options.cpp", SCREENS},
        {"spine/mainloop.cpp", SPINE},
        {"tests/support/testenv.h", OUTSIDE},
    };
    for (const auto& c : cases) EXPECT_EQ(layerOf(c.path), c.layer) << c.path;
}

TEST(Layers, CatchesIncludesThatGoUp) {
    const struct {
        const char* file;
        const char* inc;
        bool wrong;
    } cases[] = {
        {"engine/text.cpp", "model/globals.h", true},
        {"economy/endturn.cpp", "spine/mainloop.h", true},
        {"economy/endturn.cpp", "frontend/frontend.h", true},
        {"model/savegame.cpp", "newgame/newgame.h", true},
        {"court/audienceevent_table.h", "court/audience.h", true},
        {"interface/report.cpp", "battle/battle_pages.h", true},
        {"economy/era.cpp", "engine/text.h", true},
        {"model/content.cpp", "engine/easydraw.h", true},
        {"economy/endturn.cpp", "court/personnel_records.h", false},
        {"interface/report.cpp", "battle/battle_entry_draw.h", false},
        {"economy/finances_page.cpp", "engine/text.h", false},
        {"spine/ingamepages.cpp", "military/fleet_pages.h", false},
        {"military/military_draw.cpp", "interface/page.h", false},
    };
    for (const auto& c : cases) EXPECT_EQ(!checkInclude(c.file, c.inc).empty(), c.wrong) << c.file << " -> " << c.inc;
}

TEST(Layers, ResolvesIncludesToTheFilesTheyName) {
    const struct {
        const char* file;
        const char* inc;
        bool quoted;
        const char* resolved;
    } cases[] = {
        {"engine/log.cpp", "../spine/mainloop.h", true, "spine/mainloop.h"},
        {"economy/population.cpp", "finances_page.h", true, "economy/finances_page.h"},
        {"economy/population.cpp", "economy/finances_page.h", true, "economy/finances_page.h"},
        {"engine/gui/gui.cpp", "../log.h", true, "engine/log.h"},
        {"economy/population.cpp", "finances_page.h", false, "finances_page.h"},
        {"economy/population.cpp", "GL/gl.h", false, "GL/gl.h"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveInclude(c.file, c.inc, c.quoted), c.resolved) << c.file << " -> " << c.inc;
    // Once resolved, both ways up are caught.
    EXPECT_FALSE(checkInclude("engine/log.cpp", resolveInclude("engine/log.cpp", "../spine/mainloop.h", true)).empty());
    EXPECT_FALSE(
        checkInclude("economy/population.cpp", resolveInclude("economy/population.cpp", "finances_page.h", true))
            .empty());
}

TEST(Layers, EveryIncludeOfTheGameKeepsTheMap) {
    const fs::path root = VELKARAN_SOURCE_DIR;
    const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    int files = 0;
    for (const std::string& dir : gameDirs()) {
        ASSERT_TRUE(fs::is_directory(root / dir)) << dir;
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            std::ifstream in(entry.path());
            std::string line;
            std::smatch m;
            for (int n = 1; std::getline(in, line); n++) {
                if (!std::regex_search(line, m, includeLine)) continue;
                const bool quoted = m[1].str() == "\"";
                const std::string inc = resolveInclude(rel, m[2].str(), quoted);
                std::string problem = checkInclude(rel, inc);
                // A quoted include is one of the game's own files: one that
                // resolves nowhere in the game's folders escapes the map.
                if (problem.empty() && quoted && layerOf(inc) == OUTSIDE)
                    problem = "includes " + m[2].str() + ", which is no file of the game's folders";
                EXPECT_TRUE(problem.empty()) << rel << ":" << n << ": " << problem;
            }
            files++;
        }
    }
    EXPECT_GT(files, 100); // the walk really found the game's sources
}

} // namespace

namespace {

TEST(Headers, FindsTheFunctionsAFileDeclaresAndDefines) {
    const std::string text = "// void commented(int);\n"
                             "#define MACRO(x) void x(int);\n"
                             "struct CThing {\n    void clear();\n};\n"
                             "extern int TABLE[3];\n"
                             "static_assert(sizeof(CThing) == 1, \"size\");\n"
                             "const char* name(int id, const char* fallback = \"(none)\");\n"
                             "inline int twice(int v) { return v * 2; }\n"
                             "void CThing::clear() {}\n"
                             "namespace {\nvoid helper() {}\n} // namespace\n"
                             "int sum(int a,\n        int b);\n";
    const std::vector<TopLevelFunction> found = topLevelFunctions(text);
    ASSERT_EQ(found.size(), 4u);
    EXPECT_EQ(found[0].name, "name");
    EXPECT_EQ(found[0].line, 8);
    EXPECT_FALSE(found[0].defined);
    EXPECT_EQ(found[1].name, "twice");
    EXPECT_TRUE(found[1].defined);
    EXPECT_EQ(found[2].name, "helper");
    EXPECT_TRUE(found[2].defined);
    EXPECT_EQ(found[3].name, "sum");
    EXPECT_EQ(found[3].line, 14);
}

// Every function a game header X.h declares is defined in X.cpp beside it
// (or in the header itself), so a reader finds a function in the header of
// its own file. A header with no X.cpp (the page lists of a subsystem, the
// star map's pieces) declares only functions defined in its own layer.
TEST(Headers, EveryHeaderDeclaresWhatItsOwnFileDefines) {
    const fs::path root = VELKARAN_SOURCE_DIR;
    std::vector<std::string> headers;
    std::map<std::string, std::vector<std::string>> definedIn; // function -> sources defining it
    for (const std::string& dir : gameDirs()) {
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            if (entry.path().extension() == ".h") headers.push_back(rel);
            if (entry.path().extension() != ".cpp") continue;
            for (const TopLevelFunction& f : topLevelFunctions(readFile(entry.path())))
                if (f.defined) definedIn[f.name].push_back(rel);
        }
    }
    int pairs = 0;
    for (const std::string& rel : headers) {
        const std::string source = rel.substr(0, rel.size() - 2) + ".cpp";
        const bool ownSource = fs::is_regular_file(root / source);
        pairs += ownSource;
        const std::vector<TopLevelFunction> inHeader = topLevelFunctions(readFile(root / rel));
        for (const TopLevelFunction& f : inHeader) {
            if (f.defined) continue;
            bool inline_ = false;
            for (const TopLevelFunction& g : inHeader) inline_ = inline_ || (g.defined && g.name == f.name);
            const std::vector<std::string>& where = definedIn[f.name];
            if (inline_) continue;
            if (ownSource) {
                if (std::find(where.begin(), where.end(), source) == where.end())
                    ADD_FAILURE() << rel << ":" << f.line << ": declares " << f.name << ", which " << source
                                  << " does not define";
                continue;
            }
            bool sameLayer = false;
            for (const std::string& w : where) sameLayer = sameLayer || layerOf(w) == layerOf(rel);
            if (!sameLayer)
                ADD_FAILURE() << rel << ":" << f.line << ": declares " << f.name << ", which no file of its layer ("
                              << LAYER_NAMES[layerOf(rel)] << ") defines";
        }
    }
    EXPECT_GT(pairs, 100); // the walk really found the game's headers
}

} // namespace
