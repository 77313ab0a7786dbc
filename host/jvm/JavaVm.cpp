/*
 * Implements JNI function tables on top of C++ callables. A reference is the address of a
 * heap-allocated Object, and a method ID is the address of a Method inside classes_. Calls from
 * the library enter through JniFunctions, which finds the live JavaVm in current, reads the
 * arguments as the method's signature tells, runs the body and converts its result back. A failed
 * look-up returns null and sets the calling thread's exceptionPending, which stays set until
 * ExceptionClear or ExceptionDescribe.
 */
#include "host/jvm/JavaVm.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/jvm/JavaText.h"

namespace host {
namespace {

struct ClassName {
    std::string path;
};

/// What one local reference stands for. A Java string is kept as its UTF-16 code units.
using Object = std::variant<ClassName, std::u16string, JavaValue>;

JavaVm* current = nullptr;
std::atomic<int> referenceCount = 0;
// Kept per thread, as JNI does, so a failed look-up on one thread does not make findClass abort on
// another.
thread_local bool exceptionPending = false;

[[noreturn]] void fatal(const char* what) {
    std::fprintf(stderr, "JNI misuse: %s\n", what);
    std::abort();
}

// The caller owns the result: it counts as live until DeleteLocalRef deletes the Object.
template <class Reference>
Reference newReference(Object object) {
    ++referenceCount;
    return reinterpret_cast<Reference>(new Object(std::move(object)));
}

template <class T>
T& contentOf(jobject reference) {
    if (!reference) fatal("null reference");
    T* content = std::get_if<T>(reinterpret_cast<Object*>(reference));
    if (!content) fatal("reference of the wrong type");
    return *content;
}

// Null becomes std::monostate and a string its UTF-8 text. Any other reference must hold a
// JavaValue, such as a boxed number or an array of texts; a class reference ends the process.
JavaValue valueOf(jobject reference) {
    if (!reference) return {};
    if (const auto* units = std::get_if<std::u16string>(reinterpret_cast<Object*>(reference))) return toUtf8(*units);
    return contentOf<JavaValue>(reference);
}

// The reverse of valueOf. Text is stored as UTF-16 again, because the string functions look for
// std::u16string. Only std::monostate gives null; an empty text still gets a reference.
jobject referenceTo(const JavaValue& value) {
    if (std::holds_alternative<std::monostate>(value)) return nullptr;
    if (const auto* text = std::get_if<std::string>(&value)) return newReference<jobject>(toUtf16(*text));
    return newReference<jobject>(value);
}

/// The first character of each parameter's descriptor.
std::string parameterKinds(const std::string& signature) {
    std::string kinds;
    // Starts behind the "(" and needs a well-formed signature, since only ")" ends the loop. For
    // "(J[Ljava/lang/String;Z)V" it takes "J", then "[", skips over the element type to its ";",
    // and takes "Z", which gives "J[Z".
    for (std::size_t at = 1; signature[at] != ')'; ++at) {
        kinds += signature[at];
        while (signature[at] == '[') ++at;
        if (signature[at] == 'L') at = signature.find(';', at);
    }
    return kinds;
}

std::vector<JavaValue> readArguments(const std::string& signature, va_list list) {
    std::vector<JavaValue> values;
    for (const char kind : parameterKinds(signature)) {
        switch (kind) {
            // Variadic arguments are promoted: a jboolean arrives as an int and a jfloat as a
            // double, so they must be read as those types.
            case 'Z': values.emplace_back(va_arg(list, int) != 0); break;
            case 'I': values.emplace_back(va_arg(list, jint)); break;
            case 'J': values.emplace_back(va_arg(list, jlong)); break;
            case 'F': values.emplace_back(static_cast<float>(va_arg(list, double))); break;
            default: values.push_back(valueOf(va_arg(list, jobject)));
        }
    }
    return values;
}

// Here each argument fills one jvalue whatever its type, so nothing is promoted and next moves by
// one per parameter.
std::vector<JavaValue> readArguments(const std::string& signature, const jvalue* next) {
    std::vector<JavaValue> values;
    for (const char kind : parameterKinds(signature)) {
        switch (kind) {
            case 'Z': values.emplace_back(next->z != 0); break;
            case 'I': values.emplace_back(next->i); break;
            case 'J': values.emplace_back(next->j); break;
            case 'F': values.emplace_back(next->f); break;
            default: values.push_back(valueOf(next->l));
        }
        ++next;
    }
    return values;
}

// Copies the terminating zero too, hence the extra element. The caller owns the array until
// ReleaseStringChars deletes it.
template <class Char>
Char* copyOut(const std::basic_string<Char>& text, jboolean* isCopy) {
    if (isCopy) *isCopy = JNI_TRUE;
    auto* copy = new Char[text.size() + 1];
    std::copy_n(text.c_str(), text.size() + 1, copy);
    return copy;
}

/// A table whose every entry reports itself missing, to be overwritten with the functions that exist.
template <class Table>
Table trappingTable() {
    void (*trap)() = [] { fatal("the desktop host lacks this JNI function"); };
    Table table;
    // Treats the table as a row of pointer-sized slots, so an entry that is not overwritten later
    // aborts with a message instead of jumping to a garbage address.
    for (std::size_t offset = 0; offset < sizeof table; offset += sizeof trap) {
        std::memcpy(reinterpret_cast<char*>(&table) + offset, &trap, sizeof trap);
    }
    return table;
}

}  // namespace

struct JniFunctions {
    using Method = JavaVm::Method;

