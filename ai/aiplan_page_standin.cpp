// Stand-in for the attack-plan viewer until the attack plans are built.
#include "ai/aiplan_page.h"

#include "engine/standin.h"
#include "engine/text.h"

// No plans exist yet: the viewer shows its heading only.
STANDIN void intelligenceAIPlanViewer(int oid) {
    tSetFontSize(12);
    tPrint("[dev] AIplan viewer ");
    if (oid <= 0) tPrint("(ALL)\n");
    else tPrint("(owner:%d)\n", oid);
}
