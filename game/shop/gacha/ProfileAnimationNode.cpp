/*
 * Shows a line-up of monsters on one card that turns from entry to entry. After the current
 * monster's interval, swapAnimationStart fades the texts out and runs the transition, which calls
 * swapViewTaimingEvent part of the way through to change the entry and fade the new texts in. The
 * transition's end starts the next wait, so the cycle keeps itself going. The portrait is a node
 * of its own, with a clipped picture, a frame and a rarity mark that turns from stars to letters.
 * All that is shown is read from current_, which therefore has to change before anything is
 * refreshed.
 */
#include "game/shop/gacha/ProfileAnimationNode.h"

#include <cctype>
#include <cstring>

#include "game/data/files/ImageStore.h"
#include "game/ui/labels/LabelFactory.h"
#include "game/ui/labels/NodeUtil.h"
#include "game/ui/layout/CCBISwapAnimationFrameIn.h"
#include "game/ui/layout/CCBManager.h"
#include "game/ui/layout/EffectLoaders.h"
#include "game/ui/text/LocalizedString.h"

using namespace engine;

namespace {

enum Depth { kPanelZ = 1, kPortraitZ = 5, kNameZ = 7, kTextZ = 10, kTransitionZ = 9999 };
// The clipped portrait lies above the frame, and the rarity mark above both.
enum ThumbDepth { kBackgroundZ = 0, kFrameZ = 50, kClipZ = 60, kRarityZ = 70 };

/// The transition is drawn for a portrait of this diagonal.
constexpr double kTransitionDiagonal = 316.40006321111883;
constexpr float kPortraitScale = 0.45f;
constexpr Point kTransitionCentre{105, 140};
constexpr float kNameX = 225, kNameBelowTop = 35, kRowsX = 240, kRowsBelowTop = 70, kValuesFromRight = 110;
constexpr float kCaptionGap = 3, kRowGap = 9, kIndent = 20;
/// The height of a row of captions or values, and of a row of names; labels are measured only once drawn.
constexpr float kCaptionHeight = 24, kNameHeight = 26;
constexpr float kSlide = 10, kFadeSeconds = 0.2f;
// One delay for each text, in the order of changingTexts. A further text there needs a further
// delay here, since both fades index this table by the text's position.
constexpr float kTextDelays[] = {0, 0.04f, 0.08f, 0.12f, 0.16f, 0.2f};
constexpr int kCycleTag = 4520;
constexpr char kCaptionFont[] = "font/Fnt_NewGatya_Str.fnt", kValueFont[] = "font/Fnt_NewGatya_Num.fnt";

// Turns an entry's colour number into a frame type. A number outside 1 to 5 gives None.
GachaCellColorType frameOf(int colorAttribute) {
    switch (colorAttribute) {
        case 1: return GachaCellColorType::Fire;
        case 2: return GachaCellColorType::Aqua;
        case 3: return GachaCellColorType::Green;
        case 4: return GachaCellColorType::Light;
        case 5: return GachaCellColorType::Dark;
        default: return GachaCellColorType::None;
    }
}

const char* rarityCode(int rarity) {
    static constexpr const char* kCodes[] = {"N", "NP", "R", "RP", "SR"};
    return rarity >= 1 && rarity <= 5 ? kCodes[rarity - 1] : nullptr;
}

// A frame that is not in the cache leaves the sprite showing what it showed before.
void showFrame(Sprite* sprite, const std::string& frame) {
    if (SpriteFrame* found = spriteFrameCache().spriteFrameByName(frame)) sprite->setDisplayFrame(found);
}

}  // namespace

// ---- The line-up's entries

ViewInfoMonsterData* ViewInfoMonsterData::createWithDictionary(const Dictionary& entry) {
    // All ten keys are checked before the entry is made, so a missing one gives null and never a
    // half-filled monster.
    for (const char* key : {"color", "grimoire_id", "grimoire_name", "rare", "hp", "attack", "heal", "skill_name",
                            "group_skill_name", "animation_interval"}) {
        if (!entry.has(key)) return nullptr;
    }
    ViewInfoMonsterData* monster = create();
    monster->color = entry["color"].asInt();
    monster->grimoireId = entry["grimoire_id"].asInt();
    monster->name = entry["grimoire_name"].asString();
    monster->rarity = entry["rare"].asInt();
    monster->maxHp = entry["hp"].asInt();
    monster->maxAttack = entry["attack"].asInt();
    monster->maxRecovery = entry["heal"].asInt();
    monster->skillName = entry["skill_name"].asString();
    monster->partySkillName = entry["group_skill_name"].asString();
    monster->interval = entry["animation_interval"].asDouble();
    return monster;
}

