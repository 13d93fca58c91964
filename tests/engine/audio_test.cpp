// Effect slots, music switching, volumes and silent running of the audio layer.
#include "engine/audio.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "tests/support/testenv.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// A real (if short) sine tone the mixer can load as a sample or as music.
void writeToneWav(const std::string& path, int ms) {
    // Writes 16-bit stereo PCM at 44100 Hz. For 1000 ms that is 44100 frames at 4 bytes each,
    // 176400 data bytes, so the RIFF size field is 36 + 176400.
    const int rate = 44100, frames = rate * ms / 1000;
    std::string d;
    // WAV header fields are little-endian, so each value is written low byte first.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; i++) d += char(v >> (8 * i));
    };
    auto u16 = [&](uint16_t v) {
        d += char(v);
        d += char(v >> 8);
    };
    d += "RIFF";
    u32(36 + frames * 4);
    d += "WAVEfmt ";
    // The fmt chunk is 16 bytes long and gives format 1 (PCM), 2 channels, 44100 Hz, a byte rate
    // of 176400, 4-byte frames and 16 bits per sample.
    u32(16), u16(1), u16(2), u32(rate), u32(rate * 4), u16(4), u16(16);
    d += "data";
    u32(frames * 4);
    for (int i = 0; i < frames; i++) {
        // A step of 0.0626 radians per sample gives a tone of about 439 Hz at amplitude 8000, well
        // inside the 16-bit range. The same sample goes to both channels.
        int16_t s = int16_t(8000 * std::sin(i * 0.0626));
        u16(uint16_t(s)), u16(uint16_t(s));
    }
    TempWorkDir::writeFile(path, d);
}

int countOf(const std::string& hay, const std::string& needle) {
    int n = 0;
    // The search restarts one character after each match, so overlapping matches are counted too.
    for (size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) n++;
    return n;
}

std::string logText() { return TempWorkDir::readFile("logs.txt"); }

class AudioTest : public ::testing::Test {
protected:
    // The flag goes to TempWorkDir as well as being kept, so the directory and SetUp agree on
    // whether the game's data is used.
    explicit AudioTest(bool withData = false) : dir(withData), withData(withData) {}
    void SetUp() override {
        // The overwrite flag 0 keeps any driver already set in the environment and falls back to
        // SDL's dummy driver otherwise.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 0);
        sys_DebugResetForTests();
        Config = CConfig();
        // Without the game's data, SetUp builds the smallest data tree: one effect and two music
        // tones.
        if (!withData) {
            mkdir("data", 0755);
            mkdir("data/sound", 0755);
            mkdir("data/music", 0755);
            writeToneWav("data/sound/error.wav", 1000);
            writeToneWav("data/music/a.wav", 500);
            writeToneWav("data/music/b.wav", 500);
        }
        audioInit();
    }
    void TearDown() override { audioQuit(); }

    TempWorkDir dir;
    const bool withData; // the game's data/, else three tones of our own
};

class AudioDataTest : public AudioTest {
protected:
    AudioDataTest() : AudioTest(true) {}
};

// Mix_Volume(channel, -1) and Mix_VolumeMusic(-1) only read the volume back. Checking channels 0
// and 7 shows that every channel gets the same effect volume.
TEST_F(AudioTest, VolumesFollowConfigInIntegers) {
    struct Case {
        int sound, music, master, mute, effect, track;
    } cases[] = {
        {100, 100, 100, 0, 127, 127},                          // 161 each, capped
        {100, 100, 50, 0, 80, 80},                             // 127 * 63 / 100
        {79, 100, 100, 0, 127, 127},                           // 79 already reaches the cap at full master
        {78, 0, 100, 0, 125, 0},      {30, 60, 70, 0, 33, 66}, // 38 * 88 / 100, 76 * 88 / 100
        {1, 1, 100, 0, 1, 1},         {100, 100, 0, 0, 0, 0},  {100, 100, 100, 1, 0, 0}, // mute wins over any volume
        {40, 90, 100, 1, 0, 0},
    };
    for (const Case& c : cases) {
        Config.soundvolume = int8_t(c.sound);
        Config.musicvolume = int8_t(c.music);
        Config.mastervolume = int8_t(c.master);
        Config.mute = int8_t(c.mute);
        audioUpdateFromConfigClass();
        EXPECT_EQ(Mix_Volume(0, -1), c.effect) << c.sound << "/" << c.music << "/" << c.master << "/" << c.mute;
        EXPECT_EQ(Mix_Volume(7, -1), c.effect);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.track) << c.sound << "/" << c.music << "/" << c.master << "/" << c.mute;
    }
}

