#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Value.h"

class TransferDataModel;

namespace support {

/// For tests of rules that need the local database but no running game: a writable folder of its own with the packaged
/// LocalDB.db installed, and a signed-in user who reads English.
class LocalDatabaseFixture : public testing::Test {
protected:
    static constexpr int kUserId = 7;

    void SetUp() override;
    void TearDown() override;

    /// A reply with this payload.
    static TransferDataModel* reply(const std::string& detailJson, int code = 0);
    /// Runs statements on LocalDB.db through a connection of its own.
    static void execute(const std::string& sql);
    /// The result as text: columns joined by "|" and rows by a blank.
    static std::string query(const std::string& sql);
    /// Takes the error report that the game has stored since the last call; null when there is none.
    static engine::Value takeErrorReport();

    std::string folder;
};

}  // namespace support
