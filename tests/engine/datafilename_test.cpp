// Names read from data files (fonts, music) may only name files inside the
// folder they are appended to.
#include "engine/filerw.h"

#include <gtest/gtest.h>

TEST(DataFileName, OnlyPlainRelativeNamesStayInside) {
    struct Case {
        const char* name;
        int inside;
    };
    const Case cases[] = {
        {"DejaVuSans.ttf", 1}, {"moods/menu.ogg", 1}, {"", 0},         {nullptr, 0},         {"/etc/passwd", 0},
        {"../save/a.sav", 0},  {"a/../../b", 0},      {"a\\b.ogg", 0}, {"tab\there.ogg", 0}, {"del\x7f.ogg", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(fNameStaysInside(c.name), c.inside) << (c.name ? c.name : "(null)");
}
