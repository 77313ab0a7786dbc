#pragma once

// What a file that implements a wrapper and its native callbacks needs.

#include "engine/Engine.h"
#include "engine/platform/JniHelper.h"
#include "game/app/NativeEntries.h"
#include "game/app/bridge/JavaClass.h"
#include "game/app/bridge/PendingCall.h"
