// The hall of fame's records: made when a game ends, ranked by score. No
// drawing here: the end of turn adds records without a window.
#include "model/halloffame_records.h"

#include "engine/ini.h"
#include "engine/log.h"
#include "model/globals.h"
#include "model/textcopy.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

// Records in the order they were added; HighScoreHeader.latest indexes the newest.
std::vector<CHighScore> HighScore;
CHighScoreHeader HighScoreHeader;

namespace {
// Makes the first highscoreAdd call highscoreLoad once before appending.
int g_loaded = 0;
} // namespace

void CHighScore::clear() { memset((void*)this, 0, sizeof(*this)); }

// A null name stores an empty text.
void CHighScore::setName(const char* name) { modelCopyText(gamemodename, sizeof(gamemodename), name ? name : ""); }

void highscoreLoad() {}
void highscoreSave() {}

// Builds a record from Game's current score, turn, mode and difficulty, stamped with local time
// (tm_year counts from 1900, tm_mon from 0). It then appends the record and points latest at it.
void highscoreAdd() {
    if (!g_loaded) {
        g_loaded = 1;
        highscoreLoad();
    }
    CHighScore h;
    h.status = 1;
    time_t now = time(nullptr);
    struct tm t;
    memset(&t, 0, sizeof(t));
    localtime_r(&now, &t);
    h.year = t.tm_year + 1900;
    h.month = t.tm_mon + 1;
    h.day = t.tm_mday;
    h.hour = t.tm_hour;
    h.minute = t.tm_min;
    h.second = t.tm_sec;
    h.version_major = Game.version_major;
    h.version_minor = Game.version_minor;
    h.gamemode = Game.gamemode;
    char section[16];
    // The mode's section in gamemode.ini is its number in decimal: gamemode 3 reads section "3".
    snprintf(section, sizeof(section), "%d", Game.gamemode);
    h.setName(iniGetString("data/gamemode.ini", section, "name", ""));
    h.difficulty = Game.difficulty;
    h.customized = 0;
    h.score = Game.score;
    h.turn = Game.turn;
    Debug("HighScore added.\n");
    HighScore.push_back(h);
    HighScoreHeader.latest = (int)HighScore.size() - 1;
    highscoreSave();
}

// Returns record indices by descending score. The stable sort keeps ties in insertion order, and
// each record's tmp gets its 1-based rank. Scores 50, 80, 50 give order 1, 0, 2 and ranks 2, 1, 3.
std::vector<int> highscoreRanking() {
    std::vector<int> order(HighScore.size());
    for (size_t i = 0; i < order.size(); i++) order[i] = (int)i;
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return HighScore[(size_t)a].score > HighScore[(size_t)b].score; });
    for (size_t k = 0; k < order.size(); k++) HighScore[(size_t)order[k]].tmp = (int)k + 1;
    return order;
}
