#pragma once

#include <string>
#include <vector>

#include "game/ui/screens/CCAndroidLayer.h"

class ScriptPlayer;

/// Plays any of the demonstration scripts on the shared demonstration scene, outside the game's flow. A script that
/// pauses at a call waits for the status button.
class ScriptCheck : public CCAndroidLayer {
public:
    static constexpr int kPlayerZ = 9999;

    static engine::Scene* scene();
    static ScriptCheck* create() { return engine::make<ScriptCheck>(); }
    bool init() override;

    /// The scripts that the list offers: those of the demonstration list that the package holds.
    const std::vector<std::string>& getNames() const { return names_; }
    ScriptPlayer* getPlayer() const { return player_.get(); }
    bool hasEnded() const { return ended_; }

    void setPortraitLayout() override;
    void setLandscapeLayout() override;

private:
    void displayScript(engine::MenuItem* sender);
    void hello();
    void end();
    void backToScript();
    void backToTitle();
    void setStatus(const std::string& text, float size);

    std::vector<std::string> names_;
    engine::Menu* menus_[3] = {};
    engine::ScrollView* scrollView_ = nullptr;
    engine::Menu* buttonMenu_ = nullptr;
    engine::MenuItemLabel* status_ = nullptr;
    engine::Weak<ScriptPlayer> player_;
    bool ended_ = true;
};
