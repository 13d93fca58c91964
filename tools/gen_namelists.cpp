// Writes the name generator's word lists (data/ng_*.txt): planet names for the
// core and the rim, male and female first names and last names, all built from
// syllables by a fixed generator so every run writes the same files.
//
//   gen_namelists [data folder]     (default: data)
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Fixed seed of the one shared generator state. Every list draws from it in turn, so the order of
// calls in main determines all output; reordering them changes every file.
uint32_t g_state = 20261214u;

int pick(int n) {
    // Linear congruential step with 32-bit wraparound. The low 8 bits, which repeat in short
    // cycles for such a generator, are dropped before taking the remainder. n must be positive.
    g_state = g_state * 1664525u + 1013904223u;
    return (int)((g_state >> 8) % (uint32_t)n);
}

// Picks a random entry of a fixed-size array, taking N from the array type.
template <size_t N>
const char* any(const char* const (&list)[N]) {
    return list[pick((int)N)];
}

// y counts as a vowel everywhere in this file.
bool isVowel(char c) { return strchr("aeiouy", c) != nullptr; }

// Words that must never come out of a random mix of syllables.
bool unfit(const std::string& lower) {
    static const char* const banned[] = {"fuck", "shit",  "cunt", "nig",   "fag",  "rape", "cock", "dick", "piss",
                                         "slut", "whore", "anal", "anus",  "tit",  "cum",  "sex",  "porn", "nazi",
                                         "hitl", "gay",   "homo", "bitch", "damn", "hell", "crap", "ass",  "poo",
                                         "butt", "fart",  "kill", "dead",  "die",  "jew",  "kkk",  "wank", "turd"};
    // Plain substring checks on the lowered word, so each entry also rejects any longer word that
    // contains it.
    for (const char* b : banned)
        if (lower.find(b) != std::string::npos) return true;
    // Three consonants or three vowels in a row are hard to say.
    int vowels = 0, consonants = 0;
    // Runs reset at spaces, apostrophes and hyphens so each word part is judged alone. For
    // example, "astra" fails because s, t, r make three consonants in a row.
    for (char c : lower) {
        if (c == ' ' || c == '\'' || c == '-') {
            vowels = consonants = 0;
            continue;
        }
        if (isVowel(c)) {
            vowels++;
            consonants = 0;
        } else {
            consonants++;
            vowels = 0;
        }
        if (vowels > 2 || consonants > 2) return true;
    }
    // Doubled letters are rejected unless they are l, n, r, s or t; "ll" passes but "kk" fails.
    for (size_t k = 1; k < lower.size(); k++)
        if (lower[k] == lower[k - 1] && !strchr("lnrst", lower[k])) return true;
    return false;
}

std::string capitalise(std::string s) {
    bool start = true;
    for (char& c : s) {
        // Upper-cases the first letter and every letter after a space or hyphen, so "mar tal"
        // becomes "Mar Tal". Only a-z are changed.
        if (start && c >= 'a' && c <= 'z') c = (char)(c - 'a' + 'A');
        start = (c == ' ' || c == '-');
    }
    return s;
}

struct Style {
    std::vector<const char*> onsets;
    std::vector<const char*> vowels;
    std::vector<const char*> middles; // consonants between syllables
    std::vector<const char*> endings;
    // The inner syllable count is drawn inclusively between these two bounds.
    int minMiddle, maxMiddle; // number of inner syllables
};

std::string word(const Style& s) {
    std::string w = s.onsets[(size_t)pick((int)s.onsets.size())];
    w += s.vowels[(size_t)pick((int)s.vowels.size())];
    // For example, with minMiddle 1 and maxMiddle 2, pick(2) adds 0 or 1, giving one or two
    // middle-plus-vowel pairs.
    int inner = s.minMiddle + pick(s.maxMiddle - s.minMiddle + 1);
    for (int k = 0; k < inner; k++) {
        w += s.middles[(size_t)pick((int)s.middles.size())];
        w += s.vowels[(size_t)pick((int)s.vowels.size())];
    }
    std::string end = s.endings[(size_t)pick((int)s.endings.size())];
    // Join vowel to consonant ending or consonant to vowel ending, never a clash.
    if (!end.empty() && isVowel(end[0]) && isVowel(w.back())) w.pop_back();
    if (!end.empty() && !isVowel(end[0]) && !isVowel(w.back())) w += "a";
    return w + end;
}

