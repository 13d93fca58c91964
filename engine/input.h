// The input state every screen reads during a frame (mouse, wheel, keys),
// written only by the event drain between frames, and the held-key table.
#pragma once

#include <SDL2/SDL_events.h>

#include <vector>

extern int MOUSEX, MOUSEY;
extern int LASTMOUSEX, LASTMOUSEY;
extern int MOUSEBUTTON;  // 1 left held, 3 right held, 0 after either was released
extern int MOUSECLICKED; // 1 or 3 during the frame after a left or right release
extern int MOUSECLICKEDSTARTX, MOUSECLICKEDSTARTY;
extern int MOUSEWHEEL; // vertical amount of the drain's last wheel event
extern int MOUSE_FOCUS;
extern int SIMPLEKEY;    // last key-down of the drain, 0 when none
extern int SIMPLERAWKEY; // last key-down, cleared by any key-up
extern int SIMPLEKEYMOD;

// What was typed during the drain, in order: every key-down (editing keys
// such as Backspace act on these) and every character the keyboard produced
// (SDL text input: layout, Shift and Caps Lock already applied), one entry
// per character. Text fields take all of them: a player typing faster than
// frames are drawn loses nothing (SIMPLEKEY holds only the last key).
struct CTypedKey {
    int key = 0;         // key code of a key-down; 0 for a character
    int mod = 0;         // the modifier state that key-down carried
    unsigned int ch = 0; // Unicode code point of a typed character; 0 for a key-down
};
extern std::vector<CTypedKey> TYPEDKEYS;

// Appends to TYPEDKEYS one character for each code point of a text-input
// event's UTF-8 text; a malformed byte is one character no field can hold.
void inputAddTypedText(const char* utf8);
// Asks the window system for the characters typed (SDL text input); does
// nothing when it is already on.
void inputStartTextInput();

// Keys held across frames, one record per key code ever seen, in order of first sight.
class CENGINEKEY {
public:
    class CKeyStatus {
    public:
        int key = 0;
        int status = 0;           // 1 held, 0 released
        unsigned int letGoAt = 0; // the timestamp of its latest release
    };
    std::vector<CKeyStatus> keystatus;

    void setKey(int key);
    void unsetKey(int key, unsigned int tick = 0);
    int checkKey(int key);
    // When the key was last let go (an event timestamp); 0 when never.
    unsigned int letGoAt(int key);
};

extern CENGINEKEY EngineKeyboard;

int checkKey(int key);

// The factor from window pixels to logical pixels for a UI scale.
float inputMouseFactor(float screenscale);
// A window position in logical pixels: the product truncated toward zero.
int inputScaleMouse(int windowpos, float screenscale);

// Sets SIMPLEKEY and when its key-down arrived, together (the drain does).
void inputSetSimpleKey(int key, unsigned int tick);
// When the key-down now in SIMPLEKEY arrived, by the engine's clock
// (engineClockTicks). A key nobody dated (put straight into SIMPLEKEY)
// is taken as arriving when it is read: the clock's tick now.
unsigned int inputSimpleKeyTick();

// Takes one event polled from SDL's queue, in SDL's order, into `queue`
// for the drain. A window-system event (X11's) is read at once, as SDL keeps
// its message only until the next poll: the input it reports is dated by
// the X server's own time of it (inputServerEventTick), and the key event
// SDL made of it, which follows it, carries that date instead of when SDL
// read it; the window-system event itself is queued as nothing. A release
// and a press of one key dated at the same instant of the server's clock
// are how X reports a held key's auto-repeat: the two become one repeated
// press, the key still held.
void inputTakeEvent(std::vector<SDL_Event>& queue, const SDL_Event& e);
// A window system was (re)started: the clocks' offset is learnt anew, and
// with X11 its events are asked for, so that keys are dated by the server.
void inputWindowSystemStarted();
// The engine clock's tick at which an input event happened that the X
// server stamped `serverMs` by its own clock and SDL read at `readTick`.
// No event is read before it happens, so the least gap between the two
// clocks over the last few seconds is their offset: an event read late (a
// slow frame did not read the queue) is dated back by it, never past the
// tick it was read at. Only recent gaps count: the server's clock is slewed
// by time synchronisation and SDL's is not, so the offset drifts over a
// long game.
unsigned int inputServerEventTick(unsigned int serverMs, unsigned int readTick);

// All input globals and the held-key table back to their start values (tests).
void inputReset();
