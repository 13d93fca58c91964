// Raw-byte file access through one shared object: open, read or write, close,
// all within one caller. Failures are traced and remembered in `failed`.
#include "engine/filerw.h"

#include "engine/log.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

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

int fReplaceFile(const char* path, const void* data, size_t size) {
    if (!path || (!data && size > 0)) return -1;
    std::string temp = std::string(path) + ".tmp";
    FILE* f = fopen(temp.c_str(), "wb");
    if (!f) return -1;
    bool ok = size == 0 || fwrite(data, 1, size, f) == size;
    ok = fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = fclose(f) == 0 && ok;
    if (!ok || rename(temp.c_str(), path) != 0) {
        unlink(temp.c_str());
        return -1;
    }
    return 0;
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
