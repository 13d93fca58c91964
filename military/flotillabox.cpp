// The squadron panel's selection.
#include "military/flotillabox.h"

#include "model/reset.h"

CFlotillaBoxInterface FlotillaBoxInterface;

// The squadrons picked belong to the game they were picked in.
[[maybe_unused]] static const int FLOTILLABOX_RESET = resetGameStateAdd([] { FlotillaBoxInterface.clear(); });
