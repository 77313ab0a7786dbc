#pragma once

#include <string>
#include <vector>

#include "game/ui/dialogs/DialogLayer.h"

class GrimoireModel;
class ThumbImageLayer;

/// Hands out a floor's clear treasure at the end of the result screen: a picture, and either a message (crystals,
/// mana or friend points) or one row for each kind of grimoire won. The caller's callback runs on OK and removes it.
class TresureDialog : public DialogLayer {
public:
    static constexpr int kDetailTag = 19990;

    static TresureDialog* createTresureBox(engine::MenuCallback tapped, const std::string& text);
    static TresureDialog* createTresureBox(engine::MenuCallback tapped,
                                           const engine::RefVector<GrimoireModel>& grimoires);
    using DialogLayer::init;
    bool init(engine::MenuCallback tapped, const std::string& text, const engine::RefVector<GrimoireModel>& grimoires,
              bool listsGrimoires);

    /// One line for each kind of grimoire, in ascending order of kind, with its name and count.
    static std::vector<std::pair<int, std::string>> getGrimoireMsg(const engine::RefVector<GrimoireModel>& grimoires);
    /// The owned records shown in the rows.
    const engine::RefVector<GrimoireModel>& getShownGrimoires() const { return shown_; }
    bool isOkReady() const { return okReady_; }

    void onBackKeyClicked() override;
    void setPortraitLayout() override { layOut(); }
    void setLandscapeLayout() override { layOut(); }

protected:
    void actionShowing(engine::Node* sprite, engine::Size size) override;

private:
    void setTresureBox(engine::MenuCallback tapped);
    void setIconSpriteWithMessage(const std::string& text);
    void setIconSpriteWithMessageAndGrimoires(const engine::RefVector<GrimoireModel>& grimoires);
    engine::Node* getGrimoireNode(GrimoireModel* record, const std::string& text, int index);
    ThumbImageLayer* getThumbnail(GrimoireModel* record);
    void thumb_pressed(int index);
    void thumb_longPressed(int index) { thumb_pressed(index); }
    void layOut();

    engine::Menu* okMenu_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::Node* message_ = nullptr;
    std::vector<engine::Node*> rows_;
    engine::RefVector<GrimoireModel> shown_;
    bool okReady_ = false;
};
