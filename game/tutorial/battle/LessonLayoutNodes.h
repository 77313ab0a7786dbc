#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Engine.h"

/// Whoever shows a lesson layout, and learns when it closes: the tutorial overlay.
class LessonLayoutOwner {
public:
    virtual ~LessonLayoutOwner() = default;
    virtual void CloseCcbi() = 0;
};

/// The root of a lesson layout ("TutorialLayer"). It closes when its timeline ends, unless it repeats; its buttons and
/// callbacks pause, continue or close it.
class TutorialBattleCCBLayer : public engine::Layer, public engine::LayoutOwner, public engine::TimelineDelegate {
public:
    static TutorialBattleCCBLayer* create() { return engine::make<TutorialBattleCCBLayer>(); }

    void setOwner(LessonLayoutOwner* owner) { owner_ = owner; }
    void setRepeat(bool repeat) { repeat_ = repeat; }

    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const std::string& name) override;
    engine::ControlCallback onResolveCCBCCControlSelector(const std::string& name) override;
    engine::Callback<> onResolveTimelineCallback(const std::string& name) override;

    void close();

private:
    void pauseAnimation() { pauseSchedulerAndActions(); }
    void continueAnimation() { resumeSchedulerAndActions(); }

    LessonLayoutOwner* owner_ = nullptr;
    engine::Ref<engine::LayoutAnimator> animator_;
    bool repeat_ = false;
    bool closed_ = false;
};

/// A node that moves onto a named element of the battle as soon as the name is read ("AttachNode").
class TutorialBattleAttachNode : public engine::Node {
public:
    static TutorialBattleAttachNode* create() { return engine::make<TutorialBattleAttachNode>(); }
    void SetTargetName(const std::string& name);
    const std::string& getTargetName() const { return target_; }

private:
    std::string target_;
};

/// A label that shows one of the lessons' texts by its reference name ("MultiLangLabel").
class TutorialBattleMultiLangLabel : public engine::LabelTTF {
public:
    static TutorialBattleMultiLangLabel* create() { return engine::make<TutorialBattleMultiLangLabel>(); }
    TutorialBattleMultiLangLabel();
    /// A name that is not one of the lessons' leaves the text as it is.
    void SetRefName(const std::string& name);

private:
    std::map<std::string, std::string> texts_;
};

/// A node that reads a nested layout the first time that it is shown ("CCBICreator").
class TutorialCCBICreator : public engine::Node {
public:
    static TutorialCCBICreator* create() { return engine::make<TutorialCCBICreator>(); }
    void SetFilePath(const std::string& path);
    void setVisible(bool visible) override;
    void onEnter() override;

private:
    void createIfPending();

    std::string path_;
    bool pending_ = false;
};

namespace lessonLayout {

/// Adds the attached nodes and the lessons' labels, which any lesson layout may hold.
void addLessonNodes(engine::LoaderLibrary& library);
/// A library with the engine's loaders and the four of the lessons.
std::unique_ptr<engine::LoaderLibrary> createLoaderLibrary();

}  // namespace lessonLayout
