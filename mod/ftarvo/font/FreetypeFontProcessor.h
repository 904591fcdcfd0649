#pragma once

#include <string>

#include "mod/ftarvo/font/FFont.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

/// The glyphs of one TrueType file.
class FreetypeFontProcessor : public FFont::FontProcessor {
public:
    FreetypeFontProcessor() = default;
    FreetypeFontProcessor(const FreetypeFontProcessor&) = delete;
    FreetypeFontProcessor& operator=(const FreetypeFontProcessor&) = delete;
    ~FreetypeFontProcessor() override;

    /// Opens the raw data file `name`; call it once. False, and the processor is of no use, when the file is
    /// missing, is no font or has no Unicode character map.
    bool create(const std::string& name);

    bool fontGetGlyph(char32_t codePoint, float size, int widthmod, FHeap<unsigned char>& bitmap, vec4_t<double>& box,
                      vec2_t<int>& bitmapSize, double& advance, double& vAdvance) override;
    bool fontGetKerning(char32_t first, char32_t second, float size, double& kerning) override;
    double fontGetLineHeight(float size) override;

private:
    bool _setSize(float size);

    FT_LibraryRec_* _library = nullptr;
    FT_FaceRec_* _face = nullptr;
    /// The face reads from these bytes for as long as it lives.
    FHeap<unsigned char> _file;
};
