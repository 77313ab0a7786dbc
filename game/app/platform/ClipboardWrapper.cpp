/*
 * Logs a text and has the Java activity copy it to the clipboard.
 */
#include "game/app/platform/ClipboardWrapper.h"

#include "engine/core/Log.h"
#include "game/app/bridge/JavaClass.h"

void NativeKit::ClipboardWrapper::copyInquiryID(const std::string& text) {
    engine::logDebug("%s", text);
    java::activity.call("copyClipboard", {text});
}
