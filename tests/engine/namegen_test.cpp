/*
 * Checks the name generator: how a list file is split into entries, planet names by index, person
 * names built from random draws, and what happens when lists are missing, too long or out of
 * range. NameLists writes five small list files into a temporary data/ folder, clears the
 * generator and calls init, so each test starts from those lists alone. freshLog empties logs.txt
 * before a call, so the test can compare exactly what that one call logged. The last test reads
 * the shipped lists and checks their format.
 */
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/namegen.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <set>
#include <string>

namespace {

// Hands the string's bytes and length straight to the parser, so embedded NUL and high bytes reach
// it unchanged.
std::vector<std::string> parse(const std::string& bytes) {
    return namegenParse((const unsigned char*)bytes.data(), (int)bytes.size(), 0);
}

int countOf(const std::string& text, const std::string& what) {
    int n = 0;
    // The search restarts one byte after each match, so overlapping matches count too: "aa" occurs
    // twice in "aaa".
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) n++;
    return n;
}

// A fresh run's lists from small files in a temporary data/ folder.
struct NameLists {
    // Being a member, the folder exists and is the working directory before the constructor body
    // writes any file.
    TempWorkDir dir;
    NameLists(const std::string& last, const std::string& male, const std::string& female, const std::string& p0,
              const std::string& p1) {
        mkdir("data", 0755);
        const std::pair<const char*, const std::string*> files[] = {{"data/ng_lastname.txt", &last},
                                                                    {"data/ng_firstname_m.txt", &male},
                                                                    {"data/ng_firstname_f.txt", &female},
                                                                    {"data/ng_planet0.txt", &p0},
                                                                    {"data/ng_planet1.txt", &p1}};
        // A list given as "-" is not written, so that file is missing when init runs.
        for (const auto& f : files)
            if (f.second->size() != 1 || (*f.second)[0] != '-') TempWorkDir::writeFile(f.first, *f.second);
        // The log is reset only after logs.txt is removed, so it is started again and init's
        // messages are the only lines in it.
        NameGenerator.clear();
        std::remove("logs.txt");
        sys_DebugResetForTests();
        NameGenerator.init();
    }
    // Clearing here keeps these test lists from reaching the next test.
    ~NameLists() { NameGenerator.clear(); }
};

const std::string MISSING = "-";

// After the reset, logs.txt is removed, and the next logged line starts a new file holding just
// that call's output.
void freshLog() {
    sys_DebugResetForTests();
    std::remove("logs.txt");
}

} // namespace

