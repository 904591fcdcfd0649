#pragma once

#include <map>
#include <memory>
#include <string>

#include "tests/support/Harness.h"

/// The files of a data folder, by their paths below it.
using Files = std::map<std::string, std::string>;

/// Runs the game again and again, on any files, with tiny pictures and nothing drawn.
///
/// A new process would cost a second, most of it for the Java VM and the GL driver, and the sweeps need thousands of
/// starts. So the process stays, and all that knows of the disk is made anew: the screens, the service hub with its
/// database and downloads, and the savers.
class Phone {
public:
    /// Server ids: the tutorial pictures, of which a first start opens the last, and one that only the server has.
    static constexpr int64_t kTutorials[] = {880, 3266, 2401};
    static constexpr int64_t kTutorial = kTutorials[2];
    static constexpr int64_t kDownload = 101;

    Phone();
    ~Phone();

    Harness& app() { return *_app; }
    const std::string& dataFolder() const { return _dataFolder; }

    /// What the game would leave behind if it were killed now.
    Files files() const;

    /// Ends the game, and puts `files` in the place of its data.
    void stop(const Files& files = {});
    /// Starts the stopped game up to its consent screen.
    void start();

private:
    /// Without links, as the system spells the path of an open file.
    const std::string _dataFolder;
    std::unique_ptr<ContentServer> _server;
    std::unique_ptr<Harness> _app;
};
