// Sound effects and music over SDL2_mixer: the effect slot table, the one
// looping music track, volumes from Config and the game's sound table.
#include "engine/audio.h"

#include <cstdio>
#include <cstring>

#include "engine/filerw.h"
#include "engine/ini.h"
#include "engine/log.h"

CAudioSystem AudioSystem;
Mix_Music* MusicBackground = nullptr;

namespace {
const int AUDIO_PATH_SIZE = 512;
const char* MUSICSET_FILE = "data/music/musicset.ini";

int g_loadedMusic = 0;
// The mixer library crashes in some calls (volumes) when its device never
// opened, so everything but sample loading is skipped without a device.
bool g_deviceOpen = false;

bool validId(int id) { return id >= 1 && id < AUDIO_SOUND_MAX; }

void copyName(char* dst, const char* src) { snprintf(dst, AUDIO_FILENAME_SIZE, "%s", src ? src : ""); }

void freeChunk(CAudioSound& s) {
    if (s.mixchunk) Mix_FreeChunk(s.mixchunk);
    s.mixchunk = nullptr;
}

// Halting before freeing keeps the mixer thread away from the old track.
void releaseMusic() {
    if (g_deviceOpen) Mix_HaltMusic();
    if (MusicBackground) {
        Mix_FreeMusic(MusicBackground);
        MusicBackground = nullptr;
        g_loadedMusic--;
    }
}

struct MusicKey {
    const char* key;
    const char* def;
};
const MusicKey MUSIC_KEYS[] = {
    {"", ""},              // 0: no track
    {"intro", "intro.xm"}, // MUSIC_INTRO
    {"menu", ""},          // MUSIC_MENU
    {"gameover", ""},      // MUSIC_GAMEOVER
    {"gamewon", ""},       // MUSIC_GAMEWON
    {"world", ""},         // MUSIC_WORLD
    {"invasion", ""},      // MUSIC_INVASION
    {"rebellion", ""},     // MUSIC_REBELLION
};
const int MUSIC_KEY_COUNT = int(sizeof(MUSIC_KEYS) / sizeof(MUSIC_KEYS[0]));
} // namespace

void CAudioSound::clear() {
    status = 0;
    filename[0] = 0;
    mixchunk = nullptr;
}

void audioInit() {
    if (AudioSystem.status) return;
    SDL_version compiled;
    SDL_MIXER_VERSION(&compiled);
    const SDL_version* linked = Mix_Linked_Version();
    Debug("SDL_mixer_version - CompiledVersion: %d.%d.%d  LinkedVersion: %d.%d.%d\n", compiled.major, compiled.minor,
          compiled.patch, linked->major, linked->minor, linked->patch);
    if (Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 1024) < 0) {
        // The game keeps running without sound; later mixer calls fail quietly.
        Log.e("audioInit failed (%s).\n", SDL_GetError());
    } else {
        g_deviceOpen = true;
    }
    AudioSystem.status = 1;
}

void audioQuit() {
    if (!AudioSystem.status) return;
    releaseMusic();
    // Samples belong to the device being closed.
    if (g_deviceOpen) Mix_HaltChannel(-1);
    for (CAudioSound& s : AudioSystem.sound) {
        freeChunk(s);
        s.clear();
    }
    if (g_deviceOpen) Mix_CloseAudio();
    g_deviceOpen = false;
    AudioSystem.status = 0;
}

void audioDefineSound(int id, const char* filename) {
    if (!AudioSystem.status) return;
    if (!validId(id)) {
        Debug("[error][audio] audioLoadSound::invalid ID %d\n", id);
        return;
    }
    CAudioSound& s = AudioSystem.sound[id];
    freeChunk(s);
    s.status = 1;
    copyName(s.filename, filename);
}

void audioDefineSoundCopy(int id, int idsrc) {
    if (!AudioSystem.status) return;
    if (!validId(id) || !validId(idsrc)) {
        Debug("[error][audio] audioLoadSound::invalid ID %d\n", id);
        return;
    }
    char name[AUDIO_FILENAME_SIZE];
    copyName(name, AudioSystem.sound[idsrc].filename);
    audioDefineSound(id, name);
}

void audioLoadSound(int id, const char* filename) {
    if (!AudioSystem.status) return;
    if (!validId(id)) {
        Debug("[error][audio] audioLoadSound::invalid ID %d\n", id);
        return;
    }
    CAudioSound& s = AudioSystem.sound[id];
    // The caller may pass the slot's own name: copy it before touching the slot.
    char name[AUDIO_FILENAME_SIZE];
    copyName(name, filename);
    if (s.status == 2) {
        Debug("[warning][audio] audioLoadSound::sound already loaded ID %d %s - skipped\n", id, name);
        return;
    }
    char path[AUDIO_PATH_SIZE];
    snprintf(path, sizeof(path), "data/sound/%s", name);
    // Without an open device the mixer cannot convert samples; the game runs
    // silently, so the slot is marked loaded without a sample and nothing is traced.
    s.mixchunk = g_deviceOpen ? Mix_LoadWAV(path) : nullptr;
    if (!s.mixchunk && g_deviceOpen) Debug("[error][audio] audioLoadSound::file not found? %d - '%s'\n", id, path);
    // A failed slot stays "loaded" without a sample, so the failure is traced only once.
    s.status = 2;
    copyName(s.filename, name);
}

