// Test helpers: run a test inside a fresh temporary working directory, the
// way the game runs inside the folder holding data/ and config.ini.
#pragma once

#include <string>

class TempWorkDir {
public:
    // linkData: make data/ a link to the repository's data folder.
    explicit TempWorkDir(bool linkData = false);
    ~TempWorkDir();
    const std::string& path() const { return dir_; }
    std::string file(const std::string& name) const { return dir_ + "/" + name; }
    static void writeFile(const std::string& name, const std::string& text);
    static std::string readFile(const std::string& name);

private:
    std::string dir_;
    std::string previous_;
};
