#include "desktop/android/JavaMachine.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

#include "desktop/android/HostError.h"

namespace {

constexpr int kLocalScopeCapacity = 16;

const std::vector<std::string> kBaseOptions = {
    // A small VM that starts quickly: it draws glyphs and opens dialogs, no more.
    "-XX:+UseSerialGC", "-XX:TieredStopAtLevel=1", "-XX:-UsePerfData", "-Xms16m", "-Xmx256m",
    // SIGINT and SIGTERM are the host's.
    "-Xrs",
    // The VM would otherwise cut the main thread's stack, on which the whole game runs, down to 1 MiB.
    "-Xss8m"};

/// Java spells file names in the locale's encoding, and in the plain C locale cannot name a folder "Zoë".
void preferUtf8FileNames() {
    const char* name = std::setlocale(LC_ALL, "");
    if (!name || std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") setenv("LC_ALL", "C.UTF-8", 1);
}

}  // namespace

JavaMachine::LocalScope::LocalScope(const JavaMachine& machine) : _env(machine._env) {
    _env->PushLocalFrame(kLocalScopeCapacity);
}

JavaMachine::LocalScope::~LocalScope() {
    _env->PopLocalFrame(nullptr);
}

JavaMachine::JavaMachine(const Settings& settings) {
    std::vector<std::string> texts = kBaseOptions;
    texts.insert(texts.end(), settings.options.begin(), settings.options.end());
    std::string classPath;
    for (const std::string& jar : settings.classPath) classPath += (classPath.empty() ? "" : ":") + jar;
    texts.push_back("-Djava.class.path=" + classPath);

    std::vector<JavaVMOption> options;
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    char printHook[] = "vfprintf";
    if (settings.print) options.push_back({printHook, reinterpret_cast<void*>(settings.print)});

    preferUtf8FileNames();
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&_env), &arguments) != JNI_OK) {
        throw HostError("cannot start the Java VM");
    }
    // The VM has put the whole process in the player's locale, but the library reads and writes "0.5" as Android does.
    std::setlocale(LC_NUMERIC, "C");
}

jclass JavaMachine::findClass(const char* name) const {
    const LocalScope scope(*this);
    return static_cast<jclass>(_env->NewGlobalRef(_checked(_env->FindClass(name))));
}

void JavaMachine::_throwPendingException() const {
    if (!_env->ExceptionCheck()) return;
    const LocalScope scope(*this);
    jthrowable exception = _env->ExceptionOccurred();
    _env->ExceptionClear();

    jmethodID toString = _env->GetMethodID(_env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    auto description = static_cast<jstring>(_env->CallObjectMethod(exception, toString));
    if (_env->ExceptionCheck()) throw HostError("the Java side failed");
    std::string text(_env->GetStringUTFLength(description), '\0');
    _env->GetStringUTFRegion(description, 0, _env->GetStringLength(description), text.data());
    throw HostError(text);
}
