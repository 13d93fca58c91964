// The immediate-mode button toolkit: each addition draws an element and
// decides its hover and click from this frame's input at once; the frame
// loop forgets every element at the end of the frame.
#include "engine/gui/gui.h"

#include "engine/audio.h"
#include "engine/easydraw.h"
#include "engine/gui/tooltip.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/nameddata.h"
#include "engine/numeric.h"
#include "engine/text.h"

CGUISystem GUISystem;
CGUILayout GUILayout;
CGUIInterface GUI;

// Leaves the click sound at 0, unlike restoreDefaultButtonSound, and turns universal-coordinates
// mode back on.
void CGUISystem::clear() {
    style = OStyle();
    soundbuttonclick = 0;
    modeusettcoords = 1;
    obj.clear();
    prevobj_sy = prevobj_ex = prevobj_h = 0;
    lastmouseover_obj_rawid = -1;
    freezemode = 0;
}

int CGUISystem::safeColor(int v) { return clampToByte(v); }

// Linear search through this frame's elements that returns the first one with the id. The pointer
// points into the vector, so it stops being valid once a later addition makes the vector grow.
CGUISystem::OButton* CGUISystem::find(int oid) {
    for (auto& o : obj)
        if (o.oid == oid) return &o;
    return nullptr;
}

// An oid already added this frame reuses its element, so a repeated id overwrites the earlier
// element instead of adding a second one. GUI_AUTO coordinates continue from the previous element:
// four pixels to the right of its right edge, on its top row. In universal-coordinates mode that
// previous edge is taken from the text cursor, so a cursor at (100,50) gives x=100, y=50.
void CGUISystem::addButton(int type, int oid, int state, int x, int y, int w, int h, const char* name, unsigned char r,
                           unsigned char g, unsigned char b, int img1, int img2, int img3) {
    if (!name) name = "";
    const OButton* known = find(oid);
    // Kept as an index rather than a pointer because the push_back below may move the vector's
    // storage.
    int index = known ? (int)(known - obj.data()) : -1;
    if (index < 0) {
        OButton fresh;
        fresh.oid = oid;
        obj.push_back(fresh);
        index = (int)obj.size() - 1;
    }

    const int autoWidth = w == GUI_AUTO, autoHeight = h == GUI_AUTO;
    if (modeusettcoords == 1) {
        // The minus 4 cancels the plus 4 below, so an automatic x lands exactly on the text
        // cursor.
        prevobj_ex = tGetX() - 4;
        prevobj_sy = tGetY();
    }
    if (x == GUI_AUTO) x = prevobj_ex + 4;
    if (y == GUI_AUTO) y = prevobj_sy;
    if (w == GUI_AUTO) {
        int textw = tStrlen(name);
        // The automatic width is the text width plus 10, so a label measuring 14 pixels gives a
        // 24-pixel button. An empty label gives width 0, which leaves a zone nothing to hit.
        w = textw < 1 ? 0 : textw + 10;
    }
    if (h == GUI_AUTO) h = FontEngine.fontheight + 7;
    // A check box is 24x24 when its size is automatic; a zero width is also replaced, because its
    // label is always empty.
    if (type == 180) {
        if (autoWidth || w == 0) w = 24;
        if (autoHeight) h = 24;
    }

    OButton& o = obj[index];
    o.x = x;
    o.y = y;
    o.w = w;
    o.h = h;
    o.type = type;
    o.text = name;
    o.r = r;
    o.g = g;
    o.b = b;
    o.img1 = img1;
    o.img2 = img2;
    o.img3 = img3;
    o.state = state;
    // Remembered so that the next automatic element, and newline, can continue from this one.
    prevobj_sy = y;
    prevobj_ex = x + w;
    prevobj_h = h;
    // The hit test runs right here, so checkEvent gives this frame's answer as soon as the
    // addition returns.
    drawAndProcessButton(o, index);
}

namespace {
int shade(int c, float f) { return (int)((float)c * f); }
int shade(int c, float f1, float f2) { return (int)((float)c * f1 * f2); }

// The style's light label does not read on a light fill (a selected tab, the End
// Turn button while an audience waits): such a button takes a black one.
void setLabelColor(const CGUISystem::CColor& fill, const CGUISystem::CColor& label) {
    if (colorContrastRatio(0, 0, 0, fill.r, fill.g, fill.b) >
        colorContrastRatio(label.r, label.g, label.b, fill.r, fill.g, fill.b))
        tSetColor(0, 0, 0);
    else
        tSetColor(label.r, label.g, label.b);
}

void fillShade(const CGUISystem::CColor& c, float f, int x, int y, int w, int h) {
    gFillRect(x, y, w, h, CGUISystem::safeColor(shade(c.r, f)), CGUISystem::safeColor(shade(c.g, f)),
              CGUISystem::safeColor(shade(c.b, f)), 255);
}
} // namespace

