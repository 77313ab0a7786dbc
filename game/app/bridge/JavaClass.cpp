/*
 * Turns C++ arguments into a JNI signature and an array of `jvalue`, calls the static Java method
 * and brings its result back. `call` and `get` take the same path: `findMethod` looks the method
 * up, `JavaValues` holds the converted arguments until the function ends, and any Java exception
 * is cleared before the next JNI work. `Returning` supplies the descriptor and the JNI function
 * that belong to a result type.
 */
#include "game/app/bridge/JavaClass.h"

#include <array>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/JniHelper.h"

using namespace engine;

namespace {

constexpr char kString[] = "Ljava/lang/String;";

/// In the order of the alternatives of `JavaArgument`.
constexpr std::array<const char*, std::variant_size_v<JavaArgument>> kDescriptors{
    "Z", "I", "F", kString, "[Ljava/lang/String;", "Ljava/lang/Long;", "Ljava/lang/Boolean;"};

// The C++ types alone choose the Java method. A text and an int with the result "V" give
// "(Ljava/lang/String;I)V", so a Java parameter of type long is not matched by an int.
JniMethod findMethod(const char* classPath, const char* name, JavaClass::Arguments arguments, const char* result) {
    std::string signature = "(";
    for (const JavaArgument& argument : arguments) signature += kDescriptors[argument.index()];
    return JniMethod(classPath, name, (signature + ")" + result).c_str());
}

bool found(const JniMethod& method, const char* name) {
    if (!method) logDebug("Failed to find static method of %sJni", name);
    return static_cast<bool>(method);
}

/// The arguments of one call in Java's form. It deletes the local references that it made.
class JavaValues {
public:
    JavaValues(JNIEnv* env, JavaClass::Arguments arguments) : env_(env) {
        for (const JavaArgument& argument : arguments) {
            values_.push_back(std::visit([this](auto value) { return convert(value); }, argument));
        }
    }
    // A copy would delete the same local references a second time.
    JavaValues(const JavaValues&) = delete;
    ~JavaValues() {
        // Local references are otherwise freed only when control returns to Java, which a native
        // thread that runs its own loop may not do for a long time. The reference table would fill
        // up.
        for (jobject reference : references_) env_->DeleteLocalRef(reference);
    }

    const jvalue* data() const { return values_.data(); }

private:
    jvalue convert(bool flag) { return {.z = flag}; }
    jvalue convert(int number) { return {.i = number}; }
    jvalue convert(float number) { return {.f = number}; }
    jvalue convert(std::string_view text) { return own(JniHelper::newString(env_, text)); }

    // The class reference and the array go through `own` and live until the call is over, because
    // the array is passed to Java as the argument.
    jvalue convert(std::span<const std::string> texts) {
        const auto type = static_cast<jclass>(own(env_->FindClass("java/lang/String")).l);
        const auto count = static_cast<jsize>(texts.size());
        const jobjectArray array = env_->NewObjectArray(count, type, nullptr);
        for (jsize index = 0; index < count; ++index) {
            const jstring text = JniHelper::newString(env_, texts[index]);
            env_->SetObjectArrayElement(array, index, text);
            // The array keeps the string alive by now. Releasing the reference inside the loop
            // means that 1000 texts need one reference at a time, not 1000.
            env_->DeleteLocalRef(text);
        }
        return own(array);
    }

    jvalue convert(BoxedLong number) {
        // No value becomes Java's null, which is different from a boxed 0. There is no reference
        // to delete, so `own` is not involved.
        if (!number.value) return {.l = nullptr};
        return box("java/lang/Long", "(J)Ljava/lang/Long;", {.j = *number.value});
    }
    jvalue convert(BoxedBoolean flag) { return box("java/lang/Boolean", "(Z)Ljava/lang/Boolean;", {.z = flag.value}); }

