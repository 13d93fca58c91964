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
extern int SIMPLEKEY;    // last key-down of the drain, 0 when none
extern int SIMPLERAWKEY; // last key-down, cleared by any key-up
extern int SIMPLEKEYMOD;

// Every key-down of the drain in order, each with the modifier state its
// own event carried. Text fields take all of them: a player typing faster
// than frames are drawn loses no key (SIMPLEKEY holds only the last).
struct CTypedKey {
    int key = 0;
    int mod = 0;
};
extern std::vector<CTypedKey> TYPEDKEYS;

// Keys held across frames, one record per key code ever seen, in order of first sight.
class CENGINEKEY {
public:
    class CKeyStatus {
    public:
        int key = 0;
        int status = 0; // 1 held, 0 released
    };
    std::vector<CKeyStatus> keystatus;

    void setKey(int key);
    void unsetKey(int key);
    int checkKey(int key);
};

extern CENGINEKEY EngineKeyboard;

int checkKey(int key);

// The factor from window pixels to logical pixels for a UI scale.
float inputMouseFactor(float screenscale);
// A window position in logical pixels: the product truncated toward zero.
int inputScaleMouse(int windowpos, float screenscale);

// All input globals and the held-key table back to their start values (tests).
void inputReset();
