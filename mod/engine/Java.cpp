/*
 * Makes static Java calls from C++ and converts text between UTF-8 and Java's UTF-16.
 * callStaticWith gets the thread's environment, derives the JNI signature from the argument types,
 * finds the method through the class cache, converts the arguments and invokes it. Look-ups,
 * conversions and the call itself clear the exception they leave, because few JNI functions may
 * run with one pending. The VM pointer and the class cache are shared by all threads; until
 * setVirtualMachine has run, calls return an empty result.
 */
#include "mod/engine/Java.h"

#include <utf8.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <type_traits>
#include <vector>

#include "mod/engine/SystemLog.h"

namespace engine::java {
namespace {

constexpr char16_t kReplacementCharacter = u'\uFFFD';

std::atomic<JavaVM*> gVirtualMachine = nullptr;

/// Keeps a native thread attached to the VM, which must not see it end while it is.
class Attachment {
public:
    explicit Attachment(JavaVM* vm) : _vm(vm) {
        // Attached as a daemon, so that a VM shutting down does not wait for this thread.
        if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&_env), nullptr) != JNI_OK) _env = nullptr;
    }
    ~Attachment() {
        if (_env) _vm->DetachCurrentThread();
    }

    JNIEnv* env() const { return _env; }

private:
    JavaVM* _vm;
    JNIEnv* _env = nullptr;
};

// The classes are global references, which hold on any thread. Names are keyed as given, so "a.B"
// and "a/B" take two entries. std::less<> lets a plain C string be looked up without building a
// std::string.
struct ClassCache {
    std::mutex mutex;
    std::map<std::string, jclass, std::less<>> classes;
};

/// Never destroyed, because exit handlers still call Java.
ClassCache& classCache() {
    static auto* cache = new ClassCache;
    return *cache;
}

void logFailure(const std::string& text) {
    systemLog(LogPriority::Error, "java", text);
}

using MethodLookup = jmethodID (JNIEnv::*)(jclass, const char*, const char*);

// `lookup` chooses between instance and static methods. A missing class has already been logged by
// findClass, so only a missing method is logged here.
jmethodID lookUp(MethodLookup lookup, JNIEnv* env, const char* className, const char* name, const char* signature) {
    jclass owner = findClass(env, className);
    if (!owner) return nullptr;
    jmethodID method = (env->*lookup)(owner, name, signature);
    if (!method) {
        // The failed look-up leaves a NoSuchMethodError pending.
        env->ExceptionClear();
        logFailure(std::string("no method ") + className + "." + name + signature);
    }
    return method;
}

// The top six bits tell the halves of a pair apart: U+1F600 is D83D DE00, which mask to D800 and
// DC00.
bool isHighSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xD800;
}
bool isLowSurrogate(char16_t unit) {
    return (unit & 0xFC00) == 0xDC00;
}

// Needed before the unchecked conversion in toUtf8, which takes every pair on trust. D83D 0041
// becomes FFFD 0041, while D83D DE00 is stepped over whole.
void replaceUnpairedSurrogates(std::u16string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        // For the last unit, text[i + 1] is the string's terminating zero, which is no low
        // surrogate, so a high one at the end is replaced.
        if (isHighSurrogate(text[i]) && isLowSurrogate(text[i + 1])) {
            ++i;
        } else if (isHighSurrogate(text[i]) || isLowSurrogate(text[i])) {
            text[i] = kReplacementCharacter;
        }
    }
}

// Copies each valid run, then puts one U+FFFD for the broken sequence and skips its continuation
// bytes. The bytes 61 E2 82 62 give "a", U+FFFD, "b": the run ends at E2, 82 is skipped, and 62
// starts the next run.
std::u16string toUtf16(std::string_view text) {
    std::u16string units;
    for (auto next = text.begin(); next != text.end();) {
        const auto broken = utf8::find_invalid(next, text.end());
        utf8::unchecked::utf8to16(next, broken, std::back_inserter(units));
        if (broken == text.end()) break;
        units += kReplacementCharacter;
        next = std::find_if_not(broken + 1, text.end(), [](char byte) { return (byte & 0xC0) == 0x80; });
    }
    return units;
}

