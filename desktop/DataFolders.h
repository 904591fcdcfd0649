#pragma once

#include <string>

/// Where the game keeps its files. While this object lives, no second game can use them.
class DataFolders {
public:
    /// Makes "documents" and "cache" in `folder`, or uses the XDG folders when that is empty.
    /// Throws HostError when they cannot be written or are in use, or when a file in "documents" that the game writes
    /// in place cannot be opened for reading and writing, which names the first such file.
    explicit DataFolders(const std::string& folder);
    ~DataFolders();
    DataFolders(const DataFolders&) = delete;
    DataFolders& operator=(const DataFolders&) = delete;

    /// Absolute paths.
    const std::string& documents() const { return _documents; }
    const std::string& cache() const { return _cache; }

private:
    std::string _documents;
    std::string _cache;
    int _lock;
};
