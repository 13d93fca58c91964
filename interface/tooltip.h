// Tooltips: screens register a text for a screen rectangle during a frame;
// the last registration holding the mouse is drawn at the frame's end.
#pragma once

#include <string>

void addTooltip(int x, int y, int w, int h, const char* text);
void addTooltip(int x, int y, int w, int h, const std::string& text);
// Drops the tooltips registered so far in this frame.
void internal_invalidateAllTooltips();
// The text that would be drawn now ("" when none holds the mouse).
const char* tooltipGetPending();
// Draws the pending tooltip and forgets this frame's registrations.
void tooltipDrawAndClear();
