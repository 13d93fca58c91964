// The input state every screen reads during a frame (mouse, wheel, keys),
// written only by the event drain between frames, and the held-key table.
#pragma once

#include <vector>

extern int MOUSEX, MOUSEY;
extern int LASTMOUSEX, LASTMOUSEY;
extern int MOUSEBUTTON;  // 1 left held, 3 right held, 0 after either was released
extern int MOUSECLICKED; // 1 or 3 during the frame after a left or right release
extern int MOUSECLICKEDSTARTX, MOUSECLICKEDSTARTY;
extern int MOUSEWHEEL; // vertical amount of the drain's last wheel event
extern int MOUSE_FOCUS;
extern int SIMPLEKEY; // last key-down of the drain, 0 when none
// When the key-down that set SIMPLEKEY arrived: its event's timestamp, in
// the engine's clock (engineClockTicks); 0 with SIMPLEKEY 0.
extern unsigned int SIMPLEKEYTICK;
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

// The engine clock's tick at which an input event happened that the window
// system stamped `serverMs` by its own clock and the game read at `readTick`.
// No event is read before it happens, so the least gap seen between the two
// clocks is their offset: an event read late (a slow frame did not read the
// queue) is dated back by it, never past the tick it was read at.
unsigned int inputServerEventTick(unsigned int serverMs, unsigned int readTick);

// All input globals and the held-key table back to their start values (tests).
void inputReset();
