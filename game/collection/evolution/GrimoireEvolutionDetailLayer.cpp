/*
 * Shows what one evolution takes and gives, and carries it out. setLayers builds the rows once
 * from the records handed in and notes whether a material is in the party or locked; the grey of
 * the result, the reason line and the buttons all follow from that. Yes sends the request, the
 * owner stores the reply and updates its list, and only then is the mana taken and the fusion
 * played over this hidden layer, which closes when the fusion ends. busy_ spans the storing and
 * the fusion, and keeps the back key and the tiles from acting meanwhile.
 */
#include "game/collection/evolution/GrimoireEvolutionDetailLayer.h"

#include <utility>

#include "engine/core/Saturating.h"
#include "game/app/social/GAIWrapper.h"
#include "game/app/social/GPlusWrapper.h"
#include "game/collection/detail/MonsterDetailLayer.h"
#include "game/collection/evolution/GrimoireEvolutionAnimationLayer.h"
#include "game/collection/evolution/GrimoireEvolutionLayer.h"
#include "game/collection/grids/Tiles.h"
#include "game/data/network/LoadingLayer.h"
#include "game/data/network/NetworkManager.h"
#include "game/data/player/UserModel.h"
#include "game/ui/buttons/CCMenuItemSpriteWithTapSE.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/screens/LayerUtill.h"
#include "game/ui/text/LocalizedString.h"
#include "game/ui/widgets/SpriteUtil.h"

using namespace engine;

namespace {

constexpr int kContainerZ = 15;
// This and kAnimationZ are orders among the siblings in the parent, while kContainerZ counts
// inside this layer. The fusion at 9900 therefore lies over a detail popup at 9001.
constexpr int kDetailZ = 9001;
constexpr int kAnimationZ = 9900;
constexpr int kErrorTag = 3001;
constexpr Size kTopFrameSize{590, 150};
constexpr Size kMaterialFrameSize{576, 171};
constexpr Size kTileSize{106, 106};
constexpr Size kMaterialSize{95, 95};
constexpr float kMaterialScale = 0.83f;
constexpr Size kButtonSize{200, 62};
constexpr Color3 kYellow{255, 255, 0};

// Anchored at its left edge, so that a longer text or price grows to the right and the start of
// the line stays in place.
LabelTTF* leftLabel(const std::string& text) {
    LabelTTF* label = LabelFactory::create(text, 27, {}, TextAlign::Left);
    label->setAnchorPoint(anchor::Left);
    return label;
}

}  // namespace

GrimoireEvolutionDetailLayer* GrimoireEvolutionDetailLayer::CreateWithGrimoiresData(
    GrimoireEvolutionLayer* owner, GrimoireModel* base, GrimoireModel* result,
    const RefVector<GrimoireModel>& materials) {
    auto* detail = make<GrimoireEvolutionDetailLayer>();
    return detail && detail->initWithGrimoiresData(owner, base, result, materials) ? detail : nullptr;
}

bool GrimoireEvolutionDetailLayer::initWithGrimoiresData(GrimoireEvolutionLayer* owner, GrimoireModel* base,
                                                         GrimoireModel* result,
                                                         const RefVector<GrimoireModel>& materials) {
    // A null base or result fails the creation, so the other methods use both without a check. The
    // owner is held weakly instead and is looked at when the reply arrives.
    if (!base || !result) return false;
    owner_ = owner;
    base_ = base;
    result_ = result;
    materials_ = materials;
    // Has to follow the assignments, because the rows are built from these members.
    setLayers();
    return true;
}

ThumbImageLayer* GrimoireEvolutionDetailLayer::addTile(Node* parent, GrimoireModel* grimoire, Size size, int tag,
                                                       Point place) {
    ThumbImageLayer* tile = ThumbImageLayer::create(size.width, size.height);
    tiles::show(*tile, *grimoire);
    tile->setHeaderLabelHidden(false);
    tile->setFooterLabelHidden(false);
    tile->setTag(tag);
    // A tap and a long press do the same here: both open the detail of the grimoire that the tag
    // stands for.
    tile->setTarget(bind(this, &GrimoireEvolutionDetailLayer::longTapThumbnailcallback),
                    bind(this, &GrimoireEvolutionDetailLayer::longTapThumbnailcallback));
    return parent->add(tile, place);
}

