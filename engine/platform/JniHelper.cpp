/*
 * Gives a thread its JNI environment, looks up static Java methods with it and carries texts
 * between UTF-8 and Java strings. setJavaVM has to come first: until then getEnv returns null, and
 * a JniMethod made in that time stays false for good.
 */
#include "engine/platform/JniHelper.h"

#include <atomic>
#include <locale>

namespace engine {
namespace {

using Codec = std::codecvt<char16_t, char8_t, std::mbstate_t>;

std::atomic<JavaVM*> javaVM{nullptr};

/// Detaches its thread when that ends.
struct Attachment {
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
    JavaVM* vm = nullptr;
};

/// Converts between UTF-8 and UTF-16 with `Codec::in` or `Codec::out`; a malformed unit becomes the replacement.
template <class To, class From, class Convert>
std::basic_string<To> recode(std::basic_string_view<From> text, Convert convert, const To* replacement) {
    // A UTF-16 unit becomes at most 3 bytes of UTF-8 (a surrogate pair is 2 units for 4 bytes),
    // and a byte at most one UTF-16 unit. So the buffer cannot run out, and a conversion stops
    // early only at malformed or cut-off input.
    constexpr size_t kMostUnitsPerUnit = 3;
    const auto& codec = std::use_facet<Codec>(std::locale::classic());
    std::basic_string<To> result;
    std::basic_string<To> buffer(text.size() * kMostUnitsPerUnit, 0);
    while (!text.empty()) {
        std::mbstate_t state{};
        const From* read = nullptr;
        To* written = nullptr;
        (codec.*convert)(state, text.data(), text.data() + text.size(), read, buffer.data(),
                         buffer.data() + buffer.size(), written);
        result.append(buffer.data(), written);
        text.remove_prefix(read - text.data());
        if (text.empty()) break;
        // The bytes 61 FF 62 give "a", the replacement and "b": one unit is skipped, and the loop
        // resumes behind it.
        result += replacement;
        text.remove_prefix(1);
    }
    return result;
}

}  // namespace

JniMethod::JniMethod(const char* classPath, const char* name, const char* signature) : env(JniHelper::getEnv()) {
    if (!env) return;
    type = env->FindClass(classPath);
    if (type) id = env->GetStaticMethodID(type, name, signature);
    // A failed lookup leaves a Java exception pending, under which most JNI calls are not allowed.
    if (!id) JniHelper::clearException(env);
}

JniMethod::~JniMethod() {
    if (type) env->DeleteLocalRef(type);
}

void JniHelper::setJavaVM(JavaVM* vm) {
    javaVM = vm;
}

JavaVM* JniHelper::getJavaVM() {
    return javaVM;
}

JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = javaVM;
    if (!vm) return nullptr;
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_4) == JNI_EDETACHED && vm->AttachCurrentThread(&env, nullptr) == JNI_OK) {
        // Made only on threads that were attached here, so a thread that Java started is not
        // detached.
        thread_local Attachment attachment;
        attachment.vm = vm;
    }
    return static_cast<JNIEnv*>(env);
}

// Texts cross as UTF-16, because JNI's own "UTF" functions cannot carry the four-byte characters of real UTF-8.

std::string JniHelper::toString(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(env->GetStringLength(text), 0);
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    const auto bytes = recode<char8_t, char16_t>(units, &Codec::out, u8"\uFFFD");
    return {bytes.begin(), bytes.end()};
}

jstring JniHelper::newString(JNIEnv* env, std::string_view text) {
    const auto units = recode<char16_t, char8_t>(std::u8string(text.begin(), text.end()), &Codec::in, u"\uFFFD");
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

bool JniHelper::clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

}  // namespace engine
