#include "tests/support/testenv.h"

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
    char* d = mkdtemp(tmpl);
    dir_ = d ? d : "/tmp";
    if (linkData) {
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::string(VELKARAN_SOURCE_DIR) + "/data", dir_ + "/data", ec);
    }
    if (chdir(dir_.c_str()) != 0) perror("chdir");
}

TempWorkDir::~TempWorkDir() {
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
