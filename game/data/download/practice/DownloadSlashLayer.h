#pragma once

#include <array>
#include <list>

#include "engine/Engine.h"
#include "game/ui/screens/CCAndroidLayer.h"

class SlashParticle;

/// The cutting game that passes the time of a download. Blocks fall, and each must be cut lengthwise in one stroke.
/// Every good cut raises the pace and the points, and a failed block takes both back. Nothing is kept.
class DownloadSlashLayer : public CCAndroidLayer {
public:
    /// One falling block. Its box is larger than its picture, to be kind to the finger.
    struct Block {
        enum class CutState { Untouched, EnteredAtTop, EnteredAtBottom, Finished };

        static constexpr engine::Size drawnSize{100, 200};
        static constexpr engine::Size hitSize = drawnSize + engine::Size(70, 10);

        engine::Point position;
        /// Degrees clockwise.
        float rotation = 0;
        engine::Ref<engine::Sprite> sprite = {};
        CutState cutState = CutState::Untouched;

        void SetRotation(float degrees);
        /// The box on the screen: top left, top right, bottom right, bottom left.
        std::array<engine::Point, 4> corners() const;
        void DrawBoundary(engine::DrawNode* drawNode) const;
    };

    static DownloadSlashLayer* create() { return engine::make<DownloadSlashLayer>(); }
    static engine::Scene* scene();
    bool init() override;

    void setPortraitLayout() override;
    void setLandscapeLayout() override;
    void update(float seconds) override;

    void addBlock(engine::Point position, float angle, engine::Color3 color);
    void deleteAllBlocks();
    /// In the order of their creation.
    const std::list<Block>& getBlocks() const { return blocks_; }

    /// Whether the point lies in the block's box.
    static bool checkIntersect(const Block& block, engine::Point point);
    /// Whether two segments meet; touching counts.
    static bool checkIntersect(engine::Point a1, engine::Point a2, engine::Point b1, engine::Point b2);
    static engine::Rect getRect(const engine::Node* node) { return node->getBoundingBox(); }

private:
    enum class Face { Normal, Pleased, Dismayed };
    enum class Outcome { Nothing, Failed, CutDownwards, CutUpwards };
    struct Placement;

    /// What good cuts raise and a failure takes back.
    struct Pace {
        /// How far the newest block falls before the next appears.
        int spawnDistance = 1000;
        /// Points a second.
        int fallSpeed = 250;
        /// What the next good cut scores.
        int points = 10;
    };

    void addHeroine();
    void addTrail();
    void addScoreLabel();
    engine::Node* addBladeEffect(const std::string& file, int depth);
    void layOut(const Placement& placement);

    void followFinger();
    void countDownDisplays();
    void spawnBlock();
    void dropBlocks(float seconds);
    void cutBlocks();
    Outcome followBlade(Block& block, engine::Point from, engine::Point to) const;
    void playCutEffect(engine::Point position, float angle);

    void slashSucceeded();
    void slashFaild();
    void addScore();
    void setNextMsg();
    void showFace(Face face);

    engine::Node* background_ = nullptr;
    engine::Node* heroineNode_ = nullptr;
    std::array<engine::Node*, 3> faces_{};
    engine::Node* balloon_ = nullptr;
    engine::LabelBMFont* balloonLabel_ = nullptr;
    engine::LabelBMFont* scoreLabel_ = nullptr;
    SlashParticle* trail_ = nullptr;
    engine::Node* cutEffect_ = nullptr;

    std::list<Block> blocks_;
    Pace pace_;
    int score_ = 0;
    /// Where the piece of the stroke begins that is tested in this frame.
    engine::Point strokeStart_;
    bool wasTouching_ = false;
    /// Frames left.
    int trailTimer_ = 0, faceTimer_ = 0, bonusTimer_ = 0, messageTimer_ = 0;
};
