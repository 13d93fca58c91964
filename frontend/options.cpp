// The settings the Options window changes and the keys of config.ini they
// live in; applying a new video mode with the old one kept when refused.
#include "frontend/options.h"

#include "engine/configkeys.h"
#include "engine/easydraw.h"
#include "engine/ini.h"
#include "engine/log.h"
#include "frontend/frontend.h"
#include "interface/starmap.h"
#include "model/globals.h"

#include <cstdio>

// The file every optionsWrite* function saves into through iniSaveInt, one key per call.
const char* const OPTIONS_CONFIG_FILE = "config.ini";
// Called by optionsApplyVideo with the pending width and height; a nonzero return means the new
// mode was taken, and a null pointer is treated as a refusal.
int (*OPTIONS_CHANGERESOLUTION)(int w, int h) = easydrawChangeResolution;
// Filled with the refusal text when an apply fails and cleared when one succeeds.
std::string OPTIONS_VIDEOMESSAGE;

namespace {
// One config.ini entry: its section, its key and the int to store there.
struct CConfigKey {
    const char* section;
    const char* key;
    int value;
};

// Writes each entry of a fixed-size table in order; N comes from the array itself, so the tables
// carry no count.
template <size_t N>
void putAll(const CConfigKey (&keys)[N]) {
    for (const CConfigKey& k : keys) iniSaveInt(OPTIONS_CONFIG_FILE, k.section, k.key, k.value);
}
} // namespace

void optionsWriteGameplay() {
    const CConfigKey keys[] = {
        {"gameplay", "showfps", Settings.showfps},
        {"gameplay", "endturntriggersautobattle", Settings.endturntriggersautobattle},
        {"gameplay", "audiencedonotclose", Settings.audiencedonotclose},
        {"gameplay", "showmaptonnage", Settings.showmaptonnage},
        {"gameplay", "bigsquadroninfo", Settings.bigsquadroninfo},
        {"gameplay", "testermode", Settings.testermode},
        {"gameplay", "disableresearchemptyqueuewarning", Settings.disableresearchemptyqueuewarning},
        {"gameplay", "enableaudiencetip", Settings.enableaudiencetip},
        {"gameplay", "enabletutorial", Settings.enabletutorial},
        {"gameplay", "enableexperimentalfeatures", Settings.enableexperimentalfeatures},
        {"gameplay", "quickexit", Settings.quickexit},
        {"gameplay", "autosave", Settings.autosavefrequency},
    };
    putAll(keys);
}

void optionsWriteAudioControls() {
    const CConfigKey keys[] = {
        {"audio", "mute", Config.mute},
        {"audio", "soundvolume", Config.soundvolume},
        {"audio", "musicvolume", Config.musicvolume},
        {"audio", "mastervolume", Config.mastervolume},
        {"controls", "zoomspeed", Config.zoomspeed},
        {"controls", "scrollspeed", Config.scrollspeed},
        {"controls", "invertmousewheel", Config.invertmousewheel},
    };
    putAll(keys);
}

void optionsWriteScreen() {
    const CConfigKey keys[] = {
        {"screen", "fullscreen", Config.fullscreen},
        {"screen", "width", Config.newscreenwidth},
        {"screen", "height", Config.newscreenheight},
        {"screen", "vsync", Config.vsync},
        {"screen", "confinemousetowindow", Config.confinemousetowindow},
        {"screen", "lowqualitymode", Config.lowqualitymode},
    };
    putAll(keys);
}

// The sum is taken in long long so a large delta cannot overflow int. lo is applied first, hi only
// when hi >= lo, and a ceiling of 1000000000 keeps the result inside int. Example: optionsStep(95,
// 10, 0, 100) gives 105, clamped to 100; optionsStep(5, -10, 0, -1) gives 0 with no upper limit.
int optionsStep(int value, int delta, int lo, int hi) {
    long long v = (long long)value + delta;
    if (v < lo) v = lo;
    if (hi >= lo && v > hi) v = hi;
    if (v > 1000000000LL) v = 1000000000LL;
    return (int)v;
}

// 0..100; the Audio tab passes deltas of plus or minus 10.
int optionsStepVolume(int value, int delta) { return optionsStep(value, delta, 0, 100); }
// The star map never zooms faster than its own limit; the row shows what it does.
int optionsStepZoomSpeed(int value, int delta) { return mapZoomSpeedClamped(optionsStep(value, delta, 0, -1)); }
// Start-up reads the value back through config.ini's table: the row steps within that range.
int optionsStepScrollSpeed(int value, int delta) {
    // The limits come from the CONFIG_KEYS entry for [controls] scrollspeed; if no such entry is
    // found, the value comes back unchanged.
    const CIniKey* k = iniKeyFind(CONFIG_KEYS, "scrollspeed", "controls");
    return k ? optionsStep(value, delta, (int)k->lo, (int)k->hi) : value;
}

