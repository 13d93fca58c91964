// Official boxes: office bar and statistics area.
#include "court/personnel_portrait.h"

#include <cstring>

#include "court/personnel_records.h"
#include "engine/easydraw.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/text.h"

// Maps an office number to its bar title. Office 0 and any number outside 0..23 give the empty
// string, which callers test through its first character.
const char* personnelGetOfficeTitle(int office)
{
    static const char* const TITLE[24] = {
        "",          "GOVERNOR",    "ADMIRAL",      "COMMODORE",   "VICE ADMIRAL", "COLONEL",
        "POLITICAL OFFICER", "COURTIER", "AMBASSADOR", "Reserve",  "SCIENTIST",    "ARCHEOLOGIST",
        "GUARD",     "CHANCELLOR",  "Corporation",  "Corporation", "Corporation",  "Corporation",
        "DESIGNER",  "ALIEN",       "REBEL",        "ADVISOR",     "CHAMBERLAIN",  "SPACE MARSHAL",
    };
    return (office >= 0 && office <= 23) ? TITLE[office] : "";
}

void personnelDrawOfficeBar(int office, int x, int y)
{
    // Alien and rebel officials get the red bar and red text; every other office gets the blank
    // bar.
    bool red = office == OFFICE_ALIEN || office == OFFICE_REBEL;
    gBlit(red ? "data/images/portrait/bar-red.bmp" : "data/images/portrait/bar-blank.bmp", x - 6, y);
    const char* title = personnelGetOfficeTitle(office);
    if (!title[0]) return;
    tSetColor(red ? "personnel-bartextred" : "personnel-bartext");
    tSetFontSize(7);
    int len = (int)strlen(title);
    // Right-aligns the title on x + 85. Each letter is followed by one extra pixel, so the spaced
    // title is its width plus len pixels wide: for "GUARD" (5 letters, width w) printing starts at
    // x + 80 - w.
    tSetPosition(x + 85 - tStrlen(title) - len, y + 2);
    for (int i = 0; i < len; i++) {
        char letter[2] = {title[i], 0};
        tPrintRaw(letter);
        tSetPosition(tGetX() + 1, tGetY());
    }
}

void personnelDrawStatsArea(int id, int x, int y, int includename)
{
    if (id < 0 || id >= (int)Personnel.size()) {
        Log.e("personnelDrawStatsArea invalid id (out of range)\n");
        return;
    }
    const CPersonnel& p = Personnel[id];
    tSetFontSize(10);
    tSetPosition(x + 13, y + 122);
    if (includename) {
        char name[64];
        snprintf(name, sizeof(name), "%.20s %.20s", p.firstname, p.lastname);
        tSetFontSize(11);
        // Steps the font down from 11 to 9 while the name is wider than 110 pixels; at size 9 it
        // is printed at whatever width it has.
        if (tStrlen(name) > 110) tSetFontSize(10);
        if (tStrlen(name) > 110) tSetFontSize(9);
        tSetPosition(x + 61 - tStrlen(name) / 2, tGetY() - 10);
        tSetColor("personnel-name");
        tPrintRaw(name);
    }
    // Fleet officers show only competence and loyalty, starting 5 pixels lower; every other office
    // shows all three figures.
    bool fleetofficer = p.office == OFFICE_ADMIRAL || p.office == OFFICE_COMMODORE || p.office == OFFICE_VICEADMIRAL ||
                        p.office == OFFICE_POLITICALOFFICER;
    tSetPosition(x + 13, tGetY() + 15 + (fleetofficer ? 5 : 0));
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
        // Returns to the label column on the row just printed before the newline, then drops 2
        // more pixels, so each figure line starts at x + 13.
        tSetPosition(x + 13, ly);
        tNewline();
        tSetPosition(x + 13, tGetY() + 2);
    }
}
