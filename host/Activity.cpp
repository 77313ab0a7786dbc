/*
 * Stands in for the Android activity around the native library. Calls go both ways: the library
 * reaches the host through the methods defined on the VM, and the host reaches the library through
 * its native functions. start() has to come before the other calls into the library, and then
 * frame() drives it. Work for the Java side is posted to thread_, and flags such as finished_ and
 * keyboardVisible_ change when the library calls back.
 */
#include "host/Activity.h"

#include <SDL.h>

#include "game/devtools/DeveloperEntries.h"
#include "host/services/PartnerServices.h"

namespace host {
namespace {

constexpr jint kKeyCodeBack = 4;
constexpr jint kKeyCodeMenu = 82;

}  // namespace

// The members are built in the order of their declaration: java() hands out the VM, the thread and
// the simulator, so these come before the services, and the network before billing. The surface
// takes its size from the window that was really opened.
Activity::Activity(const Options& options)
    : device_(java(), {options.language, options.packageFolder, options.dataFolder / "files",
                       options.dataFolder / "device/identifier"}),
      keyStore_(java(), options.dataFolder / "device/key"),
      network_(java()),
      socialNetworks_(java()),
      billing_(java(), network_, options.dataFolder / "device/receipts.json"),
      window_(options.size, options.headless),
      surface_(window_.size()) {
    defineAddresses(options.serverUrl);
    defineWindowServices();
    defineWebServices(java());
    definePartnerServices(java());
}

// Members are destroyed in reverse order, so without the stop the services would be gone while the
// thread, declared ahead of them, still ran.
Activity::~Activity() {
    // Its tasks use the services.
    thread_.stop();
}

void Activity::defineAddresses(const std::string& serverUrl) {
    // Captures a copy of the address, because the method outlives the options it came from.
    // Unknown names get an empty text.
    vm_.define(kActivityClass, "getConfiguredAddress", [serverUrl](const std::string& name) -> std::string {
        if (name == "apiBase") return serverUrl + "v1/";
        if (name == "cdnBase") return serverUrl + "cdn/";
        return {};
    });
}

void Activity::defineWindowServices() {
    // Only sets a flag. The frame that is running goes on to its end, and later ones no longer
    // render.
    vm_.define(kActivityClass, "finishActivity", [this] { finished_ = true; });
    vm_.define(kActivityClass, "copyClipboard", [](const std::string& text) { SDL_SetClipboardText(text.c_str()); });
    vm_.define(kActivityClass, "showMessageBox",
               [this](const std::string& title, const std::string& text) { simulator_.ask(notice(title, text)); });
    vm_.define(kActivityClass, "setKeyboardVisible", [this](bool visible) {
        keyboardVisible_ = visible;
        visible ? SDL_StartTextInput() : SDL_StopTextInput();
    });
}

void Activity::start() {
    // The library receives its VM here, before the first native call.
    JNI_OnLoad(JavaVm::vm(), nullptr);
    callNative(RENDERER_NATIVE(nativeSetFrameTime), 1.0 / kFramesPerSecond);
    callNative(RENDERER_NATIVE(nativeInit), surface_.width, surface_.height);
    thread_.post(nativeCall(ACTIVITY_NATIVE(setAPID), "push-" + device_.identifier()));
    thread_.post(startOfferWall);
}

void Activity::frame(bool draw) {
    // With `draw` false the library still gets its frame call and is told not to draw. Posted work
    // is started even when this call is left out.
    if (!inBackground_ && !finished_) callNative(RENDERER_NATIVE(nativeRender), draw);
    thread_.startPosted();
}

void Activity::touch(TouchEvent event, int finger, float x, float y) {
    switch (event) {
        case TouchEvent::Down: return callNative(RENDERER_NATIVE(nativeTouchBegin), finger, x, y);
        case TouchEvent::Move: return callNative(RENDERER_NATIVE(nativeTouchMove), finger, x, y);
        case TouchEvent::Up: return callNative(RENDERER_NATIVE(nativeTouchEnd), finger, x, y);
        case TouchEvent::Cancel: return callNative(RENDERER_NATIVE(nativeTouchCancel), finger, x, y);
    }
}

void Activity::pressBack() {
    // As on a phone, the key first closes the keyboard.
    if (keyboardVisible_) return insertText("\n");
    callNative(RENDERER_NATIVE(nativeKeyDown), kKeyCodeBack);
}

void Activity::pressMenu() {
    callNative(RENDERER_NATIVE(nativeKeyDown), kKeyCodeMenu);
}

void Activity::insertText(const std::string& text) {
    callNative(RENDERER_NATIVE(nativeInsertText), text);
}

void Activity::deleteBackward() {
    callNative(RENDERER_NATIVE(nativeDeleteBackward));
}

bool Activity::openDeveloperScene(const std::string& name) {
    return callNative(ACTIVITY_NATIVE(openDeveloperScene), name) == JNI_TRUE;
}

std::vector<std::string> Activity::developerSceneNames() {
    const std::string lines = JavaString(callNative(ACTIVITY_NATIVE(getDeveloperSceneNames))).text();
    std::vector<std::string> names;
    // Takes only names that end in a line break: "a\nb\n" gives "a" and "b", while a last piece
    // without one would be left out.
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1)
        names.push_back(lines.substr(start, end - start));
    return names;
}

void Activity::toggleBattleDeveloperMenu() {
    callNative(ACTIVITY_NATIVE(toggleBattleDeveloperMenu));
}

bool Activity::resize(PixelSize size) {
    const bool allowed = !device_.isOrientationFixed() || size.isPortrait() == surface_.isPortrait();
    if (allowed) surface_ = size;
    // After a refusal surface_ still holds the old size, so a window that already changed its
    // shape is set back.
    if (window_.size() != surface_) window_.resize(surface_);
    callNative(RENDERER_NATIVE(nativeSurfacechange), surface_.width, surface_.height);
    return allowed;
}

void Activity::toBackground() {
    // The exchange lets repeated calls send a single pause, and toForeground sends a resume only
    // after one.
    if (!std::exchange(inBackground_, true)) callNative(RENDERER_NATIVE(nativeOnPause));
}

void Activity::toForeground() {
    if (!std::exchange(inBackground_, false)) return;
    callNative(RENDERER_NATIVE(nativeOnResume));
    thread_.post(nativeCall(ACTIVITY_NATIVE(notifyApplicationDidBecomeActive)));
}

void Activity::loseContext() {
    window_.replaceContext();
    // The library sets itself up again for the new context, with an unchanged surface size.
    callNative(RENDERER_NATIVE(nativeInit), surface_.width, surface_.height);
}

}  // namespace host
