#pragma once

#include <gmock/gmock.h>

#include <iosfwd>
#include <string>

#include "mod/core/FImage.h"
#include "mod/engine/Color.h"
#include "mod/engine/Geometry.h"

/// The pixels of one frame.
class Screenshot {
public:
    /// Reads the current GL context's surface, of this many pixels and pixels to a point.
    Screenshot(int width, int height, float scale);

    /// The colour at a position in the scene: points from the bottom-left corner.
    engine::Color3B at(engine::Vec2 point) const;
    /// How many pixels of `area`, in points, have a colour that `matcher` accepts.
    int count(const engine::Rect& area, const testing::Matcher<engine::Color3B>& matcher) const;
    /// How many pixels differ from those of a screenshot of the same size, by more than `tolerance` in a channel.
    int differenceFrom(const Screenshot& other, int tolerance = 0) const;

    /// RGB, the top row first.
    const FImage& image() const { return _image; }
    /// Writes a PNG file. A failure fails the test.
    void save(const std::string& path) const;

private:
    engine::Color3B _pixel(int x, int yFromBottom) const;

    FImage _image;
    float _scale;
};

/// Matches a colour whose channels are all within `tolerance` of these.
testing::Matcher<engine::Color3B> IsColor(int red, int green, int blue, int tolerance = 2);

namespace engine {
void PrintTo(const Color3B& color, std::ostream* out);
}
