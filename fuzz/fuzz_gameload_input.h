// How a fuzz input becomes a saved-game file, shared by the fuzz target and
// the test that replays its corpus. An input starting with 'P' is a list of
// edits of a valid base file (so the fuzzer reaches the deep sections
// quickly); any other input is taken as a whole file.
#pragma once

#include "model/savegame.h"
#include "tests/support/wholegame.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace fuzzgameload {

// Replaying only reads: the rebuild after a load (other modules' caches and
// turn code) is switched off. The fuzz target keeps it on and plays turns.
inline void disableLoadHooks() {
    SAVEGAME_CLEARHOOK = nullptr;
    SAVEGAME_UPDATEHOOK = nullptr;
}

// A real game of 200 planets a few turns in, written by the game's own
// writer into `dir` (which must exist and be writable, the current folder
// with the game's data linked in).
inline std::vector<unsigned char> makeBase(const std::string& dir) {
    wholegame::CSetup setup;
    setup.seed = 4;
    setup.galaxysize = 0;
    std::vector<unsigned char> out;
    if (wholegame::newSeededGame(setup) != 0 || wholegame::playTo(3) != 0) return out;
    std::string path = dir + "/base.sav";
    if (gameSave(path.c_str()) != 0) return out;
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return out;
    unsigned char buf[65536];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    fclose(f);
    remove(path.c_str());
    return out;
}

// Edits, each: op byte, 4-byte offset, then by op: 0 one int32 value,
// 1 a length byte and that many bytes, 2 truncate, 3 append a length byte
// and that many bytes. Offsets wrap to the current size.
inline std::vector<unsigned char> decode(const uint8_t* data, size_t size, const std::vector<unsigned char>& base) {
    if (size == 0 || data[0] != 'P') return std::vector<unsigned char>(data, data + size);
    std::vector<unsigned char> f = base;
    size_t i = 1;
    while (i + 5 <= size) {
        uint8_t op = data[i] % 4;
        uint32_t off;
        memcpy(&off, data + i + 1, 4);
        i += 5;
        size_t at = f.empty() ? 0 : off % f.size();
        if (op == 0) {
            if (i + 4 > size) break;
            if (at + 4 <= f.size()) memcpy(f.data() + at, data + i, 4);
            i += 4;
        } else if (op == 1 || op == 3) {
            if (i >= size) break;
            size_t n = data[i++];
            if (i + n > size) n = size - i;
            if (op == 3)
                f.insert(f.end(), data + i, data + i + n);
            else
                for (size_t k = 0; k < n && at + k < f.size(); k++) f[at + k] = data[i + k];
            i += n;
        } else {
            f.resize(at);
        }
    }
    return f;
}

} // namespace fuzzgameload