// Builds the rows at the origin; layOut gives them their places for the orientation.
void GrimoireEvolutionDetailLayer::setLayers() {
    GAISupport::GAIWrapper::sendView("Grimoire/EvolutionDetail");
    container_ = add(Node::create(), {}, kContainerZ);

    topRow_ = container_->add(Node::create(), {});
    topRow_->add(SpriteUtil::createScalableSprite(FrameType::ABlack, kTopFrameSize), {});
    topRow_->add(Sprite::create("stateless/Grimoire/evolution_arrow.png"), {});
    addTile(topRow_, base_, kTileSize, kBaseTag, {-200, -54});
    ThumbImageLayer* result = addTile(topRow_, result_, kTileSize, kResultTag, {91, -54});

    materialRow_ = container_->add(Node::create(), {});
    Node* frame = materialRow_->add(SpriteUtil::createScalableSprite(FrameType::DPurple, kMaterialFrameSize), {0, 26});
    if (frame) {
        frame->add(leftLabel(CCLocalizedString("MESSAGE_EVO_REQ_GRIMOIRE")), {10, 130});
    }
    // Both flags have to be complete before isCanEvolution and shortReason are asked, so whatever
    // depends on them comes after the loop.
    containsMember_ = containsFavorite_ = false;
    for (int index = 0; index < static_cast<int>(materials_.size()); ++index) {
        GrimoireModel* material = materials_[index];
        // The tiles stand 90 apart from -263 on: the first at -263, the second at -173, the third
        // at -83. Scaled by 0.83, a tile of 95 is about 79 wide, which leaves some 11 between
        // neighbours.
        ThumbImageLayer* tile =
            addTile(materialRow_, material, kMaterialSize, kFirstMaterialTag + index, {index * 90.f - 263, -39.5f});
        tile->setScale(kMaterialScale);
        // A material is used up whatever its level, so its tile always reads as the highest.
        tile->setFooterLabelText("Lv.MAX", ThumbImageLayer::getMaxLevelColor());
        const bool member = material->getIsPartyMember() != 0;
        // A material that is not there is greyed as well but sets no flag: the list's verdict
        // already reports lacking materials.
        if (material->getExists() != 1 || member || material->getIsFavorite()) {
            tile->setGrayout(true);
            tile->setHeaderLabelColor(kYellow);
        }
        if (member) tile->setHeaderLabelText(CCLocalizedString("WORD_MEMBER"));
        containsMember_ = containsMember_ || member;
        containsFavorite_ = containsFavorite_ || material->getIsFavorite();
    }
    // An evolution may need no materials; the row then says so instead of staying blank.
    if (materials_.empty()) materialRow_->add(LabelFactory::create(CCLocalizedString("WORD_NONE"), 27), {});

    result->setGrayout(!isCanEvolution());
    manaLine_ = container_->add(leftLabel(localizedFormat("MESSAGE_EVO_REQ_MANA", base_->getEvolutionPrice())), {});
    showShortlabel();
    setButtom();
}

// Mana equal to the price is enough: with a price of 5000, 5000 passes and 4999 does not.
bool GrimoireEvolutionDetailLayer::isCanEvolution() const {
    return base_->getEvolutionFlg() == static_cast<int>(EvolutionVerdict::Can) &&
           userModel->getMana() >= base_->getEvolutionPrice() && base_->getLevel() >= base_->getMaxLevel() &&
           !containsMember_ && !containsFavorite_;
}

// The first reason that applies is shown alone. Lacking materials come before a low level, as in
// the list's evolutionJudge, so a base with both faults reads the same in both places. With level
// and mana both short, the line names the level.
std::string GrimoireEvolutionDetailLayer::shortReason() const {
    const int verdict = base_->getEvolutionFlg();
    if (verdict == static_cast<int>(EvolutionVerdict::MaterialsLacking)) return "MESSAGE_SHORTAGE_GRIMOIRE";
    if (base_->getLevel() < base_->getMaxLevel() || verdict == static_cast<int>(EvolutionVerdict::LevelTooLow)) {
        return "MESSAGE_EVO_ERR_LESS_LEVEL";
    }
    if (userModel->getMana() < base_->getEvolutionPrice()) return "MESSAGE_SHORTAGE_MANA";
    if (containsMember_) return "MESSAGE_EVO_ERR_CONTAIN_MEMBER";
    if (containsFavorite_) return "MESSAGE_EVO_ERR_CONTAIN_FAVORITE";
    return "MESSAGE_EVO_QUESTION";
}