const char* optionsAspectTag(int w, int h) {
    // Four tests in this order, the last that holds wins.
    const struct {
        int aw, ah;
        const char* tag;
    } tests[] = {{4, 3, "[4:3]"}, {5, 4, "[5:4]"}, {16, 9, "[16:9]"}, {16, 10, "[16:10]"}};
    const char* tag = "";
    for (const auto& t : tests) {
        // Integer division. For 1920x1080: 480 and 360 for 4:3 (480 % 360 is not 0), 384 and 270
        // for 5:4 (no), 120 and 120 for 16:9 (yes), 120 and 108 for 16:10 (remainder 12, no), so
        // the result is "[16:9]". b is 0 when h is below the ratio's height, and that test is
        // skipped.
        const int a = w / t.aw, b = h / t.ah;
        if (b != 0 && a % b == 0) tag = t.tag;
    }
    return tag;
}

std::string optionsFullscreenName(int mode) {
    switch (mode) {
    case 0: return "Windowed (resizable) ";
    case 1: return "Windowed borderless ";
    case 2: return "Fullscreen ";
    default: {
        char s[32];
        snprintf(s, sizeof(s), "??? %d", mode);
        return s;
    }
    }
}

// Out-of-range values go to the cycle's ends: previous of 0, or of anything outside 1..2, is 2;
// next of 2, or of anything outside 0..1, is 0.
int optionsFullscreenPrevious(int mode) { return mode <= 0 || mode > 2 ? 2 : mode - 1; }
int optionsFullscreenNext(int mode) { return mode >= 2 || mode < 0 ? 0 : mode + 1; }

int optionsApplyVideo() {
    // Switches the UI scale when Settings.rescaledui140 disagrees with Config.screenscale: the box
    // is ticked while the scale is still 1.0, or unticked while it is not. This runs before the
    // mode change, whether or not that change succeeds.
    if (Settings.rescaledui140 ? Config.screenscale == 1.0f : Config.screenscale != 1.0f) mainmenuSwitchRescaleUI();

    // A full copy of Config taken before anything changes; the rollback below restores from it.
    const CConfig old = Config;
    Config.fullscreen = Config.newfullscreen;
    Config.vsync = Config.newvsync;
    Config.confinemousetowindow = Config.newconfinemousetowindow;
    Config.lowqualitymode = Config.newlowqualitymode;
    // Only the four flag fields are made live before the call; width and height go in as
    // arguments. The [screen] keys are written only after success, so a refused mode never reaches
    // config.ini.
    if (OPTIONS_CHANGERESOLUTION && OPTIONS_CHANGERESOLUTION(Config.newscreenwidth, Config.newscreenheight)) {
        OPTIONS_VIDEOMESSAGE.clear();
        optionsWriteScreen();
        return 1;
    }

    // The window the machine refused was never shown: the old one runs on.
    char msg[200];
    snprintf(msg, sizeof(msg), "The display refused %d x %d (%s); the previous mode is kept.", Config.newscreenwidth,
             Config.newscreenheight, optionsFullscreenName(Config.newfullscreen).c_str());
    Log.e("[options] %s\n", msg);
    OPTIONS_VIDEOMESSAGE = msg;
    // Rollback: the live flags and sizes come from the copy, and the pending fields are then set
    // to match, so the Video tab shows the mode that is actually running. The pending width and
    // height take the real screen size, not the scaled one.
    Config.fullscreen = old.fullscreen;
    Config.vsync = old.vsync;
    Config.confinemousetowindow = old.confinemousetowindow;
    Config.lowqualitymode = old.lowqualitymode;
    Config.realscreenwidth = old.realscreenwidth;
    Config.realscreenheight = old.realscreenheight;
    Config.screenwidth = old.screenwidth;
    Config.screenheight = old.screenheight;
    Config.newfullscreen = old.fullscreen;
    Config.newvsync = old.vsync;
    Config.newconfinemousetowindow = old.confinemousetowindow;
    Config.newlowqualitymode = old.lowqualitymode;
    Config.newscreenwidth = old.realscreenwidth;
    Config.newscreenheight = old.realscreenheight;
    return 0;
}
