#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tests/durability/Phone.h"
#include "tests/durability/Promises.h"

class FWindow;
class GamePlayer;

/// A player's first day, played through real touches: two strokes on the tutorial picture, a picture from the server
/// with one stroke, and the rest of the tutorial picture. It notes what the game has promised along the way.
class Life {
public:
    /// How many changes the disk has refused so far. A step in which it grows promises nothing new.
    int refusals = 0;
    /// Called once, after the next stroke that the disk takes.
    std::function<void()> afterNextSavedStroke;

    /// `promises` are those of an earlier run on the same files.
    Life(Phone& phone, Promises promises) : _app(phone.app()), _promises(std::move(promises)) {}

    /// Does whatever is left to do, in a game that has been started. What the game refuses is left for the next call.
    /// True when all is done.
    bool play();

    const Promises& promises() const { return _promises; }

private:
    /// Opens the picture, paints until it has so many strokes, and leaves. True when those are saved.
    bool _visit(int64_t spid, int strokes);
    void _paint(GamePlayer& player, Promise& promise, int strokes);
    /// Stays in the library when the game shows an error instead.
    void _openFromLibrary(int64_t spid);
    void _closePopups();
    void _tap(FWindow& window, const std::string& button);
    void _waitUntil(const std::function<bool()>& condition);
    void _settle();

    Harness& _app;
    Promises _promises;
};
