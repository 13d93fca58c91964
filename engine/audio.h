// Sound effects and music: a thin layer over SDL2_mixer with a table of
// numbered effect slots (loaded on first play) and one looping music track
// chosen by id through data/music/musicset.ini. Nothing here reports failure
// to its caller: problems become trace lines and the game goes on silently.
#pragma once

#include <SDL_mixer.h>

enum ENUM_SOUND {
    SOUND_NONE = 0,
    SOUND_NOTIMPLEMENTEDYET = 1,
    SOUND_INTRO1 = 2,
    SOUND_INTRO2 = 3,
    SOUND_INTRO3 = 4,
    SOUND_OUTRO1 = 5,
    SOUND_OUTRO2 = 6,
    SOUND_OUTRO3 = 7,
    SOUND_PLANET = 8,
    SOUND_PLANETMY = 9,
    SOUND_PLANETUNEXPLORED = 10,
    SOUND_FLOTILLA = 11,
    SOUND_ENDTURN = 12,
    SOUND_BUTTONCLICK = 13,
    SOUND_BUTTONSCROLLERCLICK = 14,
    SOUND_BUTTONSCROLLERILLEGALCLICK = 15,
    SOUND_DEV_NOTICE = 16,
    SOUND_GAMEOVER = 17,
    SOUND_BANKRUPT = 18,
    SOUND_STUPIDACTION = 19,
    SOUND_ERROR = 20,
};

enum ENUM_MUSIC {
    MUSIC_NONE = 0,
    MUSIC_INTRO = 1,
    MUSIC_MENU = 2,
    MUSIC_GAMEOVER = 3,
    MUSIC_GAMEWON = 4,
    MUSIC_WORLD = 5,
    MUSIC_INVASION = 6,
    MUSIC_REBELLION = 7,
    MUSIC_CITY = 8,
    MUSIC_CASTLE = 9,
    MUSIC_DUNGEON = 10,
    MUSIC_CAVE = 11,
    MUSIC_TOMB = 12,
};

const int AUDIO_SOUND_MAX = 256;     // slots 1..255 usable, 0 means no sound
const int AUDIO_FILENAME_SIZE = 256; // file name under data/sound/, terminator included

class CAudioSound {
public:
    int status; // 0 empty, 1 defined by file name, 2 loaded (maybe without sample)
    char filename[AUDIO_FILENAME_SIZE];
    Mix_Chunk* mixchunk; // none when loading failed

    CAudioSound() { clear(); }
    void clear();
};

class CAudioSystem {
public:
    int status = 0; // 1 between audioInit and audioQuit, also when the device failed to open
    CAudioSound sound[AUDIO_SOUND_MAX];
};

extern CAudioSystem AudioSystem;
extern Mix_Music* MusicBackground;

void audioInit();
void audioQuit();
void audioDefineSound(int id, const char* filename);
void audioDefineSoundCopy(int id, int idsrc);
void audioLoadSound(int id, const char* filename);
void audioPlaySound(int id);
void sound(int id);
void audioSetSoundVolume(char v);
void audioSetMusicVolume(char v);
void audioUpdateFromConfigClass();
void audioPlayMusic(const char* filename);
void audioStopMusic();
void music(int id);
void initGameSound();

// Number of music tracks currently held in memory (0 or 1): lets tests see
// that switching tracks releases the previous one.
int audioLoadedMusicCount();
