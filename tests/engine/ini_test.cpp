/*
 * Tests for the ini helpers: string, integer and float lookups with defaults, length limits on
 * values and file names, the ring of buffers that reads return, writes that create or edit a file
 * in place, and reads that follow the file as it changes on disk. Each test builds its files
 * inside a fresh TempWorkDir, so every name is relative to that directory.
 */
#include "engine/ini.h"
#include "tests/support/testenv.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include <string>

TEST(Ini, ReadingTable) {
    TempWorkDir dir;
    // The file opens with a UTF-8 byte order mark and uses CRLF endings, so the first comment, the
    // section header and every value must be read past both.
    TempWorkDir::writeFile("a.ini", "\xEF\xBB\xBF; comment line\r\n"
                                    "[Screen]\r\n"
                                    "  Width = 1280  \r\n"
                                    "height=720\r\n"
                                    "mixed=12ab\r\n"
                                    "letters=abc\r\n"
                                    "quoted=\"  spaced out  \"\r\n"
                                    "single='x'\r\n"
                                    "dup=first\r\n"
                                    "dup=second\r\n"
                                    "empty=\r\n"
                                    "[other]\r\n"
                                    "width=1\r\n");
    // Each case names the file, section, key and default passed in, and the string expected back.
    struct Case {
        const char *file, *section, *key, *def, *expected;
    } cases[] = {
        {"a.ini", "screen", "width", "0", "1280"}, // case-insensitive, blanks trimmed, BOM and CRLF
        {"a.ini", "SCREEN", "HEIGHT", "0", "720"},
        {"a.ini", "screen", "quoted", "", "  spaced out  "}, // one pair of quotes stripped
        {"a.ini", "screen", "single", "", "x"},
        {"a.ini", "screen", "dup", "", "first"},         // first match wins
        {"a.ini", "screen", "empty", "d", ""},           // present but empty is not missing
        {"a.ini", "screen", "missing", "1024", "1024"},  // missing key
        {"a.ini", "nosection", "width", "768", "768"},   // missing section
        {"none.ini", "screen", "width", "1024", "1024"}, // missing file
        {"none.ini", "screen", "width", nullptr, ""},    // null default
        {"a.ini", "other", "width", "0", "1"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(iniGetString(c.file, c.section, c.key, c.def), c.expected) << c.section << "/" << c.key;

    // Only the leading digits count, so "12ab" gives 12; "abc" gives 0 rather than the default 5,
    // because the key is present.
    EXPECT_EQ(iniGetInt("a.ini", "screen", "mixed", "0"), 12);
    EXPECT_EQ(iniGetInt("a.ini", "screen", "letters", "5"), 0);
    EXPECT_EQ(iniGetInt("none.ini", "x", "y", "1024"), 1024);
    // A null default on a missing key gives 0.
    EXPECT_EQ(iniGetInt("none.ini", "x", "y", nullptr), 0);
    EXPECT_FLOAT_EQ(iniGetFloat("none.ini", "x", "y", "1.4"), 1.4f);
}

TEST(Ini, LongValuesAreCutOnReadAndWrite) {
    TempWorkDir dir;
    TempWorkDir::writeFile("long.ini", "[s]\nv=" + std::string(1200, 'q') + "\n");
    // A 1200-character value is read back as its first 998 characters.
    EXPECT_EQ(std::string(iniGetString("long.ini", "s", "v", "")), std::string(998, 'q'));

    iniSaveString("w.ini", "s", "v", std::string(400, 'z').c_str());
    // A 400-character value is written as its first 255 characters.
    EXPECT_EQ(std::string(iniGetString("w.ini", "s", "v", "")), std::string(255, 'z'));

    std::string longName(300, 'n');
    // A 300-character file name is refused, so the read below finds no file and returns its
    // default 9.
    iniSaveInt(longName.c_str(), "s", "v", 1); // rejected, never overflows
    EXPECT_EQ(iniGetInt(longName.c_str(), "s", "v", "9"), 9);
}

TEST(Ini, ResultRingKeepsFortyNineReads) {
    TempWorkDir dir;
    // Reads hand back pointers into a ring of buffers: kept survives 49 later reads, and the 50th
    // reuses its buffer.
    const char* kept = iniGetString("none.ini", "s", "k", "keep me");
    for (int n = 0; n < 49; n++) iniGetString("none.ini", "s", "k", "other");
    EXPECT_STREQ(kept, "keep me");
    iniGetString("none.ini", "s", "k", "other");
    EXPECT_STREQ(kept, "other");
}

TEST(Ini, WritesCreateAppendAndReplaceInPlace) {
    TempWorkDir dir;
    iniSaveInt("c.ini", "audio", "mute", 1); // creates the file, section and key
    // An absent file gets exactly a section line and a key line, each ended by a bare newline.
    EXPECT_EQ(TempWorkDir::readFile("c.ini"), "[audio]\nmute=1\n");

    TempWorkDir::writeFile("c.ini",
                           "; settings\n[screen]\nwidth=1024\nheight=768\n\n[audio]\nMute=0\nsoundvolume=100\n");
    // The key is matched without regard to case but rewritten with the caller's spelling, here
    // WIDTH.
    iniSaveInt("c.ini", "Screen", "WIDTH", 1920);     // replaced in place, original key name case dropped
    // A new key goes after the last key of its section, ahead of the blank line that ends it.
    iniSaveString("c.ini", "screen", "vsync", "1");   // new key at the end of its section
    // Floats are written with six decimals, so 1.5 becomes 1.500000.
    iniSaveFloat("c.ini", "controls", "speed", 1.5f); // new section at the end
    iniSaveInt("c.ini", "audio", "mute", 1);
    EXPECT_EQ(TempWorkDir::readFile("c.ini"), "; settings\n[screen]\nWIDTH=1920\nheight=768\nvsync=1\n\n[audio]\n"
                                              "mute=1\nsoundvolume=100\n[controls]\nspeed=1.500000\n");

    // CRLF files stay CRLF.
    TempWorkDir::writeFile("d.ini", "[a]\r\nx=1\r\n");
    // The appended line takes the file's CRLF ending.
    iniSaveInt("d.ini", "a", "y", 2);
    EXPECT_EQ(TempWorkDir::readFile("d.ini"), "[a]\r\nx=1\r\ny=2\r\n");
}

TEST(Ini, EveryReadSeesTheFileAsItIsNow) {
    TempWorkDir dir;
    // age sets both access and modification times to the present minus the given seconds.
    auto age = [](const char* name, int seconds) {
        struct timespec times[2];
        clock_gettime(CLOCK_REALTIME, &times[0]);
        times[0].tv_sec -= seconds;
        times[1] = times[0];
        utimensat(AT_FDCWD, name, times, 0);
    };
    TempWorkDir::writeFile("old.ini", "[s]\nv=aaaa\n");
    age("old.ini", 60);
    EXPECT_STREQ(iniGetString("old.ini", "s", "v", ""), "aaaa");
    EXPECT_STREQ(iniGetString("old.ini", "s", "v", ""), "aaaa");
    // Edited with the same size: the new modification time shows the change.
    TempWorkDir::writeFile("old.ini", "[s]\nv=bbbb\n");
    // Same size, different modification time: the read must not return the old aaaa.
    age("old.ini", 30);
    EXPECT_STREQ(iniGetString("old.ini", "s", "v", ""), "bbbb");
    // Rewritten moments ago with the same size: still read afresh.
    TempWorkDir::writeFile("old.ini", "[s]\nv=cccc\n");
    // Size unchanged and rewritten within the same moment, the value still changes on each read.
    EXPECT_STREQ(iniGetString("old.ini", "s", "v", ""), "cccc");
    TempWorkDir::writeFile("old.ini", "[s]\nv=dddd\n");
    EXPECT_STREQ(iniGetString("old.ini", "s", "v", ""), "dddd");
    // Our own writes, and a removed file.
    age("old.ini", 60);
    iniGetString("old.ini", "s", "v", "");
    // The save comes right after a read of the same file, and the next read must see the new
    // value.
    iniSaveString("old.ini", "s", "v", "eeee");
    EXPECT_STREQ(iniGetString("old.ini", "s", "v", ""), "eeee");
    remove("old.ini");
    // Once the file is removed, the read gives the default.
    EXPECT_STREQ(iniGetString("old.ini", "s", "v", "gone"), "gone");
}
