// Test helpers: run a test inside a fresh temporary working directory, the
// way the game runs inside the folder holding data/ and config.ini.
#pragma once

#include <set>
#include <string>

class TempWorkDir {
public:
    // linkData: see linkRepositoryData.
    explicit TempWorkDir(bool linkData = false);
    ~TempWorkDir();
    const std::string& path() const { return dir_; }
    std::string file(const std::string& name) const { return dir_ + "/" + name; }
    static void writeFile(const std::string& name, const std::string& text);
    static std::string readFile(const std::string& name);
    // Makes data/ in the current folder a folder of links to the repository's
    // data, except its tmp and save folders (the star-map generator writes its
    // mirror there, the game its saves and autosaves, and nothing a test runs
    // may write into the repository) and the entries named in `except`, which
    // the caller writes itself.
    static void linkRepositoryData(const std::set<std::string>& except = {});

private:
    std::string dir_;
    std::string previous_;
};