// Defining an effect only records it (status 1, no chunk). The first play loads it (status 2) and
// plays it, and a second play reuses the same chunk on a second channel.
TEST_F(AudioTest, FirstPlayLoadsThenLaterPlaysOnlyPlay) {
    audioDefineSound(SOUND_ERROR, "error.wav");
    EXPECT_EQ(AudioSystem.sound[SOUND_ERROR].status, 1);
    EXPECT_EQ(AudioSystem.sound[SOUND_ERROR].mixchunk, nullptr);

    sound(SOUND_ERROR);
    Mix_Chunk* chunk = AudioSystem.sound[SOUND_ERROR].mixchunk;
    EXPECT_EQ(AudioSystem.sound[SOUND_ERROR].status, 2);
    ASSERT_NE(chunk, nullptr);
    EXPECT_EQ(Mix_Playing(-1), 1);

    sound(SOUND_ERROR);
    EXPECT_EQ(AudioSystem.sound[SOUND_ERROR].mixchunk, chunk);
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(logText().find("[error]"), std::string::npos) << logText();
    EXPECT_EQ(logText().find("already loaded"), std::string::npos);

    // Loading an id that is already loaded writes one warning and keeps the existing chunk.
    audioLoadSound(SOUND_ERROR, "error.wav");
    EXPECT_EQ(countOf(logText(), "[warning][audio] audioLoadSound::sound already loaded ID 20 error.wav - skipped\n"),
              1);
    EXPECT_EQ(AudioSystem.sound[SOUND_ERROR].mixchunk, chunk);
}

// Each bad call must add exactly one log line and play nothing. Ids outside the table, 0 for
// loading, and a copy whose source is 999 are rejected, while 17 is in range but was never
// defined.
TEST_F(AudioTest, BadIdsAndEmptySlotsAreTracedAndPlayNothing) {
    struct Case {
        void (*call)();
        const char* line;
    } cases[] = {
        {[] { sound(17); }, "[error][audio] audioPlaySound::unknown sound (status: 0) 17\n"},
        {[] { sound(300); }, "[error][audio] audioPlaySound::invalid ID 300\n"},
        {[] { sound(-1); }, "[error][audio] audioPlaySound::invalid ID -1\n"},
        {[] { audioDefineSound(256, "x.wav"); }, "[error][audio] audioLoadSound::invalid ID 256\n"},
        {[] { audioLoadSound(0, "x.wav"); }, "[error][audio] audioLoadSound::invalid ID 0\n"},
        {[] { audioDefineSoundCopy(14, 999); }, "[error][audio] audioLoadSound::invalid ID 14\n"},
    };
    for (const Case& c : cases) {
        std::string before = logText();
        c.call();
        EXPECT_EQ(logText(), before + c.line);
    }
    std::string before = logText();
    // Id 0 means no sound, so playing it writes nothing to the log.
    sound(0);
    EXPECT_EQ(logText(), before);
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(AudioSystem.sound[17].status, 0);
}