// The text colour is saved before the type-0 early return. Type 0 is the placeholder that only
// moves the position memory: it changes no colour and is neither drawn nor hit-tested.
void CGUISystem::drawAndProcessButton(OButton& o, int index) {
    int tr = tGetParam(TEXT_CURRENTCOLOR_R, 0);
    int tg = tGetParam(TEXT_CURRENTCOLOR_G, 0);
    int tb = tGetParam(TEXT_CURRENTCOLOR_B, 0);
    if (o.type == 0) return;

    // Cleared on every addition, so pressed reflects only the current frame.
    o.pressed = 0;
    int held = 0, hover = 0;
    if (o.x <= MOUSEX && MOUSEX < o.x + o.w && o.y <= MOUSEY && MOUSEY < o.y + o.h) {
        hover = 1;
        // Elements added later overwrite this value, so the last hovered element in addition order
        // supplies the tooltip text.
        lastmouseover_obj_rawid = index;
        // A press also needs the click to have started inside the element, so a drag that begins
        // elsewhere never triggers it. Freeze mode keeps the hover highlight but blocks held and
        // pressed.
        if (freezemode == 0 && o.x <= MOUSECLICKEDSTARTX && MOUSECLICKEDSTARTX < o.x + o.w &&
            o.y <= MOUSECLICKEDSTARTY && MOUSECLICKEDSTARTY < o.y + o.h) {
            if (MOUSEBUTTON == 1) held = 1;
            if (MOUSECLICKED == 1) o.pressed = 1;
        }
        if (o.pressed) {
            sound(soundbuttonclick);
            // The toggle acts only on this frame's copy of the state. The caller must read
            // getButtonState and pass the value back in on the next frame, or the tick reverts.
            if (o.type == 180) o.state = o.state ? 0 : 1;
        }
    }

    const int x = o.x, y = o.y, w = o.w, h = o.h;
    // A text element or zone: its label is centred in the rectangle, and the cursor row is put
    // back so that only x advances.
    if (o.type == -1) {
        int y0 = tGetY();
        int cw = tStrlen(o.text.c_str());
        tSetPositionCurrentOnly(x + (w - cw) / 2, y + (h - FontEngine.fontheight) / 2);
        tPrint("%s", o.text.c_str());
        tSetPositionCurrentOnly(tGetX(), y0);
    }

    // Bevelled button in style.button: a black frame, a translucent shadow offset by two pixels,
    // and a horizontal gradient body. The body is redrawn lighter under hover and brighter while
    // held. Light strokes and a corner highlight go on the top and left, dark strokes on the
    // bottom and right.
    if (o.type >= 1 && o.type <= 99) {
        const CColor c = style.button;
        gFillRect(x, y, w, h, 0, 0, 0, 255);
        gFillRect(x + 2, y + 2, w - 1, h - 1, 0, 0, 0, 100);
        gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 1);
        gSetSecondaryColor(shade(c.r, 0.8f), shade(c.g, 0.8f), shade(c.b, 0.8f));
        gFillRect(x + 1, y + 1, w - 2, h - 2, c.r, c.g, c.b, 255);
        gSetSecondaryColor(shade(c.r, 1.2f, 0.8f), shade(c.g, 1.2f, 0.8f), shade(c.b, 1.2f, 0.8f));
        if (hover) fillShade(c, 1.2f, x + 1, y + 1, w - 2, h - 2);
        gSetSecondaryColor(shade(c.r, 1.4f, 0.8f), shade(c.g, 1.4f, 0.8f), shade(c.b, 1.4f, 0.8f));
        if (held) fillShade(c, 1.4f, x + 1, y + 1, w - 2, h - 2);
        gSetMode(GRAPHICSMODE_GRADIENTHORIZONTAL, 0);
        fillShade(c, 1.3f, x + 1, y + 1, w - 2, 1);
        fillShade(c, 1.3f, x + 1, y + 1, 1, h - 2);
        fillShade(c, 1.5f, x + 1, y + 1, 4, 1);
        fillShade(c, 1.5f, x + 1, y + 1, 1, 4);
        fillShade(c, 1.7f, x + 1, y + 1, 2, 1);
        fillShade(c, 1.7f, x + 1, y + 1, 1, 2);
        fillShade(c, 0.9f, x + 2, y + h - 2, w - 3, 1);
        fillShade(c, 0.9f, x + w - 2, y + 1, 1, h - 2);

        int y0 = tGetY();
        tSetShadowMode(0);
        setLabelColor(c, style.buttontext);
        int cw = tStrlen(o.text.c_str());
        // The label is centred. The two trailing spaces push the text cursor past the button, and
        // restoring y keeps the next element on the same row.
        tSetPositionCurrentOnly(x + (w - cw) / 2, y + (h - FontEngine.fontheight) / 2);
        tPrint("%s", o.text.c_str());
        tPrint("  ");
        tSetPositionCurrentOnly(tGetX(), y0);
        tSetColor(255, 255, 255);
    }

    // Type 99 also falls in 1..99 above, so its icon sits on a bevelled button, while type 100
    // draws the icon alone. Either way the icon is centred and greyed while held.
    if (o.type == 99 || o.type == 100) {
        if (held)
            gSetColor(200, 200, 200);
        else
            gSetColor(255, 255, 255);
        int iw = gGetImageVariable(GRAPHICS_IMAGE_WIDTH, o.img3, 0, 0);
        int ih = gGetImageVariable(GRAPHICS_IMAGE_HEIGHT, o.img3, 0, 0);
        gBlit(o.img3, x + w / 2 - iw / 2, y + h / 2 - ih / 2);
        gSetColor(255, 255, 255);
    }

    if (o.type == 180) {
        tSetColor(255, 255, 255);
        gBlit(GUI_CHECKBOX_BG, x, y);
        if (o.state == 1) gBlit(GUI_CHECKBOX_TICK, x, y);
        // Moves the text cursor 20 pixels on, past the 24-pixel box that starts 4 pixels before
        // it.
        tSetPositionCurrentOnly(tGetX() + 20, tGetY());
    }

    if (o.type == 101) {
        // The second image shows while the element is held. A nonzero third image is laid over the
        // top.
        gBlit(held ? o.img2 : o.img1, x, y);
        if (o.img3 != 0) gBlit(o.img3, x, y);
    }

    tSetColor(tr, tg, tb);
}

