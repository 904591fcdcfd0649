#pragma once

#include <string>
#include <vector>

class FFont;

/// The names by which prefabs refer to fonts. It holds no reference: a font that dies loses its names.
/// Main thread only.
class FFontCache {
public:
    /// Replaces the font that had the name before.
    static void registerFont(const std::string& name, FFont* font);
    /// Removes every name of the font.
    static void unregisterFont(const FFont* font);

    /// Null when the name is not registered.
    static FFont* font(const std::string& name);
    /// The font's first name in name order, or empty.
    static std::string name(const FFont* font);
    /// Every registered name, in order.
    static std::vector<std::string> names();
};
