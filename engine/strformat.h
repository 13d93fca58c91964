// printf into a std::string: the one helper every screen and report builder
// uses instead of a fixed buffer of its own. Formats are the code's own
// constants; data text goes in through "%s".
#pragma once

#include <string>

std::string strFormat(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
// Appends the formatted text to out.
void strAppendf(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
