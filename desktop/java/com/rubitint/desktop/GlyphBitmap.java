package com.rubitint.desktop;

import java.awt.Color;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.Shape;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferByte;

/**
 * A filled outline, one byte of coverage for each pixel and the top row first.
 *
 * @param box where the pixels lie among the outline's coordinates
 * @param pixels null for an outline that covers nothing
 */
public record GlyphBitmap(Rectangle box, byte[] pixels) {
    /** Fills {@code outline} into a bitmap whose width is a multiple of {@code widthMultiple}. */
    public static GlyphBitmap of(Shape outline, int widthMultiple) {
        Rectangle box = outline.getBounds();
        if (box.isEmpty()) {
            return new GlyphBitmap(new Rectangle(), null);
        }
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
