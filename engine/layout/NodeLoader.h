#pragma once

#include <map>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// Makes the nodes of one class name of the layout files.
class NodeLoader : public Object {
public:
    virtual Node* createNode() const = 0;
    /// One entry of the node's "properties", after all of its other keys and before its children.
    virtual void setTextProperty(Node& node, const std::string& name, const std::string& value) const = 0;
};

/// The loader of a class with a public default constructor. Text properties that it is not told of are ignored.
///
///     LoaderOf<AttachNode>::loader()->withText("AttachTarget", &AttachNode::SetTargetName)
template <class T>
class LoaderOf : public NodeLoader {
public:
    using TextSetter = void (T::*)(const std::string&);

    static LoaderOf* loader() { return make<LoaderOf>(); }
    LoaderOf* withText(const std::string& name, TextSetter setter) {
        setters_[name] = setter;
        return this;
    }

    Node* createNode() const override { return make<T>(); }
    void setTextProperty(Node& node, const std::string& name, const std::string& value) const override {
        if (const auto found = setters_.find(name); found != setters_.end()) {
            (static_cast<T&>(node).*found->second)(value);
        }
    }

private:
    std::map<std::string, TextSetter> setters_;
};

/// Loaders by class name. A new library knows the engine's own classes.
class LoaderLibrary {
public:
    static LoaderLibrary& shared();
    LoaderLibrary();

    /// Replaces an earlier loader of that name.
    void add(const std::string& className, NodeLoader* loader);
    void remove(const std::string& className);
    NodeLoader* find(const std::string& className) const;

private:
    std::map<std::string, Ref<NodeLoader>> loaders_;
};

}  // namespace engine