TEST(NameGenerator, ListFileEntries) {
    const std::string long251(251, 'a'), long252(252, 'b');
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::string> entries;
    };
    // An entry ends at any byte below 32 or above 127, so CR, tab and the UTF-8 bytes of ë split
    // the text, while DEL (127) stays in. A last line with no line break is dropped, and an entry
    // of 252 bytes or more is skipped.
    const Case cases[] = {
        {"CRLF, last line without an end", "Anna\r\nBob\r\nCarl", {"Anna", "Bob"}},
        {"a byte above 127 splits", "Zo\xC3\xAB Lune\n", {"Zo", " Lune"}},
        {"blank lines give nothing", "\n\nAlpha\n\n\r\nBeta\n", {"Alpha", "Beta"}},
        {"tab ends an entry, DEL does not", "Ka\tRo\x7F\n", {"Ka", "Ro\x7F"}},
        {"251 bytes kept, 252 skipped", long251 + "\n" + long252 + "\nEnd\n", {long251, "End"}},
        {"repeats stay", "Mira\nMira\n", {"Mira", "Mira"}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(parse(c.bytes), c.entries) << c.name;
}

TEST(NameGenerator, PlanetNamesInListOrder) {
    // The lists are last names, male and female first names, then planet sets 0 and 1, in that
    // order; they fill tables 0 to 4.
    NameLists lists("Vance\n", "Tor\n", "Ila\n", "Orun\nBessa\nCalder\n", "Dromm\n");
    EXPECT_STREQ(NameGenerator.planet(0, 0), "Orun");
    EXPECT_STREQ(NameGenerator.planet(0, 2), "Calder");
    EXPECT_STREQ(NameGenerator.planet(1, 0), "Dromm");
    // Looking up planets does not mark table 3 (planet set 0) as used.
    EXPECT_EQ(NameGenerator.tableisused[3], std::vector<char>(3, 0));

    struct Case {
        int set, num;
        const char* name;
        const char* logged;
    };
    // A number outside the list, negative included, gives "ERROR" and an error line. A set above 1
    // warns and reads set 0, and a negative set reads set 0 with no log.
    const Case cases[] = {
        {0, 3, "ERROR", "[error] NameGenerator (planet set:0) num 3 > size - ABORTED (returned string 'ERROR')\n"},
        {1, 1, "ERROR", "[error] NameGenerator (planet set:1) num 1 > size - ABORTED (returned string 'ERROR')\n"},
        {0, -1, "ERROR", "[error] NameGenerator (planet set:0) num -1 > size - ABORTED (returned string 'ERROR')\n"},
        {2, 1, "Bessa", "[warning] NameGen something is wrong (planet set param)...\n"},
        {-4, 0, "Orun", ""},
    };
    for (const Case& c : cases) {
        freshLog();
        EXPECT_STREQ(NameGenerator.planet(c.set, c.num), c.name) << c.set << "," << c.num;
        EXPECT_EQ(TempWorkDir::readFile("logs.txt"), c.logged) << c.set << "," << c.num;
    }
}

TEST(NameGenerator, PersonNamesDrawTwiceLastNameFirst) {
    NameLists lists("Vance\nOkoro\nLindqvar\nMeret\n", "Tor\nBram\nDesh\n", "Ila\nSaffa\n", "Orun\n", "Dromm\n");
    struct Case {
        int gender, mode, firstList;
        const char* logged;
    };
    const Case cases[] = {
        {0, 1, 1, ""},
        {1, 1, 2, ""},
        {0, 2, 1, ""},
        {1, 0, 2, ""},
        {7, 1, 0, "[error] nameGenerator - INVALID gender or something else went wrong!\n"},
    };
    for (const Case& c : cases) {
        // Each case gets its own seed: the draws are replayed here to find the expected name, with
        // the last name drawn first, then the first name, then one more draw to compare against
        // afterwards.
        setRandomSeed(99 + c.gender * 3 + c.mode);
        int last = random(0, 3);
        int first = random(0, (int)NameGenerator.table[c.firstList].size() - 1);
        int after = random(0, 32767);
        std::string lastName = NameGenerator.table[0][last], firstName = NameGenerator.table[c.firstList][first];
        // Mode 1 gives the first name, mode 2 the last name, and mode 0 "first last".
        std::string want = c.mode == 1 ? firstName : c.mode == 2 ? lastName : firstName + " " + lastName;

        setRandomSeed(99 + c.gender * 3 + c.mode);
        freshLog();
        EXPECT_EQ(NameGenerator.internal_person(c.gender, c.mode), want) << c.gender << "," << c.mode;
        // If the call made any draw other than these two, the next random number would differ from
        // after.
        EXPECT_EQ(random(0, 32767), after) << "exactly two draws";
        EXPECT_EQ(TempWorkDir::readFile("logs.txt"), c.logged);
    }

    setRandomSeed(5);
    // personFirstName(1) and personLastName(1) must give what internal_person gives for the same
    // seed, mode 1 and mode 2.
    std::string first = NameGenerator.personFirstName(1);
    setRandomSeed(5);
    EXPECT_EQ(NameGenerator.internal_person(1, 1), first);
    setRandomSeed(5);
    std::string last = NameGenerator.personLastName(1);
    setRandomSeed(5);
    EXPECT_EQ(NameGenerator.internal_person(0, 2), last) << "the last name is drawn first, whatever the gender";

    // An unknown mode draws all the same and leaves the previous name.
    setRandomSeed(8);
    freshLog();
    // Mode 3 still makes the draws, logs an error and returns the previous result, the last name
    // from the line above.
    EXPECT_EQ(std::string(NameGenerator.internal_person(0, 3)), last);
    EXPECT_EQ(TempWorkDir::readFile("logs.txt"), "[error] nameGenerator - INVALID mode!\n");
}

TEST(NameGenerator, FullNameIsCutToTheBuffer) {
    std::string longName(251, 'q');
    NameLists lists(longName + "\n", longName + "\n", "Ila\n", "Orun\n", "Dromm\n");
    std::string full = NameGenerator.internal_person(0, 0);
    // 251 + 1 + 251 characters are cut to 255: the first name and the space, then the start of the
    // last name.
    EXPECT_EQ(full.size(), 255u);
    EXPECT_EQ(full.substr(0, 252), longName + " ");
}

TEST(NameGenerator, MissingFilesGiveEmptyListsAndErrorNames) {
    // The last name list is read first, so a stale length would be at hand.
    NameLists lists("Vance\nOkoro\n", MISSING, MISSING, MISSING, "Dromm\n");
    // Only the last-name table and planet set 1 load; the missing files leave tables 1 to 3 empty,
    // each with one error line.
    EXPECT_EQ(NameGenerator.table[0].size(), 2u);
    for (int t = 1; t <= 3; t++) EXPECT_TRUE(NameGenerator.table[t].empty()) << t;

    std::string logs = TempWorkDir::readFile("logs.txt");
    EXPECT_EQ(countOf(logs, "[error] CNameGenerator: cannot read data/ng_firstname_m.txt"), 1);
    EXPECT_EQ(countOf(logs, "[error] CNameGenerator: cannot read data/ng_planet0.txt"), 1);

    setRandomSeed(3);
    // The first number after seed 3 is kept, so the check after the loop can prove that empty
    // tables make no draws.
    int untouched = random(0, 32767);
    freshLog();
    setRandomSeed(3);
    for (int k = 0; k < 5; k++) {
        EXPECT_STREQ(NameGenerator.planet(0, k), "ERROR");
        EXPECT_STREQ(NameGenerator.personFirstName(0), "ERROR");
    }
    EXPECT_EQ(random(0, 32767), untouched) << "no draws without names";
    // Ten lookups on empty tables log only these two lines, which carry no level prefix.
    EXPECT_EQ(TempWorkDir::readFile("logs.txt"), "FATAL ERROR: CNameGenerator - name table empty\n"
                                                 "FATAL ERROR: CNameGenerator - name table empty\n");
    // A filled table still works beside the empty ones.
    EXPECT_STREQ(NameGenerator.planet(1, 0), "Dromm");
}

TEST(NameGenerator, OutOfRangeListIsRefused) {
    NameLists lists("Vance\n", "Tor\n", "Ila\n", "Orun\n", "Dromm\n");
    TempWorkDir::writeFile("extra.txt", "Zed\n");
    // Table indices 6 and -1 are both refused with a fatal error line, and nothing is loaded.
    NameGenerator.loadTable(6, "extra.txt", 0);
    NameGenerator.loadTable(-1, "extra.txt", 0);
    EXPECT_EQ(countOf(TempWorkDir::readFile("logs.txt"), "[fatal error] NameGenerator t out of range - ABORTED\n"), 2);
}

// The shipped lists: enough unique, plain names, every line ended.
TEST(NameGenerator, ShippedLists) {
    // The shipped data/ files are read through this folder.
    TempWorkDir dir(true);
    struct Case {
        const char* file;
        size_t minimum;
    };
    const Case cases[] = {
        {"data/ng_planet0.txt", 700},     {"data/ng_planet1.txt", 700},     {"data/ng_lastname.txt", 650},
        {"data/ng_firstname_m.txt", 650}, {"data/ng_firstname_f.txt", 650},
    };
    std::set<std::string> planets;
    for (const Case& c : cases) {
        std::string bytes = TempWorkDir::readFile(c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        EXPECT_EQ(bytes.back(), '\n') << c.file;
        EXPECT_EQ(bytes.find('\r'), std::string::npos) << c.file;
        std::vector<std::string> names = parse(bytes);
        // With every line ended and no blank lines, one entry per line break shows that no name
        // was split or skipped by the parser.
        EXPECT_EQ((size_t)countOf(bytes, "\n"), names.size()) << c.file << ": one name per line, no blank lines";
        EXPECT_GE(names.size(), c.minimum) << c.file;
        std::set<std::string> unique(names.begin(), names.end());
        EXPECT_EQ(unique.size(), names.size()) << c.file;
        for (const std::string& n : names) {
            // Names are 3 to 16 characters, start with a capital letter, and hold only letters,
            // spaces, apostrophes and hyphens.
            ASSERT_TRUE(n.size() >= 3 && n.size() <= 16) << c.file << ": " << n;
            ASSERT_TRUE(n[0] >= 'A' && n[0] <= 'Z') << c.file << ": " << n;
            for (char ch : n) ASSERT_TRUE(isalpha((unsigned char)ch) || ch == ' ' || ch == '\'' || ch == '-') << n;
        }
        if (std::string(c.file).find("planet") != std::string::npos) {
            // A planet name may appear in only one of the two planet lists.
            for (const std::string& n : names) EXPECT_TRUE(planets.insert(n).second) << "in both planet lists: " << n;
        }
    }
    // After clear, the lookups below still find names, so the lists are read again on demand;
    // index 699 is the last one the minimum of 700 guarantees.
    NameGenerator.clear();
    EXPECT_STRNE(NameGenerator.planet(0, 699), "ERROR");
    EXPECT_STRNE(NameGenerator.planet(1, 699), "ERROR");
    EXPECT_STRNE(NameGenerator.personLastName(1), "ERROR");
    NameGenerator.clear();
    // None of these names may appear in either planet list.
    for (const char* special : {"Altair", "Trantor", "Ragnarok", "Regis III", "Soror", "Hoth", "Narnia", "Hydros"})
        EXPECT_EQ(planets.count(special), 0u) << special;
}
