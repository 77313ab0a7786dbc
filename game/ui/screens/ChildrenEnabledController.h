#pragma once

#include "engine/Engine.h"

/// Switches the direct children of a node on or off, and later undoes exactly that.
class ChildrenEnabledController {
public:
    virtual ~ChildrenEnabledController() = default;

    /// Sets the enabled state of menu items and the touch handling of layers, and records those that it changed in
    /// place of any earlier record.
    virtual void setAndRecordToNodeEnable(engine::Node* node, bool enable);
    /// Gives the recorded children their former state, once.
    virtual void undoAndRecordToNodeEnable();

private:
    engine::RefVector<engine::Node> changed_;
    bool formerState_ = true;
};
