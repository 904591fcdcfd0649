// The picture being coloured: pale grey where it is unpainted, with stripes over the active colour.
//   TextureHeight         how much of each map pixel is painted
//   TextureSelected       which map pixels have the active colour
//   TextureFillAnimation  each map pixel's palette colour; alpha is how fresh its paint is
//   FillAnimationLevel    how much of that freshness is gone
//   AlphaSelected         falls from 1 to 0: the highlight's strength, or with IsPulsing the phase of its pulse
//   MapSize               the size of those three textures, which are coarser than the picture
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

    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_texCoord = a_texCoord;
        v_opacity = a_color.a;
        // A pulse never lets the highlight go out, and moves the stripes on by one, so that its restart is unseen.
        float pulse = 0.88 + 0.12 * cos(6.2832 * AlphaSelected);
        v_highlight = mix(AlphaSelected, pulse, IsPulsing);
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

    varying vec2 v_texCoord;
    varying float v_opacity;
    varying float v_highlight;
    varying float v_stripe;

    const vec3 kDarkestGrey = vec3(0.72, 0.72, 0.74);
    const vec3 kLightestGrey = vec3(0.985);
    const vec3 kDarkStripe = vec3(0.42, 0.42, 0.56);
    const vec3 kLightStripe = vec3(0.66, 0.66, 0.78);
    // How much lighter fresh paint is.
    const float kWetness = 0.2;

    float mismatch(vec3 a, vec3 b) {
        vec3 difference = a - b;
        return dot(difference, difference) + 0.00002;
    }

    void main() {
        vec4 texel = texture2D(u_texture, v_texCoord, -0.5);
        vec3 picture = mix(vec3(1.0), texel.rgb, texel.a);

        // Of the four map pixels around, those with the picture's own colour here speak for it. So paint ends on the
        // picture's edges, and not on the map's staircase.
        vec2 mapPixel = 1.0 / MapSize;
        vec2 place = v_texCoord * MapSize - 0.5;
        vec2 far = fract(place);
        vec2 corner = (floor(place) + 0.5) * mapPixel;
        vec4 a = texture2D(TextureFillAnimation, corner);
        vec4 b = texture2D(TextureFillAnimation, corner + vec2(mapPixel.x, 0.0));
        vec4 c = texture2D(TextureFillAnimation, corner + vec2(0.0, mapPixel.y));
        vec4 d = texture2D(TextureFillAnimation, corner + mapPixel);
        vec2 near = 1.0 - far;
        vec4 say = vec4(near.x * near.y, far.x * near.y, near.x * far.y, far.x * far.y) + 0.01;
        say /= vec4(mismatch(a.rgb, picture), mismatch(b.rgb, picture), mismatch(c.rgb, picture),
                    mismatch(d.rgb, picture));
        say /= dot(say, vec4(1.0));
        vec2 spot = corner + vec2(say.y + say.w, say.z + say.w) * mapPixel;

        float painted = smoothstep(0.27, 0.73, texture2D(TextureHeight, spot).a);
        float selected = smoothstep(0.27, 0.73, texture2D(TextureSelected, spot).a);
        float fresh = max(dot(say, vec4(a.a, b.a, c.a, d.a)) - FillAnimationLevel, 0.0);

        vec3 grey = mix(kDarkestGrey, kLightestGrey, dot(picture, vec3(0.299, 0.587, 0.114)));
        float stripe = smoothstep(0.17, 0.33, abs(fract(v_stripe) - 0.5));
        vec3 unpainted = mix(grey, mix(kDarkStripe, kLightStripe, stripe), selected * v_highlight);
        vec3 paint = mix(picture, vec3(1.0), kWetness * fresh);
        gl_FragColor = vec4(mix(unpainted, paint, painted), v_opacity);
    }
}
