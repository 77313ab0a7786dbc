// The members of `Game` that put fingers on the screen.

#include <cmath>

#include "engine/Engine.h"
#include "game/data/network/LoadingLayer.h"
#include "tests/support/Game.h"

using namespace engine;

namespace support {
namespace {

/// A button that is still moving after so many frames bobs for ever, and is tapped as it is.
constexpr int kFramesToRest = 45;
/// Between two tries at a button whose touch something else took.
constexpr int kFramesBetweenTries = 10;
// Distance of each finger from the centre at scale 1, so a pinch by factor 2 goes from 120 to 240
// between the fingers.
constexpr float kPinchSpread = 60;

/// The item of a menu that the node is, or lies in.
MenuItem* buttonOf(Node* node) {
    for (; node; node = node->getParent()) {
        auto* item = dynamic_cast<MenuItem*>(node);
        if (item && dynamic_cast<Menu*>(item->getParent())) return item;
    }
    return nullptr;
}

// A menu item needs its menu enabled too. Other nodes go by themselves or their nearest Control,
// and count as enabled when there is none.
bool isEnabled(Node* node) {
    if (const MenuItem* button = buttonOf(node)) {
        const auto* menu = static_cast<const Menu*>(button->getParent());
        return button->isEnabled() && menu->isEnabled();
    }
    const auto* control = dynamic_cast<Control*>(node);
    if (!control) control = node->findAncestor<Control>();
    return !control || control->isEnabled();
}

// A node may lie outside the touch area of its button; then the button's own centre is pressed.
Point aimAt(Node* node) {
    const MenuItem* button = buttonOf(node);
    return button && !button->containsWorldPoint(centerOf(node)) ? centerOf(button) : centerOf(node);
}

bool isInView(Node* node) {
    const Point aim = aimAt(node);
    for (const auto* view = node->findAncestor<ScrollView>(); view; view = view->findAncestor<ScrollView>()) {
        if (!view->getViewRect().contains(aim)) return false;
    }
    return Rect({}, winSize()).contains(aim);
}

// Works from the innermost view outwards and takes the aim anew each time, as scrolling an inner
// view has moved the node. With an offset of -50, the middle at 100 and the node at 340, the
// wanted offset is -290; clampOffset may stop it short, so a node near the end of a list can stay
// off centre.
void centerInScrollViews(Node* node) {
    for (auto* view = node->findAncestor<ScrollView>(); view; view = view->findAncestor<ScrollView>()) {
        const Point middle = view->getViewRect().intersection({{}, winSize()}).center();
        const Point offset = view->getContentOffset();
        Point wanted =
            view->clampOffset(offset + view->convertToNodeSpace(middle) - view->convertToNodeSpace(aimAt(node)));
        if (view->getDirection() == ScrollDirection::Vertical) wanted.x = offset.x;
        if (view->getDirection() == ScrollDirection::Horizontal) wanted.y = offset.y;
        view->setContentOffset(wanted);
    }
}

/// Watches the matches of a query, frame by frame, for the moment at which one is worth pressing.
class Approach {
public:
    explicit Approach(const Query& query) : query_(query) {}

    /// Null while it is too early; `obstacle` then says why.
    Node* target() {
        const std::vector<Node*> matches = query_.all();
        const auto enabled = std::ranges::find_if(matches, isEnabled);
        // An empty result also leaves enabled at the end, so this check has to precede the one for
        // disabled matches.
        if (matches.empty()) return blocked("it does not show");
        if (LoadingLayer::isShowing()) return blocked("the loading overlay shows");
        if (enabled == matches.end()) return blocked("it is disabled");
        Node* node = *enabled;
        if (!isInView(node)) {
            centerInScrollViews(node);
            return blocked("it is out of view");
        }
        const Point aim = aimAt(node);
        const bool atRest = std::exchange(lastAim_, aim) == aim;
        // At rest means the same aim in two successive looks. The first look has nothing to
        // compare with and counts as moving, so a bobbing button is let through on the 46th such
        // look. After retryLater sets pause_ to 10, ten looks return null and the eleventh may
        // press; framesMoving_ does not grow meanwhile.
        return --pause_ < 0 && (atRest || ++framesMoving_ > kFramesToRest) ? node : nullptr;
    }

    void retryLater(Node* node) {
        // In a list, what covers a button is usually a bar at the edge.
        centerInScrollViews(node);
        obstacle = "something else takes the touch";
        pause_ = kFramesBetweenTries;
    }

