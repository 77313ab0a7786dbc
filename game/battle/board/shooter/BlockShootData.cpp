/*
 * Reads a shoot file into the list of blocks that a scripted shot starts from. LoadFromFile
 * fetches the text, parses it as XML and appends one block for each BlockData element, which
 * getBlockData converts. The small readers at the top turn anything absent or unusable into 0, so
 * an incomplete element still yields a block.
 */
#include "game/battle/board/shooter/BlockShootData.h"

#include <tinyxml2.h>

#include "engine/Engine.h"

using namespace engine;
using tinyxml2::XMLElement;

namespace {

/// Positions are in the unit of the 3-D models.
constexpr double kPointsPerUnit = 78.4;

// Accepts a null parent, so an element without Position or LinerVelocity needs no check of its
// own.
const char* textOf(const XMLElement* parent, const char* name) {
    const XMLElement* child = parent ? parent->FirstChildElement(name) : nullptr;
    return child && child->GetText() ? child->GetText() : "";
}

/// The physics world accepts neither infinities nor NaN.
float decimalOf(const XMLElement* parent, const char* name, double factor = 1) {
    const double number = std::strtod(textOf(parent, name), nullptr) * factor;
    // Tested after the factor, so that a product too large for a float becomes 0 as well. NaN
    // fails every comparison and ends as 0 too. A position of 2 becomes 156.8 points.
    return std::abs(number) <= std::numeric_limits<float>::max() ? static_cast<float>(number) : 0;
}

int integerOf(const XMLElement* parent, const char* name) {
    return std::atoi(textOf(parent, name));
}

}  // namespace

std::optional<std::string> ReadFileData(const std::string& name) {
    std::optional<std::string> bytes = fileUtils().read(name);
    if (!bytes) logMissing("file", name);
    return bytes;
}

bool BlockShootData::LoadFromFile(const std::string& name) {
    const std::optional<std::string> text = ReadFileData(name);
    if (!text) return false;
    tinyxml2::XMLDocument document;
    if (document.Parse(text->c_str()) != tinyxml2::XML_SUCCESS) {
        logMissing("shoot file", name);
        return false;
    }

    const XMLElement* list = document.FirstChildElement("ArrayOfBlockData");
    // Well-formed XML with another root adds no blocks but still counts as loaded.
    const XMLElement* element = list ? list->FirstChildElement("BlockData") : nullptr;
    for (; element; element = element->NextSiblingElement("BlockData")) blocks_.push_back(getBlockData(*element));
    return true;
}

BlockShootData::Block BlockShootData::getBlockData(const XMLElement& element) {
    const XMLElement* position = element.FirstChildElement("Position");
    const XMLElement* velocity = element.FirstChildElement("LinerVelocity");
    return {.x = decimalOf(position, "x", kPointsPerUnit),
            .y = decimalOf(position, "y", kPointsPerUnit),
            .rotation = decimalOf(&element, "Rotation"),
            .velocityX = decimalOf(velocity, "x"),
            .velocityY = decimalOf(velocity, "y"),
            .spin = decimalOf(&element, "AngularVelocity"),
            .sleep = decimalOf(&element, "SleepTime"),
            .ability = integerOf(&element, "Ability"),
            .shapeId = integerOf(&element, "ShapeID"),
            .colorId = integerOf(&element, "ColorID")};
}
