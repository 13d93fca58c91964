// Process entry: hands the command line to the game's start-up.
#include <SDL2/SDL_main.h>

#include <csignal>

int main(int argc, char** argv) {
    // Under a file-size limit (ulimit -f) a write past it would end the game
    // with SIGXFSZ; ignored, the write fails instead (EFBIG) and is handled
    // as any failed write: a log line lost, a save told as not written.
    signal(SIGXFSZ, SIG_IGN);
    return SDL_main(argc, argv);
}
