// Keeps the layer map of the source tree true: every quoted #include of the
// game's folders goes to its own layer or one below, headless turn logic and
// records include no drawing header, and only the engine's .cpp files include
// OpenGL. Layers, lowest first:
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

// The OpenGL and GLU headers, whichever way they are named.
bool isOpenGLHeader(const std::string& inc) {
    static const std::regex re(R"(^((GL|GLES\d*|EGL|KHR)/.*|(SDL2/)?SDL_opengl\w*\.h)$)");
    return std::regex_match(inc, re);
}

// Headers that draw or read the player's input devices: records and turn
// logic never need them.
bool isDrawingHeader(const std::string& inc) {
    static const std::regex re(R"(^(engine/(easydraw|text|image|cursor)\.h|engine/gui/.*)$)");
    return std::regex_match(inc, re) || isOpenGLHeader(inc);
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
    // OpenGL calls live in the engine's sources alone: an engine header that
    // included OpenGL would hand it to every layer above.
    if (from != OUTSIDE && isOpenGLHeader(inc) && (from != ENGINE || !endsWith(file, ".cpp")))
        return std::string(LAYER_NAMES[from]) + (from == ENGINE ? " header" : "") + " includes the OpenGL header " +
               inc + ": OpenGL calls live in the engine's .cpp files alone";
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

// A statement at the top level of a file (inside a namespace or an extern
// "C" block counts as the top level): its text up to the ';' that ends it or
// the '{' that opens its body or initialiser, and the line it starts on.
struct TopLevelStatement {
    std::string text;
    int line;
    char end; // ';' or '{'
};

std::vector<TopLevelStatement> topLevelStatements(const std::string& text) {
    const std::string code = codeOnly(text);
    static const std::regex opensScope(R"(^\s*(namespace\b[\w\s:]*|extern\s*"\s*")\s*$)");
    std::vector<TopLevelStatement> found;
    std::string stmt;
    int line = 1, stmtLine = 1;
    for (size_t i = 0; i < code.size(); i++) {
        const char c = code[i];
        if (c == ';' || c == '{') {
            const bool scope = c == '{' && std::regex_match(stmt, opensScope);
            if (!scope) found.push_back({stmt, stmtLine, c});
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

// A free function or variable named at the top level of a file: declared
// (a function ending in ';', an extern variable without initialiser) or
// defined.
struct TopLevelName {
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

// The free functions a file declares or defines at its top level.
std::vector<TopLevelName> topLevelFunctions(const std::string& text) {
    std::vector<TopLevelName> found;
    for (const TopLevelStatement& s : topLevelStatements(text)) {
        const std::string name = functionNamed(s.text);
        if (!name.empty()) found.push_back({name, s.line, s.end == '{'});
    }
    return found;
}

// The declarators of a statement split at its top-level commas (template
// arguments, calls and initialisers hold theirs).
std::vector<std::string> declarators(const std::string& stmt) {
    std::vector<std::string> parts(1);
    int depth = 0;
    bool initialiser = false; // past the '=' of this declarator: '<' is an operator there
    for (const char c : stmt) {
        if (c == '(' || c == '[' || c == '{' || (c == '<' && !initialiser)) depth++;
        if (c == ')' || c == ']' || c == '}' || (c == '>' && !initialiser)) depth--;
        if (c == '=' && depth == 0) initialiser = true;
        if (c == ',' && depth == 0) {
            parts.emplace_back();
            initialiser = false;
            continue;
        }
        parts.back() += c;
    }
    return parts;
}

// The variable one declarator names: the last name before its initialiser and
// array bounds, or the name of a pointer to function ("(*NAME)(...)"); ""
// for a member defined outside its class or anything else.
std::string declaratorName(const std::string& part) {
    static const std::regex pointerToFunction(R"(^[^=]*\(\s*\*\s*(\w+)\s*\)\s*\()");
    std::smatch m;
    if (std::regex_search(part, m, pointerToFunction)) return m[1].str();
    std::string decl = part.substr(0, part.find('='));
    if (decl.find('(') != std::string::npos) return ""; // a call or a constructor's arguments
    static const std::regex named(R"((^|[^:\w])(\w+)\s*(\[[^\]]*\]\s*)*$)");
    if (!std::regex_search(decl, m, named)) return "";
    const std::string name = m[2].str();
    return std::isdigit(static_cast<unsigned char>(name[0])) ? "" : name;
}

// The variables a file declares or defines at its top level: an extern one
// without initialiser is declared, any other defined.
std::vector<TopLevelName> topLevelVariables(const std::string& text) {
    static const std::regex notVariable(
        R"(^\s*((typedef|using|template|friend|static_assert|struct|class|enum|union|namespace)\b|extern\s*"))");
    static const std::regex externWord(R"(^\s*extern\b)");
    static const std::regex typed(R"(\w[\w:<>*&\s]*\s[*&\s]*\(?\s*\*?\s*\w)");
    std::vector<TopLevelName> found;
    for (const TopLevelStatement& s : topLevelStatements(text)) {
        if (s.text.find_first_not_of(" \t\n") == std::string::npos) continue;
        if (std::regex_search(s.text, notVariable) || !functionNamed(s.text).empty()) continue;
        const bool declaredOnly = s.end == ';' && std::regex_search(s.text, externWord);
        const std::vector<std::string> parts = declarators(s.text);
        for (size_t k = 0; k < parts.size(); k++) {
            // The first declarator stands after the type; a lone name is a
            // macro's statement, no variable.
            if (k == 0 && !std::regex_search(parts[0], typed)) continue;
            const std::string name = declaratorName(parts[k]);
            if (!name.empty())
                found.push_back({name, s.line, !(declaredOnly && parts[k].find('=') == std::string::npos)});
        }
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
        {"interface/report.cpp", "GL/gl.h", true},
        {"economy/finances_page.cpp", "GL/glu.h", true},
        {"frontend/options.cpp", "SDL2/SDL_opengl.h", true},
        {"spine/mainloop.cpp", "SDL_opengl.h", true},
        {"economy/endturn.cpp", "GL/gl.h", true},
        {"engine/easydraw.h", "GL/gl.h", true},
        {"engine/easydraw.cpp", "GL/gl.h", false},
        {"engine/easydraw.cpp", "SDL2/SDL_opengl.h", false},
        {"interface/report.cpp", "SDL2/SDL.h", false},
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
    const std::vector<TopLevelName> found = topLevelFunctions(text);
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

TEST(Headers, FindsTheVariablesAFileDeclaresAndDefines) {
    const std::string text = "extern int TABLE[3];\n"
                             "extern std::vector<CThing> Things;\n"
                             "extern void (*HOOK)();\n"
                             "int A = 0, B[2][3], C = 1 < 2;\n"
                             "std::map<int, int> Lookup;\n"
                             "const char* const NAMES[] = {\"a\", \"b\"};\n"
                             "CThing One{};\n"
                             "void (*OTHERHOOK)() = nullptr;\n"
                             "[[maybe_unused]] static const int ADDED = add([] { A = 1; });\n"
                             "extern const int LIMIT = 5;\n"
                             "int CThing::count = 0;\n"
                             "struct CThing;\nenum Kind { KIND_A, KIND_B };\nusing Alias = int;\n"
                             "int twice(int v);\n"
                             "MACRO_STATEMENT;\n"
                             "namespace {\nint hidden = 0;\n} // namespace\n";
    const struct {
        const char* name;
        int line;
        bool defined;
    } expected[] = {
        {"TABLE", 1, false}, {"Things", 2, false}, {"HOOK", 3, false},   {"A", 4, true},   {"B", 4, true},
        {"C", 4, true},      {"Lookup", 5, true},  {"NAMES", 6, true},   {"One", 7, true}, {"OTHERHOOK", 8, true},
        {"ADDED", 9, true},  {"LIMIT", 10, true},  {"hidden", 18, true},
    };
    const std::vector<TopLevelName> found = topLevelVariables(text);
    ASSERT_EQ(found.size(), std::size(expected));
    for (size_t k = 0; k < found.size(); k++) {
        EXPECT_EQ(found[k].name, expected[k].name) << k;
        EXPECT_EQ(found[k].line, expected[k].line) << expected[k].name;
        EXPECT_EQ(found[k].defined, expected[k].defined) << expected[k].name;
    }
}

// Every function and variable a game header X.h declares is defined in X.cpp
// beside it (or, for a function, in the header itself), so a reader finds a
// name in the header of its own file. A header with no X.cpp (the records of
// a subsystem, the page lists, the star map's pieces) declares only what is
// defined in its own layer.
TEST(Headers, EveryHeaderDeclaresWhatItsOwnFileDefines) {
    const fs::path root = VELKARAN_SOURCE_DIR;
    using Finder = std::vector<TopLevelName> (*)(const std::string&);
    const struct {
        const char* kind;
        Finder find;
    } kinds[] = {{"function", topLevelFunctions}, {"variable", topLevelVariables}};
    std::vector<std::string> headers, sources;
    for (const std::string& dir : gameDirs())
        for (const auto& entry : fs::recursive_directory_iterator(root / dir)) {
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            if (entry.path().extension() == ".h") headers.push_back(rel);
            if (entry.path().extension() == ".cpp") sources.push_back(rel);
        }
    int pairs = 0;
    for (const auto& kind : kinds) {
        std::map<std::string, std::vector<std::string>> definedIn; // name -> sources defining it
        for (const std::string& rel : sources)
            for (const TopLevelName& f : kind.find(readFile(root / rel)))
                if (f.defined) definedIn[f.name].push_back(rel);
        for (const std::string& rel : headers) {
            const std::string source = rel.substr(0, rel.size() - 2) + ".cpp";
            const bool ownSource = fs::is_regular_file(root / source);
            pairs += ownSource;
            const std::vector<TopLevelName> inHeader = kind.find(readFile(root / rel));
            for (const TopLevelName& f : inHeader) {
                if (f.defined) continue;
                bool inline_ = false;
                for (const TopLevelName& g : inHeader) inline_ = inline_ || (g.defined && g.name == f.name);
                const std::vector<std::string>& where = definedIn[f.name];
                if (inline_) continue;
                if (ownSource) {
                    if (std::find(where.begin(), where.end(), source) == where.end())
                        ADD_FAILURE() << rel << ":" << f.line << ": declares the " << kind.kind << " " << f.name
                                      << ", which " << source << " does not define"
                                      << (where.empty() ? "" : " (" + where[0] + " does)");
                    continue;
                }
                bool sameLayer = false;
                for (const std::string& w : where) sameLayer = sameLayer || layerOf(w) == layerOf(rel);
                if (!sameLayer)
                    ADD_FAILURE() << rel << ":" << f.line << ": declares the " << kind.kind << " " << f.name
                                  << ", which no file of its layer (" << LAYER_NAMES[layerOf(rel)] << ") defines"
                                  << (where.empty() ? "" : " (" + where[0] + " does)");
            }
        }
    }
    EXPECT_GT(pairs, 200); // the walk really found the game's headers, for both kinds
}

} // namespace