    static jclass findClass(JNIEnv*, const char* path) {
        // JNI permits few calls while an exception is pending, so a failed look-up that was never
        // cleared shows up here.
        if (exceptionPending) fatal("call with an exception pending");
        // The library outlives the host, and then finds no classes.
        if (current) {
            const std::lock_guard lock(current->mutex_);
            if (current->classes_.contains(path)) return newReference<jclass>(ClassName{path});
        }
        exceptionPending = true;
        return nullptr;
    }

    static jmethodID findMethod(JNIEnv*, jclass owner, const char* name, const char* signature) {
        const std::lock_guard lock(current->mutex_);
        auto& methods = current->classes_.at(contentOf<ClassName>(owner).path);
        // The key has the form that add builds, for example "valueOf(J)Ljava/lang/Long;", so
        // overloads stay apart.
        const auto found = methods.find(std::string(name) + signature);
        // An undefined method keeps its entry. Only new look-ups fail, while an ID handed out
        // earlier can still be called.
        if (found != methods.end() && found->second.defined) return reinterpret_cast<jmethodID>(&found->second);
        exceptionPending = true;
        return nullptr;
    }

    template <class Result, class Arguments>
    static Result callStatic(JNIEnv*, jclass owner, jmethodID id, Arguments arguments) {
        const Method& method = *reinterpret_cast<Method*>(id);
        const JavaCall call{method.name, readArguments(method.signature, arguments)};
        // Boxing through java/lang/Long or java/lang/Boolean only prepares an argument, so the
        // observer is not told of it.
        const bool isLanguageClass = contentOf<ClassName>(owner).path.starts_with("java/");
        if (current->observer_ && !isLanguageClass) current->observer_(call);

        // The mutex is not held here. It is not recursive, so a body that looks up or defines
        // methods would otherwise deadlock.
        [[maybe_unused]] const JavaValue result = method.body(call.arguments);
        if constexpr (std::is_same_v<Result, jobject>) {
            return referenceTo(result);
        } else if constexpr (std::is_same_v<Result, jboolean>) {
            // jboolean is an unsigned char, which JavaValue does not hold, so the bool is read and
            // converted.
            return std::get<bool>(result);
        } else if constexpr (!std::is_void_v<Result>) {
            return std::get<Result>(result);
        }
    }

    static void addCalls(JNINativeInterface_& table) {
        table.FindClass = findClass;
        table.GetStaticMethodID = findMethod;
        // Each assignment picks its own instance of callStatic: the entry's type fixes Result, and
        // Arguments becomes va_list for the V forms and const jvalue* for the A forms.
        table.CallStaticVoidMethodV = callStatic;
        table.CallStaticVoidMethodA = callStatic;
        table.CallStaticBooleanMethodV = callStatic;
        table.CallStaticBooleanMethodA = callStatic;
        table.CallStaticIntMethodV = callStatic;
        table.CallStaticIntMethodA = callStatic;
        table.CallStaticLongMethodV = callStatic;
        table.CallStaticLongMethodA = callStatic;
        table.CallStaticFloatMethodV = callStatic;
        table.CallStaticFloatMethodA = callStatic;
        table.CallStaticObjectMethodV = callStatic;
        table.CallStaticObjectMethodA = callStatic;
        table.ExceptionCheck = [](JNIEnv*) -> jboolean { return exceptionPending; };
        table.ExceptionClear = [](JNIEnv*) { exceptionPending = false; };
        // Describing an exception also clears it in JNI.
        table.ExceptionDescribe = table.ExceptionClear;
        table.DeleteLocalRef = [](JNIEnv*, jobject reference) {
            if (reference) --referenceCount;
            delete reinterpret_cast<Object*>(reference);
        };
    }

