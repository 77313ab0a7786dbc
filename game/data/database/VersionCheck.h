#pragma once

#include <future>

#include "engine/core/Value.h"

class TransferDataModel;

/// The exchange that keeps the master tables current: the game says what it holds, and the server sends newer rows.
namespace VersionCheck {

inline constexpr char kRequestPath[] = "user/ver/";

/// The asset "revisions" and the master tables' "versions".
engine::Dictionary parameters();

/// Applies the reply's "diffs" table by table, then its "versions". It stops at the first table that fails, so the
/// versions stay old and the next check fetches the rows again. A reply without "diffs" is a success.
bool apply(const TransferDataModel* reply);
/// As `apply`, with the writes and their commit, which waits for the disk, on a thread of their own. The answer comes
/// once they are in or undone; the report of a table that failed goes to the server from the rendering thread.
std::future<bool> applyInBackground(const TransferDataModel* reply);

}  // namespace VersionCheck
