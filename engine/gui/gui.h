// The immediate-mode button toolkit (text buttons, image buttons, check boxes,
// labels and zones declared anew every frame) and the bevelled layout panels
// drawn in shades of one base colour. Screens reach both through GUI.
#pragma once

#include <string>
#include <vector>

enum GUI_ENUMS {
    // Passed as a coordinate or a size, it means "place or size automatically".
    GUI_AUTO = -1,
};

class CGUISystem {
public:
    class CColor {
    public:
        unsigned char r = 0, g = 0, b = 0;
    };
    class OStyle {
    public:
        CColor button, buttontext, text, bg, defaultbutton;
    };
    class OButton {
    public:
        int oid = 0;
        // 1 only in the frame whose click ended on the element after starting on it.
        char pressed = 0;
        int x = 0, y = 0, w = 0, h = 0;
        // 0 position placeholder, -1 text or zone, 1..98 bevelled button, 99 bevelled button with
        // icon, 100 icon only, 101 three-image button, 180 check box.
        int type = 0;
        int effect = 0;
        // Tick of a check box, toggled on press.
        int state = 0;
        unsigned char r = 0, g = 0, b = 0;
        int img1 = 0, img2 = 0, img3 = 0;
        std::string text;
        std::string tooltip;
    };

    OStyle style;
    // Sound played on every press; set to 0 by clear.
    int soundbuttonclick = 0;
    // When 1, automatic positions follow the text cursor rather than the previous element.
    int modeusettcoords = 1;
    // This frame's elements in addition order, emptied by clearAll.
    std::vector<OButton> obj;
    // Top, right edge and height of the last added element, which is where automatic placement
    // continues.
    int prevobj_sy = 0;
    int prevobj_ex = 0;
    int prevobj_h = 0;
    // Index into obj of the last element found under the mouse, -1 when none.
    int lastmouseover_obj_rawid = -1;
    // Nonzero: hover is still drawn, but no element becomes held or pressed.
    int freezemode = 0;

    // Back to the state the program starts with (tests).
    void clear();
    void addButton(int type, int oid, int state, int x, int y, int w, int h, const char* name, unsigned char r,
                   unsigned char g, unsigned char b, int img1, int img2, int img3);
    void drawAndProcessButton(OButton& o, int index);
    void setButtonColorOrRestoreDefault(int mode, int r, int g, int b);
    OButton* find(int oid);
    // Clamps a shaded component to 0..255.
    static int safeColor(int v);
};

class CGUILayout {
public:
    // Base colour of every panel. The integer setLayoutColor stores it unclamped, and getcolor
    // clamps each shade.
    int baser = 0, baseg = 0, baseb = 0;

    // Component-wise shade m of the base colour, truncated and clamped to 0..255.
    void getcolor(float m, int& r, int& g, int& b) const;
    // mode 0 leaves a darker centre (0.8), 1 a lighter one (1.1), and any other value 1.35.
    void drawLayoutExtrude(int sx, int sy, int ex, int ey, int mode);
};

class CGUIInterface {
public:
    void init();
    void clearAll();
    void setFreezeMode(int v);
    void setModeUniversalCoords(int v);
    void setPosition(int x, int y);
    void setButtonCoords(int x, int y);

    void addText(int oid, int x, int y, int w, int h, const char* name);
    void addText(int oid, const char* name);
    void addZone(int oid, int x, int y, int w, int h);
    void addButton(int oid, int x, int y, int w, int h, const char* name);
    void addButton(int oid, const char* name);
    void addButtonColor(int oid, int x, int y, int w, int h, const char* name, unsigned char r, unsigned char g,
                        unsigned char b);
    void addButtonImage(int oid, int x, int y, int w, int h, int imgicon);
    void addButtonImageNoBackground(int oid, int x, int y, int w, int h, int imgicon);
    void addButtonImage3(int oid, int x, int y, int w, int h, int imgbg1, int imgbg2, int imgicon);
    void addCheckButton(int oid, int state);
    void newline();

    int checkEvent(int oid);
    int getButtonState(int oid);

    void setButtonColor(const char* s);
    void setButtonColor(int r, int g, int b);
    void restoreDefaultButtonColor();
    // Text colour for words written on a button of the current button colour.
    void setTextColorForButtonLabel();
    void setButtonColorUnselected();
    void setButtonColorDisabled();
    void setButtonSound(int snd);
    void restoreDefaultButtonSound();
    int addTooltip(int oid, const char* tooltip);
    const char* getTooltipString();

    void setLayoutColor(const char* colorname);
    void setLayoutColor(int ar, int ag, int ab);
    void drawLayoutBackground(int sx, int sy, int ex, int ey);
    void drawLayoutExtrude(int sx, int sy, int ex, int ey);
    void drawLayoutExtrude2(int sx, int sy, int ex, int ey);
    void drawLayoutFill(int sx, int sy, int ex, int ey, float m);
    void drawLayoutRect(int sx, int sy, int ex, int ey, float m);
};

extern CGUISystem GUISystem;
extern CGUILayout GUILayout;
extern CGUIInterface GUI;

const char* const GUI_STYLE_FILE = "data/gui_style.ini";
const char* const GUI_CHECKBOX_BG = "data/images/interface/checkbox-bg.png";
const char* const GUI_CHECKBOX_TICK = "data/images/interface/checkbox-tick.png";