void CGUISystem::setButtonColorOrRestoreDefault(int mode, int r, int g, int b) {
    if (mode == 1) {
        style.button.r = (unsigned char)r;
        style.button.g = (unsigned char)g;
        style.button.b = (unsigned char)b;
    } else {
        // defaultbutton is captured by init, so before init runs this restores black.
        style.button = style.defaultbutton;
    }
}

// --- The facade ---------------------------------------------------------

namespace {
void readStyleColor(const char* section, CGUISystem::CColor& c) {
    // Only the low byte of the value is kept, so 300 becomes 44; a missing key reads as 0.
    c.r = (unsigned char)(iniGetInt(GUI_STYLE_FILE, section, "r", "0") & 0xFF);
    c.g = (unsigned char)(iniGetInt(GUI_STYLE_FILE, section, "g", "0") & 0xFF);
    c.b = (unsigned char)(iniGetInt(GUI_STYLE_FILE, section, "b", "0") & 0xFF);
}
} // namespace

void CGUIInterface::init() {
    readStyleColor("button", GUISystem.style.button);
    // Copied after the button colour is read, so restoreDefaultButtonColor returns to the colour
    // from the style file.
    GUISystem.style.defaultbutton = GUISystem.style.button;
    readStyleColor("buttontext", GUISystem.style.buttontext);
    readStyleColor("bg", GUISystem.style.bg);
    Debug("GUI load style.\n");
    setLayoutColor("GUIlayout-bg");
}

void CGUIInterface::clearAll() {
    GUISystem.obj.clear(); // keeps the storage for the next frame
    // Also makes getTooltipString return an empty string until elements are added again.
    GUISystem.lastmouseover_obj_rawid = -1;
}

void CGUIInterface::setFreezeMode(int v) { GUISystem.freezemode = v; }
void CGUIInterface::setModeUniversalCoords(int v) { GUISystem.modeusettcoords = v; }

// Adds a type-0 element with oid 0 whose size is automatic: an empty name gives width 0 and the
// font height plus 7 as height. It only sets where the next automatic element goes.
void CGUIInterface::setPosition(int x, int y) { GUISystem.addButton(0, 0, 0, x, y, -1, -1, "", 0, 0, 0, 0, 0, 0); }
void CGUIInterface::setButtonCoords(int x, int y) { setPosition(x, y); }

