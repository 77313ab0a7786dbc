// Where the Java side enters the library: loading, the surface, frames, the life cycle and input.

#include "game/app/AppDelegate.h"
#include "game/app/Notifications.h"
#include "game/app/bridge/Bridge.h"
#include "game/app/platform/DeviceInfoUtility.h"

using namespace engine;

namespace {

// The values of Android's `KeyEvent.KEYCODE_BACK` and, below, `KEYCODE_MENU`.
constexpr jint kKeyCodeBack = 4;
constexpr jint kKeyCodeMenu = 82;

/// Tells the engine what only the Java side knows or can do.
void connectEngineToPlatform() {
    setTargetPlatform(Platform::Android);
    setCurrentLanguage(languageFromTag(DeviceInfoUtility::getLanguageCode()));
    fileUtils().setPackagePath(java::activity.getText("getPackagePath"));
    fileUtils().setWritablePath(java::activity.getText("getWritablePath"));
    textInput().setKeyboardHandler([](bool visible) { java::activity.call("setKeyboardVisible", {visible}); });
    setMessageBoxHandler([](const std::string& text, const std::string& title) {
        // The Java method takes the title first and the engine's handler the text first, so the
        // two change places here.
        java::activity.call("showMessageBox", {title, text});
    });
}

void handleTouch(TouchPhase phase, jint finger, jfloat x, jfloat y) {
    // The pointer lives on the stack for this call only and is passed as a batch of one.
    const Pointer pointer{finger, x, y};
    View::shared().handleTouches(phase, {&pointer, 1});
}

}  // namespace

jint JNI_OnLoad(JavaVM* vm, void*) {
    // Calls into Java, such as those in `connectEngineToPlatform`, need the virtual machine, so it
    // is stored while the library loads, ahead of any other entry.
    JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

void Java_jp_orvane_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height) {
    // An existing view means that the game runs already and only the GL context is new. The
    // renderer hears of it before the observers do, so that they do not act while it still counts
    // on the lost context. Width and height are not used in this case; a changed size is taken up
    // by `nativeSurfacechange`.
    if (director().getView()) {
        Renderer::shared().contextLost();
        notifications().post(notice::kComeToForeground);
        return;
    }
    // Language, paths and handlers have to be in place before `run` starts the game, and so has
    // the frame size.
    connectEngineToPlatform();
    View::shared().setFrameSize({width, height});
    // It lasts as long as the process, and is reached through `Application::shared`.
    (new AppDelegate)->run();
}

void Java_jp_orvane_engine_Renderer_nativeSurfacechange(JNIEnv*, jclass, jint width, jint height) {
    const Size frame(width, height);
    View* view = director().getView();
    if (!view || view->getFrameSize() == frame) return;

    const bool longScreen = AppDelegate::isLongScreen(frame.width, frame.height);
    view->setFrameSize(frame);
    view->setDesignResolutionSize(AppDelegate::designSizeFor(frame, longScreen));
    logLine(LogLevel::Debug, "main", longScreen ? "Long Screen" : "Not Long Screen");
    // Posted last, because observers such as `PostDrawFunc` read the frame and the design size to
    // lay themselves out.
    notifications().post(notice::kOrientationChanged);
}

void Java_jp_orvane_engine_Renderer_nativeRender(JNIEnv*, jclass, jboolean draw) {
    // Set ahead of the frame that it governs; the frame runs even when drawing is off.
    director().setDrawingEnabled(draw);
    director().runFrame();
}

void Java_jp_orvane_engine_Renderer_nativeSetFrameTime(JNIEnv*, jclass, jdouble seconds) {
    Clock::setFixedFrameTime(seconds);
}

void Java_jp_orvane_engine_Renderer_nativeOnPause(JNIEnv*, jclass) {
    if (!Application::shared()) return;
    Application::shared()->applicationDidEnterBackground();
    notifications().post(notice::kComeToBackground);
}

void Java_jp_orvane_engine_Renderer_nativeOnResume(JNIEnv*, jclass) {
    if (director().getView()) Application::shared()->applicationWillEnterForeground();
}

void Java_jp_orvane_engine_Renderer_nativeTouchBegin(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    handleTouch(TouchPhase::Began, finger, x, y);
}

void Java_jp_orvane_engine_Renderer_nativeTouchMove(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    handleTouch(TouchPhase::Moved, finger, x, y);
}

void Java_jp_orvane_engine_Renderer_nativeTouchEnd(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    handleTouch(TouchPhase::Ended, finger, x, y);
}

void Java_jp_orvane_engine_Renderer_nativeTouchCancel(JNIEnv*, jclass, jint finger, jfloat x, jfloat y) {
    handleTouch(TouchPhase::Cancelled, finger, x, y);
}

jboolean Java_jp_orvane_engine_Renderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode) {
    // Any other key is declined, which leaves the Java side free to deal with it.
    if (keyCode != kKeyCodeBack && keyCode != kKeyCodeMenu) return JNI_FALSE;
    keyDispatcher().dispatch(keyCode == kKeyCodeBack ? Key::Back : Key::Menu);
    // The answer depends on the key alone, so it is true even if nothing listened for it.
    return JNI_TRUE;
}

void Java_jp_orvane_engine_Renderer_nativeInsertText(JNIEnv* env, jclass, jstring text) {
    textInput().insertText(JniHelper::toString(env, text));
}

void Java_jp_orvane_engine_Renderer_nativeDeleteBackward(JNIEnv*, jclass) {
    textInput().deleteBackward();
}
