#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Engine.h"

class BattleGroundBase;
class BattleModel;

/// The owner of the running battle's two grounds, of which one at a time moves and is drawn.
class BattleGroundManager {
public:
    enum AreaType { Dungeon = 1, Forest, Highland, Castle };
    enum ElementType { Red = 1, Blue, Green, Yellow, Purple, White };
    static constexpr int kNormalGround = 0;
    static constexpr int kBossGround = 1;

    static BattleGroundManager* GetInstance();

    /// The area and the element of a field id, which is ten times the area plus the element. Each is kept within
    /// its range.
    static std::pair<int, int> AreaAndElementOf(int fieldId);
    /// Creates the grounds of the model's field id.
    void SetBattleModel(const BattleModel* model);
    /// Adds an area's normal and boss ground and makes the first current. An unknown area is reported and adds none.
    void CreateGrounds(int area, int element);
    /// An index without a ground leaves none current.
    void ChangeGroundTo(int index);
    /// Must come before the graphic manager drops the grounds' meshes.
    void release();

    /// One sub-step.
    void Update();
    /// The ground stands still while the player cuts.
    bool CheckUpdate() const;
    void Draw();
    /// A new picture of the current ground, as large as the window.
    engine::RenderTexture* GetGroundRenderTexture();

    /// -1 when there is none.
    int GetCurrentIndex() const { return current_; }
    BattleGroundBase* GetCurrent() const;

private:
    static constexpr int kNoGround = -1;

    BattleGroundManager();
    ~BattleGroundManager();

    template <class Normal, class Boss>
    void addGrounds();

    std::vector<std::unique_ptr<BattleGroundBase>> grounds_;
    int current_ = kNoGround;
};
