#include "tests/support/testenv.h"

#include "engine/inikeys.h"
#include "engine/notice.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempWorkDir::TempWorkDir(bool linkData) {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) previous_ = cwd;
    char tmpl[] = "/tmp/velkaran-test-XXXXXX";
    // Without a folder of its own the test stays where it is: the destructor
    // must never remove a folder the test did not make.
    if (!mkdtemp(tmpl)) {
        perror("mkdtemp");
        return;
    }
    dir_ = tmpl;
    // A fresh folder is a fresh run: its warnings and notices start anew.
    iniKeyForgetWarnings();
    noticeClearAll();
    if (chdir(dir_.c_str()) != 0) {
        perror("chdir");
        return;
    }
    if (linkData) linkRepositoryData();
}

TempWorkDir::~TempWorkDir() {
    if (dir_.empty()) return;
    if (!previous_.empty() && chdir(previous_.c_str()) != 0) perror("chdir");
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

void TempWorkDir::writeFile(const std::string& name, const std::string& text) {
    std::ofstream f(name, std::ios::binary);
    f << text;
}

std::string TempWorkDir::readFile(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void TempWorkDir::linkRepositoryData(const std::set<std::string>& except) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directory("data", ec);
    for (const auto& e : fs::directory_iterator(std::string(VELKARAN_SOURCE_DIR) + "/data", ec)) {
        const std::string name = e.path().filename().string();
        if (name == "tmp" || name == "save" || except.count(name)) continue;
        fs::create_symlink(e.path(), fs::path("data") / name, ec);
    }
}
