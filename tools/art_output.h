// Where the picture generator writes: output root, the list of written files
// (reloaded and checked at the end) and the failure count.
#pragma once

#include "art_core.h"

#include <zlib.h>

#include <cstring>

// An opaque picture as a PNG whose rows are stored unfiltered. The full-screen
// backgrounds are decoded while the player waits for their screen: undoing
// the per-row prediction a general PNG writer picks costs more than the
// inflating itself, and the unfiltered file is only about a fifth larger.
// Same pixels as artSavePng(img, path, false).
inline bool artSavePlainPng(const CArtImage& img, const std::string& path) {
    if (!artEnsureDir(path)) return false;
    const size_t stride = (size_t)img.w * 3 + 1; // a filter byte (0: none) before each row
    std::vector<uint8_t> raw(stride * img.h, 0);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const CArtColor& c = img.at(x, y);
            uint8_t* p = &raw[y * stride + 1 + (size_t)x * 3];
            // Opaque pictures: flatten onto black.
            p[0] = artByte(c.r * c.a);
            p[1] = artByte(c.g * c.a);
            p[2] = artByte(c.b * c.a);
        }
    uLongf packedSize = compressBound(raw.size());
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), raw.size(), 9) != Z_OK) return false;
    packed.resize(packedSize);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto be32 = [](std::vector<uint8_t>& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back((uint8_t)(v >> shift));
    };
    auto chunk = [&](const char* type, const std::vector<uint8_t>& body) {
        be32(file, (uint32_t)body.size());
        const size_t start = file.size();
        file.insert(file.end(), type, type + 4);
        file.insert(file.end(), body.begin(), body.end());
        be32(file, (uint32_t)crc32(0, &file[start], (uInt)(file.size() - start)));
    };
    std::vector<uint8_t> header;
    be32(header, (uint32_t)img.w);
    be32(header, (uint32_t)img.h);
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, standard filtering, no interlace
    chunk("IHDR", header);
    chunk("IDAT", packed);
    chunk("IEND", {});
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = fwrite(file.data(), 1, file.size(), f) == file.size();
    return fclose(f) == 0 && ok;
}

struct CGenOutput {
    std::string root;
    std::vector<std::string> written; // paths, checked again with the image loader at the end
    int failures = 0;
    void clear() {
        root.clear();
        written.clear();
        failures = 0;
    }
    std::string path(const std::string& rel) const { return root + "/" + rel; }
    void png(const CArtImage& img, const std::string& rel, bool alpha) {
        std::string p = path(rel);
        if (!artSavePng(img, p, alpha)) {
            fprintf(stderr, "[gen_images] could not write %s: %s\n", p.c_str(), SDL_GetError());
            ++failures;
            return;
        }
        written.push_back(p);
    }
    // A full-screen opaque background (artSavePlainPng).
    void background(const CArtImage& img, const std::string& rel) {
        std::string p = path(rel);
        if (!artSavePlainPng(img, p)) {
            fprintf(stderr, "[gen_images] could not write %s\n", p.c_str());
            ++failures;
            return;
        }
        written.push_back(p);
    }
    void bmp(const CArtImage& img, const std::string& rel) {
        std::string p = path(rel);
        if (!artSaveKeyedBmp(img, p)) {
            fprintf(stderr, "[gen_images] could not write %s: %s\n", p.c_str(), SDL_GetError());
            ++failures;
            return;
        }
        written.push_back(p);
    }
};
