/*
 * Turns one entry of a server's list into a friend record, each field read under its own fixed
 * key.
 */
#include "game/social/friends/FriendModel.h"

#include "game/ui/text/DictionaryUtill.h"

using namespace DictionaryUtill;

FriendModel* FriendModel::createWithDictionary(const engine::Dictionary& entry) {
    FriendModel* model = create();
    model->initWithDictionary(entry);
    return model;
}

// Leaves `invited_`, `type_` and `seq_` as they were, since no key is read for them. There is no
// failing path: the result is true even for an empty entry, which is why the factory ignores it.
bool FriendModel::initWithDictionary(const engine::Dictionary& entry) {
    userId_ = parseUInt(entry, "user_id");
    userName_ = parseStr(entry, "user_name");
    grimoireId_ = parseUInt(entry, "grimoire_id");
    rank_ = parseUInt(entry, "rank");
    level_ = parseUInt(entry, "level");
    color_ = parseUInt(entry, "color");
    maxFriend_ = parseUInt(entry, "max_friend");
    friendQty_ = parseUInt(entry, "friend_qty");
    maxLevel_ = parseUInt(entry, "max_level");
    snsImagePath_ = parseStr(entry, "pic_square");
    snsId_ = parseStr(entry, "sns_id");
    snsName_ = parseStr(entry, "sns_name");
    aisatsuFlg_ = parseInt(entry, "aisatsu_flg");
    lastLoginDate_ = parseStr(entry, "last_login_date");
    lastPlay_ = parseStr(entry, "last_play");
    return true;
}
