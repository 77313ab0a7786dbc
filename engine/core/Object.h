#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

/// The base of everything that is reference counted. A new object has one reference, which `make` hands to the
/// autorelease pool: unless a `Ref` or a parent node takes the object, it dies at the end of the frame.
class Object {
public:
    Object() = default;
    /// A copy is a new object with a count of its own.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    /// The second phase of construction, in which virtual calls work. False makes `make` answer null.
    virtual bool init() { return true; }

    void retain() const { references_.fetch_add(1, std::memory_order_relaxed); }
    void release() const;
    /// Gives one reference to the innermost pool of the calling thread.
    void autorelease() const;
    int referenceCount() const { return references_; }

private:
    friend class WeakLink;
    struct Life;

    mutable std::atomic<int> references_{1};
    mutable std::atomic<Life*> life_{nullptr};
};

/// Releases, when it goes out of scope, what its thread autoreleased in the meantime. Every thread also has a
/// bottom pool, which the director drains after each frame and which otherwise drains when the thread ends.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    /// Empties the innermost pool of the calling thread.
    static void drain();

private:
    size_t outerStart_;
};

/// An owning pointer to an `Object`. It converts to and from a raw pointer, and `T` may be incomplete in headers.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* pointer) : pointer_(pointer), object_(pointer) {
        if (object_) object_->retain();
    }
    Ref(const Ref& other) : pointer_(other.pointer_), object_(other.object_) {
        if (object_) object_->retain();
    }
    Ref(Ref&& other) noexcept
        : pointer_(std::exchange(other.pointer_, nullptr)), object_(std::exchange(other.object_, nullptr)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (object_) object_->release();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }
    void reset() { *this = nullptr; }

private:
    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

/// A list that keeps its elements alive.
template <class T>
using RefVector = std::vector<Ref<T>>;

/// Tells whether an object is still alive, without keeping it so.
class WeakLink {
public:
    WeakLink(const Object* object = nullptr);
    WeakLink(const WeakLink& other);
    WeakLink& operator=(WeakLink other) noexcept;
    ~WeakLink();

    /// Null once the object's destruction has begun.
    Object* get() const;
    /// True when there was an object and it is gone.
    bool expired() const { return life_ && !get(); }

private:
    Object::Life* life_ = nullptr;
};

/// A pointer that does not own and becomes null when its object dies.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* pointer) : pointer_(pointer), link_(pointer) {}

    T* get() const { return link_.get() ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    WeakLink link_;
};

/// Hands a new object to the pool.
template <class T>
T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

/// Creates an autoreleased `T`, or answers null when its `init` fails. The arguments go to the public `init` that
/// takes them; without such a member they go to the constructor, and `init()` follows.
///
///     static Badge* create(int number) { return make<Badge>(number); }
template <class T, class... Args>
T* make(Args&&... args) {
    if constexpr (sizeof...(Args) == 0 || requires(T & object) { object.init(std::forward<Args>(args)...); }) {
        T* object = autoreleased(new T());
        return object->init(std::forward<Args>(args)...) ? object : nullptr;
    } else {
        T* object = autoreleased(new T(std::forward<Args>(args)...));
        return object->init() ? object : nullptr;
    }
}

std::string demangledName(const std::type_info& type);
/// The name of the most derived class as the source spells it; empty for null.
std::string className(const Object* object);

}  // namespace engine
