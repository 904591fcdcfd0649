#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "App/widgets/Prefabs.h"
#include "mod/ftarvo/FWindow.h"
#include "tests/support/Harness.h"
#include "tests/support/UnreliableServer.h"

class GameScene;
class LibraryIconData;

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// A player who is past the tutorial uses the whole app with one finger. A step that cannot be taken throws, which
/// ends the test.
class Journey : public testing::Test {
protected:
    /// The app has started and waits for consent, so a test may prepare settings and the server before openLibrary().
    Journey();

    void openLibrary();
    /// Steps until no window or screen is coming or going.
    void settle();
    /// `timeout` is in seconds on the real clock.
    void waitUntil(const std::function<bool()>& condition, const std::string& what, double timeout = 30);

    // Windows

    long long windowCount() const;
    FWindow& top() const;
    template <class Window>
    bool isOnTop() const {
        return windowCount() > 0 && dynamic_cast<Window*>(&top());
    }
    /// The first node of that name in the top window, wherever it lies.
    engine::Node& part(const std::string& name) const;
    /// The texts that the top window shows.
    std::vector<std::string> shownTexts() const;
    /// Each taps the middle of something that is shown, and settles.
    void press(const std::string& name);
    void pressText(const std::string& text);

    // The library

    /// The server ids of the grid that is shown, in its order.
    std::vector<int64_t> listedPictures() const;
    const LibraryIconData& card(int64_t spid) const;
    bool isCardInView(int64_t spid) const;
    void scrollToCard(int64_t spid);
    void scrollToStart();
    /// The share of the card's picture that is in colour, once it has loaded.
    double colouredShareOfCard(int64_t spid);
    /// Scrolls to the card and taps it.
    void tapCard(int64_t spid);
    /// The same, and waits until the picture is installed and its icon shown.
    void openPicture(int64_t spid);

    // The painting screen

    GameScene& game() const;
    /// From the library to the painting screen, by the popup's button of that name.
    void play(int64_t spid, const std::string& button = "btnPlay");
    void paintOneColour();
    void paintEverything();
    int64_t paintedPixels();
    void backToLibrary();

    /// The share of what the last frame shows in the node's place that is neither grey nor white.
    double colouredShareOf(const engine::Node& node) const;
    /// The first column of every row that "SELECT `rest`" answers.
    static std::vector<int64_t> select(const std::string& rest);

    UnreliableServer server;
    Harness app;
    Journal& journal = app.journal();
};

// Pictures of the bundled catalogue.
constexpr int64_t kFox = 2401;
constexpr int64_t kTiger = 101;
