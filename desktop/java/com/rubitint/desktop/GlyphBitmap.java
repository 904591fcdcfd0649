package com.rubitint.desktop;

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.geom.AffineTransform;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferByte;

/**
 * A filled outline, one byte of coverage for each pixel and the top row first.
 *
 * @param box where the pixels lie among the outline's coordinates
 * @param pixels null for an outline that covers nothing
 */
public record GlyphBitmap(Rectangle box, byte[] pixels) {
    /** Sideways moves, in pixels, that are too small to upset the spacing. */
    private static final double[] NUDGES = {-1.0 / 3, 1.0 / 3};
    /** By how much a nudged bitmap must be sharper to be worth it. */
    private static final double WORTHWHILE_GAIN = 1.04;

    /**
     * Fills {@code outline} into a bitmap whose width is a multiple of {@code widthMultiple}. A stem that would be
     * smeared over two columns is nudged onto one.
     */
    public static GlyphBitmap of(Shape outline, int widthMultiple) {
        GlyphBitmap best = fill(outline, widthMultiple);
        double toBeat = best.sharpness() * WORTHWHILE_GAIN;
        for (double nudge : NUDGES) {
            GlyphBitmap nudged =
                fill(AffineTransform.getTranslateInstance(nudge, 0).createTransformedShape(outline), widthMultiple);
            if (nudged.sharpness() > toBeat) {
                best = nudged;
                toBeat = nudged.sharpness();
            }
        }
        return best;
    }

    /** The same amount of ink scores higher the fewer pixels hold it. */
    private long sharpness() {
        long sum = 0;
        for (int i = 0; i < box.width * box.height; i++) {
            int coverage = Byte.toUnsignedInt(pixels[i]);
            sum += coverage * coverage;
        }
        return sum;
    }

    private static GlyphBitmap fill(Shape outline, int widthMultiple) {
        if (outline.getBounds2D().isEmpty()) {
            return new GlyphBitmap(new Rectangle(), null);
        }
        Rectangle box = outline.getBounds();
        box.width += Math.floorMod(-box.width, Math.max(widthMultiple, 1));

        BufferedImage image = new BufferedImage(box.width, box.height, BufferedImage.TYPE_BYTE_GRAY);
        Graphics2D graphics = image.createGraphics();
        graphics.setRenderingHint(RenderingHints.KEY_ANTIALIASING, RenderingHints.VALUE_ANTIALIAS_ON);
        graphics.setRenderingHint(RenderingHints.KEY_STROKE_CONTROL, RenderingHints.VALUE_STROKE_PURE);
        graphics.setColor(Color.WHITE);
        graphics.translate(-box.x, -box.y);
        graphics.fill(outline);
        graphics.dispose();
        return new GlyphBitmap(box, ((DataBufferByte) image.getRaster().getDataBuffer()).getData());
    }
}
