// Official boxes: the portrait composed every frame from layered pictures
// (the official's look seeds the game's generator for the duration of one
// portrait), the office bar, the statistics area and the full box.
#include "court/personnel_portrait_draw.h"

#include <cstdio>
#include <cstring>

#include "court/court.h"
#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/text.h"
#include "military/military_records.h"
#include "model/globals.h"

// Indexed by sex (0 male, 1 female). initPersonnel fills the counts and colour tables;
// resolveImages and personnelComposePortrait read them.
CPortraitLook PortraitLook[2];

// All four colour tables share colorskin's length of 64, so one loop bound resets every entry of
// each.
void CPortraitLook::clear() {
    for (size_t i = 0; i < std::size(colorskin); i++)
        colorskin[i] = colorhair[i] = coloreyes[i] = coloruniform[i] = CPortraitColor();
    colorskinnum = colorhairnum = coloreyesnum = coloruniformnum = 0;
    neck = face = ears = hair = hairhat = eyes = eyebrows = nose = mouth = beard = uniform = extras = 0;
}

namespace {

// Indexed by sex; initPersonnel also picks the ini section "m" or "f" by the same index.
const char* const PORTRAIT_DIR[2] = {"data/images/portrait/m", "data/images/portrait/f"};

// Fixed pictures of one sex, by name.
enum portrait_fixed {
    PF_UNIFORMADMIRAL,
    PF_UNIFORMCOMMODORE,
    PF_UNIFORMVICEADMIRAL,
    PF_UNIFORMCOLONEL,
    PF_UNIFORMPOLITICALOFFICER,
    PF_UNIFORMCOURTIER,
    PF_UNIFORMSCIENTIST,
    PF_UNIFORMPALACEGUARD,
    PF_UNIFORMCHANCELLOR,
    PF_UNIFORMFLEETSYMBOL,
    PF_HATADMIRAL,
    PF_HATCOMMODORE,
    PF_HATCOURTIER,
    PF_HATCHANCELLOR,
    PF_HATPALACEGUARD,
    // PF_COUNT sizes both FIXED_NAME and CPortraitImages::fixed, so a new entry needs its file
    // name at the same position in FIXED_NAME.
    PF_COUNT,
};
// clang-format off
const char* const FIXED_NAME[PF_COUNT] = {
    "uniformadmiral", "uniformcommodore", "uniformviceadmiral", "uniformcolonel", "uniformpoliticalofficer",
    "uniformcourtier", "uniformscientist", "uniformpalaceguard", "uniformchancellor", "uniformfleetsymbol",
    "hatadmiral", "hatcommodore", "hatcourtier", "hatchancellor", "hatpalaceguard",
};
// clang-format on

// Variant kinds, numbered from 1 in their files.
enum portrait_kind {
    PK_FACE,
    PK_EARS,
    PK_NOSE,
    PK_MOUTH,
    PK_EYES,
    PK_UNIFORM,
    PK_EXTRAS,
    PK_HAIR,
    PK_HAIRHAT,
    PK_BEARD,
    PK_COUNT
};
// Follows the order of portrait_kind. Each pattern takes the sex's directory and the variant
// number, e.g. "data/images/portrait/f/hair3 hat.png" for hat hair style 3.
const char* const KIND_PATTERN[PK_COUNT] = {
    "%s/face%d.png",    "%s/ears%d.png",   "%s/nose%d.png", "%s/mouth%d.png",    "%s/eyes%d.png",
    "%s/uniform%d.png", "%s/extras%d.png", "%s/hair%d.png", "%s/hair%d hat.png", "%s/beard%d.png"};

// Image ids resolved once, so a portrait costs no name look-up and no file access.
struct CPortraitImages {
    // Indexed by kind, then by variant number 1..PORTRAIT_VARIANTS_MAX. Slot 0 and every slot
    // above the kind's count hold 0, which addLayer skips.
    int variant[PK_COUNT][PORTRAIT_VARIANTS_MAX + 1];
    int fixed[PF_COUNT];
};
CPortraitImages g_images[2];
// Id of the dead overlay picture. It is 0 until initPersonnel has run, and imagesStillValid treats
// 0 as not loaded.
int g_dead = 0;
int g_loaded = 0;

// Returns a reference to the look's count field for a kind. PK_BEARD, and any number the switch
// does not list, fall to the beard count.
int& kindCount(CPortraitLook& l, int kind) {
    switch (kind) {
    case PK_FACE: return l.face;
    case PK_EARS: return l.ears;
    case PK_NOSE: return l.nose;
    case PK_MOUTH: return l.mouth;
    case PK_EYES: return l.eyes;
    case PK_UNIFORM: return l.uniform;
    case PK_EXTRAS: return l.extras;
    case PK_HAIR: return l.hair;
    case PK_HAIRHAT: return l.hairhat;
    default: return l.beard;
    }
}

// A missing key reads as 0. A value outside 0..32 is logged and clamped: 40 becomes 32 and -3
// becomes 0.
int readCount(const char* ini, const char* section, const char* key) {
    int v = iniGetInt(ini, section, key, "0");
    if (v < 0 || v > PORTRAIT_VARIANTS_MAX) {
        Log.e("initPersonnel: %s of %s out of range (%d), using %d\n", key, ini, v, v < 0 ? 0 : PORTRAIT_VARIANTS_MAX);
        v = v < 0 ? 0 : PORTRAIT_VARIANTS_MAX;
    }
    return v;
}

// Must run after the counts are read, because the counts decide which slots get an id.
void resolveImages(int sex) {
    const char* dir = PORTRAIT_DIR[sex];
    CPortraitImages& im = g_images[sex];
    CPortraitLook& l = PortraitLook[sex];
    char name[160];
    for (int k = 0; k < PK_COUNT; k++) {
        im.variant[k][0] = 0;
        // The hat hair takes the number of the hair style it replaces.
        const int n = k == PK_HAIRHAT ? (sex == 1 ? l.hair : 0) : kindCount(l, k);
        for (int v = 1; v <= PORTRAIT_VARIANTS_MAX; v++) {
            im.variant[k][v] = 0;
            // Slots above the count are kept at 0 rather than left alone, so a reload with a
            // smaller count drops ids from the previous load.
            if (v > n) continue;
            snprintf(name, sizeof name, KIND_PATTERN[k], dir, v);
            im.variant[k][v] = gGetImageIdFromFilename(name);
        }
    }
    for (int f = 0; f < PF_COUNT; f++) {
        snprintf(name, sizeof name, "%s/%s.png", dir, FIXED_NAME[f]);
        im.fixed[f] = gGetImageIdFromFilename(name);
    }
}

// Another part of the program (tests) may empty the image registry: the
// resolved ids are checked against their file before they are trusted.
bool imagesStillValid() {
    // The range test guards the Draw index before the slot is read.
    if (!g_dead || g_dead >= IMAGE_SLOTS) return false;
    // Matching the file name catches a slot that was freed and then reused for another picture.
    return Draw[g_dead].status != IMAGESTATUS_FREE && Draw[g_dead].filename == "data/images/portrait/dead.png";
}

} // namespace

