/*
 * Lists folders, layouts and timelines as successive scrolling menus and plays the timeline that
 * is tapped. Each tap hides the current list, builds the next from the tapped text and moves
 * level_ on, which is what onBackTapped() goes by to undo it. The lists are held by reference, so
 * a hidden one can be shown again without being rebuilt. Before a layout is read, its unknown
 * classes are given substitute loaders in the shared library.
 */
#include "game/devtools/layouts/AnimationPlayerScene.h"

#include <algorithm>
#include <filesystem>

#include "game/app/Notifications.h"
#include "game/data/files/OVFileUtils.h"
#include "game/devtools/hub/TitleScene.h"
#include "game/ui/layout/CCBManager.h"

using namespace engine;

namespace {

constexpr char kFont[] = "Thonburi";
constexpr float kEntrySize = 28;
constexpr float kBackSize = 52;
constexpr float kRowHeight = 40;
constexpr float kListBottom = 160;
constexpr int kBackZ = 1000;
constexpr int kListZ = 10;

/// Where a search path lies on the disk.
std::string onDisk(const std::string& searchPath) {
    // A path with a leading slash is already absolute; others are relative to the package.
    return searchPath.starts_with('/') ? searchPath
                                       : OVFileUtils::pathCombine(fileUtils().getPackagePath(), searchPath);
}

// Trailing slashes go first, so "view/battle/" gives "battle". A text without a slash, such as a
// timeline's name, comes back whole, because npos + 1 wraps to 0.
std::string lastPart(std::string path) {
    while (path.ends_with('/')) path.pop_back();
    return path.substr(path.find_last_of('/') + 1);
}

/// Gives every class of the tree that no loader knows the loader of the engine class that its keys suggest, so that
/// the layout loads without the game's own classes: a root becomes a plain `CCBILayer`.
void standInForUnknownClasses(const Dictionary& node, bool isRoot) {
    LoaderLibrary& loaders = LoaderLibrary::shared();
    // Nodes without a class name and classes that already have a loader are left as they are. A
    // substitute stays registered, so later layouts naming the same class find it.
    if (const std::string name = node["class"].asString(); !name.empty() && !loaders.find(name)) {
        if (isRoot) {
            CCBManager::getInstance()->addLoader(name, CCBILayerLoader<CCBILayer>::loader());
        } else {
            // A node with both keys counts as a sprite, since "image" is tested first.
            const char* base = node.has("image") ? "Sprite" : node.has("text") ? "LabelTTF" : "Node";
            if (NodeLoader* loader = loaders.find(base)) loaders.add(name, loader);
        }
    }
    // Goes through the whole tree; nothing below the top is treated as a root.
    for (const Value& child : node["children"].asArray()) standInForUnknownClasses(child.asDictionary(), false);
}

void standInForUnknownClasses(const std::string& path) {
    // A file that cannot be read or parsed registers nothing.
    if (const std::optional<Value> layout = parseJson(fileUtils().read(path).value_or("")))
        standInForUnknownClasses(layout->asDictionary()["root"].asDictionary(), true);
}

}  // namespace

Scene* AnimationPlayerScene::scene() {
    return Scene::createWith(create());
}

std::vector<std::string> AnimationPlayerScene::findFolders() {
    std::vector<std::string> folders;
    for (const std::string& searchPath : fileUtils().getSearchPaths()) {
        const std::filesystem::path view = OVFileUtils::pathCombine(onDisk(searchPath), "view/");
        std::error_code error;
        // Search paths without a "view/" folder are passed over. The error code keeps this test
        // from throwing.
        if (!std::filesystem::is_directory(view, error)) continue;
        folders.push_back(view.string());
        for (const auto& entry : std::filesystem::directory_iterator(view, error)) {
            // Only direct subfolders are taken. "__MACOSX" is the metadata folder that macOS adds
            // to zip archives.
            if (entry.is_directory() && entry.path().filename() != "__MACOSX")
                folders.push_back(entry.path().string() + "/");
        }
    }
    // The first "view/" keeps its place at the top and only the rest is sorted. With no folders
    // the start must not be moved, as there is no first element to step over.
    std::sort(folders.begin() + (folders.empty() ? 0 : 1), folders.end());
    return folders;
}

std::vector<std::string> AnimationPlayerScene::findLayouts(const std::string& folder) {
    std::vector<std::string> layouts;
    for (const std::string& name : OVFileUtils::getFiles(folder)) {
        if (OVFileUtils::getExtension(name) == "ccbi") layouts.push_back(OVFileUtils::pathCombine(folder, name));
    }
    std::ranges::sort(layouts);
    return layouts;
}

bool AnimationPlayerScene::init() {
    if (!Layer::init()) return false;
    folderList_ = createFolderLayer();
    show(folderList_);
    back_ =
        Menu::create(MenuItemLabel::create("back", kFont, kBackSize, bind(this, &AnimationPlayerScene::onBackTapped)));
    addChild(back_, kBackZ);
    // Needs back_ to exist, since it places that button as well as the list.
    followWindow();
    notifications().addObserver(notice::kOrientationChanged, bind(this, &AnimationPlayerScene::followWindow));
    showMessageBox(
        "カスタムクラスを使っている一部のアニメーションは再生できません。また、CCBILayerがメモリリークしているので、"
        "なんどもやってると落ちます。マジで。",
        "チャーハン");
    return true;
}

