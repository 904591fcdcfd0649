#pragma once

#include "mod/ftarvo/font/FFont.h"

/// The glyphs of the platform's own font, drawn by the Java class `com.FHelperUtils.FTextHelper`. It has every
/// character: one that Java does not draw is an empty glyph without advance.
class AndroidFontProcessor : public FFont::FontProcessor {
public:
    explicit AndroidFontProcessor(bool bold) : _bold(bold) {}

    bool fontGetGlyph(char32_t codePoint, float size, int widthmod, FHeap<unsigned char>& bitmap, vec4_t<double>& box,
                      vec2_t<int>& bitmapSize, double& advance, double& vAdvance) override;
    bool fontGetKerning(char32_t first, char32_t second, float size, double& kerning) override;
    double fontGetLineHeight(float size) override;

private:
    bool _bold;
};

/// Receives one glyph: Java gets its address with `draw` and hands it back to `nativeDrawed` before `draw` returns.
struct AndroidDrawHelper {
    FHeap<unsigned char>& bitmap;
    vec2_t<int> size{};
    vec4_t<double> box{};
    double advance = 0;
    float vAdvance = 0;
};
