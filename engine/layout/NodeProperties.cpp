/*
 * Turns the parsed JSON values of a layout file into settings on a node. applyProperties runs the
 * part for each class that the node belongs to, then the part common to all nodes, and finally
 * refuses any key that no part asked for. The conversion functions check the shape of a value and
 * throw LayoutError when it is wrong. The tables of animated properties are shared: they set the
 * values at load time, and AnimatedProperty::of gives their rows to timelines.
 */
#include "engine/layout/NodeProperties.h"

#include <charconv>
#include <cmath>
#include <set>

#include "engine/core/Json.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/LabelBMFont.h"
#include "engine/text/LabelTTF.h"

namespace engine {
namespace {

// A button's title starts with this font and size, which "font" and "fontSize" replace.
constexpr const char* kButtonFont = "Arial";
constexpr float kButtonFontSize = 24;

// Quotes the offending value as JSON, so that the log shows what was written. It never returns,
// which is why callers go on to use the value without an else.
[[noreturn]] void refuse(const Value& written, const std::string& expected) {
    throw LayoutError("expected " + expected + ", found " + toJson(written));
}

[[noreturn]] void refuseKey(const Node& node, std::string_view key) {
    throw LayoutError(className(&node) + " has no key \"" + std::string(key) + "\"");
}

bool toBool(const Value& written) {
    if (!written.isBool()) refuse(written, "true or false");
    return written.asBool();
}

int toInt(const Value& written) {
    if (!written.isNumber()) refuse(written, "a number");
    return written.asInt();
}

// Both elements must be plain numbers. Percentages are understood only by toLength and toExtent.
Point toPoint(const Value& written) {
    const Array& pair = toTuple(written, 2, 2);
    return {toNumber(pair[0]), toNumber(pair[1])};
}

/// A number of points, or a share of `whole` with an optional offset: "100%-40".
float toLength(const Value& written, float whole) {
    if (!written.isString()) return toNumber(written);
    const std::string text = written.asString();
    // std::from_chars accepts a minus sign but no plus, so a leading plus is dropped first. The
    // whole text must be used up: "10px" is refused because parsing stops at the "p", and an empty
    // text is refused as no number at all.
    const auto number = [&](std::string_view digits) {
        if (digits.starts_with('+')) digits.remove_prefix(1);
        float value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size()) refuse(written, "a length");
        return value;
    };
    // A string must contain a percent sign. The number 40 is a length, but the string "40" is
    // refused.
    const size_t percent = text.find('%');
    if (percent == std::string::npos) refuse(written, "a length");
    const std::string offset = text.substr(percent + 1);
    // With a whole of 320, "100%-40" gives 320 * 100 / 100 - 40 = 280, and "50%" gives 160.
    // Nothing after the percent sign means no offset, which must be caught here because the parser
    // would refuse an empty text.
    return whole * number(text.substr(0, percent)) / 100 + (offset.empty() ? 0 : number(offset));
}

// The first element is measured against the parent's width and the second against its height, so
// ["50%", 10] in a parent of 480 by 320 gives 240 by 10.
Size toExtent(const Value& written, Size parentSize) {
    const Array& pair = toTuple(written, 2, 2);
    return {toLength(pair[0], parentSize.width), toLength(pair[1], parentSize.height)};
}

Color3 toColor(const Value& written) {
    const std::string text = toText(written);
    const char* end = text.data() + text.size();
    unsigned rgb = 0;
    // Only "#" and exactly six hexadecimal digits pass. The length check refuses short forms such
    // as "#fff", and comparing the end pointer catches a stray character among the digits.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
        refuse(written, "a colour");
    }
    // The digits form one number with red in the highest byte: "#FF8000" gives 255, 128 and 0.
    return {rgb >> 16, (rgb >> 8) & 0xFF, rgb & 0xFF};
}