Node* AnimationPlayerScene::createList(const std::vector<std::string>& entries,
                                       void (AnimationPlayerScene::*tapped)(std::string)) {
    Menu* menu = Menu::create();
    for (const std::string& entry : entries) {
        // The lambda takes its own copy of the entry: the callers pass temporary lists, which are
        // gone by the time a button is tapped.
        menu->addChild(MenuItemLabel::create(lastPart(entry), kFont, kEntrySize,
                                             bind(this, [this, tapped, entry] { (this->*tapped)(entry); })));
    }
    menu->setPosition({});
    Node* content = Node::create();
    content->addChild(menu);
    // The size is left empty here because placeList() sets it, now and after every turn of the
    // window.
    ScrollView* list = ScrollView::create({}, content);
    list->setDirection(ScrollDirection::Vertical);
    placeList(list);
    return list;
}

void AnimationPlayerScene::placeList(ScrollView* list) {
    const Size window = winSize();
    Node* content = list->getContainer();
    // Relies on the structure made by createList(): the menu is the content's first child, and the
    // buttons are the menu's children.
    Node* menu = content->getChildren().front();
    // The content is at least as tall as the view, so a short list still starts at the top. In a
    // window 800 high the view is 640: 10 entries need 400 and get 640, while 30 entries get 1200.
    const float height =
        std::max(window.height - kListBottom, kRowHeight * static_cast<float>(menu->getChildren().size()));
    // Starting at half a row puts each button in the middle of its row: with a height of 1200 the
    // first lies at 1180, the second at 1140.
    float row = 0.5f;
    for (const Ref<Node>& button : menu->getChildren()) {
        button->setPosition({window.width / 2, height - kRowHeight * row});
        ++row;
    }
    content->setContentSize({window.width, height});
    list->setViewSize({window.width, window.height - kListBottom});
    list->setPosition({0, kListBottom});
    // Brings the first entries into view. As this runs on each new layout, a turned window also
    // scrolls the list back to its start.
    list->setContentOffset(list->minContainerOffset());
}

void AnimationPlayerScene::followWindow() {
    back_->setPosition(winCenter() + Point(winSize().width / 2 - 100, -winSize().height / 2 + 100));
    // Hidden lists are fitted too, so they are right when Back shows them again. The cast holds
    // because all three come from createList().
    for (const Ref<Node>& list : {folderList_, fileList_, timelineList_}) {
        if (list) placeList(static_cast<ScrollView*>(list.get()));
    }
}

Node* AnimationPlayerScene::createFolderLayer() {
    return createList(findFolders(), &AnimationPlayerScene::onFolderTapped);
}

Node* AnimationPlayerScene::createSummaryLayer(const std::string& folder) {
    return createList(findLayouts(folder), &AnimationPlayerScene::onCcbiSummaryTapped);
}

Node* AnimationPlayerScene::createSeqSummaryLayer(const std::vector<std::string>& timelines) {
    return createList(timelines, &AnimationPlayerScene::onseqSummaryTapped);
}

void AnimationPlayerScene::show(Ref<Node>& list) {
    // A list that already has a parent is not added twice.
    if (list && !list->getParent()) addChild(list.get(), kListZ);
}

void AnimationPlayerScene::onFolderTapped(std::string folder) {
    folderList_->removeFromParent();
    fileList_ = createSummaryLayer(folder);
    show(fileList_);
    level_ = Files;
}

void AnimationPlayerScene::onCcbiSummaryTapped(std::string path) {
    // Has to precede readFile(), which looks up the loaders by class name.
    standInForUnknownClasses(path);
    layout_ = CCBManager::getInstance()->readFile(path);
    // A layout that fails to load leaves the file list on screen and the level unchanged.
    if (!layout_) return;
    std::vector<std::string> timelines;
    // Without an animator the timeline list is simply empty, and Back still works from it.
    if (const LayoutAnimator* animator = layout_->getCCBAnimationManager()) {
        for (const Timeline& timeline : animator->getTimelines()) timelines.push_back(timeline.name);
    }
    fileList_->removeFromParent();
    timelineList_ = createSeqSummaryLayer(timelines);
    show(timelineList_);
    level_ = Timelines;
}

void AnimationPlayerScene::onseqSummaryTapped(std::string timeline) {
    // The layout joins the scene with the first timeline only; later taps just switch timelines on
    // it. Its default order puts it beneath the list, which stays in front. The animator below
    // cannot be null, as the tapped entry came from it.
    if (level_ == Timelines) addChild(layout_.get());
    layout_->getCCBAnimationManager()->runAnimationsForSequenceNamed(timeline);
    level_ = Playing;
}

void AnimationPlayerScene::onBackTapped() {
    switch (level_) {
        // One tap takes away both the playing layout and its timeline list, so Back from a running
        // timeline lands on the files.
        case Playing: layout_->removeFromParent(); [[fallthrough]];
        case Timelines:
            timelineList_->removeFromParent();
            show(fileList_);
            level_ = Files;
            break;
        case Files:
            fileList_->removeFromParent();
            show(folderList_);
            level_ = Folders;
            break;
        default: director().replaceScene(TitleScene::scene());
    }
}
