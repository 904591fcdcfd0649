#pragma once

#include <jni.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

/// Calls from the library into the Android side.
///
/// Everything here may be called on any thread, leaves no local reference and no pending exception behind, and
/// does nothing while no Java VM has loaded the library. Class names are written with dots or with slashes.
namespace engine::java {

/// Remembers the VM that loaded the library. Called once, by the library-load entry.
void setVirtualMachine(JavaVM* vm);

/// The calling thread's environment, or null without a VM. A native thread stays attached until it ends.
JNIEnv* environment();

/// Owns one local reference, which may be null.
template <class Reference>
class Local {
public:
    Local(JNIEnv* env, Reference reference) : _env(env), _reference(reference) {}
    Local(Local&& other) noexcept : _env(other._env), _reference(std::exchange(other._reference, nullptr)) {}
    ~Local() {
        if (_reference) _env->DeleteLocalRef(_reference);
    }

    Reference get() const { return _reference; }
    explicit operator bool() const { return _reference != nullptr; }

private:
    JNIEnv* _env;
    Reference _reference;
};

/// A Java string with the text of `utf8`; each broken sequence becomes U+FFFD. Null when Java is out of memory.
Local<jstring> newString(JNIEnv* env, std::string_view utf8);

/// The text of `string` as UTF-8: empty for null, and U+FFFD for each unpaired surrogate.
std::string toUtf8(JNIEnv* env, jstring string);

/// A new int[] for a native method to return. Null when Java is out of memory.
jintArray newIntArray(JNIEnv* env, std::initializer_list<jint> values);

/// Writes a pending Java exception to the log and clears it. True when there was one.
bool clearException(JNIEnv* env);

/// The class called `name`, kept for the life of the process. Null, and logged, when there is none.
jclass findClass(JNIEnv* env, const char* name);

/// A constructor or instance method of a class, by its JNI signature. Null, and logged, when there is none.
jmethodID findMethod(JNIEnv* env, const char* className, const char* name, const char* signature);

/// Like findMethod, for a static method.
jmethodID findStaticMethod(JNIEnv* env, const char* className, const char* name, const char* signature);

/// One argument of a static call: a Java boolean, int, long, float, String or byte[].
using Argument = std::variant<bool, int32_t, int64_t, float, std::string_view, std::span<const uint8_t>>;

/// callStatic, for arguments that are already converted.
template <class Result>
Result callStaticWith(const char* className, const char* method, std::initializer_list<Argument> arguments);

/// Calls a static Java method, whose signature follows from the types of `arguments` (see Argument) and from
/// `Result`: void, bool, int, float or std::string.
///
///     bool shown = java::callStatic<bool>("com.FHelperUtils.AppHelper", "AdsRewardedShow", placement);
///
/// When the method is missing or throws, that is logged and the result is false, 0 or empty.
template <class Result = void, class... Arguments>
Result callStatic(const char* className, const char* method, const Arguments&... arguments) {
    return callStaticWith<Result>(className, method, {Argument(arguments)...});
}

}  // namespace engine::java
