#pragma once

#include <string>

#include "engine/Engine.h"

class CCBISwapAnimationFrameIn;

/// One entry of a line-up. The base has no fields.
class ViewInfoData : public engine::Object {
public:
    static ViewInfoData* create() { return engine::make<ViewInfoData>(); }
};

/// A grimoire of a line-up, from an entry of "view_list".
class ViewInfoMonsterData : public ViewInfoData {
public:
    static ViewInfoMonsterData* create() { return engine::make<ViewInfoMonsterData>(); }
    /// Null when one of the ten keys is missing.
    static ViewInfoMonsterData* createWithDictionary(const engine::Dictionary& entry);

    /// A `ColorAttribute`.
    int color = 0;
    int grimoireId = 0;
    std::string name;
    int maxHp = 0, maxAttack = 0, maxRecovery = 0;
    int rarity = 1;
    std::string skillName, partySkillName;
    /// Seconds between one transition and the next.
    double interval = 0;
};

/// The frame colours of a portrait.
enum class GachaCellColorType { None = 0, Aqua = 1, Fire = 2, Green = 3, Light = 4, Dark = 5 };

/// A line-up's portrait, 210 by 280: the grimoire clipped to the card, its colour frame, and a badge of its rarity
/// that turns from stars to letters with a sparkle.
class GachaThumImageLayer : public engine::Sprite {
public:
    static constexpr engine::Size kSize{210, 280};
    static constexpr int kStarTag = 100, kLettersTag = 101, kFirstSparkleTag = 110, kSecondSparkleTag = 111;

    static GachaThumImageLayer* create() { return engine::make<GachaThumImageLayer>(); }
    bool init() override;

    virtual void initPosition();
    virtual void resizeThumImageSize(engine::Size size);
    virtual void setThumFrameColor(GachaCellColorType type);
    /// 1 to 5; another rarity leaves the badge as it is.
    virtual void setRarity(int rarity);
    virtual void startRarityAnimation();
    /// A window of the picture around its centre, at the sprite's scale, clipped to the card.
    virtual void setMainSprite(engine::Sprite* sprite);
    virtual void showParticle1();
    virtual void showParticle2();

    engine::Node* getRarityGroup() const { return rarityGroup_; }

private:
    engine::Sprite* background_ = nullptr;
    engine::ClippingNode* clipper_ = nullptr;
    engine::Sprite* mask_ = nullptr;
    engine::Sprite* portrait_ = nullptr;
    engine::Sprite* frame_ = nullptr;
    engine::Node* rarityGroup_ = nullptr;
    engine::Sprite* stars_ = nullptr;
    engine::Sprite* letters_ = nullptr;
};

/// The card of a premium gacha that cycles through its line-up: a transition plays, and at its middle the card shows
/// the next grimoire, flips its rarity badge and slides its texts in one after another.
class ProfileAnimationNode : public engine::Node {
public:
    static constexpr char kTransitionFile[] = "view/SummonPage/Monster_Transition.ccbi";

    static ProfileAnimationNode* create(const engine::RefVector<ViewInfoData>& lineUp) {
        return engine::make<ProfileAnimationNode>(lineUp);
    }
    bool init(const engine::RefVector<ViewInfoData>& lineUp);

    void setViewInfoDataList(const engine::RefVector<ViewInfoData>& lineUp);
    /// Null when the line-up is empty.
    ViewInfoMonsterData* getCurrentMonster() const;

    /// Groups the digits of a number printed in a padded field, keeping its length: one leading blank gives way to each
    /// comma. A number without room for its commas is copied as it is. -1 for a null pointer, else 0.
    static int CommaNumberFormat(char* destination, const char* source);
    /// "%10ld", grouped.
    static std::string groupedValue(long value);

private:
    void swapAnimationEndEvent();
    void swapAnimationStart();
    void swapViewTaimingEvent();
    /// The entry that the card turns to next; null when the line-up is empty.
    ViewInfoData* nextEntry() const;
    void initNodePosition();
    void resetThumImage();
    void resetMonsterStatus();
    void fadeOutText(engine::Node* node, float after);
    void fadeInText(engine::Node* node, float after);
    std::vector<engine::Node*> changingTexts() const;

    engine::RefVector<ViewInfoData> lineUp_;
    engine::Ref<ViewInfoData> current_;
    engine::Sprite* panel_ = nullptr;
    CCBISwapAnimationFrameIn* transition_ = nullptr;
    GachaThumImageLayer* portrait_ = nullptr;
    engine::LabelTTF* name_ = nullptr;
    std::vector<engine::Node*> captions_;
    engine::LabelBMFont* hp_ = nullptr;
    engine::LabelBMFont* attack_ = nullptr;
    engine::LabelBMFont* recovery_ = nullptr;
    engine::LabelTTF* skill_ = nullptr;
    engine::LabelTTF* partySkill_ = nullptr;
};