void audioPlaySound(int id) {
    if (!AudioSystem.status) return;
    if (id == 0) return;
    if (!validId(id)) {
        Debug("[error][audio] audioPlaySound::invalid ID %d\n", id);
        return;
    }
    CAudioSound& s = AudioSystem.sound[id];
    if (s.status == 1) audioLoadSound(id, s.filename);
    if (s.status == 2) {
        if (s.mixchunk && g_deviceOpen) Mix_PlayChannelTimed(-1, s.mixchunk, 0, -1);
        return;
    }
    Debug("[error][audio] audioPlaySound::unknown sound (status: %d) %d\n", s.status, id);
}

void sound(int id) { audioPlaySound(id); }

void audioSetSoundVolume(char v) {
    if (!AudioSystem.status || !g_deviceOpen) return;
    Mix_Volume(-1, v);
}

void audioSetMusicVolume(char v) {
    if (!AudioSystem.status || !g_deviceOpen) return;
    Mix_VolumeMusic(v);
}

void audioUpdateFromConfigClass() {
    if (!AudioSystem.status) return;
    int s = Config.soundvolume * 127 / 100;
    int m = Config.musicvolume * 127 / 100;
    int v = Config.mastervolume * 127 / 100;
    int effect = s * v / 100;
    int track = m * v / 100;
    if (effect > 127) effect = 127;
    if (track > 127) track = 127;
    audioSetSoundVolume(char(effect));
    audioSetMusicVolume(char(track));
    if (Config.mute) {
        audioSetSoundVolume(0);
        audioSetMusicVolume(0);
    }
}

void audioPlayMusic(const char* filename) {
    if (!AudioSystem.status) return;
    releaseMusic();
    if (!filename || !filename[0] || !g_deviceOpen) return;
    // Track names come from a data file: they may only name files inside data/music/.
    if (!fNameStaysInside(filename)) {
        Debug("[error][audio] audioPlayMusic::file name outside data/music - '%s'\n", filename);
        return;
    }
    char path[AUDIO_PATH_SIZE];
    if (snprintf(path, sizeof(path), "data/music/%s", filename) >= int(sizeof(path))) {
        Debug("[error][audio] audioPlayMusic::file name too long - '%s'\n", filename);
        return;
    }
    MusicBackground = Mix_LoadMUS(path);
    if (!MusicBackground) {
        Debug("[error][audio] audioPlayMusic::file not found? '%s'\n", path);
        return;
    }
    g_loadedMusic++;
    Mix_PlayMusic(MusicBackground, -1);
}

void audioStopMusic() {
    if (!AudioSystem.status) return;
    releaseMusic();
}

void music(int id) {
    if (!AudioSystem.status) return;
    char name[AUDIO_FILENAME_SIZE] = "";
    if (id >= 1 && id < MUSIC_KEY_COUNT)
        copyName(name, iniGetString(MUSICSET_FILE, "music", MUSIC_KEYS[id].key, MUSIC_KEYS[id].def));
    Debug("[notice] music(#%d '%s')\n", id, name);
    audioStopMusic();
    audioPlayMusic(name);
}

void initGameSound() {
    audioLoadSound(SOUND_BUTTONCLICK, "click2.ogg");
    audioLoadSound(SOUND_PLANET, "click19.ogg");
    audioLoadSound(SOUND_PLANETMY, "click_simple.ogg");
    audioLoadSound(SOUND_PLANETUNEXPLORED, "click17.ogg");
    audioLoadSound(SOUND_FLOTILLA, "click14.ogg");
    audioLoadSound(SOUND_ENDTURN, "endturn_2.ogg");
    audioDefineSound(SOUND_ERROR, "error.wav");
    audioDefineSound(SOUND_STUPIDACTION, "stupidaction.wav");
    audioDefineSoundCopy(SOUND_BUTTONSCROLLERCLICK, SOUND_BUTTONCLICK);
    audioDefineSoundCopy(SOUND_BUTTONSCROLLERILLEGALCLICK, SOUND_PLANETUNEXPLORED);
    audioDefineSound(SOUND_DEV_NOTICE, "distantbang.ogg");
    audioDefineSound(SOUND_INTRO1, "distantbang.ogg");
}

int audioLoadedMusicCount() { return g_loadedMusic; }
