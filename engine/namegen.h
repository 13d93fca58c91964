// Name generator: the five word lists under data/ (last names, male and
// female first names, the two planet-name sets), loaded on first use and kept
// for the run; planet names in list order, person names drawn at random.
#pragma once

#include <string>
#include <vector>

const int NAMEGEN_TABLES = 6;     // list 5 is never loaded
const int NAMEGEN_ENTRYMAX = 251; // longer entries are skipped
const int NAMEGEN_BUFFER = 256;

class CNameGenerator {
public:
    int status = 0;    // 1 once the lists are loaded
    int logdetail = 0; // non-zero: every loaded entry goes to the trace
    std::vector<std::string> table[NAMEGEN_TABLES];
    std::vector<char> tableisused[NAMEGEN_TABLES];

    void init();
    void loadTable(int t, const char* s, int modeunique);
    // Entry `num` of planet set 0 (list 3) or 1 (list 4); "ERROR" when out of range.
    const char* planet(int set, int num);
    // gender 0 male, 1 female. Each call draws twice: last name, then first name.
    const char* personFirstName(int gender);
    const char* personLastName(int gender);
    // mode 0 "first last", 1 first name, 2 last name.
    const char* internal_person(int gender, int mode);

    // Forget the loaded lists (a test, or data that changed on disk).
    void clear();

private:
    char planetBuffer_[NAMEGEN_BUFFER] = {0};
    char personBuffer_[NAMEGEN_BUFFER] = {0};
    bool emptyReported_[NAMEGEN_TABLES] = {false};

    const char* reportEmpty(int t, char* buffer);
};

extern CNameGenerator NameGenerator;

// Splits a list file's bytes into entries: runs of bytes 32..127 ended by any
// other byte (a final run without an end is dropped), at most NAMEGEN_ENTRYMAX long.
std::vector<std::string> namegenParse(const unsigned char* data, int length, int logdetail);