// ---- The portrait

bool GachaThumImageLayer::init() {
    if (!Sprite::init()) return false;
    // The gacha tab loads these too; a card shown elsewhere needs them as well.
    for (const char* sheet : {"stateless/Gacha/GachaRarityIcons.plist", "stateless/Gacha/GachaGrimoireFrame.plist"}) {
        spriteFrameCache().addSpriteFramesWithFile(sheet);
    }
    setContentSize(kSize);
    mask_ = Sprite::create("stateless/Grimoire/GrimoireFrame_mask.png");
    clipper_ = ClippingNode::create(mask_);
    clipper_->setAlphaThreshold(1);
    clipper_->setContentSize(kSize);
    addChild(clipper_, kClipZ);
    rarityGroup_ = Node::create();
    addChild(rarityGroup_, kRarityZ);
    return true;
}

// Takes only the texture and the scale from the given sprite, which is not itself added. The old
// portrait goes first, so null or a sprite without a texture leaves the card without a picture.
void GachaThumImageLayer::setMainSprite(Sprite* sprite) {
    if (portrait_) portrait_->removeFromParent();
    portrait_ = nullptr;
    if (!sprite || !sprite->getTexture()) return;
    Texture* texture = sprite->getTexture();
    const Size whole = texture->getContentSize();
    const float scale = sprite->getScale() > 0 ? sprite->getScale() : 1;
    // The window is measured in the texture's units and centred on it. At a scale of 0.45, a card
    // 90 wide would show the middle 200 units of the texture. A smaller texture is shown whole, as
    // the window may not reach beyond its edges.
    const Size window{std::min(whole.width, kSize.width / scale), std::min(whole.height, kSize.height / scale)};
    portrait_ = Sprite::createWithTexture(
        texture, {{(whole.width - window.width) / 2, (whole.height - window.height) / 2}, window});
    portrait_->setScale(scale);
    clipper_->add(portrait_, kSize.center());
}

// The sprites and sparkles are made at the first valid rarity and used again afterwards. A rarity
// outside 1 to 5 changes nothing, so an earlier mark stays. Each valid call also puts the mark
// back to its first state, stars shown and letters hidden, from which startRarityAnimation sets
// out.
void GachaThumImageLayer::setRarity(int rarity) {
    const char* code = rarityCode(rarity);
    if (!code) return;
    if (!stars_) {
        stars_ = rarityGroup_->add(Sprite::create(), {}, 10, kStarTag);
        letters_ = rarityGroup_->add(Sprite::create(), {}, 20, kLettersTag);
        for (const int tag : {kFirstSparkleTag, kSecondSparkleTag}) {
            if (ParticleSystem* sparkle = ParticleSystem::create("stateless/Gacha/particle/RareShine.plist")) {
                // The sparkles are kept stopped until showParticle1 and showParticle2 restart them
                // during the turn.
                sparkle->stopSystem();
                rarityGroup_->addChild(sparkle, 9999, tag);
            }
        }
    }
    showFrame(stars_, format("ico_star_%s@2x.png", code));
    showFrame(letters_, format("ico_str_%s@2x.png", code));
    stars_->setScale(0.5f);
    letters_->setScale(0.5f);
    // The group takes the size of the letters as drawn at half scale: letters of 100 by 40 make a
    // group of 50 by 20 with its centre at 25, 10. This has to follow showFrame, as the size may
    // differ from one rarity to the next.
    const Size group = letters_->getContentSize() * 0.5f;
    rarityGroup_->setContentSize(group);
    for (Node* child : rarityGroup_->getChildren()) child->setPosition(group.center());
    stars_->setVisible(true);
    letters_->setVisible(false);
    initPosition();
}

