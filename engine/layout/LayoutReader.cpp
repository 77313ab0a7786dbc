/*
 * Parses a layout from JSON and builds its nodes, its timelines and their animator. A `Builder`
 * handles one file: first the timelines, because nodes name them in their tracks, then the nodes
 * from the root down, and last the callbacks, which the finished root resolves. An embedded file
 * gets a `Builder` of its own that shares the library and the node count. Errors travel up as
 * `LayoutError`, gathering the path of each embedded file, until `read` logs them and returns
 * null.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <map>

#include "engine/actions/Easing.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/LayoutAnimator.h"
#include "engine/layout/TimelineScript.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".ccbi";
/// Stops a file that embeds itself.
constexpr int kMaxNesting = 8;
/// The most nodes that one read builds, its embedded files' included: files that embed each other a few times each
/// would otherwise multiply into millions. The game's largest layouts hold a few dozen.
constexpr int kMostNodes = 10'000;
// The keys that `buildNode` handles itself; whatever else an entry holds is applied as a property.
constexpr std::string_view kTreeKeys[] = {"class", "file", "member", "properties", "animate", "children"};

struct Easing {
    std::string_view name;
    float (*curve)(float);
};
// At t = 0.5, `in` gives 0.25 and `out` gives 0.75. `step` has no curve, and `readKeys` stores the
// same null for properties that have `steps` set.
constexpr Easing kEasings[] = {
    {"linear", [](float t) { return t; }},
    {"step", nullptr},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return easing::inOut(t, 2); }},
    {"backIn", easing::backIn},
    {"backOut", easing::backOut},
    {"elasticOut", [](float t) { return easing::elasticOut(t); }},
    {"bounceOut", easing::bounceOut},
};

// A misspelt key fails the read instead of being silently ignored.
void allowOnly(const Dictionary& written, std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : written) {
        if (std::find(known.begin(), known.end(), key) == known.end()) throw LayoutError("unknown key \"" + key + "\"");
    }
}

// A key is a time, a value and perhaps an easing, which is linear when left out. Times may repeat
// but not go back: 0, 1, 1 passes, while 0, 1, 0.5 throws. The result is never empty, which the
// animator relies on when it takes a track's first or last key.
std::vector<Track::Key> readKeys(const Value& written, const AnimatedProperty& property, Size parentSize) {
    std::vector<Track::Key> keys;
    for (const Value& entry : toArray(written)) {
        const Array& key = toTuple(entry, 2, 3);
        const Easing& easing = lookUp(kEasings, key.size() == 3 ? toText(key[2]) : "linear", "easing");
        const float time = toNumber(key[0]);
        if (!keys.empty() && time < keys.back().time) throw LayoutError("keys out of order: " + toJson(written));
        keys.push_back({time, property.parse(key[1], parentSize), property.steps ? nullptr : easing.curve});
    }
    if (keys.empty()) throw LayoutError("a track has no keys");
    return keys;
}

/// Builds the tree and the animator of one file.
class Builder {
public:
    /// `nodes` counts what the whole read has built so far, across the files that it embeds.
    Builder(const LoaderLibrary& library, int nesting, int& nodes)
        : library_(library), nesting_(nesting), nodes_(nodes) {}

    Node* build(std::string_view bytes, Size parentSize) {
        const std::optional<Value> json = parseJson(bytes);
        if (!json || !json->has("root")) throw LayoutError("not a layout");
        const Dictionary& file = json->asDictionary();
        allowOnly(file, {"root", "timelines", "autoplay", "sheets"});

        // Loaded before the nodes, so that the frames are in the cache when properties are
        // applied.
        for (const Value& sheet : toArray(file["sheets"])) spriteFrameCache().addSpriteFramesWithFile(toText(sheet));
        const Array& timelines = toArray(file["timelines"]);
        readTimelines(timelines);
        Node* root = buildNode(toDictionary(file["root"]), parentSize);
        // Callbacks wait until now because the root resolves them. An id is also the timeline's
        // index in the written array.
        for (const Timeline& timeline : timelines_) readCues(timeline, timelines[timeline.id]["callbacks"]);

        // Looked up before `timelines_` is moved into the animator, since `idOf` searches it.
        const int autoplay = file.has("autoplay") ? idOf(toText(file["autoplay"])) : Timeline::kNone;
        auto* animator = autoreleased(new LayoutAnimator(root, std::move(timelines_), std::move(scripts_)));
        root->setUserObject(animator);
        if (autoplay != Timeline::kNone) animator->runAnimationsForSequenceId(autoplay);
        return root;
    }

private:
    void readTimelines(const Array& written) {
        for (const Value& entry : written) {
            allowOnly(toDictionary(entry), {"name", "duration", "next", "callbacks"});
            timelines_.push_back(
                {toText(entry["name"]), static_cast<int>(timelines_.size()), toNumber(entry["duration"])});
        }
        // A second pass, so that `next` may name a timeline written further down, or the timeline
        // itself to make it loop.
        for (Timeline& timeline : timelines_) {
            const Value& next = written[timeline.id]["next"];
            if (!next.isNull()) timeline.chainedId = idOf(toText(next));
        }
        // `readTracks` and `readCues` index the scripts by timeline id, so they must exist before
        // either runs.
        scripts_.resize(timelines_.size());
    }

    void readCues(const Timeline& timeline, const Value& written) {
        std::vector<TimelineScript::Cue>& cues = scripts_[timeline.id].cues;
        for (const Value& entry : toArray(written)) {
            const Array& cue = toTuple(entry, 2, 2);
            const float time = toNumber(cue[0]);
            // Playback ends at the duration, so a later callback would not come due. One exactly
            // at the end is allowed.
            if (time > timeline.duration) throw LayoutError("a callback comes after the end of " + timeline.name);
            cues.push_back({time, owner().onResolveTimelineCallback(toText(cue[1]))});
        }
        // `playTo` walks the cues with a single index and needs them in order of time. The stable
        // sort keeps callbacks of the same time as written.
        std::stable_sort(cues.begin(), cues.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    // When names repeat, the first timeline wins, as in `LayoutAnimator::findTimeline`.
    int idOf(const std::string& name) const {
        for (const Timeline& timeline : timelines_) {
            if (timeline.name == name) return timeline.id;
        }
        throw LayoutError("unknown timeline \"" + name + "\"");
    }

    // Builds a node with everything below it, and the order matters. Properties come before the
    // children, whose parent size is this node's content size, and the children come before the
    // member is reported, so that the owner receives a complete node.
    Node* buildNode(const Dictionary& written, Size parentSize) {
        // An entry that embeds a file is that file's root, which its own read counts.
        if (!written.has("file") && ++nodes_ > kMostNodes) {
            // The count goes up before the comparison: node 10,000 still passes and the next one
            // throws.
            throw LayoutError("more than " + std::to_string(kMostNodes) + " nodes");
        }
        const NodeLoader* loader = written.has("file") ? nullptr : &loaderOf(written.getString("class", "Node"));
        Node* node = loader ? loader->createNode() : embed(toText(written["file"]), parentSize);
        if (!node) throw LayoutError("cannot create a " + written.getString("class"));
        // The first node created is the file's root and, if it is a `LayoutOwner`, answers for all
        // names in the file.
        if (!root_) root_ = node;

        Dictionary properties = written;
        for (const std::string_view key : kTreeKeys) properties.remove(key);
        // For an embedded file these properties go to its root node, on top of what that file has
        // set itself.
        applyProperties(*node, properties, parentSize, owner());
        for (const auto& [name, value] : toDictionary(written["properties"])) {
            // These go through the class's loader, which an embedded file does not have here.
            if (!loader) throw LayoutError("an embedded file takes no properties");
            loader->setTextProperty(*node, name, toText(value));
        }
        readTracks(*node, written, parentSize);

        for (const Value& child : toArray(written["children"])) {
            node->addChild(buildNode(toDictionary(child), node->getContentSize()));
        }
        // A member name on an embedded file is given to the owner of the embedding file, not to
        // the embedded root.
        if (written.has("member")) owner().onAssignCCBMemberVariable({toText(written["member"]), node});
        return node;
    }

    const NodeLoader& loaderOf(const std::string& className) const {
        const NodeLoader* loader = library_.find(className);
        if (!loader) throw LayoutError("unknown class \"" + className + "\"");
        return *loader;
    }

    Node* embed(const std::string& path, Size parentSize) const {
        if (!root_) throw LayoutError("the root cannot be another file");
        // The outermost file has nesting 0, so eight levels can be embedded below it and a ninth
        // throws.
        if (nesting_ == kMaxNesting) throw LayoutError("embedded too deeply");
        const std::optional<std::string> bytes = fileUtils().read(LayoutReader::fileName(path));
        try {
            if (!bytes) throw LayoutError("no such file");
            return Builder(library_, nesting_ + 1, nodes_).build(*bytes, parentSize);
        } catch (const LayoutError& error) {
            // Each level puts its path in front. If `a` embeds `b`, and `b` embeds a missing `c`,
            // the log ends up with "a: b: c: no such file".
            throw LayoutError(path + ": " + error.what());
        }
    }

    /// Every timeline gets a track for each property of the node that any timeline animates.
    void readTracks(Node& node, const Dictionary& written, Size parentSize) {
        // Suppose `fade` animates only the opacity and `move` only the position. Both timelines
        // get both tracks, and in `move` the opacity has a single key with its resting value.
        // Without that key, playing `move` after `fade` would leave the opacity wherever `fade`
        // had brought it.
        std::map<std::string, std::map<int, Value>> keysByProperty;
        for (const auto& [timeline, tracks] : toDictionary(written["animate"])) {
            for (const auto& [name, keys] : toDictionary(tracks)) keysByProperty[name][idOf(timeline)] = keys;
        }
        for (const auto& [name, keysByTimeline] : keysByProperty) {
            const AnimatedProperty& property = AnimatedProperty::of(node, name);
            PropertyValue rest = property.get ? property.get(node) : PropertyValue();
            // A value written in the entry takes precedence over the one that the node reports.
            if (written.has(name)) rest = property.parse(written[name], parentSize);
            for (const Timeline& timeline : timelines_) {
                const auto keys = keysByTimeline.find(timeline.id);
                Track track{&node, &property, {{0, rest}}};
                if (keys != keysByTimeline.end()) track.keys = readKeys(keys->second, property, parentSize);
                scripts_[timeline.id].tracks.push_back(std::move(track));
            }
        }
    }

    // When the root is not a `LayoutOwner`, `nobody_` answers instead: it knows no member and
    // resolves every handler to an empty callback.
    LayoutOwner& owner() {
        auto* root = dynamic_cast<LayoutOwner*>(root_);
        return root ? *root : nobody_;
    }

    const LoaderLibrary& library_;
    int nesting_;
    int& nodes_;
    Node* root_ = nullptr;
    LayoutOwner nobody_;
    std::vector<Timeline> timelines_;
    std::vector<TimelineScript> scripts_;
};

}  // namespace

// Both "menu" and "menu.ccbi" give "menu.ccbi".
std::string LayoutReader::fileName(const std::string& path) {
    return path.ends_with(kExtension) ? path : path + std::string(kExtension);
}

Node* LayoutReader::readFile(const std::string& path) const {
    const std::optional<std::string> bytes = fileUtils().read(fileName(path));
    // A layout read by path has no parent yet, so its root is measured against the window.
    if (bytes) return read(*bytes, path, winSize());
    logMissing("layout", path);
    return nullptr;
}

Node* LayoutReader::read(std::string_view bytes, const std::string& name, Size parentSize) const {
    try {
        // Lives for this one read; the builders of embedded files count in it by reference.
        int nodes = 0;
        return Builder(library_, 0, nodes).build(bytes, parentSize);
    } catch (const LayoutError& error) {
        logMissing("layout", name + ": " + error.what());
        return nullptr;
    }
}

}  // namespace engine
