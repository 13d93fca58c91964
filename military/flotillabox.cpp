// The squadron panel's selection.
#include "military/flotillabox.h"

CFlotillaBoxInterface FlotillaBoxInterface;
