#pragma once

/// The keys of the settings that more than one file uses. A key with a single user is named beside that user.
namespace SettingKeys {

/// int64: the local id of the picture that the crash-safe saves belong to; 0 when they hold nothing.
inline constexpr char activeSavePid[] = "asavepid";
/// int64: the last upgrade applied to the database.
inline constexpr char databaseVersion[] = "dbver";
/// int64: the highest view order that the library has listed; later pictures are marked as new.
inline constexpr char picturesLastViewOrder[] = "picturesLastViewOrder";
/// int: how many pictures the player must have completed before the rate prompt is next offered.
inline constexpr char AppNextRateCoutner[] = "AppNextRateCoutner";

// What the player has done at least once; all bool.
inline constexpr char eventSomeColored[] = "eventSomeColored";
inline constexpr char isSomePictureCompleted[] = "isSomePictureCompleted";
inline constexpr char isTipShown[] = "isTipShown";
inline constexpr char wasFirstGameBack[] = "wasFirstGameBack";
inline constexpr char wasShowRate[] = "wasShowRate";

// Preferences, and whether the More tab offers them (the "Option" keys); all bool.
inline constexpr char isHideCompletedInLibrary[] = "isHideCompletedInLibrary";
inline constexpr char isMoveBoardByLongTap[] = "isMoveBoardByLongTap";
inline constexpr char isNewHold[] = "isNewHold";
inline constexpr char isShowGrayscale[] = "isShowGrayscale";
inline constexpr char isShowGrayscaleOption[] = "isShowGrayscaleOption";
inline constexpr char isOldAlphaSelectedAnimation[] = "isOldAlphaSelectedAnimation";
inline constexpr char isOldAlphaSelectedAnimationOption[] = "isOldAlphaSelectedAnimationOption";

}  // namespace SettingKeys
