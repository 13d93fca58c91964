// Official boxes: the portrait composed from layered pictures, the office bar
// with the office title, the statistics area, and the full box the report
// page shows.
#pragma once

// One colour of a portrait colour table.
class CPortraitColor {
public:
    int r = 0, g = 0, b = 0;
};

const int PORTRAIT_COLORS_MAX = 63;   // a colour table holds at most this many entries
const int PORTRAIT_VARIANTS_MAX = 32; // layer variants per kind a portrait.ini may name

// The layer counts and colour tables of one sex (0 male, 1 female); never saved.
class CPortraitLook {
public:
    CPortraitColor colorskin[64];
    CPortraitColor colorhair[64];
    CPortraitColor coloreyes[64];
    CPortraitColor coloruniform[64];
    int colorskinnum, colorhairnum, coloreyesnum, coloruniformnum;
    int neck, face, ears, hair, hairhat, eyes, eyebrows, nose, mouth, beard, uniform, extras;

    CPortraitLook() { clear(); }
    void clear();
};

extern CPortraitLook PortraitLook[2];

// Loads both portrait sets once per run (later calls return at once).
void initPersonnel();
// Forgets the loaded sets so the next initPersonnel reads the files again (tests).
void personnelPortraitResetForTests();
// Reads the top pixel row of a colour-table picture into `out` (at most 63
// colours; a wider picture is cut with a fatal-error line). Returns the count
// and the picture's id in *imageid.
int personnelLoadColorTable(const char* filename, CPortraitColor* out, const char* toowideline, int* imageid);

// One layer of a composed portrait: a picture and the drawing colour it is
// drawn with (at 96 x 96).
class CPortraitLayer {
public:
    int image; // image id, 0 none
    int r, g, b, a;
};
const int PORTRAIT_LAYERS_MAX = 16;
class CPortraitComposition {
public:
    CPortraitLayer layer[PORTRAIT_LAYERS_MAX];
    int count = 0;
    void clear() { count = 0; }
};

// The layers of official `officialid`'s portrait in drawing order, faded by
// `alpha`. Draws exactly one value of the game's generator and reseeds it
// with that value, as drawing does. An id outside the list gives no layers
// (still drawing its one value).
void personnelComposePortrait(int officialid, int alpha, CPortraitComposition& out);
// 1 when official `id` is a courtier seated at the head of a department.
int personnelIsImportantCourtier(int id);

void personnelDrawPortrait(int officialid, int x, int y);
// The older signature kept for callers: `look` and `uniform` are the official's own.
void personnelDrawPortraitOLD(int x, int y, int look, int uniform, int officialid);
void personnelDrawFull(int id, int x, int y);
void personnelDrawOfficeBar(int office, int x, int y);
void personnelDrawStatsArea(int id, int x, int y, int includename);
// Title shown on the office bar ("" for an office without one).
const char* personnelGetOfficeTitle(int office);
// The faction crest picture of faction 1..5 ("" otherwise).
const char* personnelFactionCrest(int faction);
// An official's faction crest, 16 x 16 at (x, y) moved by the crest's layout
// variables, with its tooltip: `tipformat` takes the faction's name (%s) and
// influence (%d); nothing for an official without a faction.
void personnelDrawFactionCrest(int faction, int x, int y, const char* tipformat);
