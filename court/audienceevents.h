// The audience event catalogue: what each visitor says and what the Emperor
// may answer, announced through the recording interface.
#pragma once

#include "court/audience_records.h"
#include "court/audienceevent_table.h"

// Event catalogue: announces the event of `aud` (record SELECTED_AUDIENCE).
void audiencedefine_all(CAudience& aud);
void audiencedepartment(CAudience& aud);

// Announces one effect of an option (or, with `unconditional`, of the event).
void audienceAnnounceEffect(const CEventEffect& e, int unconditional);
// Announces the options of a row that the record's aux values select.
void audienceAnnounceOptions(const CEventOption* options, int count, const CAudience& aud);
