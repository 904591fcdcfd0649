#pragma once

#include "bench/Content.h"
#include "bench/ReferenceQuad.h"
#include "desktop/server/ContentServer.h"
#include "tests/support/GamePlayer.h"

class FScrollCtrl;
class LibraryScene;

/// A picture on the device.
struct Installed {
    int64_t pid;
    int64_t spid;
};

/// Where to click for the first picture of the library, and then for its Play button, in the scene's points.
struct WayToPicture {
    engine::Vec2 card;
    engine::Vec2 play;
};

/// The library running in this process, on a phone-sized surface, with the Java VM and the GL driver set as a player
/// has them. It starts by walking from the tutorial to Content's picture, and leaves that again.
class Stage {
public:
    static constexpr engine::Size kScreen{390, 844};

    explicit Stage(Content& content);

    Harness& app() { return _app; }
    Content& content() const { return _content; }
    const ReferenceQuad& quad() const { return _quad; }
    /// Content's picture.
    Installed picture() const { return _picture; }
    WayToPicture wayToPicture() const { return _way; }

    Installed install(const Container& picture);
    /// Opens the picture unpainted, and waits until nothing is left to draw.
    GamePlayer open(Installed picture);
    /// As a player does: scrolls the shown grid to the picture's card, taps it, and plays it once it is installed.
    GamePlayer play(int64_t spid);

    /// Opens a new library screen, which downloads the catalogue afresh, and waits until All Library is filled.
    LibraryScene& openAllLibrary();
    /// The grid of pictures that the library screen shows; null while there is none.
    FScrollCtrl* shownGrid() const;
    /// Steps until every card in view has its icon.
    void waitForIcons();

    /// Runs a frame, and answers the seconds until it was finished.
    double timeFrame();

private:
    void _walkToPicture();
    /// Taps the card there, and then the Play button of its popup, which it answers.
    engine::Vec2 _tapCardAndPlay(engine::Vec2 card);

    Content& _content;
    ContentServer _server;
    Harness _app;
    ReferenceQuad _quad;
    Installed _picture{};
    WayToPicture _way{};
    int64_t _lastSpid = 0;
};
