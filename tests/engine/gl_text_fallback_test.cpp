// Text stays readable when the configured face is missing or damaged: the
// default face, then the game's own face, then the system's DejaVu face.
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/text.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

const int W = 1024, H = 768;

// Lit pixels of "Velkaran" printed white on black at the top-left.
int litPixelsOfALine() {
    // The frame is begun and then painted black, so only the printed text can light a pixel.
    easydrawNewFrame();
    easydrawSetup2DMode();
    easydrawClearScreenAndDepthBuffer();
    gFillRect(0, 0, W, H, 0, 0, 0, 255);
    tSetColor(255, 255, 255);
    // Shadow off, so only the glyph pixels themselves are drawn.
    tSetShadowMode(0);
    tSetPosition(10, 10);
    tPrintRaw("Velkaran");
    // The open batch is drawn and finished before the read, or glReadPixels would miss the text.
    easydrawFlush();
    glFinish();
    std::vector<unsigned char> px((size_t)200 * 40 * 4);
    glReadBuffer(GL_BACK);
    // Rows land back to back in px, 200 pixels of 4 bytes each.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL rows count from the bottom, so rows H-50 to H-11 are window rows 49 down to 10 from the
    // top, the band where the line starts at y 10.
    glReadPixels(0, H - 50, 200, 40, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    int lit = 0;
    // A pixel counts as lit when its red byte is above 128; the loop steps by 4 bytes per pixel.
    for (size_t i = 0; i < px.size(); i += 4)
        if (px[i] > 128) lit++;
    return lit;
}

TEST(GlTextFallback, TextDrawsWithTheConfiguredFaceMissingOrDamaged) {
    // The system's face, the last one tried when the game's own face is absent too.
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    struct {
        const char* name;
        const char* face;      // what fonts.ini names
        bool hasFile;          // data/fonts/<face>.ttf exists ...
        std::string faceFile;  // ... with these bytes
        bool gameFace;         // data/fonts/DejaVuSans.ttf is there
        std::string usedInLog; // the face the log says it used
    } cases[] = {
        {"missing face", "NoSuchFace", false, "", true, "using 'DejaVuSans' instead"},
        {"empty face file", "Broken", true, "", true, "using 'DejaVuSans' instead"},
        {"damaged face file", "Broken", true, std::string("\0\1\0\0garbage", 11), true, "using 'DejaVuSans' instead"},
        {"game's face missing too", "NoSuchFace", false, "", false, "using '" + dejavu + "' instead"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempWorkDir dir;
        sys_DebugResetForTests();
        mkdir("data", 0755);
        mkdir("data/fonts", 0755);
        if (c.gameFace) {
            // The game's face is a link to the system file, so that face loads real font bytes.
            ASSERT_EQ(symlink(dejavu.c_str(), "data/fonts/DejaVuSans.ttf"), 0);
        }
        if (c.hasFile) TempWorkDir::writeFile(std::string("data/fonts/") + c.face + ".ttf", c.faceFile);
        // fonts.ini names the face under test at size 16.
        TempWorkDir::writeFile("data/fonts/fonts.ini", std::string("[default]\nfont=") + c.face + "\nsize=16\n");
        // A fresh config for each case, so the settings of the previous case do not carry over.
        Config = CConfig();
        Config.vsync = 0;
        easydrawSetBackend(nullptr);
        ASSERT_EQ(easydrawInit(W, H, 0, 0), 1);
        ttResetForTests();
        tInit();
        // More than 40 lit pixels means glyphs were really drawn with whichever face was chosen.
        EXPECT_GT(litPixelsOfALine(), 40);
        EXPECT_GE(fixture::countInFile("logs.txt", c.usedInLog), 1);
        // No case may end with text that stays blank.
        EXPECT_EQ(fixture::countInFile("logs.txt", "its text stays blank"), 0);
        // Text and drawing are shut down before the next case initialises them again in a new
        // folder.
        ttQuit();
        easydrawQuit();
    }
}

} // namespace
