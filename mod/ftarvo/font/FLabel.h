#pragma once

#include <string>
#include <vector>

#include "mod/ftarvo/FVertexDrawNode.h"
#include "mod/ftarvo/font/FFont.h"

namespace engine {
class Program;
}
class TextLayout;

/// Draws UTF-8 text in its node's colour and displayed opacity, one quad a character, with an optional outline and
/// shadow. The x of the node's anchor point aligns the lines. Text that exceeds the limit box wraps between words and
/// then shrinks until it fits.
///
/// Setters only mark the label dirty; the layout runs before it is next drawn, or in _updateText(). It sets the node's
/// content size to the text's, unless that content size is the limit box.
class FLabel : public FVertexDrawNode {
public:
    struct FEPropertiesManagerObject : FEPropertiesManager<FLabel> {
        using FEPropertiesManager::FEPropertiesManager;
        static FEPropertiesManagerObject shared;
        void loadView(FLabel& label, FEPropertiesValueObject& properties) override;
    };

    static constexpr FColor_t kDefaultDecorationColor = 0xFF000000;

    /// Holds the font and sets its scale to the screen's. Null is an assertion; without a font nothing is drawn.
    void setFont(FFont* font);
    /// The font comes first: text without one is an assertion.
    void setText(const std::string& text);
    const std::string& getText() const { return _text; }
    /// Points.
    void setFontSize(float size) { _change(_fontSize, size); }

    /// 0 for no outline.
    void setOutlineWidth(double width) { _change(_outlineWidth, width); }
    /// (0, 0) for no shadow.
    void setShadowDirection(vec2_t<float> direction) { _change(_shadowDirection, direction); }
    /// These two repaint without a new layout, even for the same colour when `force`. Neither fades with the node.
    void setOutlineColor(FColor_t color, bool force = false);
    void setShadowColor(FColor_t color, bool force = false);

    /// The limit box; a side of 0 sets no limit.
    void setLimitSize(vec2_t<float> size) { _change(_limitSize, size); }
    /// Makes the node's content size the limit box, inside which the anchor point places the text.
    void setIsLimitSizeFromContentSize(bool isFromContentSize) {
        _change(_isLimitSizeFromContentSize, isFromContentSize);
    }
    void setAllowWordWrapOnLimit(bool allow) { _change(_allowWordWrapOnLimit, allow); }
    /// 0 or less: the font's own.
    void setLineHeight(float height) { _change(_lineHeight, height); }
    void setHorizontalSpacing(float spacing) { _change(_horizontalSpacing, spacing); }

    /// Lays the text out if the label is dirty. For layouts, which need its size before it is drawn.
    void _updateText();
    bool isDirty() const { return _dirty; }
    /// Of the last layout, after shrinking.
    vec2_t<float> getTextSize() const { return _textSize; }
    /// The characters of the last layout that leave ink.
    long long getCharacterCount() const { return _quads.characterCount; }

    void componentPreDraw() override { _updateText(); }
    void componentDraw(engine::Renderer& renderer, const engine::Mat4& transform, uint32_t flags) override;
    void componentSetContentSize() override { _dirty = true; }
    void componentSetAnchorPoint() override { _dirty = true; }
    void componentUpdateColor() override;
    void propertiesManagers(Managers& managers) override;

private:
    enum class Layer { Shadow, Outline, Fill };

    /// How the last layout arranged its quads: every shadow first, then each character's outline copies and its fill.
    /// Kept apart from the settings, which may have moved on since.
    struct QuadOrder {
        long long characterCount = 0;
        bool hasShadow = false;
        bool hasOutline = false;

        long long shadowCount() const { return hasShadow ? characterCount : 0; }
        /// Without the shadow.
        long long perCharacter() const;
        Layer layerOf(long long quad) const;
        long long characterOf(long long quad) const;
    };

    template <class T>
    void _change(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        _dirty = true;
    }

    void _requireProgram();
    vec2_t<float> _limitBox() const;
    engine::Vec2 _blockOrigin(vec2_t<float> textSize) const;
    void _buildQuads(const TextLayout& layout);
    void _fitIntoLimitBox();
    void _paint(Layer layer, engine::Color4B color);

    /// Made on first use and never released.
    static engine::Program* _sharedProgram;

    bool _dirty = false;
    std::string _text;
    FObjectWrapper<FFont> _font;
    FColor_t _outlineColor = kDefaultDecorationColor;
    double _outlineWidth = 0;
    FColor_t _shadowColor = kDefaultDecorationColor;
    vec2_t<float> _shadowDirection;
    float _fontSize = 0;
    vec2_t<float> _limitSize;
    bool _allowWordWrapOnLimit = true;
    bool _isLimitSizeFromContentSize = false;
    float _lineHeight = 0;
    float _horizontalSpacing = 0;

    vec2_t<float> _textSize;
    QuadOrder _quads;
    /// For each character, the way to a whole pixel of the node's space. Empty for shrunken text.
    std::vector<vec2_t<float>> _pixelNudges;
};

/// "(null)" for no font, and the names registered in FFontCache when the table is built.
template <>
FEEnumStrings<FFont*>::FEEnumStrings();
