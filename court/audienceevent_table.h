// Rows of the fixed audience events: an event's texts, its unconditional
// effect and its options with their effects, as const tables that one
// routine announces through the recording interface.
#pragma once

#include "court/audience_records.h"

// One effect of a table row. Code 53 uses the action and up to three filters.
struct CEventEffect {
    int code;
    int p1, p2, p3;
    int action, ap;
    int c1, cp1, c2, cp2, c3, cp3;
};

// "+n traitors" of the conspiracy: the count is only known when the event is defined.
const int EVENTEFFECT_TRAITORS = -45;

constexpr CEventEffect FX(int code, int p1 = 0, int p2 = 0, int p3 = 0) {
    return CEventEffect{code, p1, p2, p3, 0, 0, 0, 0, 0, 0, 0, 0};
}
// Modify officials: action, amount and filters in the order they are tested.
constexpr CEventEffect MOD(int action, int ap, int c1, int cp1, int c2 = 0, int cp2 = 0, int c3 = 0, int cp3 = 0) {
    return CEventEffect{AUDIENCEEFFECTEX_MODIFYOFFICIALS, 0, 0, 0, action, ap, c1, cp1, c2, cp2, c3, cp3};
}
constexpr CEventEffect TRAITORS(int n) { return FX(EVENTEFFECT_TRAITORS, n); }

// When an option row is offered.
enum enum_eventoptionwhen {
    OPTWHEN_ALWAYS = 0,
    OPTWHEN_IFAUX,              // aux[aux] above `above`
    OPTWHEN_UNLESSAUX,          // the other variant of the same option id
    OPTWHEN_IFAUXANDCONSPIRACY, // as IFAUX, while the conspiracy has stages to come
};

struct CEventOption {
    int id; // 0 ends the list
    int when;
    int aux;
    int above;
    int isdefault;
    const char* label;
    const char* tooltip;
    CEventEffect fx[3];
};

const int EVENT_OPTIONS_MAX = 8;

// Short-hands for option rows.
constexpr CEventOption OPT(int id, int isdefault, const char* label, const char* tooltip, CEventEffect a = FX(0),
                           CEventEffect b = FX(0), CEventEffect c = FX(0)) {
    return CEventOption{id, OPTWHEN_ALWAYS, 0, 0, isdefault, label, tooltip, {a, b, c}};
}
constexpr CEventOption OPTIF(int id, int aux, int isdefault, const char* label, const char* tooltip,
                             CEventEffect a = FX(0), CEventEffect b = FX(0), CEventEffect c = FX(0)) {
    return CEventOption{id, OPTWHEN_IFAUX, aux, 0, isdefault, label, tooltip, {a, b, c}};
}
constexpr CEventOption OPTELSE(int id, int aux, int isdefault, const char* label, const char* tooltip,
                               CEventEffect a = FX(0), CEventEffect b = FX(0), CEventEffect c = FX(0)) {
    return CEventOption{id, OPTWHEN_UNLESSAUX, aux, 0, isdefault, label, tooltip, {a, b, c}};
}
