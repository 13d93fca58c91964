#include "engine/nameddata.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(NumberFormat, Table) {
    struct Case {
        int n;
        const char* text;
    } cases[] = {{0, "0"},          {999, "999"},           {1000, "1,000"},
                 {1234567, "1,234,567"}, {1000000000, "1000,000,000"}, {-5000, "-5000"}, {1005, "1,005"}};
    for (const Case& c : cases) EXPECT_STREQ(my_number_format(c.n), c.text);
    const char* first = my_number_format(1);
    for (int n = 0; n < 127; n++) my_number_format(2);
    EXPECT_STREQ(first, "1");
    my_number_format(3);
    EXPECT_STREQ(first, "3");
}

TEST(NamedData, ColoursAreCachedCaseSensitivelyUntilUnload) {
    TempWorkDir dir;
    mkdir("data", 0755);
    TempWorkDir::writeFile("data/color.ini", "[gold]\nr=200\ng=160\nb=40\n");
    colorUnloadAll();
    EXPECT_EQ(colorGetR(), 0);
    colorSelect("gold");
    EXPECT_EQ(colorGetR() * 1000000 + colorGetG() * 1000 + colorGetB(), 200160040);
    colorSelect("Gold"); // its own cache entry (the file itself ignores case)
    EXPECT_EQ(colorGetB(), 40);
    EXPECT_EQ(ColorEngine.ColorList.size(), 2u);

    colorSelect("missing");
    EXPECT_EQ(colorGetR() + colorGetG() + colorGetB(), 0);
    TempWorkDir::writeFile("data/color.ini", "[missing]\nr=9\n");
    colorSelect("missing");
    EXPECT_EQ(colorGetR(), 0); // the miss is cached
    colorUnloadAll();
    colorSelect("missing");
    EXPECT_EQ(colorGetR(), 9);
    colorUnloadAll();
}

TEST(NamedData, VariablesAndTexts) {
    TempWorkDir dir;
    mkdir("data", 0755);
    TempWorkDir::writeFile("data/variable.ini", "[audiencecrest:x]\nv=120\n[novalue]\nw=3\n");
    TempWorkDir::writeFile("data/tooltip.ini", "[hint]\ntext=First line.\\nSecond line.\n[fmt]\ntext=100%s %n\n");
    TempWorkDir::writeFile("data/minihelp.ini", "[hint]\ntext=Other file\n");
    variableUnloadAll();
    textloaderUnloadAll();
    EXPECT_EQ(getVariable("audiencecrest:x"), 120);
    EXPECT_EQ(getVariable("novalue"), 0);

    const char* two = textloaderSelect("tooltip", "hint");
    EXPECT_STREQ(two, "First line.\nSecond line.");
    EXPECT_STREQ(textloaderSelect("minihelp", "hint"), "Other file");
    EXPECT_STREQ(textloaderSelect("tooltip", "fmt"), "100%s %n"); // kept verbatim, never formatted
    // Earlier texts stay valid while the cache grows.
    for (int n = 0; n < 200; n++) textloaderSelect("tooltip", ("name" + std::to_string(n)).c_str());
    EXPECT_STREQ(two, "First line.\nSecond line.");
    EXPECT_EQ(TextLoaderEngine.TextList.size(), 203u);
    textloaderUnloadAll();
    variableUnloadAll();
}

TEST(NamedData, ReplaceAll) {
    struct Case {
        const char *in, *from, *to, *out;
    } cases[] = {{"a\\nb\\nc", "\\n", "\n", "a\nb\nc"}, {"aaa", "aa", "b", "ba"}, {"abc", "", "x", "abc"},
                 {"xx", "x", "xx", "xxxx"}};
    for (const Case& c : cases) {
        std::string s = c.in;
        replaceAll(s, c.from, c.to);
        EXPECT_EQ(s, c.out);
    }
}
