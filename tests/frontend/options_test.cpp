// The Options window's settings without a window: the keys written to
// config.ini and read back at start-up, the steps and limits of the rows,
// the aspect tags, a refused video mode, and a toggle on the Gameplay tab
// through the window's frame with the recording renderer.
#include "engine/gui/gui.h"
#include "engine/ini.h"
#include "engine/input.h"
#include "engine/text.h"
#include "frontend/frontend.h"
#include "frontend/options.h"
#include "interface/screenmodes.h"
#include "model/globals.h"
#include "model/rules.h"
#include "spine/mainloop.h"
#include "tests/engine/text_fixtures.h"
#include "tests/engine/ui_fixture.h"
#include "tests/support/testenv.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Tests change the global Settings and Config and replace the resolution hook. Each test's values
// are saved here and put back afterwards, and the hook is reset to easydrawChangeResolution.
class OptionsTest : public ::testing::Test {
protected:
    TempWorkDir dir;
    CSettings savedSettings;
    CConfig savedConfig;
    void SetUp() override {
        savedSettings = Settings;
        savedConfig = Config;
    }
    void TearDown() override {
        Settings = savedSettings;
        Config = savedConfig;
        OPTIONS_CHANGERESOLUTION = easydrawChangeResolution;
        OPTIONS_VIDEOMESSAGE.clear();
    }
    // Reads an int from config.ini with "-1" as the default, so a key that was never written reads
    // back as -1.
    static int key(const char* section, const char* name) { return iniGetInt("config.ini", section, name, "-1"); }
};

TEST_F(OptionsTest, SettingsWrittenAreReadBackAtStartUp) {
    // The file starts with a comment line and a [screen] section, so the test also shows that
    // writing the gameplay keys leaves other sections in place.
    TempWorkDir::writeFile("config.ini", "; the player's file\n[screen]\nwidth=1280\n");
    Settings.showfps = 1;
    Settings.quickexit = 1;
    Settings.testermode = 0;
    Settings.enabletutorial = 1; // no control, written back as it is
    Settings.autosavefrequency = 10;
    // Gameplay settings and audio/controls settings are written by two separate calls, and both
    // are checked below.
    optionsWriteGameplay();
    Config.mastervolume = 70;
    Config.musicvolume = 40;
    Config.soundvolume = 0;
    Config.mute = 1;
    Config.zoomspeed = 130;
    Config.scrollspeed = 250;
    Config.invertmousewheel = 1;
    optionsWriteAudioControls();

    // Twelve keys. "autosave" is the key that holds Settings.autosavefrequency.
    const char* gameplay[] = {"showfps",
                              "endturntriggersautobattle",
                              "audiencedonotclose",
                              "showmaptonnage",
                              "bigsquadroninfo",
                              "testermode",
                              "disableresearchemptyqueuewarning",
                              "enableaudiencetip",
                              "enabletutorial",
                              "enableexperimentalfeatures",
                              "quickexit",
                              "autosave"};
    for (const char* k : gameplay) EXPECT_NE(key("gameplay", k), -1) << k;
    EXPECT_EQ(key("screen", "width"), 1280); // other sections stay

    // Resetting to defaults before each reload proves the values come back from the file and not
    // from memory.
    Settings = CSettings();
    mainReloadSettings();
    EXPECT_EQ(Settings.showfps, 1);
    EXPECT_EQ(Settings.quickexit, 1);
    EXPECT_EQ(Settings.enabletutorial, 1);
    EXPECT_EQ(Settings.autosavefrequency, 10);
    Config = CConfig();
    mainReadAudioConfig();
    mainReadControlsConfig();
    EXPECT_EQ(Config.mastervolume, 70);
    EXPECT_EQ(Config.musicvolume, 40);
    EXPECT_EQ(Config.soundvolume, 0);
    EXPECT_EQ(Config.mute, 1);
    EXPECT_EQ(Config.zoomspeed, 130);
    EXPECT_EQ(Config.scrollspeed, 250);
    EXPECT_EQ(Config.invertmousewheel, 1);
}