// The field must be called `name`, because lookUp compares it in whatever table it is given.
template <class T>
struct Choice {
    std::string_view name;
    T value;
};
constexpr Choice<BlendFunc> kBlends[] = {{"normal", BlendFunc::normal()}, {"add", BlendFunc::additive()}};
constexpr Choice<TextAlign> kAligns[] = {
    {"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}};
constexpr Choice<VerticalAlign> kVerticalAligns[] = {
    {"top", VerticalAlign::Top}, {"center", VerticalAlign::Center}, {"bottom", VerticalAlign::Bottom}};

// The names are matched exactly, including case, and one that is not in the table throws.
template <class T, size_t N>
T toChoice(const Value& written, const Choice<T> (&choices)[N]) {
    return lookUp(choices, toText(written), "choice").value;
}

// The properties that timelines animate.

PropertyValue numbers(float a, float b = 0, float c = 0) {
    // Slots that a property does not need stay 0. Interpolation runs over all three, and 0 to 0
    // stays 0.
    return {{a, b, c}};
}
PropertyValue numbers(Point point) {
    return numbers(point.x, point.y);
}
PropertyValue numbers(Color3 color) {
    return numbers(color.r, color.g, color.b);
}
PropertyValue parseNumber(const Value& written, Size) {
    return numbers(toNumber(written));
}
PropertyValue parseName(const Value& written, Size) {
    return {{}, toText(written)};
}

// Each row holds a name, then how to parse, read and set the property. Rows are applied from top
// to bottom, whatever the order in the file. Opacity is rounded when it is set, since a value
// between two keys is rarely whole. Visibility travels as 1 or 0.
constexpr AnimatedProperty kNodeProperties[] = {
    {"position", [](const Value& written, Size parentSize) { return numbers(toExtent(written, parentSize).at(1, 1)); },
     [](const Node& node) { return numbers(node.getPosition()); },
     [](Node& node, const PropertyValue& v) { node.setPosition(v.numbers[0], v.numbers[1]); }},
    {"scale",
     [](const Value& written, Size) {
         // A single number scales both axes: 2 becomes (2, 2), while [2, 1] stretches only the
         // width.
         return numbers(written.isArray() ? toPoint(written) : Point(1, 1) * toNumber(written));
     },
     [](const Node& node) { return numbers(node.getScaleX(), node.getScaleY()); },
     [](Node& node, const PropertyValue& v) { node.setScale(v.numbers[0], v.numbers[1]); }},
    {"rotation", parseNumber, [](const Node& node) { return numbers(node.getRotation()); },
     [](Node& node, const PropertyValue& v) { node.setRotation(v.numbers[0]); }},
    {"skew", [](const Value& written, Size) { return numbers(toPoint(written)); },
     [](const Node& node) { return numbers(node.getSkewX(), node.getSkewY()); },
     [](Node& node, const PropertyValue& v) { node.setSkew(v.numbers[0], v.numbers[1]); }},
    {"opacity", parseNumber, [](const Node& node) { return numbers(static_cast<float>(node.getOpacity())); },
     [](Node& node, const PropertyValue& v) { node.setOpacity(toChannel(std::round(v.numbers[0]))); }},
    {"color", [](const Value& written, Size) { return numbers(toColor(written)); },
     [](const Node& node) { return numbers(node.getColor()); },
     [](Node& node, const PropertyValue& v) {
         node.setColor({v.numbers[0], v.numbers[1], v.numbers[2]});
     }},
    {"visible", [](const Value& written, Size) { return numbers(toBool(written)); },
     [](const Node& node) { return numbers(node.isVisible()); },
     [](Node& node, const PropertyValue& v) { node.setVisible(v.numbers[0] != 0); }, true},
};

/// A sprite written without a picture has none to return to, and keeps the last.
constexpr AnimatedProperty kSpriteProperties[] = {
    {"image", parseName, nullptr,
     [](Node& node, const PropertyValue& v) {
         if (!v.text.empty()) static_cast<Sprite&>(node).initWithFile(v.text);
     },
     true},
    {"frame", parseName, nullptr,
     [](Node& node, const PropertyValue& v) {
         if (!v.text.empty()) static_cast<Sprite&>(node).initWithSpriteFrameName(v.text);
     },
     true},
};

/// The keys written for one node. It notes which of them have been asked for.
class Keys {
public:
    // Only a reference is kept, so the dictionary must outlive this object.
    explicit Keys(const Dictionary& written) : written_(written) {}

    const Value* operator[](std::string_view key) {
        // The key is noted even when the file lacks it, since asking is what marks it as known to
        // the class. The set holds views, so names passed in must outlive it, as literals and the
        // names in the tables do.
        asked_.insert(key);
        return written_.find(key);
    }
    void refuseUnasked(const Node& node) const {
        // A misspelt key, or one meant for another class, is found here because nothing asked for
        // it. A new property therefore needs no separate list, but its key must be asked for
        // whenever the class supports it.
        for (const auto& [key, value] : written_) {
            if (!asked_.contains(key)) refuseKey(node, key);
        }
    }

private:
    const Dictionary& written_;
    std::set<std::string_view> asked_;
};

// A value that fails to parse throws before its setter runs, but the properties before it have
// already been set.
void apply(Node& node, std::span<const AnimatedProperty> properties, Keys& keys, Size parentSize) {
    for (const AnimatedProperty& property : properties) {
        if (const Value* v = keys[property.name]) property.set(node, property.parse(*v, parentSize));
    }
}

void applyToSprite(Sprite& sprite, Keys& keys) {
    // When both "image" and "frame" are written, "frame" is applied second and decides the
    // picture. Their parser ignores the parent's size, so an empty one will do.
    apply(sprite, kSpriteProperties, keys, {});
    if (const Value* v = keys["flipX"]) sprite.setFlipX(toBool(*v));
    if (const Value* v = keys["flipY"]) sprite.setFlipY(toBool(*v));
}

// The keys "color" and "opacity" are not handled here. They reach the layer later through the
// table for all nodes.
void applyToGradient(LayerGradient& layer, Keys& keys) {
    if (const Value* v = keys["startOpacity"]) layer.setStartOpacity(toInt(*v));
    if (const Value* v = keys["endColor"]) layer.setEndColor(toColor(*v));
    if (const Value* v = keys["endOpacity"]) layer.setEndOpacity(toInt(*v));
    if (const Value* v = keys["direction"]) layer.setVector(toPoint(*v));
}

// Also used for the title of a button, where the size passed in is the button's and not its
// parent's. Percentages in "box" are measured against it.
void applyToLabel(LabelTTF& label, Keys& keys, Size parentSize) {
    if (const Value* v = keys["font"]) label.setFontName(toText(*v));
    if (const Value* v = keys["fontSize"]) label.setFontSize(toNumber(*v));
    if (const Value* v = keys["box"]) label.setDimensions(toExtent(*v, parentSize));
    if (const Value* v = keys["align"]) label.setHorizontalAlignment(toChoice(*v, kAligns));
    if (const Value* v = keys["verticalAlign"]) label.setVerticalAlignment(toChoice(*v, kVerticalAligns));
    if (const Value* v = keys["text"]) label.setString(toText(*v));
}

void applyToBitmapLabel(LabelBMFont& label, Keys& keys) {
    if (const Value* v = keys["font"]) label.setFntFile(toText(*v));
    if (const Value* v = keys["text"]) label.setString(toText(*v));
}

void applyToScale9(Scale9Sprite& sprite, Keys& keys) {
    if (const Value* v = keys["image"]) sprite.setSpriteFrame(SpriteFrame::create(toText(*v)));
}

void applyToParticles(ParticleSystem& particles, Keys& keys) {
    if (const Value* v = keys["particles"]) particles.initWithFile(toText(*v));
}

void applyToMenuItem(MenuItemSprite& item, Keys& keys, LayoutOwner& owner) {
    if (const Value* v = keys["image"]) item.setNormalImage(Sprite::create(toText(*v)));
    if (const Value* v = keys["selectedImage"]) item.setSelectedImage(Sprite::create(toText(*v)));
    if (const Value* v = keys["disabledImage"]) item.setDisabledImage(Sprite::create(toText(*v)));
    // The file holds only a handler's name, which the owner turns into a callback.
    if (const Value* v = keys["onTap"]) item.setCallback(owner.onResolveCCBCCMenuItemSelector(toText(*v)));
}

void applyToButton(ControlButton& button, Keys& keys, LayoutOwner& owner) {
    if (const Value* v = keys["image"]) {
        Scale9Sprite* background = Scale9Sprite::create(toText(*v));
        button.setBackground(background);
        // The button takes the size of its picture before the title is built, so that a "box" in
        // percentages has something to refer to. If no background could be made, the size is left
        // as it was.
        if (background) button.setContentSize(background->getOriginalSize());
    }
    // The title is made even when the file has no text. Passing it through applyToLabel is also
    // what makes the label keys, such as "font" and "align", valid for a button.
    LabelTTF* title = LabelTTF::create("", kButtonFont, kButtonFontSize);
    applyToLabel(*title, keys, button.getContentSize());
    button.setTitleLabel(title);
    if (const Value* v = keys["onTap"]) button.setCallback(owner.onResolveCCBCCControlSelector(toText(*v)));
}

void applyToAnyNode(Node& node, Keys& keys, Size parentSize) {
    if (const Value* v = keys["size"]) node.setContentSize(toExtent(*v, parentSize));
    if (const Value* v = keys["anchor"]) node.setAnchorPoint(toPoint(*v));
    if (const Value* v = keys["ignoreAnchor"]) node.setIgnoreAnchorPointForPosition(toBool(*v));
    if (const Value* v = keys["cascadeOpacity"]) node.setCascadeOpacityEnabled(toBool(*v));
    if (const Value* v = keys["z"]) node.setZOrder(toInt(*v));
    if (const Value* v = keys["tag"]) node.setTag(toInt(*v));
    // The key is asked for only when the node can blend, so "blend" on any other node is refused
    // as unknown.
    if (auto* blendable = dynamic_cast<Blendable*>(&node)) {
        if (const Value* v = keys["blend"]) blendable->setBlendFunc(toChoice(*v, kBlends));
    }
    apply(node, kNodeProperties, keys, parentSize);
}

}  // namespace

// A sprite's own names are tried first, then those of all nodes. "image" on a node that is not a
// sprite therefore throws. The result refers to a constant table and stays valid for the whole
// run.
const AnimatedProperty& AnimatedProperty::of(const Node& node, std::string_view name) {
    if (dynamic_cast<const Sprite*>(&node)) {
        for (const AnimatedProperty& property : kSpriteProperties) {
            if (property.name == name) return property;
        }
    }
    return lookUp(kNodeProperties, name, "track");
}

void applyProperties(Node& node, const Dictionary& written, Size parentSize, LayoutOwner& owner) {
    Keys keys(written);
    // These are separate tests and not a chain, and each cast also accepts subclasses. A game's
    // own class derived from Sprite thus understands the sprite keys without further work.
    if (auto* sprite = dynamic_cast<Sprite*>(&node)) applyToSprite(*sprite, keys);
    if (auto* layer = dynamic_cast<LayerGradient*>(&node)) applyToGradient(*layer, keys);
    if (auto* label = dynamic_cast<LabelTTF*>(&node)) applyToLabel(*label, keys, parentSize);
    if (auto* label = dynamic_cast<LabelBMFont*>(&node)) applyToBitmapLabel(*label, keys);
    if (auto* sprite = dynamic_cast<Scale9Sprite*>(&node)) applyToScale9(*sprite, keys);
    if (auto* particles = dynamic_cast<ParticleSystem*>(&node)) applyToParticles(*particles, keys);
    if (auto* item = dynamic_cast<MenuItemSprite*>(&node)) applyToMenuItem(*item, keys, owner);
    if (auto* button = dynamic_cast<ControlButton*>(&node)) applyToButton(*button, keys, owner);
    // These come last because a picture or a particle file brings a size and a position of its own.
    applyToAnyNode(node, keys, parentSize);
    // This must stay last: a key asked for after it would already have been refused.
    keys.refuseUnasked(node);
}

float toNumber(const Value& written) {
    if (!written.isNumber()) refuse(written, "a number");
    return written.asFloat();
}

std::string toText(const Value& written) {
    if (!written.isString()) refuse(written, "a text");
    return written.asString();
}

const Array& toArray(const Value& written) {
    if (!written.isArray() && !written.isNull()) refuse(written, "an array");
    return written.asArray();
}

const Dictionary& toDictionary(const Value& written) {
    if (!written.isDictionary() && !written.isNull()) refuse(written, "an object");
    return written.asDictionary();
}

// Both limits are inclusive. A null reads as empty, so it is refused whenever at least one element
// is required.
const Array& toTuple(const Value& written, size_t shortest, size_t longest) {
    const Array& elements = toArray(written);
    if (elements.size() < shortest || elements.size() > longest) {
        refuse(written, "an array of " + std::to_string(shortest));
    }
    return elements;
}

}  // namespace engine
