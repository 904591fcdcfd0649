// What the sanitizers must know to share a process with a Java VM and a GL driver. Their runtimes call these.

#include <dlfcn.h>

// The VM uses these signals for its own ends.
#define LEAVE_FAULTS_TO_THE_VM "handle_segv=0:handle_sigbus=0:handle_sigfpe=0"

extern "C" {

#ifdef __SANITIZE_ADDRESS__
// Nothing that the process loads is unloaded again. Java unloads fontconfig once it has read the system's fonts, and
// the GL driver goes when a context cannot be had: what such a library allocated would be reported with no name, and
// no suppression could tell it from ours. Every library's call binds here, before the sanitizer's and the C library's.
void* dlopen(const char* file, int mode) noexcept {
    using Open = void* (*)(const char*, int);
    static const auto next = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "dlopen"));
    return next(file, mode | RTLD_NODELETE);
}
#endif

// This runtime takes a loaded library's thread-local block that starts 16 bytes into a page for one of an old C
// library, and reads its bounds from the 16 bytes before it. This C library takes such blocks from malloc, and those
// bytes are the sanitizer's own chunk header, so the leak check scans made-up bounds and dies. The blocks are found
// without it, as heap that the threads' own data points to.
const char* __asan_default_options() {
    return LEAVE_FAULTS_TO_THE_VM ":intercept_tls_get_addr=0";
}

const char* __ubsan_default_options() {
    return LEAVE_FAULTS_TO_THE_VM ":print_stacktrace=1";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Functions, not libjvm as a whole: the VM is on the stack of nearly everything that the library allocates.
const char* __lsan_default_suppressions() {
    return "leak:os::malloc\n"
           "leak:os::realloc\n"
           "leak:os::strdup\n"
           "leak:libjava.so\n"
           "leak:libzip.so\n"
           "leak:libjimage.so\n"
           "leak:libawt\n"
           "leak:libfontmanager.so\n"
           "leak:libfontconfig.so\n"
           "leak:libharfbuzz.so\n"
           "leak:libSDL2\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           // Replies and errors that its callers in the window system and the driver never free, as when another
           // program destroys the window. Our own code asks it for nothing that must be freed.
           "leak:libxcb.so\n"
           "leak:libXext\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n";
}

const char* __tsan_default_options() {
    return LEAVE_FAULTS_TO_THE_VM ":report_signal_unsafe=0:die_after_fork=0";
}

// The web server is not instrumented, so the guards of its static tables go unseen when its threads compare with them.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libjvm.so\n"
           "called_from_lib:libjava.so\n"
           "called_from_lib:libzip.so\n"
           "called_from_lib:swrast_dri.so\n"
           "called_from_lib:libcpp-httplib.so\n";
}
}
