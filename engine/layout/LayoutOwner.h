#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/ControlButton.h"
#include "engine/widgets/MenuItem.h"

namespace engine {

/// A node that a layout file has given a member name.
struct LayoutMember {
    std::string name;
    Node* node;

    /// When the name is `wanted`, stores the node and answers true. A node of another class is logged, and the field
    /// becomes null.
    template <class T>
    bool assign(std::string_view wanted, T*& field) const {
        if (name != wanted) return false;
        field = dynamic_cast<T*>(node);
        if (!field) reportMismatch(typeid(T));
        return true;
    }
    template <class T>
    bool assign(std::string_view wanted, Ref<T>& field) const {
        T* found = nullptr;
        if (!assign(wanted, found)) return false;
        field = found;
        return true;
    }

private:
    void reportMismatch(const std::type_info& wanted) const;
};

/// What the root of a layout derives from to be given the file's named nodes and to answer its named handlers:
///
///     bool onAssignCCBMemberVariable(const LayoutMember& member) override {
///         return member.assign("m_pFader", fader_) || member.assign("m_pCursor", cursor_);
///     }
///     Callback<> onResolveTimelineCallback(const std::string& name) override {
///         if (name == "complete") return bind(this, &Fader::complete);
///         return {};
///     }
class LayoutOwner {
public:
    virtual ~LayoutOwner() = default;

    /// The node is complete, its children included. Answers whether the owner knows the name.
    virtual bool onAssignCCBMemberVariable(const LayoutMember&) { return false; }
    virtual MenuCallback onResolveCCBCCMenuItemSelector(const std::string& /*name*/) { return {}; }
    virtual ControlCallback onResolveCCBCCControlSelector(const std::string& /*name*/) { return {}; }
    virtual Callback<> onResolveTimelineCallback(const std::string& /*name*/) { return {}; }
};

}  // namespace engine
