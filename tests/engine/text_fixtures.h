// Test helper for the text engine: a data/fonts folder in the current
// (temporary) working directory with DejaVu faces and a fonts.ini.
#pragma once

#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace textfixture {

// Links the faces the build placed in the repository's data/fonts (from
// VELKARAN_FONT_DIR); fonts.ini names `face` at `size`. Fails, saying where
// the faces come from, when one cannot be linked: call it through ASSERT_TRUE.
inline ::testing::AssertionResult makeFontFolder(const char* face = "DejaVuSans", int size = 16) {
    const std::string placed = std::string(VELKARAN_SOURCE_DIR) + "/data/fonts/";
    mkdir("data", 0755);
    mkdir("data/fonts", 0755);
    for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif-Bold.ttf"}) {
        if (access((placed + f).c_str(), R_OK) != 0)
            return ::testing::AssertionFailure()
                   << "this test reads the DejaVu faces, and " << placed << f
                   << " is missing: install the Debian package fonts-dejavu-core, or name the folder that holds the "
                      "faces with cmake -DVELKARAN_FONT_DIR=<folder>, and build again (it places them there)";
        if (symlink((placed + f).c_str(), (std::string("data/fonts/") + f).c_str()) != 0)
            return ::testing::AssertionFailure() << "cannot link " << placed << f << " into data/fonts";
    }
    TempWorkDir::writeFile("data/fonts/fonts.ini",
                           std::string("[default]\nfont=") + face + "\nsize=" + std::to_string(size) + "\n");
    return ::testing::AssertionSuccess();
}

} // namespace textfixture
