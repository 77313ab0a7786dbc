/*
 * Starts the game and follows its way into the background and back. Launching gives the director
 * its view, design size and frame rate, runs the first scene, and then sets the search paths and
 * the script player. Later events pause and resume the director and the music, and post notices;
 * those for the return carry the seconds since backgroundSince_, which is stamped on the way out.
 */
#include "game/app/AppDelegate.h"

#include "engine/Engine.h"
#include "engine/files/WriteQueue.h"
#include "game/app/ErrorReportWrapper.h"
#include "game/app/Notifications.h"
#include "game/app/PostDrawFunc.h"
#include "game/app/bridge/JavaClass.h"
#include "game/app/platform/DeviceScreenUtil.h"
#include "game/data/database/LocalWrites.h"
#include "game/data/files/DirectoryPath.h"
#include "game/home/title/PackagedMaster.h"
#include "game/home/title/SplashScene.h"
#include "game/home/title/TitleScene2.h"
#include "game/script/player/ScriptPlayerSettings.h"
#include "game/ui/audio/AudioManager.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

constexpr double kFrameInterval = 1.0 / 30;
constexpr int kDesignShortSide = 640;
constexpr int kDesignLongSide = 960;
constexpr int kDesignLongSideOfLongScreen = 1136;

}  // namespace

AppDelegate* AppDelegate::shared() {
    // Null when the running application is not an AppDelegate.
    return dynamic_cast<AppDelegate*>(Application::shared());
}

bool AppDelegate::isLongScreen(float width, float height) {
    return DeviceScreenUtil::isLong({width, height});
}

Size AppDelegate::designSizeFor(Size frame, bool longScreen) {
    const int longSide = longScreen ? kDesignLongSideOfLongScreen : kDesignLongSide;
    // The short side is fixed, and the frame's shape decides which way round it goes. A long frame
    // of 1080 by 1920 gives 640 by 1136; a square one counts as landscape.
    return frame.width < frame.height ? Size(kDesignShortSide, longSide) : Size(longSide, kDesignShortSide);
}

bool AppDelegate::applicationDidFinishLaunching() {
    const bool android = targetPlatform() == Platform::Android;
    View& view = View::shared();
    director().setView(&view);
    if (android || targetPlatform() == Platform::IPad) {
        const Size frame = view.getFrameSize();
        // This is settled before the first scene is built, so that its layout finds the final
        // size. The longer design is used only on Android; an iPad gets 960 whatever its shape.
        view.setDesignResolutionSize(designSizeFor(frame, android && isLongScreen(frame.width, frame.height)));
    }
    director().setPostDrawHook(PostDrawFunc::create());
    director().setAnimationInterval(kFrameInterval);

    ErrorReportWrapper::retrySendErrorToServer();
    PackagedMaster::prepareKeys();

    // Only on Android is the splash the game's own; elsewhere the system shows it.
    PostDrawFunc::create()->setIsSplash(android);
    director().runWithScene(android ? SplashScene::scene() : TitleScene2::scene());

    settingSearchPath();
    initScriptPlayer();
    return true;
}

void AppDelegate::settingSearchPath() {
    fileUtils().addSearchPath(DirectoryPath::getCCBDirPath());
    fileUtils().addSearchPath(DirectoryPath::getBattleGroundDirPath());
    fileUtils().addSearchPath(DirectoryPath::getBattleDirPath());
}

void AppDelegate::initScriptPlayer() {
    ScriptPlayerSettings* settings = ScriptPlayerSettings::sharedSettings();
    settings->setAssetPathDirectory(ScriptPlayerSettings::kSharedAssetDirectory);
    settings->setRotatable(true);
    settings->setLanguage(LocalizedString::getLocaleCodeForOV());
}

void AppDelegate::applicationDidEnterBackground() {
    // A game in the background may be ended without a word: what is still queued for the disk goes there first.
    localWrites::awaitQueued();
    awaitWritten();
    director().pause();
    AudioManager::getInstance()->pauseBackgroundMusic();
    // A steady clock is not affected when the device's time is changed in the meantime.
    backgroundSince_ = Clock::steadyMilliseconds();
    notifications().post(notice::kDidEnterBackground);
}

void AppDelegate::applicationWillEnterForeground() {
    // The director runs again before the notice goes out, so its receivers do not find it paused.
    director().resume();
    resumeBackgroundMusic();
    notifications().post(notice::kWillEnterForeground, secondsInBackground());
}

void AppDelegate::applicationDidBecomeActive() {
    // Returning does not reset the stamp, so after a stay in the background this counts from the
    // same moment as the foreground notice.
    notifications().post(notice::kDidBecomeActive, secondsInBackground());
}

void AppDelegate::applicationWillResignActive() {
    // Stamped here as well, for interruptions that never reach the background. If the background
    // does follow, its later stamp replaces this one.
    backgroundSince_ = Clock::steadyMilliseconds();
}

void AppDelegate::applicationDidEnd() {
    java::activity.call("finishActivity");
}

void AppDelegate::resumeBackgroundMusic() {
    AudioManager::getInstance()->resumeBackgroundMusic();
}

std::string AppDelegate::secondsInBackground() const {
    // The notice carries text, so 1500 milliseconds become "1.500000".
    return engine::format("%f", static_cast<double>(Clock::steadyMilliseconds() - backgroundSince_) / 1000.0);
}