void GrimoireEvolutionDetailLayer::showShortlabel() {
    if (reasonLine_) reasonLine_->removeFromParent();
    reasonLine_ = container_->add(LabelFactory::create(CCLocalizedString(shortReason()), 27, {600, 0}), {});
}

void GrimoireEvolutionDetailLayer::setButtom() {
    // The tag is what tapButtonsCallBack tells the buttons apart by.
    const auto button = [this](const char* picture, int tag) {
        MenuItem* item = CCMenuItemSpriteWithTapSE::createLocalized(
            picture, kButtonSize, bind(this, &GrimoireEvolutionDetailLayer::tapButtonsCallBack));
        item->setTag(tag);
        return item;
    };
    if (isCanEvolution()) {
        MenuItem* yes = button("Button/Yes.png", kYesTag);
        MenuItem* no = button("Button/No.png", kNoTag);
        yes->setPosition(100, 0);
        no->setPosition(-100, 0);
        buttons_ = container_->add(Menu::create(yes, no), {});
    } else {
        // OK carries the tag of No, so it closes the confirmation in the same way.
        buttons_ = container_->add(Menu::create(button("Button/OK.png", kNoTag)), {});
    }
}

// setLayers must have run, since the container, the two lines and the buttons are used unchecked.
// The places are inside the scaled container: on its side, the buttons at -267 come to 267 * 0.9 =
// 240 under its centre, which is itself 30 under the window's, so 270 in a half height of 320.
void GrimoireEvolutionDetailLayer::layOut(bool landscape) {
    container_->setPosition(winCenter() - Point(0, landscape ? 30 : 0));
    container_->setScale(landscape ? 0.9f : 1);
    if (topRow_) topRow_->setPositionY(landscape ? 100 : 183.2f);
    if (materialRow_) materialRow_->setPositionY(landscape ? -90 : -24.2f);
    manaLine_->setPosition(-253, landscape ? -170 : -121);
    reasonLine_->setPosition(0, landscape ? -214 : -202);
    buttons_->setPosition(0, landscape ? -267 : -302);
}

void GrimoireEvolutionDetailLayer::longTapThumbnailcallback(int tag) {
    // The base (1200) and the result (1201) are tested first, because they too lie above the first
    // material tag. Of the rest, 1002 means materials_[2], and a tag past the last material gives
    // null.
    GrimoireModel* shown = tag == kBaseTag     ? base_.get()
                           : tag == kResultTag ? result_.get()
                           : tag - kFirstMaterialTag < static_cast<int>(materials_.size())
                               ? materials_[static_cast<std::size_t>(tag - kFirstMaterialTag)].get()
                               : nullptr;
    if (!shown || !getParent() || busy_) return;
    MonsterDetailLayer* detail = MonsterDetailLayer::create();
    detail->replaceLayer(this);
    getParent()->addChild(detail, kDetailZ);
    // This form offers no lock button, unlike the one for an owned copy, so the popup cannot
    // change the locks that containsFavorite_ was worked out from.
    detail->showBookDetail(static_cast<BookComModel*>(shown));
}

// ---- Evolving

void GrimoireEvolutionDetailLayer::tapButtonsCallBack(Node* button) {
    // The Yes button exists only when isCanEvolution held as the buttons were made; the other
    // buttons just close.
    if (button->getTag() != kYesTag) return keyBackClicked();
    // SEQ names the one owned copy to evolve, not its kind. The failure handler passes no reply
    // on, which failEvolution reads as a lost connection.
    NetworkManager::sendBehindOverlay(
        "grimoire/evolution_execute/",
        {{"user_id", userModel->getGameUserId()}, {"SEQ", std::to_string(base_->getSeqNo())}},
        bind(this, &GrimoireEvolutionDetailLayer::sucssesEvolution), bind(this, [this] { failEvolution(); }));
}

