#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "desktop/ContentSource.h"
#include "desktop/DataFolders.h"
#include "desktop/EndWatch.h"
#include "desktop/MainLoop.h"
#include "desktop/android/HostError.h"

namespace {

/// The folder that holds bin/, lib/ and share/.
std::string installationFolder() {
    return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path();
}

ActivitySettings activitySettings(const Options& options, const DataFolders& folders, const Display& display) {
    ActivitySettings settings = ActivitySettings::installedIn(installationFolder());
    for (const std::string& part : {settings.library, settings.machine.classPath.front(), settings.assetFolder}) {
        if (!std::filesystem::exists(part)) throw HostError("the installation lacks " + part);
    }
    if (!options.journalFile.empty() && !std::ofstream(options.journalFile, std::ios::app)) {
        throw HostError("cannot write to " + options.journalFile + ": " + std::strerror(errno));
    }
    settings.documentsFolder = folders.documents();
    settings.cacheFolder = folders.cache();
    settings.shareFolder = options.shareFolder;
    settings.journalFile = options.journalFile;
    // Java scales its dialogs by whole numbers only.
    const long dialogScale = std::lround(options.scale.value_or(display.scale()));
    settings.machine.options = {"-Dsun.java2d.uiScale=" + std::to_string(dialogScale),
                                "-Dawt.useSystemAAFontSettings=on"};
    // The VM reports a crash anywhere in the process, and would leave the report in the working directory.
    settings.machine.options.push_back("-XX:ErrorFile=" + folders.cache() + "/crash-%p.log");
    return settings;
}

[[noreturn]] void play(const Options& options) {
    MainLoop::catchQuitSignals();
    const Display display;
    const DataFolders folders(options.dataFolder);
    const ContentSource content(options, installationFolder() + "/share/content");
    Activity activity(activitySettings(options, folders, display));
    Window window(display, options, activity.surfaceFormat());
    window.setIcon(installationFolder() + "/share/icon.png");
    EndWatch::start([&window] {
        const std::string lost = window.whyLost();
        return lost.empty() && MainLoop::hasQuitSignalCome() ? "could not close in time after a quit signal" : lost;
    });

    std::string lost;
    // Not unwound: the watch reads the window as long as the process lasts.
    try {
        content.routeRequestsOf(activity);
        activity.describeScreen(window.scale(), options.tablet);
        activity.reportConsent(true);
        MainLoop(activity, window).run();
        lost = window.whyLost();
    } catch (const std::exception& error) {
        EndWatch::report(error.what());
        std::exit(EXIT_FAILURE);
    }
    if (!lost.empty()) EndWatch::report(lost);
    // Not a return: the folders must stay locked while the library's exit handler closes its files.
    std::exit(lost.empty() ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (const std::optional<Options> options = parseOptions(argc, argv)) play(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "rubitint: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