TEST_F(AudioTest, MissingFileIsTracedOnceAndNoNullChunkReachesTheMixer) {
    // Calibrate the probe: this is what the mixer says when handed no sample.
    SDL_ClearError();
    // Hands the mixer a null chunk once, so the test knows the error text that would show if one
    // slipped through later.
    Mix_PlayChannel(-1, nullptr, 0);
    ASSERT_NE(std::string(SDL_GetError()).find("NULL chunk"), std::string::npos);

    audioDefineSound(SOUND_STUPIDACTION, "nothere.wav");
    // SOUND_BUTTONCLICK is never defined in this test, so the copy has an empty file name.
    audioDefineSoundCopy(SOUND_BUTTONSCROLLERCLICK, SOUND_BUTTONCLICK); // source still empty
    SDL_ClearError();
    for (int i = 0; i < 3; i++) {
        sound(SOUND_STUPIDACTION);
        sound(SOUND_BUTTONSCROLLERCLICK);
    }
    EXPECT_EQ(std::string(SDL_GetError()).find("NULL chunk"), std::string::npos) << SDL_GetError();
    std::string log = logText();
    EXPECT_EQ(countOf(log, "[error][audio] audioLoadSound::file not found? 19 - 'data/sound/nothere.wav'\n"), 1) << log;
    EXPECT_EQ(countOf(log, "[error][audio] audioLoadSound::file not found? 14 - 'data/sound/'\n"), 1) << log;
    EXPECT_EQ(countOf(log, "unknown sound"), 0);
    // After a failed load the slot still reaches status 2 with no chunk. Later plays therefore
    // neither retry the file nor log "unknown sound", which is why each file error appears once.
    EXPECT_EQ(AudioSystem.sound[SOUND_STUPIDACTION].status, 2);
    EXPECT_EQ(AudioSystem.sound[SOUND_STUPIDACTION].mixchunk, nullptr);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioTest, MusicSwitchReleasesThePreviousTrack) {
    TempWorkDir::writeFile("data/music/musicset.ini",
                           "[music]\nmenu=b.wav\nworld=a.wav\ninvasion=missing.ogg\nrebellion=../sound/error.wav\n");
    // Each step checks that the notice line begins the newly added log text, then the loaded-track
    // count, MusicBackground and whether music plays. All three must agree on whether the track
    // loaded.
    struct Step {
        int id;
        const char* notice;
        int loaded;
    } steps[] = {
        {MUSIC_WORLD, "[notice] music(#5 'a.wav')\n", 1},
        {MUSIC_MENU, "[notice] music(#2 'b.wav')\n", 1},
        {MUSIC_MENU, "[notice] music(#2 'b.wav')\n", 1},     // same track again restarts it
        {MUSIC_INTRO, "[notice] music(#1 'intro.xm')\n", 0}, // default name, no such file
        {MUSIC_WORLD, "[notice] music(#5 'a.wav')\n", 1},
        {MUSIC_CITY, "[notice] music(#8 '')\n", 0}, // no track: stops the old one
        {MUSIC_MENU, "[notice] music(#2 'b.wav')\n", 1},
        {MUSIC_INVASION, "[notice] music(#6 'missing.ogg')\n", 0},
        {MUSIC_REBELLION, "[notice] music(#7 '../sound/error.wav')\n", 0}, // stays inside data/music
        {MUSIC_GAMEOVER, "[notice] music(#3 '')\n", 0},
    };
    for (const Step& s : steps) {
        std::string before = logText();
        music(s.id);
        std::string added = logText().substr(before.size());
        // rfind(notice, 0) == 0 is a starts-with test, so more log lines may follow the notice.
        EXPECT_EQ(added.rfind(s.notice, 0), 0u) << added;
        EXPECT_EQ(audioLoadedMusicCount(), s.loaded) << s.notice;
        EXPECT_EQ(MusicBackground != nullptr, s.loaded == 1) << s.notice;
        EXPECT_EQ(Mix_PlayingMusic(), s.loaded) << s.notice;
    }
    // Both stopping the music and quitting the audio layer must release the loaded track.
    music(MUSIC_WORLD);
    audioStopMusic();
    EXPECT_EQ(audioLoadedMusicCount(), 0);
    music(MUSIC_WORLD);
    audioQuit();
    EXPECT_EQ(audioLoadedMusicCount(), 0);
    EXPECT_EQ(MusicBackground, nullptr);
}

