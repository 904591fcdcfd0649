Draws a texture of its own at down to an eighth of its size without skipping texels, and without mipmaps.
Footprint is the size of one drawn pixel in texture coordinates.

{
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 u_MVPMatrix;
    varying lowp vec4 v_color;
    varying mediump vec2 v_texCoord;

    void main() {
        gl_Position = u_MVPMatrix * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    }
}
{
    precision mediump float;
    uniform sampler2D u_texture;
    uniform vec2 Footprint;
    varying lowp vec4 v_color;
    varying mediump vec2 v_texCoord;

    const float kTaps = 4.0;

    void main() {
        vec4 sum = vec4(0.0);
        for (float y = 0.5; y < kTaps; y += 1.0) {
            for (float x = 0.5; x < kTaps; x += 1.0) {
                sum += texture2D(u_texture, v_texCoord + (vec2(x, y) / kTaps - 0.5) * Footprint);
            }
        }
        gl_FragColor = v_color * sum / (kTaps * kTaps);
    }
}