void GachaThumImageLayer::startRarityAnimation() {
    if (!stars_) return;
    stars_->stopAllActions();
    letters_->stopAllActions();
    stars_->setVisible(true);
    stars_->setScaleX(0.5f);
    // At 1.1 s the hidden stars get their width back, so they are not left at zero for their next
    // showing.
    letters_->setVisible(false);
    // A turn about the upright axis, drawn as a narrowing and a widening.
    stars_->runAction(sequence(delay(0.5f), easeIn(scaleTo(0.3f, 0, 0.5f), 4), engine::hide(), delay(0.3f),
                               call([](Node* node) { node->setScaleX(0.5f); })));
    letters_->setScaleX(0);
    letters_->runAction(sequence(delay(0.8f), engine::show(), easeOut(scaleTo(0.3f, 0.5f, 0.5f), 4)));
    runAction(sequence(delay(1.0f), call(bind(this, &GachaThumImageLayer::showParticle1))));
    runAction(sequence(delay(1.2f), call(bind(this, &GachaThumImageLayer::showParticle2))));
}

void GachaThumImageLayer::showParticle1() {
    if (auto* sparkle = dynamic_cast<ParticleSystem*>(rarityGroup_->getChildByTag(kFirstSparkleTag))) {
        sparkle->resetSystem();
    }
}

void GachaThumImageLayer::showParticle2() {
    if (auto* sparkle = dynamic_cast<ParticleSystem*>(rarityGroup_->getChildByTag(kSecondSparkleTag))) {
        sparkle->resetSystem();
    }
}

// The table is indexed by the enum's number, so its order must follow that of GachaCellColorType.
// The entry without a name means no frame. Frame and background are made anew at each call, which
// is why initPosition runs at the end.
void GachaThumImageLayer::setThumFrameColor(GachaCellColorType type) {
    static constexpr const char* kFrames[] = {nullptr,
                                              "fra_attr_aqua@2x.png",
                                              "fra_attr_fire@2x.png",
                                              "fra_attr_green@2x.png",
                                              "fra_attr_light@2x.png",
                                              "fra_attr_dark@2x.png"};
    if (frame_) frame_->removeFromParent();
    frame_ = nullptr;
    if (const char* name = kFrames[static_cast<int>(type)]) {
        frame_ = Sprite::createWithSpriteFrameName(name);
        if (frame_) {
            frame_->setScale(0.5f);
            addChild(frame_, kFrameZ);
        }
    }
    if (background_) background_->removeFromParent();
    background_ = Sprite::create("stateless/Gacha/bgi_thum_base.png");
    if (background_) addChild(background_, kBackgroundZ);
    initPosition();
}

void GachaThumImageLayer::initPosition() {
    for (Node* node : {static_cast<Node*>(background_), static_cast<Node*>(frame_)}) {
        if (node) node->setPosition(kSize.center());
    }
    clipper_->setPosition({});
    if (mask_) mask_->setPosition(kSize.center());
    // The group hangs from its top right corner, so marks of different widths share the same right
    // edge.
    rarityGroup_->setAnchorPoint(anchor::TopRight);
    rarityGroup_->setPosition({kSize.width, kSize.height - 220});
}

void GachaThumImageLayer::resizeThumImageSize(Size size) {
    setContentSize(size);
    clipper_->setContentSize(size);
    if (mask_) mask_->setContentSize(size);
    if (background_) background_->setContentSize(size);
    // The frame is drawn at half scale and so needs twice the size: 200 units for a card 100 wide.
    if (frame_) frame_->setContentSize(size * 2);
}

// ---- The card

