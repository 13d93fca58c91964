// Where the picture generator writes: output root, the list of written files
// (reloaded and checked at the end) and the failure count.
#pragma once

#include "art_core.h"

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
