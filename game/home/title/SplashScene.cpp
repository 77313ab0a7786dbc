/*
 * Shows the start picture for one second, fades it for another and then opens the title. While it
 * is up, layOut() may reshape the design resolution that the whole view shares, so init() records
 * the size and the orientation it found and onExit() puts them back for the next scene.
 */
#include "game/home/title/SplashScene.h"

#include "game/app/platform/DeviceScreenUtil.h"
#include "game/app/social/GAIWrapper.h"
#include "game/home/title/TitleScene2.h"

using namespace engine;

namespace {

constexpr float kStillSeconds = 1;
constexpr float kFadeSeconds = 1;

const char* pictureFile() {
    if (DeviceScreenUtil::isLong(View::shared().getFrameSize())) {
        return byOrientation("Default-568h@2x.png", "Phone-Landscape-568h@2x.png");
    }
    return byOrientation("Default@2x.png", "Phone-Landscape@2x.png");
}

}  // namespace

Scene* SplashScene::scene() {
    Scene* scene = Scene::create();
    scene->addChild(create());
    GAISupport::GAIWrapper::sendView("Splash");
    return scene;
}

bool SplashScene::init() {
    if (!CCAndroidLayer::init()) return false;
    designSize_ = View::shared().getDesignResolutionSize();
    beganInLandscape_ = isWindowLandscape();

    picture_ = Sprite::create();
    addChild(picture_);
    showPicture();
    coverWindow();

    // The layer runs the sequence, and only the fade is aimed at the picture.
    runAction(sequence(delay(kStillSeconds), targeted(picture_, fadeOut(kFadeSeconds)),
                       call(bind(this, &SplashScene::openTitle))));
    return true;
}

void SplashScene::layOut() {
    // A design area of the screen's own shape leaves no border.
    const Size frame = View::shared().getFrameSize();
    // The smaller ratio keeps one side at its design length and lengthens the other. A 640x960
    // design on a 1080x1920 frame gives min(1.6875, 2) = 1.6875, so the area becomes 640x1138.
    const float scale = std::min(frame.width / designSize_.width, frame.height / designSize_.height);
    View::shared().setDesignResolutionSize({frame.width / scale, frame.height / scale});

    showPicture();
    if (targetPlatform() == Platform::Android) coverWindow();
}

void SplashScene::showPicture() {
    picture_->initWithFile(pictureFile());
    picture_->setPosition(winCenter());
}

void SplashScene::coverWindow() {
    // Without a texture there is no picture size to divide by.
    if (!picture_->getTexture()) return;
    const Size size = picture_->getContentSize();
    // The larger ratio covers the window and lets the rest run over the edge: a 640x960 picture in
    // a 640x1138 window is scaled by about 1.19.
    picture_->setScale(std::max(winSize().width / size.width, winSize().height / size.height));
}

void SplashScene::openTitle() {
    goToNextScene(TitleScene2::scene());
}

void SplashScene::onExit() {
    const bool hasTurned = isWindowLandscape() != beganInLandscape_;
    // The recorded size fits the orientation at creation, so after a turn its sides are swapped:
    // 640x960 is handed on as 960x640.
    View::shared().setDesignResolutionSize(hasTurned ? Size(designSize_.height, designSize_.width) : designSize_);
    CCAndroidLayer::onExit();
}
