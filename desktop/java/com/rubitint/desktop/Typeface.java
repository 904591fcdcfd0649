package com.rubitint.desktop;

import java.awt.Font;
import java.awt.FontFormatException;
import java.awt.Shape;
import java.awt.font.FontRenderContext;
import java.awt.font.GlyphVector;
import java.awt.font.LineMetrics;
import java.awt.font.TextAttribute;
import java.awt.geom.Path2D;
import java.awt.geom.PathIterator;
import java.io.File;
import java.io.IOException;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * One weight of the system font: Roboto, and the desktop's sans-serif for the characters that it lacks.
 *
 * <p>The library draws each glyph from one bitmap on whole pixels, so outlines are fitted to that grid. Advances and
 * line heights are not rounded: a text then measures and wraps the same at every screen scale. Any thread.
 */
public final class Typeface {
    private static final String ROBOTO_FOLDER = "/usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/";
    /** Everything is measured at this size, where nothing is rounded, and then scaled. */
    private static final float DESIGN_SIZE = 2048;
    private static final FontRenderContext EXACT = new FontRenderContext(null, true, true);

    private static final Typeface REGULAR = new Typeface("Roboto-Regular.ttf", Font.PLAIN);
    private static final Typeface BOLD = new Typeface("Roboto-Bold.ttf", Font.BOLD);

    private final Font font;
    private final Font kernedFont;
    private final Font fallback;
    private final LineMetrics line;
    private final double lowerCaseHeight;
    private final double capitalHeight;
    /** Every new screen asks for the same pairs again, and laying one out is slow. */
    private final Map<String, Double> kernings = new ConcurrentHashMap<>();

    private Typeface(String fileName, int style) {
        fallback = new Font(Font.SANS_SERIF, style, (int) DESIGN_SIZE);
        font = loadRoboto(fileName, style).deriveFont(DESIGN_SIZE);
        kernedFont = font.deriveFont(Map.of(TextAttribute.KERNING, TextAttribute.KERNING_ON));
        line = font.getLineMetrics("x", EXACT);
        lowerCaseHeight = -glyphsOf("x").getOutline().getBounds2D().getMinY();
        capitalHeight = -glyphsOf("H").getOutline().getBounds2D().getMinY();
    }

    public static Typeface of(boolean bold) {
        return bold ? BOLD : REGULAR;
    }

    /** Loads the fonts and the rasteriser, so that the first text on screen need not wait for them. */
    static void warmUp() {
        REGULAR.kerning("A", "V", 1);
        GlyphBitmap.of(REGULAR.outline("A", 16), 1);
    }

    /** How far a line reaches below its baseline. */
    public int descent(float size) {
        return toPixels(line.getDescent(), size);
    }

    public float lineHeight(float size) {
        return scaled(line.getAscent() + line.getDescent(), size);
    }

    public float advance(String character, float size) {
        return scaled(widthOf(glyphsOf(character)), size);
    }

    /** What to add to the advance of {@code first} when {@code second} follows. */
    public float kerning(String first, String second, float size) {
        return scaled(kernings.computeIfAbsent(first + second, this::measureKerning), size);
    }

    private double measureKerning(String characters) {
        char[] pair = characters.toCharArray();
        if (font.canDisplayUpTo(pair, 0, pair.length) != -1) {
            return 0;
        }
        GlyphVector kerned = kernedFont.layoutGlyphVector(EXACT, pair, 0, pair.length, Font.LAYOUT_LEFT_TO_RIGHT);
        return widthOf(kerned) - widthOf(font.createGlyphVector(EXACT, pair));
    }

    /** The character's shape in pixels, with the pen at the origin on the baseline and y pointing down. */
    public Shape outline(String character, float size) {
        GlyphVector glyphs = glyphsOf(character);
        double scale = size / DESIGN_SIZE;
        // Letters stand whole pixels apart. Both neighbours share the rounding error, which keeps the spacing even.
        double shift = (toPixels(widthOf(glyphs), size) - widthOf(glyphs) * scale) / 2;

        Path2D fitted = new Path2D.Double(Path2D.WIND_NON_ZERO);
        double[] p = new double[6];
        for (PathIterator path = glyphs.getOutline().getPathIterator(null); !path.isDone(); path.next()) {
            int segment = path.currentSegment(p);
            for (int i = 0; i < p.length; i += 2) {
                p[i] = p[i] * scale + shift;
                p[i + 1] = -fitHeight(-p[i + 1], size);
            }
            switch (segment) {
                case PathIterator.SEG_MOVETO:
                    fitted.moveTo(p[0], p[1]);
                    break;
                case PathIterator.SEG_LINETO:
                    fitted.lineTo(p[0], p[1]);
                    break;
                case PathIterator.SEG_QUADTO:
                    fitted.quadTo(p[0], p[1], p[2], p[3]);
                    break;
                case PathIterator.SEG_CUBICTO:
                    fitted.curveTo(p[0], p[1], p[2], p[3], p[4], p[5]);
                    break;
                default:
                    fitted.closePath();
                    break;
            }
        }
        return fitted;
    }

    /** Scales a height above the baseline so that the tops of small letters and of capitals meet pixel edges. */
    private double fitHeight(double height, float size) {
        int lowerCaseTop = toPixels(lowerCaseHeight, size);
        int capitalTop = toPixels(capitalHeight, size);
        if (height <= lowerCaseHeight) {
            return height * lowerCaseTop / lowerCaseHeight;
        }
        if (height >= capitalHeight) {
            return capitalTop + (height - capitalHeight) * size / DESIGN_SIZE;
        }
        double between = (height - lowerCaseHeight) / (capitalHeight - lowerCaseHeight);
        return lowerCaseTop + between * (capitalTop - lowerCaseTop);
    }

    private GlyphVector glyphsOf(String character) {
        return (font.canDisplayUpTo(character) == -1 ? font : fallback).createGlyphVector(EXACT, character);
    }

    private static double widthOf(GlyphVector glyphs) {
        return glyphs.getGlyphPosition(glyphs.getNumGlyphs()).getX();
    }

    private static float scaled(double designUnits, float size) {
        return (float) (designUnits * size / DESIGN_SIZE);
    }

    private static int toPixels(double designUnits, float size) {
        return Math.round(scaled(designUnits, size));
    }

    private static Font loadRoboto(String fileName, int style) {
        try {
            return Font.createFont(Font.TRUETYPE_FONT, new File(ROBOTO_FOLDER, fileName));
        } catch (IOException | FontFormatException elsewhere) {
            // Asking by name finds it on any system, but opens every installed font first.
            return new Font("Roboto", style, 1);
        }
    }
}
