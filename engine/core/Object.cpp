/*
 * Implements reference counting, autorelease pools and weak links. Each thread keeps its pools in
 * a single vector, where a pool is just a start index. Weak links share a small Life record with
 * their object; it outlives the object and holds null from the moment destruction begins.
 */
#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {
namespace {

/// The count of an object that is being destroyed. Its destructor may retain and release it without harm.
constexpr int kDying = 1 << 30;

/// All pools of one thread, the innermost last.
struct PoolStack {
    ~PoolStack() { releaseFrom(0); }

    void releaseFrom(size_t start) {
        // Destructors may autorelease more.
        while (objects.size() > start) {
            // The object leaves the list before its release, since its destructor may append to
            // the same list.
            const Object* object = objects.back();
            objects.pop_back();
            object->release();
        }
    }

    std::vector<const Object*> objects;
    size_t innermostStart = 0;
};

PoolStack& pools() {
    thread_local PoolStack stack;
    return stack;
}

}  // namespace

/// Shared by an object and the weak links to it; the last of them deletes it.
struct Object::Life {
    explicit Life(const Object* living) : object(const_cast<Object*>(living)) {}
    void drop() {
        if (--holders == 0) delete this;
    }

    std::atomic<Object*> object;
    // Starts at 1 for the object's own share; each link adds one.
    std::atomic<int> holders{1};
};

Object::~Object() {
    if (Life* life = life_) {
        // Needed for objects destroyed without release, such as those on the stack.
        life->object = nullptr;
        life->drop();
    }
}

void Object::release() const {
    if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // With the count at zero, a retain and release inside the destructor would reach zero again
    // and delete twice.
    references_ = kDying;
    // Done before the delete, so links read null while derived destructors run and not only once
    // ~Object is reached.
    if (Life* life = life_) life->object = nullptr;
    delete this;
}

void Object::autorelease() const {
    pools().objects.push_back(this);
}

// With 3 objects waiting, the new pool starts at index 3 and drains only what comes later. Pools
// must therefore end in the reverse order of their creation, on the same thread.
AutoreleasePool::AutoreleasePool() : outerStart_(std::exchange(pools().innermostStart, pools().objects.size())) {}

AutoreleasePool::~AutoreleasePool() {
    drain();
    pools().innermostStart = outerStart_;
}

void AutoreleasePool::drain() {
    pools().releaseFrom(pools().innermostStart);
}

WeakLink::WeakLink(const Object* object) {
    if (!object) return;
    life_ = object->life_;
    if (!life_) {
        // A link made during destruction gets an empty record, so it counts as expired at once.
        auto fresh = std::make_unique<Object::Life>(object->references_ >= kDying ? nullptr : object);
        // If another thread installs its record first, the exchange fails and loads that one into
        // life_, and the fresh one is freed.
        if (object->life_.compare_exchange_strong(life_, fresh.get())) life_ = fresh.release();
    }
    ++life_->holders;
}

WeakLink::WeakLink(const WeakLink& other) : life_(other.life_) {
    if (life_) ++life_->holders;
}

WeakLink& WeakLink::operator=(WeakLink other) noexcept {
    std::swap(life_, other.life_);
    return *this;
}

WeakLink::~WeakLink() {
    if (life_) life_->drop();
}

Object* WeakLink::get() const {
    return life_ ? life_->object.load() : nullptr;
}

std::string demangledName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free; when it fails, the raw name is
    // returned.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string className(const Object* object) {
    return object ? demangledName(typeid(*object)) : "";
}

}  // namespace engine
