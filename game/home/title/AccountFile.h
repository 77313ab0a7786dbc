#pragma once

#include <future>
#include <optional>
#include <string>

/// What opens an account on the server.
struct Account {
    /// 0 for none.
    int userId = 0;
    std::string password;

    bool operator==(const Account&) const = default;
};

/// The account file U001.dat, which keeps the player's id and password between runs. The password is stored under the
/// device's key. For a guest this file is the only way into the account.
///
/// The writers make the file and its table as needed. They refuse id 0, and when they fail the file is as it was.
namespace AccountFile {

/// The first account whose password this device can read, or one with id 0. Nothing when there is no table to ask.
std::optional<Account> read();
/// Writes the account beside the rows that are there, so that one which cannot be read today is not lost. The password
/// is protected at once, on the caller's thread, which the key store needs; the commit, which waits for the disk, runs
/// on a thread of its own, and the answer comes once the account is in the file, or the file is as it was.
std::future<bool> add(const Account& account);
/// Leaves this account as the only one.
bool rewrite(const Account& account);
/// Forgets every account.
bool clear();

}  // namespace AccountFile