// The picture's width is the colour count. A 70-pixel-wide table yields 63 colours and logs
// toowideline through Log.fe; a negative width or a height of 0 or less yields none.
int personnelLoadColorTable(const char* filename, CPortraitColor* out, const char* toowideline, int* imageid) {
    const int id = gGetImageIdFromFilename(filename);
    if (imageid) *imageid = id;
    int n = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, id, 0, 0);
    const int h = gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, id, 0, 0);
    if (n > PORTRAIT_COLORS_MAX) {
        n = PORTRAIT_COLORS_MAX;
        Log.fe("%s", toowideline);
    }
    if (n < 0 || h <= 0) n = 0;
    // The registry keeps the bottom row first: the top row is the last one.
    for (int i = 0; i < n; i++) {
        out[i].r = gGetImageVariable(GRAPHICS_IMAGE_R, id, i, h - 1);
        out[i].g = gGetImageVariable(GRAPHICS_IMAGE_G, id, i, h - 1);
        out[i].b = gGetImageVariable(GRAPHICS_IMAGE_B, id, i, h - 1);
    }
    return n;
}

void initPersonnel() {
    // Reloads everything unless a load happened and the dead overlay is still registered under its
    // own file.
    if (g_loaded && imagesStillValid()) return;
    for (int sex = 0; sex < 2; sex++) {
        CPortraitLook& l = PortraitLook[sex];
        // Clearing first leaves at 0 the counts this sex never reads: beard for the female set,
        // hairhat for the male set.
        l.clear();
        char ini[96], colors[96];
        const char* section = sex == 0 ? "m" : "f";
        snprintf(ini, sizeof ini, "%s/portrait.ini", PORTRAIT_DIR[sex]);
        l.face = readCount(ini, section, "face");
        l.ears = readCount(ini, section, "ears");
        l.nose = readCount(ini, section, "nose");
        l.mouth = readCount(ini, section, "mouth");
        l.eyes = readCount(ini, section, "eyes");
        l.hair = readCount(ini, section, "hair");
        l.uniform = readCount(ini, section, "uniform");
        l.extras = readCount(ini, section, "extras");
        if (sex == 0)
            l.beard = readCount(ini, section, "beard");
        else
            l.hairhat = readCount(ini, section, "hairhat");
        // Receives each colour table's picture id for the debug line.
        int id = 0;
        snprintf(colors, sizeof colors, "%s/colorskin.png", PORTRAIT_DIR[sex]);
        l.colorskinnum =
            personnelLoadColorTable(colors, l.colorskin, "initPersonnel: color table out of range!\n", &id);
        Debug("[notice] Personnel (sex:%d) load colorskin ID:%d num:%d\n", sex, id, l.colorskinnum);
        snprintf(colors, sizeof colors, "%s/colorhair.png", PORTRAIT_DIR[sex]);
        l.colorhairnum =
            personnelLoadColorTable(colors, l.colorhair, "initPersonnel: colour table out of range!\n", &id);
        Debug("[notice] Personnel (sex:%d) load colorhair ID:%d num:%d\n", sex, id, l.colorhairnum);
        resolveImages(sex);
    }
    // Set only after both sets are loaded, so imagesStillValid can use it as the marker of a
    // finished load.
    g_dead = gGetImageIdFromFilename("data/images/portrait/dead.png");
    g_loaded = 1;
}

