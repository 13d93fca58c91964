// Relations between the owners.
#pragma once

// Recomputes the relations of all live owners; called after every change of
// a treaty flag, a relations bonus or the primary friend.
void diplomacyUpdate();