bool ProfileAnimationNode::init(const RefVector<ViewInfoData>& lineUp) {
    if (!Node::init()) return false;
    // The line-up is stored first, because the current entry decides below whether a portrait and
    // texts are built at all.
    setViewInfoDataList(lineUp);

    CCBManager* layouts = CCBManager::getInstance();
    // Both loaders must be known before the transition's layout is read.
    layouts->addLoader("SwapAnimationFrameIn", CCBILayerLoader<CCBISwapAnimationFrameIn>::loader());
    layouts->addLoader("CCAddSprite", CCAddSpriteLoader::loader());
    transition_ = layouts->readFile<CCBISwapAnimationFrameIn>(kTransitionFile);
    if (transition_) {
        // Without a target, so that the transition does not keep its card alive.
        transition_->setSwapTimingCallback([card = Weak(this)] {
            if (card) card->swapViewTaimingEvent();
        });
        transition_->setTimelineEndCallback(bind(this, &ProfileAnimationNode::swapAnimationEndEvent));
        NodeUtil::AllChildCompelStopAction(transition_);
        addChild(transition_, kTransitionZ);
        // Its flashes first show at the first turn, which then need not wait for them.
        for (const Ref<Texture>& texture : texturesOf(*transition_)) Renderer::shared().preload(*texture);
    }

    panel_ = Sprite::create("stateless/Gacha/bgi_monster_info.png");
    if (!panel_) return false;
    // The card is as large as its panel, and initNodePosition measures the rows from that size.
    setContentSize(panel_->getContentSize());
    addChild(panel_, kPanelZ);

    // When the first entry is not a monster, or the line-up is empty, neither portrait nor texts
    // are made here.
    if (getCurrentMonster()) {
        portrait_ = GachaThumImageLayer::create();
        addChild(portrait_, kPortraitZ);
        const Size size = GachaThumImageLayer::kSize;
        if (transition_) {
            // The transition is scaled by the ratio of the diagonals, so a portrait with half the
            // design diagonal gets a scale of 0.5.
            transition_->setScale(static_cast<float>(std::hypot(size.width, size.height) / kTransitionDiagonal));
        }
        name_ = LabelFactory::create("", 27, {300, 30}, TextAlign::Left);
        addChild(name_, kNameZ);
        for (const char* key :
             {"WORD_MAX_HP", "WORD_MAX_ATTACK", "WORD_MAX_RECOVERY", "WORD_SKILL", "WORD_PARTY_SKILL"}) {
            LabelBMFont* caption = LabelBMFont::create(CCLocalizedString(key), kCaptionFont);
            // An empty label stands in for one that could not be made. The captions are reached by
            // index, so a gap would shift those after it.
            if (!caption) caption = LabelBMFont::create();
            caption->setAnchorPoint(anchor::TopLeft);
            addChild(caption, kTextZ);
            captions_.push_back(caption);
        }
        for (LabelBMFont** value : {&hp_, &attack_, &recovery_}) {
            *value = LabelBMFont::create(groupedValue(0), kValueFont);
            if (!*value) *value = LabelBMFont::create();
            (*value)->setAnchorPoint(anchor::TopRight);
            addChild(*value, kTextZ);
        }
        for (LabelTTF** text : {&skill_, &partySkill_}) {
            *text = LabelFactory::create("", 25, {280, 0}, TextAlign::Left);
            (*text)->setAnchorPoint(anchor::TopLeft);
            addChild(*text, kTextZ);
        }
        name_->setAnchorPoint(anchor::TopLeft);
    }
    // The contents are filled in and placed before the last call starts the first wait.
    resetThumImage();
    resetMonsterStatus();
    initNodePosition();
    swapAnimationEndEvent();
    return true;
}

void ProfileAnimationNode::setViewInfoDataList(const RefVector<ViewInfoData>& lineUp) {
    // The line-up is replaced and the first entry becomes current, or none when it is empty. The
    // labels and the portrait are not refreshed here.
    lineUp_ = lineUp;
    current_ = lineUp_.empty() ? nullptr : lineUp_.front().get();
}

ViewInfoMonsterData* ProfileAnimationNode::getCurrentMonster() const {
    // The answer is null for an entry of another kind as well as for no entry, so callers check
    // one result for both.
    return dynamic_cast<ViewInfoMonsterData*>(current_.get());
}

