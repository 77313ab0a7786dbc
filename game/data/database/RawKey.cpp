#include "game/data/database/RawKey.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>
#include <map>
#include <mutex>

#include "engine/core/Format.h"

namespace {

// SQLCipher 3's defaults: PBKDF2 with HMAC-SHA1, salted with the first bytes of the file.
constexpr int kIterations = 64000;
using Salt = std::array<unsigned char, 16>;
using Key = std::array<unsigned char, 32>;

struct DerivedKey {
    std::string passPhrase;
    Salt salt;
    std::string notation;
};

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

}  // namespace

std::optional<std::string> rawKeyFor(sqlite3* database, const std::string& passPhrase) {
    static std::mutex mutex;
    static std::map<std::string, DerivedKey> keysByPath;

    Salt salt;
    const int code = readSalt(database, salt);
    const bool isNewFile = code == SQLITE_IOERR_SHORT_READ;
    if (code != SQLITE_OK && !isNewFile) return std::nullopt;

    const std::lock_guard lock(mutex);
    const std::string path = sqlite3_db_filename(database, "main");
    // All connections to a file that is still empty must agree on its salt, whichever of them writes first.
    if (const auto known = keysByPath.find(path); known != keysByPath.end()) {
        const DerivedKey& key = known->second;
        if (key.passPhrase == passPhrase && (isNewFile || key.salt == salt)) return key.notation;
    }
    if (isNewFile && RAND_bytes(salt.data(), static_cast<int>(salt.size())) != 1) return std::nullopt;

    const auto notation = derive(passPhrase, salt);
    if (notation) keysByPath[path] = {passPhrase, salt, *notation};
    return notation;
}
