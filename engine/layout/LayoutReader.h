#pragma once

#include <string>
#include <string_view>

#include "engine/layout/NodeLoader.h"

namespace engine {

/// Builds node trees from layout files (docs/layout-format.md). The root of each carries its `LayoutAnimator`, and is
/// given the file's members and asked for its handlers when it is a `LayoutOwner`.
class LayoutReader {
public:
    /// The library must outlive the reader, but not the trees.
    explicit LayoutReader(const LoaderLibrary& library = LoaderLibrary::shared()) : library_(library) {}

    /// The path with ".ccbi", which callers may leave off.
    static std::string fileName(const std::string& path);

    /// The autoreleased root, laid out in the window. A missing or broken file is logged and gives null.
    Node* readFile(const std::string& path) const;
    /// The same from a file's bytes; `name` is for the log.
    Node* read(std::string_view bytes, const std::string& name, Size parentSize) const;

private:
    const LoaderLibrary& library_;
};

}  // namespace engine
