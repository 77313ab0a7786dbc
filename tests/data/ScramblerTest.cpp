/*
 * Checks the text scrambling layer by layer: plain Base64, the digit scheme that uses a key, and
 * the masking of battle saves. The digit scheme is reversed through a shared instance that
 * remembers a key for each kind of account, so those tests set or generate a key before they
 * decode.
 */
#include <gtest/gtest.h>

#include "game/data/player/Base64.h"
#include "game/data/player/EncryptionString.h"
#include "game/data/player/UserModel.h"

namespace {

using Scrambler = EncryptionString;

TEST(Scrambler, OuterLayerIsStandardBase64) {
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xff\xfe\0", 4), "AP/+AA=="}};
    for (const auto& [plain, stored] : cases) {
        EXPECT_EQ(Scrambler::encryptionStrings(plain), stored);
        EXPECT_EQ(Scrambler::conjugatedStrings(stored), plain);
    }
    EXPECT_EQ(Scrambler::conjugatedStrings("Zg==Zm9v"), "f") << "decoding ends at the first padding";
}

TEST(Scrambler, MalformedBase64LeavesTheOutputAlone) {
    for (const char* text : {"Zm9vY", "=m9v", "Z=9v", "Zm9v====", "Zm 9", "Zm9-", "Zg=!"}) {
        // The 7 is a marker: failed decoding must neither clear the output nor append to it.
        std::vector<unsigned char> out{7};
        EXPECT_FALSE(algorithm::decode_base64(text, out)) << text;
        EXPECT_EQ(out, std::vector<unsigned char>{7}) << text;
    }
}

TEST(Scrambler, StoredFormOfAnIdStaysReadable) {
    // 7 << 1, 0 << 9, 5 << 0 and 9 << 9, each followed by the letter of the key's first digit.
    const std::string stored = Scrambler::encryptionStrings("14z0z5z4608z");
    EXPECT_EQ(Scrambler::encryptionStrings("7059", "1909"), stored);

    Scrambler* scrambler = Scrambler::getInstance();
    scrambler->setKey("1909", CONJUGATED_KEY_FACEBOOK);
    EXPECT_EQ(scrambler->conjugatedStrings(stored, "1909", CONJUGATED_KEY_FACEBOOK), "7059");
    // No key has been stored for this kind yet, so the right key alone is not enough. This check
    // must stay ahead of generataKey(), which stores one.
    EXPECT_EQ(scrambler->conjugatedStrings(stored, "1909", CONJUGATED_KEY_GOOGLE_PLUS), "");

    // These 21 digits exceed a 64-bit integer, so the id has to be handled digit by digit.
    const std::string id = "108234567890123456789";
    const std::string key = scrambler->generataKey(id, CONJUGATED_KEY_GOOGLE_PLUS);
    EXPECT_EQ(scrambler->conjugatedStrings(Scrambler::encryptionStrings(id, key), key, CONJUGATED_KEY_GOOGLE_PLUS), id);
}

TEST(Scrambler, BadKeysAnswerEmptyText) {
    const std::string stored = Scrambler::encryptionStrings("7059", "1909");
    // A key must consist of digits and cover the whole text: "19" is too short for "7059".
    for (const char* key : {"", "x909", "19-9", "19"}) {
        EXPECT_EQ(Scrambler::encryptionStrings("7059", key), "") << key;
        Scrambler::getInstance()->setKey(key, CONJUGATED_KEY_FACEBOOK);
        EXPECT_EQ(Scrambler::getInstance()->conjugatedStrings(stored, key, CONJUGATED_KEY_FACEBOOK), "") << key;
    }
}

TEST(Scrambler, BattleSaveIsMaskedWithTheUserIdAndKeepsNulBytes) {
    // The id is 225, and 225 modulo 128 is 97, the letter 'a'. XOR with it turns "abc" into the
    // bytes 0, 3 and 2, so the result starts with a NUL that must not end the string.
    UserModel::getInstance()->setUid(128 + 'a');
    const std::string masked = Scrambler::encrypt("abc");
    EXPECT_EQ(masked, std::string("\0\3\2", 3));
    EXPECT_EQ(Scrambler::decrypt(masked), "abc");
}

}  // namespace
