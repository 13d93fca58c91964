/*
 * Exercises the single-open-file layer: one file at a time is opened with fOpenWrite or fOpenRead,
 * moved with fWrite or fRead, and ended with fClose. fFailed reports whether any step failed, and
 * it is still readable after fClose. Failures are also written as lines to logs.txt. The directory
 * helpers fill CFILERW_DIRCACHE, and fExists and fDelete work on plain paths. Each test runs in
 * its own TempWorkDir, so relative names land in a fresh folder.
 */
#include "engine/filerw.h"
#include "engine/log.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

TEST(FileRW, RoundTripAndLength) {
    TempWorkDir dir;
    int data[4] = {1, 2, 3, 4};
    fOpenWrite("a.bin");
    fWrite(data, sizeof data);
    fWrite('x', 1);
    fClose();
    EXPECT_EQ(fFailed(), 0);

    int back[4] = {0, 0, 0, 0};
    char c = 0;
    fOpenRead("a.bin");
    // With 4-byte ints, sizeof data is 16, and the one byte of 'x' makes 17.
    EXPECT_EQ(fGetLen(), 17);
    fRead(back, sizeof back);
    fRead(&c, 1);
    EXPECT_EQ(fFailed(), 0);
    fClose();
    EXPECT_TRUE(std::equal(data, data + 4, back));
    EXPECT_EQ(c, 'x');
}

TEST(FileRW, MissingFileIsInertAndReported) {
    TempWorkDir dir;
    // Clears the log so the exact comparison of logs.txt below sees only this test's lines.
    sys_DebugResetForTests();
    fOpenWrite("seven.bin");
    fWrite("1234567", 7);
    fClose();
    fOpenRead("seven.bin");
    EXPECT_EQ(fGetLen(), 7);
    fClose();

    int buffer[2] = {11, 22};
    fOpenRead("missing.sav");
    EXPECT_EQ(fGetLen(), 0); // never the previous file's length
    fRead(buffer, sizeof buffer);
    EXPECT_EQ(fFailed(), 1);
    fClose();
    // A failed read leaves the caller's buffer as it was.
    EXPECT_EQ(buffer[0], 11);
    EXPECT_EQ(buffer[1], 22);
    fClose(); // closing twice only logs

    // The log holds one line for the failed open, the failed read and each close, in call order.
    EXPECT_EQ(TempWorkDir::readFile("logs.txt"), "[CFileRW] file open-read error. missing.sav\n"
                                                 "[CFileRW] file read error. \n"
                                                 "[CFileRW] file close error. \n"
                                                 "[CFileRW] file close error. \n");
}

TEST(FileRW, ShortReadAndFailedWriteSetTheErrorState) {
    TempWorkDir dir;
    fOpenWrite("short.bin");
    fWrite("abc", 3);
    fClose();
    char buf[8] = "zzzzzzz";
    fOpenRead("short.bin");
    // Asks for 8 bytes of a 3-byte file: the read counts as failed, yet the 3 bytes that exist
    // still arrive.
    fRead(buf, 8);
    EXPECT_EQ(fFailed(), 1);
    fClose();
    EXPECT_EQ(std::string(buf, 3), "abc");

    // The folder nodir does not exist, so the open fails at once.
    fOpenWrite("nodir/x.bin");
    EXPECT_EQ(fFailed(), 1);
    fWrite("abc", 3);
    fClose();

    // A full device: the write or the close fails and is remembered.
    fOpenWrite("/dev/full");
    // 64 KiB, so at the latest the write reaches the full device when the file is closed.
    std::string big(1 << 16, 'x');
    fWrite(big.data(), (int)big.size());
    fClose();
    EXPECT_EQ(fFailed(), 1);
}

TEST(FileRW, DirectoryHelpers) {
    TempWorkDir dir;
    mkdir("empty", 0755);
    fGetDirList("empty");
    std::vector<std::string> names = CFILERW_DIRCACHE;
    std::sort(names.begin(), names.end());
    // Even an empty directory lists "." and ".."; the names are sorted first because their order
    // is not fixed.
    EXPECT_EQ(names, (std::vector<std::string>{".", ".."}));

    fGetDirList("does-not-exist");
    // A missing directory empties the cache instead of leaving the previous listing.
    EXPECT_TRUE(CFILERW_DIRCACHE.empty());

    EXPECT_EQ(fExists("empty"), 1);
    EXPECT_EQ(fExists("nothing"), 0);
    EXPECT_NE(fDelete("empty"), 0); // never removes a directory
    EXPECT_EQ(fExists("empty"), 1);
    TempWorkDir::writeFile("gone.sav", "x");
    EXPECT_EQ(fDelete("gone.sav"), 0);
    EXPECT_EQ(fExists("gone.sav"), 0);
}