// Repeated entries, such as "a" and "e" in the vowel lists, weigh those choices, since pick gives
// each entry equal chance.
const Style CORE = {
    {"v",    "c",   "t",  "m",  "l",   "s",   "d",  "b",  "k",   "n",   "r",   "h",   "p",
     "th",   "cor", "al", "el", "or",  "ar",  "es", "an", "sel", "mar", "val", "ser", "cal",
     "ther", "aur", "is", "om", "del", "per", "qu", "gr", "br",  "tr",  "st"},
    {"a", "e", "i", "o", "u", "a", "e", "o", "ae", "i"},
    {"l", "r", "n", "m", "s", "d", "t", "v", "th", "nd", "st", "rn", "lv", "nt", "ss", "ll", "c", "ph"},
    {"ia",  "on", "us",  "ar", "is", "or",  "ae",  "en",  "ora", "ium", "ane", "ys", "a",
     "ion", "ea", "ine", "os", "el", "ara", "eus", "ica", "ant", "es",  "ir",  "ua"},
    1,
    2,
};

const Style RIM = {
    {"k", "z", "g", "dr", "kr", "x",  "v",  "j",  "gh", "th", "sk", "br", "tz", "y",  "q",
     "r", "m", "n", "h",  "ch", "sh", "ok", "ur", "az", "ul", "ix", "vr", "zh", "dh", "gr"},
    {"a", "o", "u", "e", "i", "y", "a", "u"},
    {"k", "g", "r", "z", "x", "d", "t", "v", "rk", "ng", "sk", "zz", "gg", "kt", "rg", "sh", "m", "n", "l"},
    {"ax",  "ok", "ur", "eth", "yx", "ash", "og",  "ek", "ul", "ar", "oth", "ix",
     "uun", "ak", "ir", "ez",  "an", "ogg", "ath", "um", "ys", "or", "un",  "esh"},
    0,
    1,
};

const Style MALE = {
    {"b",  "d",  "k",  "t",  "m",  "r",  "v",  "g",  "s",  "l",  "h", "j", "c",
     "th", "br", "dr", "al", "er", "or", "ed", "st", "tr", "gr", "p", "n", "f"},
    {"a", "e", "i", "o", "u", "a", "e", "o"},
    {"r", "l", "n", "d", "v", "m", "s", "k", "t", "rd", "nt", "ld", "st", "th", "rk"},
    {"an",  "or", "ius", "en", "ar",  "o",  "ek", "in", "as", "ul",    "on",
     "eth", "im", "os",  "us", "ard", "ic", "em", "al", "ir", "ander", "ast"},
    0,
    1,
};

const Style FEMALE = {
    {"l", "m", "s", "n",  "v",  "el", "an", "is", "t",  "k", "r",
     "j", "c", "y", "al", "or", "d",  "f",  "h",  "th", "z", "b"},
    {"a", "e", "i", "o", "a", "e", "i", "y"},
    {"l", "r", "n", "s", "m", "v", "th", "ss", "ll", "nn", "d", "ph", "lv", "rl"},
    {"a",   "ia",  "ine", "elle", "ya",  "is",   "ra",  "ena", "ette", "ys",   "ae",
     "ina", "ara", "en",  "ie",   "ora", "issa", "wen", "eth", "ea",   "anne", "ira"},
    0,
    1,
};

