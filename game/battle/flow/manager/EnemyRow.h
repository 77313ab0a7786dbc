#pragma once

#include <vector>

#include "engine/core/Geometry.h"

/// Where one enemy of a wave stands.
struct EnemyPlace {
    engine::Point position;
    float scale = 1;
    /// Before the scale.
    int hpBarWidth = 0;
};

/// The share of the row that an enemy of the size class takes; from class 5 on it is the whole row.
float calcEnemyScaleWeight(int size);

/// Spreads enemies of these size classes over one row of the window.
std::vector<EnemyPlace> layOutEnemyRow(const std::vector<int>& sizes, engine::Size window);
