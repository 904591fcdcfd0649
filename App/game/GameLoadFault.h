#pragma once

/// Why a picture could not be opened. The values are the codes reported under "game.load".
enum class GameLoadFault {
    None = 0,
    ContainerUnreadable = 10,
    ContainerDamaged = 20,
    PictureTexture = 30,
    /// The colour-index plane is not one byte a pixel, or names a colour that the palette lacks.
    IndexPlane = 40,
    ProgressMap = 50,
    ProgressTexture = 60,
    SelectedMask = 70,
    SelectedTexture = 80,
    FillImage = 90,
    FillTexture = 100,
    ActiveSaveStart = 110,
    ActiveSaveWrite = 120,
    RecorderStart = 130,
    /// The stored progress is there but cannot be read: a game begun without it would replace it.
    ProgressUnreadable = 140,
};
