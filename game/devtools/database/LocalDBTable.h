#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/data/database/OVSQLiteManager.h"

/// A grid of labels, a header line of column names above the rows, in a view that scrolls both ways. Only the labels
/// in view are shown.
class LocalDBTable : public engine::LayerColor {
public:
    static constexpr int kScrollViewTag = 1;
    static constexpr int kContentTag = 2;

    static LocalDBTable* create(const std::vector<std::string>& columns, const std::vector<SqlValues>& rows) {
        return engine::make<LocalDBTable>(columns, rows);
    }
    bool init(const std::vector<std::string>& columns, const std::vector<SqlValues>& rows);
    void update(float delta) override;

private:
    /// The window's width by its height less the room of the paging buttons below.
    static engine::Size viewSize();
    /// A turned window keeps the view within it.
    void followWindow();
    /// Adds one line of labels at the height `y` and widens the columns to fit it.
    std::vector<engine::LabelTTF*> addLine(const std::vector<std::string>& texts, float y);

    std::vector<float> widths_;
    std::vector<std::vector<engine::LabelTTF*>> lines_;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Node* content_ = nullptr;
};
