/*
 * Connects the label to the property system: it lists the registered fonts as choices and loads a
 * label from stored values. loadView() goes through the label's setters, so the values only mark
 * the label dirty and the layout runs later. The font is loaded before the text, because setText()
 * asserts when there is no font. Missing keys fall back to the defaults given here.
 */
#include "mod/ftarvo/font/FFontCache.h"
#include "mod/ftarvo/font/FLabel.h"

namespace {

vec2_t<float> readVector(FEPropertiesValueObject& properties, std::string_view key) {
    const engine::Vec2 point = properties.getPoint(key, {0, 0});
    return {point.x, point.y};
}

float readFloat(FEPropertiesValueObject& properties, std::string_view key) {
    return static_cast<float>(properties.getDouble(key, 0));
}

}  // namespace

template <>
FEEnumStrings<FFont*>::FEEnumStrings() {
    reg(nullptr, "(null)");
    for (const std::string& name : FFontCache::names()) reg(FFontCache::font(name), name);
}

FLabel::FEPropertiesManagerObject FLabel::FEPropertiesManagerObject::shared("1111-0000-FLabel");

void FLabel::FEPropertiesManagerObject::loadView(FLabel& label, FEPropertiesValueObject& properties) {
    if (const std::string& fontName = properties.getString("font"); !fontName.empty()) {
        // A name that is not registered gives null, which setFont() reports.
        label.setFont(FFontCache::font(fontName));
    } else {
        // Clears the font directly, since setFont() would report a null font, and here its absence
        // is allowed.
        label._font.clear();
        label._dirty = true;
    }
    label.setFontSize(readFloat(properties, "fontSize"));
    // A label that names neither font nor text is waiting for code to fill it, which is no fault.
    if (const std::string& text = properties.getString("text"); text != label.getText()) label.setText(text);
    label.setOutlineWidth(properties.getDouble("outlineWidth", 0));
    label.setOutlineColor(properties.getColor("outlineColor", kDefaultDecorationColor), true);
    label.setShadowDirection(readVector(properties, "shadowDirection"));
    label.setShadowColor(properties.getColor("shadowColor", kDefaultDecorationColor), true);
    label.setLimitSize(readVector(properties, "limitSize"));
    label.setIsLimitSizeFromContentSize(properties.getBool("isLimitSizeFromContentSize", false));
    label.setAllowWordWrapOnLimit(properties.getBool("allowWordWrapOnLimit", true));
    label.setLineHeight(readFloat(properties, "lineHeight"));
    label.setHorizontalSpacing(readFloat(properties, "horizontalSpacing"));
}

void FLabel::propertiesManagers(Managers& managers) {
    // The base class adds its own managers first, so the label's properties come in addition to
    // them.
    FVertexDrawNode::propertiesManagers(managers);
    managers.add(&FEPropertiesManagerObject::shared);
}
