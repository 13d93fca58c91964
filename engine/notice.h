// Errors the player must see: something they asked for (a new game, a load,
// a save, the window they configured) could not be done. Each is logged as an
// error at once and kept for the screen, which shows the oldest one in a box
// until the player dismisses it. Headless: any layer may post.
#pragma once

// title: a short line for the box; format: the message, logged as an error
// ("[tag] ..." lines are fine: the tag is left out on screen).
void noticePost(const char* title, const char* format, ...) __attribute__((format(printf, 2, 3)));
// The same box with a text written for the player; nothing is logged (the
// caller logs the detail a developer needs).
void noticeShow(const char* title, const char* text);

int noticeCount();
// The oldest notice not yet dismissed; "" when there is none.
const char* noticeTitle();
const char* noticeText();
void noticeDismiss();
void noticeClearAll();