void ProfileAnimationNode::initNodePosition() {
    if (transition_) transition_->setPosition(kTransitionCentre);
    const Size size = getContentSize();
    panel_->setPosition(size.center());
    if (!getCurrentMonster()) return;
    portrait_->setAnchorPoint(anchor::Center);
    portrait_->setPosition(GachaThumImageLayer::kSize.center());
    // The label hangs from its top left corner, so half a row is added to centre the name 35 below
    // the card's top: its upper edge lies 22 below and its lower edge 48.
    name_->setPosition({kNameX, size.height - kNameBelowTop + kNameHeight / 2});

    float y = size.height - kRowsBelowTop;
    // Places a node at the running height and then moves that height down past the row and its
    // gap. With the top at H, the first three captions stand at H - 70, H - 103 and H - 136, the
    // skill's caption at H - 169 and its text at H - 196, the party skill's at H - 231 and H -
    // 258.
    const auto row = [&](Node* node, float x, float height, float gapBelow) {
        node->setPosition({x, y});
        y -= height + gapBelow;
    };
    const float valuesX = size.width - kValuesFromRight;
    LabelBMFont* values[] = {hp_, attack_, recovery_};
    for (int i = 0; i < 3; ++i) {
        // The value is placed before row() is called, which lowers y; afterwards it would stand
        // one row below its caption.
        values[i]->setPosition({valuesX, y});
        row(captions_[i], kRowsX, kCaptionHeight, kRowGap);
    }
    row(captions_[3], kRowsX, kCaptionHeight, kCaptionGap);
    row(skill_, kRowsX + kIndent, kNameHeight, kRowGap);
    row(captions_[4], kRowsX, kCaptionHeight, kCaptionGap);
    row(partySkill_, kRowsX + kIndent, kNameHeight, kRowGap);
}

// The order is that of the fades, the name first and the party skill last. Captions are left out,
// as they stay the same for every monster.
std::vector<Node*> ProfileAnimationNode::changingTexts() const {
    if (!getCurrentMonster()) return {};
    return {name_, hp_, attack_, recovery_, skill_, partySkill_};
}

// ---- The cycle

void ProfileAnimationNode::swapAnimationEndEvent() {
    const ViewInfoMonsterData* monster = getCurrentMonster();
    const float wait = monster ? static_cast<float>(monster->interval) : 1.0f;
    stopActionByTag(kCycleTag);
    runAction(sequence(delay(wait), call(bind(this, &ProfileAnimationNode::swapAnimationStart)))->setTag(kCycleTag));
}

void ProfileAnimationNode::swapAnimationStart() {
    // The fades take each text's present position as its resting place. Setting the layout afresh
    // here keeps a slide that was cut short from shifting the text a little further at every turn.
    initNodePosition();
    if (transition_) {
        transition_->getCCBAnimationManager()->runAnimationsForSequenceNamed("START");
    } else {
        // Without its layout the card still turns, at once.
        swapViewTaimingEvent();
        swapAnimationEndEvent();
    }
    const std::vector<Node*> texts = changingTexts();
    for (size_t i = 0; i < texts.size(); ++i) fadeOutText(texts[i], kTextDelays[i]);
    // The next portrait is decoded on the loading thread while the transition runs up to its middle.
    const auto* next = dynamic_cast<const ViewInfoMonsterData*>(nextEntry());
    if (next && Renderer::shared().hasDrawn()) {
        if (Texture* picture = textureCache().addImage(ImageStore::getGirlImage(next->grimoireId))) picture->prefetch();
    }
}

// The entry after the current one, with the first following the last. A line-up of one gives the
// same entry again, an entry that is no longer in the line-up gives the first, and an empty
// line-up gives null.
ViewInfoData* ProfileAnimationNode::nextEntry() const {
    if (lineUp_.empty()) return nullptr;
    const auto at = std::ranges::find(lineUp_, current_);
    return (at == lineUp_.end() || at + 1 == lineUp_.end()) ? lineUp_.front() : *(at + 1);
}

void ProfileAnimationNode::swapViewTaimingEvent() {
    if (lineUp_.empty()) return;
    // The entry changes first, since the resets and changingTexts all read it.
    current_ = nextEntry();
    resetThumImage();
    resetMonsterStatus();
    // This follows resetThumImage, whose setRarity has put the stars and letters back to their
    // full scale and first visibility.
    if (portrait_) portrait_->startRarityAnimation();
    const std::vector<Node*> texts = changingTexts();
    for (size_t i = 0; i < texts.size(); ++i) fadeInText(texts[i], kTextDelays[i]);
}

