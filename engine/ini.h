// INI access by file, section and key, with the default given at each call,
// and the engine's configuration record. Every read sees the file as it is
// on disk now (a parsed copy is reused only while the file is unchanged).
#pragma once

#include <cstdint>

class CIniSystem {
public:
    int logme = 0; // trace every read and write; never switched on by the game

    const char* getString(const char* filename, const char* section, const char* name, const char* defaultvalue);
    void saveString(const char* filename, const char* section, const char* name, const char* value);
    void flush() {}
};

extern CIniSystem IniSystem;

const char* iniGetString(const char* filename, const char* section, const char* name, const char* defaultvalue);
int iniGetInt(const char* filename, const char* section, const char* name, const char* defaultvalue);
float iniGetFloat(const char* filename, const char* section, const char* name, const char* defaultvalue);
void iniSaveString(const char* filename, const char* section, const char* name, const char* value);
void iniSaveInt(const char* filename, const char* section, const char* name, int value);
void iniSaveFloat(const char* filename, const char* section, const char* name, float value);
void iniFlush();

// The private-profile layer underneath: returns the number of characters
// copied into out (at most outsize-1), the default when file/section/key is missing.
int iniReadValue(const char* path, const char* section, const char* key, const char* def, char* out, int outsize);
// Returns 0 on success, -1 when the file could not be written.
int iniWriteValue(const char* path, const char* section, const char* key, const char* value);

class CConfig {
public:
    int minscreenwidth = 1024, minscreenheight = 768;
    int screenwidth = 1024, screenheight = 768;
    int realscreenwidth = 1024, realscreenheight = 768;
    float screenscale = 1.0f;
    float dpi = 1.0f;
    int8_t vsync = 1;
    int8_t fullscreen = 0;
    int8_t lowqualitymode = 0;
    int newscreenwidth = 0, newscreenheight = 0;
    int8_t newfullscreen = 0, newvsync = 0, newconfinemousetowindow = 0, newlowqualitymode = 0;
    int8_t invertmousewheel = 0;
    int8_t soundvolume = 100, musicvolume = 100, mastervolume = 100;
    int8_t mute = 0;
    int8_t logeasydraw = 0, logfont = 0;
    int8_t confinemousetowindow = 0;
    int8_t devf9quit = 0;
    int8_t devallowautoreload = 0;
    int8_t safemode = 0;
    int zoomspeed = 100, scrollspeed = 100;
};

extern CConfig Config;
