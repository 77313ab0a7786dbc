#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

// What remains of the battle's first design, a grid of two-sided cards.

struct Coordinate {
    int row = 0;
    int col = 0;

    bool operator==(const Coordinate&) const = default;
};

/// One card of the grid. Its colours are `ColorAttribute`s up to pink, and beyond that the four below.
class PuzzleCard {
public:
    enum Special { kSkill = 7, kBrokenSkill = 8, kObstacle = 9, kBrokenObstacle = 10 };
    enum class Reverse { None = 0, Swap = 1, Obstruct = 2 };

    PuzzleCard(int front, int back, Coordinate place)
        : attribute(front), attributeBack(back), coordinate(place), startCoordinate(place) {}

    /// A special card keeps a trace of what it was; any other loses its colour.
    void breaking();
    /// A special card equals its broken form.
    bool isEqual(int color) const;
    void reverse(Reverse kind);

    std::string toString() const;
    static PuzzleCard fromString(const std::string& text);

    int id = ++created_;
    int attribute;
    int attributeBack;
    Coordinate coordinate;
    Coordinate startCoordinate;
    /// The front before `breaking`.
    int orgAttribute = 0;

private:
    static inline int created_ = 0;
};

/// The colours that the floor does not use, and the cards' pictures.
class PuzzleCommon {
public:
    /// Texts that hold colour numbers.
    static void setObstructiveAttributes(engine::Array colors) { obstructiveAttributes_ = std::move(colors); }
    static bool isObstructive(int color);

    /// Null, and an empty rectangle, for a colour outside 1 to 5.
    static engine::SpriteFrame* getCardSpriteFrame(int color);
    static engine::Rect getCardTextureRect(int color);
    /// What makes a card's picture `cardImageSize` wide.
    static float getCardTextureScale();

    static inline engine::Size cardImageSize{100, 100};

private:
    static inline engine::Array obstructiveAttributes_;
};
