#pragma once

#include <string>

#include "engine/Engine.h"

/// Exercises the database wrapper on a plain file, "sample.db", with one button.
class SQLiteTestScene : public engine::Layer {
public:
    static constexpr char kFileName[] = "sample.db";

    static engine::Scene* scene();
    static SQLiteTestScene* create() { return engine::make<SQLiteTestScene>(); }
    bool init() override;

    /// Makes the table when it is missing, stores one pair and reads it back; answers the value read.
    std::string doSelect();
};
