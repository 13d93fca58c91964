// The program's colour mouse cursors (1 normal, 2 move, 3 forbidden) and the
// shared, restyled-before-use progress bar.
#pragma once

// Declared only, so users of this header need no SDL headers.
struct SDL_Cursor;

class CCursor {
public:
    SDL_Cursor* cursor = nullptr; // none when loading failed
    int status = 0;               // 1 once a load was attempted
    void clear();
};

const int CURSOR_MAX = 33; // ids 0..32
extern CCursor Cursor[CURSOR_MAX];
// The id last chosen by cursorSelect.
extern int CURSOR_ACTIVE;

// One colour as whole 0..255 components.
class CColor {
public:
    int r = 0, g = 0, b = 0;
};

enum enum_progressbarmode {
    PROGRESSBAR_FANCY = 1,
    PROGRESSBAR_TWOVALUES = 2,
};

// Fancy mode, on by default, gives the fill a lighter top row and a darker bottom row. Two-values
// mode adds the same to the background.
class CProgressBar {
public:
    CColor colorbg, colorfg, colorborder;
    int fancymode = 1;
    int twovaluesmode = 0;

    void setColor(int type, int r, int g, int b); // 1 fill, 2 background, 3 border
    void setMode(int mode, int value);
    // per is a percentage, kept within 0..100.
    void render(float per, int sx, int sy, int w, int h);
    // v1_9 is the number of filled segments out of nine; w is not used.
    void renderGraphicalTmp(int v1_9, int sx, int sy, int w, int h);
};

extern CProgressBar ProgressBar;

void cursorInit();
void cursorQuit();
void cursorLoad(int id, const char* filename, int p1, int p2);
void cursorSelect(int id);

void progressbarSetForegroundColor(int r, int g, int b);
void progressbarSetBackgroundColor(int r, int g, int b);
void progressbarSetBorderColor(int r, int g, int b);
void progressbarSetForegroundColor(const char* colorstring);
void progressbarSetBackgroundColor(const char* colorstring);
void progressbarSetBorderColor(const char* colorstring);
void progressbarSetMode(int mode, int value);
void progressbarRender(float per, int sx, int sy, int w, int h);
void progressbarRenderGraphicalTmp(int v1_9, int sx, int sy, int w, int h);