const Style FAMILY = {
    {"v", "k",  "h",  "m",  "d",  "b",  "s",  "t",   "l",  "r",   "g",  "p",   "c",   "w",  "f",
     "n", "st", "br", "gr", "tr", "al", "or", "ost", "ar", "ell", "ad", "orv", "ash", "hal"},
    {"a", "e", "i", "o", "u", "a", "e", "o"},
    {"r", "l", "n", "d", "v", "m", "s", "k", "t", "rr", "nd", "lm", "rv", "st", "sk", "ld"},
    {"ridge", "var",  "holm", "ski",  "anti", "ard",  "ell", "mont", "oran", "wyn", "ek",   "ori",
     "ston",  "ley",  "ov",   "enko", "ez",   "ara",  "ins", "well", "dane", "ric", "ault", "ane",
     "ersen", "ovic", "ado",  "ani",  "berg", "ford", "ton", "ier",  "ello", "akis"},
    1,
    2,
};

// Suffixes sometimes appended to planet names, each with a leading space.
const char* const NUMERALS[] = {" II", " III", " IV", " V", " VI", " VII", " Prime", " Major", " Minor"};

std::string lowerOf(const std::string& s) {
    std::string l = s;
    for (char& c : l)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return l;
}

// Draws until `count` names fit: pronounceable, not too long, not yet used.
std::vector<std::string> makeList(const Style& style, int count, size_t maxLength, int numeralChance,
                                  std::set<std::string>& used) {
    std::vector<std::string> names;
    // The try cap ends the loop even if too few names fit, so a list can come out shorter than
    // count; writeList prints the real count.
    for (int tries = 0; (int)names.size() < count && tries < 200000; tries++) {
        std::string w = word(style);
        // The word leaves room for 4 extra characters, enough for " III" or " VII": with maxLength
        // 14 a word may have 3 to 10 letters. The full name is checked against maxLength below.
        if (w.size() < 3 || w.size() > maxLength - 4 || unfit(w)) continue;
        std::string name = capitalise(w);
        // numeralChance is a percentage: 6 gives each accepted word a 6 in 100 chance of a suffix.
        if (numeralChance > 0 && pick(100) < numeralChance) name += any(NUMERALS);
        // A name is refused if it, or its bare word, is already in used. So "Mar II" is refused
        // once "Mar" exists, and seeded entries block generated names that match them.
        if (name.size() > maxLength || used.count(lowerOf(name)) || used.count(lowerOf(w))) continue;
        // Names are stored lowered, so uniqueness ignores case.
        used.insert(lowerOf(name));
        names.push_back(name);
    }
    return names;
}

bool writeList(const std::string& folder, const char* file, const std::vector<std::string>& names) {
    std::string path = folder + "/" + file;
    // Binary mode keeps each line ending a single \n on every platform.
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) {
        fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    for (const std::string& n : names) fprintf(f, "%s\n", n.c_str());
    // fclose can report buffered writes that failed, so its result decides success.
    bool ok = fclose(f) == 0;
    printf("%s: %d names\n", path.c_str(), (int)names.size());
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "data";
    // Planet names are unique across both sets and never take a special world's name.
    std::set<std::string> planets = {"altair", "trantor", "ragnarok", "regis",   "regis iii", "soror",
                                     "hoth",   "narnia",  "hydros",   "in warp", "error"};
    // Core and rim share one set, so a rim name never repeats a core name; core is drawn first and
    // so has first claim.
    std::vector<std::string> core = makeList(CORE, 760, 14, 6, planets);
    std::vector<std::string> rim = makeList(RIM, 760, 12, 4, planets);
    // Each people list has its own set, so a first name may equal a last name. "error" is seeded
    // in each so no generated name matches it.
    std::set<std::string> men = {"error"}, women = {"error"}, families = {"error"};
    std::vector<std::string> male = makeList(MALE, 720, 10, 0, men);
    std::vector<std::string> female = makeList(FEMALE, 720, 10, 0, women);
    std::vector<std::string> last = makeList(FAMILY, 720, 13, 0, families);
    // && stops at the first failed write, and the files after it are not written.
    bool ok = writeList(folder, "ng_planet0.txt", core) && writeList(folder, "ng_planet1.txt", rim) &&
              writeList(folder, "ng_firstname_m.txt", male) && writeList(folder, "ng_firstname_f.txt", female) &&
              writeList(folder, "ng_lastname.txt", last);
    return ok ? 0 : 1;
}