// Whatever speed the Controls row reaches, start-up reads back unchanged.
TEST_F(OptionsTest, ScrollSpeedKeepsItsValueOverARestart) {
    // Each press steps by 10, and negative presses step by -10. The cases show an upper cap:
    // 999999990 plus three presses stops at 1000000000. They also show a floor: 0 minus one press
    // stays at 0.
    const struct {
        int from, presses, expected;
    } cases[] = {{1000, 1, 1010}, {4990, 1, 5000}, {999999990, 3, 1000000000}, {0, -1, 0}};
    for (const auto& c : cases) {
        Config.scrollspeed = c.from;
        for (int i = 0; i < (c.presses < 0 ? -c.presses : c.presses); i++)
            Config.scrollspeed = optionsStepScrollSpeed(Config.scrollspeed, c.presses < 0 ? -10 : 10);
        EXPECT_EQ(Config.scrollspeed, c.expected) << c.from;
        // Writing, then setting -1 before reading, shows that the stepped value comes back from
        // config.ini.
        optionsWriteAudioControls();
        Config.scrollspeed = -1;
        mainReadControlsConfig();
        EXPECT_EQ(Config.scrollspeed, c.expected) << c.from;
    }
}

// Replaces the resolution hook. It takes any mode, setting both the real and the logical size to
// it, and reports success. refuseMode below changes nothing and reports failure.
int acceptMode(int w, int h) {
    Config.realscreenwidth = Config.screenwidth = w;
    Config.realscreenheight = Config.screenheight = h;
    return 1;
}
int refuseMode(int, int) { return 0; }

TEST_F(OptionsTest, ApplyKeepsTheVideoSettingsOnlyWhenTheMachineTakesThem) {
    // These exact bytes are compared after the refusal to prove that config.ini was not rewritten.
    TempWorkDir::writeFile("config.ini", "[screen]\nfullscreen=0\nwidth=1024\nheight=768\nvsync=1\n");
    Config.fullscreen = 0;
    Config.vsync = 1;
    Config.confinemousetowindow = 0;
    Config.lowqualitymode = 0;
    Config.realscreenwidth = Config.screenwidth = 1024;
    Config.realscreenheight = Config.screenheight = 768;

    // What the Video tab collects before Apply: fullscreen, no vsync, mouse locked, low quality.
    auto pending = [](int w, int h) {
        // Fills only the pending new* fields that Apply reads. The live fields stay as set above
        // until Apply takes them.
        Config.newfullscreen = 2;
        Config.newscreenwidth = w;
        Config.newscreenheight = h;
        Config.newvsync = 0;
        Config.newconfinemousetowindow = 1;
        Config.newlowqualitymode = 1;
    };

    // Refused: the old mode runs on, config.ini and the live settings are as they were.
    pending(7680, 4320);
    OPTIONS_CHANGERESOLUTION = refuseMode;
    // On refusal Apply returns 0 and resets the pending fields to the live values (newscreenwidth
    // 1024, newfullscreen 0). Its message names the mode that was refused.
    EXPECT_EQ(optionsApplyVideo(), 0);
    EXPECT_EQ(Config.fullscreen, 0);
    EXPECT_EQ(Config.vsync, 1);
    EXPECT_EQ(Config.lowqualitymode, 0);
    EXPECT_EQ(Config.screenwidth, 1024);
    EXPECT_EQ(Config.newscreenwidth, 1024);
    EXPECT_EQ(Config.newfullscreen, 0);
    EXPECT_NE(OPTIONS_VIDEOMESSAGE.find("7680 x 4320"), std::string::npos);
    EXPECT_EQ(TempWorkDir::readFile("config.ini"), "[screen]\nfullscreen=0\nwidth=1024\nheight=768\nvsync=1\n");

    // Taken: all six keys written and read back at the next start, the mouse lock too.
    pending(1280, 1024);
    OPTIONS_CHANGERESOLUTION = acceptMode;
    EXPECT_EQ(optionsApplyVideo(), 1);
    EXPECT_TRUE(OPTIONS_VIDEOMESSAGE.empty());
    // Defaults first, so the six values must come from config.ini through the start-up reader.
    Config = CConfig();
    int fullscreen = 0, width = 0, height = 0;
    mainReadScreenConfig(fullscreen, width, height);
    EXPECT_EQ(fullscreen, 2);
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 1024);
    EXPECT_EQ(Config.vsync, 0);
    EXPECT_EQ(Config.confinemousetowindow, 1);
    EXPECT_EQ(Config.lowqualitymode, 1);
}

