/*
 * Reads and replaces whole files, and supplies random bytes and hex text through OpenSSL. Failure
 * shows in different ways: reading and decoding give an empty string, writing gives false, and
 * only randomBytes throws.
 */
#include "host/Files.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace host {

std::string readFile(const std::filesystem::path& path) {
    std::ostringstream content;
    content << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(content).str();
}

bool writeFile(const std::filesystem::path& path, std::string_view content, Durability durability) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    // The temporary file lies in the target's own folder, since rename cannot move a file across
    // file systems.
    std::string temporary = path.string() + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) return false;
    bool written = true;
    for (std::string_view rest = content; written && !rest.empty();) {
        // One call may write less than it was given, so the loop goes on with the rest.
        const ssize_t count = write(file, rest.data(), rest.size());
        written = count > 0;
        if (written) rest.remove_prefix(static_cast<size_t>(count));
    }
    // On the disk before it takes the old file's place, so that a lost power leaves one or the other.
    if (durability == Durability::Synced) written = written && fsync(file) == 0;
    // close stands first so that the descriptor is released even when writing failed.
    if (close(file) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0) return true;
    unlink(temporary.c_str());
    return false;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), static_cast<int>(count)) != 1) {
        throw std::runtime_error("the system has no source of random numbers");
    }
    return bytes;
}

std::string toHex(std::string_view bytes) {
    // The extra byte is for the terminating null, which is removed again: two bytes need a buffer
    // of five.
    std::string hex(bytes.size() * 2 + 1, '\0');
    OPENSSL_buf2hexstr_ex(hex.data(), hex.size(), nullptr, reinterpret_cast<const unsigned char*>(bytes.data()),
                          bytes.size(), '\0');
    hex.pop_back();
    return hex;
}

std::string fromHex(const std::string& hex) {
    std::string bytes(hex.size() / 2, '\0');
    auto* target = reinterpret_cast<unsigned char*>(bytes.data());
    // An odd number of digits or a character that is not hex gives an empty result.
    return OPENSSL_hexstr2buf_ex(target, bytes.size(), nullptr, hex.c_str(), '\0') == 1 ? bytes : std::string();
}

}  // namespace host
