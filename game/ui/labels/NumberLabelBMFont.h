/*
 * Builds bitmap-font labels in two steps: the plain create() makes the object, and the fuller one
 * then initialises it with text and font. The small, medium and large factories go through
 * createScaleLabel, which fixes the font file and sets the node's scale to 0.6, 0.8 or 1. All
 * three sizes therefore share one font file.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

/// A bitmap-font label, as a rule in the game's number font.
class NumberLabelBMFont : public engine::LabelBMFont {
public:
    using Alignment = engine::TextAlign;

    // The label has no text or font of its own yet; initWithString gives it both.
    static NumberLabelBMFont* create() { return engine::make<NumberLabelBMFont>(); }
    /// Null for a missing font, as are the labels below.
    static NumberLabelBMFont* create(const std::string& text, const std::string& fontFile,
                                     float width = kAutomaticWidth, Alignment alignment = Alignment::Left,
                                     engine::Point imageOffset = {}) {
        NumberLabelBMFont* label = create();
        return label->initWithString(text, fontFile, width, alignment, imageOffset) ? label : nullptr;
    }

    static NumberLabelBMFont* createScaleLabel(const std::string& text, float width, Alignment alignment, float scale) {
        NumberLabelBMFont* label = create(text, "font/Fnt_NumberLabel.fnt", width, alignment);
        // create gives null when initWithString fails, so the scale is set only on a label that
        // exists, and the null goes on to the caller.
        if (label) label->setScale(scale);
        return label;
    }
    static NumberLabelBMFont* createSmallLabel(const std::string& text, float width = kAutomaticWidth,
                                               Alignment alignment = Alignment::Left) {
        return createScaleLabel(text, width, alignment, 0.6f);
    }
    static NumberLabelBMFont* createMediumLabel(const std::string& text, float width = kAutomaticWidth,
                                                Alignment alignment = Alignment::Left) {
        return createScaleLabel(text, width, alignment, 0.8f);
    }
    static NumberLabelBMFont* createLargeLabel(const std::string& text, float width = kAutomaticWidth,
                                               Alignment alignment = Alignment::Left) {
        return createScaleLabel(text, width, alignment, 1);
    }
};
