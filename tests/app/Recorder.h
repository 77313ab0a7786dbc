#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

/// The target of callbacks and notifications, which writes down what it hears.
class Recorder : public engine::Object {
public:
    engine::Callback<> note(const std::string& name) {
        return engine::bind(this, [this, name] { heard.push_back(name); });
    }

    engine::Callback<void(const std::string&)> noteText(const std::string& name) {
        return engine::bind(this, [this, name](const std::string& text) { heard.push_back(name + ": " + text); });
    }

    /// Writes down the notification's name and its payload, if it has one.
    void observe(const std::string& name) {
        engine::notifications().addObserver(
            name, engine::bind(this, [this, name](const engine::Value& payload) {
                heard.push_back(payload.isNull() ? name : name + " " + payload.asString());
            }));
    }

    /// What it has heard since this was last asked.
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};
