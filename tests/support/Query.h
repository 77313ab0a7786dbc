#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace support {

/// Describes nodes the way a player would point them out. It finds only what shows: a node on stage, under no hidden
/// ancestor, and for a picture, text or button also in the window (or in a scroll view) and not transparent.
///
/// A text converts to a query: "BtnStart.png" is a picture, "WORD_YES" a localized text, anything else a plain text.
/// A node converts to the query for just that node.
class Query {
public:
    using Test = std::function<bool(engine::Node*)>;

    Query(std::string description, Test test) : description_(std::move(description)), test_(std::move(test)) {}
    Query(const std::string& name);
    Query(const char* name) : Query(std::string(name)) {}
    Query(engine::Node* node);

    /// Only below a node that `ancestor` describes.
    Query in(const Query& ancestor) const;
    /// Only with such a node below it.
    Query containing(const Query& descendant) const;
    Query where(const std::string& description, Test test) const;
    /// Only the match at this index in reading order: rows from the top, each from the left.
    Query nth(int index) const;
    Query evenIfHidden() const;

    /// The matches in the running scene and the notification node, the frontmost first.
    std::vector<engine::Node*> all() const;
    const std::string& description() const { return description_; }

private:
    std::string description_;
    Test test_;
    int index_ = -1;
    bool mustShow_ = true;
};

/// A sprite or nine-slice by its file or frame name, with as many of its last folders as are needed.
Query picture(const std::string& name);
/// A label or edit box with exactly this text.
Query text(const std::string& whole);
Query textWith(const std::string& part);
/// The text of this key in the game's language. The arguments of a format match anything.
Query localized(const std::string& key);
Query tagged(int tag);
/// Only menu items.
Query buttonTagged(int tag);
/// By the name of the most derived class, for classes whose header is not at hand.
Query ofClass(const std::string& name);

/// A `T` or a subclass of it.
template <class T>
Query ofType() {
    return {engine::demangledName(typeid(T)), [](engine::Node* node) { return dynamic_cast<T*>(node) != nullptr; }};
}

/// The buttons of a dialog.
inline const Query dialogClose = buttonTagged(10000), dialogOk = buttonTagged(10001), dialogNo = buttonTagged(10001),
                   dialogYes = buttonTagged(10002), dialogThird = buttonTagged(10003);

/// Empty for a node that has none.
std::string pictureOf(const engine::Node* node);
std::string textOf(const engine::Node* node);
/// The middle of the node in world coordinates.
engine::Point centerOf(const engine::Node* node);
/// The box that the node covers in world coordinates, for a node that is not turned.
engine::Rect boxOf(const engine::Node* node);
/// One line for each visible node of the running scene.
std::string describeScene();

}  // namespace support
