// Process entry: hands the command line to the game's entry, which the
// tests start the game through as well.
#include "spine/mainloop.h"

int main(int argc, char** argv) { return mainEntry(argc, argv); }
