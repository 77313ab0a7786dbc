// Relief from a texture's own brightness, for trying out block surfaces.
attribute vec3 pos;
attribute vec2 uv;
attribute vec3 normal;
uniform mat4 WVP;
uniform mat4 world;
varying vec2 v_uv;
varying vec3 v_normal;

void main() {
    gl_Position = WVP * vec4(pos, 1.0);
    v_uv = uv;
    v_normal = normalize((world * vec4(normal, 0.0)).xyz);
}
