// Map markers of militaries and move orders, tinted by owner and fleet, with
// their ship count or arrival time; and the fleet officer box.
#include "military/military_draw.h"

#include <cstdio>

#include "court/personnel_portrait_draw.h"
#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/gui/tooltip.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "engine/text.h"
#include "military/military.h"
#include "model/globals.h"

namespace {

// Mode 1 draws at alpha 100 and mode 2 at alpha 200. Any other mode is fully opaque; those are the
// modes that label a marker with its count instead of an arrival time or an "x".
int alphaOfMode(int mode) {
    switch (mode) {
    case 1: return 100;
    case 2: return 200;
    default: return 255;
    }
}

// Centred text of a marker, with an outline; leaves shadow off and white.
void markerText(const char* text, int x, int y, int s, int fontsize, int r, int g, int b) {
    tSetShadowMode(1);
    tSetFontSize(fontsize);
    tSetColor(r, g, b);
    // Centres the text in the marker's width: with s = 30 and a measured width of 10, the text
    // starts at x + 10.
    tSetPosition(x + (s - tStrlen(text)) / 2, y);
    tPrintRaw(text);
    tSetShadowMode(0);
    tSetColor(255, 255, 255);
}

// Markers are drawn for every military in view each frame and the registry
// finds a name by scanning every slot, so each picture keeps its id. The
// slot's file name is checked on use: a registry that was reset (tests do)
// hands out a fresh id instead of a stale one.
int markerImage(int& cache, const char* filename) {
    // The cached id is looked up again when it is 0 or negative, at or past IMAGE_SLOTS, or when
    // its slot now holds another file.
    if (cache <= 0 || cache >= IMAGE_SLOTS || Draw[cache].filename != filename)
        cache = gGetImageIdFromFilename(filename);
    return cache;
}

// These start at 0, so the first use of each looks the picture up in the registry.
int IMG_DEFENCEBASE = 0, IMG_FLOTILLABASE = 0, IMG_FLOTILLAFLAG = 0, IMG_MOVEMARKER = 0;
// One cache per owner, because each owner's crest is a different file.
int IMG_CREST32[OWNER_HARD_NUM] = {0};

} // namespace

void militaryGetOwnerMarkerColor(int oid, int& r, int& g, int& b) {
    r = g = b = 255;
    // Owners outside the table keep plain white.
    if (oid < 0 || oid >= OWNER_HARD_NUM) return;
    const COwner& o = Owner[oid];
    // The player's own colour is used unchanged; every other owner is brightened by 1.3.
    if (oid == PLAYEROWNERID) {
        r = o.r;
        g = o.g;
        b = o.b;
        return;
    }
    // 1.3 as single precision lies just below 1.3: 100 x 1.3f truncates to 129.
    r = truncMul(o.r, 1.3f);
    g = truncMul(o.g, 1.3f);
    b = truncMul(o.b, 1.3f);
}

void militaryDraw(int x, int y, int s, CMilitary* m, int mode) {
    if (!m) return;
    // The marker's number is the tonnage or the ship count, as the map setting chooses.
    militaryDrawMultiple(x, y, s, m, Settings.showmaptonnage ? m->tonnage : m->ships, m->fleet, mode);
}