void GrimoireEvolutionDetailLayer::sucssesEvolution(TransferDataModel* reply) {
    const Value& after = reply->getValue("after");
    GrimoireEvolutionLayer* owner = owner_;
    // An unsuccessful reply, one without the evolved record and a list screen that has gone all
    // end here, before anything is stored.
    if (!reply->succeeded() || !after.isDictionary() || !owner) return failEvolution(reply);

    GrimoireModel* evolved = GrimoireModel::createWidthData(after.asDictionary());
    // The evolved grimoire takes over the base's sequence number, by which the owner finds the
    // entry to replace in its list. Its places in the party and as helper carry over too.
    evolved->setSeqNo(base_->getSeqNo());
    evolved->setIsPartyMember(base_->getIsPartyMember());
    evolved->setIsHelper(base_->getIsHelper());
    std::vector<int> consumed;
    for (const Value& seq : reply->getValue("sacrifice").asArray()) consumed.push_back(seq.asInt());
    std::vector<std::string> achievements;
    for (const Value& achievement : reply->getValue("achieves").asArray())
        achievements.push_back(achievement.asString());

    // The confirmation takes no touch until the evolution is stored, behind the rendering thread.
    busy_ = true;
    LayerUtill::setEnableChildLayers(this, false);
    // Held by the callback, so that the record lives until the storing has ended.
    const Ref<GrimoireModel> result = evolved;
    owner->applyEvolution(evolved, consumed, bind(this, [this, result, achievements](bool stored) {
                              // Cleared before the outcome is known: after a failure the player
                              // must be able to close the confirmation, which keyBackClicked
                              // refuses while it is set. After a success goAnimationLayer sets it
                              // again.
                              busy_ = false;
                              LayerUtill::setEnableChildLayers(this, true);
                              if (!stored) return failEvolution();
                              // Taken only once the evolution is stored, so a failed store costs
                              // no mana here. base_ is still the record from before the evolution
                              // and gives the price that was shown. The subtraction stops at the
                              // limit of the type instead of wrapping round.
                              userModel->setMana(saturatingSubtract(userModel->getMana(), base_->getEvolutionPrice()));
                              result_ = result;
                              goAnimationLayer();
                              for (const std::string& achievement : achievements) {
                                  GPlusSupport::GPlusWrapper::sharedInstance()->unlockAchievement(achievement);
                              }
                          }));
}

void GrimoireEvolutionDetailLayer::failEvolution(TransferDataModel* reply) {
    // A refusal shows the server's own code, a successful reply that could not be used shows
    // ServerError, and a call without a reply shows Disconnected.
    const int code = reply && !reply->succeeded() ? reply->getHeader()
                     : reply                      ? ResultCode::ServerError
                                                  : ResultCode::Disconnected;
    showModalError(code, {}, {.tag = kErrorTag});
}

// Runs once in the layer's life, since it takes away both rows for good. base_ still holds the old
// record, so the fusion can show the picture from before.
void GrimoireEvolutionDetailLayer::goAnimationLayer() {
    busy_ = true;
    GrimoireEvolutionAnimationLayer* fusion = GrimoireEvolutionAnimationLayer::createWithGrimoireModel(
        base_, result_, bind(this, &GrimoireEvolutionDetailLayer::animationEndCallBack));
    // With nothing to play, the confirmation closes at once, as it would after the fusion.
    if (!fusion || !getParent()) return animationEndCallBack();
    getParent()->addChild(fusion, kAnimationZ);
    // Hidden but not removed: the fusion calls back into this layer when it ends.
    setVisible(false);
    LayerUtill::setEnableChildLayers(this, false);
    // The window may still turn under the fusion; the layout then passes over the rows that have gone.
    std::exchange(topRow_, nullptr)->removeFromParent();
    std::exchange(materialRow_, nullptr)->removeFromParent();
}

void GrimoireEvolutionDetailLayer::animationEndCallBack(Node*) {
    // Has to be cleared first, or keyBackClicked would return without closing.
    busy_ = false;
    keyBackClicked();
}

void GrimoireEvolutionDetailLayer::keyBackClicked() {
    // Such a press is dropped, not kept for later.
    if (LoadingLayer::isShowing() || busy_ || isCovered()) return;
    ZQCommonLayer::keyBackClicked();
    setEnableMapScene(false);
    // Stays last, because leaving the parent may release this layer.
    removeFromParent();
}
