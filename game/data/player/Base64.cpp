/*
 * Converts between bytes and Base64 text through OpenSSL's block functions, sizing the buffers and
 * checking the text itself.
 */
#include "game/data/player/Base64.h"

#include <openssl/evp.h>

#include <string_view>

namespace algorithm {
namespace {

constexpr size_t kGroupCharacters = 4;
constexpr size_t kGroupBytes = 3;
constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

// The length is rounded up to whole groups: 4 bytes make (4 + 2) / 3 = 2 groups, hence 8
// characters.
bool encode_base64(const std::vector<unsigned char>& bytes, std::string& out) {
    // OpenSSL ends its output with a NUL, for which a string always has room.
    out.resize((bytes.size() + kGroupBytes - 1) / kGroupBytes * kGroupCharacters);
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    return true;
}

bool decode_base64(const std::string& in, std::vector<unsigned char>& out) {
    // OpenSSL forgives white space and misplaced padding, so the text is checked here.
    if (in.size() % kGroupCharacters != 0) return false;
    std::string data = in.substr(0, in.find('='));
    const size_t inLastGroup = data.size() % kGroupCharacters;
    // Padding must follow two or three characters of its group: "QQ==" passes, "Q===" does not.
    if (data.size() < in.size() && inLastGroup < 2) return false;
    if (data.find_first_not_of(kAlphabet) != std::string::npos) return false;
    if (inLastGroup == 2 && in[data.size() + 1] != '=' && kAlphabet.find(in[data.size() + 1]) == kAlphabet.npos) {
        return false;
    }

    // Two characters left in a group hold 2 * 3 / 4 = 1 byte.
    const size_t byteCount = data.size() * kGroupBytes / kGroupCharacters;
    if (inLastGroup != 0) data.append(kGroupCharacters - inLastGroup, '=');
    out.resize(data.size() / kGroupCharacters * kGroupBytes);
    EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
    // OpenSSL writes three bytes for a padded group too, so the buffer holds whole groups first
    // and loses the filler here.
    out.resize(byteCount);
    return true;
}

}  // namespace algorithm