// With g_loaded at 0, the next initPersonnel reads every file again.
void personnelPortraitResetForTests() {
    g_loaded = 0;
    g_dead = 0;
}

// Checks the official's uniform, not its office. Id 0, the dummy, is never important, and only
// seats 1..6 of the court matrix count.
int personnelIsImportantCourtier(int id) {
    if (id <= 0 || id >= (int)Personnel.size() || Personnel[id].uniform != OFFICE_COURTIER) return 0;
    for (int d = 1; d <= 6; d++)
        if (Game.courtmatrix[d][1] == id) return 1;
    return 0;
}

namespace {

// Keeps a colour channel within 0..255; a fleet colour of 300 becomes 255.
int clampColor(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void addLayer(CPortraitComposition& out, int image, int r, int g, int b, int a) {
    // Pictures with id 0 or less are skipped. Layers past the sixteenth are dropped without a log.
    if (image <= 0 || out.count >= PORTRAIT_LAYERS_MAX) return;
    out.layer[out.count++] = CPortraitLayer{image, clampColor(r), clampColor(g), clampColor(b), clampColor(a)};
}

// Variant `random(1, count)` of a kind; a kind with no pictures is skipped
// without touching the generator.
int pickVariant(const CPortraitImages& im, int kind, int count) {
    if (count <= 0) return 0;
    return im.variant[kind][random(1, count)];
}

// Offices with a fixed uniform use no random value here. Every other office draws one, so the
// number of generator draws depends on the uniform.
int uniformPicture(const CPortraitImages& im, int uniform, int count) {
    switch (uniform) {
    case OFFICE_ADMIRAL:
    case OFFICE_MARSHAL: return im.fixed[PF_UNIFORMADMIRAL];
    case OFFICE_COMMODORE: return im.fixed[PF_UNIFORMCOMMODORE];
    case OFFICE_VICEADMIRAL: return im.fixed[PF_UNIFORMVICEADMIRAL];
    case OFFICE_COLONEL: return im.fixed[PF_UNIFORMCOLONEL];
    case OFFICE_POLITICALOFFICER: return im.fixed[PF_UNIFORMPOLITICALOFFICER];
    case OFFICE_COURTIER: return im.fixed[PF_UNIFORMCOURTIER];
    case OFFICE_SCIENTIST: return im.fixed[PF_UNIFORMSCIENTIST];
    case OFFICE_GUARD: return im.fixed[PF_UNIFORMPALACEGUARD];
    case OFFICE_CHANCELLOR:
    case OFFICE_ADVISOR:
    case OFFICE_CHAMBERLAIN: return im.fixed[PF_UNIFORMCHANCELLOR];
    default: return pickVariant(im, PK_UNIFORM, count);
    }
}

// The courtier hat goes only to important courtiers. Offices not listed get no hat layer.
int hatPicture(const CPortraitImages& im, int uniform, int important) {
    switch (uniform) {
    case OFFICE_ADMIRAL:
    case OFFICE_MARSHAL:
    case OFFICE_VICEADMIRAL: return im.fixed[PF_HATADMIRAL];
    case OFFICE_COMMODORE: return im.fixed[PF_HATCOMMODORE];
    case OFFICE_COURTIER: return important ? im.fixed[PF_HATCOURTIER] : 0;
    case OFFICE_CHANCELLOR:
    case OFFICE_CHAMBERLAIN:
    case OFFICE_ADVISOR: return im.fixed[PF_HATCHANCELLOR];
    case OFFICE_GUARD: return im.fixed[PF_HATPALACEGUARD];
    default: return 0;
    }
}

} // namespace

void personnelComposePortrait(int officialid, int alpha, CPortraitComposition& out) {
    out.clear();
    // Loads the portrait sets on first use, so the first portrait drawn reads the files.
    initPersonnel();
    // One value of the running sequence, whatever is drawn: the game's
    // sequence never depends on which portraits were valid.
    const int newseed = random(0, 32767);
    if (officialid < 0 || officialid >= (int)Personnel.size()) {
        Log.e("personnelDrawPortrait invalid id %d (out of range)\n", officialid);
        setRandomSeed(newseed);
        return;
    }
    const CPersonnel& p = Personnel[officialid];
    const int sex = p.sex == 1 ? 1 : 0;
    const CPortraitLook& l = PortraitLook[sex];
    const CPortraitImages& im = g_images[sex];
    // Every choice below comes from a generator seeded with the official's look, so the same
    // official composes the same layers every frame.
    setRandomSeed(p.look);
    const int important = personnelIsImportantCourtier(officialid);

    // Draw order is hair colour, hair style, skin colour, then the layers from face on. Reordering
    // these calls gives every existing official a different face.
    const CPortraitColor hair = l.colorhair[random(0, l.colorhairnum - 1)];
    // Drawn before any layer, so the hat variant of an important courtier uses the same style
    // number as the plain hair would.
    const int hairstyle = l.hair > 0 ? random(1, l.hair) : 0;
    const CPortraitColor skin = l.colorskin[random(0, l.colorskinnum - 1)];

    addLayer(out, pickVariant(im, PK_FACE, l.face), skin.r, skin.g, skin.b, alpha);
    addLayer(out, pickVariant(im, PK_EARS, l.ears), skin.r, skin.g, skin.b, alpha);
    addLayer(out, pickVariant(im, PK_NOSE, l.nose), skin.r, skin.g, skin.b, alpha);
    addLayer(out, pickVariant(im, PK_MOUTH, l.mouth), skin.r, skin.g, skin.b, alpha);
    // Eyes and uniform are drawn untinted (white); face, ears, nose and mouth take the skin
    // colour.
    addLayer(out, pickVariant(im, PK_EYES, l.eyes), 255, 255, 255, alpha);
    addLayer(out, uniformPicture(im, p.uniform, l.uniform), 255, 255, 255, alpha);

    if (p.uniform == OFFICE_ADMIRAL || p.uniform == OFFICE_COMMODORE || p.uniform == OFFICE_VICEADMIRAL ||
        p.uniform == OFFICE_POLITICALOFFICER) {
        int r = 255, g = 255, b = 255;
        // Only fleets 1..9 that exist in Fleet give a colour; any other fleet number leaves the
        // symbol white.
        if (p.fleet >= 1 && p.fleet <= 9 && p.fleet < (int)Fleet.size()) {
            r = Fleet[(size_t)p.fleet].r;
            g = Fleet[(size_t)p.fleet].g;
            b = Fleet[(size_t)p.fleet].b;
        }
        addLayer(out, im.fixed[PF_UNIFORMFLEETSYMBOL], r, g, b, alpha);
    }

    // Extras appear for about 10 percent of men and 20 percent of women. The variant number is
    // drawn only when that first test passes.
    if (l.extras > 0 && random(1, 100) <= (sex == 0 ? 10 : 20))
        addLayer(out, im.variant[PK_EXTRAS][random(1, l.extras)], 255, 255, 255, alpha);

    if (hairstyle > 0)
        addLayer(out, im.variant[sex == 1 && important ? PK_HAIRHAT : PK_HAIR][hairstyle], hair.r, hair.g, hair.b,
                 alpha);
    // Only the male set reads a beard count, so women never reach the 32 percent beard roll.
    if (l.beard > 0 && random(1, 100) <= 32)
        addLayer(out, im.variant[PK_BEARD][random(1, l.beard)], hair.r, hair.g, hair.b, alpha);

    addLayer(out, hatPicture(im, p.uniform, important), 255, 255, 255, alpha);
    // Any status other than 1 adds the dead overlay at a fixed alpha of 150, whatever alpha the
    // caller gave.
    if (p.status != 1) addLayer(out, g_dead, 255, 255, 255, 150);
    // Reseeding with the value drawn on entry leaves the game's sequence independent of the
    // official's look.
    setRandomSeed(newseed);
}

void personnelDrawPortrait(int officialid, int x, int y) {
    // Reused by every call, so a composition is valid only until the next portrait is drawn.
    static CPortraitComposition c; // one portrait at a time: no allocation per frame
    // Portraits fade with the current drawing colour's alpha, and the colour is restored to white
    // at that alpha afterwards.
    const int alpha = gGetVariable(GRAPHICS_CURRENTCOLOR_A, 0);
    personnelComposePortrait(officialid, alpha, c);
    for (int i = 0; i < c.count; i++) {
        const CPortraitLayer& l = c.layer[i];
        gSetColor(l.r, l.g, l.b, l.a);
        gBlit(l.image, x, y, 96, 96);
    }
    gSetColor(255, 255, 255, alpha);
}

// Draws from the official's own record; the look and uniform arguments are never read.
void personnelDrawPortraitOLD(int x, int y, int look, int uniform, int officialid) {
    (void)look, (void)uniform;
    personnelDrawPortrait(officialid, x, y);
}

const char* personnelFactionCrest(int faction) {
    static const char* const CREST[6] = {"",
                                         "data/images/faction1.png",
                                         "data/images/faction2.png",
                                         "data/images/faction3.png",
                                         "data/images/faction4.png",
                                         "data/images/faction5.png"};
    return faction >= 1 && faction <= 5 ? CREST[faction] : "";
}

void personnelDrawFactionCrest(int faction, int x, int y, const char* tipformat) {
    if (faction < 1 || faction > 5) return;
    // The crest's offset comes from the layout variables, so the tooltip box follows the picture
    // exactly.
    const int cx = x + getVariable("governorfactioncrest:x"), cy = y + getVariable("governorfactioncrest:y");
    gBlit(personnelFactionCrest(faction), cx, cy, 16, 16);
    char tip[160];
    // tipformat must take a string and then an integer, in that order, since the faction name and
    // its power are passed in that order.
    snprintf(tip, sizeof tip, tipformat, courtGetFactionName(faction), Game.factionpower[faction]);
    addTooltip(cx, cy, 16, 16, tip);
}

void personnelDrawFull(int id, int x, int y) {
    if (id < 0 || id >= (int)Personnel.size()) {
        Log.e("personnelDrawFull invalid id %d (out of range)\n", id);
        return;
    }
    const CPersonnel& p = Personnel[(size_t)id];
    gSetColor(255, 255, 255, 255);
    gBlit("data/images/portrait/portraitframe.png", x, y);
    // The office bar sits 28 pixels in and 3 above the frame; the bar picture itself is blitted 6
    // pixels left of the x it is given.
    personnelDrawOfficeBar(p.office, x + 28, y - 3);
    personnelDrawPortrait(id, x + 13, y + 13);
    // The full box shows the crest at the same layout offsets plus 15 pixels, but without a
    // tooltip.
    if (p.faction >= 1 && p.faction <= 5)
        gBlit(personnelFactionCrest(p.faction), x + 15 + getVariable("governorfactioncrest:x"),
              y + 15 + getVariable("governorfactioncrest:y"), 16, 16);
    personnelDrawStatsArea(id, x, y, 1);
}

const char* personnelGetOfficeTitle(int office) {
    // clang-format off
    static const char* const TITLE[24] = {
        "",          "GOVERNOR",    "ADMIRAL",      "COMMODORE",   "VICE ADMIRAL", "COLONEL",
        "POLITICAL OFFICER", "COURTIER", "AMBASSADOR", "Reserve",  "SCIENTIST",    "ARCHEOLOGIST",
        "GUARD",     "CHANCELLOR",  "Corporation",  "Corporation", "Corporation",  "Corporation",
        "DESIGNER",  "ALIEN",       "REBEL",        "ADVISOR",     "CHAMBERLAIN",  "SPACE MARSHAL",
    };
    // clang-format on
    return (office >= 0 && office <= 23) ? TITLE[office] : "";
}

void personnelDrawOfficeBar(int office, int x, int y) {
    bool red = office == OFFICE_ALIEN || office == OFFICE_REBEL;
    gBlit(red ? "data/images/portrait/bar-red.bmp" : "data/images/portrait/bar-blank.bmp", x - 6, y);
    const char* title = personnelGetOfficeTitle(office);
    if (!title[0]) return;
    tSetShadowMode(0);
    tSetColor(red ? "personnel-bartextred" : "personnel-bartext");
    tSetFontSize(7);
    int len = (int)strlen(title);
    // Right-aligns the spaced title on x + 85, since each letter adds one pixel: a 5-letter title
    // of width w starts at x + 80 - w.
    tSetPosition(x + 85 - tStrlen(title) - len, y + 2);
    for (int i = 0; i < len; i++) {
        char letter[2] = {title[i], 0};
        tPrintRaw(letter);
        tSetPosition(tGetX() + 1, tGetY());
    }
}

void personnelDrawStatsArea(int id, int x, int y, int includename) {
    if (id < 0 || id >= (int)Personnel.size()) {
        Log.e("personnelDrawStatsArea invalid id (out of range)\n");
        return;
    }
    const CPersonnel& p = Personnel[id];
    tSetShadowMode(0); // dark text on the frame's light panel
    // The frame's light panel runs from PANEL_TOP to 167 pixels down, under
    // the portrait's rim: the name heads it, the figures follow.
    const int PANEL_TOP = 114;
    if (includename) {
        char name[64];
        // Each name is cut to 20 characters, so the joined name is at most 41 characters and
        // always fits the buffer.
        snprintf(name, sizeof(name), "%.20s %.20s", p.firstname, p.lastname);
        tSetFontSize(11);
        if (tStrlen(name) > 110) tSetFontSize(10);
        if (tStrlen(name) > 110) tSetFontSize(9);
        // Centred on x + 61 and placed from the panel top, not from the pen's previous position.
        tSetPosition(x + 61 - tStrlen(name) / 2, y + PANEL_TOP + 1);
        tSetColor("personnel-name");
        tPrintRaw(name);
    }
    // Fleet officers list competence and loyalty only, and start 5 pixels lower.
    bool fleetofficer = p.office == OFFICE_ADMIRAL || p.office == OFFICE_COMMODORE || p.office == OFFICE_VICEADMIRAL ||
                        p.office == OFFICE_POLITICALOFFICER;
    tSetPosition(x + 13, y + PANEL_TOP + 15 + (fleetofficer ? 5 : 0));
    tSetColor(0, 0, 0);
    struct {
        const char* label;
        int value;
    } lines[3] = {{"Competence", p.competence}, {"Loyalty", p.loyalty}, {"Corruption", p.corruption}};
    for (int i = 0; i < (fleetofficer ? 2 : 3); i++) {
        int ly = tGetY();
        tSetFontSize(10);
        tSetPosition(x + 13, ly);
        tPrintRaw(lines[i].label);
        tSetFontSize(12);
        tSetPosition(x + 93, ly);
        tPrint("%d", lines[i].value);
        // Lines follow the labels' size, so three fit in the panel.
        tSetFontSize(10);
        // Returns to the label column on the row just printed before the newline, then drops 2
        // pixels, so every figure line starts at x + 13.
        tSetPosition(x + 13, ly);
        tNewline();
        tSetPosition(x + 13, tGetY() + 2);
    }
}
