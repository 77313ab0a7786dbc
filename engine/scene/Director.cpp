/*
 * Drives each frame and moves scenes on and off the stage. Pushing, popping and replacing only
 * edit `stack_` and `dropped_`; `changeScene`, run at the end of `update`, compares the top of the
 * stack with `running_` and makes the exits, clean-ups and entries. Ending is delayed likewise:
 * `end` sets a flag that the next `update` acts on.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Immortal.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

void enterStage(Node& root) {
    root.onEnter();
    root.onEnterTransitionDidFinish();
}

void leaveStage(Node& root) {
    root.onExitTransitionDidStart();
    root.onExit();
}

}  // namespace

Size Director::getWinSize() const {
    return View::shared().getDesignResolutionSize();
}

void Director::pushScene(Scene* scene) {
    if (scene) stack_.push_back(scene);
}

void Director::popScene() {
    dropTopScene();
    if (stack_.empty()) end();
}

void Director::replaceScene(Scene* scene) {
    // Checked before the drop, or a null scene would take the current one off the stack.
    if (!scene) return;
    dropTopScene();
    pushScene(scene);
}

void Director::dropTopScene() {
    if (stack_.empty()) return;
    // Held here until `changeScene` cleans it up, so a scene can drop itself from its own handler
    // and live on.
    dropped_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

bool Director::isChangingScene() const {
    return (stack_.empty() ? nullptr : stack_.back().get()) != running_;
}

void Director::changeScene() {
    // The exit may itself ask for a change, so the next scene is chosen only after it.
    const bool changing = isChangingScene();
    if (changing && running_) leaveStage(*running_);
    // Walks a list of its own, so scenes dropped by a clean-up wait for the next change. A scene
    // dropped and then pushed again is still on the stack and keeps its actions and timers.
    for (const auto& scene : std::exchange(dropped_, {})) {
        if (std::find(stack_.begin(), stack_.end(), scene) == stack_.end()) scene->cleanup();
    }
    // Only after the clean-ups: a scene pushed and popped within one frame changes nothing on
    // stage but must still be cleaned up.
    if (!changing) return;
    // The old scene dies here, before the new one enters, unless somebody else keeps it.
    running_ = stack_.empty() ? nullptr : stack_.back().get();
    if (running_) enterStage(*running_);
}

// Acts at once, unlike a scene change. The member is switched first, and the local reference keeps
// the old node alive through its exit.
void Director::setNotificationNode(Node* node) {
    if (node == notificationNode_) return;
    if (const Ref<Node> previous = std::exchange(notificationNode_, node)) {
        leaveStage(*previous);
        previous->cleanup();
    }
    if (node) enterStage(*node);
}

void Director::runFrame() {
    if (ended_) return;
    update();
    if (drawing_ && !ended_) draw();
    AutoreleasePool::drain();
}

void Director::update() {
    if (ending_) {
        clear();
        // The exchange makes sure the application is told once, however often `update` is called.
        if (!std::exchange(ended_, true) && Application::shared()) Application::shared()->applicationDidEnd();
        return;
    }
    ++frames_;
    const float seconds = Clock::tick();
    if (!paused_) {
        actionManager().step(seconds);
        scheduler().tick(seconds);
    }
    // After actions and timers, so the changes they ask for are drawn in this same frame.
    changeScene();
}

void Director::draw() {
    const View& view = View::shared();
    Renderer& renderer = Renderer::shared();
    renderer.beginFrame(view.getFrameSize(), view.getViewport(), view.getDesignResolutionSize());
    insideDraw_ = true;
    if (running_) running_->visit(renderer);
    if (notificationNode_) notificationNode_->visit(renderer);
    if (postDrawHook_) postDrawHook_->draw(renderer);
    insideDraw_ = false;
    renderer.endFrame();
}

void Director::clear() {
    while (!stack_.empty()) dropTopScene();
    // With the stack empty, this takes the running scene off stage and cleans up all the dropped
    // ones.
    changeScene();
    setNotificationNode(nullptr);
    postDrawHook_ = nullptr;
}

Director& director() {
    return immortal<Director>();
}

Size winSize() {
    return director().getWinSize();
}

Point winCenter() {
    return winSize().center();
}

}  // namespace engine
