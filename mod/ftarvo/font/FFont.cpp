/*
 * Turns characters into measured, textured glyphs by asking its processors in the order they were
 * added. A glyph not yet cached is rendered, placed in the atlas and described for the caller. The
 * processors' measures are divided by _scale on the way out, so glyphs and kernings cached under
 * one scale are useless under another.
 */
#include "mod/ftarvo/font/FFont.h"

#include "mod/core/FAssert.h"
#include "mod/ftarvo/font/AndroidFontProcessor.h"
#include "mod/ftarvo/font/FFontCache.h"
#include "mod/ftarvo/font/FreetypeFontProcessor.h"

namespace {

// Rows are padded to a multiple of widthmod: 5 pixels take 8 bytes at 4, but 5 at 1. That lets
// _render expect exactly width times height bytes.
constexpr int kUnpaddedRows = 1;
constexpr char kWrongBitmapSize[] =
    "glyphData.count == ( size.x + ( ( size.x % widthmod ) ? ( widthmod - size.x % widthmod ) : 0 ) ) * size.y";

}  // namespace

struct FFont::RenderedGlyph {
    FHeap<unsigned char> bitmap;
    vec4_t<double> box;
    vec2_t<int> size;
    double advance = 0;
    double vAdvance = 0;
};

FFont::~FFont() {
    FFontCache::unregisterFont(this);
}

void FFont::addFontTTF(const std::string& name) {
    FObjectWrapper<FreetypeFontProcessor> processor;
    if (processor.create()->create(name)) {
        processors.add(processor);
    } else {
        FAssert::report();
    }
}

void FFont::addFontSystem(bool bold) {
    processors.add(_sysCreateFont(bold));
}

FFont::FontProcessor* FFont::_sysCreateFont(bool bold) {
    return new AndroidFontProcessor(bold);
}

void FFont::setScale(float scale) {
    if (scale == _scale) return;
    _scale = scale;
    // This also ends the life of the glyphs that getGlyph has returned pointers to.
    _glyphs.clear();
    _kernings.clear();
}

const FFont::glyph_t* FFont::getGlyph(char32_t codePoint, float size) {
    const std::pair key(codePoint, size);
    if (const auto cached = _glyphs.find(key); cached != _glyphs.end()) return &cached->second;

    RenderedGlyph rendered;
    if (!_render(codePoint, size, rendered)) {
        FAssert::report();
        // Failures are not cached, so the next request tries, and reports, again.
        return nullptr;
    }
    const auto textureRect = atlas ? atlas->addGlyph(rendered.size, rendered.bitmap.span()) : std::nullopt;
    if (!textureRect) {
        FAssert::report();
        return nullptr;
    }
    return &_glyphs.emplace(key, _describe(rendered, *textureRect)).first->second;
}

bool FFont::_render(char32_t codePoint, float size, RenderedGlyph& rendered) {
    for (FontProcessor* processor : processors) {
        if (!processor->fontGetGlyph(codePoint, size, kUnpaddedRows, rendered.bitmap, rendered.box, rendered.size,
                                     rendered.advance, rendered.vAdvance)) {
            continue;
        }
        if (rendered.bitmap.count != static_cast<long long>(rendered.size.x) * rendered.size.y) {
            FAssert::report(kWrongBitmapSize);
            // The glyph becomes empty but keeps its advance, so the text around it keeps its
            // spacing.
            rendered.bitmap.clear();
            rendered.size = {};
        }
        return true;
    }
    return false;
}

FFont::glyph_t FFont::_describe(const RenderedGlyph& rendered, const vec4_t<double>& textureRect) const {
    glyph_t glyph;
    glyph.advance = rendered.advance / _scale;
    glyph.vAdvance = rendered.vAdvance / _scale;
    glyph.empty = rendered.bitmap.isEmpty();
    // An empty glyph, such as a space, carries advances but no quad.
    if (glyph.empty) return glyph;

    constexpr int kBorder = FFontAtlasTexture::kGlyphBorder;
    const vec4_t<double>& box = rendered.box;
    // The box grows by the border on both sides before scaling: with a border of 1 and a scale of
    // 2, x = 3 and w = 10 become 1 and 6.
    glyph.quad = {(box.x - kBorder) / _scale, (box.y - kBorder) / _scale, (box.w + 2 * kBorder) / _scale,
                  (box.h + 2 * kBorder) / _scale};
    glyph.textureRect = textureRect;
    return glyph;
}

double FFont::getKerning(char32_t first, char32_t second, float size) {
    // The 0 is stored first, so a pair for which no processor has kerning is remembered too and
    // not asked about again.
    const auto [entry, isNew] = _kernings.try_emplace({first, second, size}, 0.0);
    if (!isNew) return entry->second;
    for (FontProcessor* processor : processors) {
        double kerning = 0;
        if (processor->fontGetKerning(first, second, size, kerning)) return entry->second = kerning / _scale;
    }
    return 0;
}

double FFont::getLineHeight(float size) {
    double height = 0;
    // Glyphs of one line may come from different processors, so the tallest decides; without
    // processors the height is 0.
    for (FontProcessor* processor : processors) height = std::max(height, processor->fontGetLineHeight(size));
    return height / _scale;
}
