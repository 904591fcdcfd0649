#pragma once

#include <cstdint>

#include "App/services/TwoSlotFile.h"
#include "mod/core/FImageBuffer.h"

/// Keeps the progress map of the picture being coloured safe from a crash, in the file "asave", and commits it to the
/// picture's own files and row when the game is left or recovered. From start() to commit() the file belongs to the
/// picture in the setting "asavepid". Failures go to AppUtils::internalError and answer false. Main thread only.
class GameActiveSave {
public:
    static GameActiveSave shared;

    /// Opens the file. Call once the documents directory is known. A failure is reported, and the reads and start()
    /// open it again: until a read gets through, it is taken to hold a save that is still to be committed.
    void initialize();

    /// Discards what the file holds and readies it for maps of this size.
    bool start(int width, int height);

    /// Call after every stroke. After a failure the map saved before is still there, and this one is held in memory
    /// until it is saved or committed: saveAgain() writes it, and the commits and reads below take it first.
    bool save(const FImageBuffer<uint8_t>& map);

    /// Writes the map that the disk refused last, if one is held. True when none is held any more.
    bool saveAgain();

    /// Whether a map that the disk refused is held in memory.
    bool isHoldingRefused() const { return !_refused.isEmpty(); }

    /// Writes the picture's progress file, its thumbnail and its row, and only then empties "asave": after a failure
    /// commitActive() can try again. `progress` receives the painted share, 0 to 1.
    bool commit(const FImageBuffer<uint8_t>& map, int64_t pid, double& progress);

    /// Commits the last map given to save(), the held one or else the one that an earlier run may have left; true
    /// when there is none. A save that is damaged beyond use answers false and is discarded; one that cannot be read
    /// answers false and is kept.
    bool commitActive(int64_t pid);

    /// Reads the last map given to save(), as commitActive() does, when it is fully painted, as only a completed
    /// picture's is: the game ended in a completion that is still to be stored. False otherwise; a damaged save is
    /// reported and discarded.
    bool readCompleted(FImageBuffer<uint8_t>& map);

    /// Whether a map still waits to be committed. While one does, "asavepid" must stay.
    bool hasPendingSave() const { return !_refused.isEmpty() || !_file.isEmpty(); }

private:
    /// Reports a save that is damaged beyond use or cannot be read.
    TwoSlotFile::ReadResult _readSaved(FImageBuffer<uint8_t>& map);

    TwoSlotFile _file;
    /// The last map given to save() when the disk refused it, and so newer than the file's; else empty.
    FImageBuffer<uint8_t> _refused;
};