TEST(OptionsRules, StepsAspectTagsAndTheFullscreenSwitch) {
    const struct {
        int (*step)(int, int);
        int value, delta, expected;
    } steps[] = {
        {optionsStepVolume, 100, 10, 100},    {optionsStepVolume, 0, -10, 0},
        {optionsStepVolume, 70, 10, 80},      {optionsStepVolume, 5, -10, 0},
        {optionsStepZoomSpeed, 5, -10, 0},    {optionsStepZoomSpeed, 100, 10, 110},
        {optionsStepZoomSpeed, 160, 10, 160}, {optionsStepScrollSpeed, 500, 10, 510},
        {optionsStepScrollSpeed, 3, -10, 0},
    };
    // Volume stays within 0..100 and zoom speed within 0..160: 160 + 10 stays 160. Both volume and
    // scroll speed stop at 0 below: 5 - 10 and 3 - 10 give 0.
    for (const auto& s : steps) EXPECT_EQ(s.step(s.value, s.delta), s.expected) << s.value << " " << s.delta;

    const struct {
        int w, h;
        const char* tag;
    } tags[] = {{1024, 768, "[4:3]"},
                {1280, 1024, "[5:4]"},
                {1920, 1080, "[16:9]"},
                {1920, 1200, "[16:10]"},
                {1366, 768, "[16:9]"},
                {1152, 870, ""},
                {0, 0, ""}};
    // 1366x768 is not exactly 16:9 but is tagged so, which means near ratios match. 1152x870 fits
    // no tag, and zero sizes give an empty tag.
    for (const auto& t : tags) EXPECT_STREQ(optionsAspectTag(t.w, t.h), t.tag) << t.w << "x" << t.h;

    EXPECT_EQ(optionsFullscreenNext(0), 1);
    EXPECT_EQ(optionsFullscreenNext(2), 0);
    EXPECT_EQ(optionsFullscreenPrevious(0), 2);
    EXPECT_EQ(optionsFullscreenPrevious(1), 0);
    EXPECT_EQ(optionsFullscreenName(7), "??? 7");
}

// A click on one switch of the Gameplay tab rewrites every gameplay, audio and control key.
TEST_F(OptionsTest, ToggleOnTheGameplayTabWritesAllItsKeys) {
    ASSERT_TRUE(textfixture::makeFontFolder());
    // The font folder and the fake frame let the window draw text and run a frame without a
    // display.
    uifixture::startFakeFrame();
    TempWorkDir::writeFile("config.ini", "[gameplay]\nautosave=3\n");
    Settings = CSettings();
    // The autosave value in memory matches the file, so the check below shows it was rewritten
    // unchanged rather than lost.
    Settings.autosavefrequency = 3;
    Settings.showfps = 0;
    Config.screenwidth = 1024;
    Config.screenheight = 768;
    QMS_MODE = 0;
    // One frame of the window. Afterwards the click is cleared and the mouse is moved off the
    // screen, so no later frame sees a leftover press.
    auto frame = [] {
        GUI.clearAll();
        internal_runOptionsLoadSave(8);
        MOUSECLICKED = MOUSEBUTTON = 0;
        MOUSEX = MOUSEY = -100;
    };
    frame();
    // The first frame opens the window, which sets QMS_MODE from 0 to 1.
    EXPECT_EQ(QMS_MODE, 1);
    // The first switch: "Show FPS counter", below the "Interface:" heading.
    const int sx = (1024 - 600) / 2, sy = (768 - 640) / 2;
    MOUSEX = MOUSECLICKEDSTARTX = sx + 15 + 10;
    MOUSEY = MOUSECLICKEDSTARTY = sy + 70 + 14 + 10;
    MOUSECLICKED = 1;
    frame();
    EXPECT_EQ(Settings.showfps, 1);
    EXPECT_EQ(key("gameplay", "showfps"), 1);
    EXPECT_EQ(key("gameplay", "autosave"), 3);
    EXPECT_EQ(key("gameplay", "quickexit"), 0);
    EXPECT_EQ(key("audio", "mastervolume"), Config.mastervolume); // any change writes the audio and control keys too
    uifixture::endFakeFrame();
    QMS_MODE = 0;
    MM_MODE = QM_MODE = 0;
}

} // namespace
