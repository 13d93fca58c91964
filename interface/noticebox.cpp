// The player-facing error box. It stands in the middle of the logical
// screen, sized to its wrapped text, and is drawn last so nothing covers it.
#include "interface/noticebox.h"

#include "engine/easydraw.h"
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/notice.h"
#include "engine/text.h"
#include "interface/inputowner.h"
#include "interface/page.h"

#include <string>
#include <vector>

namespace {
const int BOX_W = 560, PAD = 15, LINE = 18, TEXT_SIZE = 14, TITLE_SIZE = 16;

std::vector<CWrapLine> wrappedText() {
    tSetFontSize(TEXT_SIZE);
    return interfaceWrapText(noticeText(), BOX_W - 2 * PAD, [](unsigned char c) {
        char one[2] = {(char)c, 0};
        return c == '\n' ? 0 : tStrlen(one);
    });
}

int boxHeight(int lines) { return PAD + 24 + lines * LINE + 12 + 28 + PAD; }
} // namespace

CNoticeBoxRect noticeBoxRect() {
    CNoticeBoxRect r;
    const int h = boxHeight((int)wrappedText().size());
    r.sx = (Config.screenwidth - BOX_W) / 2;
    r.sy = (Config.screenheight - h) / 2;
    if (r.sx < 0) r.sx = 0;
    if (r.sy < 0) r.sy = 0;
    r.ex = r.sx + BOX_W;
    r.ey = r.sy + h;
    return r;
}

// While a notice is shown it is the one box that takes input: a click
// beside it would otherwise reach the screen under it, and could open a
// question there that hides under the notice.
void noticeBoxFrameBegin() {
    if (noticeCount() > 0) inputownerClaim(INPUTLAYER_NOTICE);
}

void runNoticeBox() {
    inputownerEnter(INPUTLAYER_NOTICE);
    if (noticeCount() == 0) return;
    const std::vector<CWrapLine> lines = wrappedText();
    const CNoticeBoxRect r = noticeBoxRect();
    const int frozen = GUISystem.freezemode;
    GUI.setFreezeMode(0);
    tSetShadowMode(0);
    GUI.setLayoutColor("GUIlayout-bg");
    GUI.drawLayoutBackground(r.sx, r.sy, r.ex, r.ey);
    GUI.drawLayoutExtrude(r.sx + 5, r.sy + 5, r.ex - 5, r.ey - 5);

    tSetFontSize(TITLE_SIZE);
    tSetColor(255, 200, 80);
    const char* title = noticeTitle()[0] ? noticeTitle() : "Error";
    tSetPosition(r.sx + BOX_W / 2 - tStrlen(title) / 2, r.sy + PAD);
    tPrint("%s", title);

    tSetFontSize(TEXT_SIZE);
    tSetColor(255, 255, 255);
    int y = r.sy + PAD + 24;
    for (const CWrapLine& l : lines) {
        if (!l.newlineonly) {
            tSetPosition(r.sx + PAD, y);
            tPrint("%s", l.text.c_str());
        }
        y += LINE;
    }
    tSetFontSize(16);
    GUI.addButton(NOTICEBOX_OK, r.sx + BOX_W / 2 - 40, r.ey - PAD - 28, 80, 28, "OK");
    if (GUI.checkEvent(NOTICEBOX_OK)) noticeDismiss();
    GUI.setFreezeMode(frozen);
}
