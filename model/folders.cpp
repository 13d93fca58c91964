// Creation of the folders on the way to a file (mkdir -p of its parent).
#include "model/folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

int folderMakeParents(const char* path) {
    if (!path) return 0;
    std::string p = path;
    size_t slash = p.find_last_of('/');
    if (slash == std::string::npos || slash == 0) return 1;
    std::string dir = p.substr(0, slash);
    for (size_t i = 1; i <= dir.size(); i++) {
        if (i < dir.size() && dir[i] != '/') continue;
        std::string part = dir.substr(0, i);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return 0;
    }
    struct stat st;
    return (stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) ? 1 : 0;
}