// JNI type codes by C++ type. A new Argument alternative or result type needs a specialisation, or
// it gets this null.
template <class T>
constexpr const char* kTypeCode = nullptr;
template <>
constexpr const char* kTypeCode<void> = "V";
template <>
constexpr const char* kTypeCode<bool> = "Z";
template <>
constexpr const char* kTypeCode<int32_t> = "I";
template <>
constexpr const char* kTypeCode<int64_t> = "J";
template <>
constexpr const char* kTypeCode<float> = "F";
template <>
constexpr const char* kTypeCode<std::string> = "Ljava/lang/String;";
template <>
constexpr const char* kTypeCode<std::string_view> = kTypeCode<std::string>;
template <>
constexpr const char* kTypeCode<std::span<const uint8_t>> = "[B";

// A string and a bool with an int result give "(Ljava/lang/String;Z)I". The match is exact: an
// int32_t argument does not find a Java method that takes a long.
std::string signatureOf(std::initializer_list<Argument> arguments, const char* result) {
    std::string signature = "(";
    for (const Argument& argument : arguments) {
        signature += std::visit([]<class T>(const T&) { return kTypeCode<T>; }, argument);
    }
    return signature + ")" + result;
}

/// The arguments of one call as Java takes them, with the strings and arrays that were made for it.
class JavaValues {
public:
    explicit JavaValues(JNIEnv* env) : _env(env) {}

    /// False when Java has no memory for one of them.
    bool convert(std::initializer_list<Argument> arguments) {
        for (const Argument& argument : arguments) {
            _values.push_back(std::visit([this](auto value) { return _convert(value); }, argument));
            // Stops at the first object that could not be made. After a plain number this merely
            // tests the previous object again.
            if (!_objects.empty() && !_objects.back()) return false;
        }
        return true;
    }

    const jvalue* data() const { return _values.data(); }

private:
    jvalue _convert(bool value) { return {.z = value}; }
    jvalue _convert(int32_t value) { return {.i = value}; }
    jvalue _convert(int64_t value) { return {.j = value}; }
    jvalue _convert(float value) { return {.f = value}; }
    // newString's own reference is deleted at the end of this expression, so _keep is given a
    // second one.
    jvalue _convert(std::string_view text) { return _keep(_env->NewLocalRef(newString(_env, text).get())); }

    jvalue _convert(std::span<const uint8_t> bytes) {
        const auto size = static_cast<jsize>(bytes.size());
        jbyteArray array = _env->NewByteArray(size);
        if (!clearException(_env) && size > 0) {
            _env->SetByteArrayRegion(array, 0, size, reinterpret_cast<const jbyte*>(bytes.data()));
        }
        return _keep(array);
    }

    // The jvalue borrows the reference that _objects owns. When the vector grows, Local's move
    // hands over the same reference, so earlier values stay good for as long as this object lives.
    jvalue _keep(jobject object) { return {.l = _objects.emplace_back(_env, object).get()}; }

    JNIEnv* _env;
    std::vector<jvalue> _values;
    std::vector<Local<jobject>> _objects;
};

template <class Result>
Result invoke(JNIEnv* env, jclass owner, jmethodID method, const jvalue* values) {
    // The Java call runs first, as the argument. If it threw, its result is meaningless and is
    // replaced by false, 0 or null; toUtf8 turns that null into an empty string.
    const auto unlessThrown = [env](auto result) { return clearException(env) ? decltype(result){} : result; };
    if constexpr (std::is_void_v<Result>) {
        env->CallStaticVoidMethodA(owner, method, values);
        clearException(env);
    } else if constexpr (std::is_same_v<Result, bool>) {
        return unlessThrown(env->CallStaticBooleanMethodA(owner, method, values));
    } else if constexpr (std::is_same_v<Result, int>) {
        return unlessThrown(env->CallStaticIntMethodA(owner, method, values));
    } else if constexpr (std::is_same_v<Result, float>) {
        return unlessThrown(env->CallStaticFloatMethodA(owner, method, values));
    } else {
        const Local text(env, static_cast<jstring>(unlessThrown(env->CallStaticObjectMethodA(owner, method, values))));
        return toUtf8(env, text.get());
    }
}

}  // namespace

