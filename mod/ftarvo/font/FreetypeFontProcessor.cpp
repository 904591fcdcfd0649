/*
 * Renders glyphs and reads metrics from one TrueType file through FreeType. create() loads the
 * file and opens a face on its bytes, and has to succeed before anything else is called. The face
 * holds a single current size, so every query sets its own size first and then reads the results
 * out of the face. FreeType's 64ths of a pixel are turned into pixels on the way out.
 */
#include "mod/ftarvo/font/FreetypeFontProcessor.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>

#include "mod/FEPlayer/FEPlayer.h"
#include "mod/core/FAssert.h"

namespace {

/// FreeType measures in 64ths of a pixel.
constexpr double kUnitsPerPixel = 64;
/// At this resolution a typographic point is a pixel.
constexpr FT_UInt kDotsPerInch = 72;

double toPixels(FT_Pos units) {
    return static_cast<double>(units) / kUnitsPerPixel;
}

bool copyRows(const FT_Bitmap& source, int widthmod, FHeap<unsigned char>& bitmap) {
    // Rounds up to a multiple of `widthmod`: a width of 13 with a `widthmod` of 4 gives 16 / 4 * 4
    // = 16.
    const long long paddedWidth = (int64_t{source.width} + widthmod - 1) / widthmod * widthmod;
    if (!bitmap.reserve(paddedWidth * source.rows)) return false;
    // A space has no pixels. It succeeds here, before its pixel mode can matter.
    if (bitmap.isEmpty()) return true;
    if (source.pixel_mode != FT_PIXEL_MODE_GRAY) return false;

    bitmap.fill0();
    const long long pitch = source.pitch;
    // A negative pitch means that the bottom row comes first in memory. With a pitch of -16 and 3
    // rows the top row is at byte 32, and adding the pitch still goes one row down.
    const unsigned char* topRow = pitch < 0 ? source.buffer - pitch * (source.rows - 1) : source.buffer;
    for (long long row = 0; row < source.rows; ++row) {
        std::copy_n(topRow + row * pitch, source.width, &bitmap[row * paddedWidth]);
    }
    return true;
}

}  // namespace

FreetypeFontProcessor::~FreetypeFontProcessor() {
    if (_library) FT_Done_FreeType(_library);  // The face goes with it.
}

bool FreetypeFontProcessor::create(const std::string& name) {
    // Each step needs the one before it, and the first failure ends the chain. A library that was
    // already opened is then released by the destructor.
    return FEPlayer::getBinAssetData(name, _file) && FT_Init_FreeType(&_library) == FT_Err_Ok &&
           FT_New_Memory_Face(_library, _file.items, _file.count, 0, &_face) == FT_Err_Ok &&
           FT_Select_Charmap(_face, FT_ENCODING_UNICODE) == FT_Err_Ok;
}

bool FreetypeFontProcessor::_setSize(float size) {
    // Rounded up to whole units: 10.01 pixels are 640.64 units and become 641. Even the smallest
    // positive size is at least one unit.
    const auto units = static_cast<FT_F26Dot6>(std::ceil(size * kUnitsPerPixel));
    if (FT_Set_Char_Size(_face, units, units, kDotsPerInch, kDotsPerInch) == FT_Err_Ok) return true;
    FAssert::report();
    return false;
}

bool FreetypeFontProcessor::fontGetGlyph(char32_t codePoint, float size, int widthmod, FHeap<unsigned char>& bitmap,
                                         vec4_t<double>& box, vec2_t<int>& bitmapSize, double& advance,
                                         double& vAdvance) {
    if (!_setSize(size)) return false;
    const FT_UInt index = FT_Get_Char_Index(_face, codePoint);
    // FreeType answers 0 for a character that the font lacks. That is no fault, so unlike a failed
    // rendering it is not reported.
    if (index == 0) return false;
    if (FT_Load_Glyph(_face, index, FT_LOAD_RENDER | FT_LOAD_NO_AUTOHINT) != FT_Err_Ok ||
        !copyRows(_face->glyph->bitmap, widthmod, bitmap)) {
        FAssert::report();
        return false;
    }

    const FT_Glyph_Metrics& metrics = _face->glyph->metrics;
    // The bearing is the height of the glyph's top above the baseline, so the bottom is the
    // bearing less the height: 10 - 13 = -3 for a letter that reaches 3 pixels below.
    box = {toPixels(metrics.horiBearingX), toPixels(metrics.horiBearingY - metrics.height), toPixels(metrics.width),
           toPixels(metrics.height)};
    // The width without padding; the rows in `bitmap` may be longer.
    bitmapSize = {static_cast<int>(_face->glyph->bitmap.width), static_cast<int>(_face->glyph->bitmap.rows)};
    advance = toPixels(metrics.horiAdvance);
    vAdvance = toPixels(metrics.vertAdvance);
    return true;
}

bool FreetypeFontProcessor::fontGetKerning(char32_t first, char32_t second, float size, double& kerning) {
    if (!_setSize(size)) return false;
    const FT_UInt left = FT_Get_Char_Index(_face, first);
    const FT_UInt right = FT_Get_Char_Index(_face, second);
    FT_Vector offset{};
    // The offset comes scaled to the face's current size, which is why _setSize() runs first.
    if (left == 0 || right == 0 || FT_Get_Kerning(_face, left, right, FT_KERNING_DEFAULT, &offset) != FT_Err_Ok) {
        return false;
    }
    kerning = toPixels(offset.x);
    return true;
}

double FreetypeFontProcessor::fontGetLineHeight(float size) {
    if (!_setSize(size)) return 0;
    const FT_Size_Metrics& metrics = _face->size->metrics;
    // The descender is negative, so subtracting it adds the depth. For a scalable face the sum is
    // in font units and `y_scale` turns it into 64ths of a pixel: 2400 units of a 2048 unit em at
    // 16 pixels give 1200, or 18.75 pixels.
    return toPixels(FT_IS_SCALABLE(_face) ? FT_MulFix(_face->ascender - _face->descender, metrics.y_scale)
                                          : metrics.ascender - metrics.descender);
}
