// The queue of player-facing errors.
#include "engine/notice.h"

#include "engine/log.h"

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <string>

namespace {
struct CNotice {
    std::string title, text;
};
// A run of failures (every autosave of a full disk) shows the latest few.
const size_t NOTICE_KEEP = 4;
// Oldest at the front: that is the one the getters return and noticeDismiss removes.
std::deque<CNotice> g_notices;

// Turns a logged line into on-screen text: a leading "[tag] " is dropped only when its "] " ends
// within the first 32 characters, and trailing newlines and spaces are trimmed, so "[save] disk
// full\n" shows as "disk full".
std::string screenText(const char* logged) {
    std::string t = logged;
    if (t.size() > 1 && t[0] == '[') {
        size_t close = t.find("] ");
        if (close != std::string::npos && close < 32) t.erase(0, close + 2);
    }
    while (!t.empty() && (t.back() == '\n' || t.back() == ' ')) t.pop_back();
    return t;
}
} // namespace

void noticePost(const char* title, const char* format, ...) {
    if (!format) return;
    char buf[1024];
    va_list ap;
    va_start(ap, format);
    // Longer messages are cut to 1023 characters, both in the log and on screen.
    vsnprintf(buf, sizeof buf, format, ap);
    va_end(ap);
    Log.e("%s", buf);
    noticeShow(title, screenText(buf).c_str());
}

void noticeShow(const char* title, const char* text) {
    if (!text) return;
    // A full queue drops its oldest notice first, so a fifth post leaves posts two to five.
    if (g_notices.size() >= NOTICE_KEEP) g_notices.pop_front();
    // A null title is kept as "".
    g_notices.push_back({title ? title : "", text});
}

int noticeCount() { return (int)g_notices.size(); }
const char* noticeTitle() { return g_notices.empty() ? "" : g_notices.front().title.c_str(); }
const char* noticeText() { return g_notices.empty() ? "" : g_notices.front().text.c_str(); }
void noticeDismiss() {
    if (!g_notices.empty()) g_notices.pop_front();
}
void noticeClearAll() { g_notices.clear(); }
