#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

/// A static Java method that has been looked up. It deletes its reference to the class when it goes.
class JniMethod {
public:
    JniMethod(const char* classPath, const char* name, const char* signature);
    JniMethod(const JniMethod&) = delete;
    JniMethod& operator=(const JniMethod&) = delete;
    ~JniMethod();

    /// False when there is no VM, no such class or no such method.
    explicit operator bool() const { return id != nullptr; }

    JNIEnv* env = nullptr;
    jclass type = nullptr;
    jmethodID id = nullptr;
};

/// Keeps the Java VM and carries texts across the bridge.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    /// The calling thread's environment. A thread that the VM does not know is attached until it ends.
    static JNIEnv* getEnv();

    /// UTF-8; empty for null.
    static std::string toString(JNIEnv* env, jstring text);
    /// A new local reference.
    static jstring newString(JNIEnv* env, std::string_view text);
    /// Clears a pending Java exception and answers whether there was one.
    static bool clearException(JNIEnv* env);
};

}  // namespace engine
