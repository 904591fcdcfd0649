#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "bench/Picture.h"

/// A content folder to serve: Picture::discs(), which heads For You, and as many further icons as are asked for.
class Content {
public:
    static constexpr int64_t kPictureId = 10000;

    Content();

    const std::string& folder() const { return _folder; }
    const Container& picture() const { return _picture; }
    /// The icon container that all the pictures share.
    const std::string& iconFile() const { return _iconFile; }

    /// Writes a catalogue whose All Library has `count` pictures that were never listed before, so that no cache
    /// knows them. Answers its text.
    std::string publish(int count);
    /// The same, and each of those pictures can be installed and played: it is picture() under its own id. Answers
    /// their ids, in the order of the grid.
    std::vector<int64_t> publishPlayable(int count);

private:
    std::string _publish(int count, bool arePlayable);
    std::string _pathOf(int64_t id, const std::string& kind) const;
    Json::Value _entryFor(int64_t id, bool isPlayable = false) const;

    std::string _folder;
    std::string _iconFile;
    Container _picture = Picture::discs();
    Json::Value _forYou;
    int64_t _nextId = kPictureId;
};
