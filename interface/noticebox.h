// The error box over every screen: the oldest notice (engine/notice.h) with
// an OK button. While one is shown the screen under it gets no clicks, wheel
// or keys: the frame masks them before the screen runs and draws the box
// after it.
#pragma once

struct CNoticeBoxRect {
    int sx = 0, sy = 0, ex = 0, ey = 0;
};

// Where the box of the current notice stands on the logical screen.
CNoticeBoxRect noticeBoxRect();
// Before the screen: while a notice is shown, the input is the box's alone.
void noticeBoxFrameBegin();
// After the screen: draws the box and handles OK (button NOTICEBOX_OK).
void runNoticeBox();

const int NOTICEBOX_OK = 9901;