    std::string obstacle = "it keeps moving";

private:
    Node* blocked(const char* reason) {
        obstacle = reason;
        // A blocked frame breaks the comparison, so rest has to be shown again by two looks after
        // it.
        lastAim_.reset();
        return nullptr;
    }

    const Query& query_;
    std::optional<Point> lastAim_;
    int framesMoving_ = 0;
    int pause_ = 0;
};

}  // namespace

void Game::send(host::TouchEvent event, Point point, int finger) {
    const Point pixel = View::shared().toFrame(point);
    activity_.touch(event, finger, pixel.x, pixel.y);
}

// Leaves finger 0 down on success; the caller has to lift it at the returned point.
Point Game::pressDown(const Query& query, Patience patience) {
    Approach approach(query);
    Point aim;
    const auto pressed = [&] {
        const Ref<Node> node = approach.target();
        if (!node) return false;
        aim = aimAt(node);
        const Ref<MenuItem> button = buttonOf(node);
        const Ref<Menu> menu = button ? static_cast<Menu*>(button->getParent()) : nullptr;
        fingerDown(aim);
        // Only a menu button shows whether it took the touch; any other node counts as pressed. If
        // the button did not take it, the finger is cancelled so that the next try can begin with
        // a new press.
        if (!button || button->isSelected() || menu->getSelectedItem() == button) return true;
        send(host::TouchEvent::Cancel, aim, 0);
        approach.retryLater(node);
        return false;
    };
    if (!stepUntil(pressed, patience.seconds)) {
        fail(engine::format("Tried for %g s to tap %s, but %s", patience.seconds, query.description(),
                            approach.obstacle),
             patience.where);
    }
    return aim;
}

void Game::tap(const Query& query, Patience patience) {
    longPress(query, 1.0 / host::kFramesPerSecond, patience);
}

void Game::longPress(const Query& query, double seconds, Patience patience) {
    const Point aim = pressDown(query, patience);
    wait(seconds);
    fingerUp(aim);
    step();
}

// Unlike tap, this goes without Approach: the finger goes down as soon as waitFor answers, with no
// check that a button took it.
void Game::touch(const Query& query, Patience patience) {
    touch(aimAt(waitFor(query, patience)));
}

void Game::touch(Point point) {
    fingerDown(point);
    step();
    fingerUp(point);
    step();
}

Node* Game::scrollTo(const Query& query, Patience patience) {
    centerInScrollViews(waitFor(query, patience));
    step();
    return waitFor(query, patience);
}

// Starts at frame 1, as the callers have put the finger on the first point already, and ends
// exactly on the last: 0 to 100 in 4 frames sends 25, 50, 75 and 100.
void Game::glide(Point from, Point to, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        fingerMove(from.lerp(to, static_cast<float>(frame) / frames));
        step();
    }
}

void Game::stroke(const std::vector<Point>& points, int framesPerLeg) {
    fingerDown(points.at(0));
    step();
    for (size_t leg = 1; leg < points.size(); ++leg) glide(points[leg - 1], points[leg], framesPerLeg);
    fingerUp(points.back());
    step();
}

// The second leg keeps the finger on the end point for as many frames again, so it is lifted at
// rest and not in a flick.
void Game::drag(Point from, Point to, int frames) {
    stroke({from, to, to}, frames);
}

void Game::pinch(Point center, float factor, int frames) {
    const auto sendBoth = [&](host::TouchEvent event, float scale) {
        const Point spread(kPinchSpread * scale, 0);
        send(event, center - spread, 0);
        send(event, center + spread, 1);
        step();
    };
    sendBoth(host::TouchEvent::Down, 1);
    for (int frame = 1; frame <= frames; ++frame)
        sendBoth(host::TouchEvent::Move, std::lerp(1.0f, factor, static_cast<float>(frame) / frames));
    sendBoth(host::TouchEvent::Up, factor);
}

void Game::type(const Query& editBox, const std::string& text, Patience patience) {
    tap(editBox, patience);
    const auto* box = dynamic_cast<EditBox*>(textInput().getReceiver());
    if (!box || !activity_.isKeyboardVisible())
        fail("Tapping " + editBox.description() + " opened no keyboard", patience.where);
    // Deletes once per byte, which is enough for any text, since a character in UTF-8 has one byte
    // or more.
    for (size_t bytes = box->getText().size(); bytes > 0; --bytes) activity_.deleteBackward();
    activity_.insertText(text);
    activity_.insertText("\n");
    step();
}

}  // namespace support
