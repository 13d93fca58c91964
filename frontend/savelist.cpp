// The listing of data/save/ for the load and save browser and the rules of a
// typed save name. The listing reads each file's header only, and only when
// the file changed since the last listing, so a folder of large saves lists
// in milliseconds.
#include "frontend/savelist.h"

#include "model/savename.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {
const char SAVE_EXTENSION[] = ".sav";
const size_t SAVE_EXTENSION_LEN = sizeof(SAVE_EXTENSION) - 1;

long long stampOf(const struct stat& st) {
    return (long long)st.st_mtim.tv_sec * 1000000000LL + (long long)st.st_mtim.tv_nsec;
}
} // namespace

int savelistIsSaveName(const char* name) {
    if (!name) return 0;
    const size_t n = strlen(name);
    if (n <= SAVE_EXTENSION_LEN) return 0;
    if (memcmp(name + n - SAVE_EXTENSION_LEN, SAVE_EXTENSION, SAVE_EXTENSION_LEN) != 0) return 0;
    // "." and ".." and hidden files never qualify, nor a name no save could have.
    return savenameIsValid(name);
}

std::vector<CSaveListEntry> savelistScan(const char* folder, const std::vector<CSaveListEntry>* previous) {
    std::vector<CSaveListEntry> out;
    DIR* d = folder ? opendir(folder) : nullptr;
    if (!d) return out;

    std::unordered_map<std::string, const CSaveListEntry*> known;
    if (previous)
        for (const auto& e : *previous) known[e.name] = &e;

    const CSaveFileHeader keep = SaveFileHeader;
    const int dfd = dirfd(d);
    std::string path;
    while (struct dirent* de = readdir(d)) {
        if (!savelistIsSaveName(de->d_name)) continue;
        struct stat st;
        // A sub-folder or a device named like a save is not a save.
        if (fstatat(dfd, de->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode)) continue;

        CSaveListEntry e;
        e.name = de->d_name;
        e.display = e.name.substr(0, e.name.size() - SAVE_EXTENSION_LEN);
        e.size = (long long)st.st_size;
        e.mtime = stampOf(st);
        auto k = known.find(e.name);
        if (k != known.end() && k->second->size == e.size && k->second->mtime == e.mtime) {
            e.status = k->second->status;
            e.header = k->second->header;
        } else {
            path.assign(folder);
            if (!path.empty() && path.back() != '/') path.push_back('/');
            path += e.name;
            e.status = gameLoadHeader(path.c_str());
            e.header = SaveFileHeader;
        }
        out.push_back(e);
    }
    closedir(d);
    SaveFileHeader = keep;

    std::sort(out.begin(), out.end(), [](const CSaveListEntry& a, const CSaveListEntry& b) {
        if (a.mtime != b.mtime) return a.mtime > b.mtime;
        return a.name < b.name;
    });
    return out;
}

long long savelistFolderStamp(const char* folder) {
    struct stat st;
    if (!folder || stat(folder, &st) != 0 || !S_ISDIR(st.st_mode)) return 0;
    return stampOf(st);
}

std::string savelistTrimName(const char* typed) {
    std::string s = typed ? typed : "";
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

const char* savelistCheckTypedName(const char* name) {
    if (!name) name = "";
    const size_t n = strlen(name);
    bool blank = true;
    for (size_t i = 0; i < n; i++) {
        const unsigned char c = (unsigned char)name[i];
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
                             c == '-' || c == '_';
        if (!allowed) return "Use only letters, digits, spaces, '-' and '_' in a save name.";
        if (c != ' ') blank = false;
    }
    if (blank) return "Type a name to save under.";
    if (n > (size_t)SAVELIST_TYPEDNAME_MAX) return "A save name has at most 32 characters.";
    return nullptr;
}
