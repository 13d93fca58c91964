// Relations between the owners: relations rebuilt from their lasting part
// and the effects in force, influence on neighbouring races, truces running
// out and the reset of the lasting bonuses at the end of an era.
#pragma once

// Recomputes the relations of all live owners and sums the cost of the
// player's treaties; called after every change of a treaty flag, a relations
// bonus or the primary friend.
void diplomacyUpdate();
// Influence grows on neighbours; in the coalition era the major races'
// anger grows; truces older than 25 turns may end.
void diplomacyEndTurn();
// Lasting relation bonuses and ambassador invitations end with the era.
void diplomacyEraEnd();
