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

#include <filesystem>
#include <fstream>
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
