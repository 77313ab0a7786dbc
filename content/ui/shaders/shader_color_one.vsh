// Unlit: the glow of a block and the marks of its cuts.
attribute vec3 pos;
attribute vec2 uv;
uniform mat4 WVP;
uniform vec4 diffuse;
varying vec2 v_uv;
varying vec4 v_color;

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    v_uv = uv;
    v_color = diffuse;
}
