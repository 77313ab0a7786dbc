/*
 * Keeps the last login in the user defaults as the kind of account and, per network, an id and the
 * key that scrambles it. remember() writes the three values for one network, and restore() turns
 * them back into player state. Both work from a table row per network, so the same code serves
 * Facebook and Google Plus.
 */
#include "game/home/title/StoredLogin.h"

#include "game/data/player/EncryptionString.h"
#include "game/data/player/UserModel.h"
#include "game/ui/text/StringUtil.h"

using namespace engine;

namespace StoredLogin {
namespace {

constexpr char kKindKey[] = "sns";

// Ties a network to its key slot, its two user defaults and the accessors of its id in the player
// state.
struct Network {
    CONJUGATED_KEY slot;
    const char* idKey;
    const char* keyKey;
    std::string (UserModel::*getId)() const;
    void (UserModel::*setId)(std::string);
};

constexpr Network kFacebook{CONJUGATED_KEY_FACEBOOK, "fb_user_id", "fbkey", &UserModel::getFbUserId,
                            &UserModel::setFbUserId};
constexpr Network kGooglePlus{CONJUGATED_KEY_GOOGLE_PLUS, "gplus_user_id", "gpluskey", &UserModel::getGplusUserId,
                              &UserModel::setGplusUserId};

void restoreId(const Network& network) {
    const std::string stored = userDefaults().getString(network.idKey);
    // With nothing stored, the id in the player state is left alone.
    if (stored.empty()) return;
    EncryptionString* scrambler = EncryptionString::getInstance();
    // The key is itself stored scrambled, so it has to be recovered before the id can be read with
    // it.
    const std::string key = EncryptionString::conjugatedStrings(userDefaults().getString(network.keyKey));
    scrambler->setKey(key, network.slot);
    (UserModel::getInstance()->*network.setId)(scrambler->conjugatedStrings(stored, key, network.slot));
}

}  // namespace

void restore() {
    restoreId(kFacebook);
    restoreId(kGooglePlus);
    const std::string kind = EncryptionString::conjugatedStrings(userDefaults().getString(kKindKey));
    UserModel::getInstance()->setSns(StringUtil::toInt(kind));
}

void remember(int kind) {
    // Every kind but Facebook ends up as Google Plus, so a guest login must not be passed in.
    const Network& network = kind == Sns::Facebook ? kFacebook : kGooglePlus;
    // The id is taken from the player state, which must hold the new one before this is called.
    const std::string id = (UserModel::getInstance()->*network.getId)();
    const std::string key = EncryptionString::getInstance()->generataKey(id, network.slot);
    // Together, so that a kill never leaves a key without the id that it reads.
    userDefaults().set({{network.keyKey, EncryptionString::encryptionStrings(key)},
                        {network.idKey, EncryptionString::encryptionStrings(id, key)},
                        {kKindKey, EncryptionString::encryptionStrings(std::to_string(kind))}});
    userDefaults().flush();
}

}  // namespace StoredLogin
