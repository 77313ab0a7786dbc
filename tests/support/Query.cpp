/*
 * Turns descriptions of nodes into predicates and runs them over the live scene. Each refinement
 * copies the query and adds a test or a setting; nothing is looked up until all() walks the
 * running scene and the notification node, filters, and orders the matches. Queries that refer to
 * other queries call all() on them from within their own test, so they too see the scene as it is
 * at that moment. The free functions at the end read pictures, texts and positions from nodes,
 * both for the predicates and for the printed scene.
 */
#include "tests/support/Query.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace support {
namespace {

std::string quoted(const std::string& text) {
    return '"' + text + '"';
}

// The file ending is tested first, so "WORD_A.png" is a picture and not a localized text.
Query fromName(const std::string& name) {
    if (name.ends_with(".png") || name.ends_with(".jpg")) return picture(name);
    if (name.starts_with("WORD_") || name.starts_with("MESSAGE_")) return localized(name);
    return text(name);
}

/// A format as a pattern for `fnmatch`, in which every conversion matches anything.
std::string toWildcards(const std::string& format) {
    std::string pattern;
    for (size_t at = 0; at < format.size(); ++at) {
        // Skips position, width and precision to the conversion letter: "%1$d of %.2f" becomes "*
        // of *". A percent sign with nothing but such characters behind it finds no letter and
        // stays literal.
        const size_t end = format[at] == '%' ? format.find_first_not_of("0123456789$.-+l", at + 1) : std::string::npos;
        if (end == std::string::npos) {
            // Characters that fnmatch would take as wildcards are escaped, so that "Really?"
            // matches only a real question mark.
            if (std::string_view("*?[\\").find(format[at]) != std::string_view::npos) pattern += '\\';
            pattern += format[at];
        } else {
            pattern += '*';
            at = end;
        }
    }
    return pattern;
}

bool isShowing(const Node* node) {
    if (!node->isVisibleInTree()) return false;
    // A plain container draws nothing itself, so being visible in the tree is enough for it.
    if (!dynamic_cast<const MenuItem*>(node) && pictureOf(node).empty() && textOf(node).empty()) return true;
    const bool withinReach =
        node->findAncestor<ScrollView>() || node->getWorldBoundingBox().intersects({{}, winSize()});
    // A menu item counts even at opacity 0, unlike a picture or a text.
    return withinReach && (node->getDisplayedOpacity() > 0 || dynamic_cast<const MenuItem*>(node));
}

/// In drawing order.
void collect(Node* node, std::vector<Node*>& nodes) {
    if (!node) return;
    const RefVector<Node> children = node->getChildren();
    auto child = children.begin();
    // Children with a negative z-order are drawn behind their parent. The loop stops at the first
    // other child, so it relies on the children being sorted by z-order.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collect(*child, nodes);
    nodes.push_back(node);
    for (; child != children.end(); ++child) collect(*child, nodes);
}

// Rounding puts nodes at nearly the same height into one row: 300.2 and 299.8 both become 300, and
// x decides. The minus sign brings the greater y, which is higher up, to the front. Nodes with
// equal keys keep the order they came in.
void sortInReadingOrder(std::vector<Node*>& nodes) {
    std::ranges::stable_sort(nodes, {}, [](const Node* node) {
        const Point center = centerOf(node);
        return std::pair(-std::round(center.y), center.x);
    });
}

std::string describeNode(const Node* node) {
    const Point center = centerOf(node);
    std::string line = engine::format("%s at %.0f,%.0f", className(node), center.x, center.y);
    if (node->getTag() != Node::kNoTag) line += engine::format(" tag %d", node->getTag());
    // For a name without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole
    // name.
    if (const std::string name = pictureOf(node); !name.empty()) line += " " + name.substr(name.rfind('/') + 1);
    if (const std::string text = textOf(node); !text.empty()) line += " " + quoted(text);
    const auto* item = dynamic_cast<const MenuItem*>(node);
    const auto* menu = dynamic_cast<const Menu*>(node);
    if ((item && !item->isEnabled()) || (menu && !(menu->isEnabled() && menu->isTouchEnabled()))) line += " DISABLED";
    if (node->getDisplayedOpacity() == 0) line += " transparent";
    return line;
}

// Testing the node's own visibility suffices, since the descent stops at a hidden one. Nodes
// outside the window or transparent are listed too, though a query may pass them over.
void describeTree(const Node* node, int depth, std::string& lines) {
    if (!node || !node->isVisible()) return;
    lines += std::string(depth, ' ') + describeNode(node) + '\n';
    // The children of a label are its letters and its outline.
    if (!textOf(node).empty()) return;
    for (const Node* child : node->getChildren()) describeTree(child, depth + 1, lines);
}

}  // namespace

Query::Query(const std::string& name) : Query(fromName(name)) {}

// A null node gives a query without matches, because collect() gathers no null.
Query::Query(Node* node)
    : Query("the given " + (node ? className(node) : "null node"),
            [only = Weak<Node>(node)](Node* other) { return other == only; }) {}

// The second test sees only nodes that passed the first. An index set earlier still applies last:
// text("A").nth(1).where(...) picks from the nodes that meet both tests.
Query Query::where(const std::string& description, Test test) const {
    Query narrowed = *this;
    narrowed.description_ += " " + description;
    narrowed.test_ = [first = test_, second = std::move(test)](Node* node) { return first(node) && second(node); };
    return narrowed;
}

