// Process entry: hands the command line to the game's start-up.
#include <SDL2/SDL_main.h>

#include <csignal>

int main(int argc, char** argv) {
    // Under a file-size limit (ulimit -f) a write past it would end the game
    // with SIGXFSZ; ignored, the write fails instead (EFBIG) and is handled
    // as any failed write: a log line lost, a save told as not written.
    signal(SIGXFSZ, SIG_IGN);
    // A peer that closes its end first (an X server dropping the game's
    // connection before reading it, a terminal pipe whose reader is gone)
    // would end the game with SIGPIPE before it could say why it has no
    // window; ignored, that write fails (EPIPE) as any other does.
    signal(SIGPIPE, SIG_IGN);
    return SDL_main(argc, argv);
}
