#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "mod/core/FVec.h"
#include "mod/ftarvo/font/FFont.h"

/// Breaks a text into lines and places its characters, in points. The block hangs from the origin: the first
/// baseline lies one line height below y = 0, and each line is aligned around x = 0.
class TextLayout {
public:
    struct Style {
        float pixelSize = 0;
        /// Lines break between words to stay within this width; 0 or less for no wrapping. A word is never split.
        float wrapWidth = 0;
        /// 0 or less: taken from the glyphs.
        float lineHeight = 0;
        float horizontalSpacing = 0;
        /// The share of each line that lies left of x = 0: 0 is left-aligned, 1 right-aligned.
        float alignment = 0;
    };

    /// One character: the origin of its glyph.
    struct char_t {
        float x;
        float y;
        const FFont::glyph_t* glyph;
        bool skip;
        bool startsWord;
    };

    /// A character that the font cannot give is an assertion and is left out.
    TextLayout(FFont& font, std::u32string_view text, const Style& style);

    /// Only those that leave ink.
    const std::vector<char_t>& characters() const { return _characters; }
    vec2_t<float> size() const { return _size; }

    /// For each character, the way to a whole pixel when the block hangs from `origin`: two pixels at most, chosen
    /// so that the letters of a word stay evenly spaced.
    std::vector<vec2_t<float>> pixelNudges(vec2_t<float> origin) const;

private:
    void _add(char32_t codePoint);
    void _noteWordBoundary(char32_t codePoint);
    void _wrapWord(float gap);
    void _finishLine(size_t end, float width);
    float _heightOfLine(size_t end) const;

    FFont& _font;
    Style _style;
    std::vector<char_t> _characters;
    vec2_t<float> _size;

    vec2_t<float> _pen;
    std::optional<char32_t> _previous;
    size_t _lineStart = 0;
    /// The first of the spaces after the line's last whole word.
    std::optional<size_t> _breakPoint;
    /// The first character of the word under the pen; none between words.
    std::optional<size_t> _wordStart;
};
