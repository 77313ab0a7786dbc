/*
 * Translates the window's present orientation into the script player's own type.
 */
#include "game/script/player/DeviceOrientation.h"

#include "game/ui/screens/OrientedLayout.h"

DEVICE_ORIENTATION windowOrientation() {
    return byOrientation(DEVICE_ORIENTATION::Portrait, DEVICE_ORIENTATION::Landscape);
}
