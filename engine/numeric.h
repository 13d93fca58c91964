// Fractional arithmetic that must reproduce the game's integer results.
// Products are formed in long double (80-bit on x86-64) and truncated toward
// zero here, in one place: with plain float, 1000 * 0.715f rounds to 715.0
// and truncates to 715 where the game's rule gives 714. Also the one clamp
// of colour components into 0..255.
#pragma once

#include <cstdint>

// A colour component kept in 0..255.
inline int clampToByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

inline long long truncToLong(long double v) { return (long long)v; }
inline int truncToInt(long double v) { return (int)v; }

// a * f with f as the single-precision constant the rule names, truncated.
inline int truncMul(long long a, float f) { return (int)((long double)a * (long double)f); }
inline int truncMul(long long a, double f) { return (int)((long double)a * (long double)f); }
