// The load and save browser's state and actions: selection by file name,
// saving through the atomic writer, loading through the validating reader,
// and the overwrite and delete questions fixed to the file they name.
#include "frontend/loadsave.h"

#include "engine/filerw.h"
#include "engine/log.h"
#include "interface/interface.h"
#include "interface/screenmodes.h"
#include "model/savegame.h"
#include "model/savename.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

CLoadSaveBrowser LoadSaveBrowser;

namespace {
// Long names are cut in the question so it stays one line in the box.
std::string shortName(const std::string& s) {
    // A 50-character name shows as its first 37 characters and "...", 40 in all.
    const size_t MAXSHOWN = 40;
    if (s.size() <= MAXSHOWN) return s;
    return s.substr(0, MAXSHOWN - 3) + "...";
}
} // namespace

// Every field goes back to its default by assignment from a freshly built object.
void CLoadSaveBrowser::clear() { *this = CLoadSaveBrowser(); }

void CLoadSaveBrowser::refresh(int force) {
    const long long stamp = savelistFolderStamp(SAVE_FOLDER);
    // The folder is scanned again only when its stamp changed or force is set. A selection no
    // longer listed is dropped.
    if (!force && stamp == folderstamp) return;
    folderstamp = stamp;
    entries = savelistScan(SAVE_FOLDER, &entries);
    if (!selected.empty() && !find(selected)) selected.clear();
}

const CSaveListEntry* CLoadSaveBrowser::find(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (const auto& e : entries)
        if (e.name == name) return &e;
    return nullptr;
}

void CLoadSaveBrowser::select(const std::string& name) {
    // Names not in the list are ignored.
    if (!find(name)) return;
    // What was said about the last file is not said about this one.
    if (name != selected) message.clear();
    selected = name;
}

void CLoadSaveBrowser::report(int error, const std::string& text) {
    messageerror = error;
    message = text;
}

int CLoadSaveBrowser::load() {
    const CSaveListEntry* e = selectedEntry();
    if (!e) return SAVEGAME_MALFORMED;
    const std::string name = e->display;
    // Only status 1 is tried. Too-new and too-old keep their own codes; every other status is
    // returned as malformed.
    if (e->status != 1) {
        // The list already read its header: say why, without trying.
        const std::string why = e->status == SAVEGAME_TOONEW   ? "it was saved by a newer version"
                                : e->status == SAVEGAME_TOOOLD ? "it was saved by a version too old"
                                                               : "it is damaged";
        report(1, "\"" + shortName(name) + "\" cannot be loaded: " + why + ".");
        return e->status == SAVEGAME_TOONEW || e->status == SAVEGAME_TOOOLD ? e->status : SAVEGAME_MALFORMED;
    }
    char path[512];
    // A name that makes no path is refused as malformed, without a message.
    if (!savenameMakePath(e->name.c_str(), "", path, sizeof(path))) return SAVEGAME_MALFORMED;
    const int r = gameLoad(path);
    if (r == SAVEGAME_REPORTFAILED) {
        // The game runs from the file; only its turn reports were left out.
        report(1, "Loaded \"" + shortName(name) + "\" without its turn reports.");
        return SAVEGAME_OK;
    }
    if (r != SAVEGAME_OK) {
        report(1, "\"" + shortName(name) + "\" could not be loaded; the game is unchanged.");
        refresh(1); // the file may have changed since it was listed
        return r;
    }
    report(0, "Loaded \"" + shortName(name) + "\".");
    return r;
}

// The type, path and name are kept, so the answer acts on the file that was named whatever is
// selected meanwhile. CB_STRING points into the member `question`, which lives as long as the
// browser.
void CLoadSaveBrowser::ask(int cbtype, const std::string& path, const std::string& name, const char* what) {
    askedtype = cbtype;
    askedpath = path;
    askedname = name;
    question = std::string(what) + " \"" + shortName(name) + "\"?";
    CB_MODE = 1;
    CBTYPE = cbtype;
    CB_STRING = question.c_str();
}

int CLoadSaveBrowser::write(const std::string& path, const std::string& name, const char* failed) {
    const int r = gameSave(path.c_str());
    if (r == SAVEGAME_WRITEFAILED)
        report(1, failed);
    else if (r == SAVEGAME_REPORTFAILED)
        report(1, "Saved as \"" + shortName(name) + "\", but the turn reports were cut.");
    else
        report(0, "Saved as \"" + shortName(name) + "\".");
    typednote.clear(); // it spoke of the name now saved
    refresh(1);
    // After a write that did not fail, the new file is selected by its listed name: the typed name
    // plus ".sav".
    if (r != SAVEGAME_WRITEFAILED) selected = name + ".sav";
    return r;
}

int CLoadSaveBrowser::save(const char* typedtext) {
    // The typed name is trimmed before it is checked and turned into a path.
    const std::string trimmed = savelistTrimName(typedtext);
    const char* typed = trimmed.c_str();
    if (const char* why = savelistCheckTypedName(typed)) {
        report(1, why);
        return SAVEGAME_WRITEFAILED;
    }
    char path[512];
    if (!savenameMakePath(typed, ".sav", path, sizeof(path))) {
        report(1, "Use only letters, digits, spaces, '-' and '_' in a save name.");
        return SAVEGAME_WRITEFAILED;
    }
    // An existing file is not written yet. The question opens and 1 is returned; answer() does the
    // write on yes.
    if (fExists(path)) {
        ask(CBTYPE_OVERWRITEFILE, path, typed, "File exists, overwrite");
        return 1;
    }
    return write(path, typed, "The game could not be saved; nothing was written.");
}

int CLoadSaveBrowser::askDelete() {
    const CSaveListEntry* e = selectedEntry();
    // Nothing is asked without a selection, or when its name makes no path.
    if (!e) return 0;
    char path[512];
    if (!savenameMakePath(e->name.c_str(), "", path, sizeof(path))) return 0;
    ask(CBTYPE_DELETEFILE, path, e->name, "Do you want to delete");
    return 1;
}

void CLoadSaveBrowser::answer() {
    // Does nothing unless a question is pending.
    if (!askedtype) return;
    if (CB_MODE > 0 && CBTYPE == askedtype) return; // still asking
    // Only CB_MODE -9 with this question's type counts as yes. Any other end, or a box of another
    // type, is taken as no.
    const int yes = CB_MODE == -9 && CBTYPE == askedtype;
    const int type = askedtype;
    const std::string path = askedpath, name = askedname;
    // The pending question is cleared before acting, so each answer acts only once.
    askedtype = 0;
    askedpath.clear();
    askedname.clear();
    // The box globals are reset only while they still belong to this question.
    if (CBTYPE == type) {
        CB_MODE = 0;
        CBTYPE = 0;
        CB_STRING = "";
    }
    if (!yes) return;

    if (type == CBTYPE_OVERWRITEFILE) {
        write(path, name, "The game could not be saved; the old file is kept.");
    } else if (type == CBTYPE_DELETEFILE) {
        if (fDelete(path.c_str()) != 0) {
            Log.e("[loadsave] could not delete %s: %s\n", path.c_str(), strerror(errno));
            report(1, "\"" + shortName(name) + "\" could not be deleted.");
        } else {
            report(0, "Deleted \"" + shortName(name) + "\".");
        }
        // The selection is dropped and the list rescanned whether or not the delete worked.
        selected.clear();
        refresh(1);
    }
}
