// Starting SDL's video on a driver that shows a window, and what the game
// tells when none starts: a look at the local X server named by DISPLAY (as
// the X client library would connect, with the authority file's cookie),
// the rules for asking again a server that may take the game in a moment,
// and the one sentence the player reads on the terminal.
#pragma once

#include <signal.h>

#include <string>

// What the last displaylookStartVideo found when SDL's video started on no
// driver that shows a window (off-screen and dummy ones count only when
// SDL_VIDEODRIVER asks for them). 0 (DISPLAY_USABLE) when a driver started,
// whatever became of the window.
enum CDisplayFound {
    DISPLAY_USABLE = 0,
    DISPLAY_NONE,             // nothing listens at DISPLAY (unset, or no server on this machine)
    DISPLAY_STALE,            // only the socket file of an X server that is gone
    DISPLAY_REFUSES,          // the X server refused the game; its reason is in logs.txt
    DISPLAY_SILENT,           // the X server did not take the game within the wait (busy, restarting, stopped)
    DISPLAY_ANSWERED,         // the X server answered, yet no driver started (displaylookReason says why)
    DISPLAY_NOT_LOOKED,       // DISPLAY names a display the look does not reach (TCP, another host)
    DISPLAY_DRIVER_FAILED,    // the driver SDL_VIDEODRIVER names did not start (X11's failure is the display's)
    DISPLAY_ANSWERED_REFUSES, // the X server took the game's look and kept it, yet refused the X client library
    DISPLAY_NO_SCREEN,        // the X server answered, but has not the screen DISPLAY names
};

// The longest the start waits, by the clock, for a local X server that may
// take the game in a moment (busy, restarting, stopped, its queue of new
// clients full): as long as a player bears with a slow desktop, far beyond a
// busy machine's reset of its X server. The game's own look at the server
// is what waits: no driver is handed the display before the server answered
// it, so SDL's connect never sits on a server that does not answer. A server
// that answers the look and then holds the driver's connect (stopped a moment
// later) is waited on by the X client library, as by any X program.
const int DISPLAYLOOK_WAIT_MS = 45000;

// Starts SDL's video, unless it runs already (1). SDL_VIDEODRIVER, when set,
// names the driver and SDL keeps to it; otherwise the drivers that may show
// a window are tried. Where X11 may be among them, the local X server that
// DISPLAY names is looked at first, and asked again while it may take the
// game in a moment; the terminal and logs.txt are told once, after a second
// without an answer, that the start waits. A server that answered and then
// refused the game ends the start at once. 0 when none started:
// displaylookFound tells why, logs.txt has the details.
int displaylookStartVideo();
int displaylookFound();
// SDL's reason when no driver started, as one line of printable text.
const char* displaylookReason();
// The one sentence for the terminal when the window could not be made, for
// the program named `game`: what was found at the display (or the driver)
// the player named, or, when SDL's video started, that logs.txt says why.
std::string displaylookSentence(const char* game);

// While one lives (the window being opened), SIGINT and SIGTERM end the
// program as they would without SDL: SDL's own handlers only queue a quit,
// which nobody reads while the start waits on the X server. Then SDL's
// handlers are back, and a quit goes the normal way. A signal the program
// was started ignoring stays ignored.
class CDisplayEndOnSignals {
public:
    CDisplayEndOnSignals();
    ~CDisplayEndOnSignals();
    CDisplayEndOnSignals(const CDisplayEndOnSignals&) = delete;
    CDisplayEndOnSignals& operator=(const CDisplayEndOnSignals&) = delete;

private:
    struct sigaction saved_[2];
    bool kept_[2] = {true, true}; // left as they were
    bool eventsStarted_ = false;
};

// The start's wait for an X server that may come back, in ms; 0 puts back
// DISPLAYLOOK_WAIT_MS. Only tests shorten it, to see a wait end.
void displaylook_internal_setWaitMs(int ms);
// The authority entry the X client library sends to local display `number`
// of the machine named `host`, read from the authority file at `path` as
// the library reads it: the entries for the host's local connections or any
// host, and that display or any; of those an XDM-AUTHORIZATION-1 one before
// a MIT-MAGIC-COOKIE-1 one, else the first; a file cut short counts up to
// its last whole entry. Returns the kind sent ("" for none); the game's
// look at the display can send only a MIT-MAGIC-COOKIE-1 (the other is
// sealed with a clock the server checks): the one the library would send
// without XDM goes to `cookie` ("" for none).
std::string displaylook_internal_xAuthority(const char* path, const char* host, int number, std::string& cookie);
