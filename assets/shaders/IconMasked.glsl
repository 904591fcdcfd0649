A picture's icon on a MaskedSprite, cut to the shape of the sprite's own frame: pale grey, and in colour as far as the
alpha of u_textureProgress says that it has been painted.

{
attribute vec4 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
attribute vec2 a_texCoord1;
uniform mat4 u_MVPMatrix;
varying vec4 v_color;
varying vec2 v_mask;
varying vec2 v_picture;

void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_color = a_color;
    v_mask = a_texCoord;
    v_picture = a_texCoord1;
}
}

{
uniform sampler2D u_texture;
uniform sampler2D u_textureContent;
uniform sampler2D u_textureProgress;
varying vec4 v_color;
varying vec2 v_mask;
varying vec2 v_picture;

// What black and white become. White stays short of the screen's, so that a card always has an edge.
const vec3 darkest = vec3(0.55, 0.55, 0.62);
const vec3 lightest = vec3(0.955, 0.955, 0.975);

void main() {
    vec3 picture = texture2D(u_textureContent, v_picture).rgb;
    vec3 grey = mix(darkest, lightest, dot(picture, vec3(0.299, 0.587, 0.114)));
    // The record of what is painted is coarser than the picture: taken as it is, it would tint the rim of every
    // unpainted neighbour.
    float painted = smoothstep(0.3, 1.0, texture2D(u_textureProgress, v_picture).a);
    vec3 shown = mix(grey, picture, painted);
    gl_FragColor = vec4(shown, 1.0) * v_color * texture2D(u_texture, v_mask).a;
}
}