void militaryDrawMultiple(int x, int y, int s, CMilitary* m, int num, int fleet, int mode) {
    // Militaries with status 0 or below, such as reserves at -1, get no marker.
    if (!m || m->status <= 0) return;
    int alpha = alphaOfMode(mode);
    int r, g, b;
    militaryGetOwnerMarkerColor(m->owner, r, g, b);
    gSetColor(r, g, b, alpha);
    // Every type other than a squadron uses the defence base.
    bool defence = m->type != MILTYPE_SQUADRON;
    if (defence)
        gBlit(markerImage(IMG_DEFENCEBASE, "data/images/defence-base.bmp"), x, y, s, s);
    else
        gBlit(markerImage(IMG_FLOTILLABASE, "data/images/flotilla-base.bmp"), x, y, s, s);
    if (defence && m->owner > 0 && m->owner < OWNER_HARD_NUM && Owner[m->owner].crestfilename32[0]) {
        // The crest is 70% of the marker and centred: s = 30 gives cs = 21, drawn from x + 15 -
        // 10.5, truncated to x + 4.
        int cs = truncToInt(0.7L * s);
        gBlit(markerImage(IMG_CREST32[m->owner], Owner[m->owner].crestfilename32), truncToInt(x + s / 2 - 0.7L * s / 2),
              y, cs, cs);
    }
    // The flag is drawn whenever the `fleet` argument is nonzero, but its tint comes from
    // m->fleet. A fleet that fails the check gets white.
    if (fleet != 0) {
        if (fleetIsValidId(m->fleet))
            gSetColor(Fleet[m->fleet].r, Fleet[m->fleet].g, Fleet[m->fleet].b, alpha);
        else
            gSetColor(255, 255, 255, alpha);
        gBlit(markerImage(IMG_FLOTILLAFLAG, "data/images/flotilla-flag.bmp"), x, y, s, s);
    }

    char text[32];
    // The label sits 13 pixels above the bottom of a defence marker and 2 below the top of a
    // squadron's.
    int ty = defence ? y + s - 13 : y + 2;
    if (mode == 1) {
        // Shows the turns left until arrival. It is yellow while in transit and green otherwise.
        snprintf(text, sizeof(text), "%d*", m->eta - Game.turn);
        if (m->intransit)
            markerText(text, x, ty, s, s * 10 / 30, 220, 220, 0);
        else
            markerText(text, x, ty, s, s * 10 / 30, 50, 220, 0);
    } else if (mode == 2) {
        markerText("x", x, ty, s, s * 10 / 30, 220, 20, 0);
    } else {
        snprintf(text, sizeof(text), "%d", num);
        int grey = m->owner == PLAYEROWNERID ? 255 : 220;
        // With s = 30 the font is 12 for tonnage and 15 for ship counts.
        markerText(text, x, ty, s, Settings.showmaptonnage ? s * 10 / 25 : s * 10 / 20, grey, grey, grey);
    }
    // Restores opaque white so later drawing is not tinted.
    gSetColor(255, 255, 255, 255);
}

void militaryDrawMoveMarker(int x, int y, int s, int oid, int time, int intransit, int mode) {
    int alpha = alphaOfMode(mode);
    int r, g, b;
    militaryGetOwnerMarkerColor(oid, r, g, b);
    gSetColor(r, g, b, alpha);
    gBlit(markerImage(IMG_MOVEMARKER, "data/images/flotilla-movemarker.bmp"), x, y, s, s);
    int ty = y + truncToInt(0.3L * s);
    // Other modes draw the marker with no text.
    if (mode == 1) {
        char text[32];
        snprintf(text, sizeof(text), "%d*", time);
        if (intransit)
            markerText(text, x, ty, s, s * 10 / 30, 220, 220, 0);
        else
            markerText(text, x, ty, s, s * 10 / 30, 50, 220, 0);
    } else if (mode == 2) {
        markerText("x", x, ty, s, s * 10 / 30, 220, 20, 0);
    }
    gSetColor(255, 255, 255, 255);
}

void miliaryDrawOfficerPortrait(int office, int fleet, int flotilla, int officerid, int x, int y) {
    (void)fleet;
    (void)flotilla;
    gSetColor(255, 255, 255);
    gBlit("data/images/portrait/portraitframe.png", x, y);
    personnelDrawOfficeBar(office, x + 28, y - 3);
    // Ids outside Personnel, including 0, leave only the frame, office bar and tooltip.
    if (officerid > 0 && officerid < (int)Personnel.size()) {
        personnelDrawPortrait(officerid, x + 13, y + 13);
        personnelDrawStatsArea(officerid, x, y, 1);
    }
    const char* entry = "officer";
    // Offices not listed use the generic "officer" tooltip.
    switch (office) {
    case OFFICE_ADMIRAL: entry = "officer-admiral"; break;
    case OFFICE_COMMODORE: entry = "officer-commodore"; break;
    case OFFICE_VICEADMIRAL: entry = "officer-viceadmiral"; break;
    case OFFICE_POLITICALOFFICER: entry = "officer-politicalofficer"; break;
    default: break;
    }
    addTooltip(x, y + 122, 100, 42, textloaderSelect("tooltip", entry));
    // Leaves the text state at size 16 in white for the caller.
    tSetFontSize(16);
    tSetColor(255, 255, 255);
}
