#pragma once

#include <map>
#include <string>
#include <tuple>

#include "mod/core/FHeap.h"
#include "mod/core/FObjectWrapper.h"
#include "mod/core/FObjectsHeap.h"
#include "mod/core/FVec.h"
#include "mod/ftarvo/font/FFontAtlasTexture.h"

/// An ordered list of glyph sources, whose glyphs are rendered on demand into an atlas and kept for the font's life.
/// Sizes go in as pixels; every metric comes out in points. Main thread only.
///
///     font.create();
///     font->atlas.create()->initialize(2048, 2048);
///     font->addFontSystem(false);
///     FFontCache::registerFont("UI", font);
class FFont : public FObjectRef {
public:
    /// One glyph in the atlas. Both rectangles include its transparent border, and are zero when it is `empty`.
    struct glyph_t {
        /// Relative to the pen on the baseline, y up.
        vec4_t<double> quad;
        /// In fractions of the atlas, v down.
        vec4_t<double> textureRect;
        double advance = 0;
        /// The height of a line that holds this glyph.
        double vAdvance = 0;
        /// No bitmap, only advances: a space.
        bool empty = true;
    };

    /// A source of glyphs. It works in pixels.
    class FontProcessor : public FObjectRef {
    public:
        /// Renders one glyph; false when the source lacks it. `bitmap` gets one alpha byte a pixel, top row first,
        /// each row padded to a multiple of `widthmod`. `box` is the bitmap's place relative to the pen, y up.
        virtual bool fontGetGlyph(char32_t codePoint, float size, int widthmod, FHeap<unsigned char>& bitmap,
                                  vec4_t<double>& box, vec2_t<int>& bitmapSize, double& advance, double& vAdvance) = 0;
        /// False when the source cannot tell.
        virtual bool fontGetKerning(char32_t first, char32_t second, float size, double& kerning) = 0;
        virtual double fontGetLineHeight(float size) = 0;
    };

    /// Asked in order.
    FObjectsHeap<FontProcessor> processors;
    /// Set by the font's creator before the first glyph is needed. Fonts may share one.
    FObjectWrapper<FFontAtlasTexture> atlas;

    /// Takes the font's names out of FFontCache.
    ~FFont() override;

    /// Appends the TrueType file `name` of the raw data files. An unusable file is an assertion and adds nothing.
    void addFontTTF(const std::string& name);
    /// Appends the platform's own font.
    void addFontSystem(bool bold);

    /// Pixels a point; 1 until a label takes the font.
    float getScale() const { return _scale; }
    /// Another scale makes the font forget its glyphs, whose metrics were divided by the old one.
    void setScale(float scale);

    /// Valid until the scale changes. Null, after an assertion, when no source has the glyph or the atlas is full.
    const glyph_t* getGlyph(char32_t codePoint, float size);
    /// From the first source that can tell, else 0.
    double getKerning(char32_t first, char32_t second, float size);
    /// The largest of all sources.
    double getLineHeight(float size);

private:
    struct RenderedGlyph;

    static FontProcessor* _sysCreateFont(bool bold);

    bool _render(char32_t codePoint, float size, RenderedGlyph& rendered);
    glyph_t _describe(const RenderedGlyph& rendered, const vec4_t<double>& textureRect) const;

    std::map<std::pair<char32_t, float>, glyph_t> _glyphs;
    std::map<std::tuple<char32_t, char32_t, float>, double> _kernings;
    float _scale = 1;
};
