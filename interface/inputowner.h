// The one owner of a frame's input. A frame draws its layers from the bottom
// up (the screen, then the quick menu, a question, a notice), but only the
// window on top may act on the frame's keys, wheel and clicks. Before
// anything is drawn the frame claims the layers it will draw over the screen;
// everything drawn before the top one then finds no input, and the top one
// gets it back when its turn comes. A text field drawn under the top window
// types into a scratch copy, so the top window's field alone has the keys.
#pragma once

enum enum_inputlayer {
    INPUTLAYER_SCREEN = 0,    // star map, top menu, page or help page, main-menu pages
    INPUTLAYER_QUICKMENU = 1, // the quick menu and the Load, Save and Options windows it opens
    INPUTLAYER_QUESTION = 2,  // the confirmation box
    INPUTLAYER_NOTICE = 3,    // the error box
};

// Start of a frame: the screen owns the input.
void inputownerFrameBegin();
// A window of `layer` will be drawn over the screen this frame: if it is the
// highest claimed so far it owns the input, held back from all drawn before it.
void inputownerClaim(int layer);
// The window of `layer` draws now: it gets the input back when it is on top.
void inputownerEnter(int layer);
// The layer that owns this frame's input.
int inputownerTop();
// 1 while the input is held back from what draws now.
int inputownerHeld();
// End of the frame: whatever is still held goes back, for the loop's own
// keys and for the buttons held across frames.
void inputownerFrameEnd();
// The screens' reset: no window claims the input (a screen drawn without the
// loop's frame, as a test does, may have left its claim).
void inputownerReset();
