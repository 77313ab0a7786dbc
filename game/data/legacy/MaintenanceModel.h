/*
 * Holds one notice as plain values: `createWithDictionary` makes an object and lets
 * `initWithDictionary` fill it, while the setters replace either value later and leave the other
 * as it is.
 */
#pragma once

#include <string>

#include "engine/Engine.h"

/// A maintenance notice: its text and a font size.
class MaintenanceModel : public engine::Object {
public:
    static MaintenanceModel* create();
    static MaintenanceModel* createWithDictionary(const engine::Dictionary& notice);
    bool initWithDictionary(const engine::Dictionary& notice);

    std::string getNote() const { return note_; }
    void setNote(std::string note) { note_ = std::move(note); }
    float getFontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size; }

private:
    std::string note_;
    float fontSize_ = 0;
};
