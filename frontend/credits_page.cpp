// The credits: who made the game and what it is built with, read from the
// data files once per run and printed in the Credits window.
#include "engine/ini.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "interface/page.h"
#include "model/globals.h"
#include "model/textcopy.h"

#include <cstdio>

namespace {
// The maker as the title screens name it.
const char* const DESIGNER_LINE = "Orbemund";

struct CCreditsText {
    int read = 0;
    char artists[3][256];
    char musicians[256];
    char special[4][1024];
    char voiceover[4][1024];
};
CCreditsText g_credits;

void readCredits() {
    CCreditsText& c = g_credits;
    c.read = 1;
    const char* bg = "data/images/background/backgroundset.ini";
    const char* keys[3] = {"artists", "artists2", "artists3"};
    for (int i = 0; i < 3; i++)
        modelCopyText(c.artists[i], sizeof(c.artists[i]), iniGetString(bg, "credits", keys[i], ""));
    modelCopyText(c.musicians, sizeof(c.musicians),
                  iniGetString("data/music/musicset.ini", "credits", "musicians", ""));
    for (int i = 0; i < 4; i++) {
        char key[16];
        snprintf(key, sizeof(key), "special%d", i + 1);
        modelCopyText(c.special[i], sizeof(c.special[i]), iniGetString("data/credits.ini", "credits", key, ""));
        snprintf(key, sizeof(key), "voiceover%d", i + 1);
        modelCopyText(c.voiceover[i], sizeof(c.voiceover[i]), iniGetString("data/credits.ini", "credits", key, ""));
    }
}

void headingLine(const char* s) {
    tSetColor("green");
    tPrint("%s", s);
}

// One credit line; long ones wrap within the window. An empty key prints
// nothing: blank rows would push the last group out of the window.
void nameLine(const char* s) {
    if (!s[0]) return;
    tSetColor("Yellow");
    tSetFontSize(14);
    tPrint(" ");
    interfacePrintAutoNewline(s, 560, 0);
    tSetFontSize(16);
}
} // namespace

void internal_runCreditsText() {
    if (!g_credits.read) readCredits();
    const CCreditsText& c = g_credits;
    tSetFontSize(16);
    headingLine("Design:\n");
    nameLine(DESIGNER_LINE);
    tNewline();
    headingLine("Programming:\n");
    nameLine(DESIGNER_LINE);
    tNewline();

    headingLine("Graphics:\n");
    for (const char* a : c.artists) nameLine(a);
    tNewline();

    headingLine("Music:\n");
    nameLine(c.musicians);
    tNewline();

    headingLine("Voice over:\n");
    for (const char* v : c.voiceover) nameLine(v);
    tNewline();

    headingLine("Other:\n");
    for (const char* s : c.special) nameLine(s);
    tNewline();

    if (Game.version_major <= 0) {
        tSetColor(200, 200, 200);
        tPrint("Some credits might be missing in TechDemo/Prototype! \nThese will be fixed in further versions.\n");
    }
    tSetColor(255, 255, 255);
}
