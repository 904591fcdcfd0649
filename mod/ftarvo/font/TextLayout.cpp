/*
 * Places characters line by line, in points, with y falling from 0. _add() puts each character at
 * the pen and, when it overflows, has _wrapWord() move the current word to a new line.
 * _finishLine() aligns a line, lowers it by its height and resets the pen and the word state.
 * `_lineStart`, `_breakPoint` and `_wordStart` are indexes into `_characters`, so nothing is
 * erased until the last line is finished.
 */
#include "mod/ftarvo/font/TextLayout.h"

#include <cmath>
#include <utility>

#include "mod/core/FAssert.h"

namespace {

constexpr char32_t kSpace = U' ';
constexpr std::u32string_view kLineBreaks = U"\n\r\x85\u2028\u2029";

float rightEdge(const TextLayout::char_t& character) {
    return character.x + static_cast<float>(character.glyph->advance);
}

/// How many pixels right of its exact place `x` a character is drawn, given the same for the one before it. Rounding
/// the step rather than the place keeps letters evenly spaced. The error that builds up is paid back where it shows
/// least: readily by widening a space, later inside a word, and last by narrowing a space.
float nextDrift(float drift, float x, bool startsWord) {
    const float least = startsWord ? -0.5f : -1.5f;
    const float most = startsWord ? 2.0f : 1.5f;
    drift = std::round(x + drift) - x;
    // At the start of a word, x 30.9 and a drift of -0.8 give round(30.1) - 30.9 = -0.9. That is
    // below -0.5, so the drift becomes 0.1 and the space grows by a pixel. Inside a word -0.9
    // would stay.
    if (drift < least) return drift + 1;
    return drift > most ? drift - 1 : drift;
}

}  // namespace

TextLayout::TextLayout(FFont& font, std::u32string_view text, const Style& style) : _font(font), _style(style) {
    _characters.reserve(text.size());
    for (const char32_t codePoint : text) {
        if (kLineBreaks.find(codePoint) == std::u32string_view::npos) {
            _add(codePoint);
        } else {
            _finishLine(_characters.size(), _pen.x);
        }
    }
    // Runs for empty text too, which is therefore one line high.
    _finishLine(_characters.size(), _pen.x);
    std::erase_if(_characters, [](const char_t& character) { return character.skip; });
}

std::vector<vec2_t<float>> TextLayout::pixelNudges(vec2_t<float> origin) const {
    const float scale = _font.getScale();
    std::vector<vec2_t<float>> nudges;
    nudges.reserve(_characters.size());
    float drift = 0;
    float baseline = 0;
    for (const char_t& character : _characters) {
        const vec2_t<float> exact = (origin + vec2_t<float>{character.x, character.y}) * scale;
        // A change of y means a new line, which starts without the error of the last one.
        if (std::exchange(baseline, character.y) != character.y) drift = 0;
        drift = nextDrift(drift, exact.x, character.startsWord);
        nudges.push_back(vec2_t<float>{drift, std::round(exact.y) - exact.y} / scale);
    }
    return nudges;
}

void TextLayout::_add(char32_t codePoint) {
    const FFont::glyph_t* glyph = _font.getGlyph(codePoint, _style.pixelSize);
    if (!glyph) return FAssert::report();
    // Called before the character is added, so that the list's size is the index it will get.
    _noteWordBoundary(codePoint);
    const bool startsWord = _wordStart == _characters.size();

    const auto advance = static_cast<float>(glyph->advance);
    float gap = 0;
    if (_previous) {
        gap = static_cast<float>(_font.getKerning(*_previous, codePoint, _style.pixelSize)) + _style.horizontalSpacing;
    }
    const bool overflows = _style.wrapWidth > 0 && _pen.x + gap + advance > _style.wrapWidth;
    // A first word that is too wide has no break point and stays on its line.
    if (overflows && _breakPoint && _wordStart) _wrapWord(gap);

    _pen.x += gap;
    _characters.push_back({_pen.x, _pen.y, glyph, glyph->empty, startsWord});
    _pen.x += advance;
    _previous = codePoint;
}

void TextLayout::_noteWordBoundary(char32_t codePoint) {
    const bool followsWord = _previous && _previous != kSpace;
    if (codePoint == kSpace && followsWord) {
        // The first space after a word. In "ab  cd" the break point is 2 and the word start 4, and
        // both spaces are dropped if the line wraps there.
        _breakPoint = _characters.size();
        _wordStart.reset();
    } else if (codePoint != kSpace && !followsWord) {
        _wordStart = _characters.size();
    }
}

void TextLayout::_wrapWord(float gap) {
    const size_t breakPoint = *_breakPoint;
    const size_t wordStart = *_wordStart;
    const float penX = _pen.x;
    // When the character that overflows begins the word, it is not in the list yet.
    const float wordX = wordStart < _characters.size() ? _characters[wordStart].x : penX + gap;

    // Moves the pen to the new line, hence the copies above. A break point always follows a
    // character of its line, so the index before it is valid.
    _finishLine(breakPoint, rightEdge(_characters[breakPoint - 1]));
    for (size_t i = breakPoint; i < wordStart; ++i) _characters[i].skip = true;
    for (size_t i = wordStart; i < _characters.size(); ++i) {
        _characters[i].x -= wordX;
        _characters[i].y = _pen.y;
    }
    // If the overflowing character begins the word this is -gap, and _add() adds the gap again, so
    // the line starts at 0.
    _pen.x = penX - wordX;
    // _finishLine() left this at the break point; the dropped spaces must not count in the new
    // line.
    _lineStart = wordStart;
}

void TextLayout::_finishLine(size_t end, float width) {
    const float height = _heightOfLine(end);
    for (size_t i = _lineStart; i < end; ++i) {
        _size.x = std::max(_size.x, rightEdge(_characters[i]));
        _characters[i].x -= width * _style.alignment;
        _characters[i].y -= height;
    }
    _size.y += height;
    _pen = {0, _pen.y - height};
    _lineStart = end;
    _previous.reset();
    _breakPoint.reset();
    _wordStart.reset();
}

float TextLayout::_heightOfLine(size_t end) const {
    if (_style.lineHeight > 0) return _style.lineHeight;
    // An empty line has no glyph to measure, so it takes the font's own height.
    if (end == _lineStart) return static_cast<float>(_font.getLineHeight(_style.pixelSize));
    double height = 0;
    for (size_t i = _lineStart; i < end; ++i) height = std::max(height, _characters[i].glyph->vAdvance);
    return static_cast<float>(height);
}
