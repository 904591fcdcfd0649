#pragma once

#include "mod/engine/Node.h"
#include "mod/ftarvo/font/FLabel.h"

/// Glyphs whose measures are easy to reckon with. At size 10 a letter is a solid block of 8 x 6 with an advance of 10
/// and a line of 12; an empty line is 15; "AV" is kerned by -2.
class BlockProcessor : public FFont::FontProcessor {
public:
    std::u32string lacks;
    bool canKern = true;
    int requests = 0;

    bool fontGetGlyph(char32_t codePoint, float size, int, FHeap<unsigned char>& bitmap, vec4_t<double>& box,
                      vec2_t<int>& bitmapSize, double& advance, double& vAdvance) override {
        ++requests;
        if (lacks.find(codePoint) != std::u32string::npos) return false;
        const int unit = static_cast<int>(size / 10);
        bitmapSize = codePoint == U' ' ? vec2_t<int>{} : vec2_t<int>{8 * unit, 6 * unit};
        bitmap.reserve(bitmapSize.x * bitmapSize.y);
        bitmap.fill(0xFF);
        box = {0, 0, static_cast<double>(bitmapSize.x), static_cast<double>(bitmapSize.y)};
        advance = 10 * unit;
        vAdvance = 12 * unit;
        return true;
    }

    bool fontGetKerning(char32_t first, char32_t second, float size, double& kerning) override {
        ++requests;
        kerning = first == U'A' && second == U'V' ? -size / 5 : 0;
        return canKern;
    }

    double fontGetLineHeight(float size) override { return size * 1.5; }
};

/// A font with an atlas of its own, and `source` when one is given.
inline FObjectWrapper<FFont> makeFont(FFont::FontProcessor* source = nullptr, int atlasSide = 1024) {
    FObjectWrapper<FFont> font;
    font.create()->atlas.create()->initialize(atlasSide, atlasSide);
    if (source) font->processors.add(source);
    return font;
}

/// A black label on a new child of `parent`.
inline FLabel* addLabel(engine::Node& parent, FFont* font, const std::string& text, float size = 10,
                        engine::Vec2 position = {0, 0}) {
    engine::Node* node = engine::Node::create();
    parent.addChild(node);
    node->setColor({0, 0, 0});
    node->setPosition(position);
    FLabel* label = node->fRequireComponent<FLabel>();
    label->setFont(font);
    label->setFontSize(size);
    label->setText(text);
    return label;
}