    // Calls the box class's static `valueOf`. The signature must fit the member of `primitive`
    // that was set: "(J)" reads `j`, "(Z)" reads `z`.
    jvalue box(const char* classPath, const char* signature, jvalue primitive) {
        const JniMethod valueOf(classPath, "valueOf", signature);
        const jobject boxed = env_->CallStaticObjectMethodA(valueOf.type, valueOf.id, &primitive);
        // With an exception pending, most JNI functions may not be called, and the remaining
        // arguments still have to be converted.
        JniHelper::clearException(env_);
        return own(boxed);
    }

    // Every reference that is to last as long as the call is noted here, so that the destructor
    // finds it.
    jvalue own(jobject reference) {
        references_.push_back(reference);
        return {.l = reference};
    }

    JNIEnv* env_;
    std::vector<jvalue> values_;
    std::vector<jobject> references_;
};

/// How each kind of result is described and fetched.
template <class Result>
struct Returning;
template <>
struct Returning<bool> {
    static constexpr const char* kDescriptor = "Z";
    // A pointer to a member function of `JNIEnv`, which `get` applies to the environment of the
    // method it found.
    static constexpr auto kCall = &JNIEnv::CallStaticBooleanMethodA;
};
template <>
struct Returning<int> {
    static constexpr const char* kDescriptor = "I";
    static constexpr auto kCall = &JNIEnv::CallStaticIntMethodA;
};
template <>
struct Returning<int64_t> {
    static constexpr const char* kDescriptor = "J";
    static constexpr auto kCall = &JNIEnv::CallStaticLongMethodA;
};
template <>
struct Returning<std::string> {
    static constexpr const char* kDescriptor = kString;
    static constexpr auto kCall = &JNIEnv::CallStaticObjectMethodA;
};

}  // namespace

void JavaClass::call(const char* name, Arguments arguments) const {
    const JniMethod method = findMethod(path_, name, arguments, "V");
    if (!found(method, name)) return;
    const JavaValues values(method.env, arguments);
    method.env->CallStaticVoidMethodA(method.type, method.id, values.data());
    // An exception ends here. The caller is not told, but later JNI calls on this thread can go
    // on.
    JniHelper::clearException(method.env);
}

template <class Result>
std::optional<Result> JavaClass::get(const char* name, Arguments arguments) const {
    const JniMethod method = findMethod(path_, name, arguments, Returning<Result>::kDescriptor);
    if (!found(method, name)) return std::nullopt;
    const JavaValues values(method.env, arguments);
    const auto result = (method.env->*Returning<Result>::kCall)(method.type, method.id, values.data());
    // Must come before `result` is used, because the value that JNI returns after a throw means
    // nothing.
    if (JniHelper::clearException(method.env)) return std::nullopt;

    if constexpr (std::is_same_v<Result, std::string>) {
        std::string text = JniHelper::toString(method.env, static_cast<jstring>(result));
        // This reference came from the call and not from `JavaValues`, so it is released here,
        // once its text is in a C++ string.
        method.env->DeleteLocalRef(result);
        return text;
    } else {
        return static_cast<Result>(result);
    }
}

// The body of `get` is visible only in this file, so the result types that others use are
// instantiated here. A further type needs its own `Returning` and a line here, or the program does
// not link.
template std::optional<bool> JavaClass::get(const char*, Arguments) const;
template std::optional<int> JavaClass::get(const char*, Arguments) const;
template std::optional<int64_t> JavaClass::get(const char*, Arguments) const;
template std::optional<std::string> JavaClass::get(const char*, Arguments) const;

// A missing method, a thrown exception and a text that really is empty all give "". Use `get`
// where the difference matters.
std::string JavaClass::getText(const char* name, Arguments arguments) const {
    return get<std::string>(name, arguments).value_or("");
}

// Looks the method up without running it. A miss is logged just as for a real call.
bool JavaClass::hasTextGetter(const char* name) const {
    return found(findMethod(path_, name, {}, kString), name);
}
