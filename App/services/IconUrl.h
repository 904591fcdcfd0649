#pragma once

#include <cstdint>
#include <string>
#include <utility>

/// Names an icon: a downloaded container by its server path, or an installed picture by its local id.
struct IconUrl {
    bool remote = false;
    std::string path;
    int64_t pid = 0;

    static IconUrl downloaded(std::string serverPath) { return {true, std::move(serverPath), 0}; }
    static IconUrl installed(int64_t pid) { return {false, {}, pid}; }

    /// The name of the icon's task. For a remote icon it is also the name of its file in the download cache.
    std::string assid() const;
};
