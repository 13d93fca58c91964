// Process entry: hands the command line to the game's start-up.
#include <SDL2/SDL_main.h>

int main(int argc, char** argv) { return SDL_main(argc, argv); }
