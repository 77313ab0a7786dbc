#include "tests/screens/LayoutCheck.h"

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <set>

#include "engine/Engine.h"
#include "engine/text/SystemFont.h"
#include "game/home/shell/HeaderLayer.h"
#include "game/home/shell/TabMenuItemLayer.h"
#include "game/home/shell/TabMenuLayer.h"
#include "game/script/elements/SPDialog.h"
#include "game/script/player/ScriptPlayer.h"
#include "game/ui/screens/OrientedLayout.h"
#include "tests/support/Query.h"

using namespace engine;

namespace layout {
namespace {

/// Rounding and a letter's side bearing: closer than this is touching, not over. A frame that touches the edge of the
/// window may stand out by as much.
constexpr float kSlack = 4;
/// Two labels are over each other when they share more than this part of the lower one's height: the cells of a bitmap
/// font's letters reach into the lines above and below.
constexpr float kOverlapShare = 0.45f;
/// A picture at least this opaque screens off what lies under it, as a dialog's dimming does.
constexpr int kScreeningOpacity = 100;

bool isLabel(const Node* node) {
    return dynamic_cast<const LabelTTF*>(node) || dynamic_cast<const LabelBMFont*>(node);
}

/// A picture that hides what is drawn before it. A label is not one: text over text is what the check looks for; nor
/// is a sprite without a picture, which only holds others.
bool screens(const Node* node) {
    if (isLabel(node) || node->getDisplayedOpacity() < kScreeningOpacity) return false;
    if (dynamic_cast<const LayerColor*>(node)) return true;
    return (dynamic_cast<const Sprite*>(node) || dynamic_cast<const Scale9Sprite*>(node)) &&
           !support::pictureOf(node).empty();
}

bool isWithin(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

bool overlaps(const Rect& one, const Rect& other) {
    const Rect common = one.intersection(other);
    return common.size.width > kSlack && common.size.height > kSlack;
}

bool labelsOverlap(const Rect& one, const Rect& other) {
    const float lower = std::min(one.size.height, other.size.height);
    const Rect common = one.intersection(other);
    return common.size.width > std::max(kSlack, lower * kOverlapShare) &&
           common.size.height > std::max(kSlack, lower * kOverlapShare);
}

bool isBelow(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

/// The screen that the node belongs to: the nearest of it and its owners that lays itself out for the window, as a
/// menu screen, a dialog, a row or a bar does, or that plays a story over the screen that holds it; or none.
const Node* screenOf(const Node* node) {
    for (; node; node = node->getParent()) {
        if (dynamic_cast<const OrientedLayout*>(node) || dynamic_cast<const ScriptPlayer*>(node)) return node;
    }
    return nullptr;
}

/// Where the node's picture shows: its box, less what the lists that it lies in cut off.
Rect drawnBox(const Node* node) {
    Rect box = node->getWorldBoundingBox();
    for (const auto* view = node->findAncestor<ScrollView>(); view; view = view->findAncestor<ScrollView>())
        box = box.intersection(view->getViewRect());
    return box;
}

/// How a label lays its text out in its box, as the engine does: it wraps the text at the box's width, and in a box
/// with a height shrinks it, a point at a time down to 60 %, until it fits. Sizes are in units of the font size.
struct TextFit {
    static constexpr float kLineHeight = 1.2f, kInkHeight = 1, kSmallestShrink = 0.6f;

    explicit TextFit(const LabelTTF& label) {
        const std::u32string text = decodeUtf8(label.getString());
        SystemFont& font = SystemFont::named(label.getFontName());
        const Size box = label.getDimensions();
        const auto wrap = [&](float size) {
            fontSize = size;
            lines =
                breakLines(text, box.width, LongWords::Split, [&](size_t i) { return font.advance(text[i], size); });
        };
        wrap(std::max(label.getFontSize(), 1.f));
        const float smallest = std::max(label.getFontSize() * kSmallestShrink, 1.f);
        while (box.height > 0 && inkHeight() > box.height && fontSize - 1 >= smallest) wrap(fontSize - 1);
        cutOff = box.height > 0 && inkHeight() > box.height;

        // The lines stand in the label's picture by its alignments; a text too tall keeps its beginning.
        const Size size = label.getContentSize();
        const float spare = size.height - static_cast<float>(lines.size()) * fontSize * kLineHeight;
        const float top = spare >= 0 ? spare * leadingShare(label.getVerticalAlignment())
                                     : std::max(spare, fontSize * (kInkHeight - kLineHeight)) / 2;
        const float width = std::min(widestLine(lines), size.width);
        const float bottom = std::max(size.height - top - inkHeight(), 0.f);
        area = {(size.width - width) * leadingShare(label.getHorizontalAlignment()), bottom, width,
                std::min(inkHeight(), size.height - bottom)};
    }

    float inkHeight() const {
        return (static_cast<float>(lines.size()) * kLineHeight - (kLineHeight - kInkHeight)) * fontSize;
    }

    float fontSize = 0;
    std::vector<TextLine> lines;
    bool cutOff = false;
    /// Where the letters stand, in the label's own space.
    Rect area;
};

Rect bounds(const Rect& one, const Rect& other) {
    const float left = std::min(one.minX(), other.minX()), bottom = std::min(one.minY(), other.minY());
    return {left, bottom, std::max(one.maxX(), other.maxX()) - left, std::max(one.maxY(), other.maxY()) - bottom};
}

/// Where the node's letters or picture stand in the window.
Rect areaOf(const Node* node) {
    if (const auto* label = dynamic_cast<const LabelTTF*>(node))
        return node->getTransformToWorld().apply(TextFit(*label).area);
    if (dynamic_cast<const LabelBMFont*>(node)) {
        // The letters, which leave out the air of the font's line height.
        std::optional<Rect> letters;
        for (const Node* letter : node->getChildren()) {
            if (!letter->isVisible() || !dynamic_cast<const Sprite*>(letter)) continue;
            const Rect box = letter->getWorldBoundingBox();
            letters = letters ? bounds(*letters, box) : box;
        }
        if (letters) return *letters;
    }
    if (dynamic_cast<const MenuItem*>(node)) {
        // A button is where its pictures are; the area that takes its touches may reach further.
        std::optional<Rect> pictures;
        for (const Node* child : node->getChildren()) {
            if (!child->isVisible() || support::pictureOf(child).empty()) continue;
            const Rect box = child->getWorldBoundingBox();
            pictures = pictures ? bounds(*pictures, box) : box;
        }
        if (pictures) return *pictures;
    }
    return node->getWorldBoundingBox();
}

/// The first visible, enabled item of the menu under the point, which is the one that a touch there selects.
const MenuItem* itemAt(const Menu& menu, Point point) {
    for (const Node* child : menu.getChildren()) {
        const auto* item = dynamic_cast<const MenuItem*>(child);
        if (!item || item->getContentSize().empty()) continue;
        if (item->isVisible() && item->isEnabled() && item->containsWorldPoint(point)) return item;
    }
    return nullptr;
}

/// The item of a menu, the control or the button: whatever takes the node's touches, if anything does.
const TouchDelegate* handlerOf(const Node* node) {
    if (dynamic_cast<const MenuItem*>(node)) return dynamic_cast<const Menu*>(node->getParent());
    return dynamic_cast<const TouchDelegate*>(node);
}

/// Whether anything below the node shows a picture or a text.
bool showsSomething(const Node* node) {
    for (const Node* child : node->getChildren()) {
        if (!child->isVisible() || child->getDisplayedOpacity() == 0) continue;
        if (!support::pictureOf(child).empty() || !support::textOf(child).empty() || showsSomething(child)) return true;
    }
    return false;
}

/// An item without a picture or a text is no button but a shield, which takes the touches that would fall through it.
bool isEnabledButton(const Node* node) {
    if (const auto* item = dynamic_cast<const MenuItem*>(node)) {
        const auto* menu = dynamic_cast<const Menu*>(node->getParent());
        return menu && item->isEnabled() && menu->isEnabled() && menu->isTouchEnabled() &&
               !item->getContentSize().empty() && showsSomething(item);
    }
    const auto* button = dynamic_cast<const ControlButton*>(node);
    return button && button->isEnabled() && button->isTouchEnabled();
}

/// The first text or picture of the node or below it, which is how a player tells a button by.
std::string signOf(const Node* node) {
    if (const std::string text = support::textOf(node); !text.empty()) return " \"" + text + '"';
    if (const std::string picture = support::pictureOf(node); !picture.empty())
        return " " + picture.substr(picture.rfind('/') + 1);
    if (isLabel(node)) return {};
    for (const Node* child : node->getChildren()) {
        if (std::string sign = signOf(child); !sign.empty()) return sign;
    }
    return {};
}

std::string describe(const Node* node) {
    std::string line = className(node) + signOf(node);
    const Rect area = areaOf(node);
    line += format(" at %.0f,%.0f %.0fx%.0f", area.minX(), area.minY(), area.size.width, area.size.height);
    for (const Node* owner = node->getParent(); owner; owner = owner->getParent()) {
        const std::string name = className(owner);
        if (!name.starts_with("engine::")) return line + " in " + name;
    }
    return line;
}

/// The visible part of the scene, in drawing order, with what the check needs to know of each node.
class Scene {
public:
    Scene() {
        collect(director().getRunningScene());
        collect(director().getNotificationNode());
        for (int index = 0; index < std::ssize(nodes_); ++index) order_[nodes_[index]] = index;
        findTabs();
    }

    std::vector<Finding> faults() {
        const std::vector<Node*> labels = shown(isLabel);
        const std::vector<Node*> buttons = shown(isEnabledButton);
        for (Node* label : labels) {
            const auto* ttf = dynamic_cast<LabelTTF*>(label);
            if (ttf && TextFit(*ttf).cutOff) add(Fault::CutOff, label);
        }
        for (Node* node : labels) checkPlace(node);
        for (Node* node : buttons) checkPlace(node);
        for (Node* label : labels) checkCover(label);
        checkLists(buttons);
        checkBars();
        for (size_t one = 0; one < labels.size(); ++one) {
            for (size_t other = one + 1; other < labels.size(); ++other) {
                const Rect common = areaOf(labels[one]).intersection(areaOf(labels[other]));
                if (!labelsOverlap(areaOf(labels[one]), areaOf(labels[other]))) continue;
                if (isBelow(labels[one], labels[other]) || isBelow(labels[other], labels[one])) continue;
                if (isScreenedBetween(labels[one], labels[other], common)) continue;
                add(Fault::Overlap, labels[one], " and " + describe(labels[other]));
            }
        }
        for (Node* button : buttons) checkReach(button);
        return std::move(findings_);
    }

private:
    void collect(Node* node) {
        if (!node || !node->isVisible()) return;
        const RefVector<Node> children = node->getChildren();
        auto child = children.begin();
        for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collect(*child);
        nodes_.push_back(node);
        // The letters and outline of a label are the label.
        if (isLabel(node)) return;
        for (; child != children.end(); ++child) collect(*child);
    }

    /// The nodes that pass the test and that a player sees.
    std::vector<Node*> shown(bool (*test)(const Node*)) const {
        std::vector<Node*> found;
        for (Node* node : nodes_) {
            if (test(node) && isSeen(node)) found.push_back(node);
        }
        return found;
    }

    bool isSeen(const Node* node) const { return sightOf(node) == Sight::Seen; }

    /// A node that a list's edge cuts is not seen: it is a row scrolled half away, unless it is a button.
    enum class Sight { Hidden, Seen, CutByList };

    Sight sightOf(const Node* node) const {
        if (node->getDisplayedOpacity() == 0 || (isLabel(node) && support::textOf(node).empty())) return Sight::Hidden;
        const Rect area = areaOf(node);
        if (area.size.width <= 0 || area.size.height <= 0) return Sight::Hidden;
        if (!area.intersects({{}, winSize()})) return Sight::Hidden;
        Sight sight = Sight::Seen;
        for (const auto* view = node->findAncestor<ScrollView>(); view; view = view->findAncestor<ScrollView>()) {
            if (isWithin(area, view->getViewRect())) continue;
            if (!overlaps(area, view->getViewRect())) return Sight::Hidden;
            sight = Sight::CutByList;
        }
        return isScreenedBetween(node, nullptr, area) ? Sight::Hidden : sight;
    }

    /// Whether a picture drawn after `back`, and before `front` if there is one, hides the whole of `area`.
    bool isScreenedBetween(const Node* back, const Node* front, const Rect& area) const {
        const int from = order_.at(back), to = front ? order_.at(front) : static_cast<int>(nodes_.size());
        for (int index = std::min(from, to) + 1; index < std::max(from, to); ++index) {
            const Node* node = nodes_[index];
            if (screens(node) && !isBelow(node, back) && !isTab(node) && isWithin(area, node->getWorldBoundingBox()))
                return true;
        }
        return false;
    }

    /// Whether the node is a tab or part of one: what it hides, the check finds under the tab bar.
    bool isTab(const Node* node) const {
        return std::ranges::any_of(tabs_, [&](const auto& tab) { return isBelow(node, tab.first); });
    }

    void checkPlace(Node* node) {
        const Rect area = areaOf(node);
        if (!isWithin(area, {{}, winSize()})) add(Fault::OutsideWindow, node);
        for (const auto& [tab, box] : tabs_) {
            const Node* bar = tab->findAncestor<TabMenuLayer>();
            if (!isBelow(node, bar) && order_.at(node) < order_.at(tab) && overlaps(area, box))
                return add(Fault::UnderTabBar, node);
        }
    }

    /// Finds the first opaque picture of the label's own screen that is drawn over a part of its letters, their
    /// descenders included.
    void checkCover(const Node* label) {
        Rect area = areaOf(label);
        if (const auto* ttf = dynamic_cast<const LabelTTF*>(label)) {
            const TextFit fit(*ttf);
            const float descent = fit.fontSize * (TextFit::kLineHeight - TextFit::kInkHeight);
            const Rect letters = fit.area;
            area = label->getTransformToWorld().apply(
                Rect(letters.minX(), letters.minY() - descent, letters.size.width, letters.size.height + descent));
        }
        const Node* screen = screenOf(label);
        for (int index = order_.at(label) + 1; index < std::ssize(nodes_); ++index) {
            const Node* node = nodes_[index];
            if (!screens(node) || isTab(node) || screenOf(node) != screen) continue;
            if (overlaps(area, drawnBox(node))) return add(Fault::UnderPicture, label, " by " + describe(node));
        }
    }

    /// Finds, for the header and for the tab bar, the first text, button or picture of it that still shows and that a
    /// talk window is drawn over in part.
    void checkBars() {
        std::set<const Node*> found;
        for (const Node* node : nodes_) {
            const Node* bar = barOf(node);
            if (!bar || found.contains(bar) || !(isLabel(node) || isEnabledButton(node) || screens(node))) continue;
            if (!isSeen(node)) continue;
            const Rect area = areaOf(node);
            for (int index = order_.at(node) + 1; index < std::ssize(nodes_); ++index) {
                const Node* talk = nodes_[index];
                if (!screens(talk) || !talk->findAncestor<SPlayer::SPDialog>()) continue;
                const Rect box = drawnBox(talk);
                if (!overlaps(area, box) || isWithin(area, box)) continue;
                found.insert(bar);
                add(Fault::HalfUnderTalk, node, " by " + describe(talk));
                break;
            }
        }
    }

    static const Node* barOf(const Node* node) {
        if (const Node* header = node->findAncestor<HeaderLayer>()) return header;
        return node->findAncestor<TabMenuLayer>();
    }

    /// A list that offers no whole button, only buttons that its edge cuts, cannot be acted on without scrolling. A
    /// button cut at the end of a list whose other buttons show whole tells that the list goes on.
    void checkLists(const std::vector<Node*>& seenButtons) {
        std::map<const ScrollView*, std::vector<const Node*>> cut;
        for (const Node* node : nodes_) {
            if (isEnabledButton(node) && sightOf(node) == Sight::CutByList)
                cut[node->findAncestor<ScrollView>()].push_back(node);
        }
        for (const auto& [view, buttons] : cut) {
            const bool offersOne =
                std::ranges::any_of(seenButtons, [&](const Node* seen) { return isBelow(seen, view); });
            if (offersOne) continue;
            for (const Node* button : buttons) add(Fault::CutByList, button);
        }
    }

    /// Follows a touch at the middle of the button through the handlers that are offered it before the button's own.
    void checkReach(Node* button) {
        const TouchDelegate* own = handlerOf(button);
        const Point aim = button->getWorldBoundingBox().center();
        // A button whose middle a board hides is not one that a player would tap.
        if (isScreenedBetween(button, nullptr, {aim, {}})) return;
        for (const TouchDelegate* delegate : touchDispatcher().swallowingDelegates()) {
            if (delegate == own) return;
            const auto* taker = dynamic_cast<const Node*>(delegate);
            if (!taker || !order_.contains(taker) || !taker->isRunning()) continue;
            const Node* hit = hitAt(taker, aim);
            if (!hit) continue;
            // A shield over the whole window, drawn over the button, leaves it out of play: that is what a dialog's
            // shield is for. A button drawn over the shield looks as if it could be tapped, and cannot.
            const auto shield = order_.find(hit);
            if (isWithin({{}, winSize()}, hit->getWorldBoundingBox()) &&
                (shield == order_.end() || shield->second > order_.at(button)))
                return;
            return add(Fault::Covered, button, " by " + describe(hit));
        }
    }

    /// The node that would take a touch at the point, as its handler decides where it can be told.
    static const Node* hitAt(const Node* taker, Point point) {
        if (const auto* menu = dynamic_cast<const Menu*>(taker))
            return menu->isEnabled() ? itemAt(*menu, point) : nullptr;
        if (const auto* control = dynamic_cast<const Control*>(taker))
            return control->isEnabled() && control->containsWorldPoint(point) ? taker : nullptr;
        return taker->getWorldBoundingBox().contains(point) ? taker : nullptr;
    }

    /// Each tab that shows, with where it stands. In landscape the tabs stand in two columns, one at each side, so the
    /// bar is the tabs themselves and not what lies between them.
    void findTabs() {
        for (Node* bar : nodes_) {
            if (!dynamic_cast<TabMenuLayer*>(bar)) continue;
            const auto addTab = [&](const Node* tab) {
                if (tab && tab->isVisibleInTree()) tabs_.emplace_back(tab, tab->getWorldBoundingBox());
            };
            for (Node* child : bar->getChildren()) {
                if (const auto* sheet = dynamic_cast<TabMenuItemLayer*>(child)) addTab(sheet->getButton());
                if (!dynamic_cast<Menu*>(child)) continue;
                for (Node* item : child->getChildren()) {
                    if (item->getTag() >= 0 && item->getTag() < Tab::Count) addTab(item);
                }
            }
        }
    }

    void add(Fault fault, const Node* node, const std::string& more = {}) {
        findings_.push_back({fault, describe(node) + more});
    }

    std::vector<Node*> nodes_;
    std::map<const Node*, int> order_;
    std::vector<std::pair<const Node*, Rect>> tabs_;
    std::vector<Finding> findings_;
};

}  // namespace

const char* nameOf(Fault fault) {
    switch (fault) {
        case Fault::CutOff: return "text cut off";
        case Fault::OutsideWindow: return "outside the window";
        case Fault::Overlap: return "labels over each other";
        case Fault::UnderPicture: return "under a picture";
        case Fault::UnderTabBar: return "under the tab bar";
        case Fault::HalfUnderTalk: return "half under a talk window";
        case Fault::CutByList: return "cut by its list";
        case Fault::Covered: return "covered";
    }
    return "?";
}

std::vector<Finding> findFaults() {
    return Scene().faults();
}

}  // namespace layout
