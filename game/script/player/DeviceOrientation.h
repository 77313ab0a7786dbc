#pragma once

/// The orientation that a script's scene is built for.
enum class DEVICE_ORIENTATION { Portrait = 0, Landscape = 1 };

/// The orientation of the window as it is now.
DEVICE_ORIENTATION windowOrientation();
