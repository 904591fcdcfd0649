// Built with the address sanitizer alone: the other builds check for no leaks.
#ifdef __SANITIZE_ADDRESS__

#include <gmock/gmock.h>

#include "tests/support/Process.h"

using testing::HasSubstr;

// What a library allocated is not hidden by its being unloaded before the check, nor taken for the system's; and
// threads that hold a loaded library's thread-local data do not bring the check down.
TEST(LeakCheck, FailsOnOurLeaksAlsoInALibraryThatWasUnloaded) {
    Process probe({LEAK_PROBE, LEAK_PROBE_MODULE});
    EXPECT_NE(probe.wait(), 0);
    EXPECT_THAT(probe.errors(), HasSubstr("LeakSanitizer: detected memory leaks"));
    EXPECT_THAT(probe.errors(), HasSubstr("in leakInProgram"));
    EXPECT_THAT(probe.errors(), HasSubstr("in leakInModule"));
}

#endif
