// Court factions: definitions and names (the minimum start-up needs).
#include "court/court.h"

#include "engine/log.h"

CCourtFaction CourtFaction[6];

void courtDefineFaction(int n, const char* name, const char* descorigin, const char* desc) {
    if (n < 1 || n > 5) {
        Log.fe("courtDefineFaction wrong faction ID\n");
        return;
    }
    CourtFaction[n].name = name;
    CourtFaction[n].descorigin = descorigin;
    CourtFaction[n].desc = desc;
}

const char* courtGetFactionName(int n) {
    if (n < 1 || n > 5) {
        Log.fe("getFactionName wrong faction ID %d\n", n);
        return "ERROR";
    }
    return CourtFaction[n].name.c_str();
}

void initCourt() {
    courtDefineFaction(1, "Warlords", "Descendants of the proud warrior class,\nthey believe in a strong Empire.",
                       "Effect if this faction is the most influential:\n * +25% army morale\n * +5% HP of all hulls");
    courtDefineFaction(2, "Economists",
                       "Economists, bankers and finansists,\nthey pursue a stable economy & commerce.",
                       "Effect if this faction is the most influential:\n * tax income increased by +10%");
    courtDefineFaction(3, "Traditionalists",
                       "Descendants of the old aristocracy,\nthey value the tradition and order.",
                       "Effect if this faction is the most influential:\n * +10% army morale\n * happiness +5");
    courtDefineFaction(4, "Cancellists",
                       "A boring class of clerks and bureaucrats,\nthey just want everything to go smoothly and "
                       "orderly without any unexpected events (like wars).",
                       "Effect if this faction is the most influential:\n * tax income increased by +5%\n * Imperial "
                       "communication range +10%");
    courtDefineFaction(5, "Genetechnologists",
                       "Somewhat xenophobic group of biologist and social engineers,\nthey believe in enhancing the "
                       "Terran genome.",
                       "Effect if this faction is the most influential:\n * food usage decreased by -10%");
}
