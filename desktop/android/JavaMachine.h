#pragma once

#include <jni.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

/// The process's one Java VM, used on the thread that made it. It is never shut down, because the library's exit
/// path still calls Java. Failures, a Java exception among them, are thrown as HostError.
class JavaMachine {
public:
    struct Settings {
        std::vector<std::string> classPath;
        /// As the `java` command takes them.
        std::vector<std::string> options;
        /// Takes what the VM itself prints; null leaves that on the standard streams.
        int (*print)(FILE* stream, const char* format, va_list arguments) = nullptr;
    };

    /// Releases the local references that are made during its life.
    class LocalScope {
    public:
        explicit LocalScope(const JavaMachine& machine);
        ~LocalScope();

    private:
        JNIEnv* _env;
    };

    explicit JavaMachine(const Settings& settings);

    JNIEnv* env() const { return _env; }

    /// A class by its name with slashes. It stays valid to the end of the process.
    jclass findClass(const char* name) const;

    /// Calls a static method that answers void, bool, float or an object, which is a local reference.
    template <class Result = void, class... Arguments>
    Result call(jclass owner, const char* name, const char* signature, Arguments... arguments) const {
        jmethodID method = _checked(_env->GetStaticMethodID(owner, name, signature));
        if constexpr (std::is_void_v<Result>) {
            _env->CallStaticVoidMethod(owner, method, arguments...);
            _throwPendingException();
        } else if constexpr (std::is_same_v<Result, bool>) {
            return _checked(_env->CallStaticBooleanMethod(owner, method, arguments...));
        } else if constexpr (std::is_same_v<Result, float>) {
            return _checked(_env->CallStaticFloatMethod(owner, method, arguments...));
        } else {
            return static_cast<Result>(_checked(_env->CallStaticObjectMethod(owner, method, arguments...)));
        }
    }

private:
    template <class T>
    T _checked(T result) const {
        _throwPendingException();
        return result;
    }
    void _throwPendingException() const;

    JNIEnv* _env = nullptr;
};
