/*
 * Maps string keys to objects and picks the holder from the element type at compile time, so
 * dropping an entry deletes a plain object but only releases a counted one.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/Object.h"

/// Objects of one kind by key. It owns plain objects and retains reference-counted ones.
template <class T>
class Resource {
    static constexpr bool kCounted = std::is_base_of_v<engine::Object, T>;

public:
    using Holder = std::conditional_t<kCounted, engine::Ref<T>, std::unique_ptr<T>>;

    T* find(const std::string& key) const {
        const auto found = elements_.find(key);
        return found == elements_.end() ? nullptr : found->second.get();
    }

    // A key already present lets go of its old element here, so pointers that `find` gave out for
    // it may dangle.
    T* insert(const std::string& key, Holder element) { return (elements_[key] = std::move(element)).get(); }

    void deleteAll() {
        static_assert(!kCounted);
        elements_.clear();
    }

    void releaseAll() {
        static_assert(kCounted);
        elements_.clear();
    }

private:
    std::map<std::string, Holder> elements_;
};
