// Finishing a space battle.
#pragma once

// Books the losses, writes the counts back, hands the orbit to the winner.
void executeSpaceBattleFinish(int battleid);
