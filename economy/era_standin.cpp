// Stand-ins for the era texts: the event pictures by id, no era block.
#include "economy/era.h"
#include "engine/standin.h"

// The same id-to-file table as the era's own: an id without a case gets ERROR.png.
STANDIN const char* scenarioGetEventImage(int id) {
    switch (id) {
    case 1: case 2: return "event-personnel.png";
    case 3: case 4: case 5: return "event-news.png";
    case 100: return "event-research.png";
    case 300: return "event-newera.png";
    case 400: return "event-parasites.png";
    case 410: return "event-hive.png";
    case 420: case 421: case 422: return "event-rebellion.png";
    case 431: case 432: return "event-annihilators.png";
    case 440: return "event-pirates.png";
    default: return "ERROR.png";
    }
}
// Neither era block prints anything here, so the screens show no era text.
STANDIN void scenarioShowReportNewEra() {}
STANDIN void scenarioShowEra() {}
