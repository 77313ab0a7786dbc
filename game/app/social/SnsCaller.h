#pragma once

#include <string>

#include "engine/core/Callback.h"

/// Receives the Java side's description of a failure.
using SnsFailure = engine::Callback<void(const std::string&)>;

/// Who waits for a social network's answer. Exactly one member is called, on the rendering thread.
struct SnsCaller {
    SnsCaller(const engine::Callback<>& onSuccess, const SnsFailure& onFailure, const engine::Callback<>& onCancel)
        : success(onSuccess.retained()), failure(onFailure.retained()), cancel(onCancel.retained()) {}

    engine::Callback<> success;
    SnsFailure failure;
    engine::Callback<> cancel;
};