void setVirtualMachine(JavaVM* vm) {
    gVirtualMachine = vm;
}

JNIEnv* environment() {
    JavaVM* vm = gVirtualMachine;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    // Java threads, and native ones attached earlier, end here. Only a thread unknown to the VM
    // gets an Attachment, so no thread that Java owns is ever detached by it.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) == JNI_OK) return env;
    thread_local const Attachment attachment(vm);
    return attachment.env();
}

// JNI's own UTF-8 functions speak a modified UTF-8, in which an emoji or a broken sequence is illegal.
Local<jstring> newString(JNIEnv* env, std::string_view utf8) {
    const std::u16string units = toUtf16(utf8);
    jstring string = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    clearException(env);
    return {env, string};
}

std::string toUtf8(JNIEnv* env, jstring string) {
    if (!string) return {};
    std::u16string units(env->GetStringLength(string), u'\0');
    env->GetStringRegion(string, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    replaceUnpairedSurrogates(units);
    std::string text;
    utf8::unchecked::utf16to8(units.begin(), units.end(), std::back_inserter(text));
    return text;
}

// Returns a bare local reference, not a Local, because the VM takes it over when the native method
// returns it.
jintArray newIntArray(JNIEnv* env, std::initializer_list<jint> values) {
    const auto count = static_cast<jsize>(values.size());
    jintArray array = env->NewIntArray(count);
    if (!clearException(env)) env->SetIntArrayRegion(array, 0, count, values.begin());
    return array;
}

bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

jclass findClass(JNIEnv* env, const char* name) {
    ClassCache& cache = classCache();
    {
        const std::lock_guard lock(cache.mutex);
        if (auto known = cache.classes.find(name); known != cache.classes.end()) return known->second;
    }

    // Unlocked, since finding a class runs its initialiser, which may call back into the library.
    std::string path = name;
    std::replace(path.begin(), path.end(), '.', '/');
    // On a native thread that was attached, FindClass asks the system class loader, which does not
    // know the application's classes; the cache serves such a thread those found earlier.
    const Local found(env, env->FindClass(path.c_str()));
    if (!found) {
        env->ExceptionClear();
        logFailure(std::string("no class ") + name);
        return nullptr;
    }

    const std::lock_guard lock(cache.mutex);
    // Two threads may have found the class at the same time. The first to get here stores its
    // global reference, and the other uses that one. Failures are not stored, so a missing class
    // is looked for again next time.
    jclass& kept = cache.classes[name];
    if (!kept) kept = static_cast<jclass>(env->NewGlobalRef(found.get()));
    return kept;
}

jmethodID findMethod(JNIEnv* env, const char* className, const char* name, const char* signature) {
    return lookUp(&JNIEnv::GetMethodID, env, className, name, signature);
}

jmethodID findStaticMethod(JNIEnv* env, const char* className, const char* name, const char* signature) {
    return lookUp(&JNIEnv::GetStaticMethodID, env, className, name, signature);
}

template <class Result>
Result callStaticWith(const char* className, const char* method, std::initializer_list<Argument> arguments) {
    JNIEnv* env = environment();
    if (!env) return Result();
    jmethodID found = findStaticMethod(env, className, method, signatureOf(arguments, kTypeCode<Result>).c_str());
    JavaValues values(env);
    // The arguments are converted only once the method is known. The findClass below is then
    // answered from the cache.
    if (!found || !values.convert(arguments)) return Result();
    return invoke<Result>(env, findClass(env, className), found, values.data());
}

// The template's body is visible only here, so each result type that callers use needs its line,
// or linking fails.
template void callStaticWith(const char*, const char*, std::initializer_list<Argument>);
template bool callStaticWith(const char*, const char*, std::initializer_list<Argument>);
template int callStaticWith(const char*, const char*, std::initializer_list<Argument>);
template float callStaticWith(const char*, const char*, std::initializer_list<Argument>);
template std::string callStaticWith(const char*, const char*, std::initializer_list<Argument>);

}  // namespace engine::java
