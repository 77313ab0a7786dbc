#pragma once

#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

/// A target with one of its members, or with a function that works on it. It converts to any fitting `Callback`.
template <class Target, class Function>
struct Bound {
    Target* target;
    Function function;
};

/// `bind(this, &Shop::onReply)`. The member may leave out trailing arguments, and may take a pointer to a class
/// derived from the one that is passed (it receives null for an object of another class).
/// `bind(this, [=] { ... })` ties a lambda to a target, so that it is not called once the target is gone.
template <class Target, class Function>
Bound<Target, Function> bind(Target* target, Function function) {
    return {target, std::move(function)};
}

namespace detail {

template <class Parameter, class Argument>
decltype(auto) adapt(Argument& argument) {
    if constexpr (std::is_pointer_v<Parameter> && std::is_pointer_v<Argument> &&
                  !std::is_convertible_v<Argument, Parameter>) {
        return dynamic_cast<Parameter>(argument);
    } else {
        return (argument);
    }
}

template <class C, class... Parameters>
struct MemberCall {
    using Class = C;
    template <class Member, class Arguments, size_t... I>
    static decltype(auto) run(C* target, Member member, Arguments arguments, std::index_sequence<I...>) {
        return (target->*member)(adapt<Parameters>(std::get<I>(arguments))...);
    }
    using Indices = std::index_sequence_for<Parameters...>;
};
template <class R, class C, class... Parameters>
MemberCall<C, Parameters...> memberCall(R (C::*)(Parameters...));
template <class R, class C, class... Parameters>
MemberCall<const C, Parameters...> memberCall(R (C::*)(Parameters...) const);

/// The part of a callback that does not depend on its signature.
struct CallbackBody {
    virtual ~CallbackBody() = default;
    virtual bool sameMember(const CallbackBody& other) const = 0;

    const void* address = nullptr;
    WeakLink object;
};

}  // namespace detail

/// What all callbacks share: their target and their identity.
class CallbackBase {
public:
    explicit operator bool() const { return body_ != nullptr; }
    /// The bound target; null for a plain function, a target that is no `Object`, and one that has died.
    Object* target() const { return body_ ? body_->object.get() : nullptr; }
    /// See `addressOf`.
    const void* targetAddress() const { return body_ ? body_->address : nullptr; }
    /// True when the target has died, so that calling does nothing.
    bool expired() const { return body_ && body_->object.expired(); }
    /// True for the same member of the same target, and for copies of one callback.
    bool sameAs(const CallbackBase& other) const;

protected:
    std::shared_ptr<const detail::CallbackBody> body_;
    Ref<Object> retained_;
};

/// The address by which a target is known, whichever of its bases points to it.
template <class T>
const void* addressOf(const T* target) {
    if constexpr (std::is_polymorphic_v<T>) {
        const auto* object = dynamic_cast<const Object*>(target);
        return object ? object : dynamic_cast<const void*>(target);
    } else {
        return target;
    }
}

template <class Signature = void()>
class Callback;

/// Something to call later: the result of `bind`, or a lambda that takes all of the arguments or none.
/// It does not own its target (see `retained`), but keeps it alive during a call. Calling an empty callback, or one
/// whose target has died, does nothing and answers `R()`. A callback may be reassigned while it runs.
template <class R, class... Args>
class Callback<R(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Target, class Function>
    Callback(Bound<Target, Function> bound) {
        if (!bound.target) return;
        if constexpr (std::is_member_function_pointer_v<Function>) {
            if (!bound.function) return;
            attach(new MemberBody<Function>(bound.target, bound.function), bound.target);
        } else {
            attach(new FunctionBody<Function>(std::move(bound.function)), bound.target);
        }
    }

    template <class Function>
    requires(!std::is_base_of_v<CallbackBase, Function> &&
             (std::is_invocable_v<Function&, Args&...> || std::is_invocable_v<Function&>)) Callback(Function function) {
        body_.reset(static_cast<detail::CallbackBody*>(new FunctionBody<Function>(std::move(function))));
    }

    /// Adapts a callback of another signature, for instance one without arguments. The target stays the same.
    template <class Other>
    requires(!std::is_same_v<Other, R(Args...)> &&
             (std::is_invocable_v<Callback<Other>, Args&...> || std::is_invocable_v<Callback<Other>>))
        Callback(const Callback<Other>& other) {
        if (!other || other.expired()) return;
        detail::CallbackBody* body = new FunctionBody<Callback<Other>>(other);
        body->address = other.targetAddress();
        body->object = other.target();
        body_.reset(body);
    }

    R operator()(Args... args) const {
        if (!body_ || expired()) return R();
        const auto body = body_;
        const Ref<Object> alive = target();
        return static_cast<const Body&>(*body).call(args...);
    }

    /// A copy that keeps the target alive for as long as it exists.
    Callback retained() const {
        Callback copy = *this;
        copy.retained_ = target();
        return copy;
    }

    bool operator==(const Callback& other) const { return sameAs(other); }

private:
    struct Body : detail::CallbackBody {
        virtual R call(Args&... args) const = 0;
    };

    template <class Member>
    struct MemberBody final : Body {
        using Call = decltype(detail::memberCall(Member()));
        using Target = typename Call::Class;

        MemberBody(Target* boundTarget, Member boundMember) : self(boundTarget), member(boundMember) {}
        R call(Args&... args) const override {
            static_assert(Call::Indices::size() <= sizeof...(Args), "The member takes more than the callback passes");
            return static_cast<R>(Call::run(self, member, std::tie(args...), typename Call::Indices()));
        }
        bool sameMember(const detail::CallbackBody& other) const override {
            const auto* same = dynamic_cast<const MemberBody*>(&other);
            return same && same->member == member;
        }
        Target* self;
        Member member;
    };

    template <class Function>
    struct FunctionBody final : Body {
        explicit FunctionBody(Function wrapped) : function(std::move(wrapped)) {}
        R call([[maybe_unused]] Args&... args) const override {
            if constexpr (std::is_invocable_v<Function&, Args&...>) {
                return static_cast<R>(function(args...));
            } else {
                return static_cast<R>(function());
            }
        }
        bool sameMember([[maybe_unused]] const detail::CallbackBody& other) const override {
            if constexpr (std::is_base_of_v<CallbackBase, Function>) {
                const auto* same = dynamic_cast<const FunctionBody*>(&other);
                return same && same->function.sameAs(function);
            }
            return false;
        }
        mutable Function function;
    };

    template <class Target>
    void attach(detail::CallbackBody* body, Target* bound) {
        body->address = addressOf(bound);
        if constexpr (std::is_polymorphic_v<Target>) body->object = dynamic_cast<const Object*>(bound);
        body_.reset(body);
    }
};

}  // namespace engine
