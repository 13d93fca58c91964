// The numeric keys of config.ini. The window's lower bound is the smallest
// window the screens are laid out for; the upper bound is the largest
// drawable a GL driver is known to give (a bigger request falls back anyway).
#include "engine/configkeys.h"

namespace {
const CIniKey KEYS[] = {
    {"screen", "fullscreen", "0", 0, 2},
    {"screen", "width", "1024", 1024, 16384},
    {"screen", "height", "768", 768, 16384},
    {"screen", "vsync", "1", 0, 1},
    {"screen", "lowqualitymode", "0", 0, 1},
    {"screen", "confinemousetowindow", "0", 0, 1},
    // Any value is allowed here: start-up itself refuses a mode that is not a screen.
    {"config", "skiptomode", "0", -2147483648.0, 2147483647.0},
    {"audio", "mute", "0", 0, 1},
    {"audio", "soundvolume", "100", 0, 100},
    {"audio", "musicvolume", "100", 0, 100},
    {"audio", "mastervolume", "100", 0, 100},
    {"controls", "zoomspeed", "100", 0, 160},
    // No upper bound but the one the Options row keeps to (it steps within this row).
    {"controls", "scrollspeed", "100", 0, 1000000000},
    {"controls", "invertmousewheel", "0", 0, 1},
    {"gameplay", "devignorebattle", "0", 0, 1},
    {"gameplay", "devshowdevreports", "0", 0, 1},
    {"gameplay", "devinfiniterecon", "0", 0, 1},
    {"gameplay", "devexploreall", "0", 0, 1},
    {"gameplay", "showfps", "0", 0, 1},
    {"gameplay", "endturntriggersautobattle", "0", 0, 1},
    {"gameplay", "audiencedonotclose", "0", 0, 1},
    {"gameplay", "showmaptonnage", "0", 0, 1},
    {"gameplay", "bigsquadroninfo", "0", 0, 1},
    {"gameplay", "testermode", "0", 0, 1},
    {"gameplay", "disableresearchemptyqueuewarning", "0", 0, 1},
    {"gameplay", "enableaudiencetip", "0", 0, 1},
    {"gameplay", "enabletutorial", "0", 0, 1},
    {"gameplay", "enableexperimentalfeatures", "0", 0, 1},
    {"gameplay", "quickexit", "0", 0, 1},
    {"gameplay", "autosave", "5", 0, 1000},
    // 0 draws a seed; any other value is the seed of every new game.
    {"gameplay", "CreateWithDefaultSeed", "0", 0, 2147483647},
    {"gameplay", "difficulty", "4", 1, 9},
    {"gameplay", "gamemode", "1", 1, 9},
};
} // namespace

const CIniKeyTable CONFIG_KEYS = iniKeyTable("config.ini", KEYS);

int configGetInt(const char* section, const char* name) { return iniKeyGetInt(CONFIG_KEYS, name, section); }
