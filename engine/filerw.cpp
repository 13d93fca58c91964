// Raw-byte file access through one shared object: open, read or write, close,
// all within one caller. Failures are traced and remembered in `failed`.
#include "engine/filerw.h"

#include "engine/log.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

CFileRW FILE_DEFAULT;
std::vector<std::string> CFILERW_DIRCACHE;

void CFileRW::error(const char* message, const char* detail) {
    Debug("[CFileRW] %s %s\n", message, detail ? detail : "");
}

void CFileRW::OpenRead(const char* f) {
    if (fp) Close();
    failed = 0;
    fp = f ? fopen(f, "rb") : nullptr;
    if (!fp) {
        failed = 1;
        len = 0; // never report the previous file's length
        error("file open-read error.", f ? f : "");
        return;
    }
    openr = 1;
    openw = 0;
    struct stat st;
    len = (fstat(fileno(fp), &st) == 0) ? (int)st.st_size : 0;
}

void CFileRW::OpenWrite(const char* f) {
    if (fp) Close();
    failed = 0;
    fp = f ? fopen(f, "wb") : nullptr;
    if (!fp) {
        failed = 1;
        error("file open-write error.", f ? f : "");
        return;
    }
    openr = 0;
    openw = 1;
}

void CFileRW::Read(void* ptr, int size) {
    if (!openr || !fp) {
        failed = 1;
        error("file read error.", "");
        return;
    }
    if (size <= 0 || !ptr) return;
    if (fread(ptr, 1, (size_t)size, fp) != (size_t)size) failed = 1;
}

void CFileRW::Write(const void* ptr, int size) {
    if (!openw || !fp) {
        failed = 1;
        error("file write error.", "");
        return;
    }
    if (size <= 0 || !ptr) return;
    if (fwrite(ptr, 1, (size_t)size, fp) != (size_t)size) failed = 1;
}

void CFileRW::Write(char c, int size) {
    (void)size; // every caller writes one byte
    Write(&c, 1);
}

void CFileRW::Close() {
    if (!fp) {
        error("file close error.", "");
        return;
    }
    if (fclose(fp) != 0) failed = 1;
    fp = nullptr;
    openr = 0;
    openw = 0;
}

void fOpenRead(const char* f) { FILE_DEFAULT.OpenRead(f); }
void fOpenWrite(const char* f) { FILE_DEFAULT.OpenWrite(f); }
void fRead(void* ptr, int size) { FILE_DEFAULT.Read(ptr, size); }
void fWrite(const void* ptr, int size) { FILE_DEFAULT.Write(ptr, size); }
void fWrite(char c, int size) { FILE_DEFAULT.Write(c, size); }
int fGetLen() { return FILE_DEFAULT.len; }
void fClose() { FILE_DEFAULT.Close(); }
int fFailed() { return FILE_DEFAULT.failed; }

// The folder holding `path` ("." for a bare name).
static std::string folderOf(const char* path) {
    const char* slash = strrchr(path, '/');
    if (!slash) return ".";
    if (slash == path) return "/";
    return std::string(path, (size_t)(slash - path));
}

// A temporary name no other write uses: another copy of the game saving
// into the same folder has another process id, and each write of this one
// counts on. Beside the target, so the rename never crosses file systems.
static std::string tempNameFor(const char* path) {
    static unsigned counter = 0;
    char suffix[48];
    snprintf(suffix, sizeof suffix, ".%ld-%u.tmp", (long)getpid(), ++counter);
    return std::string(path) + suffix;
}

int fReplaceFile(const char* path, const void* data, size_t size) {
    if (!path || (!data && size > 0)) {
        errno = EINVAL;
        return -1;
    }
    // O_EXCL: a file of that name left by an earlier process of the same id
    // is never written into; the next number is taken instead.
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; attempt++) {
        temp = tempNameFor(path);
        fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 && errno != EEXIST) return -1;
    }
    if (fd < 0) return -1;
    FILE* f = fdopen(fd, "wb");
    if (!f) {
        const int err = errno;
        close(fd);
        unlink(temp.c_str());
        errno = err;
        return -1;
    }
    // The first failure's reason is the one the caller reports.
    int err = 0;
    auto step = [&](bool ok) {
        if (!ok && !err) err = errno ? errno : EIO;
    };
    step(size == 0 || fwrite(data, 1, size, f) == size);
    step(fflush(f) == 0);
    step(fsync(fileno(f)) == 0);
    step(fclose(f) == 0);
    if (!err) step(rename(temp.c_str(), path) == 0);
    if (err) {
        unlink(temp.c_str());
        errno = err;
        return -1;
    }
    // The rename itself reaches the disk only with its folder.
    int dir = open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        if (fsync(dir) != 0) Debug("[CFileRW] folder of %s not synced: %s\n", path, strerror(errno));
        close(dir);
    }
    return 0;
}

int fRemoveStaleTemps(const char* folder, int olderthanseconds) {
    DIR* d = folder ? opendir(folder) : nullptr;
    if (!d) return 0;
    const time_t now = time(nullptr);
    int removed = 0;
    while (struct dirent* e = readdir(d)) {
        const size_t n = strlen(e->d_name);
        if (n <= 4 || strcmp(e->d_name + n - 4, ".tmp") != 0) continue;
        std::string path = std::string(folder) + "/" + e->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // A young one may be another copy's save in progress.
        if (now - st.st_mtime < (time_t)olderthanseconds) continue;
        if (unlink(path.c_str()) == 0) {
            Debug("[CFileRW] removed %s left by an interrupted write\n", path.c_str());
            removed++;
        }
    }
    closedir(d);
    return removed;
}

int fGetDirList(const char* dirname) {
    CFILERW_DIRCACHE.clear();
    DIR* d = dirname ? opendir(dirname) : nullptr;
    if (!d) return 0;
    while (struct dirent* e = readdir(d)) CFILERW_DIRCACHE.push_back(e->d_name);
    closedir(d);
    return 0;
}

int fNameStaysInside(const char* name) {
    if (!name || !name[0] || name[0] == '/' || strchr(name, '\\') || strstr(name, "..")) return 0;
    for (const unsigned char* p = (const unsigned char*)name; *p; p++)
        if (*p < 32 || *p == 127) return 0;
    return 1;
}

int fExists(const char* f) {
    struct stat st;
    return (f && stat(f, &st) == 0) ? 1 : 0;
}

// unlink, not remove: a listing holds "." and "..", and remove() would
// delete an empty directory.
int fDelete(const char* f) { return f ? unlink(f) : -1; }