    static void addStrings(JNINativeInterface_& table) {
        table.NewString = [](JNIEnv*, const jchar* units, jsize length) {
            return newReference<jstring>(std::u16string(units, units + length));
        };
        table.NewStringUTF = [](JNIEnv*, const char* bytes) {
            const std::string_view text = bytes;
            // In standard UTF-8 a character above U+FFFF starts with a byte of at least 0xF0, as
            // U+1F600 is F0 9F 98 80. Such text has to go through NewString.
            if (std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0xF0; })) {
                fatal("NewStringUTF takes modified UTF-8, which has no four-byte forms");
            }
            return newReference<jstring>(toUtf16(text));
        };
        table.GetStringLength = [](JNIEnv*, jstring text) {
            return static_cast<jsize>(contentOf<std::u16string>(text).size());
        };
        table.GetStringRegion = [](JNIEnv*, jstring text, jsize start, jsize length, jchar* target) {
            std::copy_n(contentOf<std::u16string>(text).begin() + start, length, target);
        };
        table.GetStringChars = [](JNIEnv*, jstring text, jboolean* isCopy) {
            return reinterpret_cast<const jchar*>(copyOut(contentOf<std::u16string>(text), isCopy));
        };
        table.ReleaseStringChars = [](JNIEnv*, jstring, const jchar* units) {
            // Cast back to the type that copyOut allocated, which delete[] requires.
            delete[] reinterpret_cast<const char16_t*>(units);
        };
    }

    static void addArrays(JNINativeInterface_& table) {
        table.NewObjectArray = [](JNIEnv*, jsize length, jclass, jobject) {
            // Every array holds texts. The class and the initial element are ignored, so an
            // element that was not set reads as an empty string, not as null.
            return newReference<jobjectArray>(JavaValue(std::vector<std::string>(length)));
        };
        table.SetObjectArrayElement = [](JNIEnv*, jobjectArray array, jsize index, jobject text) {
            auto& texts = std::get<std::vector<std::string>>(contentOf<JavaValue>(array));
            // The text is copied into the array, so the caller may delete the element's reference
            // afterwards. A null element ends the process, and an index out of range throws.
            texts.at(index) = toUtf8(contentOf<std::u16string>(text));
        };
    }

    static JNINativeInterface_ environmentTable() {
        auto table = trappingTable<JNINativeInterface_>();
        addCalls(table);
        addStrings(table);
        addArrays(table);
        return table;
    }

    static JNIInvokeInterface_ invocationTable() {
        auto table = trappingTable<JNIInvokeInterface_>();
        // All threads share one environment, and attaching records nothing, so detaching has
        // nothing to undo.
        table.AttachCurrentThread = [](JavaVM*, void** env, void*) -> jint {
            *env = JavaVm::env();
            return JNI_OK;
        };
        table.GetEnv = [](JavaVM* vm, void** env, jint) { return vm->AttachCurrentThread(env, nullptr); };
        table.DetachCurrentThread = [](JavaVM*) -> jint { return JNI_OK; };
        return table;
    }
};

JavaVm::JavaVm() {
    if (std::exchange(current, this)) fatal("a second Java VM");
    // Creates an entry without methods, which is enough for FindClass to succeed.
    classes_["java/lang/String"];
    // A boxed number is simply a reference to its JavaValue, so valueOf returns its argument: 5
    // goes in as a jlong and comes back as an object that unpack reads as an optional holding 5.
    add("java/lang/Long", {"valueOf", "(J)Ljava/lang/Long;", [](auto values) { return values[0]; }});
    add("java/lang/Boolean", {"valueOf", "(Z)Ljava/lang/Boolean;", [](auto values) { return values[0]; }});
}

JavaVm::~JavaVm() {
    current = nullptr;
}

JavaVM* JavaVm::vm() {
    // Static, so the pointer stays valid after a JavaVm is destroyed and is the same for the next
    // one.
    static const JNIInvokeInterface_ table = JniFunctions::invocationTable();
    static JavaVM vm{&table};
    return &vm;
}

JNIEnv* JavaVm::env() {
    static const JNINativeInterface_ table = JniFunctions::environmentTable();
    static JNIEnv env{&table};
    return &env;
}

int JavaVm::liveReferences() {
    return referenceCount;
}

void JavaVm::add(const std::string& className, Method method) {
    const std::lock_guard lock(mutex_);
    // Built before the move below empties the method's strings.
    const std::string key = method.name + method.signature;
    // Defining the same name and signature again replaces the method in place: IDs handed out
    // earlier then run the new body, and an undefined method is defined again.
    classes_[className][key] = std::move(method);
}

void JavaVm::undefine(const std::string& name) {
    const std::lock_guard lock(mutex_);
    for (auto& [className, methods] : classes_) {
        for (auto& [key, method] : methods) {
            if (method.name == name) method.defined = false;
        }
    }
}

JavaString::JavaString(const std::string& utf8) : reference_(newReference<jstring>(toUtf16(utf8))) {}

JavaString::~JavaString() {
    JavaVm::env()->DeleteLocalRef(reference_);
}

std::string JavaString::text() const {
    return toUtf8(contentOf<std::u16string>(reference_));
}

}  // namespace host
