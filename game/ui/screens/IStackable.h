#pragma once

/// A screen that the tab menu can close when it closes everything that is open.
class IStackable {
public:
    virtual ~IStackable() = default;
    virtual void onRemoved() = 0;
};
