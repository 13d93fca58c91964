// The computer players' influence maps: per planet and owner the border and
// homeworld distances, the ships in orbit and the desire, danger and defence
// scores, recomputed from scratch from planets, claims and military units.
#pragma once

void aiRecalculateInfluenceMaps();

// The scores of one owner on one planet, from the counts the maps gather
// (exposed so the rules can be checked on their own).
struct CAiScoreInput {
    int historicaldesire = 0;
    int civilized = 0;
    float claim = 0;
    float highestforeignclaim = 0;
    int cntF = 0, cntN = 0, cntE = 0; // live lanes to own, unowned and foreign planets
    int holds = 0;                    // the owner holds the planet
    int importance = 0;
    int sourceofdanger = 0;
};
struct CAiScores {
    int desire = 0, danger = 0, defence = 0;
};
CAiScores aiComputeScores(const CAiScoreInput& in);
