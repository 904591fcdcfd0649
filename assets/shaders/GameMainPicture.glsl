// The picture being coloured: pale grey where it is unpainted, with stripes over the active colour.
//   TextureHeight         how much of each map pixel is painted
//   TextureSelected       which map pixels have the active colour
//   TextureFillAnimation  each map pixel's palette colour; alpha is how fresh its paint is
//   FillAnimationLevel    how much of that freshness is gone
//   AlphaSelected         falls from 1 to 0: the highlight's strength, or with IsPulsing the phase of its pulse
//   MapSize               the size of those three textures, which are coarser than the picture
//   Magnification         how many screen pixels a map pixel is wide
//   IsFlat                1 when the picture has no other colours than its palette's, else 0
{
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_MVPMatrix;
    uniform float AlphaSelected;
    uniform float IsPulsing;

    varying vec2 v_texCoord;
    varying float v_opacity;
    varying float v_highlight;
    varying float v_stripe;

    // In points, so that the stripes look the same at every zoom.
    const float kStripePeriod = 11.0;
    // The highlight never goes out altogether: the player must always see where to rub next.
    const float kRestingHighlight = 0.65;

    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_texCoord = a_texCoord;
        v_opacity = a_color.a;
        // A pulse moves the stripes on by one, so that its restart is unseen.
        float pulse = 0.88 + 0.12 * cos(6.2832 * AlphaSelected);
        v_highlight = mix(mix(kRestingHighlight, 1.0, AlphaSelected), pulse, IsPulsing);
        v_stripe = (a_position.x - a_position.y) / kStripePeriod + AlphaSelected * IsPulsing;
    }
}
{
    uniform sampler2D u_texture;
    uniform sampler2D TextureHeight;
    uniform sampler2D TextureSelected;
    uniform sampler2D TextureFillAnimation;
    uniform float FillAnimationLevel;
    uniform vec2 MapSize;
    uniform float IsFlat;
    uniform float Magnification;

    varying vec2 v_texCoord;
    varying float v_opacity;
    varying float v_highlight;
    varying float v_stripe;

    const vec3 kDarkestGrey = vec3(0.70, 0.70, 0.72);
    const vec3 kLightestGrey = vec3(0.985);
    const vec3 kDarkStripe = vec3(0.41, 0.40, 0.60);
    const vec3 kLightStripe = vec3(0.70, 0.70, 0.85);
    // How much lighter fresh paint is.
    const float kWetness = 0.2;
    // The mismatch of two colours that count as one.
    const float kSame = 0.00001;

    float mismatch(vec3 a, vec3 b) {
        vec3 difference = a - b;
        return dot(difference, difference);
    }

    vec4 mismatches(mat4 colors, vec3 color) {
        return vec4(mismatch(colors[0].rgb, color), mismatch(colors[1].rgb, color), mismatch(colors[2].rgb, color),
                    mismatch(colors[3].rgb, color));
    }

    // 1 in the place of the smallest value, 0 in the others.
    vec4 smallest(vec4 values) {
        values += vec4(0.0, 1.0, 2.0, 3.0) * 0.000001;
        return step(values, vec4(min(min(values.x, values.y), min(values.z, values.w))));
    }

    // How one colour's area looks. `fill` is its palette colour and its freshness.
    vec3 look(vec3 picture, vec4 fill, float painted, float selected) {
        vec3 grey = mix(kDarkestGrey, kLightestGrey, dot(picture, vec3(0.299, 0.587, 0.114)));
        float stripe = clamp(abs(fract(v_stripe) - 0.5) * 7.0 - 1.25, 0.0, 1.0);
        vec3 unpainted = mix(grey, mix(kDarkStripe, kLightStripe, stripe), selected * v_highlight);
        // A picture that is drawn small is blurred, and would bleed its unpainted neighbours' colours into the paint.
        vec3 paint = mix(picture, fill.rgb, IsFlat);
        return mix(unpainted, mix(paint, vec3(1.0), kWetness * max(fill.a - FillAnimationLevel, 0.0)), painted);
    }

    vec4 progressAt(vec2 low, vec2 high) {
        return vec4(texture2D(TextureHeight, low).a, texture2D(TextureHeight, vec2(high.x, low.y)).a,
                    texture2D(TextureHeight, vec2(low.x, high.y)).a, texture2D(TextureHeight, high).a);
    }

    vec4 cornerWeights(vec2 far) {
        vec2 near = 1.0 - far;
        return vec4(near.x * near.y, far.x * near.y, near.x * far.y, far.x * far.y);
    }

    float sharpened(float coverage, float closeness) {
        return clamp((coverage - 0.5) * mix(1.02, 4.5, closeness) + 0.5, 0.0, 1.0);
    }

    // The four map pixels around fall into two sides by their colours, and the picture's own colour tells how much of
    // each side is here. So paint and highlight end on the picture's edges, and not on the map's staircase.
    vec3 lookHere(vec3 picture) {
        vec2 mapPixel = 1.0 / MapSize;
        vec2 place = v_texCoord * MapSize - 0.5;
        vec2 far = fract(place);
        vec2 low = (floor(place) + 0.5) * mapPixel;
        vec2 high = low + mapPixel;
        mat4 fills = mat4(texture2D(TextureFillAnimation, low), texture2D(TextureFillAnimation, vec2(high.x, low.y)),
                          texture2D(TextureFillAnimation, vec2(low.x, high.y)), texture2D(TextureFillAnimation, high));

        vec4 fromPicture = mismatches(fills, picture);
        vec4 first = smallest(fromPicture);
        vec4 isFirst = step(mismatches(fills, (fills * first).rgb), vec4(kSame));
        vec4 second = smallest(fromPicture + 4.0 * isFirst);
        vec4 isSecond = step(mismatches(fills, (fills * second).rgb), vec4(kSame));

        // Within one colour, the same four reads of the progress make a cubic filter, which rounds the brush's edge.
        // From afar there is nothing to round, and an edge as sharp as a close-up's would be jagged.
        float closeness = clamp((Magnification - 1.2) / 2.0, 0.0, 1.0);
        float rounding = closeness * step(4.0, dot(isFirst, vec4(1.0)));
        vec2 cubed = far * far * far;
        vec2 farShare = (1.0 + 3.0 * far + 3.0 * far * far - 2.0 * cubed) / 6.0;
        vec2 outerLow = (1.0 - far) * (1.0 - far) * (1.0 - far) / (6.0 - 6.0 * farShare);
        vec2 outerHigh = cubed / (6.0 * farShare);
        vec4 progress = progressAt(low - rounding * outerLow * mapPixel, high + rounding * outerHigh * mapPixel);
        vec4 weights = cornerWeights(mix(far, farShare, rounding)) + 0.001;

        vec2 nearness = vec2(dot(weights, isFirst), dot(weights, isSecond));
        vec4 firstWeights = weights * isFirst / nearness.x;
        vec4 secondWeights = weights * isSecond / nearness.y;
        vec4 firstFill = fills * firstWeights;
        vec4 secondFill = fills * secondWeights;
        float firstPainted = sharpened(dot(progress, firstWeights), closeness);
        float secondPainted = sharpened(dot(progress, secondWeights), closeness);

        // A side fades out as its map pixels get far, so that nothing is cut off along the map's grid.
        vec3 across = secondFill.rgb - firstFill.rgb;
        float blend = clamp(dot(picture - firstFill.rgb, across) / (dot(across, across) + kSame), 0.0, 1.0);
        vec2 shares = vec2(1.0 - blend, blend) * min(nearness * mix(2.0, 8.0, closeness), 1.0);
        // A photo has gradients in place of edges: there the line runs halfway between the map pixels.
        float halfway = sharpened(nearness.y / (nearness.x + nearness.y), closeness);
        float share = mix(halfway, shares.y / (shares.x + shares.y), IsFlat);

        float firstSelected = texture2D(TextureSelected, low + (first.yz + first.w) * mapPixel).a;
        float secondSelected = texture2D(TextureSelected, low + (second.yz + second.w) * mapPixel).a;
        return mix(look(picture - share * across, firstFill, firstPainted, firstSelected),
                   look(picture + (1.0 - share) * across, secondFill, secondPainted, secondSelected), share);
    }

    void main() {
        vec4 texel = texture2D(u_texture, v_texCoord, -0.5);
        gl_FragColor = vec4(lookHere(mix(vec3(1.0), texel.rgb, texel.a)), v_opacity);
    }
}