// The text slides 10 to the right while it fades, then is put back unseen: from x 225 to 235 and
// back to 225. The return matters because fadeInText reads the position as the place to end at.
// The last text starts at 0.2 s and is done at 0.4 s.
void ProfileAnimationNode::fadeOutText(Node* node, float after) {
    const Point place = node->getPosition();
    node->stopAllActions();
    node->setOpacity(255);
    node->runAction(
        sequence(delay(after), spawn(moveBy(kFadeSeconds, {kSlide, 0}), fadeOut(kFadeSeconds)), engine::place(place)));
}

// The text starts unseen 10 to the right of its place and slides back into it, so a name resting
// at 225 runs from 235 to 225.
void ProfileAnimationNode::fadeInText(Node* node, float after) {
    const Point place = node->getPosition();
    node->stopAllActions();
    node->setPosition(place + Point(kSlide, 0));
    node->setOpacity(0);
    node->runAction(sequence(delay(after), spawn(moveTo(kFadeSeconds, place), fadeIn(kFadeSeconds))));
}

void ProfileAnimationNode::resetThumImage() {
    const ViewInfoMonsterData* monster = getCurrentMonster();
    if (!monster || !portrait_) return;
    // If the picture cannot be loaded the previous portrait stays, while the rarity and the frame
    // still change.
    if (Sprite* picture = Sprite::create(ImageStore::getGirlImage(monster->grimoireId))) {
        // The scale has to be set before the sprite is handed over, because setMainSprite works
        // out its window from it.
        picture->setScale(kPortraitScale);
        portrait_->setMainSprite(picture);
    }
    portrait_->setRarity(monster->rarity);
    portrait_->setThumFrameColor(frameOf(monster->color));
}

void ProfileAnimationNode::resetMonsterStatus() {
    const ViewInfoMonsterData* monster = getCurrentMonster();
    if (!monster) return;
    name_->setString(monster->name);
    hp_->setString(groupedValue(monster->maxHp));
    attack_->setString(groupedValue(monster->maxAttack));
    recovery_->setString(groupedValue(monster->maxRecovery));
    skill_->setString(monster->skillName);
    partySkill_->setString(monster->partySkillName);
}

// ---- Numbers

int ProfileAnimationNode::CommaNumberFormat(char* destination, const char* source) {
    if (!destination || !source) return -1;
    const std::string_view text(source);
    const size_t first = text.find_first_of("0123456789");
    size_t last = first;
    while (last < text.size() && std::isdigit(static_cast<unsigned char>(text[last]))) ++last;
    const size_t blanks = text.find_first_not_of(' ');
    // Three digits need no comma, four need one and seven need two. Without a digit the count is 0
    // and the text is copied as it is.
    const size_t commas = first == std::string_view::npos ? 0 : (last - first - 1) / 3;
    // Without enough leading blanks to give up, the number stays ungrouped, as the result would
    // outgrow the source.
    if (commas == 0 || commas > std::min(blanks, first)) {
        std::memcpy(destination, source, text.size() + 1);
        return 0;
    }
    // Keeps what stands before the digits, less the blanks given up, so a minus sign stays in
    // front of the number.
    std::string grouped(text.substr(commas, first - commas));
    for (size_t i = first; i < last; ++i) {
        grouped += text[i];
        // A comma follows a digit when the count of digits still to come is a multiple of three
        // other than zero. In 1234567 that is after the 1, with six left, and after the 4, with
        // three left, which gives 1,234,567.
        const size_t right = last - i - 1;
        if (right > 0 && right % 3 == 0) grouped += ',';
    }
    grouped += text.substr(last);
    std::memcpy(destination, grouped.c_str(), grouped.size() + 1);
    return 0;
}

// Printing to a width of ten supplies the blanks that the commas use up: 1234567 has three, gives
// up two and becomes " 1,234,567". The largest number that is grouped is 99999999, as
// "99,999,999"; 123456789 has one blank for two commas and stays without them.
std::string ProfileAnimationNode::groupedValue(long value) {
    const std::string printed = format("%10ld", value);
    std::string grouped(printed.size(), '\0');
    CommaNumberFormat(grouped.data(), printed.c_str());
    grouped.resize(std::strlen(grouped.c_str()));
    return grouped;
}
