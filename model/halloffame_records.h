// The hall of fame: one record per game finished during this run of the
// program (lost or won), kept in memory and shown best score first.
#pragma once

#include <vector>

class CHighScore {
public:
    char status; // 1 for a filled record
    int version_major, version_minor;
    int gamemode;
    char gamemodename[64];
    int year, month, day, hour, minute, second; // local time when made; month 1..12
    int customized;                             // always 0
    int difficulty;
    int turn;
    int score;
    int tmp; // rank while the page is drawn
    int reserved[1023];

    CHighScore() { clear(); }
    // An empty record: every field 0.
    void clear();
    // The game mode's name, cut to 63 characters and always terminated.
    void setName(const char* name);
};

class CHighScoreHeader {
public:
    int v = 0;
    int latest = -1; // index of the record added last; -1 while there is none
};

extern std::vector<CHighScore> HighScore;
extern CHighScoreHeader HighScoreHeader;

// Records the game that ended in this turn (called by the end of turn).
void highscoreAdd();
// The list is kept for the run only: these do nothing.
void highscoreLoad();
void highscoreSave();
// Indexes of HighScore best score first (equal scores: the earlier game
// first); sets each record's tmp to its rank from 1.
std::vector<int> highscoreRanking();
