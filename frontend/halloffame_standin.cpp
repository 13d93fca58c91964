// Stand-ins for the credits and the hall of fame.
#include "engine/standin.h"
#include "frontend/frontend.h"
#include "frontend/halloffame.h"
#include "model/globals.h"

STANDIN void runCredits() {
    if (frontendPlaceholderPage("Credits")) MM_MODE = 1;
}
STANDIN void runHighScore() {
    if (frontendPlaceholderPage("Hall of Fame")) MM_MODE = 1;
}
STANDIN void highscoreAdd() {}
