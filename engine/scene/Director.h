#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/View.h"

namespace engine {

/// Drawn in every frame after the scene and the notification node.
class PostDrawHook : public Object {
public:
    virtual void draw(Renderer& renderer) = 0;
};

/// Runs the frames and keeps the stack of scenes. Scene changes may be asked for anywhere; they take effect in the
/// next frame, between its updates and its drawing.
class Director {
public:
    /// Null until the application attaches it.
    View* getView() const { return view_; }
    void setView(View* view) { view_ = view; }
    /// The design size in points.
    Size getWinSize() const;

    void runWithScene(Scene* scene) { pushScene(scene); }
    /// The covered scene exits without clean-up, and enters again on the pop.
    void pushScene(Scene* scene);
    /// Popping the last scene ends the application.
    void popScene();
    /// Replaces the top of the stack.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    int getSceneCount() const { return static_cast<int>(stack_.size()); }
    bool isChangingScene() const;

    /// Always on stage, and drawn over every scene.
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return notificationNode_; }
    void setPostDrawHook(PostDrawHook* hook) { postDrawHook_ = hook; }

    /// One whole frame: `update`, then `draw` unless drawing is off, then the autorelease pool drains.
    void runFrame();
    /// Actions, updates, timers and the scene change.
    void update();
    void draw();
    void setDrawingEnabled(bool enabled) { drawing_ = enabled; }
    bool isDrawingEnabled() const { return drawing_; }
    bool isDrawing() const { return insideDraw_; }
    unsigned getTotalFrames() const { return frames_; }

    /// Holds actions and timers; frames are still drawn.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// The seconds between frames that the platform is asked to keep.
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    /// The next frame takes the scenes down and tells the application, in place of running.
    void end() { ending_ = true; }
    bool hasEnded() const { return ended_; }
    /// Takes down every scene, the notification node and the hook at once.
    void clear();

private:
    void changeScene();
    void dropTopScene();

    View* view_ = nullptr;
    RefVector<Scene> stack_;
    RefVector<Scene> dropped_;
    Ref<Scene> running_;
    Ref<Node> notificationNode_;
    Ref<PostDrawHook> postDrawHook_;
    double interval_ = 1.0 / 60;
    unsigned frames_ = 0;
    bool drawing_ = true;
    bool insideDraw_ = false;
    bool paused_ = false;
    bool ending_ = false;
    bool ended_ = false;
};

Director& director();
/// The design size in points, and its middle.
Size winSize();
Point winCenter();

}  // namespace engine
