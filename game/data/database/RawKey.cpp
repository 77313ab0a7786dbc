#include "game/data/database/RawKey.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>
#include <cstring>
#include <map>
#include <mutex>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Format.h"

namespace {

// SQLCipher 3's defaults: PBKDF2 with HMAC-SHA1, salted with the first bytes of the file.
constexpr int kIterations = 64000;
using Salt = std::array<unsigned char, 16>;
using Key = std::array<unsigned char, 32>;

struct DerivedKey {
    Salt salt;
    std::string notation;
};

/// The keys derived in this process. The lock is held while one is derived, so that a second asker waits for it.
struct Keys {
    std::mutex mutex;
    std::map<std::pair<std::string, Salt>, std::string> bySalt;
    /// The salt of a file that was empty when it was keyed, so that all its connections agree whichever writes first.
    std::map<std::string, DerivedKey> byNewFile;
    /// A fresh salt with its key for the next new file, by pass phrase.
    std::map<std::string, DerivedKey> spare;
};

Keys& keys() {
    static auto* const all = new Keys;  // Never destroyed: a preparing thread may outlast the statics.
    return *all;
}

/// Reads through SQLite's own handle, because closing a second one would drop the process's locks on the file.
int readSalt(sqlite3* database, Salt& salt) {
    sqlite3_file* file = nullptr;
    sqlite3_file_control(database, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (!file || !file->pMethods) return SQLITE_CANTOPEN;
    return file->pMethods->xRead(file, salt.data(), static_cast<int>(salt.size()), 0);
}

std::optional<std::string> derive(const std::string& passPhrase, const Salt& salt) {
    Key key;
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(),
                                static_cast<int>(salt.size()), kIterations, static_cast<int>(key.size()), key.data())) {
        return std::nullopt;
    }
    std::string digits;
    for (unsigned char byte : key) digits += engine::format("%02x", byte);
    for (unsigned char byte : salt) digits += engine::format("%02x", byte);
    return "x'" + digits + "'";
}

/// With the lock held: the key of that salt, derived now unless it is known.
std::optional<std::string> keyOf(Keys& all, const std::string& passPhrase, const Salt& salt) {
    const auto known = all.bySalt.find({passPhrase, salt});
    if (known != all.bySalt.end()) return known->second;
    const auto notation = derive(passPhrase, salt);
    if (notation) all.bySalt[{passPhrase, salt}] = *notation;
    return notation;
}

/// With the lock held: a fresh salt and its key, the one derived ahead when there is one.
std::optional<DerivedKey> freshKey(Keys& all, const std::string& passPhrase) {
    if (const auto spare = all.spare.find(passPhrase); spare != all.spare.end()) {
        DerivedKey key = spare->second;
        all.spare.erase(spare);
        return key;
    }
    DerivedKey key;
    if (RAND_bytes(key.salt.data(), static_cast<int>(key.salt.size())) != 1) return std::nullopt;
    auto notation = keyOf(all, passPhrase, key.salt);
    if (!notation) return std::nullopt;
    key.notation = std::move(*notation);
    return key;
}

/// The salt of the database file at the path, through a connection of its own; nothing when it has none yet.
std::optional<Salt> saltOfFile(const std::string& path) {
    sqlite3* database = nullptr;
    std::optional<Salt> salt;
    if (sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        Salt read;
        if (readSalt(database, read) == SQLITE_OK) salt = read;
    }
    sqlite3_close_v2(database);
    return salt;
}

}  // namespace

std::optional<std::string> rawKeyFor(sqlite3* database, const std::string& passPhrase) {
    Salt salt;
    const int code = readSalt(database, salt);
    const bool isNewFile = code == SQLITE_IOERR_SHORT_READ;
    if (code != SQLITE_OK && !isNewFile) return std::nullopt;

    Keys& all = keys();
    const std::lock_guard lock(all.mutex);
    if (!isNewFile) return keyOf(all, passPhrase, salt);

    const std::string path = sqlite3_db_filename(database, "main");
    if (const auto known = all.byNewFile.find(path); known != all.byNewFile.end()) {
        if (all.bySalt.contains({passPhrase, known->second.salt})) return known->second.notation;
    }
    auto key = freshKey(all, passPhrase);
    if (!key) return std::nullopt;
    all.byNewFile[path] = *key;
    return key->notation;
}

void prepareRawKeys(const std::vector<std::string>& paths, std::function<std::optional<std::string>()> readPackaged,
                    const std::string& passPhrase) {
    // Whoever needs a key waits for it through the lock, not through the result.
    engine::inBackground([paths, readPackaged = std::move(readPackaged), passPhrase] {
        Keys& all = keys();
        std::vector<Salt> salts;
        if (const std::optional<std::string> packaged = readPackaged ? readPackaged() : std::nullopt;
            packaged && packaged->size() >= sizeof(Salt)) {
            Salt salt;
            std::memcpy(salt.data(), packaged->data(), salt.size());
            salts.push_back(salt);
        }
        for (const std::string& path : paths) {
            if (const auto salt = saltOfFile(path)) salts.push_back(*salt);
        }
        for (const Salt& salt : salts) {
            const std::lock_guard lock(all.mutex);
            keyOf(all, passPhrase, salt);
        }
        const std::lock_guard lock(all.mutex);
        if (!all.spare.contains(passPhrase)) {
            if (auto key = freshKey(all, passPhrase)) all.spare[passPhrase] = *key;
        }
    });
}
