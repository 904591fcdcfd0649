package com.FHelperUtils;

import com.rubitint.desktop.GlyphBitmap;
import com.rubitint.desktop.Typeface;
import java.awt.Rectangle;

/** Glyphs of the system font for the library's atlas. Sizes and metrics are in pixels. */
public final class FTextHelper {
    private FTextHelper() {}

    /**
     * Renders one character and hands it to {@link #nativeDrawed} before returning.
     *
     * <p>A label keeps no room below its pen, so the pen is put at the foot of the line, under the descenders: the
     * label's box then holds all of its text, and centring the box centres the text.
     */
    public static void draw(long receiver, int widthMultiple, String character, float size, boolean bold) {
        Typeface typeface = Typeface.of(bold);
        GlyphBitmap bitmap = GlyphBitmap.of(typeface.outline(character, size), widthMultiple);
        Rectangle box = bitmap.box();
        int bottom = typeface.descent(size) - (box.y + box.height);
        nativeDrawed(receiver, box.width, box.height, bitmap.pixels(), box.x, bottom, box.width, box.height,
            typeface.advance(character, size), typeface.lineHeight(size));
    }

    public static float calcKerning(String first, String second, float size, boolean bold) {
        return Typeface.of(bold).kerning(first, second, size);
    }

    public static float calcLineHeight(float size, boolean bold) {
        return Typeface.of(bold).lineHeight(size);
    }

    /** (x, y) is the bitmap's bottom-left corner seen from the pen, y pointing up. A space has no pixels. */
    private static native void nativeDrawed(long receiver, int width, int height, byte[] pixels, float x, float y,
        float w, float h, float advance, float vAdvance);
}
