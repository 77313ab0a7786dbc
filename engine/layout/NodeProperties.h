#pragma once

#include <array>
#include <stdexcept>
#include <string>

#include "engine/layout/LayoutOwner.h"

namespace engine {

/// Why a layout file is refused. It never leaves the reader.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The value of a property that timelines can animate: up to three numbers, or the name of a picture.
struct PropertyValue {
    std::array<float, 3> numbers{};
    std::string text = {};
};

/// One of the keys of a node that timelines can animate.
struct AnimatedProperty {
    std::string_view name;
    PropertyValue (*parse)(const Value& written, Size parentSize);
    /// Null for the pictures, whose names a node does not keep.
    PropertyValue (*get)(const Node& node);
    void (*set)(Node& node, const PropertyValue& value);
    bool steps = false;

    /// Throws for a name that is none of them, or that the node's class lacks.
    static const AnimatedProperty& of(const Node& node, std::string_view name);
};

/// Gives a node the keys written for it, and throws for one that its class lacks. Those that shape the tree, such as
/// "children" and "member", are the reader's and must be left out.
void applyProperties(Node& node, const Dictionary& written, Size parentSize, LayoutOwner& owner);

/// These throw when the value has another shape. A missing array or object reads as empty.
float toNumber(const Value& written);
std::string toText(const Value& written);
const Array& toArray(const Value& written);
const Dictionary& toDictionary(const Value& written);
/// An array of so many elements.
const Array& toTuple(const Value& written, size_t shortest, size_t longest);

/// The entry of a table whose first column is `name`; throws when there is none.
template <class Row, size_t N>
const Row& lookUp(const Row (&table)[N], std::string_view name, std::string_view what) {
    for (const Row& row : table) {
        if (row.name == name) return row;
    }
    throw LayoutError("unknown " + std::string(what) + " \"" + std::string(name) + "\"");
}

}  // namespace engine
