#pragma once

namespace engine {

/// Owns one GL object. It knows when the context that held the object is gone, and it never calls GL itself on
/// destruction: the object is deleted with the next drawing, so that owners may die at any time, even at exit.
class GlHandle {
public:
    enum class Kind { Texture, Buffer, Program };

    explicit GlHandle(Kind kind) : kind_(kind) {}
    GlHandle(const GlHandle&) = delete;
    GlHandle& operator=(const GlHandle&) = delete;
    ~GlHandle();

    /// False before `create` and after the context was lost.
    bool exists() const;
    /// Makes the object in the current context, unless it exists.
    void create();
    unsigned name() const { return name_; }

    static void deleteAbandoned();
    static void forgetAll();

private:
    Kind kind_;
    unsigned name_ = 0;
    int context_ = 0;
};

}  // namespace engine
