// Stand-in for research, as much as a new game and a load need: the five
// science fields (one primary focus, drawn at random) and the technology list
// with its always-researched "Default". The real module adds the technology
// table with its effects, costs and research points, the accelerated start's
// unlocks, and the full recomputation of the empire's modifiers.
#include "empire/research.h"
#include "engine/standin.h"

#include "empire/research_records.h"
#include "engine/engine.h"

STANDIN void newgameResearch() {
    static const char* const NAMES[6] = {"", "Construction", "Energy", "Electronics", "Biochemistry", "Sociology"};
    ResearchField.assign(6, CResearchField());
    for (int f = 1; f <= 5; f++) ResearchField[f].setName(NAMES[f]);
    ResearchField[random(1, 5)].focus = 1;
    Research.assign(1, CResearch());
    Research[0].setName("Default");
    Research[0].active = 1;
    Research[0].available = 1;
}

STANDIN void researchAcceleratedStart(int levelresearchall) {
    for (CResearch& r : Research) {
        if (!r.available || r.level > levelresearchall) continue;
        r.active = 1;
        if (r.field > 0 && r.field < (int)ResearchField.size() && ResearchField[r.field].level < r.level)
            ResearchField[r.field].level = r.level;
    }
}

STANDIN void researchUpdateAll() {}

STANDIN void researchEndTurn() {}
