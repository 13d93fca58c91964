// Test helper for the text engine: a data/fonts folder in the current
// (temporary) working directory with DejaVu faces and a fonts.ini.
#pragma once

#include "tests/support/testenv.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace textfixture {

// Links the named faces from the system's DejaVu package; fonts.ini names
// `face` at `size`. Returns false when a face cannot be linked.
inline bool makeFontFolder(const char* face = "DejaVuSans", int size = 16) {
    const char* dejavu = "/usr/share/fonts/truetype/dejavu/";
    mkdir("data", 0755);
    mkdir("data/fonts", 0755);
    for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"})
        if (symlink((std::string(dejavu) + f).c_str(), (std::string("data/fonts/") + f).c_str()) != 0) return false;
    TempWorkDir::writeFile("data/fonts/fonts.ini",
                           std::string("[default]\nfont=") + face + "\nsize=" + std::to_string(size) + "\n");
    return true;
}

} // namespace textfixture
