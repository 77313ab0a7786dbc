/*
 * Declares the functions through which Java code drives the library: one group feeds the surface,
 * frames and input to the engine on the rendering thread, the other brings in results and requests
 * that may come from any thread. The virtual machine finds each one by its symbol, built from
 * package, class and method name, so renaming or moving one side alone breaks the call when it is
 * first made. Definitions written without `extern "C"` take their C linkage and export from these
 * declarations, so a source file that does not see this header would produce a mangled symbol that
 * Java cannot find.
 */
#pragma once

#include <jni.h>

/// Every native method that the library exports to the Java side. All of them are static.
extern "C" {

// The surface and its input, on the rendering thread. Positions are pixels from the upper left corner.

JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeInit(JNIEnv*, jclass, jint width, jint height);
// Acts only once a view exists, and only on a size that differs from the current one; it then
// chooses the design size anew and posts `kOrientationChanged`. A repeated size therefore causes
// no new layout.
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeSurfacechange(JNIEnv*, jclass, jint width, jint height);
/// Runs one frame. The Java side leaves `draw` off when nobody will see it.
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeRender(JNIEnv*, jclass, jboolean draw);
/// Makes every frame count as this long, for a Java side that paces the frames itself.
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeSetFrameTime(JNIEnv*, jclass, jdouble seconds);
// Does nothing before the application object exists. Observers of `kComeToBackground` hear of the
// pause after the application itself has handled it.
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeOnPause(JNIEnv*, jclass);
// Ignored until the director has a view, so a resume that comes ahead of `nativeInit` has no
// effect.
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeOnResume(JNIEnv*, jclass);
// `finger` tells simultaneous touches apart. Each call carries a single finger, so two fingers
// moving together arrive as two calls.
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeTouchBegin(JNIEnv*, jclass, jint finger, jfloat x, jfloat y);
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeTouchMove(JNIEnv*, jclass, jint finger, jfloat x, jfloat y);
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeTouchEnd(JNIEnv*, jclass, jint finger, jfloat x, jfloat y);
// Reaches the engine as a phase of its own, so a cancelled touch can be told from a finger that
// was lifted.
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeTouchCancel(JNIEnv*, jclass, jint finger, jfloat x, jfloat y);
/// Takes an Android key code and answers whether the game has a use for it.
JNIEXPORT jboolean Java_jp_orvane_engine_Renderer_nativeKeyDown(JNIEnv*, jclass, jint keyCode);
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeInsertText(JNIEnv*, jclass, jstring text);
JNIEXPORT void Java_jp_orvane_engine_Renderer_nativeDeleteBackward(JNIEnv*, jclass);

// Everything below may be called on any thread.

// Life cycle
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_notifyApplicationDidBecomeActive(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_resumeBackgroundMusic(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_notifyPowerKeyLongPress(JNIEnv*, jclass);
JNIEXPORT jint Java_jp_orvane_Zarkenfall_Zarkenfall_getBuildDebugFlag(JNIEnv*, jclass);

// HTTP
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessConnection(JNIEnv*, jclass, jstring body);
// The spelling is part of the symbol, so it has to match the Java declaration letter for letter.
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFeildConnection(JNIEnv*, jclass, jstring message);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackDownloadImage(JNIEnv*, jclass, jboolean ok);

// Exit screen, push, offer wall and chat
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackMetapsAppFinish(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackErrorShowFullScreen(JNIEnv*, jclass);
// A `jstring` argument is a local reference that ends with the native call, so text needed later
// or on another thread has to be copied before returning.
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_setAPID(JNIEnv*, jclass, jstring id);
JNIEXPORT jstring Java_jp_orvane_Zarkenfall_Zarkenfall_getMetapsUserId(JNIEnv*, jclass);
JNIEXPORT jstring Java_jp_orvane_Zarkenfall_Zarkenfall_getMetapsAppId(JNIEnv*, jclass);
JNIEXPORT jstring Java_jp_orvane_Zarkenfall_Zarkenfall_getMetapsAppKey(JNIEnv*, jclass);
JNIEXPORT jint Java_jp_orvane_Zarkenfall_Zarkenfall_getMetapsSdkMode(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackMetapsInitialized(JNIEnv*, jclass, jboolean ok);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackShowRewardCompleted(JNIEnv*, jclass);
JNIEXPORT jstring Java_jp_orvane_Zarkenfall_getMyUserId(JNIEnv*, jclass);

// Web view
JNIEXPORT void Java_jp_orvane_Zarkenfall_BrowserCoop_callBackBrowserAction(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackBrowserClose(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackBrowserLinkAction(JNIEnv*, jclass, jstring link);

// Facebook
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessFbLogin(JNIEnv*, jclass, jstring accessToken,
                                                                           jstring userId, jstring userName);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailFbLogin(JNIEnv*, jclass, jstring message);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelFbLogin(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessSendRequest(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailSendRequest(JNIEnv*, jclass, jstring message);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelSendRequest(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessPostWall(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailPostWall(JNIEnv*, jclass, jstring message);

// Google+ and the games services
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessGplusLogin(JNIEnv*, jclass, jstring accessToken,
                                                                              jstring userId, jstring userName);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailGplusLogin(JNIEnv*, jclass, jstring message);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelGplusLogin(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessPostInteractive(JNIEnv*, jclass);
// The small f in `fail` counts, as symbols are case-sensitive.
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackfailPostInteractive(JNIEnv*, jclass, jstring message);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelPostInteractive(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessGplusSendRequest(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailGplusSendRequest(JNIEnv*, jclass, jstring message);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackCancelGplusSendRequest(JNIEnv*, jclass);
// The class part of the symbol is `GooglePlusManager` here, so the Java declaration belongs in
// that class and not in `Zarkenfall`.
JNIEXPORT void Java_jp_orvane_Zarkenfall_GooglePlusManager_updateGooglePlusToken(JNIEnv*, jclass, jstring token);
JNIEXPORT void Java_jp_orvane_Zarkenfall_GooglePlusManager_callBackGooglePlayServicesSignInSucceeded(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_GooglePlusManager_callBackGooglePlayServicesSignInFailed(JNIEnv*, jclass);

// Billing
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessRequestProducts(JNIEnv*, jclass, jstring json);
// No reason comes with it; the waiting request's `failure` callback runs.
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailRequestProducts(JNIEnv*, jclass);
// The `success` callback follows half a second after this call rather than at once.
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackSuccessPayProduct(JNIEnv*, jclass);
// Ends a purchase with its third outcome, kept apart from both success and failure.
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackMaintenancePayProduct(JNIEnv*, jclass);
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackFailPayProduct(JNIEnv*, jclass);
// `count` is handed on unchanged to the callback given to `consumeRemainingProducts`.
JNIEXPORT void Java_jp_orvane_Zarkenfall_Zarkenfall_callBackConsumeFinished(JNIEnv*, jclass, jint count);

}  // extern "C"
