// Replays the colouring of a finished picture.
//   TextureHeight   the colouring order: 1 for the first pixels, down to nearly 0 for the last
//   MapSize         the size of that texture
//   AnimationLevel  runs from 1 down to 0; a pixel appears as the level falls past its order
{
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_MVPMatrix;
    uniform float AnimationLevel;

    varying vec2 v_texCoord;
    varying float v_opacity;
    varying float v_trace;
    varying float v_level;

    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_texCoord = a_texCoord;
        v_opacity = a_color.a;
        v_level = AnimationLevel;
        // The paper starts blank, and the trace of the picture comes up in the first moments.
        v_trace = 0.12 * smoothstep(0.0, 0.05, 1.0 - AnimationLevel);
    }
}
{
    uniform sampler2D u_texture;
    uniform sampler2D TextureHeight;
    uniform vec2 MapSize;

    varying vec2 v_texCoord;
    varying float v_opacity;
    varying float v_trace;
    varying float v_level;

    // The share of the replay over which one pixel fades in.
    const float kFade = 0.012;

    void main() {
        vec4 texel = texture2D(u_texture, v_texCoord, -0.5);
        vec3 picture = mix(vec3(1.0), texel.rgb, texel.a);
        float paper = 1.0 - v_trace * (1.0 - dot(picture, vec3(0.299, 0.587, 0.114)));

        // Each of the four map pixels around appears in its own time: blending their orders would leave jagged edges.
        vec2 place = v_texCoord * MapSize - 0.5;
        vec2 low = (floor(place) + 0.5) / MapSize;
        vec2 high = low + 1.0 / MapSize;
        vec4 orders = vec4(texture2D(TextureHeight, low).a, texture2D(TextureHeight, vec2(high.x, low.y)).a,
                           texture2D(TextureHeight, vec2(low.x, high.y)).a, texture2D(TextureHeight, high).a);
        vec4 corners = clamp((orders - v_level) / kFade + 1.0 - v_level, 0.0, 1.0);
        vec2 rows = mix(corners.xz, corners.yw, fract(place.x));
        float shown = mix(rows.x, rows.y, fract(place.y));
        gl_FragColor = vec4(mix(vec3(paper), picture, shown), v_opacity);
    }
}
