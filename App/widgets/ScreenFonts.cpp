/*
 * Makes a screen's glyph atlas and the fonts that use it; fonts made with the same atlas share its
 * room.
 */
#include "App/widgets/ScreenFonts.h"

#include "mod/ftarvo/font/FFontCache.h"

FObjectWrapper<FFontAtlasTexture> createScreenAtlas() {
    constexpr int kSide = 2048;
    FObjectWrapper<FFontAtlasTexture> atlas = new FFontAtlasTexture;
    atlas->initialize(kSide, kSide);
    return atlas;
}

FObjectWrapper<FFont> createScreenFont(FFontAtlasTexture* atlas, bool bold, std::initializer_list<std::string> names) {
    FObjectWrapper<FFont> font = new FFont;
    font->atlas = atlas;
    font->addFontSystem(bold);
    // All the names lead to one font object.
    for (const std::string& name : names) FFontCache::registerFont(name, font);
    return font;
}
