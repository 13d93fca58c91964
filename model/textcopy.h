// Bounded copy into the fixed text fields of saved records.
#pragma once

#include <cstddef>
#include <cstring>

// Copies at most size - 1 characters, zero-fills the rest of the first
// size - 1 bytes and never writes the field's last byte, so a field that
// starts terminated stays terminated whatever the source.
inline void modelCopyText(char* dst, size_t size, const char* src) {
    if (size == 0) return;
    if (!src) src = "";
    size_t i = 0;
    for (; i + 1 < size && src[i]; i++) dst[i] = src[i];
    for (; i + 1 < size; i++) dst[i] = 0;
}
