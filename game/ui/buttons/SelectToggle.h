#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// A button that shows the next of its items at every tap, and then calls back.
class SelectToggle : public engine::MenuItemToggle {
public:
    /// Switching a screen's menus off passes this one by.
    engine::NodeKind getKind() const override { return engine::NodeKind::Other; }

    static SelectToggle* createWithTarget(engine::MenuCallback toggled, const std::vector<engine::MenuItem*>& items) {
        return engine::make<SelectToggle>(std::move(toggled), items);
    }
    using MenuItemToggle::MenuItemToggle;

    /// A text that the toggle carries for its owner.
    void setTargetId(std::string id) { targetId_ = std::move(id); }
    const std::string& getTargetId() const { return targetId_; }

private:
    std::string targetId_;
};
