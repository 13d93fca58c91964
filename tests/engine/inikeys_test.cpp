// Numbers from hand-edited files: parsing without overflow, clamping to the
// row of the key table, one warning naming file, key and value used.
#include "engine/inikeys.h"
#include "engine/log.h"
#include "engine/notice.h"
#include "tests/engine/render_fixtures.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const CIniKey ROWS[] = {
    {"s", "count", "7", 0, 100},
    {"s", "ratio", "1.5", 0.25, 4},
    {nullptr, "v", "3", -10, 10},
};
const CIniKeyTable TABLE = iniKeyTable("t.ini", ROWS);

TEST(IniKeys, IntegersAreParsedSaturatedAndClamped) {
    struct {
        const char* text;
        long long parsed;
    } parse[] = {{"42", 42},
                 {"  -17xyz", -17},
                 {"abc", 0},
                 {"+5", 5},
                 {"2147483648", 2147483648LL},
                 {"-2147483649", -2147483649LL},
                 {"99999999999999999999999", 1LL << 40},
                 {"", 0}};
    for (auto c : parse) EXPECT_EQ(iniParseInteger(c.text), c.parsed) << c.text;

    TempWorkDir dir;
    struct {
        const char* file; // contents of t.ini
        int count;
        int warnings;
    } cases[] = {
        {"", 7, 0},                                   // missing key: the default
        {"[s]\ncount=55\n", 55, 0},                   // in range
        {"[s]\ncount=-1\n", 0, 1},                    // below
        {"[s]\ncount=2147483647\n", 100, 1},          // above
        {"[s]\ncount=-2147483648\n", 0, 1},           // int's lowest
        {"[s]\ncount=99999999999999999999\n", 100, 1} // more digits than any int
    };
    for (auto c : cases) {
        TempWorkDir fresh;
        TempWorkDir::writeFile("t.ini", c.file);
        EXPECT_EQ(iniKeyGetInt(TABLE, "count"), c.count) << c.file;
        EXPECT_EQ(fixture::countInFile("logs.txt", "[warning] [ini] t.ini [s] count="), c.warnings) << c.file;
        // A screen reading the key every frame still logs it once.
        iniKeyGetInt(TABLE, "count");
        EXPECT_EQ(fixture::countInFile("logs.txt", "[warning]"), c.warnings) << c.file;
    }
    TempWorkDir::writeFile("t.ini", "[s]\ncount=500\n");
    iniKeyGetInt(TABLE, "count");
    EXPECT_EQ(fixture::countInFile("logs.txt", "t.ini [s] count=500 is out of range 0..100; using 100"), 1);
}

TEST(IniKeys, DecimalsAndCallerSections) {
    TempWorkDir dir;
    struct {
        const char* text;
        float value;
    } cases[] = {{"2.5", 2.5f}, {"0", 0.25f}, {"1e30", 4.0f}, {"-7", 0.25f}, {"nan", 1.5f}, {"inf", 1.5f}};
    for (auto c : cases) {
        TempWorkDir::writeFile("t.ini", std::string("[s]\nratio=") + c.text + "\n");
        EXPECT_FLOAT_EQ(iniKeyGetFloat(TABLE, "ratio"), c.value) << c.text;
    }
    // Rows without a section take the caller's; each section is its own key.
    TempWorkDir::writeFile("t.ini", "[a]\nv=-50\n[b]\nv=5\n");
    EXPECT_EQ(iniKeyGetInt(TABLE, "v", "a"), -10);
    EXPECT_EQ(iniKeyGetInt(TABLE, "v", "b"), 5);
    EXPECT_EQ(iniKeyGetInt(TABLE, "v", "c"), 3);
    // A key without a row is a programming error: 0 and an error line.
    EXPECT_EQ(iniKeyGetInt(TABLE, "nosuchkey"), 0);
    EXPECT_EQ(fixture::countInFile("logs.txt", "nosuchkey has no row"), 1);
}

TEST(Notice, QueueKeepsTheLatestFewOldestFirst) {
    TempWorkDir dir;
    EXPECT_EQ(noticeCount(), 0);
    EXPECT_STREQ(noticeText(), "");
    for (int i = 1; i <= 6; i++) noticePost("Title", "[tag] message %d\n", i);
    EXPECT_EQ(noticeCount(), 4);
    EXPECT_STREQ(noticeTitle(), "Title");
    EXPECT_STREQ(noticeText(), "message 3"); // tag and newline are for the log only
    noticeDismiss();
    EXPECT_STREQ(noticeText(), "message 4");
    EXPECT_EQ(fixture::countInFile("logs.txt", "[error] [tag] message "), 6);
    noticeClearAll();
    EXPECT_EQ(noticeCount(), 0);
}

} // namespace