Query Query::in(const Query& ancestor) const {
    return where("in " + ancestor.description_, [ancestor](Node* node) {
        // The ancestor query keeps its own index and visibility rule, so evenIfHidden() on the
        // outer query does not extend to it.
        const std::vector<Node*> ancestors = ancestor.all();
        // The climb starts at the parent, so a node is not inside itself.
        while ((node = node->getParent())) {
            if (std::ranges::count(ancestors, node) > 0) return true;
        }
        return false;
    });
}

// An index on `descendant` counts below each candidate, not in the whole scene: with nth(1), the
// candidate needs at least two matches below it.
Query Query::containing(const Query& descendant) const {
    return where("containing " + descendant.description_,
                 [descendant](Node* node) { return !descendant.in(node).all().empty(); });
}

// The index counts from 0, and a later call replaces an earlier one.
Query Query::nth(int index) const {
    Query picked = *this;
    picked.description_ += engine::format(" number %d", index);
    picked.index_ = index;
    return picked;
}

Query Query::evenIfHidden() const {
    Query widened = *this;
    widened.mustShow_ = false;
    return widened;
}

std::vector<Node*> Query::all() const {
    std::vector<Node*> nodes;
    collect(director().getRunningScene(), nodes);
    collect(director().getNotificationNode(), nodes);
    std::erase_if(nodes, [this](Node* node) { return !test_(node) || (mustShow_ && !isShowing(node)); });
    // What is drawn last lies in front. The notification node was collected after the scene, so
    // its matches now lead.
    std::ranges::reverse(nodes);
    if (index_ < 0) return nodes;
    // Too few matches give an empty result, not an error.
    if (index_ >= std::ssize(nodes)) return {};
    sortInReadingOrder(nodes);
    return {nodes[index_]};
}

Query picture(const std::string& name) {
    // The slash on both sides makes whole path parts match: "Start.png" finds "ui/Start.png" but
    // not "ui/BtnStart.png".
    return {"the picture " + name, [name](Node* node) { return ('/' + pictureOf(node)).ends_with('/' + name); }};
}

Query text(const std::string& whole) {
    // Nodes without text also yield an empty string, so an empty `whole` must match nothing.
    return {"the text " + quoted(whole), [whole](Node* node) { return !whole.empty() && textOf(node) == whole; }};
}

Query textWith(const std::string& part) {
    return {"a text with " + quoted(part), [part](Node* node) { return textOf(node).find(part) != std::string::npos; }};
}

Query localized(const std::string& key) {
    return {"the text " + key, [key](Node* node) {
                const std::string shown = textOf(node);
                // A format such as "%s" becomes "*", which would match every node without text if
                // empty ones were let through. The key is looked up at each test, not when the
                // query is made.
                return !shown.empty() && fnmatch(toWildcards(CCLocalizedString(key)).c_str(), shown.c_str(), 0) == 0;
            }};
}

Query tagged(int tag) {
    return {"the node tagged " + std::to_string(tag), [tag](Node* node) { return node->getTag() == tag; }};
}

Query buttonTagged(int tag) {
    return ofType<MenuItem>().where("tagged " + std::to_string(tag),
                                    [tag](Node* node) { return node->getTag() == tag; });
}

Query ofClass(const std::string& name) {
    return {name, [name](Node* node) { return className(node) == name; }};
}

std::string pictureOf(const Node* node) {
    // Frames can share one texture, so the rectangle is needed to tell which one is shown. The
    // texture's file name serves when no frame is known for it.
    const auto nameOf = [](const Texture* texture, const Rect& rect) -> std::string {
        if (!texture) return {};
        const std::string frameName = spriteFrameCache().nameOf(texture, rect);
        return frameName.empty() ? texture->getFile() : frameName;
    };
    if (const auto* sprite = dynamic_cast<const Sprite*>(node))
        return nameOf(sprite->getTexture(), sprite->getTextureRect());
    const auto* sliced = dynamic_cast<const Scale9Sprite*>(node);
    const SpriteFrame* frame = sliced ? sliced->getSpriteFrame() : nullptr;
    return frame ? nameOf(frame->getTexture(), frame->getRect()) : std::string();
}

std::string textOf(const Node* node) {
    if (const auto* label = dynamic_cast<const LabelTTF*>(node)) return label->getString();
    if (const auto* label = dynamic_cast<const LabelBMFont*>(node)) return label->getString();
    if (const auto* box = dynamic_cast<const EditBox*>(node)) return box->getText();
    return {};
}

Point centerOf(const Node* node) {
    // A scroll view is represented by the middle of its view rectangle, not of its content size.
    if (const auto* view = dynamic_cast<const ScrollView*>(node)) return view->getViewRect().center();
    return node->convertToWorldSpace(node->getContentSize().center());
}

Rect boxOf(const Node* node) {
    const Point corner = node->convertToWorldSpace({0, 0});
    const Point far = node->convertToWorldSpace(node->getContentSize().at(1, 1));
    // Mirroring can swap the corners: with x at 100 and 40, the box starts at 40 and is 60 wide.
    return {std::min(corner.x, far.x), std::min(corner.y, far.y), std::abs(far.x - corner.x),
            std::abs(far.y - corner.y)};
}

std::string describeScene() {
    std::string lines;
    describeTree(director().getRunningScene(), 0, lines);
    describeTree(director().getNotificationNode(), 0, lines);
    return lines;
}

}  // namespace support
