// The start-up definitions: the model's content kinds, then what needs the
// image registry (resource colours) and the court's own tables; the reset
// of the program's run built on them.
#include "spine/gameinit.h"

#include "court/court.h"
#include "engine/easydraw.h"
#include "engine/image.h"
#include "engine/log.h"
#include "engine/namegen.h"
#include "model/content.h"
#include "model/globals.h"
#include "model/halloffame_records.h"
#include "model/reset.h"

void initGame() {
    initGameContent();
    resourceLoadColorTable("data/images/res/colorresource.png");
    initCourt();
}

void resetProgramRun() {
    initGameVersion();
    resetNewGameChoices();
    Settings = CSettings();
    HighScore.clear();
    HighScoreHeader = CHighScoreHeader();
    NameGenerator.clear(); // read again on first use, from the run's own data
    easydrawRetryFailed(); // no picture has failed yet in a fresh program
    initGame();
}

void resourceLoadColorTable(const char* filename) {
    int id = gGetImageIdFromFilename(filename);
    int n = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, id, 0, 0);
    if (n > 255) {
        n = 255;
        Log.fe("Resource color: color table out of range!\n");
    }
    // Row 0 is the picture's bottom row in the image registry.
    for (int i = 0; i < n; i++) {
        Resource[i].r = gGetImageVariable(GRAPHICS_IMAGE_R, id, i, 0);
        Resource[i].g = gGetImageVariable(GRAPHICS_IMAGE_G, id, i, 0);
        Resource[i].b = gGetImageVariable(GRAPHICS_IMAGE_B, id, i, 0);
    }
}