// Before audioInit the status is 0. Every call must then return without loading a slot or writing
// any log line.
TEST(AudioStopped, EveryCallIsQuietBeforeStartAndAfterQuit) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    ASSERT_EQ(AudioSystem.status, 0);
    initGameSound();
    sound(300);
    sound(SOUND_ERROR);
    music(MUSIC_MENU);
    audioUpdateFromConfigClass();
    audioQuit();
    EXPECT_EQ(AudioSystem.sound[SOUND_BUTTONCLICK].status, 0);
    EXPECT_EQ(logText(), "");
}

TEST(AudioNoDevice, FailedOpenLeavesTheGameRunningSilently) {
    TempWorkDir dir;
    sys_DebugResetForTests();
    mkdir("data", 0755);
    mkdir("data/sound", 0755);
    mkdir("data/music", 0755);
    writeToneWav("data/sound/error.wav", 200);
    writeToneWav("data/music/a.wav", 200);
    TempWorkDir::writeFile("data/music/musicset.ini", "[music]\nmenu=a.wav\n");

    const char* prev = SDL_getenv("SDL_AUDIODRIVER");
    std::string saved = prev ? prev : "";
    while (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    audioInit();
    // The driver variable is restored straight after the failed open, so later tests again open
    // the dummy or previously chosen driver.
    SDL_setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);

    // Status 1 marks a layer that started but has no device. Later calls load no chunk and no
    // music and never pass a null chunk to the mixer, and audioQuit brings the status back to 0.
    EXPECT_EQ(AudioSystem.status, 1);
    EXPECT_NE(logText().find("[error] audioInit failed ("), std::string::npos) << logText();
    SDL_ClearError();
    audioDefineSound(SOUND_ERROR, "error.wav");
    sound(SOUND_ERROR);
    sound(SOUND_ERROR);
    music(MUSIC_MENU);
    audioUpdateFromConfigClass();
    EXPECT_EQ(std::string(SDL_GetError()).find("NULL chunk"), std::string::npos);
    EXPECT_EQ(AudioSystem.sound[SOUND_ERROR].mixchunk, nullptr);
    EXPECT_EQ(audioLoadedMusicCount(), 0);
    audioQuit();
    EXPECT_EQ(AudioSystem.status, 0);
}

// The shipped files: every sound of the table and every mood's track loads.
TEST_F(AudioDataTest, GameSoundTableAndMusicSetLoad) {
    initGameSound();
    // These six ids are loaded when the game starts, while SOUND_ERROR is only defined and waits
    // for its first play.
    const int loadedAtStart[] = {13, 8, 9, 10, 11, 12};
    for (int id : loadedAtStart) EXPECT_NE(AudioSystem.sound[id].mixchunk, nullptr) << id;
    EXPECT_STREQ(AudioSystem.sound[SOUND_BUTTONSCROLLERCLICK].filename, "click2.ogg");
    EXPECT_STREQ(AudioSystem.sound[SOUND_BUTTONSCROLLERILLEGALCLICK].filename, "click17.ogg");
    EXPECT_EQ(AudioSystem.sound[SOUND_ERROR].status, 1);

    // Playing ids 1 to 20 loads every defined slot. Id 14 must get its own chunk, not the one
    // loaded for id 13.
    for (int id = 1; id <= 20; id++) sound(id);
    const int defined[] = {2, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20};
    for (int id : defined) EXPECT_NE(AudioSystem.sound[id].mixchunk, nullptr) << id;
    EXPECT_NE(AudioSystem.sound[14].mixchunk, AudioSystem.sound[13].mixchunk); // its own copy
    for (int id = MUSIC_INTRO; id <= MUSIC_REBELLION; id++) {
        music(id);
        EXPECT_EQ(audioLoadedMusicCount(), 1) << id;
    }
    std::string log = logText();
    EXPECT_EQ(countOf(log, "file not found"), 0) << log;
    // The eight undefined ids each log "unknown sound" once when played.
    EXPECT_EQ(countOf(log, "unknown sound"), 8) << log; // 1, 3-7, 17, 18 stay empty
}

} // namespace