void CGUIInterface::addText(int oid, int x, int y, int w, int h, const char* name) {
    GUISystem.addButton(-1, oid, 0, x, y, w, h, name, 0, 0, 0, 0, 0, 0);
}
void CGUIInterface::addText(int oid, const char* name) { addText(oid, -1, -1, -1, -1, name); }
// An invisible element with no label that is still hit-tested, so checkEvent and addTooltip work
// on it.
void CGUIInterface::addZone(int oid, int x, int y, int w, int h) { addText(oid, x, y, w, h, ""); }

void CGUIInterface::addButton(int oid, int x, int y, int w, int h, const char* name) {
    GUISystem.addButton(1, oid, 0, x, y, w, h, name, 0, 0, 0, 0, 0, 0);
}
void CGUIInterface::addButton(int oid, const char* name) { addButton(oid, -1, -1, -1, -1, name); }

void CGUIInterface::addButtonColor(int oid, int x, int y, int w, int h, const char* name, unsigned char r,
                                   unsigned char g, unsigned char b) {
    GUISystem.addButton(2, oid, 0, x, y, w, h, name, r, g, b, 0, 0, 0);
}

void CGUIInterface::addButtonImage(int oid, int x, int y, int w, int h, int imgicon) {
    GUISystem.addButton(99, oid, 0, x, y, w, h, "", 0, 0, 0, 0, 0, imgicon);
}

void CGUIInterface::addButtonImageNoBackground(int oid, int x, int y, int w, int h, int imgicon) {
    GUISystem.addButton(100, oid, 0, x, y, w, h, "", 0, 0, 0, 0, 0, imgicon);
}

void CGUIInterface::addButtonImage3(int oid, int x, int y, int w, int h, int imgbg1, int imgbg2, int imgicon) {
    GUISystem.addButton(101, oid, 0, x, y, w, h, "", 0, 0, 0, imgbg1, imgbg2, imgicon);
}

void CGUIInterface::addCheckButton(int oid, int state) {
    GUISystem.addButton(180, oid, state, -1, -1, -1, -1, "", 0, 0, 0, 0, 0, 0);
}

void CGUIInterface::newline() {
    tNewline();
    // Moves the cursor further down by however much the previous element was taller than the font,
    // plus 2. A 24-pixel button with a 16-pixel font adds 10. setPosition then makes the next
    // automatic element start at that point.
    tSetPosition(tGetX(), tGetY() + GUISystem.prevobj_h - FontEngine.fontheight + 2);
    setPosition(tGetX(), tGetY());
}

int CGUIInterface::checkEvent(int oid) {
    const CGUISystem::OButton* o = GUISystem.find(oid);
    // An id not added this frame reads as not pressed.
    return o ? o->pressed : 0;
}

int CGUIInterface::getButtonState(int oid) {
    const CGUISystem::OButton* o = GUISystem.find(oid);
    return o ? o->state : 0;
}

void CGUIInterface::setButtonColor(const char* s) {
    colorSelect(s);
    GUISystem.setButtonColorOrRestoreDefault(1, colorGetR(), colorGetG(), colorGetB());
}
void CGUIInterface::setButtonColor(int r, int g, int b) { GUISystem.setButtonColorOrRestoreDefault(1, r, g, b); }
void CGUIInterface::setTextColorForButtonLabel() { setLabelColor(GUISystem.style.button, GUISystem.style.buttontext); }
void CGUIInterface::restoreDefaultButtonColor() { GUISystem.setButtonColorOrRestoreDefault(0, 0, 0, 0); }
void CGUIInterface::setButtonColorUnselected() { setButtonColor("GUI-inactivebutton"); }
void CGUIInterface::setButtonColorDisabled() { setButtonColor("GUI-disabledbutton"); }
void CGUIInterface::setButtonSound(int snd) { GUISystem.soundbuttonclick = snd; }
void CGUIInterface::restoreDefaultButtonSound() { GUISystem.soundbuttonclick = SOUND_BUTTONCLICK; }

// Has to come after the element's addition in the same frame. The text is copied into the element,
// and its rectangle is registered with the tooltip registry.
int CGUIInterface::addTooltip(int oid, const char* tooltip) {
    CGUISystem::OButton* o = GUISystem.find(oid);
    if (!o) {
        Debug("[error] GUI::setTooltip wrong id  (id %d, oid %d)\n", -1, oid);
        return 0;
    }
    o->tooltip = tooltip ? tooltip : "";
    ::addTooltip(o->x, o->y, o->w, o->h, o->tooltip.c_str());
    return 1;
}

const char* CGUIInterface::getTooltipString() {
    int i = GUISystem.lastmouseover_obj_rawid;
    // No element hovered, or one lost to clearAll, gives an empty string.
    if (i < 0 || i >= (int)GUISystem.obj.size()) return "";
    return GUISystem.obj[i].tooltip.c_str();
}
