// What the load and save browser knows and does, apart from drawing it: the
// listing it shows, the selected file (kept by name, so the row highlighted is
// always the file acted on), the questions it asks through the confirmation
// box and the result of the last load, save or delete.
#pragma once

#include "frontend/savelist.h"
#include "interface/page.h"

#include <string>
#include <vector>

class CLoadSaveBrowser {
public:
    std::vector<CSaveListEntry> entries;
    long long folderstamp = -1; // of data/save/ when listed; -1 lists at the next refresh
    std::string selected;       // file name of the highlighted row; empty for none
    int scroll = 0;

    // The question open in the confirmation box. Its target is fixed when it
    // is asked: typing on, or the list changing, never changes the file acted on.
    int askedtype = 0; // CBTYPE_OVERWRITEFILE or CBTYPE_DELETEFILE; 0 when nothing is asked
    std::string askedpath, askedname, question;

    std::string message; // result of the last action, shown under the title
    int messageerror = 0;
    // What the name field left out of the typing, said beside the field until
    // the next save.
    CTypedNote typednote;

    void clear();
    // Lists data/save/ again when it changed (or when forced); a selection
    // whose file is gone is dropped.
    void refresh(int force);
    const CSaveListEntry* find(const std::string& name) const;
    const CSaveListEntry* selectedEntry() const { return find(selected); }
    // Highlights a listed file; another file than before clears the message.
    void select(const std::string& name);

    // Loads the highlighted save: 0 when the game now runs from it (also
    // without its damaged turn reports, which the message names), otherwise
    // the loader's code (the game is untouched) and an error message; a save
    // the list shows as damaged or of another version is not tried, the
    // message says why.
    int load();
    // Saves under a typed name, spaces at its ends left out. Refused
    // (message, nothing written) when the name breaks the rules; asks first
    // (returns 1) when the file exists; otherwise writes at once and returns
    // gameSave's result.
    int save(const char* typed);
    // Asks to delete the highlighted save; 0 when nothing is highlighted.
    int askDelete();
    // Acts on the box's answer: CB_MODE -9 with our question's type carries it
    // out on the path fixed when asking; a box closed another way drops the
    // question. Call every frame while the browser is shown.
    void answer();

private:
    void ask(int cbtype, const std::string& path, const std::string& name, const char* what);
    void report(int error, const std::string& text);
    // Writes the game to `path` (a file under `name`) and says how it went;
    // `failed` is said when nothing could be written.
    int write(const std::string& path, const std::string& name, const char* failed);
};

extern CLoadSaveBrowser LoadSaveBrowser;
