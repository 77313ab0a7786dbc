#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"

class CCBILayer;

/// Browses the layout files below the "view/" folders of the search paths and plays any of their timelines: folders,
/// then a folder's files, then a file's timelines, then the running timeline. Back climbs one level, and from the
/// folders returns to the developer hub.
class AnimationPlayerScene : public engine::Layer {
public:
    enum Level { Folders = 1, Files = 2, Timelines = 3, Playing = 4 };

    static engine::Scene* scene();
    static AnimationPlayerScene* create() { return engine::make<AnimationPlayerScene>(); }
    bool init() override;

    int getLevel() const { return level_; }
    CCBILayer* getLayout() const { return layout_.get(); }

    /// The folders below "view/" of every search path, and each "view/" itself.
    static std::vector<std::string> findFolders();
    static std::vector<std::string> findLayouts(const std::string& folder);

    void onBackTapped();

private:
    /// A scrolling column of buttons, each named by the end of its text and carrying the whole.
    engine::Node* createList(const std::vector<std::string>& entries,
                             void (AnimationPlayerScene::*tapped)(std::string));
    engine::Node* createFolderLayer();
    engine::Node* createSummaryLayer(const std::string& folder);
    engine::Node* createSeqSummaryLayer(const std::vector<std::string>& timelines);
    void show(engine::Ref<engine::Node>& list);
    /// Fits a list to the window above the back button, its entries one to a row from the top.
    void placeList(engine::ScrollView* list);
    /// A turned window keeps the lists and the back button within it.
    void followWindow();
    void onFolderTapped(std::string folder);
    void onCcbiSummaryTapped(std::string path);
    void onseqSummaryTapped(std::string timeline);

    engine::Menu* back_ = nullptr;
    engine::Ref<engine::Node> folderList_;
    engine::Ref<engine::Node> fileList_;
    engine::Ref<engine::Node> timelineList_;
    engine::Ref<CCBILayer> layout_;
    int level_ = Folders;
};
