#pragma once

/// Stores the completion of the picture whose game the crash-safe saves hold (the setting "asavepid"). The saves hold
/// a completion when their last map is fully painted, as only a completed picture's is, and they keep it until it is
/// stored: a failure or a kill anywhere on the way leaves it to a later call, which stores nothing twice. The steps:
/// the final colouring order "sad<pid>"; the rows (progress 1, completedstamp, a pictures_history row); the removal of
/// the unfinished progress files; then "asavepid" := 0, and the saves are emptied. A progress file that cannot be
/// removed is reported and left to removeLeftovers(): the completion is stored without it.
///
/// The painting screen calls it when the picture is completed and when it is left, the hub before any game starts and
/// so at start-up, and the app when it goes to the background. Failures go to AppUtils::internalError. Main thread
/// only.
namespace PictureCompletion {

/// True when no completion is left to store: there was none, or it is stored now.
bool storePending();

/// Removes what is left of the unfinished progress of completed pictures; call it at start-up, after the saves are
/// committed. What still cannot be removed is reported and left for the next time.
void removeLeftovers();

}  // namespace PictureCompletion
